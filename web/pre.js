// Runs before the module: without WebAssembly, or a browser too old to
// unpack it, the page says so in one sentence instead of staying blank.
if (typeof WebAssembly !== 'object' || typeof DecompressionStream !== 'function') {
  document.getElementById('nowasm').hidden = false;
  document.getElementById('diagram').hidden = true;
}
// The compiled circuit is in its own block, gzipped: unpacked here, then started.
Module.instantiateWasm = function (imports, ready) {
  var packed = atob(document.getElementById('circuit-wasm').textContent);
  var bytes = new Uint8Array(packed.length);
  for (var i = 0; i < packed.length; ++i)
    bytes[i] = packed.charCodeAt(i);
  new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
    .then(function (buffer) { return WebAssembly.instantiate(buffer, imports); })
    .then(function (result) { ready(result.instance, result.module); });
  return {};
};
Module.onRuntimeInitialized = function () { startPage(); };
// For whoever drives the page from outside: its tests and benchmarks.
window.Module = Module;
