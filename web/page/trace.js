// "Krokování": the last operation's trace as a table of steps, and the levels
// after the chosen step.

// A cell's text, set only when it changes, its bars drawn with it; a text
// whose bar is drawn reads the same, mark and all.
function setCell(td, content, colour) {
  if (td.textContent !== content) {
    td.textContent = content;
    drawBars(td);
  }
  td.style.color = colour || '';
}

showers.trace = function () {
  if (panelShows('trace'))
    fillTrace(0);
};

// A row's cells by their columns' keys, in the core's order of the columns;
// a step's result in its level's colour.
function fillRow(row, texts, result) {
  jk.layout.trace.columns.forEach(function (column, c) {
    var colour = column.key === 'result' && result !== undefined ? levelTextColour(result) : '';
    setCell(row.cells[c], texts[column.key] || '', colour);
  });
}

// The trace's rows are kept from one press to the next: a press sets only
// the texts that changed, as the window's table does.
function fillTrace(step) {
  var trace = jk.trace = view('trace');
  var signals = jk.layout.signals, words = jk.layout.trace, columns = words.columns.length;
  setCell(byId('trace-heading'), trace.heading);
  var body = byId('trace-table').tBodies[0];
  while (body.rows.length > trace.rows.length + 1)
    body.deleteRow(-1);
  while (body.rows.length < trace.rows.length + 1) {
    var added = body.insertRow();
    // The first column names its row.
    for (var c = 0; c < columns; ++c)
      added.appendChild(document.createElement(c === 0 ? 'th' : 'td'));
    added.cells[0].setAttribute('scope', 'row');
  }
  var closed = trace.held >= 0 ? words.closed : '';
  var open = trace.held >= 0 ? words.open : '';
  fillRow(body.rows[0], { step: '0', inputs: trace.start, switch: closed });
  trace.rows.forEach(function (step, i) {
    fillRow(body.rows[i + 1], {
      step: String(i + 1),
      gate: step.gateName,
      output: signals[step.output].label,
      inputs: step.inputs,
      result: String(step.result),
      change: step.changed ? words.changed : words.unchanged,
      switch: step.holding ? closed : open,
    }, step.result);
  });
  setCell(byId('trace-verdict'), trace.verdict);
  showStep(step);
}

function showStep(step) {
  var trace = jk.trace, count = trace.rows.length, held = trace.held;
  var signals = jk.layout.signals;
  jk.step = Math.max(0, Math.min(step, count));
  var rows = byId('trace-table').tBodies[0].rows;
  for (var r = 0; r < rows.length; ++r)
    rows[r].setAttribute('aria-selected', r === jk.step ? 'true' : 'false');
  byId('trace-back').disabled = jk.step === 0;
  byId('trace-forward').disabled = jk.step === count;
  var chosen = jk.step > 0 ? trace.rows[jk.step - 1] : null;
  // The step's gate by the name a student knows it by: its row names it by its element.
  byId('trace-position').textContent = chosen
    ? withValues(qsTranslate('TraceWindow', 'Krok %1 z %2: %3'), jk.step, count, chosen.gateName)
    : withValues(qsTranslate('TraceWindow', 'Krok %1 z %2'), 0, count);

  // The switch holds its node from the start until it opens after the first pass.
  var holding = held >= 0 && (!chosen || chosen.holding);
  var evaluated = chosen ? chosen.output : -1;
  var after = trace.levels[jk.step];
  var levels = byId('trace-levels').tBodies[0];
  levels.textContent = '';
  // Two bands: the master's side, then the clock and the slave's outputs.
  var bands = jk.layout.traceBands;
  for (var band = 0; band + 1 < bands.length; ++band) {
    var names = document.createElement('tr');
    var values = document.createElement('tr');
    for (var s = bands[band]; s < bands[band + 1]; ++s) {
      var value = after[s];
      var forced = holding && s === held;
      // A narrow column's symbol, Q̄ with its M lowered; the words a student
      // reads for it in the tooltip and for a screen reader.
      var name = document.createElement('td');
      name.textContent = signals[s].symbol;
      if (signals[s].subscript) {
        var sub = document.createElement('sub');
        sub.textContent = signals[s].subscript;
        name.appendChild(sub);
        name.setAttribute('aria-label', signals[s].label);
      }
      names.appendChild(name);
      var td = document.createElement('td');
      td.className = 'value' + (s === evaluated ? ' evaluated' : '');
      td.textContent = forced ? jk.layout.trace.heldLevel : String(value);
      td.style.color = levelTextColour(value);
      td.title = forced ? trace.heldSentence : signals[s].equals[value];
      td.setAttribute('aria-label', td.title);
      values.appendChild(td);
    }
    levels.appendChild(names);
    levels.appendChild(values);
  }
  byId('trace-held').textContent = holding ? signals[held].heldNote : '';
  drawBars(byId('trace-levels'));
  drawBars(byId('trace-position'));
  drawBars(byId('trace-held'));
}

// The table's head from the core's columns; a row, the two buttons and the
// arrow keys choose the step shown.
function setUpTrace() {
  var head = byId('trace-table').tHead.rows[0];
  jk.layout.trace.columns.forEach(function (column) {
    var th = document.createElement('th');
    th.scope = 'col';
    th.textContent = column.heading;
    head.appendChild(th);
  });
  byId('trace-table').tBodies[0].addEventListener('click', function (event) {
    var row = event.target.closest('tr');
    if (row)
      showStep(row.sectionRowIndex);
  });
  byId('trace-back').addEventListener('click', function () { showStep(jk.step - 1); });
  byId('trace-forward').addEventListener('click', function () { showStep(jk.step + 1); });
  byId('trace').addEventListener('keydown', function (event) {
    if (event.target.tagName === 'BUTTON')
      return;
    if (event.key === 'ArrowDown' || event.key === 'ArrowRight')
      showStep(jk.step + 1);
    else if (event.key === 'ArrowUp' || event.key === 'ArrowLeft')
      showStep(jk.step - 1);
    else
      return;
    event.preventDefault();
  });
}
