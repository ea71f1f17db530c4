// Saving as downloads: the timing diagram as PNG, SVG or CSV, the circuit as
// PNG or SVG.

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
      new Blob([view('timing-csv').text], { type: 'text/csv' }));
  if (kind === 'circuit-svg') {
    // The labels' font goes along, so that they read as on the page.
    var circuit = view('circuit-svg').text.replace('</svg>', '<style>' + labelFontFace() + '</style></svg>');
    return download(qsTranslate('ClassroomMenu', 'obvod') + '.svg', new Blob([circuit], { type: 'image/svg+xml' }));
  }
  if (kind === 'circuit') {
    // The drawing with the two inputs' captions, as the page shows it, at
    // its whole scale, not as fitted to a small screen.
    var s = frameScale(), size = jk.layout.size, one = document.createElement('canvas');
    one.width = size[0];
    one.height = size[1];
    one.getContext('2d').putImageData(new ImageData(
      new Uint8ClampedArray(HEAPU8.buffer, pixels('saved'), size[0] * size[1] * 4), size[0], size[1]), 0, 0);
    var copy = document.createElement('canvas');
    copy.width = size[0] * s;
    copy.height = size[1] * s;
    var ctx = copy.getContext('2d');
    ctx.imageSmoothingEnabled = false;
    var to = {
      ctx: ctx, scale: s,
      put: function (box) { ctx.drawImage(one, box[0], box[1], box[2], box[3], box[0] * s, box[1] * s, box[2] * s, box[3] * s); }
    };
    to.put([0, 0, size[0], size[1]]);
    jk.labels.forEach(function (label) { drawLabel(label, to); });
    if (jk.digits)
      drawDigits(jk.state, to);
    ctx.setTransform(s, 0, 0, s, 0, 0);
    ctx.font = labelFont(jk.layout.caption.size);
    ctx.textAlign = 'center';
    ctx.strokeStyle = jk.layout.look.black;
    inputButtons().forEach(function (b) {
      ctx.fillStyle = jk.layout.look.button;
      ctx.fillRect(b.x, b.y, b.side, b.side);
      ctx.strokeRect(b.x + 0.5, b.y + 0.5, b.side - 1, b.side - 1);
      ctx.fillStyle = jk.layout.look.black;
      ctx.fillText(b.caption, b.x + b.side / 2, b.y + jk.layout.caption.baseline);
    });
    return canvasBlob(copy, qsTranslate('ClassroomMenu', 'obvod') + '.png');
  }
  var source = view('timing-svg').text;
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
