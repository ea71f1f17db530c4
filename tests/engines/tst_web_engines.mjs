// The page in Firefox or WebKit, opened from file:// and held to the native
// drawing core, as tst_web.py holds it in Chromium: what each engine does
// its own way (pixels, pointer and key input, zoom, text shaping, frames,
// small screens) with real input from the driver.
//   node tst_web_engines.mjs firefox|webkit PAGE.html SCENEDUMP
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

import { ENGINES } from './drivers.mjs';
import { readPng, readPpm } from './images.mjs';

const [engine, pagePath, scenedump] = process.argv.slice(2);
if (!ENGINES[engine] || !pagePath || !scenedump) {
  console.error('usage: tst_web_engines.mjs firefox|webkit PAGE.html SCENEDUMP');
  process.exit(2);
}
const PAGE = pathToFileURL(resolve(pagePath)).href;
const work = mkdtempSync(join(tmpdir(), 'jk-engines-'));

// The native core's levels and frame after `presses` (rows of the button table).
function native(presses, scale = 1) {
  const out = join(work, 'frame.ppm');
  const levels = execFileSync(scenedump, [String(scale), out, ...presses.map(String)], { encoding: 'utf8' })
    .split('\n')[0].split('').map(Number);
  return { levels, frame: readPpm(readFileSync(out)) };
}

