// The page: shows the core's frame on the canvas with the label texts over
// it, forwards presses and clicks to the core, runs the two switch timers,
// and fills the classroom panels and the NAND explorer from what the core
// reports. Runs inside the module's scope, so HEAPU8 and UTF8ToString are at
// hand.
'use strict';

var jk = {
  canvas: null,
  ctx: null,
  scale: 1,
  image: null,
  fontsReady: false,
  timers: [false, false], // armed flags of the two switch timers
  zoom: 1, // the whole drawing and the panels, by a whole factor
  look: 0, // the levels' colours: classic, for the colour-blind, high contrast
  fit: 1, // the drawing's scale on a screen narrower than it, else 1
  timingShown: null, // the timing diagram's columns as shown: {base, last}
  timingAtEnd: true, // whether its newest column is in view
  letterKeys: true, // whether J, T, N and S press their buttons
  listening: false, // "Kdo poslouchá": the closed latch drawn pale
  step: 0, // the trace's chosen step
  catalogue: {}, // the page's texts in its language, empty for Czech
  layout: null, // what stays put, as the core describes it
  state: null, // what the page shows now, as the core last described it
  trace: null, // the last operation's trace
  labels: [], // each label as last drawn, in its slot
};

function levelColour(level) { return level ? jk.layout.look.one : jk.layout.look.zero; }
function levelTextColour(level) { return level ? jk.layout.look.textOne : jk.layout.look.textZero; }
function text(pointer) { return UTF8ToString(pointer); }
function view(pointer) { return JSON.parse(UTF8ToString(pointer)); }
function byId(id) { return document.getElementById(id); }

// WebKit draws no combining mark, the bar of Q̄ and T̄ among them: the page
// draws each bar as a line over its letter, in every engine alike, and keeps
// the mark in the text, unseen, for a screen reader and for copying.
function drawBars(root) {
  var walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT), found = [], inPictures = [];
  while (walker.nextNode())
    if (walker.currentNode.data.indexOf('\u0304') >= 0 && !walker.currentNode.parentNode.closest('.bar, title, desc'))
      found.push(walker.currentNode);
  found.forEach(function (node) {
    var inSvg = node.parentNode instanceof SVGElement;
    var make = function (className, content) {
      var element = inSvg ? document.createElementNS('http://www.w3.org/2000/svg', 'tspan')
                          : document.createElement('span');
      element.setAttribute('class', className);
      element.textContent = content;
      return element;
    };
    var parts = node.data.split(/([^\u0304]\u0304)/), fragment = document.createDocumentFragment();
    parts.forEach(function (part, i) {
      if (i % 2 === 0) {
        if (part)
          fragment.appendChild(document.createTextNode(part));
        return;
      }
      var bar = make('bar', part[0]);
      bar.appendChild(make('mark', '\u0304'));
      fragment.appendChild(bar);
      if (inSvg)
        inPictures.push(bar);
    });
    node.parentNode.replaceChild(fragment, node);
  });
  // In a picture the bar is a line of its own, a pixel below the top of the
  // letter's box, which is its font's ascent.
  inPictures.forEach(function (bar) {
    var box = bar.getBBox(), line = document.createElementNS('http://www.w3.org/2000/svg', 'rect');
    line.setAttribute('x', box.x);
    line.setAttribute('y', box.y + 1);
    line.setAttribute('width', box.width);
    line.setAttribute('height', 1);
    bar.parentNode.parentNode.appendChild(line);
  });
}

// ---- the reader's language ----

// Marks a text for the translation tools; it is translated where it is shown.
function QT_TRANSLATE_NOOP(context, source) { return [context, source]; }

// `source` of `context` in the page's language, from the same catalogues as
// the desktop's.
function qsTranslate(context, source) {
  var translation = jk.catalogue[context + '\u0004' + source];
  return translation === undefined ? source : translation;
}

// `pattern` with %1, %2, … replaced by the values after it, in the order the
// translation puts them.
function withValues(pattern) {
  var values = arguments;
  return pattern.replace(/%([1-9])/g, function (marker, n) { return n < values.length ? String(values[n]) : marker; });
}

// The fixed texts: [selector, attribute or '' for the text, text].
var PAGE_TEXTS = [
  ['#drawing', 'aria-label', QT_TRANSLATE_NOOP('Canvas', 'Schéma klopného obvodu J-K')],
  ['#menu', 'aria-label', QT_TRANSLATE_NOOP('ClassroomMenu', 'Nabídka')],
  ['#zoom-group', 'aria-label', QT_TRANSLATE_NOOP('ClassroomMenu', 'Zvětšení')],
  ['[data-open=timing]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Časový průběh…')],
  ['[data-open=trace]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Krokování…')],
  ['[data-open=transition]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Tabulka přechodů…')],
  ['[data-open=demos]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Ukázky…')],
  ['[data-open=race]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Proč master–slave?…')],
  ['[data-open=exercise]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Procvičování…')],
  ['#exercise-title', '', QT_TRANSLATE_NOOP('ExerciseWindow', 'Procvičování')],
  ['#exercise-next', '', QT_TRANSLATE_NOOP('page', 'Další úloha')],
  ['#exercise-end', '', QT_TRANSLATE_NOOP('page', 'Konec procvičování')],
  ['[data-save=png]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako PNG')],
  ['[data-save=svg]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako SVG')],
  ['[data-save=csv]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako CSV')],
  ['[data-save=circuit]', '', QT_TRANSLATE_NOOP('page', 'Uložit obvod jako PNG')],
  ['[data-save=circuit-svg]', '', QT_TRANSLATE_NOOP('page', 'Uložit obvod jako SVG')],
  ['[data-worksheet]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Pracovní list…')],
  ['[data-digits]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Úrovně číslicemi')],
  ['[data-listen]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Kdo poslouchá')],
  ['[data-open=link]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Odkaz na tento stav…')],
  ['#link-title', '', QT_TRANSLATE_NOOP('LinkDialog', 'Odkaz na tento stav')],
  ['#link-legend', '', QT_TRANSLATE_NOOP('LinkDialog',
    'Odkaz otevře obvod v tomto stavu a se stejným zobrazením. Označte jej a zkopírujte, nebo jej zkopírujte tlačítkem.')],
  ['#link-text', 'aria-label', QT_TRANSLATE_NOOP('LinkDialog', 'Odkaz')],
  ['#link-copy', '', QT_TRANSLATE_NOOP('LinkDialog', 'Kopírovat')],
  ['[data-look="1"]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Barvy pro barvoslepé')],
  ['[data-look="2"]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Vysoký kontrast')],
  ['[data-keys]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Klávesy J, T, N, S')],
  ['[data-open=about]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'O programu…')],
  ['#menu-button', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'Nabídka')],
  ['[data-close]', '', QT_TRANSLATE_NOOP('page', 'Zavřít')],
  ['#timing-title', '', QT_TRANSLATE_NOOP('TimingWindow', 'Časový průběh')],
  ['#timing-clear', '', QT_TRANSLATE_NOOP('TimingWindow', 'Vymazat průběh')],
  ['#timing-clear', 'title', QT_TRANSLATE_NOOP('TimingWindow', 'Začne záznam znovu od současných úrovní.')],
  ['#timing-edge-caption', '', QT_TRANSLATE_NOOP('TimingWindow', 'Porovnat s obvodem řízeným hranou')],
  ['#timing-edge', 'title', QT_TRANSLATE_NOOP('TimingWindow',
    'Přidá řádek s tím, co by při stejných stiscích ukázal klopný obvod J-K řízený sestupnou hranou.')],
  ['#trace-title', '', QT_TRANSLATE_NOOP('TraceWindow', 'Krokování')],
  ['#trace-table th:nth-child(1)', '', QT_TRANSLATE_NOOP('TraceWindow', 'Krok')],
  ['#trace-table th:nth-child(2)', '', QT_TRANSLATE_NOOP('TraceWindow', 'Hradlo')],
  ['#trace-table th:nth-child(3)', '', QT_TRANSLATE_NOOP('TraceWindow', 'Výstup')],
  ['#trace-table th:nth-child(4)', '', QT_TRANSLATE_NOOP('TraceWindow', 'Vstupy')],
  ['#trace-table th:nth-child(5)', '', QT_TRANSLATE_NOOP('TraceWindow', 'Výsledek')],
  ['#trace-table th:nth-child(6)', '', QT_TRANSLATE_NOOP('TraceWindow', 'Změna')],
  ['#trace-table th:nth-child(7)', '', QT_TRANSLATE_NOOP('TraceWindow', 'Spínač')],
  ['#trace-back', '', QT_TRANSLATE_NOOP('page', '◀ Zpět')],
  ['#trace-forward', '', QT_TRANSLATE_NOOP('page', 'Vpřed ▶')],
  ['#transition-title', '', QT_TRANSLATE_NOOP('TransitionWindow', 'Tabulka přechodů')],
  ['#transition-legend', '', QT_TRANSLATE_NOOP('TransitionWindow',
    'Vstupy J a K jsou spojené. Řádek říká, co udělá jeden celý takt hodin (T nahoru a zpět dolů).')],
  ['#transition-table th:nth-child(4)', '', QT_TRANSLATE_NOOP('TransitionWindow', 'Význam')],
  ['#transition-table .holds', '', QT_TRANSLATE_NOOP('transition', 'drží')],
  ['#transition-table .toggles', '', QT_TRANSLATE_NOOP('transition', 'překlopí')],
  ['#demos-title', '', QT_TRANSLATE_NOOP('DemoWindow', 'Ukázky')],
  ['#demos-choice', 'aria-label', QT_TRANSLATE_NOOP('DemoWindow', 'Ukázky')],
  ['#demos-back', '', QT_TRANSLATE_NOOP('page', '◀ Zpět')],
  ['#demos-next', '', QT_TRANSLATE_NOOP('page', 'Další ▶')],
  ['#demos-race', '', QT_TRANSLATE_NOOP('page', 'Proč master–slave?…')],
  ['#demos-race', 'title', QT_TRANSLATE_NOOP('DemoWindow',
    'Obyčejná závora J-K kmitá, dokud je T = 1; vedle ní obvod master–slave.')],
  ['#race-title', '', QT_TRANSLATE_NOOP('RaceWindow', 'Proč master–slave?')],
  ['#race-latch-heading', '', QT_TRANSLATE_NOOP('RaceWindow', 'Obyčejná závora J-K, řízená úrovní hodin')],
  ['#race-circuit-heading', '', QT_TRANSLATE_NOOP('RaceWindow', 'Master–slave z devíti hradel, se stejnými vstupy')],
  ['#race-circuit', 'aria-label', QT_TRANSLATE_NOOP('RaceWindow', 'Master–slave z devíti hradel')],
  ['#race-chart', 'aria-label', QT_TRANSLATE_NOOP('RaceWindow', 'Časový průběh obyčejné závory')],
  ['#race-step', '', QT_TRANSLATE_NOOP('page', 'Krok')],
  ['#race-step', 'title', QT_TRANSLATE_NOOP('RaceWindow', 'Posune oba obvody o jedno zpoždění hradla.')],
  ['#race-pulse', '', QT_TRANSLATE_NOOP('page', 'Impuls T')],
  ['#race-pulse', 'title', QT_TRANSLATE_NOOP('RaceWindow',
    'Nastaví T = 1 na zvolený počet zpoždění hradla; pak T samo klesne. Klávesa I.')],
  ['#race-pulse-delays', 'aria-label', QT_TRANSLATE_NOOP('RaceWindow', 'Délka impulsu T ve zpožděních hradla')],
  ['#race-pulse-unit', '', QT_TRANSLATE_NOOP('RaceWindow', 'zpoždění hradla')],
  ['#about-title', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'O programu')],
  ['#nand-title', '', QT_TRANSLATE_NOOP('NandWindow', 'Hradlo NAND')],
  ['#nand-three-caption', '', QT_TRANSLATE_NOOP('NandWindow', 'Tři vstupy')],
];

