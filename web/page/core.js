// The page's state, and its one way to the core: a call in the input, then an
// action, a view or pixels. Runs in the module's scope, with HEAPU8 at hand.

'use strict';

var jk = {
  canvas: null,
  ctx: null,
  scale: 1, // canvas pixels a layout pixel
  scaleUnits: 65536, // the same in the core's units
  image: null,
  fontsReady: false,
  timers: [false, false], // armed flags of the two switch timers
  zoom: 1, // the whole drawing and the panels, by a whole factor
  look: 0, // the levels' colours: classic, for the colour-blind, high contrast
  fit: 1, // the drawing's scale on a screen narrower than it, else 1
  timingShown: null, // the timing diagram as shown: {base, first, last, runs, heads}
  timingAtEnd: true, // whether its newest column is in view
  letterKeys: true, // whether J, T, N and S press their buttons
  listening: false, // "Kdo poslouchá": the closed latch drawn pale
  step: 0, // the trace's chosen step
  catalogue: {}, // the page's texts in its language, empty for Czech
  layout: null, // what stays put, as the core describes it
  state: null, // what the page shows now, as the core last described it
  trace: null, // the last operation's trace
  labels: [], // each label as last drawn, in its slot
  acted: false, // whether the reader has pressed or typed anything here
};

function byId(id) { return document.getElementById(id); }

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

// What stays put, as the core describes it in the reader's language: among
// it the names of the actions, the views and the pixels' sources.
function readLayout() {
  jk.layout = JSON.parse(UTF8ToString(Module._jk_layout()));
}

// A text for the core, the last argument of a call: taken whole, after a
// line break, where the words before it are split at spaces.
function text(string) { return { text: String(string) }; }

// One call as the core reads it: a name the layout lists, whole numbers and
// words, and last perhaps a text.
function callCore(kind, names, run, args) {
  var name = args[0], words = Array.prototype.slice.call(args, 1), last = words[words.length - 1], after = '';
  if (names.indexOf(name) < 0)
    throw new Error('jk: no ' + kind + ' "' + name + '"');
  if (last !== null && typeof last === 'object') {
    after = '\n' + words.pop().text;
  }
  words.forEach(function (word) {
    if (typeof word === 'number' ? !Number.isSafeInteger(word) : typeof word !== 'string' || /\s/.test(word))
      throw new TypeError('jk: ' + name + ' takes whole numbers and words, not ' + word);
  });
  writeInput([name].concat(words).join(' ') + after);
  var reply = JSON.parse(UTF8ToString(run()));
  if (reply && reply.error !== undefined)
    throw new Error('jk: ' + reply.error);
  return reply;
}

// An action: act('press', 2), act('languages', text('sk-SK,en')). Its reply is
// {changed, value}: the views it may have changed, and its own result.
function act() { return callCore('action', jk.layout.actions, Module._jk_act, arguments); }

// A view's description: view('state'), view('nand', 3, 5).
function view() { return callCore('view', jk.layout.views, Module._jk_view, arguments); }

// Where the RGBA pixels of `source` at `scale` lie in the module's memory:
// 'frame' (always at 1:1), 'latch', or 'picture' number `picture`.
function pixels(source, scale, picture) {
  var first = jk.layout.pixels[source];
  if (first === undefined)
    throw new Error('jk: no pixels "' + source + '"');
  return Module._jk_pixels(first + (picture || 0), scale || 1);
}

// What shows each view, set by the file of the part that shows it. It is
// given the view's description when the caller holds it already, and
// whether it changed whole (a new look, the timing diagram begun again).
var showers = {};

// Shows what an action may have changed, in the core's order: the drawing
// first, then each part that shows a changed view.
function showChanges(changed, held, whole) {
  changed.forEach(function (name, i) {
    if (changed.indexOf(name) === i && showers[name])
      showers[name]((held || {})[name], !!whole);
  });
}
