// The drawing's size on the screen: zoomed by a whole factor, fitted to a
// screen narrower than it, the buttons' reach for a finger with it.

// Every layout pixel a block of zoom × zoom, the text and buttons drawn afresh.
function setZoom(zoom) {
  jk.zoom = Math.max(1, Math.min(jk.layout.maxZoom, zoom));
  byId('panels').style.zoom = jk.zoom;
  placeStage();
  drawAll();
  followLink();
}

// At the drawing's width or more, the drawing is the window's at 1:1; on a
// narrower screen it fits the width. Where the style holds the page still
// (a small or touch screen), it fits the room the style gives the circuit,
// less the menu's row: its column beside an open panel when sideways, so
// that the whole drawing and the menu button stay in view.
function fitToScreen() {
  var size = jk.layout.size, root = document.documentElement, body = document.body;
  var style = getComputedStyle(body), still = style.overflow === 'hidden', beside = style.flexDirection === 'row';
  var width = beside && body.classList.contains('lesson') ? byId('circuit').clientWidth : root.clientWidth;
  var fit = Math.min(1, width / size[0]);
  if (beside)
    fit = Math.min(fit, (root.clientHeight - byId('tools').offsetHeight) / size[1]);
  else if (!still && window.matchMedia('(pointer: coarse)').matches)
    fit = Math.min(fit, window.innerHeight / size[1]);
  return fit;
}

// Whether a panel is open, which gives it its room beside the drawing.
function panelsChanged() {
  document.body.classList.toggle('lesson', !!document.querySelector('#panels dialog[open]'));
  followScreen();
}

// The levels of J=K, T, Q and Q̄ in text of a readable size, where the
// drawing's own are drawn smaller than 12 px.
var kReadable = 12;
function showOutputs() {
  var strip = byId('outputs'), state = jk.state, signals = jk.layout.signals;
  var smallest = Math.min.apply(null, jk.layout.labels.map(function (l) { return l.size; }));
  strip.hidden = smallest * jk.fit * jk.zoom >= kReadable;
  if (strip.hidden)
    return;
  var items = jk.layout.buttons.filter(function (b) { return b.input; }).map(function (b) {
    return [signals[b.inverts].symbol, state.buttons[jk.layout.buttons.indexOf(b)].caption];
  });
  ['Q', 'QBar'].forEach(function (name) {
    var s = signals.map(function (signal) { return signal.name; }).indexOf(name), level = state.levels[s];
    items.push([signals[s].symbol, level === null ? '?' : String(level)]);
  });
  var text = items.map(function (item) { return item.join('\u00a0'); });
  Array.prototype.forEach.call(strip.children, function (span, i) {
    if (span.textContent !== text[i]) {
      span.textContent = text[i];
      drawBars(span);
    }
  });
}

// The drawing scaled as a whole, its buttons with it; each input takes a
// finger's tap within 44 px of the screen's around it.
function placeStage() {
  var size = jk.layout.size, scale = jk.zoom * jk.fit, diagram = byId('diagram');
  byId('stage').style.width = size[0] * scale + 'px';
  byId('stage').style.height = size[1] * scale + 'px';
  diagram.style.transform = scale === 1 ? '' : 'scale(' + scale + ')';
  diagram.style.setProperty('--reach', reach(scale, jk.layout.buttons[0].side) + 'px');
  showOutputs();
}

// How far beyond its box of `side` layout pixels a button shown at `scale`
// takes a press: a finger's 44 px, a mouse's 24.
function reach(scale, side) {
  var target = window.matchMedia('(pointer: coarse)').matches ? 44 : 24;
  return Math.max(0, (target / scale - side) / 2);
}

function followScreen() {
  var fit = fitToScreen();
  if (fit !== jk.fit) {
    jk.fit = fit;
    placeStage();
    drawAll();
  }
  if (byId('race').open)
    fitRace();
}
