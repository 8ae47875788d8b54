// The page around the browser game: its words in the player's language, the
// frame scaled to the window, the full screen, touch keys, the player's
// storage, and then the game itself (tarvik.js, tarvik.wasm, tarvik.data).
'use strict';

const language = /^ru\b/i.test(navigator.language || '') ? 'ru' : 'en';

// The page is written in Russian; the English words for each data-text.
const english = {
  tagline: 'A young beaver finds his way out of a dark cellar, level after level.',
  loading: 'Loading…',
  again: 'Play again',
  fullscreen: 'Full screen (F11)',
  'keys-title': 'Keys',
  'keys-walk': 'walk',
  'keys-lift': 'ride a lift',
  'keys-pause': 'pause and go on',
  'keys-escape': 'leave the game for the menu',
  'keys-f10': 'options during play (game speed)',
  'keys-skip': 'skip a level',
  'keys-f11': 'full screen and back',
  'keys-menu-key': 'Menu',
  'keys-menu': 'mouse, or ↑ ↓ and Enter',
  'keys-pad': 'A gamepad works too: the D-pad or the left stick are the arrows, A is Enter, B is Esc, Start pauses.',
  'record-note': 'The record is kept in this browser.',
  desktop: 'The game for Linux and Windows: see the',
  readme: 'read-me',
  licences: 'Licences',
};

const messages = {
  ru: {
    noWasm: 'Этот браузер не умеет WebAssembly, а без него игра не идёт. Откройте страницу в свежем Firefox, Chrome, Edge или Safari.',
    noData: 'Не удалось загрузить файлы игры. Проверьте связь и обновите страницу.',
    crashed: 'Игра остановилась из-за ошибки. Обновите страницу, чтобы начать заново.',
    ended: 'Игра закрыта.',
    noStorage: 'Браузер не даёт сохранять данные: рекорд не сохранится после закрытия страницы.',
  },
  en: {
    noWasm: 'This browser cannot run WebAssembly, which the game needs. Open the page in a recent Firefox, Chrome, Edge or Safari.',
    noData: 'The game files could not be loaded. Check the connection and reload the page.',
    crashed: 'The game stopped on an error. Reload the page to start again.',
    ended: 'The game is closed.',
    noStorage: 'This browser keeps no data for the page: the record will be lost when the page closes.',
  },
}[language];

document.documentElement.lang = language;
if (language !== 'ru') {
  for (const element of document.querySelectorAll('[data-text]')) {
    const text = english[element.dataset.text];
    if (text) element.textContent = text;
  }
}

const stage = document.getElementById('stage');
const canvas = document.getElementById('canvas');
const notice = document.getElementById('notice');
const noticeText = document.getElementById('notice-text');
const again = document.getElementById('again');
const FrameWidth = 800;
const FrameHeight = 600;

function show(text, { fault = false, offerAgain = false } = {}) {
  noticeText.textContent = text;
  notice.classList.toggle('fault', fault);
  again.hidden = !offerAgain;
  notice.hidden = false;
}
again.addEventListener('click', () => location.reload());

// The frame at the largest whole scale that fits, smaller only when even
// one step does not (a phone), never blurred.
function fit() {
  const full = document.fullscreenElement === stage;
  const width = full ? window.innerWidth : document.documentElement.clientWidth;
  const height = full ? window.innerHeight : Math.max(240, window.innerHeight - stage.getBoundingClientRect().top - 8);
  const room = Math.min(width / FrameWidth, height / FrameHeight);
  const scale = room >= 1 ? Math.floor(room) : room;
  canvas.style.width = `${Math.floor(FrameWidth * scale)}px`;
  canvas.style.height = `${Math.floor(FrameHeight * scale)}px`;
}
window.addEventListener('resize', fit);
document.addEventListener('fullscreenchange', fit);
fit();

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else if (stage.requestFullscreen) stage.requestFullscreen().catch(() => {});
}
document.getElementById('fullscreen').addEventListener('click', () => {
  toggleFullscreen();
  canvas.focus();
});

