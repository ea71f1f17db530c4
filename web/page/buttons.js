// The four push buttons: a press, the switch timers that reopen a lever, the
// readouts and what a screen reader is told.

// The readouts and the inputs' captions, and what a screen reader finds:
// each input's level in its name, each gate's output in its name and its
// inputs in its description.
function showReadouts() {
  var state = jk.state;
  byId('readout-q').textContent = state.readouts[0];
  byId('readout-qbar').textContent = state.readouts[1];
  jk.layout.buttons.forEach(function (button, b) {
    var element = byId(button.id);
    if (button.input)
      element.textContent = state.buttons[b].caption;
    element.setAttribute('aria-label', state.buttons[b].name);
  });
  jk.layout.gates.forEach(function (gate, g) {
    byId(gate.id).setAttribute('aria-label', state.gates[g].name);
    byId(gate.id + '-help').textContent = withValues(
      qsTranslate('page', 'Vstupy: %1. Stiskem se otevře průzkumník hradla NAND.'), state.gates[g].inputs);
  });
}

// Says what a press did without moving focus. The text alternates a
// trailing space, so that the same result twice is still a change to say.
function announce() {
  var region = byId('announce');
  jk.announced = !jk.announced;
  region.textContent = jk.state.said + (jk.announced ? '' : '\u00a0');
}

function arm(which) {
  // Arming an armed timer leaves its running second alone.
  if (jk.timers[which])
    return;
  jk.timers[which] = true;
  setTimeout(function () {
    jk.timers[which] = false;
    showChanges(act('lever', which, 0).changed);
  }, jk.layout.leverMilliseconds);
}

function press(b) {
  var lever = jk.layout.buttons[b].lever, changed = [];
  if (lever !== undefined) {
    // The switch is drawn closed at once; its timer reopens it.
    changed = act('lever', lever, 1).changed;
    arm(lever);
  }
  showChanges(changed.concat(act('press', b).changed));
  announce();
}

function pressKeys(keys) {
  Array.prototype.forEach.call(keys, function (key) {
    jk.layout.buttons.forEach(function (button, b) {
      if (button.key === key)
        press(b);
    });
  });
}