// Hands the core a string, whole: never cut, as a cut link would say
// something else.
function writeInput(string) {
  var bytes = new TextEncoder().encode(string);
  var input = Module._jk_input(bytes.length + 1);
  if (!input)
    throw new RangeError('jk_input: ' + bytes.length + ' bytes');
  HEAPU8.set(bytes, input);
  HEAPU8[input + bytes.length] = 0;
}

// Chooses the language from the browser's, for the core and the page, and
// puts the fixed texts in.
function useReadersLanguage(language) {
  var tags = language ? [language] :
    navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  writeInput(Array.prototype.join.call(tags, ','));
  var chosen = view(Module._jk_set_languages());
  jk.catalogue = chosen.catalogue;
  jk.layout = view(Module._jk_layout());
  byId('listener').style.left = jk.layout.listener[0] + 'px';
  byId('listener').style.top = jk.layout.listener[1] + 'px';
  // The colours a demonstration's ring needs, from the core's look.
  byId('diagram').style.setProperty('--cue', jk.layout.look.highlight);
  byId('diagram').style.setProperty('--background', jk.layout.look.background);
  document.documentElement.lang = chosen.language;
  document.title = qsTranslate('TForm1', 'J-K klopný obvod');
  PAGE_TEXTS.forEach(function (entry) {
    var translated = qsTranslate(entry[2][0], entry[2][1]);
    Array.prototype.forEach.call(document.querySelectorAll(entry[0]), function (element) {
      if (entry[1])
        element.setAttribute(entry[1], translated);
      else
        element.textContent = translated;
    });
  });
  byId('zoom-caption').textContent = qsTranslate('ClassroomMenu', 'Zvětšení') + ':';
  jk.layout.buttons.forEach(function (button) {
    byId(button.id + '-help').textContent = button.help;
  });
  var version = byId('about-version');
  version.textContent = withValues(qsTranslate('ClassroomMenu', 'J-K klopný obvod, verze %1'),
    version.getAttribute('data-version'));
  // One text in the desktop's box, two paragraphs here.
  var about = qsTranslate('ClassroomMenu', 'Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. ' +
    'Master přebírá vstup, dokud je T = 1; výstup Q se mění při sestupné hraně hodin a při J=K = 1 se s každým ' +
    'taktem překlopí.\n\nLicence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je ' +
    'bez jakékoli záruky.').split('\n\n');
  byId('about-text').textContent = about[0];
  byId('about-licence').textContent = about.slice(1).join(' ');
  showTimingLegend();
  drawBars(document.body);
}

// ---- the drawing ----

// The core's frame at 1:1. At a larger scale its frame is the same with each
// pixel a block, which the page makes itself: so the module's memory stays
// that of the 1:1 frame at any zoom, and a zoom out gives the rest back.
function frameImage() {
  var size = jk.layout.size;
  // The view over the module's memory goes stale if the memory grows.
  if (!jk.image || jk.image.data.buffer !== HEAPU8.buffer) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, jk.framePointer, size[0] * size[1] * 4);
    jk.image = new ImageData(bytes, size[0], size[1]);
  }
  return jk.image;
}

function putFrame(box) {
  var s = jk.scale;
  if (s === 1)
    return jk.ctx.putImageData(frameImage(), 0, 0, box[0], box[1], box[2], box[3]);
  jk.base.putImageData(frameImage(), 0, 0, box[0], box[1], box[2], box[3]);
  jk.ctx.imageSmoothingEnabled = false;
  jk.ctx.drawImage(jk.base.canvas, box[0], box[1], box[2], box[3], box[0] * s, box[1] * s, box[2] * s, box[3] * s);
}

// A label paints its box, then its text; later elements over the box are
// put back over the text.
function drawLabel(label) {
  jk.labels[label.slot] = label;
  var box = label.box;
  putFrame(box);
  if (!jk.fontsReady)
    return;
  var font = jk.layout.labels[label.slot];
  var ctx = jk.ctx;
  ctx.save();
  ctx.setTransform(jk.scale, 0, 0, jk.scale, 0, 0);
  ctx.beginPath();
  ctx.rect(box[0], box[1], box[2], box[3]);
  ctx.clip();
  ctx.font = 'bold ' + font.size + 'px "JK Label"';
  ctx.fillStyle = jk.layout.look.text;
  ctx.textBaseline = 'alphabetic';
  // The text's top is the box's top: the baseline lies one ascent below.
  ctx.fillText(label.text, box[0], box[1] + font.baseline);
  ctx.restore();
  label.cover.forEach(putFrame);
}

