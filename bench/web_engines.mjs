// The page's press in Firefox or WebKit, measured in the page with
// performance.now() as web.py measures it in Chromium: alone, and with the
// timing diagram and the trace open and the history full.
//   node web_engines.mjs firefox|webkit BUILD_DIR PAGE.html
// BUILD_DIR holds the engine tests' drivers with their node modules.
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const [engine, build, page] = process.argv.slice(2);
const presses = readFileSync(join(dirname(fileURLToPath(import.meta.url)), 'presses.js'), 'utf8');
const { ENGINES } = await import(pathToFileURL(join(resolve(build), 'tests/engines/drivers.mjs')).href);
const driver = await ENGINES[engine].start('cs-CZ,cs');

function summary(times) {
  times.sort((a, b) => a - b);
  return 'median ' + times[times.length >> 1].toFixed(3) + ' ms, 95th percentile ' +
         times[Math.floor(times.length * 0.95)].toFixed(3) + ' ms over ' + times.length + ' presses';
}

try {
  await driver.size(1100, 800);
  await driver.open(pathToFileURL(resolve(page)).href);
  for (let i = 0; i < 200 && !(await driver.run(() => document.documentElement.hasAttribute('data-ready'))); ++i)
    await new Promise((r) => setTimeout(r, 100));
  const alone = await driver.run('function () { return (' + presses + ').alone(); }');
  console.log(engine + ': press handled and drawn: ' + summary(alone) + ' (target within 1 ms)');
  const open = await driver.run('function () { return (' + presses + ').withPanels(); }');
  console.log(engine + ': press with the timing diagram and trace open, 1,000 columns: ' + summary(open) +
              ' (target within 4 ms)');
} finally {
  await driver.quit();
}
