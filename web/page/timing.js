// "Časový průběh": the timing diagram, drawn whole when it opens and column by
// column after a press, and its legend.

// The timing diagram's legend names the look's colours, and the edge's row
// while it is shown.
function showTimingLegend() {
  byId('timing-legend').textContent = jk.layout.timing.legends[jk.look][byId('timing-edge').checked ? 1 : 0];
}

// After a press the newest columns are added; a change to all of them (a new
// look, the edge's row, a fresh start) draws it whole, which a waiting task
// allows: it changes no level.
showers.timing = function (held, whole) {
  if (whole ? byId('timing').open : panelShows('timing'))
    fillTiming(whole);
};

// The diagram follows the newest column while the reader keeps it in view.
function setUpTiming() {
  // Whether the reader keeps the diagram's newest column in view, as the
  // last scroll left it.
  byId('timing-scroll').addEventListener('scroll', function () {
    var scroll = byId('timing-scroll');
    jk.timingAtEnd = scroll.scrollLeft + scroll.clientWidth >= scroll.scrollWidth - 1;
    showTimingHeads();
  }, { passive: true });
  // A wider view shows more columns, whose heads it needs.
  new ResizeObserver(showTimingHeads).observe(byId('timing-scroll'));
  byId('timing-edge').addEventListener('change', function () {
    var changed = act('edge', byId('timing-edge').checked ? 1 : 0).changed;
    showTimingLegend();
    showChanges(changed, null, true);
  });
  byId('timing-clear').addEventListener('click', function () {
    showChanges(act('timing-clear').changed, null, true);
  });
}

// The diagram whole when it opens or begins again; after a press only the
// newest columns are added, so that a press costs the same with one column or
// a thousand. Its lines are a few paths a run of columns (timingRunSvg() in
// the core), and only the columns in view have their heads; jk.timingShown
// holds what is shown: the column at the chart's left edge (base), the first
// and last, the runs and the heads.
function fillTiming(toNewest) {
  var following = toNewest || jk.timingAtEnd;
  var chart = byId('timing-svg'), shown = jk.timingShown;
  var capacity = jk.layout.timing.columns, columnWidth = jk.layout.timing.columnWidth;
  // The chart is as wide as twice the history, so that, the history full,
  // it is drawn whole again only once in as many presses as the history keeps.
  var room = shown && shown.last - shown.base + 1 < 2 * capacity;
  var timing = shown && room && !toNewest ? view('timing-since', shown.last, shown.base) : { reset: true };
  var whole = timing.reset;
  if (whole) {
    timing = view('timing');
    var height = timing.height;
    var names = byId('timing-names');
    names.setAttribute('width', jk.layout.timing.namesWidth);
    names.setAttribute('height', height);
    names.innerHTML = timing.names;
    drawBars(names);
    chart.setAttribute('height', height);
    chart.setAttribute('width', 2 * capacity * columnWidth);
    byId('timing-extent').style.height = height + 'px';
    chart.setAttribute('aria-label', qsTranslate('TimingWindow', 'Časový průběh'));
    chart.innerHTML = '<desc></desc>' + timing.kept + '<g id="timing-columns">' + timing.run +
      '</g><g id="timing-heads"></g>';
    var run = byId('timing-columns').firstElementChild;
    run.remove();
    shown = jk.timingShown = { base: timing.first, first: timing.first, last: timing.first - 1,
                               run: run, runs: [], heads: null };
  }
  var from = shown.last + 1;
  timing.runs.forEach(function (layers, i) {
    var last = i + 1 < timing.runs.length ? from + jk.layout.timing.runColumns - 1 : timing.last;
    addTimingColumns(shown, layers, from, last);
    from = last + 1;
  });
  // The runs of columns the history dropped go; the chart moves as a whole
  // past the columns it dropped, and with it what keeps the rises and falls
  // of the oldest column shown away: a change to each run would lay out every
  // column again.
  while (shown.runs[0].last < timing.first)
    shown.runs.shift().group.remove();
  if (whole || timing.first !== shown.first) {
    var offset = (timing.first - shown.base) * columnWidth;
    chart.style.transform = offset ? 'translateX(' + -offset + 'px)' : '';
    byId('timing-kept').firstElementChild.setAttribute('transform', 'translate(' + offset + ')');
  }
  shown.first = timing.first;
  shown.last = timing.last;
  chart.querySelector('desc').textContent = timing.description;
  byId('timing-extent').style.width = timing.width + 'px';
  byId('timing-count').textContent = timing.count;
  // At once when it opens; after a press with the next frame, whose layout
  // this would otherwise force early.
  if (toNewest) {
    timingToEnd();
    showTimingHeads();
  } else {
    timingFrame.follow = timingFrame.follow || following;
    if (!timingFrame.pending)
      requestAnimationFrame(timingNextFrame);
    timingFrame.pending = true;
  }
}