// Puts back what the core drew again since the last time, and the labels
// over it or whose text changed.
function drawChanges(state) {
  jk.state = state;
  var listener = byId('listener');
  listener.hidden = !state.listener;
  if (listener.textContent !== state.listener)
    listener.textContent = state.listener;
  if (state.dirty)
    putFrame(state.dirty);
  state.labels.forEach(drawLabel);
  if (jk.digits)
    drawDigits(state);
  // Fitted to a small screen, the frame is scaled down here, smoothly: an
  // engine's own scaling of a canvas may keep some pixels of a line and drop
  // others. Only what changed, with a margin for the filter's reach.
  if (jk.canvas === jk.ctx.canvas)
    return;
  var boxes = (state.dirty ? [state.dirty] : []).concat(state.labels.map(function (l) { return l.box; }));
  if (jk.digits || jk.digitsShown)
    boxes = boxes.concat(jk.layout.gates.map(function (g) { return g.digit; }));
  jk.digitsShown = jk.digits;
  if (!boxes.length)
    return;
  var size = jk.layout.size, left = size[0], top = size[1], right = 0, bottom = 0;
  boxes.forEach(function (b) {
    left = Math.min(left, b[0]);
    top = Math.min(top, b[1]);
    right = Math.max(right, b[0] + b[2]);
    bottom = Math.max(bottom, b[1] + b[3]);
  });
  left = Math.max(0, left - 2);
  top = Math.max(0, top - 2);
  right = Math.min(size[0], right + 2);
  bottom = Math.min(size[1], bottom + 2);
  var s = jk.scale, k = jk.canvas.width / size[0];
  jk.shown.drawImage(jk.ctx.canvas, left * s, top * s, (right - left) * s, (bottom - top) * s,
                     left * k, top * k, (right - left) * k, (bottom - top) * k);
}

// Each gate's output level as a digit beside it, over everything.
function drawDigits(state) {
  if (!jk.fontsReady)
    return;
  var ctx = jk.ctx;
  jk.layout.gates.forEach(function (gate, g) {
    var box = gate.digit;
    putFrame(box);
    ctx.save();
    ctx.setTransform(jk.scale, 0, 0, jk.scale, 0, 0);
    ctx.font = 'bold ' + jk.layout.digitPixels + 'px "JK Label"';
    ctx.fillStyle = '#000';
    ctx.textAlign = 'center';
    ctx.textBaseline = 'middle';
    ctx.fillText(state.gates[g].digit, box[0] + box[2] / 2, box[1] + box[3] / 2);
    ctx.restore();
  });
}

function setDigits(on) {
  jk.digits = on;
  document.querySelector('[data-digits]').setAttribute('aria-checked', on);
  drawAll();
  followLink();
}

// The core's frame at a whole number of device pixels per layout pixel: at
// 1:1 the screen's own, fitted to a small screen the next whole number up,
// which the page scales down. Never much over 16 Mpx, which the browser
// scales up instead.
function frameScale() {
  var ratio = window.devicePixelRatio || 1, size = jk.layout.size;
  var scale = jk.fit === 1 ? Math.max(1, Math.round(ratio)) * jk.zoom
                           : Math.max(1, Math.ceil(ratio * jk.fit * jk.zoom - 1e-6));
  while (scale > 1 && size[0] * size[1] * scale * scale > 16e6)
    --scale;
  return scale;
}

function drawAll() {
  var size = jk.layout.size, ratio = window.devicePixelRatio || 1;
  jk.scale = frameScale();
  // The canvas has the screen's own pixels when they are fewer than the
  // frame's; the frame is then a canvas of its own.
  var screen = ratio * jk.fit * jk.zoom;
  var fitted = jk.fit < 1 && screen < jk.scale - 1e-6;
  jk.canvas.width = fitted ? Math.ceil(size[0] * screen) : size[0] * jk.scale;
  jk.canvas.height = fitted ? Math.ceil(size[1] * screen) : size[1] * jk.scale;
  if (fitted) {
    var frame = jk.ctx.canvas === jk.canvas ? document.createElement('canvas') : jk.ctx.canvas;
    frame.width = size[0] * jk.scale;
    frame.height = size[1] * jk.scale;
    jk.ctx = frame.getContext('2d');
    jk.shown = jk.canvas.getContext('2d');
    jk.shown.imageSmoothingQuality = 'high';
  } else {
    jk.ctx = jk.canvas.getContext('2d');
  }
  if (jk.scale > 1 && !jk.base) {
    var base = document.createElement('canvas');
    base.width = size[0];
    base.height = size[1];
    jk.base = base.getContext('2d');
  }
  jk.framePointer = Module._jk_frame();
  jk.image = null;
  drawChanges(view(Module._jk_state()));
}

// ---- the four push buttons and the switch timers ----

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
    Module._jk_lever(which, 0);
    drawChanges(view(Module._jk_state()));
  }, jk.layout.leverMilliseconds);
}

function press(b) {
  var lever = jk.layout.buttons[b].lever;
  if (lever !== undefined) {
    // The switch is drawn closed at once; its timer reopens it.
    Module._jk_lever(lever, 1);
    arm(lever);
  }
  Module._jk_press(b);
  drawChanges(view(Module._jk_state()));
  showReadouts();
  announce();
  refreshPanels();
}

// ---- clicks on the drawing: the click rule, the menu ----

function pointOf(event) {
  // In layout pixels at any zoom.
  var r = jk.canvas.getBoundingClientRect(), k = jk.layout.size[0] / r.width;
  return { x: Math.floor((event.clientX - r.left) * k), y: Math.floor((event.clientY - r.top) * k) };
}

// Every layout pixel a block of zoom × zoom, the text and buttons drawn afresh.
function setZoom(zoom) {
  jk.zoom = Math.max(1, Math.min(jk.layout.maxZoom, zoom));
  byId('panels').style.zoom = jk.zoom;
  placeStage();
  drawAll();
  followLink();
}

// The timing diagram's legend names the look's colours.
function showTimingLegend() {
  byId('timing-legend').textContent = (jk.look === 1
    ? qsTranslate('TimingWindow', 'Každý sloupec je jedna operace. Čára nahoře je log. 1 (oranžově), dole log. 0 (modře).')
    : qsTranslate('TimingWindow', 'Každý sloupec je jedna operace. Čára nahoře je log. 1 (červeně), dole log. 0 (zeleně).')) +
    (byId('timing-edge').checked ? ' ' + qsTranslate('TimingWindow', 'Poslední řádek je klopný obvod J-K řízený ' +
      'sestupnou hranou se stejnými stisky; kde se liší od Q, je podbarvený.') : '');
}

// One of the looks at a time, or neither: the drawing, the timing diagram
// and the saved pictures follow.
function setLook(look) {
  jk.look = look;
  Module._jk_look(look);
  showTimingLegend();
  drawAll();
  if (byId('timing').open)
    fillTiming(true);
  if (byId('race').open)
    showRace(view(Module._jk_race(0)));
  followLink();
}

// At the drawing's width or more, the drawing is the window's at 1:1; on a
// narrower screen it fits the width, and on a touch screen held sideways
// the height too, so that Q and Q̄ are in view.
function fitToScreen() {
  var size = jk.layout.size, root = document.documentElement;
  var fit = Math.min(1, root.clientWidth / size[0]);
  if (window.matchMedia('(pointer: coarse)').matches)
    fit = Math.min(fit, window.innerHeight / size[1]);
  return fit;
}

// The drawing scaled as a whole, its buttons with it; each input takes a
// finger's tap within 44 px of the screen's around it.
function placeStage() {
  var size = jk.layout.size, scale = jk.zoom * jk.fit, diagram = byId('diagram');
  byId('stage').style.width = size[0] * scale + 'px';
  byId('stage').style.height = size[1] * scale + 'px';
  diagram.style.transform = scale === 1 ? '' : 'scale(' + scale + ')';
  diagram.style.setProperty('--reach', Math.max(14, (44 / scale - jk.layout.buttons[0].side) / 2) + 'px');
}