// Until `isReady` answers true: a minute at most, however busy the machine
// that runs the tests is, while each answer itself may take long.
async function whenReady(isReady) {
  for (const deadline = Date.now() + 60e3; Date.now() < deadline;) {
    if (await isReady())
      return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

async function ready(driver) {
  if (!await whenReady(() => driver.run(() => document.documentElement.hasAttribute('data-ready'))))
    throw new Error('the page never became ready');
}

async function fresh(driver, width = 1100, height = 800) {
  const size = await driver.size(width, height);
  await driver.open(PAGE);
  await ready(driver);
  return size;
}

function within(x, y, [left, top, width, height]) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// What the page draws itself over the core's frame: the labels' text (but not
// the marks the core draws over a label) and the four buttons.
async function pageOwnBoxes(driver) {
  return driver.run(() => {
    const labels = Module.page.labels, buttons = Module.page.layout.buttons;
    return {
      labels: labels.map((l) => l.box),
      covers: [].concat(...labels.map((l) => l.cover)),
      buttons: buttons.map((b) => [b.left, b.top, b.side, b.side]),
    };
  });
}

async function viewportCentre(driver, id) {
  return driver.run((element) => {
    const r = document.getElementById(element).getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2];
  }, id);
}

// The driver's press of each button at its centre: the page's levels and
// its drawing are the core's after the same presses.
async function pressesFollowTheCore(driver) {
  await fresh(driver);
  const ids = await driver.run(() => Module.page.layout.buttons.map((b) => b.id));
  // A switch's lever is drawn closed for its second: its timer is held, and
  // run out after the press, so that the drawing is the core's frame however
  // long the machine takes.
  await driver.run(() => {
    const lever = Module.page.layout.leverMilliseconds, realTimeout = window.setTimeout;
    // The start-up second's tick, given now: it finds the top switch open
    // and only disarms its timer. Should the real one come later, it opens
    // what is open already.
    Module.page.timers[0] = false;
    window.heldLevers = [];
    window.setTimeout = (f, ms, ...rest) => {
      if (ms !== lever)
        return realTimeout(f, ms, ...rest);
      window.heldLevers.push(f);
      return 0;
    };
  });
  const presses = [];
  for (const row of [null, 1, 0, 1, 2, 3, 0, 1]) {
    if (row !== null) {
      const [x, y] = await viewportCentre(driver, ids[row]);
      await driver.click(x, y);
      presses.push(row);
    }
    await driver.run(() => window.heldLevers.splice(0).forEach((f) => f()));
    assert.ok(!await driver.run(() => Module.page.timers.some(Boolean)), 'a lever still closed after ' + presses);
    const expected = native(presses);
    const levels = await driver.run(() => Module.page.state.levels);
    assert.deepEqual(levels, expected.levels, 'levels after ' + presses);
    await driver.run(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    await assertDrawingIs(driver, expected.frame, presses);
  }
}

async function assertDrawingIs(driver, expected, what) {
  const { labels, covers, buttons } = await pageOwnBoxes(driver);
  const shot = readPng(await driver.screenshot());
  let differing = 0, first = null, text = 0;
  for (let y = 0; y < expected.height; ++y) {
    for (let x = 0; x < expected.width; ++x) {
      const a = shot.rgb(x, y), b = expected.rgb(x, y);
      const same = a[0] === b[0] && a[1] === b[1] && a[2] === b[2];
      const inLabel = labels.some((box) => within(x, y, box)) && !covers.some((box) => within(x, y, box));
      if (inLabel && !same)
        ++text;
      if (inLabel || buttons.some((box) => within(x, y, box)) || same)
        continue;
      ++differing;
      first = first || [x, y, a, b];
    }
  }
  assert.equal(differing, 0, differing + ' pixels differ from the core after ' + JSON.stringify(what) +
               ', the first ' + JSON.stringify(first));
  // The labels show text over the core's frame.
  assert.ok(text > 200, 'the labels show their text (' + text + ' pixels)');
}

// A gate takes a click at every zoom, through the page's own zoom keys; a
// click beside it opens nothing.
async function gateClicksAtEveryZoom(driver) {
  await fresh(driver);
  const gate = await driver.run(() => Module.page.layout.gates[0].box);
  const [x, y] = [gate[0] + gate[2] / 2, gate[1] + gate[3] / 2];
  const [canvasX, canvasY] = await viewportCentre(driver, 'Button1');
  await driver.click(canvasX, canvasY); // the focus into the circuit, where the keys go
  for (let zoom = 1; zoom <= 4; ++zoom) {
    if (zoom > 1)
      await driver.key('Equal', 'Control');
    assert.equal(await driver.run(() => Module.page.zoom), zoom);
    const origin = await driver.run(() => {
      const r = document.getElementById('drawing').getBoundingClientRect();
      return [r.left, r.top, r.width];
    });
    assert.equal(origin[2], 659 * zoom, 'the drawing at ' + zoom + '×');
    await driver.click(origin[0] + (gate[0] - 4) * zoom, origin[1] + y * zoom);
    assert.equal(await driver.run(() => document.getElementById('nand').open), false, 'beside the gate at ' + zoom);
    await driver.click(origin[0] + x * zoom, origin[1] + y * zoom);
    assert.equal(await driver.run(() => document.getElementById('nand').open), true, 'on the gate at ' + zoom);
    await driver.key('Escape');
    assert.equal(await driver.run(() => document.getElementById('nand').open), false, 'Escape closes it');
    await driver.run(() => document.getElementById('Button1').focus());
  }
}

// The arrow keys take the focus from J=K's button to a gate, where Enter
// opens the explorer; closing it gives the gate its focus back.
async function arrowKeysReachTheGates(driver) {
  await fresh(driver);
  const active = () => driver.run(() => document.activeElement.id);
  await driver.run(() => document.getElementById('Button1').focus());
  const to = await driver.run(() => Module.page.layout.arrows.Button1[1]);
  await driver.key('ArrowRight');
  assert.equal(await active(), to, 'the arrow moves the focus to the gate on the right');
  await driver.key('ArrowDown');
  assert.equal(await active(), await driver.run((from) => Module.page.layout.arrows[from][3], to), 'and down');
  await driver.key('Enter');
  assert.equal(await driver.run(() => document.getElementById('nand').open), true, 'Enter opens the explorer');
  await driver.key('Escape');
  assert.equal(await driver.run(() => document.getElementById('nand').open), false);
  await driver.key('ArrowLeft');
  assert.equal(await driver.run(() => [scrollX, scrollY].join()), '0,0', 'the arrows scroll nothing');
}

// Each Q̄ and T̄ in the panels shows its bar: its ink reaches higher than
// the plain letter's beside it, in the timing diagram's names and the
// trace's table of levels, at 1× and 2×.
async function barsShowInThePanels(driver) {
  await fresh(driver, 1300, 1000);
  await driver.run(() => {
    document.getElementById('Button3').click();
    for (const panel of ['timing', 'trace'])
      document.querySelector('[data-open=' + panel + ']').click();
  });
  for (const zoom of [1, 2]) {
    if (zoom === 2)
      await driver.run(() => document.dispatchEvent(new KeyboardEvent('keydown', { key: '=', ctrlKey: true })));
    for (const letters of ['#timing-names text', '#trace-levels td']) {
      const boxes = await driver.run((selector, zoom) => {
        // WebKit gives the boxes inside a zoomed element unzoomed, from the
        // document's top left divided by the zoom.
        const names = document.getElementById('timing-names');
        const unzoomed = Math.abs(names.getBoundingClientRect().width - names.width.baseVal.value * zoom) > 1;
        const box = (e) => {
          const r = e.getBoundingClientRect();
          return unzoomed ? [(r.left + scrollX) * zoom - scrollX, (r.top + scrollY) * zoom - scrollY, r.width * zoom,
                             r.height * zoom]
                          : [r.left, r.top, r.width, r.height];
        };
        const all = [...document.querySelectorAll(selector)].filter((e) => /^[QT]\u0304?$/.test(e.textContent));
        window.scrollTo(0, box(all[0])[1] + scrollY - 100);
        return new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => {
          resolve(all.map((e) => [e.textContent, box(e)]));
        })));
      }, letters, zoom);
      const texts = boxes.map(([text]) => text);
      assert.ok(texts.includes('Q') && texts.includes('Q\u0304'), 'Q and Q̄ in ' + letters + ': ' + texts);
      const shot = readPng(await driver.screenshot());
      const ratio = shot.width / (await driver.run(() => window.innerWidth));
      // The first row from the box's top with a dark pixel in it.
      const topOfInk = ([left, top, width, height]) => {
        for (let y = Math.ceil(top * ratio); y < (top + height) * ratio; ++y)
          for (let x = Math.ceil(left * ratio); x < (left + width) * ratio; ++x) {
            const [r, g, b] = shot.rgb(x, y);
            if (r + g + b < 3 * 128)
              return y - top * ratio;
          }
        return Infinity;
      };
      const ink = Object.fromEntries(boxes.map(([text, box]) => [text, topOfInk(box)]));
      for (const letter of ['Q', 'T'].filter((l) => texts.includes(l + '\u0304'))) {
        assert.ok(ink[letter] < Infinity, letter + ' drawn in ' + letters + ' at ' + zoom + '×');
        assert.ok(ink[letter + '\u0304'] <= ink[letter] - zoom * ratio,
                  letter + '\u0304 shows its bar over ' + letter + ' in ' + letters + ' at ' + zoom + '×: ' +
                  JSON.stringify(ink));
      }
    }
  }
}

