// A course's gradebook. Launched by a learning platform as a SCORM 1.2
// activity, the page finds the platform's run-time and reports the exercise
// to it: the attempt's score after every answer, passed or failed from the
// tenth answer on, and where a later launch of the same attempt goes on.
// Without a run-time it does nothing at all; a run-time that answers with
// an error is named in the console once, and the page goes on.

var Scorm = (function () {
  var kLevels = 8; // frames above the page searched for the run-time
  var kGraded = 10; // answers before the status says passed or failed
  var kMastery = 80; // the package's mastery score, where the run-time gives none

  var api = null; // the run-time, while its session lasts
  var reported = false;
  var began = 0;
  var mastery = kMastery;
  var earlier = [0, 0]; // right and answered in the series this attempt closed before
  var shown = null; // the last exercise view seen of the present series
  var pending = null; // where the first opening goes on: {seed, number, right, done, presses}
  var stored = null; // the suspend data as last set

  // The run-time in `win` or a frame above it; none where the search meets
  // a frame of another origin, which it may not look into.
  function searchFrom(win) {
    for (var level = 0; win && level <= kLevels; ++level) {
      try {
        if (win.API && typeof win.API.LMSInitialize === 'function')
          return win.API;
        if (win.parent === win)
          return null;
      } catch (error) {
        return null;
      }
      win = win.parent;
    }
    return null;
  }

  function find() { return searchFrom(window) || (window.opener ? searchFrom(window.opener) : null); }

  function report(what, code) {
    if (reported)
      return;
    reported = true;
    var said = '';
    try {
      said = String(api.LMSGetErrorString(code));
    } catch (error) {
      said = String(error);
    }
    console.warn(withValues(qsTranslate('scorm', 'Platforma kurzu odpověděla na %1 chybou %2 (%3); stránka pracuje dál.'),
                            what, code, said));
  }

  // One call of the run-time: its answer, or null where it failed. An
  // element the run-time does not keep reads as empty.
  function call(name, args) {
    var what = name + '(' + args.map(function (a) { return JSON.stringify(a); }).join(', ') + ')', answer, code;
    try {
      answer = api[name].apply(api, args);
      code = String(api.LMSGetLastError());
    } catch (error) {
      report(what, String(error));
      return null;
    }
    if (name === 'LMSGetValue' && code === '401')
      return '';
    if ((name !== 'LMSGetValue' && String(answer) !== 'true') || (code !== '0' && code !== '')) {
      report(what, code);
      return null;
    }
    return String(answer);
  }

  function get(element) { return call('LMSGetValue', [element]) || ''; }
  function set(element, value) { call('LMSSetValue', [element, String(value)]); }

  // Neighbours in a class get different tasks; the same student, the same.
  function seriesOf(student) {
    if (!student)
      return Math.floor(Math.random() * jk.layout.newSeries);
    var hash = 2166136261;
    for (var i = 0; i < student.length; ++i)
      hash = Math.imul(hash ^ student.charCodeAt(i), 16777619) >>> 0;
    return hash % jk.layout.newSeries;
  }

  // What an earlier launch of this attempt kept, or null where it kept
  // nothing this page reads.
  function readKept(data) {
    var whole = function (n) { return Number.isSafeInteger(n) && n >= 0; };
    try {
      var kept = JSON.parse(data), series = kept.series, tally = kept.earlier;
      if ([series.seed, series.number, series.right, series.done].every(whole) && series.right <= series.done &&
          series.done <= series.number && /^[JTNS]*$/.test(series.presses) && Array.isArray(tally) &&
          tally.length === 2 && tally.every(whole) && tally[0] <= tally[1])
        return kept;
    } catch (error) {
    }
    return null;
  }

  function keep(view) {
    var data = JSON.stringify({ series: view.resume, earlier: earlier });
    if (data === stored)
      return false;
    stored = data;
    set('cmi.suspend_data', data);
    return true;
  }

  function score() {
    var right = earlier[0] + shown.right, done = earlier[1] + shown.done;
    var raw = Math.round(100 * right / done);
    set('cmi.core.score.raw', raw);
    set('cmi.core.score.min', 0);
    set('cmi.core.score.max', 100);
    if (done >= kGraded)
      set('cmi.core.lesson_status', raw >= mastery ? 'passed' : 'failed');
  }

  // "HHHH:MM:SS", as SCORM 1.2 counts a session.
  function timespan(milliseconds) {
    var seconds = Math.min(Math.floor(milliseconds / 1000), 9999 * 3600 + 3599);
    var two = function (n) { return (n < 10 ? '0' : '') + n; };
    return two(Math.floor(seconds / 3600)) + ':' + two(Math.floor(seconds / 60) % 60) + ':' + two(seconds % 60);
  }

  function finish(present) {
    if (!api)
      return;
    var view = present();
    if (view && view.running)
      keep(view);
    set('cmi.core.session_time', timespan(Date.now() - began));
    call('LMSFinish', ['']);
    api = null;
  }

  return {
    // At the start, before the link's options open anything: the series
    // the exercise opens with. Without a run-time, `seed` as it is (-1 for
    // none); with one, the series this attempt goes on with or the
    // student's own. `present` gives the exercise view when the page goes.
    start: function (seed, present) {
      api = find();
      if (!api)
        return seed;
      if (call('LMSInitialize', ['']) === null) {
        api = null;
        return seed;
      }
      began = Date.now();
      var resumed = get('cmi.core.entry') === 'resume';
      var status = get('cmi.core.lesson_status');
      var given = get('cmi.student_data.mastery_score');
      if (given !== '' && isFinite(given) && +given >= 0 && +given <= 100)
        mastery = +given;
      if (!resumed || status === '' || status === 'not attempted')
        set('cmi.core.lesson_status', 'incomplete');
      set('cmi.core.exit', 'suspend');
      window.addEventListener('pagehide', function () { finish(present); });
      var kept = resumed ? readKept(get('cmi.suspend_data')) : null;
      if (!kept)
        return seriesOf(get('cmi.core.student_id'));
      earlier = kept.earlier;
      pending = kept.series;
      return pending.seed;
    },

    // The action that opens the exercise on `seed`, as act() takes it: the
    // first opening of a resumed attempt goes on where it stopped.
    opening: function (seed) {
      var at = pending;
      pending = null;
      return at && at.seed === seed ? ['exercise-resume', at.seed, at.number, at.right, at.done, at.presses]
                                    : ['exercise-start', seed];
    },

    // Every exercise view the panel shows.
    exercise: function (view) {
      if (!api || !view.running)
        return;
      if (shown && (view.seed !== shown.seed || view.number < shown.number)) {
        earlier = [earlier[0] + shown.right, earlier[1] + shown.done];
        shown = null;
      }
      var answered = shown && view.done > shown.done;
      shown = { seed: view.seed, number: view.number, right: view.right, done: view.done };
      var kept = keep(view);
      if (answered)
        score();
      if (answered || kept)
        call('LMSCommit', ['']);
    },
  };
})();