function followScreen() {
  var fit = fitToScreen();
  if (fit === jk.fit)
    return;
  jk.fit = fit;
  placeStage();
  drawAll();
}

function setUpDrawingClicks() {
  var pressed = null; // where the press began, in layout pixels
  var longPress = null;
  var menuOpenedByTouch = false;
  jk.canvas.addEventListener('pointerdown', function (event) {
    if (event.button !== 0)
      return;
    pressed = pointOf(event);
    menuOpenedByTouch = false;
    if (event.pointerType === 'touch') {
      var start = { x: event.clientX, y: event.clientY };
      clearTimeout(longPress);
      longPress = setTimeout(function () {
        pressed = null;
        menuOpenedByTouch = true;
        openMenu(start.x, start.y);
      }, 550);
      jk.canvas.onpointermove = function (move) {
        if (Math.abs(move.clientX - start.x) > 8 || Math.abs(move.clientY - start.y) > 8)
          clearTimeout(longPress);
      };
    }
  });
  jk.canvas.addEventListener('pointerup', function (event) {
    clearTimeout(longPress);
    if (event.button !== 0 || menuOpenedByTouch)
      return;
    var p = pointOf(event);
    var down = pressed;
    pressed = null;
    if (down && Module._jk_click(down.x, down.y, p.x, p.y))
      openNand();
  });
  jk.canvas.addEventListener('pointercancel', function () {
    clearTimeout(longPress);
    pressed = null;
  });
  // The second press of a double click is not a new click.
  jk.canvas.addEventListener('mousedown', function (event) {
    if (event.detail > 1)
      pressed = null;
  });
  byId('diagram').addEventListener('contextmenu', function (event) {
    event.preventDefault();
    if (menuOpenedByTouch)
      return;
    var x = event.clientX, y = event.clientY;
    // From the keyboard, the menu opens at the focused button.
    if (event.button !== 2 && document.activeElement && document.activeElement.tagName === 'BUTTON') {
      var r = document.activeElement.getBoundingClientRect();
      x = r.left + r.width / 2;
      y = r.top + r.height / 2;
    }
    openMenu(x, y);
  });
}

function openMenu(x, y) {
  var menu = byId('menu');
  jk.menuReturn = document.activeElement;
  menu.hidden = false;
  Array.prototype.forEach.call(menu.querySelectorAll('[data-zoom]'), function (item) {
    item.setAttribute('aria-checked', item.getAttribute('data-zoom') == jk.zoom);
  });
  Array.prototype.forEach.call(menu.querySelectorAll('[data-look]'), function (item) {
    item.setAttribute('aria-checked', item.getAttribute('data-look') == jk.look);
  });
  // Inside what the reader sees (a phone may show only part of the page), in
  // whole pixels up and to the left, never a fraction too narrow, so that no
  // item wraps at the edge of a small frame.
  var box = menu.getBoundingClientRect();
  var width = Math.ceil(box.width), height = Math.ceil(box.height);
  var seen = window.visualViewport || { offsetLeft: 0, offsetTop: 0, width: document.documentElement.clientWidth,
                                         height: document.documentElement.clientHeight };
  var left = Math.ceil(seen.offsetLeft), top = Math.ceil(seen.offsetTop);
  var right = Math.floor(seen.offsetLeft + Math.min(seen.width, document.documentElement.clientWidth));
  var bottom = Math.floor(seen.offsetTop + Math.min(seen.height, document.documentElement.clientHeight));
  menu.style.left = Math.max(left, Math.min(Math.floor(x), right - width)) + 'px';
  menu.style.top = Math.max(top, Math.min(Math.floor(y), bottom - height)) + 'px';
  byId('menu-button').setAttribute('aria-expanded', 'true');
  menu.querySelector('button').focus();
}

function closeMenu(refocus) {
  var menu = byId('menu');
  if (menu.hidden)
    return;
  menu.hidden = true;
  byId('menu-button').setAttribute('aria-expanded', 'false');
  if (refocus && jk.menuReturn && jk.menuReturn.focus)
    jk.menuReturn.focus();
}

function setUpMenu() {
  var menu = byId('menu');
  var items = Array.prototype.slice.call(menu.querySelectorAll('button'));
  items.forEach(function (item) {
    item.addEventListener('click', function () {
      closeMenu(false);
      var zoom = item.getAttribute('data-zoom'), save = item.getAttribute('data-save');
      var look = item.getAttribute('data-look');
      if (look)
        setLook(+look === jk.look ? 0 : +look);
      else if (item.hasAttribute('data-listen')) {
        jk.listening = !jk.listening;
        item.setAttribute('aria-checked', jk.listening);
        Module._jk_listening(jk.listening ? 1 : 0);
        drawAll();
      } else if (item.hasAttribute('data-worksheet')) {
        printWorksheet(newSeries());
      } else if (item.hasAttribute('data-digits')) {
        setDigits(!jk.digits);
      } else if (item.hasAttribute('data-keys')) {
        jk.letterKeys = !jk.letterKeys;
        item.setAttribute('aria-checked', jk.letterKeys);
      } else if (zoom)
        setZoom(+zoom);
      else if (save)
        saveAs(save);
      else
        openPanel(item.getAttribute('data-open'));
    });
  });
  menu.addEventListener('keydown', function (event) {
    var at = items.indexOf(document.activeElement);
    if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
      var step = event.key === 'ArrowDown' ? 1 : items.length - 1;
      items[(at + step) % items.length].focus();
      event.preventDefault();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      closeMenu(true);
      event.preventDefault();
    }
  });
  var button = byId('menu-button');
  button.addEventListener('click', function () {
    if (!menu.hidden) {
      closeMenu(true);
      return;
    }
    var r = button.getBoundingClientRect();
    openMenu(r.left, r.bottom);
  });
  document.addEventListener('pointerdown', function (event) {
    if (!menu.contains(event.target) && event.target !== button)
      closeMenu(false);
  });
}

// ---- the classroom panels ----

function openPanel(name) {
  var panel = byId(name);
  // Shown first: the diagram's scroll to its newest column needs its size.
  if (!panel.open)
    panel.show();
  if (name === 'timing')
    fillTiming(true);
  if (name === 'trace')
    fillTrace(0);
  if (name === 'transition')
    fillTransition();
  if (name === 'race')
    showRace(view(Module._jk_race(0)));
  if (name === 'link')
    showLink();
  if (name === 'exercise' && !(jk.exercise && jk.exercise.running))
    return openExercise(newSeries());
  if (name === 'demos' && byId('exercise').open)
    byId('exercise').close();
  if (name === 'demos') {
    // The first opening starts the first demonstration; a later one goes
    // on where it stood.
    var demo = view(Module._jk_demo_follow(1));
    demoMoved(demo.running ? demo : view(Module._jk_demo_start(0)));
  }
  panel.focus({ preventScroll: true });
  panel.scrollIntoView({ block: 'nearest' });
}

function refreshPanels() {
  followLink();
  // While a task waits for its answer, the panels keep what they showed.
  if (jk.state && jk.state.concealed)
    return;
  if (byId('timing').open)
    fillTiming(false);
  if (byId('trace').open)
    fillTrace(0);
  if (byId('transition').open)
    fillTransition();
  if (byId('demos').open)
    fillDemos(view(Module._jk_demo_view()));
}

function fillTransition() {
  var transition = view(Module._jk_transition());
  Array.prototype.forEach.call(byId('transition-table').tBodies[0].rows, function (tr, r) {
    tr.className = r === transition.row ? 'current' : '';
    tr.setAttribute('aria-current', r === transition.row);
  });
  byId('transition-next').textContent = transition.next;
  byId('transition-master').textContent = transition.master;
  drawBars(byId('transition'));
}

// ---- the demonstrations ----

// After the core set the circuit's levels itself: everything shows them.
function showCircuit() {
  drawChanges(view(Module._jk_state()));
  showReadouts();
  refreshPanels();
}

