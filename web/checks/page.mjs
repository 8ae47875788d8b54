// The browser game as a player meets it, in Debian's headless chromium:
//   node web/checks/page.mjs SITE_DIR WORK_DIR
// WORK_DIR holds what tests/web/page_checks.sh prepared: one_step/Levels.dat
// and Rec.dat (a one-level game whose record two steps right beat),
// fixture/Levels.dat and Rec.dat with whole_game.tape (the recorded whole
// game). The checks leave there menu.png (the menu as the page drew it),
// record_before.png and record_after.png (the menu before and after a record),
// verify.txt (what --verify printed in the page) and log.txt (the pages'
// consoles). Each check prints "ok ..." or "FAIL: ..."; the exit status is 1
// when one failed.
import { launch } from './chromium.mjs';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { serve } from './serve.mjs';

const [site, work] = process.argv.slice(2).map((p) => resolve(p));
if (!site || !work) {
  console.error('usage: page.mjs SITE_DIR WORK_DIR');
  process.exit(2);
}

const log = [];
let failed = false;
const ok = (what) => console.log(`ok   ${what}`);
const fail = (what) => {
  console.log(`FAIL: ${what}`);
  failed = true;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// A key pressed as a person does: the game looks at the keys once a tick.
async function press(page, key) {
  await page.keyboard.down(key);
  await sleep(150);
  await page.keyboard.up(key);
}
async function until(what, seconds, test) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) throw new Error(`${what}: not within ${seconds} s`);
    await sleep(100);
  }
}

const language = process.env.TARVIK_WEB_LANG === 'en' ? 'en-GB' : 'ru-RU';
const { server, url } = await serve(site);
const profiles = [];
// A browser on a new profile, or on the given one (a browser started again).
async function newBrowser(profile = null, browserLanguage = language) {
  if (!profile) {
    profile = await mkdtemp(join(tmpdir(), 'tarvik-chromium-'));
    profiles.push(profile);
  }
  return launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    userDataDir: profile,
    // The browser's language is the one the desktop's menu was shot in.
    args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--no-first-run', `--accept-lang=${browserLanguage}`],
  });
}

// A page of the game with its console watched. `launch` becomes the page's
// window.tarvikLaunch: the program's arguments, files (base64) and folder.
async function open(browser, name, { launch, touch = false, before } = {}) {
  const page = await browser.newPage();
  const page_ = { page, lines: [], problems: [] };
  page.on('console', ({ type, text }) => {
    page_.lines.push(text);
    log.push(`[${name}] ${type}: ${text}`);
    if (type === 'error') page_.problems.push(`console error: ${text}`);
  });
  page.on('pageerror', (error) => page_.problems.push(`page error: ${error}`));
  page.on('requestfailed', (url) => page_.problems.push(`request failed: ${url}`));
  await page.setViewport({ width: 1280, height: 1000, hasTouch: touch });
  if (launch) {
    await page.evaluateOnNewDocument((given) => {
      const files = {};
      for (const [path, base64] of Object.entries(given.files || {}))
        files[path] = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      window.tarvikLaunch = { ...given, files };
    }, launch);
  }
  if (before) await before(page);
  await page.goto(url);
  return page_;
}

// The canvas's own pixels (800 x 600, whatever the page's scale) as a PNG.
async function canvasPng(page) {
  const data = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
  return Buffer.from(data.split(',')[1], 'base64');
}
// The largest channel value in a box of the canvas: 0 while nothing is drawn there.
function brightest(page, x, y, w, h) {
  return page.evaluate((box) => {
    const context = document.getElementById('canvas').getContext('2d');
    const { data } = context.getImageData(box.x, box.y, box.w, box.h);
    let most = 0;
    for (let i = 0; i < data.length; i += 4) most = Math.max(most, data[i], data[i + 1], data[i + 2]);
    return most;
  }, { x, y, w, h });
}
// How many of the canvas's pixels differ from the given snapshot (RGBA bytes).
async function snapshot(page) {
  return page.evaluate(() => {
    const context = document.getElementById('canvas').getContext('2d');
    return Array.from(context.getImageData(0, 0, 800, 600).data);
  });
}
function changed(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 4) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n++;
  return n;
}
const Title = { x: 408, y: 26, w: 300, h: 140 };
async function menuShown(page) {
  await until('the menu', 60, async () => (await brightest(page, Title.x, Title.y, Title.w, Title.h)) > 0);
  await sleep(1000);
}
const playerRecord = (page) =>
  page.evaluate(() => {
    try {
      return Array.from(Module.FS.readFile('/player/Rec.dat'));
    } catch {
      return null;
    }
  });