// Scaled down to a small screen, each wire of the core's frame shows where
// it was, in its colour and as strong as its scaled width: the tint summed
// across the middle of every straight run of wire at least 12 px long is
// the run's own, times the scale. A browser that samples the frame rather
// than averaging it draws some wires whole and others faint or not at all.
async function assertEveryWireShows(driver, [left, top, shownWidth]) {
  const { frame } = native([]);
  const k = shownWidth / frame.width;
  const shot = readPng(await driver.screenshot());
  const ratio = shot.width / (await driver.run(() => window.innerWidth));
  const background = shot.rgb(Math.floor(2 * ratio), Math.floor(2 * ratio));
  const tint = ([r, g, b], colour) => colour === 'red' ? r - (g + b) / 2 : g - (r + b) / 2;
  const colourOf = (x, y) => {
    const [r, g, b] = frame.rgb(x, y);
    return r > 150 && g < 60 && b < 60 ? 'red' : g > 100 && r < 60 && b < 60 ? 'green' : null;
  };
  const weak = [];
  let runs = 0;
  for (const down of [false, true]) {
    const [long, short] = down ? [frame.height, frame.width] : [frame.width, frame.height];
    const at = (n, j) => (down ? colourOf(j, n) : colourOf(n, j));
    for (let j = 0; j < short; ++j) {
      for (let i = 0; i < long;) {
        const colour = at(i, j);
        let end = i + 1;
        while (colour && end < long && at(end, j) === colour)
          ++end;
        // A wire's first row at its run's middle, with its width there and
        // nothing else within three pixels around.
        const middle = Math.floor((i + end) / 2);
        let width = 0;
        while (colour && at(middle, j + width) === colour)
          ++width;
        const clear = (d) => [-3, -2, -1, 0, 1, 2, 3].every((a) => !at(middle + a, j + d));
        if (colour && end - i >= 12 && width <= 3 && [-3, -2, -1, width, width + 1, width + 2].every(clear)) {
          ++runs;
          const own = tint(down ? frame.rgb(j, middle) : frame.rgb(middle, j), colour) - tint(background, colour);
          const [alongOrigin, acrossOrigin] = (down ? [top, left] : [left, top]).map((o) => o * ratio);
          const along = Math.floor(alongOrigin + (middle + 0.5) * k * ratio);
          let sum = 0;
          for (let d = Math.floor(acrossOrigin + (j - 1) * k * ratio);
               d < Math.ceil(acrossOrigin + (j + width + 1) * k * ratio); ++d)
            sum += tint(down ? shot.rgb(d, along) : shot.rgb(along, d), colour) - tint(background, colour);
          const strength = sum / (own * width * k * ratio);
          if (strength < 0.6 || strength > 1.3)
            weak.push([colour, down ? 'down' : 'across', i, j, end - i, +strength.toFixed(2)]);
        }
        i = end;
      }
    }
  }
  assert.ok(runs > 30, 'the frame has its wires (' + runs + ' runs)');
  assert.deepEqual(weak, [], weak.length + ' of ' + runs + ' wires too faint or too strong at ' + k.toFixed(2) + '×');
}

