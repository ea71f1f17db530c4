// Starts the page once its first frame is on the screen: unpacks the styles
// and the markup that frame does not show, the module script and the
// compiled circuit, which pre.js takes from jkUnpacked. minify.py packs them
// as one LZMA stream (lc 3, lp 0, pb 0), seven bits to a character; the three
// values a script's text cannot hold (NUL, CR and <) travel in two-byte
// characters, each with the seven bits after it. The decoding is the page's
// own and runs at once, on the page's thread: nothing waits on a task
// elsewhere that a browser's virtual time would not wait for.
(function () {
  if (typeof WebAssembly !== 'object') {
    document.getElementById('nowasm').hidden = false;
    document.getElementById('diagram').hidden = true;
    return;
  }
  var escaped = [0, 13, 60];
  // The block's bytes: its LZMA stream.
  function stream(text) {
    var bytes = new Uint8Array(Math.ceil(text.length * 14 / 8)), bits = 0, held = 0, at = 0;
    function put(seven) {
      held = (held << 7) | seven;
      bits += 7;
      if (bits >= 8) {
        bits -= 8;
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
    return bytes;
  }
  function probabilities(n) {
    return new Uint16Array(n).fill(1024);
  }
  // The first `size` bytes an LZMA stream holds.
  function decoded(input, size) {
    var out = new Uint8Array(size), pos = 0, at = 5, range = 0xFFFFFFFF, code = 0, i;
    for (i = 1; i < 5; ++i)
      code = code * 256 + input[i];
    function normalised() {
      if (range < 0x1000000) {
        range *= 256;
        code = code * 256 + input[at++];
      }
    }
    function bit(probs, i) {
      var p = probs[i], bound = (range >>> 11) * p;
      if (code < bound) {
        range = bound;
        probs[i] = p + ((2048 - p) >> 5);
        normalised();
        return 0;
      }
      range -= bound;
      code -= bound;
      probs[i] = p - (p >> 5);
      normalised();
      return 1;
    }
    function tree(probs, base, count) {
      var m = 1;
      for (var i = 0; i < count; ++i)
        m = (m << 1) | bit(probs, base + m);
      return m - (1 << count);
    }
    function reversed(probs, base, count) {
      var m = 1, symbol = 0;
      for (var i = 0; i < count; ++i) {
        var b = bit(probs, base + m);
        m = (m << 1) | b;
        symbol |= b << i;
      }
      return symbol;
    }
    function direct(count) {
      var result = 0;
      while (count--) {
        range = range >>> 1;
        var b = code >= range ? 1 : 0;
        if (b)
          code -= range;
        result = result * 2 + b;
        normalised();
      }
      return result;
    }
    // A length's coder: its two choices, then the low, middle and high
    // trees. With no position bits (pb 0) there is one position state.
    function length(probs) {
      if (!bit(probs, 0))
        return tree(probs, 2, 3);
      if (!bit(probs, 1))
        return 8 + tree(probs, 130, 3);
      return 16 + tree(probs, 258, 8);
    }
    var isMatch = probabilities(192), isRep = probabilities(12), isRepG0 = probabilities(12),
        isRepG1 = probabilities(12), isRepG2 = probabilities(12), isRep0Long = probabilities(192),
        literals = probabilities(0x300 * 8), slots = probabilities(256), special = probabilities(115),
        align = probabilities(16), matchLength = probabilities(514), repLength = probabilities(514);
    var state = 0, rep0 = 0, rep1 = 0, rep2 = 0, rep3 = 0, len, distance;
    while (pos < size) {
      if (!bit(isMatch, state << 4)) {
        var base = 0x300 * (pos ? out[pos - 1] >> 5 : 0), symbol = 1;
        if (state >= 7) {
          var matchByte = out[pos - rep0 - 1];
          do {
            var matchBit = (matchByte >> 7) & 1;
            matchByte <<= 1;
            var b = bit(literals, base + ((1 + matchBit) << 8) + symbol);
            symbol = (symbol << 1) | b;
            if (matchBit !== b)
              break;
          } while (symbol < 0x100);
        }
        while (symbol < 0x100)
          symbol = (symbol << 1) | bit(literals, base + symbol);
        out[pos++] = symbol - 0x100;
        state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
        continue;
      }
      if (bit(isRep, state)) {
        if (!bit(isRepG0, state)) {
          if (!bit(isRep0Long, state << 4)) {
            state = state < 7 ? 9 : 11;
            out[pos] = out[pos - rep0 - 1];
            ++pos;
            continue;
          }
        } else {
          if (!bit(isRepG1, state)) {
            distance = rep1;
          } else {
            if (!bit(isRepG2, state)) {
              distance = rep2;
            } else {
              distance = rep3;
              rep3 = rep2;
            }
            rep2 = rep1;
          }
          rep1 = rep0;
          rep0 = distance;
        }
        len = length(repLength);
        state = state < 7 ? 8 : 11;
      } else {
        rep3 = rep2;
        rep2 = rep1;
        rep1 = rep0;
        len = length(matchLength);
        state = state < 7 ? 7 : 10;
        var slot = tree(slots, (len < 3 ? len : 3) << 6, 6);
        if (slot < 4) {
          rep0 = slot;
        } else {
          var count = (slot >> 1) - 1;
          rep0 = (2 | (slot & 1)) << count;
          if (slot < 14)
            rep0 += reversed(special, rep0 - slot, count);
          else
            rep0 += direct(count - 4) * 16 + reversed(align, 0, 4);
        }
      }
      for (len += 2; len-- && pos < size; ++pos)
        out[pos] = out[pos - rep0 - 1];
    }
    return out;
  }
  function unpack(id) {
    var block = document.getElementById(id);
    var bytes = decoded(stream(block.textContent), +block.dataset.length);
    block.remove();
    return bytes;
  }
  // For the page's tests, which pack blocks of their own.
  window.jkUnpack = unpack;
  // After the frame that follows the first: work begun sooner holds up the
  // first frame's reaching the screen.
  requestAnimationFrame(function () { requestAnimationFrame(function () {
    setTimeout(function () {
      // The styles, the markup and the script, each ended by a NUL, then
      // the circuit.
      var bytes = unpack('packed'), ends = [];
      for (var i = 0; ends.length < 3; ++i) {
        if (!bytes[i])
          ends.push(i);
      }
      window.jkUnpacked = Promise.resolve(bytes.slice(ends[2] + 1).buffer);
      var parts = new TextDecoder().decode(bytes.subarray(0, ends[2])).split('\0');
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
  }); });
})();
