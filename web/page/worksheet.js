// Worksheets: a sheet and its key printed, and a sheet's run pressed for
// checking it against the key.

// The sheet of `seed`, its two pages put where only print shows them.
function prepareWorksheet(seed) {
  var link = location.href.replace(/#.*$/, '') + '#worksheet=' + seed;
  byId('worksheet-print').innerHTML = view('worksheet', seed, 0, text(link)).text + view('worksheet', seed, 1, text(link)).text;
  document.body.classList.add('printing-worksheet');
  drawBars(byId('worksheet-print'));
}

function printWorksheet(seed) {
  prepareWorksheet(seed);
  window.print();
}
