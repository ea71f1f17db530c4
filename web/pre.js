// Runs before the module. The compiled circuit, unpacked by the page's
// first script (unpack.js), is started here.
Module.instantiateWasm = function (imports, ready) {
  window.jkUnpacked
    .then(function (buffer) { return WebAssembly.instantiate(buffer, imports); })
    .then(function (result) { ready(result.instance, result.module); });
  return {};
};
Module.onRuntimeInitialized = function () { startPage(); };
// For whoever drives the page from outside: its tests and benchmarks.
window.Module = Module;
