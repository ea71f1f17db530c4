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
    // The drawing with the two inputs' captions, as the page shows it.
    // From the frame at its whole scale, not as scaled down to a small screen.
    var copy = document.createElement('canvas'), s = jk.scale, frame = jk.ctx.canvas;
    copy.width = frame.width;
    copy.height = frame.height;
    var ctx = copy.getContext('2d');
    ctx.drawImage(frame, 0, 0);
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
