// The classroom panels as a whole: opening one, whether one shows a change,
// closing them.

// A panel shown without the focus a dialog's show() moves into it, where
// the reader's focus is not the page's to move.
function showPanel(panel) {
  if (panel.open)
    return;
  if (mayMoveTheReader())
    panel.show();
  else
    panel.setAttribute('open', '');
}

function openPanel(name) {
  var panel = byId(name);
  // Shown first: the diagram's scroll to its newest column needs its size.
  showPanel(panel);
  if (name === 'timing')
    fillTiming(true);
  if (name === 'trace')
    fillTrace(0);
  if (name === 'transition')
    fillTransition();
  if (name === 'race')
    showRace(view('race'));
  if (name === 'link')
    showLink();
  if (name === 'exercise' && !(jk.exercise && jk.exercise.running))
    return openExercise(newSeries());
  if (name === 'demos') {
    // The first opening starts the first demonstration; a later one goes
    // on where it stood.
    showDemo(act('demo-follow', 1));
  }
  panelsChanged();
  bringIntoView(panel, panel);
}

// A course page's place and focus are its own: inside its frame the page
// moves neither until the reader acts in it. On a page of its own, what
// opens takes the focus and comes into view, within its own scroller.
function mayMoveTheReader() { return jk.acted || window.top === window.self; }

function bringIntoView(element, focus) {
  if (!mayMoveTheReader())
    return;
  focus.focus({ preventScroll: true });
  element.scrollIntoView({ block: 'nearest' });
}

// Whether panel `id` shows a change of the circuit: while a task waits for
// its answer, the panels keep what they showed.
function panelShows(id) {
  return byId(id).open && !(jk.state && jk.state.concealed);
}

function setUpPanels() {
  Array.prototype.forEach.call(document.querySelectorAll('dialog'), function (dialog) {
    dialog.querySelector('[data-close]').addEventListener('click', function () { dialog.close(); });
    dialog.addEventListener('close', panelsChanged);
    dialog.addEventListener('keydown', function (event) {
      if (event.key === 'Escape') {
        dialog.close();
        event.preventDefault();
      }
    });
  });
}
