// Starts the page once its first frame is on the screen: unpacks the styles
// and the markup that frame does not show and the module script, then the
// compiled circuit, which pre.js takes from jkUnpacked. minify.py packs each
// block gzipped, seven bits to a character; the three values a script's text
// cannot hold (NUL, CR and <) travel in two-byte characters, each with the
// seven bits after it.
(function () {
  if (typeof WebAssembly !== 'object' || typeof DecompressionStream !== 'function') {
    document.getElementById('nowasm').hidden = false;
    document.getElementById('diagram').hidden = true;
    return;
  }
  var escaped = [0, 13, 60];
  function unpack(id) {
    var block = document.getElementById(id), text = block.textContent, bytes = new Uint8Array(+block.dataset.length);
    var bits = 0, held = 0, at = 0;
    function put(seven) {
      held = (held << 7) | seven;
      bits += 7;
      if (bits >= 8) {
        bits -= 8;
        if (at < bytes.length)
          bytes[at++] = held >> bits;
        held &= (1 << bits) - 1;
      }
    }
    for (var i = 0; i < text.length; ++i) {
      var c = text.charCodeAt(i);
      if (c < 128) {
        put(c);
      } else {
        put(escaped[(c >> 7) - 2]);
        put(c & 127);
      }
    }
    block.remove();
    return new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }
  // For the page's tests, which pack blocks of their own.
  window.jkUnpack = unpack;
  // After the frame that follows the first: work begun sooner holds up the
  // first frame's reaching the screen.
  requestAnimationFrame(function () { requestAnimationFrame(function () {
    setTimeout(function () {
      var page = unpack('page-packed');
      window.jkUnpacked = unpack('circuit-packed');
      page.then(function (buffer) {
        // The styles, the markup and the script, apart.
        var parts = new TextDecoder().decode(buffer).split('\0');
        var style = document.createElement('style'), later = document.getElementById('later');
        style.textContent = parts[0];
        document.head.appendChild(style);
        later.insertAdjacentHTML('beforebegin', parts[1]);
        later.remove();
        var script = document.createElement('script');
        script.textContent = parts[2];
        document.body.appendChild(script);
        startCircuit();
      });
    });
  }); });
})();
