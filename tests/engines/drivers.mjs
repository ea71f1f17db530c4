// The browsers the page is held to, behind one small interface: Firefox
// through puppeteer-core (WebDriver BiDi, which Firefox speaks itself),
// Chromium through the same (its DevTools protocol) for the suites that run
// in both, and WebKit through WebKitWebDriver (classic WebDriver, over
// HTTP). Coordinates are CSS pixels of the viewport.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import puppeteer from 'puppeteer-core';

const FIREFOX = '/usr/bin/firefox-esr';
const CHROMIUM = '/usr/bin/chromium';
const WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver';
const MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// A script for either driver: a function's source and its arguments.
function call(fn, args) { return '(' + fn + ').apply(null, ' + JSON.stringify(args) + ')'; }

class Puppeteer {
  static async launch(options) {
    const driver = new this();
    driver.browser = await puppeteer.launch(options);
    driver.page = (await driver.browser.pages())[0] || await driver.browser.newPage();
    // What the page and its frames write to the console, as [type, text],
    // and what they throw, as ['pageerror', message].
    driver.console = [];
    driver.page.on('console', (message) => driver.console.push([message.type(), message.text()]));
    driver.page.on('pageerror', (error) => driver.console.push(['pageerror', String(error)]));
    return driver;
  }

  async size(width, height) {
    try {
      await this.page.setViewport({ width, height });
    } catch (error) {
      // Firefox ESR 140, Debian 12's own before its security updates, has no
      // screen orientation override, which puppeteer sends beside the
      // viewport; the viewport is set all the same, once it reads so.
      if (!String(error.message).includes('setScreenOrientationOverride'))
        throw error;
      const wanted = String([width, height]);
      for (const until = Date.now() + 5e3;
           String(await this.run(() => [window.innerWidth, window.innerHeight])) !== wanted;) {
        if (Date.now() > until)
          throw error;
        await new Promise((r) => setTimeout(r, 50));
      }
    }
    return [width, height];
  }
  async open(url) { await this.page.goto(url); }
  async run(fn, ...args) { return this.page.evaluate(call(fn, args)); }
  // The same in the page's first frame.
  async runInFrame(fn, ...args) {
    const frame = this.page.mainFrame().childFrames()[0];
    return frame ? frame.evaluate(call(fn, args)) : undefined;
  }
  async click(x, y, button = 'left') { await this.page.mouse.click(x, y, { button }); }
  async key(key, modifier) {
    if (modifier)
      await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    if (modifier)
      await this.page.keyboard.up(modifier);
  }

  async screenshot() { return Buffer.from(await this.page.screenshot({ type: 'png' })); }
  async quit() { await this.browser.close(); }
}

class Firefox extends Puppeteer {
  static start(languages) {
    return this.launch({
      browser: 'firefox', executablePath: FIREFOX, headless: true,
      // Timers to the microsecond, for the benchmarks.
      extraPrefsFirefox: { 'intl.accept_languages': languages, 'privacy.reduceTimerPrecision': false },
    });
  }
}

class Chromium extends Puppeteer {
  static start(languages) {
    return this.launch({
      browser: 'chrome', executablePath: CHROMIUM, headless: true,
      args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', '--lang=' + languages.split(',')[0],
             '--accept-lang=' + languages],
      env: { ...process.env, LANGUAGE: languages.replace(/-/g, '_').replace(/,/g, ':') },
    });
  }
}

// WebDriver's key values, for the keys the tests press.
const KEYS = { Escape: '\uE00C', Control: '\uE009', Enter: '\uE007', Tab: '\uE004',
               ArrowRight: '\uE014', ArrowLeft: '\uE012', ArrowDown: '\uE015', ArrowUp: '\uE013', Equal: '=' };

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

class WebKit {
  static async start(languages) {
    const port = await freePort();
    const driver = new WebKit();
    // MiniBrowser takes the user's languages from the environment.
    driver.process = spawn(WEBKIT_DRIVER, ['--port=' + port], {
      stdio: 'ignore', env: { ...process.env, LANGUAGE: languages.replace(/-/g, '_').replace(/,/g, ':') },
    });
    driver.base = 'http://127.0.0.1:' + port;
    for (let i = 0; ; ++i) {
      try {
        await fetch(driver.base + '/status');
        break;
      } catch (error) {
        if (i > 100)
          throw new Error('WebKitWebDriver did not start: ' + error.message);
        await new Promise((r) => setTimeout(r, 100));
      }
    }
    const session = await driver.send('POST', '/session', {
      capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
    });
    driver.session = '/session/' + session.sessionId;
    return driver;
  }

  async send(method, path, body) {
    const response = await fetch(this.base + path, {
      method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
    });
    const reply = await response.json();
    if (reply.value && reply.value.error)
      throw new Error(path + ': ' + reply.value.error + ': ' + reply.value.message);
    return reply.value;
  }

  // The window is sized so that its viewport, not its frame, is as asked, as
  // far as the browser allows: MiniBrowser's window is never narrower than
  // about 450 px. Gives the viewport's size.
  async size(width, height) {
    let frame = [0, 0], inner = null;
    for (let i = 0; i < 3; ++i) {
      await this.send('POST', this.session + '/window/rect', { width: width + frame[0], height: height + frame[1] });
      inner = await this.settledViewport();
      if (inner[0] === width && inner[1] === height)
        break;
      frame = [Math.max(frame[0], width + frame[0] - inner[0]), height + frame[1] - inner[1]];
    }
    return inner;
  }

  // The window manager resizes in its own time.
  async settledViewport() {
    let last = null;
    for (let i = 0; i < 50; ++i) {
      const inner = await this.run(() => [window.innerWidth, window.innerHeight]);
      if (last && inner[0] === last[0] && inner[1] === last[1])
        return inner;
      last = inner;
      await new Promise((r) => setTimeout(r, 50));
    }
    return last;
  }

  async open(url) { await this.send('POST', this.session + '/url', { url }); }
  async run(fn, ...args) {
    return this.send('POST', this.session + '/execute/sync', { script: 'return ' + call(fn, args), args: [] });
  }

  async runInFrame(fn, ...args) {
    try {
      await this.send('POST', this.session + '/frame', { id: 0 });
    } catch (error) {
      return undefined; // no frame yet
    }
    try {
      return await this.run(fn, ...args);
    } finally {
      await this.send('POST', this.session + '/frame', { id: null });
    }
  }

  async click(x, y, button = 'left') {
    const which = { left: 0, middle: 1, right: 2 }[button];
    await this.send('POST', this.session + '/actions', { actions: [{
      type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' },
      actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y), origin: 'viewport' },
                { type: 'pointerDown', button: which }, { type: 'pointerUp', button: which }],
    }] });
    await this.send('DELETE', this.session + '/actions');
  }

  async key(key, modifier) {
    const value = KEYS[key] || key;
    const actions = [{ type: 'keyDown', value }, { type: 'keyUp', value }];
    if (modifier)
      actions.unshift({ type: 'keyDown', value: KEYS[modifier] }), actions.push({ type: 'keyUp', value: KEYS[modifier] });
    await this.send('POST', this.session + '/actions', { actions: [{ type: 'key', id: 'keyboard', actions }] });
    await this.send('DELETE', this.session + '/actions');
  }

  async screenshot() { return Buffer.from(await this.send('GET', this.session + '/screenshot'), 'base64'); }
  async quit() {
    try {
      await this.send('DELETE', this.session);
    } finally {
      this.process.kill();
    }
  }
}

export const ENGINES = { firefox: Firefox, chromium: Chromium, webkit: WebKit };
