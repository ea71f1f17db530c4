// "Proč master–slave?": the plain latch beside the flip-flop, stepped a gate
// delay at a time while anything moves.

var race = { timer: 0, paused: false, view: null };

function drawRace(state) {
  var size = state.size, s = Math.max(1, Math.round(window.devicePixelRatio || 1));
  var canvas = byId('race-latch').querySelector('canvas');
  if (canvas.width !== size[0] * s) {
    canvas.width = size[0] * s;
    canvas.height = size[1] * s;
  }
  var ctx = canvas.getContext('2d');
  var pointer = pixels('latch', s);
  ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, size[0] * size[1] * s * s * 4).slice(),
                                 size[0] * s, size[1] * s), 0, 0);
  ctx.setTransform(s, 0, 0, s, 0, 0);
  ctx.textBaseline = 'alphabetic';
  state.texts.forEach(function (t) {
    ctx.font = labelFont(t.size);
    ctx.fillStyle = t.black ? jk.layout.look.black : jk.layout.look.text;
    ctx.fillText(t.text, t.box[0], t.box[1] + t.baseline);
  });
  ctx.setTransform(1, 0, 0, 1, 0, 0);
}

showers.race = function (state) {
  if (byId('race').open)
    showRace(state || view('race'));
};

// Shows the simulation as the core describes it.
function showRace(state) {
  race.view = jk.race = state;
  drawRace(state);
  var buttons = byId('race-latch').querySelectorAll('button');
  state.inputs.forEach(function (input, i) {
    var b = buttons[i], inverts = jk.layout.buttons.filter(function (button) { return button.key === input.key; })[0];
    b.style.left = input.button[0] + 'px';
    b.style.top = input.button[1] + 'px';
    b.textContent = input.caption;
    b.setAttribute('aria-label', input.name);
    b.title = withValues(qsTranslate('RaceWindow', 'Obrátí úroveň %1 obou obvodů. Klávesa %2.'),
                         jk.layout.signals[inverts.inverts].label, input.key);
  });
  byId('race-latch-sentence').textContent = state.latchSentence;
  byId('race-circuit-sentence').textContent = state.circuitSentence;
  byId('race-count').textContent = state.count;
  byId('race-pulse').disabled = !state.canPulse;
  var delays = byId('race-pulse-delays');
  if (!delays.value) {
    delays.min = state.pulse[0];
    delays.max = state.pulse[1];
    delays.value = state.pulse[2];
  }
  // A step often leaves the flip-flop as it was: its picture stays.
  byId('race-chart').innerHTML = state.chart;
  if (state.circuit !== race.circuit) {
    race.circuit = state.circuit;
    byId('race-circuit').innerHTML = state.circuit;
  }
  var pause = byId('race-pause');
  pause.textContent = race.paused ? qsTranslate('page', '▶ Pokračovat') : qsTranslate('page', 'Pozastavit');
  pause.title = race.paused ? qsTranslate('RaceWindow', 'Kroky poběží samy, několik za sekundu.')
                            : qsTranslate('RaceWindow', 'Zastaví kroky; tlačítko Krok je pak posouvá po jednom.');
  drawBars(byId('race'));
  fitRace();
  paceRace();
}

// The latch's picture as wide as its panel allows, never wider than its
// own; its two inputs take a press within a finger's or a mouse's reach.
function fitRace() {
  var latch = byId('race-latch'), size = race.view.size;
  var k = Math.min(1, byId('race-columns').clientWidth / size[0]);
  latch.style.zoom = k === 1 ? '' : k;
  latch.style.setProperty('--reach', reach(k * jk.zoom, latch.querySelector('button').offsetWidth) + 'px');
}

// After a press, a step or a pulse: what shows the race shows it, and the
// panel says `said`.
function raceMoved(reply, said) {
  showChanges(reply.changed, { race: reply.value });
  if (!said)
    return;
  byId('race-said').textContent = said;
  drawBars(byId('race-said'));
}

// Runs the steps while anything moves, the panel is open and not paused.
function paceRace() {
  var go = !race.paused && byId('race').open && race.view && race.view.running;
  if (go && !race.timer) {
    race.timer = setInterval(function () {
      var reply = act('race-step');
      raceMoved(reply, reply.value.news);
    }, race.view.milliseconds);
  } else if (!go && race.timer) {
    clearInterval(race.timer);
    race.timer = 0;
  }
}

// The input of the latch's button `input`, named by its key.
function pressRace(input) {
  var reply = act('race-press', race.view.inputs[input].key);
  raceMoved(reply, reply.value.news);
}

// A clock pulse of the delays chosen; the core keeps them within its range.
function pulseRace() {
  if (!race.view || !race.view.canPulse)
    return;
  var reply = act('race-pulse', parseInt(byId('race-pulse-delays').value, 10) || race.view.pulse[2]);
  raceMoved(reply, reply.value.news);
}

function setUpRace() {
  var panel = byId('race');
  Array.prototype.forEach.call(byId('race-latch').querySelectorAll('button'), function (button, i) {
    button.addEventListener('click', function () { pressRace(i); });
  });
  byId('race-pause').addEventListener('click', function () {
    race.paused = !race.paused;
    showRace(view('race'));
  });
  byId('race-step').addEventListener('click', function () {
    var reply = act('race-step');
    raceMoved(reply, reply.value.stepSaid);
  });
  byId('race-pulse').addEventListener('click', pulseRace);
  // The inputs' keys press the panel's own inputs while the focus is in it,
  // I gives a clock pulse.
  panel.addEventListener('keydown', function (event) {
    var key = event.key.toUpperCase(), pulse = key === 'I';
    var input = race.view ? race.view.inputs.map(function (i) { return i.key; }).indexOf(key) : -1;
    if ((input < 0 && !pulse) || event.ctrlKey || event.altKey || event.metaKey || event.repeat ||
        event.target.tagName === 'SELECT' || event.target.tagName === 'INPUT')
      return;
    if (pulse)
      pulseRace();
    else
      pressRace(input);
    event.preventDefault();
    event.stopPropagation();
  });
  panel.addEventListener('close', paceRace);
  byId('demos-race').addEventListener('click', function () { openPanel('race'); });
}
