// Runs before the module: without WebAssembly the page says so in one
// sentence instead of staying blank.
if (typeof WebAssembly !== 'object') {
  document.getElementById('nowasm').hidden = false;
  document.getElementById('diagram').hidden = true;
}
Module.onRuntimeInitialized = function () { startPage(); };
// For whoever drives the page from outside: its tests and benchmarks.
window.Module = Module;
