// The NAND explorer: one gate with two or three inputs, its picture and its
// truth table, the row of the inputs marked.

var nand = { inputs: 0, count: 0 }; // the inputs as bits, the first the lowest

function pictureImage(picture, scale) {
  var width = picture.width * scale;
  var height = picture.height * scale;
  var pointer = pixels('picture', scale, picture.picture);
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
  ctx.font = labelFont(jk.layout.nand.font);
  ctx.fillStyle = jk.layout.look.text;
  explorer.texts.forEach(function (t) {
    ctx.textBaseline = t.middle ? 'middle' : 'bottom';
    ctx.fillText(t.text, t.box[0], t.middle ? t.box[1] + t.box[3] / 2 : t.box[1] + t.box[3]);
  });
}

showers.nand = function () {
  if (byId('nand').open)
    fillNand();
};

function fillNand() {
  var explorer = view('nand', nand.count, nand.inputs);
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
  var picture = byId('nand-view');
  nand.count = jk.layout.nand.fewest;
  jk.layout.nand.inputs.forEach(function (name, i) {
    var button = document.createElement('button');
    button.id = 'input' + name;
    button.title = withValues(qsTranslate('NandWindow', 'Vstup %1: stiskem se změní mezi 0 a 1'), name);
    button.setAttribute('aria-label', withValues(qsTranslate('NandWindow', 'Vstup %1'), name));
    button.addEventListener('click', function () {
      nand.inputs ^= 1 << i;
      fillNand();
    });
    picture.appendChild(button);
  });
  byId('nand-three').addEventListener('change', function (event) {
    nand.count = event.target.checked ? jk.layout.nand.inputs.length : jk.layout.nand.fewest;
    fillNand();
  });
}

function openNand() {
  fillNand();
  var dialog = byId('nand');
  if (!dialog.open)
    dialog.showModal();
}
