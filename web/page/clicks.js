// Clicks on the drawing: the core's click rule opens the NAND explorer, a
// long touch or the context menu the page's menu.

function pointOf(event) {
  // In layout pixels at any zoom.
  var r = jk.canvas.getBoundingClientRect(), k = jk.layout.size[0] / r.width;
  return { x: Math.floor((event.clientX - r.left) * k), y: Math.floor((event.clientY - r.top) * k) };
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
    if (down && view('click', down.x, down.y, p.x, p.y).gate)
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