function demoMoved(demo) {
  showCircuit();
  fillDemos(demo);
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
    demoMoved(view(Module._jk_demo_start(+byId('demos-choice').value)));
  });
  byId('demos-back').addEventListener('click', function () { demoMoved(view(Module._jk_demo_back())); });
  byId('demos-next').addEventListener('click', function () { demoMoved(view(Module._jk_demo_next())); });
  byId('demos-press').addEventListener('click', function () {
    var cue = view(Module._jk_demo_view()).cue;
    if (cue >= 0)
      press(cue);
  });
  panel.addEventListener('close', function () {
    Module._jk_demo_follow(0);
    showCue(-1);
    followLink();
  });
}

// ---- "Procvičování" ----

// A series of tasks or a worksheet of its own.
function newSeries() { return Math.floor(Math.random() * jk.layout.newSeries); }

function pressKeys(keys) {
  Array.prototype.forEach.call(keys, function (key) {
    jk.layout.buttons.forEach(function (button, b) {
      if (button.key === key)
        press(b);
    });
  });
}

function showExercise(exercise) {
  jk.exercise = exercise;
  byId('exercise-heading').textContent = exercise.heading || '';
  byId('exercise-question').textContent = exercise.question || '';
  byId('exercise-verdict').textContent = exercise.verdict || '';
  byId('exercise-tally').textContent = exercise.tally || '';
  var waiting = !!exercise.waiting;
  byId('exercise-zero').disabled = byId('exercise-one').disabled = !waiting;
  byId('exercise-next').disabled = waiting;
  // The circuit's own buttons and the saves wait for the answer too.
  jk.layout.buttons.forEach(function (button) { byId(button.id).disabled = waiting; });
  Array.prototype.forEach.call(document.querySelectorAll('[data-save]'), function (item) { item.disabled = waiting; });
  if (exercise.said && exercise.said !== jk.exerciseSaid) {
    jk.exerciseSaid = exercise.said;
    byId('exercise-said').textContent = exercise.said;
  }
  drawBars(byId('exercise'));
}

// The core makes each task on the circuit: the page shows where it left it,
// opens in a second the lever of a switch it pressed, and, while the task
// waits, says no press's result.
function afterExercise(exercise) {
  showCircuit();
  jk.state.closed.forEach(function (closed, lever) {
    if (closed)
      arm(lever);
  });
  if (exercise.waiting)
    announce();
  showExercise(exercise);
}

function nextTask() {
  afterExercise(view(Module._jk_exercise_next()));
  byId('exercise-zero').focus({ preventScroll: true });
}

function answerTask(level) {
  if (!jk.exercise || !jk.exercise.waiting)
    return;
  afterExercise(view(Module._jk_exercise_answer(level)));
  byId('exercise-next').focus({ preventScroll: true });
}

// A series of tasks from `seed`; the demonstrations close, as they would
// say what a task hides.
function openExercise(seed) {
  byId('demos').close();
  var panel = byId('exercise');
  if (!panel.open)
    panel.show();
  afterExercise(view(Module._jk_exercise_start(seed)));
  byId('exercise-zero').focus({ preventScroll: true });
  panel.scrollIntoView({ block: 'nearest' });
}

function setUpExercise() {
  var panel = byId('exercise');
  byId('exercise-zero').addEventListener('click', function () { answerTask(0); });
  byId('exercise-one').addEventListener('click', function () { answerTask(1); });
  byId('exercise-next').addEventListener('click', nextTask);
  byId('exercise-end').addEventListener('click', function () { panel.close(); });
  panel.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey || (event.key !== '0' && event.key !== '1'))
      return;
    answerTask(+event.key);
    event.preventDefault();
  });
  panel.addEventListener('close', function () {
    Module._jk_exercise_end();
    afterExercise(view(Module._jk_exercise_view()));
  });
}

// ---- worksheets ----

