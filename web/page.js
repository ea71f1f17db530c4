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
  step: 0, // the trace's chosen step
  catalogue: {}, // the page's texts in its language, empty for Czech
  keys: '', // the key of each push button, in the order of their presses
};

// Signals in the model's field order.
var SIGNAL = { JK: 0, MasterInTop: 1, MasterInBottom: 2, MasterTop: 3, MasterBottom: 4,
  SlaveInTop: 5, SlaveInBottom: 6, T: 7, TBar: 8, Q: 9, QBar: 10 };
var SIGNAL_COUNT = 11;
var RED = '#ff0000';
var GREEN = '#008000';

function levelColour(level) { return level ? RED : GREEN; }
function text(pointer) { return UTF8ToString(pointer); }
function byId(id) { return document.getElementById(id); }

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
  ['[data-save=png]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako PNG')],
  ['[data-save=svg]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako SVG')],
  ['[data-save=csv]', '', QT_TRANSLATE_NOOP('page', 'Uložit průběh jako CSV')],
  ['[data-save=circuit]', '', QT_TRANSLATE_NOOP('page', 'Uložit obvod jako PNG')],
  ['[data-save=circuit-svg]', '', QT_TRANSLATE_NOOP('page', 'Uložit obvod jako SVG')],
  ['[data-open=about]', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'O programu…')],
  ['[data-close]', '', QT_TRANSLATE_NOOP('page', 'Zavřít')],
  ['#timing-title', '', QT_TRANSLATE_NOOP('TimingWindow', 'Časový průběh')],
  ['#timing-legend', '',
    QT_TRANSLATE_NOOP('TimingWindow',
      'Každý sloupec je jedna operace. Čára nahoře je log1 (červeně), dole log0 (zeleně).')],
  ['#timing-clear', '', QT_TRANSLATE_NOOP('TimingWindow', 'Vymazat průběh')],
  ['#timing-clear', 'title', QT_TRANSLATE_NOOP('TimingWindow', 'Začne záznam znovu od současných úrovní.')],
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
  ['#about-title', '', QT_TRANSLATE_NOOP('ClassroomMenu', 'O programu')],
  ['#nand-title', '', QT_TRANSLATE_NOOP('NandWindow', 'Hradlo NAND')],
  ['#nand-three-caption', '', QT_TRANSLATE_NOOP('NandWindow', 'Tři vstupy')],
];

// The push buttons in the order of their presses.
var BUTTONS = ['Button1', 'Button3', 'Button2', 'Button4'];

// Chooses the language from the browser's, for the core and the page, and
// puts the fixed texts in.
function useReadersLanguage() {
  var tags = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
  var bytes = new TextEncoder().encode(Array.prototype.join.call(tags, ','));
  var input = Module._jk_input(256), length = Math.min(bytes.length, 255);
  HEAPU8.set(bytes.subarray(0, length), input);
  HEAPU8[input + length] = 0;
  var language = text(Module._jk_set_languages());
  jk.catalogue = JSON.parse(text(Module._jk_catalogue()));
  document.documentElement.lang = language;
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
  BUTTONS.forEach(function (id, button) {
    byId(id).setAttribute('aria-label', text(Module._jk_button_name(button)));
    byId(id + '-help').textContent = text(Module._jk_button_help(button));
  });
  var version = byId('about-version');
  version.textContent = withValues(qsTranslate('ClassroomMenu', 'J-K klopný obvod, verze %1'),
    version.getAttribute('data-version'));
  // One text in the desktop's box, two paragraphs here.
  var about = qsTranslate('ClassroomMenu', 'Učební pomůcka: klopný obvod J-K typu master–slave z devíti hradel NAND. ' +
    'Master přebírá vstup, dokud je T = 1; výstup Q se mění na sestupné hraně hodin a při J=K = 1 se s každým ' +
    'taktem překlopí.\n\nLicence: GNU General Public License verze 3 nebo pozdější (GPL-3.0-or-later). Program je ' +
    'bez jakékoli záruky.').split('\n\n');
  byId('about-text').textContent = about[0];
  byId('about-licence').textContent = about.slice(1).join(' ');
}