const same = (a, b) => a && b && a.length === b.length && a.every((x, i) => x === b[i]);
function noProblems(p, what) {
  if (p.problems.length) fail(`${what}: ${p.problems.join('; ')}`);
  else ok(`${what}: no console error`);
}

const b64 = async (path) => (await readFile(path)).toString('base64');
const oneStep = {
  files: {
    '/data/Levels.dat': await b64(join(work, 'one_step/Levels.dat')),
    '/data/Rec.dat': await b64(join(work, 'one_step/Rec.dat')),
  },
};

// Types on a real keyboard layout, key by key: each letter as the key that
// gives it (its code) and the letter it gives (its key), as a Russian or an
// English layout sends them; the browser makes the keypress from that.
async function typeOnLayout(page, keys) {
  for (const [code, key, shift] of keys) {
    const common = { code, key, modifiers: shift ? 8 : 0 };
    await page.send('Input.dispatchKeyEvent', { type: 'keyDown', text: key, unmodifiedText: key, ...common });
    await sleep(60);
    await page.send('Input.dispatchKeyEvent', { type: 'keyUp', ...common });
    await sleep(60);
  }
}
// The name in a Rec.dat's bytes: a length, then the name in Windows-1251.
function recordName(bytes) {
  const data = Uint8Array.from(bytes);
  const length = new DataView(data.buffer).getInt32(0, true);
  const name = data.subarray(4, 4 + length);
  const end = name.indexOf(0);
  return new TextDecoder('windows-1251').decode(end < 0 ? name : name.subarray(0, end));
}

// held(page, press, release, seconds, test): presses, waits for test, releases.
async function held(press, release, what, seconds, test) {
  await press();
  try {
    return await until(what, seconds, test);
  } finally {
    await release();
  }
}

