// "Ukázky": the demonstrations the core plays on the circuit, the button each
// step asks for ringed.

showers.demo = function (demo) {
  if (!byId('demos').open)
    return;
  demo = demo || view('demo');
  // An exercise begun: the core stopped the demonstrations, whose panel
  // would say what its tasks hide.
  if (!demo.follows)
    byId('demos').close();
  else if (panelShows('demos'))
    fillDemos(demo);
};

// After the demonstration moved the circuit: everything shows it.
function showDemo(reply) {
  showChanges(reply.changed, { demo: reply.value });
}

function fillDemos(demo) {
  var choice = byId('demos-choice');
  if (!choice.options.length)
    demo.titles.forEach(function (title, i) { choice.add(new Option(title, i)); });
  choice.value = demo.index;
  byId('demos-intro').textContent = demo.intro;
  byId('demos-progress').textContent = demo.progress;
  byId('demos-instruction').textContent = demo.instruction;
  byId('demos-outcome').textContent = demo.outcome;
  byId('demos-outcome').hidden = !demo.outcome;
  byId('demos-levels').textContent = demo.levels;
  byId('demos-listener').textContent = demo.listener;
  byId('demos-back').disabled = !demo.canBack;
  byId('demos-next').disabled = !demo.canNext;
  byId('demos-race').hidden = !demo.offersRace;
  var press = byId('demos-press');
  press.hidden = demo.cue < 0;
  press.textContent = withValues(qsTranslate('page', 'Stisknout %1'), demo.cueName);
  showCue(demo.cue);
  if (demo.said !== jk.demoSaid) {
    jk.demoSaid = demo.said;
    byId('demos-said').textContent = demo.said;
  }
  drawBars(byId('demos'));
}

// Rings the button the demonstration asks for; none for -1.
function showCue(cue) {
  jk.layout.buttons.forEach(function (button, b) { byId(button.id).classList.toggle('cued', b === cue); });
}

function setUpDemos() {
  var panel = byId('demos');
  byId('demos-choice').addEventListener('change', function () {
    showDemo(act('demo-start', +byId('demos-choice').value));
  });
  byId('demos-back').addEventListener('click', function () { showDemo(act('demo-back')); });
  byId('demos-next').addEventListener('click', function () { showDemo(act('demo-next')); });
  byId('demos-press').addEventListener('click', function () {
    var cue = view('demo').cue;
    if (cue >= 0)
      press(cue);
    // Hidden once the step is done, it leaves the focus to the next step's button.
    if (byId('demos-press').hidden)
      byId(byId('demos-next').disabled ? 'demos-back' : 'demos-next').focus();
  });
  panel.addEventListener('close', function () {
    showChanges(act('demo-follow', 0).changed);
    showCue(-1);
  });
}