// F11 and Alt+Enter switch the full screen, as on the desktop; the page does
// it (a browser allows it only inside the key's own event) and the game never
// sees them.
function switchesFullscreen(event) {
  return event.code === 'F11' || (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter'));
}
for (const type of ['keydown', 'keyup', 'keypress']) {
  window.addEventListener(type, (event) => {
    if (!switchesFullscreen(event)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    if (type === 'keydown' && !event.repeat) toggleFullscreen();
  }, true);
}

// Touch keys: a held button is a held key. A tap holds it at least a few
// ticks of the game, so that a short touch still takes a step.
const MinimumHoldMs = 120;
function touchKeys() {
  const panel = document.getElementById('touch');
  panel.hidden = false;
  for (const button of panel.querySelectorAll('button')) {
    const init = { code: button.dataset.code, key: button.dataset.key, bubbles: true, cancelable: true };
    let downAt = 0;
    let releaseTimer = 0;
    const release = () => {
      if (!downAt) return;
      downAt = 0;
      button.classList.remove('held');
      window.dispatchEvent(new KeyboardEvent('keyup', init));
    };
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      button.setPointerCapture(event.pointerId);
      clearTimeout(releaseTimer);
      if (downAt) return;
      downAt = performance.now();
      button.classList.add('held');
      window.dispatchEvent(new KeyboardEvent('keydown', init));
    });
    const up = () => {
      if (!downAt) return;
      const held = performance.now() - downAt;
      if (held >= MinimumHoldMs) release();
      else releaseTimer = setTimeout(release, MinimumHoldMs - held);
    };
    button.addEventListener('pointerup', up);
    button.addEventListener('pointercancel', up);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }
}
if (window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0) touchKeys();

// The player's folder is the browser's storage (IndexedDB) mounted at
// /player: read in before the game starts, written back after each save of
// the game, one write at a time.
let keeping = false;
let keepAgain = false;
function keepPlayerFiles() {
  if (keeping) {
    keepAgain = true;
    return;
  }
  keeping = true;
  Module.FS.syncfs(false, (error) => {
    keeping = false;
    if (error) console.warn(`tarvik: the record could not be kept: ${error}`);
    else console.log('tarvik: player files kept');
    if (keepAgain) {
      keepAgain = false;
      keepPlayerFiles();
    }
  });
}

function readPlayerFiles() {
  const fs = Module.FS;
  fs.mkdir('/player');
  fs.mount(Module.IDBFS ?? IDBFS, {}, '/player');
  Module.addRunDependency('player-files');
  fs.syncfs(true, (error) => {
    if (error) {
      console.warn(`tarvik: the browser's storage cannot be read: ${error}`);
      show(messages.noStorage);
      setTimeout(() => { notice.hidden = true; }, 6000);
    }
    Module.removeRunDependency('player-files');
  });
}

// A page that embeds the game (the project's checks do) may name the
// program's arguments, files to put in its file system and the folder it
// starts in (a folder with a Levels.dat is a game folder, as on the desktop).
const launch = window.tarvikLaunch || {};

var Module = {
  canvas,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  preRun: [readPlayerFiles],
  tarvikKeepPlayerFiles: keepPlayerFiles,
  onRuntimeInitialized() {
    const fs = Module.FS;
    for (const [path, bytes] of Object.entries(launch.files || {})) {
      fs.mkdirTree(path.replace(/\/[^/]*$/, '') || '/');
      fs.writeFile(path, bytes);
    }
    if (launch.folder) fs.chdir(launch.folder);
    notice.hidden = true;
    canvas.focus();
    Module.callMain(launch.arguments || []);
  },
  onExit(status) {
    console.log(`tarvik: the game ended (${status})`);
    show(messages.ended, { offerAgain: true });
  },
  onAbort(what) {
    console.error(`tarvik: ${what}`);
    show(messages.crashed, { fault: true, offerAgain: true });
  },
};

if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  show(messages.noWasm, { fault: true });
} else {
  // The data package and the program load as the script asks for them; a
  // failure there surfaces as an error of the page.
  window.addEventListener('error', (event) => {
    if (/tarvik\.(data|wasm)|NetworkError|Failed to fetch|both async and sync fetching/i.test(String(event.message)))
      show(messages.noData, { fault: true, offerAgain: true });
  });
  window.addEventListener('unhandledrejection', (event) => {
    if (/tarvik\.(data|wasm)|NetworkError|Failed to fetch|both async and sync fetching/i.test(String(event.reason)))
      show(messages.noData, { fault: true, offerAgain: true });
  });
  const script = document.createElement('script');
  script.src = 'tarvik.js';
  script.onerror = () => show(messages.noData, { fault: true, offerAgain: true });
  document.body.appendChild(script);
}
