// The SCORM package as a learning platform runs it: unpacked, served over
// HTTP from this machine, its manifest read by a host page that gives the
// page a real SCORM 1.2 run-time (scorm-again, pinned by the lock file
// beside this script) and launches it in a frame. The answers come from the
// native core, which makes the same tasks for the same series.
//   node tst_scorm.mjs chromium|firefox PACKAGE.zip SCENEDUMP
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import { fileURLToPath } from 'node:url';

import { ENGINES } from '../engines/drivers.mjs';

const [engine, packagePath, scenedump] = process.argv.slice(2);
if (!ENGINES[engine] || !packagePath || !scenedump) {
  console.error('usage: tst_scorm.mjs chromium|firefox PACKAGE.zip SCENEDUMP');
  process.exit(2);
}
const here = fileURLToPath(new URL('.', import.meta.url));
const work = mkdtempSync(join(tmpdir(), 'jk-scorm-'));
execFileSync('python3', ['-m', 'zipfile', '-e', packagePath, join(work, 'package')]);

// The host, the run-time and the package, as a platform serves them.
const FILES = { '/host.html': join(here, 'host.html'),
                '/scorm12.js': join(here, 'node_modules/scorm-again/dist/scorm12.min.js') };
const TYPES = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.xml': 'application/xml' };
const server = createServer((request, response) => {
  const path = decodeURIComponent(new URL(request.url, 'http://host').pathname);
  const file = FILES[path] || (path.startsWith('/package/') && join(work, normalize(path)));
  try {
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' }).end(body);
  } catch (error) {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const HOST = 'http://127.0.0.1:' + server.address().port + '/host.html';

// The native core's tasks of `seed`: each one's question and the level
// that answers it.
function nativeTasks(seed, count) {
  const lines = execFileSync(scenedump, ['exercise', String(seed), '0'.repeat(count)], { encoding: 'utf8' }).split('\n');
  const tasks = [];
  for (let i = 0; i + 4 < lines.length; i += 5)
    tasks.push({ question: lines[i], truth: Number(/ = ([01])[.,]/.exec(lines[i + 2])[1]) });
  return tasks;
}

// Until `isReady` answers true, a minute at most; a frame that navigates
// meanwhile answers nothing.
async function whenReady(isReady) {
  for (const deadline = Date.now() + 60e3; Date.now() < deadline;) {
    if (await isReady().catch(() => false))
      return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

// The host launched for `record` with the run-time `kind`, until the page
// in its frame is ready.
async function launch(driver, record, kind = 'scorm-again', mastery = true) {
  await driver.open(HOST);
  driver.console.length = 0;
  await driver.run((r, k, m) => launch(r, k, m), record, kind, mastery);
  assert.ok(await whenReady(() => driver.runInFrame(() => document.documentElement.hasAttribute('data-ready'))),
            'the page in the frame became ready');
}

const exercise = (driver) => driver.runInFrame(() => Module.page.exercise);
const platform = (driver) => driver.run(() => platform);
const click = (driver, id) => driver.runInFrame((element) => document.getElementById(element).click(), id);

// Answers the waiting task right or not, from the native core's `tasks`,
// and takes the next one.
async function answer(driver, tasks, right) {
  const shown = await exercise(driver);
  const task = tasks[shown.number - 1];
  assert.equal(shown.waiting, true, 'task ' + shown.number + ' waits for its answer');
  assert.equal(shown.question, task.question, 'task ' + shown.number + ' is the core\'s');
  await click(driver, (task.truth === 1) === right ? 'exercise-one' : 'exercise-zero');
  await click(driver, 'exercise-next');
}

function assertNothingThrown(driver) {
  const errors = driver.console.filter(([type]) => type === 'error' || type === 'pageerror');
  assert.deepEqual(errors, [], 'nothing thrown or logged as an error');
}

async function leave(driver) {
  await driver.run(() => leave());
  assert.ok(await whenReady(() => driver.run(() => platform.finished !== null)), 'the session was finished');
}

// Nine answers score without a status; the tenth passes at the mastery
// score; the page's going ends the session with its time.
async function scoresTheAttempt(driver) {
  await launch(driver, { core: { student_id: 'zak-017', student_name: 'Nováková, Eva', entry: 'ab-initio' } });
  const first = await exercise(driver);
  assert.equal(first.number, 1, 'the exercise opens on its first task');
  let seen = await platform(driver);
  assert.equal(seen.commits.length, 1, 'the start is committed once');
  assert.equal(seen.commits[0].status, 'incomplete');
  assert.equal(seen.commits[0].exit, 'suspend');
  assert.equal(seen.commits[0].raw, '', 'no score before an answer');
  const tasks = nativeTasks(first.seed, 10);
  const answers = [true, true, false, true, true, true, true, true, true, false];
  for (let i = 0; i < 9; ++i)
    await answer(driver, tasks, answers[i]);
  seen = await platform(driver);
  const ninth = seen.commits[seen.commits.length - 1];
  assert.deepEqual([ninth.raw, ninth.min, ninth.max, ninth.status], ['89', '0', '100', 'incomplete'],
                   '8 of 9 right: 89, and no status yet');
  // A commit at each answer; the next task goes on from where it left.
  assert.equal(seen.commits.length, 1 + 9);
  await answer(driver, tasks, answers[9]);
  seen = await platform(driver);
  const tenth = seen.commits[seen.commits.length - 1];
  assert.deepEqual([tenth.raw, tenth.status], ['80', 'passed'], '8 of 10 right meets the mastery score of 80');
  await leave(driver);
  seen = await platform(driver);
  assert.match(seen.finished.time, /^\d{2,4}:[0-5]\d:[0-5]\d$/, 'the session\'s time, as SCORM 1.2 writes it');
  assert.equal(seen.finished.status, 'passed');
  assertNothingThrown(driver);
  await launch(driver, { core: { student_id: 'zak-017', entry: 'ab-initio' } });
  assert.equal((await exercise(driver)).seed, first.seed, 'the same student gets the same series');
  // Another student's series is another; a mastery score the platform sets
  // counts instead of the package's.
  await launch(driver, { core: { student_id: 'zak-018', entry: 'ab-initio' } }, 'scorm-again', 90);
  const other = await exercise(driver);
  assert.notEqual(other.seed, first.seed, 'neighbours get different tasks');
  const theirs = nativeTasks(other.seed, 10);
  for (const right of answers)
    await answer(driver, theirs, right);
  seen = await platform(driver);
  const last = seen.commits[seen.commits.length - 1];
  assert.deepEqual([last.raw, last.status], ['80', 'failed'], '8 of 10 right is below a mastery score of 90');
}

// An attempt left with a task waiting goes on, given its record, with the
// same tally and that same task; ten answers in all pass at the page's own
// mastery score of 80, the run-time here giving none.
async function resumesTheAttempt(driver) {
  await launch(driver, { core: { student_id: 'zak-020', entry: 'ab-initio' } }, 'scorm-again', false);
  const { seed } = await exercise(driver);
  const tasks = nativeTasks(seed, 10);
  for (const right of [true, false, true, true])
    await answer(driver, tasks, right);
  const waiting = await exercise(driver);
  assert.equal(waiting.number, 5);
  await leave(driver);
  const kept = (await platform(driver)).finished;
  assert.deepEqual([kept.raw, kept.status, kept.exit], ['75', 'incomplete', 'suspend']);
  await launch(driver, { core: { student_id: 'zak-020', entry: 'resume', lesson_status: kept.status,
                                 score: { raw: kept.raw } }, suspend_data: kept.suspend }, 'scorm-again', false);
  const resumed = await exercise(driver);
  assert.deepEqual([resumed.seed, resumed.number, resumed.tally, resumed.question],
                   [seed, 5, waiting.tally, waiting.question], 'the same series, place, tally and task');
  for (const right of [true, true, false, true, true])
    await answer(driver, tasks, right);
  let seen = await platform(driver);
  assert.equal(seen.commits[seen.commits.length - 1].status, 'incomplete', 'nine answers: no status yet');
  await answer(driver, tasks, true);
  seen = await platform(driver);
  const last = seen.commits[seen.commits.length - 1];
  assert.deepEqual([last.raw, last.status], ['80', 'passed'], '8 of 10 right, the attempt\'s tally whole');
  assert.equal((await exercise(driver)).tally, 'Správně 8 z 10');
  assertNothingThrown(driver);
}

// A run-time that answers with errors is named in the console once, and the
// page goes on as it would without one.
async function errorsLeaveThePageWorking(driver) {
  for (const kind of ['refusing', 'failing']) {
    await launch(driver, {}, kind);
    // One that will not begin leaves the series the launch asks for.
    if (kind === 'refusing')
      assert.equal((await exercise(driver)).seed, 1, 'the series the launch asks for');
    await click(driver, 'exercise-one');
    await click(driver, 'exercise-next');
    await click(driver, 'exercise-zero');
    const shown = await exercise(driver);
    assert.deepEqual([shown.number, shown.done], [2, 2], kind + ': the answers count');
    await driver.run(() => leave());
    await new Promise((r) => setTimeout(r, 200));
    const warnings = driver.console.filter(([type, text]) => type === 'warn' || type === 'warning' ?
      text.includes('Platforma kurzu') : false);
    assert.equal(warnings.length, 1, kind + ': one warning: ' + JSON.stringify(driver.console));
    assertNothingThrown(driver);
  }
}

const CHECKS = [scoresTheAttempt, resumesTheAttempt, errorsLeaveThePageWorking];

const driver = await ENGINES[engine].start('cs-CZ,cs');
let failed = 0;
try {
  for (const check of CHECKS) {
    try {
      await check(driver);
      console.log('PASS ' + engine + ' ' + check.name);
    } catch (error) {
      ++failed;
      console.log('FAIL ' + engine + ' ' + check.name + ': ' + (error.stack || error));
    }
  }
} finally {
  await driver.quit();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
console.log(failed ? failed + ' of ' + CHECKS.length + ' checks failed' : 'all ' + CHECKS.length + ' checks passed');
process.exit(failed ? 1 : 0);
