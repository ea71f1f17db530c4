// "Proč master–slave?": the plain latch beside the flip-flop, stepped a gate
// delay at a time while anything moves.

var race = { timer: 0, paused: false, view: null, pictures: null, circuit: null, chart: null, image: null,
             fittedZoom: 0 };

function drawRace(state) {
  var size = state.size, s = Math.max(1, Math.round(window.devicePixelRatio || 1));
  var canvas = byId('race-latch').querySelector('canvas');
  if (canvas.width !== size[0] * s) {
    canvas.width = size[0] * s;
    canvas.height = size[1] * s;
  }
  // The pixels copied into an image kept from step to step: a new one a
  // step would cost more than drawing it.
  if (!race.image || race.image.width !== canvas.width)
    race.image = new ImageData(canvas.width, canvas.height);
  var ctx = canvas.getContext('2d');
  var pointer = pixels('latch', s);
  race.image.data.set(new Uint8ClampedArray(HEAPU8.buffer, pointer, race.image.data.length));
  ctx.putImageData(race.image, 0, 0);
  ctx.setTransform(s, 0, 0, s, 0, 0);
  ctx.textBaseline = 'alphabetic';
  var font = '';
  state.texts.forEach(function (t) {
    // A font read anew costs more than its text.
    if (labelFont(t.size) !== font)
      ctx.font = font = labelFont(t.size);
    ctx.fillStyle = t.black ? jk.layout.look.black : jk.layout.look.text;
    ctx.fillText(t.text, t.box[0], t.box[1] + t.baseline);
  });
  ctx.setTransform(1, 0, 0, 1, 0, 0);
}

showers.race = function (state) {
  if (byId('race').open)
    showRace(state || view('race'));
};

// The flip-flop's and the chart's pictures, read once in parts, each part a
// group of the picture's own: a step only shows and hides groups, by the
// flags the core gives, a character a part.
function readRacePictures(state) {
  race.pictures = state.pictures;
  ['circuit', 'chart'].forEach(function (name) {
    var box = byId('race-' + name);
    box.innerHTML = state[name];
    race[name] = { parts: box.querySelectorAll('svg > g'), shown: state[name + 'Shown'] };
  });
}

// Shows the state whose flags are `shown`, touching only the parts whose
// flag changed.
function showParts(picture, shown) {
  if (shown === picture.shown)
    return;
  for (var i = 0; i < shown.length; ++i) {
    if (shown.charCodeAt(i) === picture.shown.charCodeAt(i))
      continue;
    if (shown.charCodeAt(i) === 49) // '1'
      picture.parts[i].removeAttribute('display');
    else
      picture.parts[i].setAttribute('display', 'none');
  }
  picture.shown = shown;
}

// Shows the simulation as the core describes it: whole with its pictures
// when the panel opens or its look, language or labels change, else after
// a press, a step or a pulse without them.
function showRace(state) {
  var whole = !!state.circuit;
  if (!whole && state.pictures !== race.pictures) {
    state = view('race');
    whole = true;
  }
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
  if (whole) {
    readRacePictures(state);
    showPause();
    drawBars(byId('race'));
  } else {
    showParts(race.circuit, state.circuitShown);
    showParts(race.chart, state.chartShown);
    ['race-latch-sentence', 'race-circuit-sentence'].forEach(function (id) { drawBars(byId(id)); });
  }
  // Fitted again when the panel's room changes, by its observer, or the
  // zoom: a step that asked the panel's width would lay it out at once.
  if (whole || race.fittedZoom !== jk.zoom)
    fitRace();
  paceRace();
}

function showPause() {
  var pause = byId('race-pause');
  pause.textContent = race.paused ? qsTranslate('page', '▶ Pokračovat') : qsTranslate('page', 'Pozastavit');
  pause.title = race.paused ? qsTranslate('RaceWindow', 'Kroky poběží samy, několik za sekundu.')
                            : qsTranslate('RaceWindow', 'Zastaví kroky; tlačítko Krok je pak posouvá po jednom.');
}

// The latch's picture as wide as its panel allows, never wider than its
// own; its two inputs take a press within a finger's or a mouse's reach.
function fitRace() {
  var latch = byId('race-latch'), size = race.view.size;
  race.fittedZoom = jk.zoom;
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
    showPause();
    paceRace();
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
  new ResizeObserver(function () {
    if (panel.open && race.view)
      fitRace();
  }).observe(byId('race-columns'));
  byId('demos-race').addEventListener('click', function () { openPanel('race'); });
}