// The sheet of `seed`, its two pages put where only print shows them.
function prepareWorksheet(seed) {
  writeInput(location.href.replace(/#.*$/, '') + '#worksheet=' + seed);
  byId('worksheet-print').innerHTML = text(Module._jk_worksheet(seed, 0)) + text(Module._jk_worksheet(seed, 1));
  document.body.classList.add('printing-worksheet');
  drawBars(byId('worksheet-print'));
}

function printWorksheet(seed) {
  prepareWorksheet(seed);
  window.print();
}

// The sheet's run from the start-up levels, press by press, for checking it
// against the key in the timing diagram.
function checkWorksheet(seed) {
  writeInput('');
  Module._jk_start_presses();
  pressKeys(text(Module._jk_worksheet_presses(seed)));
  openPanel('timing');
}

// ---- links ----

// The options of the address's fragment, as the address has it: the core
// splits and decodes it, and each part left out is noted in the console,
// in a line.
function readOptions() {
  writeInput(location.hash.replace(/^#/, ''));
  return view(Module._jk_options());
}

function applyOptions(options) {
  options.notes.forEach(function (note) { console.info(note); });
  if (options.presses) {
    writeInput(options.presses);
    Module._jk_start_presses();
    showCircuit();
  }
  if (options.palette)
    setLook(options.palette);
  if (options.digits)
    setDigits(true);
  if (options.zoom > 1)
    setZoom(options.zoom);
  if (options.demo > 0) {
    openPanel('demos');
    demoMoved(view(Module._jk_demo_start(options.demo - 1)));
  }
  if (options.worksheet >= 0)
    checkWorksheet(options.worksheet);
  if (options.exercise >= 0)
    openExercise(options.exercise);
}

// The link to the present state and view: the page's own address with the
// core's fragment.
function currentLink() {
  writeInput(jk.optionLanguage || '');
  var fragment = text(Module._jk_link(jk.zoom, jk.look || 0, jk.digits ? 1 : 0));
  return location.href.replace(/#.*$/, '') + fragment;
}

function showLink() {
  var field = byId('link-text');
  field.value = currentLink();
  byId('link-said').textContent = '';
  field.focus();
  field.select();
}

// While the panel is open, its link follows the state and the view, chosen
// whole as it was.
function followLink() {
  var field = byId('link-text');
  if (!byId('link').open)
    return;
  var link = currentLink(), whole = field.selectionStart === 0 && field.selectionEnd === field.value.length;
  if (link === field.value)
    return;
  field.value = link;
  byId('link-said').textContent = '';
  if (whole)
    field.select();
}

function setUpLink() {
  byId('link-copy').addEventListener('click', function () {
    var field = byId('link-text'), said = byId('link-said');
    field.select();
    var failed = function () {
      said.textContent = qsTranslate('LinkDialog', 'Schránka tu není dostupná: odkaz je označený, zkopírujte jej sami.');
    };
    if (!navigator.clipboard || !window.isSecureContext)
      return failed();
    navigator.clipboard.writeText(field.value).then(function () {
      said.textContent = qsTranslate('LinkDialog', 'Odkaz je ve schránce.');
    }, failed);
  });
}

// ---- "Proč master–slave?" ----

var race = { timer: 0, paused: false, view: null };

function drawRace(state) {
  var size = state.size, s = Math.max(1, Math.round(window.devicePixelRatio || 1));
  var canvas = byId('race-latch').querySelector('canvas');
  if (canvas.width !== size[0] * s) {
    canvas.width = size[0] * s;
    canvas.height = size[1] * s;
  }
  var ctx = canvas.getContext('2d');
  var pointer = Module._jk_race_frame(s);
  ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, size[0] * size[1] * s * s * 4).slice(),
                                 size[0] * s, size[1] * s), 0, 0);
  ctx.setTransform(s, 0, 0, s, 0, 0);
  ctx.textBaseline = 'alphabetic';
  state.texts.forEach(function (t) {
    ctx.font = 'bold ' + t.size + 'px "JK Label"';
    ctx.fillStyle = t.black ? '#000' : jk.layout.look.text;
    ctx.fillText(t.text, t.box[0], t.box[1] + t.baseline);
  });
  ctx.setTransform(1, 0, 0, 1, 0, 0);
}

// Shows the simulation as the core describes it; says its news.
function showRace(state, said) {
  race.view = jk.race = state;
  drawRace(state);
  var buttons = byId('race-latch').querySelectorAll('button');
  state.inputs.forEach(function (input, i) {
    var b = buttons[i];
    b.style.left = input.button[0] + 'px';
    b.style.top = input.button[1] + 'px';
    b.textContent = input.caption;
    b.setAttribute('aria-label', input.name);
    b.title = withValues(qsTranslate('RaceWindow', 'Obrátí úroveň %1 obou obvodů. Klávesa %2.'),
                         i === 0 ? 'J=K' : 'T', input.key);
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
  if (said)
    byId('race-said').textContent = said;
  drawBars(byId('race'));
  paceRace();
}

// Runs the steps while anything moves, the panel is open and not paused.
function paceRace() {
  var go = !race.paused && byId('race').open && race.view && race.view.running;
  if (go && !race.timer) {
    race.timer = setInterval(function () {
      var state = view(Module._jk_race(3));
      showRace(state, state.news);
    }, race.view.milliseconds);
  } else if (!go && race.timer) {
    clearInterval(race.timer);
    race.timer = 0;
  }
}

function pressRace(input) {
  var state = view(Module._jk_race(input === 0 ? 1 : 2));
  showRace(state, state.news);
}

// A clock pulse of the delays chosen; the core keeps them within its range.
function pulseRace() {
  if (!race.view || !race.view.canPulse)
    return;
  var state = view(Module._jk_race_pulse(parseInt(byId('race-pulse-delays').value, 10) || race.view.pulse[2]));
  showRace(state, state.news);
}

function setUpRace() {
  var panel = byId('race');
  Array.prototype.forEach.call(byId('race-latch').querySelectorAll('button'), function (button, i) {
    button.addEventListener('click', function () { pressRace(i); });
  });
  byId('race-pause').addEventListener('click', function () {
    race.paused = !race.paused;
    showRace(view(Module._jk_race(0)));
  });
  byId('race-step').addEventListener('click', function () {
    var state = view(Module._jk_race(3));
    showRace(state, state.stepSaid);
  });
  byId('race-pulse').addEventListener('click', pulseRace);
  // J and T press the panel's own inputs while the focus is in it, I gives
  // a clock pulse.
  panel.addEventListener('keydown', function (event) {
    var input = { j: 0, t: 1, i: 2 }[event.key.toLowerCase()];
    if (input === undefined || event.ctrlKey || event.altKey || event.metaKey || event.repeat ||
        event.target.tagName === 'SELECT' || event.target.tagName === 'INPUT')
      return;
    if (input === 2)
      pulseRace();
    else
      pressRace(input);
    event.preventDefault();
    event.stopPropagation();
  });
  panel.addEventListener('close', paceRace);
  byId('demos-race').addEventListener('click', function () { openPanel('race'); });
}

// ---- saving as downloads ----

function download(name, blob) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 1e4);
}

function canvasBlob(canvas, name) {
  canvas.toBlob(function (blob) { download(name, blob); });
}

// The page's own rule for the labels' font, with the font in it.
function labelFontFace() {
  for (var i = 0; i < document.styleSheets.length; ++i) {
    var rules = document.styleSheets[i].cssRules;
    for (var j = 0; j < rules.length; ++j)
      if (rules[j] instanceof CSSFontFaceRule && rules[j].cssText.indexOf('JK Label') >= 0)
        return rules[j].cssText;
  }
  return '';
}

// The two input buttons as the page shows them: where, how large, and their captions.
function inputButtons() {
  return jk.layout.buttons.filter(function (button) { return button.input; }).map(function (button) {
    var b = byId(button.id);
    return { x: b.offsetLeft, y: b.offsetTop, side: button.side, caption: b.textContent };
  });
}

function saveAs(kind) {
  // Saved, a waiting task's answer would show.
  if (jk.state.concealed)
    return;
  if (kind === 'csv')
    return download(qsTranslate('ClassroomMenu', 'prubeh') + '.csv',
      new Blob([text(Module._jk_timing_csv())], { type: 'text/csv' }));
  if (kind === 'circuit-svg') {
    // The labels' font goes along, so that they read as on the page.
    var circuit = text(Module._jk_circuit_svg()).replace('</svg>', '<style>' + labelFontFace() + '</style></svg>');
    return download(qsTranslate('ClassroomMenu', 'obvod') + '.svg', new Blob([circuit], { type: 'image/svg+xml' }));
  }
  if (kind === 'circuit') {
    // The drawing with the two inputs' captions, as the page shows it.
    // From the frame at its whole scale, not as scaled down to a small screen.
    var copy = document.createElement('canvas'), s = jk.scale, frame = jk.ctx.canvas;
    copy.width = frame.width;
    copy.height = frame.height;
    var ctx = copy.getContext('2d');
    ctx.drawImage(frame, 0, 0);
    ctx.setTransform(s, 0, 0, s, 0, 0);
    ctx.font = 'bold 16px "JK Label"';
    ctx.textAlign = 'center';
    inputButtons().forEach(function (b) {
      ctx.fillStyle = jk.layout.look.button;
      ctx.fillRect(b.x, b.y, b.side, b.side);
      ctx.strokeRect(b.x + 0.5, b.y + 0.5, b.side - 1, b.side - 1);
      ctx.fillStyle = jk.layout.look.text;
      ctx.fillText(b.caption, b.x + b.side / 2, b.y + b.side - 2);
    });
    return canvasBlob(copy, qsTranslate('ClassroomMenu', 'obvod') + '.png');
  }
  var source = text(Module._jk_timing_svg());
  if (kind === 'svg')
    return download(qsTranslate('ClassroomMenu', 'prubeh') + '.svg', new Blob([source], { type: 'image/svg+xml' }));
  var image = new Image();
  image.onload = function () {
    var canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    canvas.getContext('2d').drawImage(image, 0, 0);
    canvasBlob(canvas, qsTranslate('ClassroomMenu', 'prubeh') + '.png');
  };
  image.src = 'data:image/svg+xml,' + encodeURIComponent(source);
}

function setUpPanels() {
  Array.prototype.forEach.call(document.querySelectorAll('dialog'), function (dialog) {
    dialog.querySelector('[data-close]').addEventListener('click', function () { dialog.close(); });
    dialog.addEventListener('keydown', function (event) {
      if (event.key === 'Escape') {
        dialog.close();
        event.preventDefault();
      }
    });
  });
  // Whether the reader keeps the diagram's newest column in view, as the
  // last scroll left it.
  byId('timing-scroll').addEventListener('scroll', function () {
    var scroll = byId('timing-scroll');
    jk.timingAtEnd = scroll.scrollLeft + scroll.clientWidth >= scroll.scrollWidth - 1;
  }, { passive: true });
  byId('timing-edge').addEventListener('change', function () {
    Module._jk_timing_edge(byId('timing-edge').checked ? 1 : 0);
    showTimingLegend();
    fillTiming(true);
  });
  byId('timing-clear').addEventListener('click', function () {
    Module._jk_timing_clear();
    fillTiming(true);
  });
  byId('trace-table').tBodies[0].addEventListener('click', function (event) {
    var row = event.target.closest('tr');
    if (row)
      showStep(row.sectionRowIndex);
  });
  byId('trace-back').addEventListener('click', function () { showStep(jk.step - 1); });
  byId('trace-forward').addEventListener('click', function () { showStep(jk.step + 1); });
  byId('trace').addEventListener('keydown', function (event) {
    if (event.target.tagName === 'BUTTON')
      return;
    if (event.key === 'ArrowDown' || event.key === 'ArrowRight')
      showStep(jk.step + 1);
    else if (event.key === 'ArrowUp' || event.key === 'ArrowLeft')
      showStep(jk.step - 1);
    else
      return;
    event.preventDefault();
  });
}

// The diagram whole when it opens or begins again; after a press only the
// newest columns are added and the ones the history dropped taken away, so
// that a press costs the same with one column or a thousand. (A change to the
// chart's own size would lay out all of it again.)
function fillTiming(toNewest) {
  var scroll = byId('timing-scroll');
  var following = toNewest || jk.timingAtEnd;
  var chart = byId('timing-svg'), shown = jk.timingShown;
  var capacity = jk.layout.timing.columns, columnWidth = jk.layout.timing.columnWidth;
  // The chart is as wide as twice the history, so that, the history full,
  // it is drawn whole again only once in as many presses as the history keeps.
  var room = shown && shown.last - shown.base + 1 < 2 * capacity;
  var timing = shown && room && !toNewest ? view(Module._jk_timing_since(shown.last, shown.base)) : { reset: true };
  if (timing.reset) {
    timing = view(Module._jk_timing());
    var height = timing.height;
    var names = byId('timing-names');
    names.setAttribute('width', jk.layout.timing.namesWidth);
    names.setAttribute('height', height);
    names.innerHTML = timing.names;
    drawBars(names);
    chart.setAttribute('height', height);
    chart.setAttribute('width', 2 * capacity * columnWidth);
    byId('timing-extent').style.height = height + 'px';
    chart.setAttribute('aria-label', qsTranslate('TimingWindow', 'Časový průběh'));
    chart.innerHTML = '<desc></desc><g id="timing-columns">' + timing.columns + '</g>';
    shown = jk.timingShown = { base: timing.first };
  }
  var group = byId('timing-columns');
  if (!timing.reset) {
    group.insertAdjacentHTML('beforeend', timing.columns);
    var dropped = group.childElementCount > timing.last - timing.first + 1;
    while (group.childElementCount > timing.last - timing.first + 1)
      group.firstElementChild.remove();
    // The oldest column now has none before it to change from.
    if (dropped)
      group.firstElementChild.querySelectorAll('.edge').forEach(function (edge) { edge.remove(); });
  }
  // The chart moves as a whole, past the columns the history dropped: a
  // change to their group's transform would lay out every column again.
  var offset = (timing.first - shown.base) * columnWidth;
  chart.style.transform = offset ? 'translateX(' + -offset + 'px)' : '';
  shown.last = timing.last;
  chart.querySelector('desc').textContent = timing.description;
  byId('timing-extent').style.width = timing.width + 'px';
  byId('timing-count').textContent = timing.count;
  if (!following)
    return;
  // At once when it opens; after a press with the next frame, whose layout
  // this would otherwise force early.
  var toEnd = function () {
    scroll.scrollLeft = scroll.scrollWidth;
    jk.timingAtEnd = true;
  };
  if (toNewest)
    toEnd();
  else
    requestAnimationFrame(toEnd);
}

// A cell's text, set only when it changes, its bars drawn with it; a text
// whose bar is drawn reads the same, mark and all.
function setCell(td, content, colour) {
  if (td.textContent !== content) {
    td.textContent = content;
    drawBars(td);
  }
  td.style.color = colour || '';
}

// The trace's rows are kept from one press to the next: a press sets only
// the texts that changed, as the window's table does.
function fillTrace(step) {
  var trace = jk.trace = view(Module._jk_trace());
  var signals = jk.layout.signals;
  setCell(byId('trace-heading'), trace.heading);
  var body = byId('trace-table').tBodies[0];
  while (body.rows.length > trace.rows.length + 1)
    body.deleteRow(-1);
  while (body.rows.length < trace.rows.length + 1) {
    var added = body.insertRow();
    for (var c = 0; c < 7; ++c)
      added.appendChild(document.createElement(c === 0 ? 'th' : 'td'));
    added.cells[0].setAttribute('scope', 'row');
  }
  var closed = trace.held >= 0 ? qsTranslate('TraceWindow', 'sepnut') : '';
  var open = trace.held >= 0 ? qsTranslate('TraceWindow', 'rozepnut') : '';
  ['0', '', '', trace.start, '', '', closed].forEach(function (t, c) { setCell(body.rows[0].cells[c], t); });
  trace.rows.forEach(function (step, i) {
    var cells = body.rows[i + 1].cells;
    setCell(cells[0], String(i + 1));
    setCell(cells[1], step.gateName);
    setCell(cells[2], signals[step.output].label);
    setCell(cells[3], step.inputs);
    setCell(cells[4], String(step.result), levelTextColour(step.result));
    setCell(cells[5], step.changed ? qsTranslate('TraceWindow', 'ano') : '–');
    setCell(cells[6], step.holding ? closed : open);
  });
  setCell(byId('trace-verdict'), trace.verdict);
  showStep(step);
}

function showStep(step) {
  var trace = jk.trace, count = trace.rows.length, held = trace.held;
  var signals = jk.layout.signals;
  jk.step = Math.max(0, Math.min(step, count));
  var rows = byId('trace-table').tBodies[0].rows;
  for (var r = 0; r < rows.length; ++r)
    rows[r].setAttribute('aria-selected', r === jk.step ? 'true' : 'false');
  byId('trace-back').disabled = jk.step === 0;
  byId('trace-forward').disabled = jk.step === count;
  var chosen = jk.step > 0 ? trace.rows[jk.step - 1] : null;
  // The step's gate by the name a student knows it by: its row names it by its element.
  byId('trace-position').textContent = chosen
    ? withValues(qsTranslate('TraceWindow', 'Krok %1 z %2: %3'), jk.step, count, chosen.gateName)
    : withValues(qsTranslate('TraceWindow', 'Krok %1 z %2'), 0, count);

  // The switch holds its node from the start until it opens after the first pass.
  var holding = held >= 0 && (!chosen || chosen.holding);
  var evaluated = chosen ? chosen.output : -1;
  var after = trace.levels[jk.step];
  var levels = byId('trace-levels').tBodies[0];
  levels.textContent = '';
  // Two bands: the master's side, then the clock and the slave's outputs.
  var bands = jk.layout.traceBands;
  for (var band = 0; band + 1 < bands.length; ++band) {
    var names = document.createElement('tr');
    var values = document.createElement('tr');
    for (var s = bands[band]; s < bands[band + 1]; ++s) {
      var value = after[s];
      var forced = holding && s === held;
      // A narrow column's symbol, Q̄ with its M lowered; the words a student
      // reads for it in the tooltip and for a screen reader.
      var name = document.createElement('td');
      name.textContent = signals[s].symbol;
      if (signals[s].subscript) {
        var sub = document.createElement('sub');
        sub.textContent = signals[s].subscript;
        name.appendChild(sub);
        name.setAttribute('aria-label', signals[s].label);
      }
      names.appendChild(name);
      var td = document.createElement('td');
      td.className = 'value' + (s === evaluated ? ' evaluated' : '');
      td.textContent = forced ? '0*' : String(value);
      td.style.color = levelTextColour(value);
      td.title = forced ? trace.heldSentence : signals[s].label + ' = ' + value;
      td.setAttribute('aria-label', td.title);
      values.appendChild(td);
    }
    levels.appendChild(names);
    levels.appendChild(values);
  }
  byId('trace-held').textContent = holding ? '* ' + trace.heldSentence : '';
  drawBars(byId('trace-levels'));
  drawBars(byId('trace-position'));
  drawBars(byId('trace-held'));
}

// ---- the NAND explorer ----

var nand = { inputs: 0, count: 2 }; // the inputs as bits, the first the lowest

function pictureImage(picture, scale) {
  var width = picture.width * scale;
  var height = picture.height * scale;
  var pointer = Module._jk_picture(picture.picture, scale);
  return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4).slice(), width, height);
}

