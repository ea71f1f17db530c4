// The drawing: the core's frame on the canvas, the labels' texts and the
// gates' digits over it, at the screen's own pixels; the levels' look.

// The page's own label font at `size` layout pixels: the core's sizes and
// baselines are of its metrics.
function labelFont(size) { return 'bold ' + size + 'px "JK Label"'; }

function levelColour(level) { return level ? jk.layout.look.one : jk.layout.look.zero; }
function levelTextColour(level) { return level ? jk.layout.look.textOne : jk.layout.look.textZero; }

// The core's frame at 1:1, where it lies in the module's memory.
function frameImage() {
  var size = jk.layout.size;
  // The view over the module's memory goes stale if the memory grows.
  if (!jk.image || jk.image.data.buffer !== HEAPU8.buffer) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, jk.framePointer, size[0] * size[1] * 4);
    jk.image = new ImageData(bytes, size[0], size[1]);
  }
  return jk.image;
}

// The most screen pixels the core scales at a time: the module's memory
// stays that of the 1:1 frame at any zoom.
var kStripPixels = 1 << 18;

// The frame's pixels in `box` (layout pixels) on the canvas: at 1:1 as they
// are, at any other scale as the core shows them at the canvas's own
// pixels, put straight on it. Drawing one canvas on another would cost a
// copy of the whole source in some browsers on every press.
function putFrame(box) {
  var k = jk.scale;
  if (k === 1)
    return jk.ctx.putImageData(frameImage(), 0, 0, box[0], box[1], box[2], box[3]);
  var left = Math.floor(box[0] * k), top = Math.floor(box[1] * k);
  var right = Math.min(jk.canvas.width, Math.ceil((box[0] + box[2]) * k));
  var bottom = Math.min(jk.canvas.height, Math.ceil((box[1] + box[3]) * k));
  var width = right - left;
  if (width <= 0)
    return;
  var rows = Math.max(1, Math.floor(kStripPixels / width));
  for (var y = top; y < bottom; y += rows) {
    var height = Math.min(rows, bottom - y);
    writeInput('box ' + left + ' ' + y + ' ' + width + ' ' + height);
    var at = pixels('scaled', jk.scaleUnits);
    jk.ctx.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, at, width * height * 4), width, height),
                        left, y);
  }
}

// Where the drawing goes: the drawing's own canvas, or a saved picture's.
function onCanvas() { return { ctx: jk.ctx, scale: jk.scale, put: putFrame }; }

// A label paints its box, then its text; later elements over the box are
// put back over the text.
function drawLabel(label, to) {
  var box = label.box;
  to.put(box);
  if (!jk.fontsReady)
    return;
  var font = jk.layout.labels[label.slot];
  var ctx = to.ctx;
  ctx.save();
  ctx.setTransform(to.scale, 0, 0, to.scale, 0, 0);
  ctx.beginPath();
  ctx.rect(box[0], box[1], box[2], box[3]);
  ctx.clip();
  ctx.font = labelFont(font.size);
  ctx.fillStyle = jk.layout.look.text;
  ctx.textBaseline = 'alphabetic';
  // The text's top is the box's top: the baseline lies one ascent below.
  ctx.fillText(label.text, box[0], box[1] + font.baseline);
  ctx.restore();
  label.cover.forEach(to.put);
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
    state.dirty.forEach(putFrame);
  var to = onCanvas();
  state.labels.forEach(function (label) {
    jk.labels[label.slot] = label;
    drawLabel(label, to);
  });
  if (jk.digits)
    drawDigits(state, to);
}

// Each gate's output level as a digit beside it, over everything.
function drawDigits(state, to) {
  if (!jk.fontsReady)
    return;
  var ctx = to.ctx;
  jk.layout.gates.forEach(function (gate, g) {
    var box = gate.digit;
    to.put(box);
    ctx.save();
    ctx.setTransform(to.scale, 0, 0, to.scale, 0, 0);
    ctx.font = labelFont(jk.layout.digitPixels);
    ctx.fillStyle = jk.layout.look.black;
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

// A whole number of device pixels a layout pixel: the screen's own at the
// zoom. Never much over 16 Mpx, which the browser scales up instead.
function frameScale() {
  var ratio = window.devicePixelRatio || 1, size = jk.layout.size;
  var scale = Math.max(1, Math.round(ratio)) * jk.zoom;
  while (scale > 1 && size[0] * size[1] * scale * scale > 16e6)
    --scale;
  return scale;
}

// The canvas has the screen's own pixels: a whole number of them a layout
// pixel, or fitted to a small screen, as many as it shows.
function drawAll() {
  var size = jk.layout.size, ratio = window.devicePixelRatio || 1;
  var screen = ratio * jk.fit * jk.zoom, whole = frameScale();
  jk.scaleUnits = jk.fit < 1 && screen < whole ? Math.round(screen * 65536) : whole * 65536;
  jk.scale = jk.scaleUnits / 65536;
  jk.canvas.width = Math.ceil(size[0] * jk.scale);
  jk.canvas.height = Math.ceil(size[1] * jk.scale);
  jk.ctx = jk.canvas.getContext('2d');
  jk.framePointer = pixels('frame');
  jk.image = null;
  drawChanges(view('state'));
}

// The drawing and the readouts show the state; a change to the whole frame,
// as a new look's, draws it all again.
showers.state = function (held, whole) {
  if (whole)
    drawAll();
  else
    drawChanges(view('state'));
  showReadouts();
  showOutputs();
};

// One of the looks at a time, or neither: the drawing, the timing diagram
// and the saved pictures follow.
function setLook(look) {
  jk.look = look;
  var changed = act('look', look).changed;
  showTimingLegend();
  showChanges(changed, null, true);
}
