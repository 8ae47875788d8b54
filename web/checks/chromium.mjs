// Just enough of the DevTools protocol to drive Debian's chromium from the
// browser checks, over the pipe chromium opens with --remote-debugging-pipe
// (file descriptors 3 and 4, one JSON message per NUL): no package beyond
// Node's own.
import { spawn } from 'node:child_process';

// A browser on its own profile folder. `args` are chromium's extra switches.
export async function launch({ executablePath = '/usr/bin/chromium', userDataDir, args = [] }) {
  const child = spawn(executablePath, [
    '--headless', '--remote-debugging-pipe', `--user-data-dir=${userDataDir}`, '--no-default-browser-check',
    '--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
    '--disable-renderer-backgrounding', ...args, 'about:blank',
  ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
  const browser = new Browser(child);
  await browser.ready;
  return browser;
}

class Browser {
  constructor(child) {
    this.child = child;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = new Map();  // session id ('' for the browser) -> handler
    this.stderr = '';
    child.stderr.on('data', (data) => { this.stderr = (this.stderr + data).slice(-4000); });
    let buffered = '';
    child.stdio[4].on('data', (data) => {
      buffered += data.toString('utf8');
      let end;
      while ((end = buffered.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.on('exit', resolve));
    this.exited.then(() => {
      for (const { reject } of this.pending.values()) reject(new Error(`chromium ended: ${this.stderr}`));
      this.pending.clear();
    });
    this.ready = this.send('Browser.getVersion');
  }

  receive(message) {
    if (message.id !== undefined) {
      const waiting = this.pending.get(message.id);
      if (!waiting) return;
      this.pending.delete(message.id);
      if (message.error) waiting.reject(new Error(`${waiting.method}: ${message.error.message}`));
      else waiting.resolve(message.result);
      return;
    }
    this.listeners.get(message.sessionId ?? '')?.(message.method, message.params);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(`${JSON.stringify(message)}\0`);
    });
  }

  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, targetId, sessionId);
    await page.start();
    return page;
  }

  async close() {
    await this.send('Browser.close').catch(() => {});
    const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
    await this.exited;
    clearTimeout(timer);
  }
}

// Keys as a US keyboard sends them: the code, the key and the key code; Enter
// also types its character, which makes the keypress.
const Keys = {
  Enter: { code: 'Enter', key: 'Enter', keyCode: 13, text: '\r' },
  Escape: { code: 'Escape', key: 'Escape', keyCode: 27 },
  ArrowLeft: { code: 'ArrowLeft', key: 'ArrowLeft', keyCode: 37 },
  ArrowUp: { code: 'ArrowUp', key: 'ArrowUp', keyCode: 38 },
  ArrowRight: { code: 'ArrowRight', key: 'ArrowRight', keyCode: 39 },
  ArrowDown: { code: 'ArrowDown', key: 'ArrowDown', keyCode: 40 },
};

class Page {
  constructor(browser, targetId, sessionId) {
    this.browser = browser;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.handlers = { console: [], pageerror: [], requestfailed: [] };
    this.urls = new Map();  // request id -> address
    this.loaded = null;
    this.failing = null;  // a pattern of addresses to refuse
    browser.listeners.set(sessionId, (method, params) => this.event(method, params));
    const send = (method, params) => this.send(method, params);
    this.keyboard = {
      down: (name) => send('Input.dispatchKeyEvent', { type: Keys[name].text ? 'keyDown' : 'rawKeyDown', ...this.key(name) }),
      up: (name) => send('Input.dispatchKeyEvent', { type: 'keyUp', ...this.key(name), text: undefined }),
    };
    this.mouse = {
      click: async (x, y) => {
        await send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 });
        await send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 });
      },
    };
    this.touchscreen = {
      touchStart: (x, y) => send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] }),
      touchEnd: () => send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }),
      tap: async (x, y) => {
        await send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        await send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      },
    };
  }

  key(name) {
    const { code, key, keyCode, text } = Keys[name];
    return { code, key, text, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
  }

  send(method, params) { return this.browser.send(method, params, this.sessionId); }

  async start() {
    for (const domain of ['Page', 'Runtime', 'Log', 'Network']) await this.send(`${domain}.enable`);
  }

  on(what, handler) { this.handlers[what].push(handler); }

  emit(what, value) { for (const handler of this.handlers[what]) handler(value); }

  event(method, params) {
    switch (method) {
      case 'Runtime.consoleAPICalled': {
        const text = params.args.map((a) => (a.value !== undefined ? String(a.value) : a.description ?? '')).join(' ');
        this.emit('console', { type: params.type === 'warning' ? 'warn' : params.type, text });
        break;
      }
      case 'Log.entryAdded':
        // The browser's own complaints (a resource that failed, a deprecation).
        this.emit('console', { type: params.entry.level === 'warning' ? 'warn' : params.entry.level, text: params.entry.text });
        break;
      case 'Runtime.exceptionThrown': {
        const details = params.exceptionDetails;
        this.emit('pageerror', details.exception?.description ?? details.text);
        break;
      }
      case 'Network.requestWillBeSent':
        this.urls.set(params.requestId, params.request.url);
        break;
      case 'Network.loadingFailed':
        this.emit('requestfailed', this.urls.get(params.requestId) ?? params.requestId);
        break;
      case 'Page.loadEventFired':
        this.loaded?.();
        break;
      case 'Fetch.requestPaused':
        if (this.failing && this.failing.test(params.request.url))
          this.send('Fetch.failRequest', { requestId: params.requestId, errorReason: 'Failed' }).catch(() => {});
        else this.send('Fetch.continueRequest', { requestId: params.requestId }).catch(() => {});
        break;
      default:
        break;
    }
  }

  async setViewport({ width, height, hasTouch = false }) {
    await this.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: false });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: hasTouch, maxTouchPoints: hasTouch ? 5 : 1 });
  }

  // Runs fn(...args) in every document this page loads from now on, first.
  evaluateOnNewDocument(fn, ...args) {
    return this.send('Page.addScriptToEvaluateOnNewDocument',
      { source: `(${fn})(${args.map((a) => JSON.stringify(a)).join(',')})` });
  }

  // fn(...args) in the page; its (awaited) value, which must survive JSON.
  async evaluate(fn, ...args) {
    const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
      expression: `(${fn})(${args.map((a) => JSON.stringify(a)).join(',')})`,
      awaitPromise: true, returnByValue: true,
    });
    if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
    return result.value;
  }

  // Addresses matching `pattern` fail as a lost connection would.
  async refuse(pattern) {
    this.failing = pattern;
    await this.send('Fetch.enable', { patterns: [{ urlPattern: '*' }] });
  }

  waitForLoad(seconds = 60) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no load event within ${seconds} s`)), seconds * 1000);
      this.loaded = () => { clearTimeout(timer); this.loaded = null; resolve(); };
    });
  }

  async goto(url) {
    const loaded = this.waitForLoad();
    await this.send('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    const loaded = this.waitForLoad();
    await this.send('Page.reload');
    await loaded;
  }

  // The box of the first element `selector` finds, in the page's pixels.
  boundingBox(selector) {
    return this.evaluate((s) => {
      const r = document.querySelector(s).getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }, selector);
  }

  close() { return this.browser.send('Target.closeTarget', { targetId: this.targetId }); }
}
