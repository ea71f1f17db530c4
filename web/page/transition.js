// "Tabulka přechodů": the flip-flop's table, the row of the present levels
// marked.

showers.transition = function () {
  if (panelShows('transition'))
    fillTransition();
};

function fillTransition() {
  var transition = view('transition');
  Array.prototype.forEach.call(byId('transition-table').tBodies[0].rows, function (tr, r) {
    tr.className = r === transition.row ? 'current' : '';
    tr.setAttribute('aria-current', r === transition.row);
  });
  byId('transition-next').textContent = transition.next;
  byId('transition-master').textContent = transition.master;
  drawBars(byId('transition'));
}

// The table as the core has it, its head and its rows, once.
function setUpTransition() {
  var table = byId('transition-table'), head = table.tHead.rows[0];
  jk.layout.transition.head.forEach(function (heading) {
    var th = document.createElement('th');
    th.scope = 'col';
    th.textContent = heading;
    head.appendChild(th);
  });
  jk.layout.transition.rows.forEach(function (row) {
    var tr = table.tBodies[0].insertRow();
    row.forEach(function (value) { tr.insertCell().textContent = String(value); });
  });
}
