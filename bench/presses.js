// The page's presses, measured in the page with performance.now(), for
// web.py in Chromium and web_engines.mjs in Firefox and WebKit alike: each
// returns every press's milliseconds.
({
  // 400 presses of T, J=K, T and the set switch in turn.
  alone: function () {
    var buttons = ['Button3', 'Button1', 'Button3', 'Button4'].map(function (id) { return document.getElementById(id); });
    var times = [];
    for (var i = 0; i < 400; ++i) {
      var start = performance.now();
      buttons[i % buttons.length].click();
      times.push(performance.now() - start);
    }
    return times;
  },
  // 200 presses with the timing diagram and the trace open and the history
  // full, as after a long lesson.
  withPanels: function () {
    var T = document.getElementById('Button3'), J = document.getElementById('Button1');
    for (var i = 0; i < 1000; ++i)
      (i % 5 ? T : J).click();
    ['timing', 'trace'].forEach(function (name) { document.querySelector('[data-open=' + name + ']').click(); });
    var times = [];
    for (var j = 0; j < 200; ++j) {
      var start = performance.now();
      (j % 5 ? T : J).click();
      times.push(performance.now() - start);
    }
    return times;
  },
})