// On a screen narrower than the drawing: no sideways scroll, the whole
// drawing with every wire, the menu from its button inside the viewport, and
// the letter keys only in the circuit.
async function onASmallScreen(driver) {
  const size = await fresh(driver, 400, 600);
  assert.ok(size[0] < 659, 'a screen narrower than the drawing: ' + size);
  const layout = await driver.run(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(layout[0] <= layout[1], 'no sideways scroll at ' + size + ': ' + layout);
  const drawing = await driver.run(() => {
    const r = document.getElementById('drawing').getBoundingClientRect();
    return [r.left, r.right, innerWidth, r.top];
  });
  assert.ok(drawing[0] >= 0 && drawing[1] <= drawing[2] + 0.5, 'the whole drawing across the width: ' + drawing);
  await assertEveryWireShows(driver, [drawing[0], drawing[3], drawing[1] - drawing[0]]);
  const [x, y] = await viewportCentre(driver, 'menu-button');
  await driver.click(x, y);
  const menu = await driver.run(() => {
    const m = document.getElementById('menu'), r = m.getBoundingClientRect();
    return [m.hidden, r.left, r.top, r.right, r.bottom, innerWidth, innerHeight];
  });
  assert.equal(menu[0], false, 'the menu opens');
  assert.ok(menu[1] >= 0 && menu[2] >= 0 && menu[3] <= menu[5] && menu[4] <= menu[6], 'inside the viewport: ' + menu);
  await driver.key('Escape');
  assert.equal(await driver.run(() => document.getElementById('menu').hidden), true, 'Escape closes the menu');
  // T from the circuit presses T; from the menu button it does not.
  const t = () => driver.run(() => Module.page.state.levels[7]);
  const before = await t();
  await driver.run(() => document.getElementById('menu-button').focus());
  await driver.key('t');
  assert.equal(await t(), before, 'T outside the circuit is the reader\'s');
  const [bx, by] = await viewportCentre(driver, 'Button1');
  await driver.click(bx, by);
  await driver.key('t');
  assert.equal(await t(), 1 - before, 'T in the circuit presses T');
  await lessonsBesideTheCircuit(driver);
}

// A lesson read on that screen: the drawing, the button a step asks for and
// the panel's text in view at once, the levels in text of 12 px or more,
// every control of the panel 24 px high, and each input taking a mouse's
// click within 24 px around it.
async function lessonsBesideTheCircuit(driver) {
  const lessons = [
    ['demos', 'demos-instruction', () => document.querySelector('[data-open=demos]').click()],
    ['exercise', 'exercise-verdict', () => {
      document.querySelector('[data-open=exercise]').click();
      document.getElementById('exercise-one').click();
    }],
    ['race', 'race-latch-sentence', () => {
      document.querySelector('[data-open=race]').click();
      document.getElementById('Button3').click();
    }],
  ];
  for (const [name, text, begin] of lessons) {
    await driver.open(PAGE);
    await ready(driver);
    await driver.run(begin);
    const seen = await driver.run((text) => {
      const cue = document.querySelector('#diagram > .cued');
      return ['drawing', 'menu-button', 'outputs', text].concat(cue ? [cue.id] : []).filter((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return !(r.width > 0 && r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 &&
                 r.bottom <= innerHeight + 0.5);
      });
    }, text);
    assert.deepEqual(seen, [], name + ': out of view');
    const small = await driver.run(() => [...document.querySelectorAll(
      '#panels dialog[open] :is(button, select, input:not([type=checkbox]), label:has(input))')]
      .filter((c) => c.getClientRects().length && !c.closest('#race-latch') && c.getBoundingClientRect().height < 24)
      .map((c) => c.id || c.textContent));
    assert.deepEqual(small, [], name + ': controls lower than 24 px');
    const strip = await driver.run(() => parseFloat(getComputedStyle(document.getElementById('outputs')).fontSize));
    assert.ok(strip >= 12, name + ': the levels in text at ' + strip + ' px');
  }
  await driver.open(PAGE);
  await ready(driver);
  for (const [dx, dy] of [[11, 0], [-11, 0], [0, 11], [0, -11]]) {
    const before = await driver.run(() => Module.page.state.levels[7]);
    const [x, y] = await viewportCentre(driver, 'Button3');
    await driver.click(x + dx, y + dy);
    assert.equal(await driver.run(() => Module.page.state.levels[7]), 1 - before, 'T takes a click ' + [dx, dy] + ' away');
  }
}

// In a course page's frame below the fold, the page leaves its host's
// scroll and focus alone.
async function leavesItsHostAlone(driver) {
  for (const fragment of ['', '#demo=3', '#exercise=42', '#worksheet=7'])
    await leavesItsHostAloneLinkedTo(driver, fragment);
}

async function leavesItsHostAloneLinkedTo(driver, fragment) {
  const host = join(work, 'host.html');
  writeFileSync(host, '<!DOCTYPE html><meta charset="utf-8"><title>host</title>' +
    '<input id="first" autofocus><div style="height:1500px">Text</div>' +
    '<iframe src="' + PAGE + fragment + '" style="width:400px;height:600px"></iframe>');
  await driver.size(1000, 700);
  await driver.open(pathToFileURL(host).href);
  // Until the page in the frame has drawn everything, fonts and all.
  assert.ok(await whenReady(() => driver.runInFrame(() => document.documentElement.hasAttribute('data-ready'))),
            'the page in the frame became ready');
  const seen = await driver.run(() => [window.scrollY, document.activeElement.id]);
  assert.deepEqual(seen, [0, 'first'], 'the host stays at its top with its own focus, linked to ' + fragment);
  assert.equal(await driver.runInFrame(() => document.activeElement === document.body), true,
               'the page takes no focus of its own, linked to ' + fragment);
}

const CHECKS = [pressesFollowTheCore, gateClicksAtEveryZoom, arrowKeysReachTheGates, barsShowInThePanels, onASmallScreen,
                leavesItsHostAlone];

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
  rmSync(work, { recursive: true, force: true });
}
console.log(failed ? failed + ' of ' + CHECKS.length + ' checks failed' : 'all ' + CHECKS.length + ' checks passed');
process.exit(failed ? 1 : 0);