// ---- the drawing ----

function frameImage() {
  var width = Module._jk_frame_width();
  var height = Module._jk_frame_height();
  // The view over the module's memory goes stale if the memory grows.
  if (!jk.image || jk.image.data.buffer !== HEAPU8.buffer) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, jk.framePointer, width * height * 4);
    jk.image = new ImageData(bytes, width, height);
  }
  return jk.image;
}

function putFrame(x, y, width, height) {
  var s = jk.scale;
  jk.ctx.putImageData(frameImage(), 0, 0, x * s, y * s, width * s, height * s);
}

function labelBox(label) {
  return { x: Module._jk_label(label, 0), y: Module._jk_label(label, 1),
    width: Module._jk_label(label, 2), height: Module._jk_label(label, 3) };
}

function intersects(a, b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A label paints its box, then its text; later elements over the box are
// put back over the text.
function drawLabel(label) {
  var box = labelBox(label);
  putFrame(box.x, box.y, box.width, box.height);
  if (!jk.fontsReady)
    return;
  var size = Module._jk_label(label, 4);
  var ctx = jk.ctx;
  ctx.save();
  ctx.setTransform(jk.scale, 0, 0, jk.scale, 0, 0);
  ctx.beginPath();
  ctx.rect(box.x, box.y, box.width, box.height);
  ctx.clip();
  ctx.font = 'bold ' + size + 'px "JK Label"';
  ctx.fillStyle = '#000';
  ctx.textBaseline = 'alphabetic';
  // The text's top is the box's top: the baseline lies one ascent below.
  ctx.fillText(text(Module._jk_label_text(label)), box.x, box.y + Math.ceil(size * 0.905));
  ctx.restore();
  var covers = Module._jk_label_cover(label, -1, 0);
  for (var i = 0; i < covers; ++i)
    putFrame(Module._jk_label_cover(label, i, 0), Module._jk_label_cover(label, i, 1),
      Module._jk_label_cover(label, i, 2), Module._jk_label_cover(label, i, 3));
}

var LABEL_COUNT = 10;

function drawAll() {
  jk.scale = Math.max(1, Math.round(window.devicePixelRatio || 1)) * jk.zoom;
  jk.canvas.width = 659 * jk.scale;
  jk.canvas.height = 449 * jk.scale;
  jk.framePointer = Module._jk_frame(jk.scale);
  jk.image = null;
  jk.ctx.putImageData(frameImage(), 0, 0);
  Module._jk_clean();
  for (var label = 0; label < LABEL_COUNT; ++label)
    drawLabel(label);
}

// Puts back what the core drew again since the last time, and the labels it touched.
function drawChanges(labelsToo) {
  var dirty = { x: Module._jk_dirty(0), y: Module._jk_dirty(1),
    width: Module._jk_dirty(2), height: Module._jk_dirty(3) };
  Module._jk_clean();
  if (dirty.width > 0 && dirty.height > 0)
    putFrame(dirty.x, dirty.y, dirty.width, dirty.height);
  for (var label = 0; label < LABEL_COUNT; ++label)
    if (labelsToo.indexOf(label) >= 0 || (dirty.width > 0 && intersects(labelBox(label), dirty)))
      drawLabel(label);
}

// ---- the four push buttons and the switch timers ----

var READOUT_LABELS = [4, 5]; // Label5 and Label6 in the label table

// The readouts and the inputs' captions, and what a screen reader finds:
// each input's level in its name, each gate's output in its name and its
// inputs in its description.
function showReadouts() {
  var q = Module._jk_level(SIGNAL.Q);
  var qBar = Module._jk_level(SIGNAL.QBar);
  byId('readout-q').textContent = 'Q = ' + q;
  byId('readout-qbar').textContent = qsTranslate('Canvas', 'Q negované = ') + qBar;
  [SIGNAL.JK, SIGNAL.T].forEach(function (signal, button) {
    var level = Module._jk_level(signal);
    byId(BUTTONS[button]).textContent = String(level);
    byId(BUTTONS[button]).setAttribute('aria-label', text(Module._jk_input_name(button, level)));
  });
  for (var g = 0; g < Module._jk_gate_count(); ++g) {
    var gate = byId(text(Module._jk_element_name(Module._jk_gate_element(g))));
    gate.setAttribute('aria-label', text(Module._jk_gate_spoken(g)));
    byId(gate.id + '-help').textContent = withValues(
      qsTranslate('page', 'Vstupy: %1. Stiskem se otevře průzkumník hradla NAND.'), text(Module._jk_gate_inputs(g)));
  }
}

// Says what a press did without moving focus. The text alternates a
// trailing space, so that the same result twice is still a change to say.
function announce() {
  var region = byId('announce');
  jk.announced = !jk.announced;
  region.textContent = text(Module._jk_press_result()) + (jk.announced ? '' : '\u00a0');
}

function arm(which) {
  // Arming an armed timer leaves its running second alone.
  if (jk.timers[which])
    return;
  jk.timers[which] = true;
  setTimeout(function () {
    Module._jk_lever(which, 0);
    jk.timers[which] = false;
    drawChanges([]);
  }, 1000);
}

function press(button) {
  if (button >= 2) {
    // The switch is drawn closed at once; its timer reopens it.
    Module._jk_lever(button - 2, 1);
    arm(button - 2);
  }
  Module._jk_press(button);
  drawChanges(READOUT_LABELS);
  showReadouts();
  announce();
  refreshPanels();
}

// ---- clicks on the drawing: the click rule, the menu ----

function pointOf(event) {
  // In layout pixels at any zoom.
  var r = jk.canvas.getBoundingClientRect(), k = 659 / r.width;
  return { x: Math.floor((event.clientX - r.left) * k), y: Math.floor((event.clientY - r.top) * k) };
}

// Every layout pixel a block of zoom × zoom, the text and buttons drawn afresh.
function setZoom(zoom) {
  jk.zoom = Math.max(1, Math.min(4, zoom));
  byId('diagram').style.zoom = byId('panels').style.zoom = jk.zoom;
  drawAll();
}

function setUpDrawingClicks() {
  var pressed = -1;
  var longPress = null;
  var menuOpenedByTouch = false;
  jk.canvas.addEventListener('pointerdown', function (event) {
    if (event.button !== 0)
      return;
    var p = pointOf(event);
    pressed = Module._jk_element_at(p.x, p.y);
    menuOpenedByTouch = false;
    if (event.pointerType === 'touch') {
      var start = { x: event.clientX, y: event.clientY };
      clearTimeout(longPress);
      longPress = setTimeout(function () {
        pressed = -1;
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
    var element = pressed;
    pressed = -1;
    if (element >= 0 && Module._jk_in_box(element, p.x, p.y) && Module._jk_is_gate(element))
      openNand();
  });
  jk.canvas.addEventListener('pointercancel', function () {
    clearTimeout(longPress);
    pressed = -1;
  });
  // The second press of a double click is not a new click.
  jk.canvas.addEventListener('mousedown', function (event) {
    if (event.detail > 1)
      pressed = -1;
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
  var width = menu.offsetWidth, height = menu.offsetHeight;
  menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + 'px';
  menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + 'px';
  menu.querySelector('button').focus();
}

function closeMenu(refocus) {
  var menu = byId('menu');
  if (menu.hidden)
    return;
  menu.hidden = true;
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
      if (zoom)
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
  document.addEventListener('pointerdown', function (event) {
    if (!menu.contains(event.target))
      closeMenu(false);
  });
}

// ---- the classroom panels ----

function openPanel(name) {
  var panel = byId(name);
  if (name === 'timing')
    fillTiming(true);
  if (name === 'trace')
    fillTrace(0);
  if (name === 'transition')
    fillTransition();
  if (!panel.open)
    panel.show();
  panel.focus();
  panel.scrollIntoView({ block: 'nearest' });
}

function refreshPanels() {
  if (byId('timing').open)
    fillTiming(false);
  if (byId('trace').open)
    fillTrace(0);
  if (byId('transition').open)
    fillTransition();
}

function fillTransition() {
  var row = Module._jk_transition_row();
  Array.prototype.forEach.call(byId('transition-table').tBodies[0].rows, function (tr, r) {
    tr.className = r === row ? 'current' : '';
    tr.setAttribute('aria-current', r === row);
  });
  byId('transition-next').textContent = text(Module._jk_transition_sentence(0));
  byId('transition-master').textContent = text(Module._jk_transition_sentence(1));
}

// ---- saving as downloads ----

function download(name, blob) {
  var link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(function () { URL.revokeObjectURL(link.href); }, 1e4);
}

// The timing diagram on its own, its row names at its left.
function timingSvg() {
  fillTiming(false);
  var names = byId('timing-names'), chart = byId('timing-svg');
  var width = 110 + +chart.getAttribute('width'), height = chart.getAttribute('height');
  return '<svg xmlns="' + SVG + '" width="' + width + '" height="' + height +
    '" font-family="DejaVu Sans, sans-serif" font-size="12"><rect width="100%" height="100%" fill="#d4d0c8"/>' +
    names.innerHTML + '<g transform="translate(110)">' + chart.innerHTML + '</g></svg>';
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

// The two input buttons as the page shows them: where, and their captions.
function inputButtons() {
  return ['Button1', 'Button3'].map(function (id) {
    var b = byId(id);
    return { x: b.offsetLeft, y: b.offsetTop, caption: b.textContent };
  });
}

function saveAs(kind) {
  if (kind === 'csv')
    return download(qsTranslate('ClassroomMenu', 'prubeh') + '.csv',
      new Blob([text(Module._jk_history_csv())], { type: 'text/csv' }));
  if (kind === 'circuit-svg') {
    var buttons = inputButtons().map(function (b) {
      return '<rect x="' + (b.x + 0.5) + '" y="' + (b.y + 0.5) +
        '" width="16" height="16" fill="#e8e6e2" stroke="#000"/>' +
        '<text x="' + (b.x + 8.5) + '" y="' + (b.y + 15) +
        '" text-anchor="middle" font-family="JK Label, DejaVu Sans, Arial, sans-serif" ' +
        'font-size="16" font-weight="bold">' + b.caption + '</text>';
    }).join('');
    // The labels' font goes along, so that they read as on the page.
    var circuit = text(Module._jk_circuit_svg())
      .replace('</svg>', '<style>' + labelFontFace() + '</style>' + buttons + '</svg>');
    return download(qsTranslate('ClassroomMenu', 'obvod') + '.svg', new Blob([circuit], { type: 'image/svg+xml' }));
  }
  if (kind === 'circuit') {
    // The drawing with the two inputs' captions, as the page shows it.
    var copy = document.createElement('canvas'), s = jk.scale;
    copy.width = jk.canvas.width;
    copy.height = jk.canvas.height;
    var ctx = copy.getContext('2d');
    ctx.drawImage(jk.canvas, 0, 0);
    ctx.setTransform(s, 0, 0, s, 0, 0);
    ctx.font = 'bold 16px "JK Label"';
    ctx.textAlign = 'center';
    inputButtons().forEach(function (b) {
      ctx.fillStyle = '#e8e6e2';
      ctx.fillRect(b.x, b.y, 17, 17);
      ctx.strokeRect(b.x + 0.5, b.y + 0.5, 16, 16);
      ctx.fillStyle = '#000';
      ctx.fillText(b.caption, b.x + 8.5, b.y + 15);
    });
    return canvasBlob(copy, qsTranslate('ClassroomMenu', 'obvod') + '.png');
  }
  var source = timingSvg();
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
  byId('timing-clear').addEventListener('click', function () {
    Module._jk_history_clear();
    fillTiming(true);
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

var SVG = 'http://www.w3.org/2000/svg';
var TIMING_ROWS = [SIGNAL.JK, SIGNAL.T, SIGNAL.MasterTop, SIGNAL.MasterBottom, SIGNAL.Q, SIGNAL.QBar];
var COLUMN_WIDTH = 64, HEADER_HEIGHT = 40, ROW_HEIGHT = 36, SWING = 22;

function svg(parent, name, attributes, content) {
  var node = document.createElementNS(SVG, name);
  for (var key in attributes)
    node.setAttribute(key, attributes[key]);
  if (content !== undefined)
    node.textContent = content;
  parent.appendChild(node);
  return node;
}

function levelY(row, level) {
  var low = HEADER_HEIGHT + row * ROW_HEIGHT + (ROW_HEIGHT + SWING) / 2;
  return level ? low - SWING : low;
}

function describeColumn(c) {
  var levels = TIMING_ROWS.map(function (s) {
    return text(Module._jk_signal_label(s)) + ' = ' + Module._jk_history_level(c, s);
  });
  return Module._jk_history_index(c) + ' (' + text(Module._jk_history_cause(c)) + '): ' + levels.join(', ');
}

function fillTiming(toNewest) {
  var scroll = byId('timing-scroll');
  var following = toNewest || scroll.scrollLeft + scroll.clientWidth >= scroll.scrollWidth - 1;
  var count = Module._jk_history_count();
  var height = HEADER_HEIGHT + TIMING_ROWS.length * ROW_HEIGHT;

  var names = byId('timing-names');
  names.textContent = '';
  names.setAttribute('width', 110);
  names.setAttribute('height', height);
  TIMING_ROWS.forEach(function (s, row) {
    svg(names, 'text', { x: 8, y: HEADER_HEIGHT + row * ROW_HEIGHT + ROW_HEIGHT / 2, 'dominant-baseline': 'middle' },
      text(Module._jk_signal_label(s)));
  });

  var chart = byId('timing-svg');
  chart.textContent = '';
  chart.setAttribute('width', count * COLUMN_WIDTH);
  chart.setAttribute('height', height);
  chart.setAttribute('aria-label', qsTranslate('TimingWindow', 'Časový průběh'));
  svg(chart, 'desc', {}, withValues(qsTranslate('TimingChart', 'Sloupců: %1. Poslední: %2'), count,
    describeColumn(count - 1)));
  for (var c = 0; c < count; ++c) {
    var left = c * COLUMN_WIDTH;
    var column = svg(chart, 'g', {});
    svg(column, 'title', {}, describeColumn(c));
    svg(column, 'rect', { x: left, y: 0, width: COLUMN_WIDTH, height: height, fill: 'transparent' });
    svg(column, 'line', { x1: left + 0.5, y1: 0, x2: left + 0.5, y2: height, stroke: '#b0aca4' });
    svg(column, 'text', { x: left + COLUMN_WIDTH / 2, y: 11, 'text-anchor': 'middle', 'dominant-baseline': 'middle' },
      String(Module._jk_history_index(c)));
    svg(column, 'text', { x: left + COLUMN_WIDTH / 2, y: 29, 'text-anchor': 'middle', 'dominant-baseline': 'middle' },
      text(Module._jk_history_cause(c)));
    TIMING_ROWS.forEach(function (s, row) {
      var now = Module._jk_history_level(c, s);
      if (c > 0) {
        var before = Module._jk_history_level(c - 1, s);
        if (before !== now)
          svg(column, 'line', { x1: left, y1: levelY(row, before), x2: left, y2: levelY(row, now),
            stroke: '#404040', 'stroke-width': 3 });
      }
      svg(column, 'line', { x1: left + 1, y1: levelY(row, now), x2: left + COLUMN_WIDTH - 2, y2: levelY(row, now),
        stroke: levelColour(now), 'stroke-width': 3, 'stroke-linecap': 'square', 'class': now ? 'high' : 'low' });
    });
  }
  byId('timing-count').textContent = withValues(count < Module._jk_history_capacity()
    ? qsTranslate('TimingWindow', 'Sloupců: %1')
    : qsTranslate('TimingWindow', 'Sloupců: %1 (starší se zahazují)'), count);
  if (following)
    scroll.scrollLeft = scroll.scrollWidth;
}

function cell(row, content, colour) {
  var td = document.createElement(row.children.length === 0 ? 'th' : 'td');
  if (row.children.length === 0)
    td.setAttribute('scope', 'row');
  td.textContent = content;
  if (colour)
    td.style.color = colour;
  row.appendChild(td);
  return td;
}

function fillTrace(step) {
  var count = Module._jk_trace_count();
  var held = Module._jk_trace_held();
  byId('trace-heading').textContent = text(Module._jk_trace_heading());
  var body = byId('trace-table').tBodies[0];
  body.textContent = '';
  var closed = held >= 0 ? qsTranslate('TraceWindow', 'sepnut') : '';
  var open = held >= 0 ? qsTranslate('TraceWindow', 'rozepnut') : '';
  var first = document.createElement('tr');
  ['0', '', '', text(Module._jk_trace_start()), '', '', closed].forEach(function (t) { cell(first, t); });
  body.appendChild(first);
  for (var i = 1; i <= count; ++i) {
    var row = document.createElement('tr');
    var result = Module._jk_trace_step(i, 1);
    cell(row, String(i));
    // The program's name for the gate, and a student's in the tooltip.
    var gateCell = cell(row, text(Module._jk_trace_gate(i)));
    gateCell.title = text(Module._jk_trace_gate_name(i));
    gateCell.setAttribute('aria-label', gateCell.title);
    cell(row, text(Module._jk_signal_label(Module._jk_trace_step(i, 0))));
    cell(row, text(Module._jk_trace_inputs(i)));
    cell(row, String(result), levelColour(result));
    cell(row, Module._jk_trace_step(i, 2) ? qsTranslate('TraceWindow', 'ano') : '–');
    cell(row, Module._jk_trace_step(i, 3) ? closed : open);
    body.appendChild(row);
  }
  Array.prototype.forEach.call(body.rows, function (row, index) {
    row.addEventListener('click', function () { showStep(index); });
  });
  byId('trace-verdict').textContent = text(Module._jk_trace_verdict());
  showStep(step);
}

function showStep(step) {
  var count = Module._jk_trace_count();
  var held = Module._jk_trace_held();
  jk.step = Math.max(0, Math.min(step, count));
  var rows = byId('trace-table').tBodies[0].rows;
  for (var r = 0; r < rows.length; ++r)
    rows[r].setAttribute('aria-selected', r === jk.step ? 'true' : 'false');
  byId('trace-back').disabled = jk.step === 0;
  byId('trace-forward').disabled = jk.step === count;
  // The step's gate by the name a student knows it by: its row names it by its element.
  byId('trace-position').textContent = jk.step === 0 ? withValues(qsTranslate('TraceWindow', 'Krok %1 z %2'), 0, count)
    : withValues(qsTranslate('TraceWindow', 'Krok %1 z %2: %3'), jk.step, count,
      text(Module._jk_trace_gate_name(jk.step)));

  // The switch holds its node from the start until it opens after the first pass.
  var holding = held >= 0 && (jk.step === 0 || Module._jk_trace_step(jk.step, 3));
  var evaluated = jk.step > 0 ? Module._jk_trace_step(jk.step, 0) : -1;
  var levels = byId('trace-levels').tBodies[0];
  levels.textContent = '';
  // Two bands: the master's side, then the clock and the slave's outputs.
  [[0, 7], [7, SIGNAL_COUNT]].forEach(function (band) {
    var names = document.createElement('tr');
    var values = document.createElement('tr');
    for (var s = band[0]; s < band[1]; ++s) {
      var value = Module._jk_trace_level(jk.step, s);
      var forced = holding && s === held;
      var name = document.createElement('td');
      name.textContent = text(Module._jk_signal_label(s));
      names.appendChild(name);
      var td = document.createElement('td');
      td.className = 'value' + (s === evaluated ? ' evaluated' : '');
      td.textContent = forced ? '0*' : String(value);
      td.style.color = levelColour(value);
      td.title = forced ? text(Module._jk_held_sentence(s)) : name.textContent + ' = ' + value;
      td.setAttribute('aria-label', td.title);
      values.appendChild(td);
    }
    levels.appendChild(names);
    levels.appendChild(values);
  });
  byId('trace-held').textContent = holding ? '* ' + text(Module._jk_held_sentence(held)) : '';
}

// ---- the NAND explorer ----

var nand = { inputs: [false, false, false], count: 2 };
var NAND_SCALE = 2, GATE_AT = { x: 120, y: 16 }, WIRE_START = 44, OUTPUT_END = 250;
var INPUT_NAMES = ['A', 'B', 'C'];
var PICTURE_GATE = 0, PICTURE_BUBBLE = 1;

function nandOutput() {
  for (var i = 0; i < nand.count; ++i)
    if (!nand.inputs[i])
      return true;
  return false;
}

function inputY(input, count) {
  // Inputs spread over the gate's height, as in the flip-flop's drawing.
  var spacing = count === 2 ? 40 : 24;
  return GATE_AT.y + 40 - spacing * (count - 1) / 2 + input * spacing;
}

function pictureImage(picture, scale) {
  var width = Module._jk_picture_size(picture, 0) * scale;
  var height = Module._jk_picture_size(picture, 1) * scale;
  var pointer = Module._jk_picture(picture, scale);
  return new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pointer, width * height * 4).slice(), width, height);
}

function drawNand() {
  var canvas = byId('nand-view').querySelector('canvas');
  var s = Math.max(1, Math.round(window.devicePixelRatio || 1));
  canvas.width = 290 * s;
  canvas.height = 112 * s;
  var ctx = canvas.getContext('2d');
  ctx.setTransform(s, 0, 0, s, 0, 0);
  ctx.fillStyle = '#d4d0c8';
  ctx.fillRect(0, 0, 290, 112);
  ctx.font = 'bold 16px "JK Label"';
  ctx.textBaseline = 'bottom';
  function wire(x1, x2, y, level) {
    // Red wires are thicker than green ones, so the level reads without colour too.
    var thickness = (level ? 3 : 2) * NAND_SCALE;
    ctx.fillStyle = levelColour(level);
    ctx.fillRect(x1, y - thickness / 2, x2 - x1, thickness);
  }
  for (var i = 0; i < nand.count; ++i) {
    var y = inputY(i, nand.count);
    wire(WIRE_START, GATE_AT.x, y, nand.inputs[i]);
    ctx.fillStyle = '#000';
    ctx.fillText(INPUT_NAMES[i], WIRE_START + 16, y - 4);
  }
  var output = nandOutput();
  var outputY = GATE_AT.y + 40;
  var bubble = { x: GATE_AT.x + 33 * NAND_SCALE, y: outputY - 2 * NAND_SCALE };
  wire(bubble.x + 5 * NAND_SCALE, OUTPUT_END, outputY, output);
  // The pictures go in at device pixels, every pixel a square block.
  ctx.putImageData(pictureImage(PICTURE_GATE, NAND_SCALE * s), GATE_AT.x * s, GATE_AT.y * s);
  ctx.putImageData(pictureImage(PICTURE_BUBBLE, NAND_SCALE * s), bubble.x * s, bubble.y * s);
  ctx.fillStyle = '#000';
  ctx.fillText('Y', OUTPUT_END - 30, outputY - 4);
  ctx.textBaseline = 'middle';
  ctx.fillText(output ? '1' : '0', OUTPUT_END + 8, outputY);
}

function fillNand() {
  var buttons = byId('nand-view').querySelectorAll('button');
  for (var i = 0; i < 3; ++i) {
    buttons[i].hidden = i >= nand.count;
    buttons[i].style.left = (WIRE_START - 30) + 'px';
    buttons[i].style.top = (inputY(i, nand.count) - 12) + 'px';
    buttons[i].textContent = nand.inputs[i] ? '1' : '0';
  }
  var table = byId('nand').querySelector('table');
  var head = table.tHead;
  head.textContent = '';
  var headRow = head.insertRow();
  INPUT_NAMES.slice(0, nand.count).concat(['Y']).forEach(function (name) {
    var th = document.createElement('th');
    th.scope = 'col';
    th.textContent = name;
    headRow.appendChild(th);
  });
  var body = table.tBodies[0];
  body.textContent = '';
  var current = 0;
  for (i = 0; i < nand.count; ++i)
    current = current * 2 + (nand.inputs[i] ? 1 : 0);
  for (var row = 0; row < (1 << nand.count); ++row) {
    var tr = body.insertRow();
    var all = true;
    for (var column = 0; column < nand.count; ++column) {
      var bit = (row >> (nand.count - 1 - column)) & 1;
      all = all && bit === 1;
      tr.insertCell().textContent = String(bit);
    }
    tr.insertCell().textContent = all ? '0' : '1';
    // The row of the current inputs is highlighted.
    if (row === current) {
      tr.className = 'current';
      tr.setAttribute('aria-current', 'true');
    }
  }
  drawNand();
}

function setUpNand() {
  var view = byId('nand-view');
  INPUT_NAMES.forEach(function (name, i) {
    var button = document.createElement('button');
    button.id = 'input' + name;
    button.title = withValues(qsTranslate('NandWindow', 'Vstup %1: stiskem se změní mezi 0 a 1'), name);
    button.setAttribute('aria-label', withValues(qsTranslate('NandWindow', 'Vstup %1'), name));
    button.addEventListener('click', function () {
      nand.inputs[i] = !nand.inputs[i];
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
  // and not by Tab; pressing it opens the explorer as a click would.
  var diagram = byId('diagram');
  for (var g = 0; g < Module._jk_gate_count(); ++g) {
    var element = Module._jk_gate_element(g);
    var gate = document.createElement('div');
    gate.className = 'gate';
    gate.setAttribute('role', 'button');
    gate.id = text(Module._jk_element_name(element));
    var help = document.createElement('span');
    help.className = 'sr';
    help.id = gate.id + '-help';
    diagram.appendChild(help);
    gate.setAttribute('aria-describedby', help.id);
    gate.style.left = Module._jk_gate_box(g, 0) + 'px';
    gate.style.top = Module._jk_gate_box(g, 1) + 'px';
    gate.style.width = Module._jk_gate_box(g, 2) + 'px';
    gate.style.height = Module._jk_gate_box(g, 3) + 'px';
    gate.addEventListener('click', openNand);
    diagram.insertBefore(gate, byId('Button1'));
  }
}

function startPage() {
  useReadersLanguage();
  jk.canvas = byId('drawing');
  jk.ctx = jk.canvas.getContext('2d');
  drawAll();
  // The inputs J=K and T, then the switches "nulování" and "nastavení".
  BUTTONS.forEach(function (id, button) {
    byId(id).addEventListener('click', function () { press(button); });
    jk.keys += String.fromCharCode(Module._jk_button_key(button));
  });
  addGateObjects();
  showReadouts();
  setUpDrawingClicks();
  setUpMenu();
  setUpPanels();
  setUpNand();
  // Keys for a demonstration, as in the window: J, T, N and S press their
  // buttons; Ctrl with plus, minus and 0 zoom.
  document.addEventListener('keydown', function (event) {
    var zoom = { '+': 1, '=': 1, '-': -1, '0': 0 }[event.key];
    if (event.ctrlKey && zoom !== undefined) {
      setZoom(zoom ? jk.zoom + zoom : 1);
      event.preventDefault();
    }
    var button = jk.keys.indexOf(event.key.toUpperCase());
    if (event.ctrlKey || event.altKey || event.metaKey || event.repeat || event.key.length > 1 || button < 0 ||
        event.target.closest('dialog, #menu'))
      return;
    byId(BUTTONS[button]).click();
    event.preventDefault();
  });
  // The top switch's timer runs from the start: its first tick finds the
  // switch already open.
  arm(0);
  byId('Button1').focus();
  document.fonts.load('bold 16px "JK Label"').then(function () {
    jk.fontsReady = true;
    for (var label = 0; label < LABEL_COUNT; ++label) {
      // A translation wider than its box grows the box to the right.
      jk.ctx.font = 'bold ' + Module._jk_label(label, 4) + 'px "JK Label"';
      Module._jk_label_fit(label, Math.ceil(jk.ctx.measureText(text(Module._jk_label_text(label))).width));
      drawLabel(label);
    }
    document.documentElement.setAttribute('data-ready', '');
  });
  // A move to a screen of another pixel ratio draws everything again.
  var watchRatio = function () {
    window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
      .addEventListener('change', function () { drawAll(); watchRatio(); }, { once: true });
  };
  watchRatio();
}
