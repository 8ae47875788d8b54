// Loads the browser build of the port probe in headless chromium, shoots its
// canvas before and after a key press and ends it with Escape.
//   node web/checks/probe.mjs SITE_DIR OUT_DIR
// Leaves OUT_DIR/start.png, key.png and log (the page's console); fails on a
// console error, a page error, or a drawing, key or exit that does not come.
import puppeteer from 'puppeteer-core';
import { mkdtemp, rm, writeFile, mkdir } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { serve } from './serve.mjs';

const [site, out] = process.argv.slice(2).map((p) => resolve(p));
if (!site || !out) {
  console.error('usage: probe.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
await mkdir(out, { recursive: true });

const lines = [];
const problems = [];
const waiters = [];
function heard(text) {
  lines.push(text);
  for (const w of waiters) if (w.text === text) w.resolve();
}
function waitFor(text, seconds) {
  if (lines.includes(text)) return Promise.resolve();
  return new Promise((resolveWait, reject) => {
    const timer = setTimeout(() => reject(new Error(`no '${text}' within ${seconds} s`)), seconds * 1000);
    waiters.push({ text, resolve: () => { clearTimeout(timer); resolveWait(); } });
  });
}

const { server, url } = await serve(site);
const profile = await mkdtemp(join(tmpdir(), 'tarvik-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--no-first-run'],
});
let failed = false;
try {
  const page = await browser.newPage();
  page.on('console', (message) => {
    heard(message.text());
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
  await page.goto(url, { waitUntil: 'load' });
  await waitFor('drawn -', 60);
  const canvas = await page.$('#canvas');
  await writeFile(join(out, 'start.png'), await canvas.screenshot());
  await page.keyboard.press('ArrowRight');
  await waitFor('drawn Right', 30);
  await writeFile(join(out, 'key.png'), await canvas.screenshot());
  await page.keyboard.press('Escape');
  await waitFor('bye', 30);
} catch (error) {
  problems.push(error.message);
} finally {
  await browser.close();
  server.close();
  await rm(profile, { recursive: true, force: true });
  await writeFile(join(out, 'log'), lines.join('\n') + '\n');
}
for (const problem of problems) {
  console.error(problem);
  failed = true;
}
process.exit(failed ? 1 : 0);
