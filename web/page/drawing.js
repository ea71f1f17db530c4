// The drawing: the core's frame on the canvas, the labels' texts and the
// gates' digits over it, at the screen's own pixels; the levels' look.

// The page's own label font at `size` layout pixels: the core's sizes and
// baselines are of its metrics.
function labelFont(size) { return 'bold ' + size + 'px "JK Label"'; }

function levelColour(level) { return level ? jk.layout.look.one : jk.layout.look.zero; }
function levelTextColour(level) { return level ? jk.layout.look.textOne : jk.layout.look.textZero; }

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
  ctx.font = labelFont(font.size);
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