function drawNand(explorer) {
  var size = jk.layout.nand.size, scale = jk.layout.nand.scale;
  var canvas = byId('nand-view').querySelector('canvas');
  var s = Math.max(1, Math.round(window.devicePixelRatio || 1));
  canvas.width = size[0] * s;
  canvas.height = size[1] * s;
  var ctx = canvas.getContext('2d');
  ctx.setTransform(s, 0, 0, s, 0, 0);
  ctx.fillStyle = jk.layout.look.background;
  ctx.fillRect(0, 0, size[0], size[1]);
  explorer.wires.forEach(function (wire) {
    ctx.fillStyle = levelColour(wire.level);
    ctx.fillRect(wire.box[0], wire.box[1], wire.box[2], wire.box[3]);
  });
  // The pictures go in at device pixels, every pixel a square block.
  explorer.pictures.forEach(function (picture) {
    ctx.putImageData(pictureImage(picture, scale * s), picture.left * s, picture.top * s);
  });
  ctx.font = 'bold ' + jk.layout.nand.font + 'px "JK Label"';
  ctx.fillStyle = jk.layout.look.text;
  explorer.texts.forEach(function (t) {
    ctx.textBaseline = t.middle ? 'middle' : 'bottom';
    ctx.fillText(t.text, t.box[0], t.middle ? t.box[1] + t.box[3] / 2 : t.box[1] + t.box[3]);
  });
}

