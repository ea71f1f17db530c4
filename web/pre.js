// Runs before the module. The compiled circuit, unpacked by the page's
// first script (unpack.js), is started here.
Module.instantiateWasm = function (imports, ready) {
  window.jkUnpacked.then(function (buffer) {
    // Compiled on this thread, at once: a compile in the background is work
    // that a headless browser's virtual time does not wait for, and a module
    // this small takes a few milliseconds. Where a browser refuses, in the
    // background after all.
    var module;
    try {
      module = new WebAssembly.Module(buffer);
    } catch (refused) {
      return WebAssembly.instantiate(buffer, imports)
        .then(function (result) { ready(result.instance, result.module); });
    }
    ready(new WebAssembly.Instance(module, imports), module);
  });
  return {};
};
Module.onRuntimeInitialized = function () { startPage(); };
// For whoever drives the page from outside: its tests and benchmarks.
window.Module = Module;
