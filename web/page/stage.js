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