function fillNand() {
  var explorer = view(Module._jk_nand(nand.count, nand.inputs));
  var buttons = byId('nand-view').querySelectorAll('button');
  explorer.inputs.forEach(function (input, i) {
    buttons[i].hidden = !input.shown;
    buttons[i].style.left = input.button[0] + 'px';
    buttons[i].style.top = input.button[1] + 'px';
    buttons[i].textContent = input.caption;
  });
  var table = byId('nand').querySelector('table');
  var head = table.tHead;
  head.textContent = '';
  var headRow = head.insertRow();
  explorer.head.forEach(function (name) {
    var th = document.createElement('th');
    th.scope = 'col';
    th.textContent = name;
    headRow.appendChild(th);
  });
  var body = table.tBodies[0];
  body.textContent = '';
  explorer.rows.forEach(function (values, row) {
    var tr = body.insertRow();
    values.forEach(function (value) { tr.insertCell().textContent = String(value); });
    // The row of the current inputs is highlighted.
    if (row === explorer.current) {
      tr.className = 'current';
      tr.setAttribute('aria-current', 'true');
    }
  });
  drawNand(explorer);
  drawBars(table);
}

function setUpNand() {
  var view = byId('nand-view');
  jk.layout.nand.inputs.forEach(function (name, i) {
    var button = document.createElement('button');
    button.id = 'input' + name;
    button.title = withValues(qsTranslate('NandWindow', 'Vstup %1: stiskem se změní mezi 0 a 1'), name);
    button.setAttribute('aria-label', withValues(qsTranslate('NandWindow', 'Vstup %1'), name));
    button.addEventListener('click', function () {
      nand.inputs ^= 1 << i;
      fillNand();
    });
    view.appendChild(button);
  });
  byId('nand-three').addEventListener('change', function (event) {
    nand.count = event.target.checked ? 3 : 2;
    fillNand();
  });
}

function openNand() {
  fillNand();
  var dialog = byId('nand');
  if (!dialog.open)
    dialog.showModal();
}

// ---- start ----

function addGateObjects() {
  // Each gate is named for a screen reader, reached by its own navigation
  // and by the arrow keys, not by Tab; pressing it opens the explorer as a
  // click would.
  var diagram = byId('diagram');
  jk.layout.gates.forEach(function (g) {
    var gate = document.createElement('div');
    gate.className = 'gate';
    gate.setAttribute('role', 'button');
    gate.tabIndex = -1;
    gate.id = g.id;
    var help = document.createElement('span');
    help.className = 'sr';
    help.id = gate.id + '-help';
    diagram.appendChild(help);
    gate.setAttribute('aria-describedby', help.id);
    gate.style.left = g.box[0] + 'px';
    gate.style.top = g.box[1] + 'px';
    gate.style.width = g.box[2] + 'px';
    gate.style.height = g.box[3] + 'px';
    gate.addEventListener('click', openNand);
    diagram.insertBefore(gate, byId(jk.layout.buttons[0].id));
  });
}

// The arrow keys move the focus among the buttons and the gates, to where
// the core's layout says; Enter or Space on a gate opens the explorer. From
// the drawing itself they begin at the first button.
function setUpArrowKeys() {
  var diagram = byId('diagram'), arrows = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];
  diagram.addEventListener('keydown', function (event) {
    var arrow = arrows.indexOf(event.key), from = jk.layout.arrows[event.target.id];
    if (event.ctrlKey || event.altKey || event.metaKey)
      return;
    if (arrow >= 0 && (from || event.target === diagram))
      byId(from ? from[arrow] : jk.layout.buttons[0].id).focus();
    else if ((event.key === 'Enter' || event.key === ' ') && event.target.classList.contains('gate'))
      openNand();
    else
      return;
    event.preventDefault();
  });
}

// The drawing and the explorer's picture as large as the layout makes them,
// the push buttons where it puts them, each pressing its row.
function placeLayout() {
  var size = jk.layout.size, nandSize = jk.layout.nand.size;
  [byId('diagram'), jk.canvas].forEach(function (element) {
    element.style.width = size[0] + 'px';
    element.style.height = size[1] + 'px';
  });
  [byId('nand-view'), byId('nand-view').querySelector('canvas')].forEach(function (element) {
    element.style.width = nandSize[0] + 'px';
    element.style.height = nandSize[1] + 'px';
  });
  jk.layout.buttons.forEach(function (button, b) {
    var element = byId(button.id);
    element.style.left = button.left + 'px';
    element.style.top = button.top + 'px';
    element.addEventListener('click', function () { press(b); });
  });
}

function startPage() {
  // What the page shows, for whoever drives it from outside: its tests and benchmarks.
  Module.page = jk;
  jk.moduleBytes = function () { return HEAPU8.buffer.byteLength; };
  useReadersLanguage();
  jk.canvas = byId('drawing');
  jk.ctx = jk.canvas.getContext('2d');
  var options = readOptions();
  jk.optionLanguage = options.lang;
  if (options.lang)
    useReadersLanguage(options.lang);
  jk.fit = fitToScreen();
  drawAll();
  placeLayout();
  placeStage();
  var following = false;
  window.addEventListener('resize', function () {
    if (following)
      return;
    following = true;
    requestAnimationFrame(function () { following = false; followScreen(); });
  });
  addGateObjects();
  setUpArrowKeys();
  showReadouts();
  setUpDrawingClicks();
  setUpMenu();
  setUpPanels();
  setUpDemos();
  setUpRace();
  setUpExercise();
  setUpLink();
  window.addEventListener('afterprint', function () { document.body.classList.remove('printing-worksheet'); });
  // A link to another state pasted into this tab, or a course page's link
  // to another lesson: opened as if it were new.
  window.addEventListener('hashchange', function () { location.reload(); });
  setUpNand();
  // Keys for a demonstration, as in the window: J, T, N and S press their
  // buttons while the focus is in the circuit, which a click on the drawing
  // gives it; Ctrl with plus, minus and 0 zoom.
  document.addEventListener('keydown', function (event) {
    var zoom = { '+': 1, '=': 1, '-': -1, '0': 0 }[event.key];
    if (event.ctrlKey && zoom !== undefined) {
      setZoom(zoom ? jk.zoom + zoom : 1);
      event.preventDefault();
    }
    var key = event.key.toUpperCase();
    var button = jk.layout.buttons.filter(function (b) { return b.key === key; })[0];
    // Only in the circuit: elsewhere the letters are the reader's, a screen
    // reader's among them.
    if (event.ctrlKey || event.altKey || event.metaKey || event.repeat || event.key.length > 1 || !button ||
        !jk.letterKeys || !event.target.closest('#diagram'))
      return;
    byId(button.id).click();
    event.preventDefault();
  });
  applyOptions(options);
  // The top switch's timer runs from the start: its first tick finds the
  // switch already open.
  arm(0);
  // The first button has the focus, as in the window; but a page inside a
  // course page leaves the focus, and the scroll, where its host has them.
  if (window.self === window.top)
    byId(jk.layout.buttons[0].id).focus({ preventScroll: true });
  document.fonts.load('bold 16px "JK Label"').then(function () {
    jk.fontsReady = true;
    // A translation wider than its box grows the box to the right.
    var widths = jk.layout.labels.map(function (label) {
      jk.ctx.font = 'bold ' + label.size + 'px "JK Label"';
      return Math.ceil(jk.ctx.measureText(label.text).width);
    });
    writeInput(widths.join(','));
    Module._jk_fit_labels();
    drawChanges(view(Module._jk_state()));
    document.documentElement.setAttribute('data-ready', '');
  });
  // A move to a screen of another pixel ratio draws everything again.
  var watchRatio = function () {
    window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
      .addEventListener('change', function () { drawAll(); watchRatio(); }, { once: true });
  };
  watchRatio();
}