// What the frame after a press does: follows with the newest column if the
// reader kept it in view, and draws the heads now in view.
var timingFrame = { pending: false, follow: false };
function timingNextFrame() {
  if (timingFrame.follow)
    timingToEnd();
  timingFrame.pending = timingFrame.follow = false;
  showTimingHeads();
}

function timingToEnd() {
  var scroll = byId('timing-scroll');
  scroll.scrollLeft = scroll.scrollWidth;
  jk.timingAtEnd = true;
}

// The newest columns go into a run of their own, which joins the run before
// once it holds this many, while that one has room: so a press parses again
// only a short run's paths, and a thousand columns are a few runs.
var kTimingTail = 32;

// Columns `from` to `last` (indexes), as the data of a run's paths.
function addTimingColumns(shown, layers, from, last) {
  var runs = shown.runs, tail = runs[runs.length - 1];
  if (tail && tail.last - tail.first + 1 < kTimingTail) {
    extendTimingRun(tail, layers, last);
  } else {
    var group = shown.run.cloneNode(true);
    byId('timing-columns').appendChild(group);
    tail = { group: group, paths: Array.prototype.slice.call(group.children),
             data: layers.map(function () { return ''; }), first: from, last: last };
    extendTimingRun(tail, layers, last);
    runs.push(tail);
  }
  var before = runs[runs.length - 2];
  if (before && tail.last - tail.first + 1 >= kTimingTail &&
      tail.last - before.first + 1 <= jk.layout.timing.runColumns) {
    extendTimingRun(before, tail.data, tail.last);
    tail.group.remove();
    runs.pop();
  }
}

function extendTimingRun(run, layers, last) {
  layers.forEach(function (data, i) {
    if (data) {
      run.data[i] += data;
      run.paths[i].setAttribute('d', run.data[i]);
    }
  });
  run.last = last;
}

// The columns' numbers, causes and titles, only of the columns in view and a
// few either side, drawn as the view comes near them: a thousand columns'
// would be thousands of elements.
var kTimingHeadsBeyond = 3;

function showTimingHeads() {
  var shown = jk.timingShown;
  if (!shown || !byId('timing').open)
    return;
  var scroll = byId('timing-scroll'), columnWidth = jk.layout.timing.columnWidth, beyond = kTimingHeadsBeyond;
  // The columns in view, by their indexes, and those either side that are
  // drawn before the view reaches them.
  var from = shown.first + Math.floor(scroll.scrollLeft / columnWidth);
  var to = shown.first + Math.ceil((scroll.scrollLeft + scroll.clientWidth) / columnWidth);
  var wanted = { from: Math.max(shown.first, from - beyond), to: Math.min(shown.last + 1, to + beyond) };
  var group = byId('timing-heads'), heads = shown.heads;
  if (!heads || heads.to < wanted.from || heads.from > wanted.to) {
    group.textContent = '';
    heads = shown.heads = { from: wanted.from, to: wanted.from };
  }
  if (heads.to < Math.min(wanted.to, to + 1)) {
    group.insertAdjacentHTML('beforeend', view('timing-heads', heads.to, wanted.to, shown.base).heads);
    heads.to = wanted.to;
  }
  if (heads.from > Math.max(wanted.from, from - 1)) {
    group.insertAdjacentHTML('afterbegin', view('timing-heads', wanted.from, heads.from, shown.base).heads);
    heads.from = wanted.from;
  }
  // Those further away go, and those of columns the history dropped.
  for (; heads.from < Math.max(shown.first, from - 2 * beyond); ++heads.from)
    group.firstElementChild.remove();
  for (; heads.to > to + 2 * beyond; --heads.to)
    group.lastElementChild.remove();
}
