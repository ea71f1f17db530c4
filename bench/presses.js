// The page's presses and the race's steps, measured in the page with
// performance.now(), for web.py in Chromium and web_engines.mjs in Firefox
// and WebKit alike: each returns every press's or step's milliseconds.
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
  // 200 steps of "Proč master–slave?" by its Step button, paused, while the
  // latch races beside the resting flip-flop, a press of J=K or T every
  // tenth step.
  raceSteps: function () {
    document.querySelector('[data-open=race]').click();
    var step = document.getElementById('race-step'), latch = document.getElementById('race-latch');
    document.getElementById('race-pause').click();
    latch.querySelector('[data-input="1"]').click();
    for (var w = 0; w < 50; ++w)
      step.click();
    var times = [];
    for (var i = 0; i < 200; ++i) {
      if (i % 10 === 9)
        latch.querySelector('[data-input="' + (i % 20 === 9 ? 0 : 1) + '"]').click();
      var start = performance.now();
      step.click();
      times.push(performance.now() - start);
    }
    document.querySelector('#race [data-close]').click();
    return times;
  },
})
