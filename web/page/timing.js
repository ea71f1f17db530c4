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
  }, { passive: true });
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
// newest columns are added and the ones the history dropped taken away, so
// that a press costs the same with one column or a thousand. (A change to the
// chart's own size would lay out all of it again.)
function fillTiming(toNewest) {
  var scroll = byId('timing-scroll');
  var following = toNewest || jk.timingAtEnd;
  var chart = byId('timing-svg'), shown = jk.timingShown;
  var capacity = jk.layout.timing.columns, columnWidth = jk.layout.timing.columnWidth;
  // The chart is as wide as twice the history, so that, the history full,
  // it is drawn whole again only once in as many presses as the history keeps.
  var room = shown && shown.last - shown.base + 1 < 2 * capacity;
  var timing = shown && room && !toNewest ? view('timing-since', shown.last, shown.base) : { reset: true };
  if (timing.reset) {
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
    chart.innerHTML = '<desc></desc><g id="timing-columns">' + timing.columns + '</g>';
    shown = jk.timingShown = { base: timing.first };
  }
  var group = byId('timing-columns');
  if (!timing.reset) {
    group.insertAdjacentHTML('beforeend', timing.columns);
    var dropped = group.childElementCount > timing.last - timing.first + 1;
    while (group.childElementCount > timing.last - timing.first + 1)
      group.firstElementChild.remove();
    // The oldest column now has none before it to change from.
    if (dropped)
      group.firstElementChild.querySelectorAll('.edge').forEach(function (edge) { edge.remove(); });
  }
  // The chart moves as a whole, past the columns the history dropped: a
  // change to their group's transform would lay out every column again.
  var offset = (timing.first - shown.base) * columnWidth;
  chart.style.transform = offset ? 'translateX(' + -offset + 'px)' : '';
  shown.last = timing.last;
  chart.querySelector('desc').textContent = timing.description;
  byId('timing-extent').style.width = timing.width + 'px';
  byId('timing-count').textContent = timing.count;
  if (!following)
    return;
  // At once when it opens; after a press with the next frame, whose layout
  // this would otherwise force early.
  var toEnd = function () {
    scroll.scrollLeft = scroll.scrollWidth;
    jk.timingAtEnd = true;
  };
  if (toNewest)
    toEnd();
  else
    requestAnimationFrame(toEnd);
}