let browser;
try {
  // 1. The page as shipped: it loads clean, its menu is the desktop's, Return
  // starts a game and Right walks in it.
  browser = await newBrowser();
  {
    const p = await open(browser, 'menu');
    const { page } = p;
    await menuShown(page);
    await writeFile(join(work, 'menu.png'), await canvasPng(page));
    const scale = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().width / 800);
    if (scale !== 1) fail(`the frame is shown at ${scale}, not 1, in a 1280 x 1000 window`);
    const menu = await snapshot(page);
    await press(page, 'Enter');
    const started = await until('a game after Return', 20, async () => changed(menu, await snapshot(page)) > 100000);
    await sleep(1500);
    const standing = await snapshot(page);
    await page.keyboard.down('ArrowRight');
    await sleep(1500);
    await page.keyboard.up('ArrowRight');
    const walked = changed(standing, await snapshot(page));
    if (!started) fail('Return on the menu started no game');
    else if (walked < 500) fail(`Right held for 1.5 s changed ${walked} pixels`);
    else ok(`Return started a game; Right held for 1.5 s changed ${walked} pixels`);
    noProblems(p, 'the shipped page');
    await page.close();
  }

  // 2. A record: the one-step level beaten by keys, saved to the browser's
  // storage, and there (and in the menu) after a reload and after the
  // browser is started again.
  {
    const p = await open(browser, 'record', { launch: oneStep });
    const { page } = p;
    await menuShown(page);
    const seed = await playerRecord(page);
    await writeFile(join(work, 'record_before.png'), await canvasPng(page));
    const menuBefore = await snapshot(page);
    // The player's name, typed in the options on a Russian layout and then
    // an English one: the menu's second item, the name field has the focus.
    const box = await page.boundingBox('#canvas');
    await page.mouse.click(box.x + 150, box.y + 108);
    await sleep(1500);
    await typeOnLayout(page, [['Comma', 'Б', true], ['KeyJ', 'о'], ['Comma', 'б'], ['Backquote', 'ё'], ['KeyH', 'р'],
      ['Space', ' '], ['KeyB', 'B', true], ['KeyO', 'o']]);
    await writeFile(join(work, 'typed.png'), await canvasPng(page));
    await page.mouse.click(box.x + 400, box.y + 394);  // "done"
    await sleep(1000);
    await page.mouse.click(box.x + 150, box.y + 60);  // "new game"
    await sleep(1500);
    const beaten = await held(() => page.keyboard.down('ArrowRight'), () => page.keyboard.up('ArrowRight'),
      'a beaten record', 40, async () => {
        const now = await playerRecord(page);
        return now && !same(now, seed) && now;
      });
    await until('the record kept in the browser', 20, () => p.lines.includes('tarvik: player files kept'));
    const name = recordName(beaten);
    if (name !== 'Бобёр Bo') fail(`the name typed on Russian and English layouts was saved as "${name}"`);
    else ok(`keys: a name typed on two layouts, Return and Right held played the one-step level: record "${name}"`);
    await page.reload();
    await menuShown(page);
    const after = await playerRecord(page);
    await writeFile(join(work, 'record_after.png'), await canvasPng(page));
    // The record line, across the foot of the menu.
    const recordLine = (pixels) => pixels.slice(4 * 800 * 530, 4 * 800 * 580);
    const lineChanged = changed(recordLine(menuBefore), recordLine(await snapshot(page)));
    if (!same(after, beaten)) fail('after a reload the player\'s Rec.dat is not the record just made');
    else if (lineChanged === 0) fail('after a reload the menu\'s record line is the old one');
    else ok(`after a reload the record made is the player's Rec.dat, and the menu's record line shows it (${lineChanged} pixels changed)`);
    noProblems(p, 'the record page');
    await page.close();
  }
  await browser.close();
  {
    // The browser started again on the same profile.
    browser = await newBrowser(profiles[0]);
    const p = await open(browser, 'restart', { launch: oneStep });
    await menuShown(p.page);
    const kept = await playerRecord(p.page);
    if (recordName(kept ?? [0, 0, 0, 0]) !== 'Бобёр Bo') fail('after the browser started again the record is gone');
    else ok('the record is there after the browser started again');
    noProblems(p, 'the page after a restart');
    await browser.close();
  }

  // 3. Touch: the on-screen keys show on a touch screen, and a tap on Enter
  // and a held right arrow play the one-step level.
  browser = await newBrowser();
  {
    const p = await open(browser, 'touch', { launch: oneStep, touch: true });
    const { page } = p;
    await menuShown(page);
    const shown = await page.evaluate(() => !document.getElementById('touch').hidden);
    if (!shown) fail('no touch keys on a touch screen');
    const seed = await playerRecord(page);
    const centre = async (selector) => {
      const box = await page.boundingBox(selector);
      return [box.x + box.width / 2, box.y + box.height / 2];
    };
    await page.touchscreen.tap(...(await centre('#touch button[data-code="Enter"]')));
    await sleep(1500);
    const right = await centre('#touch button[data-code="ArrowRight"]');
    await held(() => page.touchscreen.touchStart(...right), () => page.touchscreen.touchEnd(), 'a record by touch', 40,
      async () => {
        const now = await playerRecord(page);
        return now && !same(now, seed);
      });
    ok('touch: a tap on Enter and the held right arrow played the level');
    noProblems(p, 'the touch page');
    await page.close();
  }

  // 4. A gamepad, as the browser reports one (a standard-mapping pad the page
  // sees through navigator.getGamepads): A starts a game, the D-pad walks.
  // A profile of its own: the touch game's record is not to be beaten twice.
  await browser.close();
  browser = await newBrowser();
  {
    const fakePad = () => {
      const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
      const pad = { id: 'Test pad (STANDARD GAMEPAD)', index: 0, mapping: 'standard', connected: true, timestamp: 1,
        axes: [0, 0, 0, 0], buttons };
      navigator.getGamepads = () => [pad, null, null, null];
      window.testPad = (button, down) => {
        buttons[button] = { pressed: down, touched: down, value: down ? 1 : 0 };
        pad.timestamp += 1;
      };
    };
    const p = await open(browser, 'gamepad', { launch: oneStep, before: (page) => page.evaluateOnNewDocument(fakePad) });
    const { page } = p;
    await menuShown(page);
    const seed = await playerRecord(page);
    const button = async (index, ms) => {
      await page.evaluate((i) => window.testPad(i, true), index);
      await sleep(ms);
      await page.evaluate((i) => window.testPad(i, false), index);
    };
    const PadA = 0;
    const PadRight = 15;
    await button(PadA, 200);
    await sleep(1500);
    await held(() => page.evaluate((i) => window.testPad(i, true), PadRight),
      () => page.evaluate((i) => window.testPad(i, false), PadRight), 'a record by gamepad', 40, async () => {
        const now = await playerRecord(page);
        return now && !same(now, seed);
      });
    ok('gamepad: A started a game and the held D-pad right played the level');
    noProblems(p, 'the gamepad page');
    await page.close();
  }

  // 5. The recorded whole game, verified in the page.
  {
    const fixture = join(work, 'fixture');
    const launch = {
      folder: '/fixture',
      arguments: ['--lang', 'en', '--verify', '/fixture/whole_game.tape'],
      files: {
        '/fixture/Levels.dat': await b64(join(fixture, 'Levels.dat')),
        '/fixture/Rec.dat': await b64(join(fixture, 'Rec.dat')),
        '/fixture/whole_game.tape': await b64(join(fixture, 'whole_game.tape')),
      },
    };
    const p = await open(browser, 'verify', { launch });
    await until('the verified tape', 120, () => p.lines.some((l) => l.startsWith('tarvik: the game ended')));
    const printed = p.lines.filter((l) => !l.startsWith('tarvik: '));
    await writeFile(join(work, 'verify.txt'), printed.map((l) => `${l}\n`).join(''));
    const end = p.lines.find((l) => l.startsWith('tarvik: the game ended'));
    if (end !== 'tarvik: the game ended (0)') fail(`--verify in the page: ${end}`);
    await p.page.close();
  }

  // 6. Faults, and the page's own language: without WebAssembly in a browser
  // of the other language, without the data in this one; each message, and
  // the page's words, in its browser's language.
  const inRussian = (text) => /[а-яё]/i.test(text);
  const noticeShown = (page) => until('the message', 20, () =>
    page.evaluate(() => document.getElementById('notice').classList.contains('fault') &&
      document.getElementById('notice-text').textContent));
  {
    const other = language === 'ru-RU' ? 'en-GB' : 'ru-RU';
    const otherBrowser = await newBrowser(null, other);
    const p = await open(otherBrowser, 'no-wasm', { before: (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }) });
    const text = await noticeShown(p.page);
    const heading = await p.page.evaluate(() => document.querySelector('[data-text="keys-title"]').textContent);
    const wanted = other === 'ru-RU';
    if (!/WebAssembly/.test(text) || inRussian(text) !== wanted || inRussian(heading) !== wanted)
      fail(`a ${other} browser without WebAssembly: "${text}", the keys' heading "${heading}"`);
    else ok(`a ${other} browser without WebAssembly: "${text}", the keys' heading "${heading}"`);
    await otherBrowser.close();
  }
  {
    const p = await open(browser, 'no-data', { before: (page) => page.refuse(/tarvik\.data$/) });
    const text = await noticeShown(p.page);
    if (!/tarvik|загрузить|loaded/.test(text) || inRussian(text) !== (language === 'ru-RU'))
      fail(`a ${language} browser without the game's data: "${text}"`);
    else ok(`a ${language} browser without the game's data: "${text}"`);
    await p.page.close();
  }
} catch (error) {
  fail(error.message);
} finally {
  await writeFile(join(work, 'log.txt'), log.map((l) => `${l}\n`).join(''));
  if (browser) await browser.close().catch(() => {});
  server.close();
  for (const profile of profiles) await rm(profile, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
