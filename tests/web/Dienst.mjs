// What the page tests and the start-up benchmark share: the folder served
// from 127.0.0.1 the way a web server serves it, precompressed files
// included, and the browsers: Chromium, Firefox ESR, WebKitGTK's MiniBrowser.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { createReadStream, existsSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';

export { default as lighthouse } from 'lighthouse';
export { default as puppeteer } from 'puppeteer-core';

const arten = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.svg': 'image/svg+xml', '.ico': 'image/vnd.microsoft.icon', '.png': 'image/png',
  '.ttf': 'font/ttf', '.jpg': 'image/jpeg', '.webmanifest': 'application/manifest+json',
};

// A slow network, where a test asks for one ({ latenz: ms, rate: bytes a
// second }) and the browser cannot throttle itself: each file's body after
// the latency, at the rate, in tenths of a second.
function senden(quelle, antwort, langsam) {
  if (!langsam) {
    createReadStream(quelle).pipe(antwort);
    return;
  }
  const bytes = readFileSync(quelle);
  const stueck = Math.ceil(langsam.rate / 10);
  let ab = 0;
  const weiter = () => {
    antwort.write(bytes.subarray(ab, ab + stueck));
    ab += stueck;
    if (ab < bytes.length)
      setTimeout(weiter, 100);
    else
      antwort.end();
  };
  setTimeout(weiter, langsam.latenz);
}

function antworte(ordner, anfrage, antwort, vorspann, zaehler, langsam) {
  let name = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
  if (name.endsWith('/'))
    name += 'index.html';
  const datei = path.join(ordner, path.normalize(name));
  if (!datei.startsWith(ordner + path.sep) || !existsSync(datei) || !statSync(datei).isFile()) {
    antwort.writeHead(404).end();
    return;
  }
  const kopf = { 'Content-Type': arten[path.extname(datei)] ?? 'application/octet-stream', 'Vary': 'Accept-Encoding' };
  // A script of the test's before the page's own, where the browser's driver
  // cannot run one first (WebDriver).
  if (vorspann && path.basename(datei) === 'index.html') {
    const seite = readFileSync(datei, 'utf8').replace('<head>', `<head><script>(${vorspann})();</script>`);
    antwort.writeHead(200, kopf).end(seite);
    return;
  }
  let quelle = datei;
  if (/\bbr\b/.test(anfrage.headers['accept-encoding'] ?? '') && existsSync(datei + '.br')) {
    quelle = datei + '.br';
    kopf['Content-Encoding'] = 'br';
  }
  kopf['Content-Length'] = statSync(quelle).size;
  antwort.writeHead(200, kopf);
  zaehler?.push({ name, bytes: kopf['Content-Length'] });
  senden(quelle, antwort, langsam);
}

export function chromium() {
  if (process.env.CHROMIUM)
    return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // next name
    }
  }
  throw new Error('Kein Chromium gefunden; CHROMIUM=/pfad/zu/chromium setzen');
}

export const miniBrowser = process.env.MINIBROWSER ??
  ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser']
    .find((datei) => existsSync(datei));

export function firefox() {
  if (process.env.FIREFOX)
    return process.env.FIREFOX;
  for (const name of ['firefox-esr', 'firefox']) {
    try {
      return execFileSync('which', [name], { encoding: 'utf8' }).trim();
    } catch {
      // next name
    }
  }
  throw new Error('Kein Firefox gefunden; FIREFOX=/pfad/zu/firefox setzen');
}

// What the page hands to the browser, recorded by a script that runs before
// the page's own: every error the console or the page would show, each file
// it asks the browser to download (a link with download clicked: its name
// and address; the download itself only where herunterladen is given, into
// the folder the test set for the browser's downloads) and each address it
// opens in a new window (where the browser's PDF viewer would print).
// Self-contained, for the browser takes it as source.
export function mitschnitt(herunterladen = false) {
  const m = { fehler: [], geladen: [], geoeffnet: [] };
  window.mitschnitt = m;
  const fehler = console.error.bind(console);
  console.error = (...teile) => { m.fehler.push(teile.map(String).join(' ')); fehler(...teile); };
  window.addEventListener('error', (e) => m.fehler.push(`Seite: ${e.message}`));
  window.addEventListener('unhandledrejection', (e) => m.fehler.push(`Promise: ${e.reason}`));
  // What the page's security policy blocked: nothing may be.
  document.addEventListener('securitypolicyviolation', (e) => m.fehler.push(`CSP: ${e.violatedDirective} ${e.blockedURI} ${e.sourceFile}:${e.lineNumber} ${e.sample}`));
  const klick = HTMLAnchorElement.prototype.click;
  HTMLAnchorElement.prototype.click = function () {
    if (!this.hasAttribute('download'))
      return klick.call(this);
    m.geladen.push({ name: this.download, adresse: this.href });
    if (herunterladen)
      klick.call(this);
  };
  window.open = (adresse) => {
    m.geoeffnet.push(adresse);
    return {};
  };
  // The files behind the page's blob addresses, which the page's policy
  // lets no script fetch.
  m.dateien = {};
  const anlegen = URL.createObjectURL;
  URL.createObjectURL = (datei) => {
    const adresse = anlegen(datei);
    m.dateien[adresse] = datei;
    return adresse;
  };
}

// The bytes of the last file the page offered to download, as base64.
export function geladeneDatei() {
  const { adresse } = window.mitschnitt.geladen.at(-1);
  return window.mitschnitt.dateien[adresse].arrayBuffer().then((puffer) => {
    let text = '';
    for (const byte of new Uint8Array(puffer))
      text += String.fromCharCode(byte);
    return btoa(text);
  });
}

// The clock standing at the given time (milliseconds since 1970, UTC), for
// the page's report: the same time as the desktop's comparison case. A
// script before the page's own, self-contained; the time zone is the
// browser's (TZ).
export function uhr(zeit) {
  const Echt = Date;
  window.Date = class Date extends Echt {
    constructor(...teile) {
      super(...(teile.length ? teile : [zeit]));
    }

    static now() {
      return zeit;
    }
  };
}

// The PDF module failing as the test asks, by window.versagen, a script
// before the page's own that wraps the module as it comes: 'Speicher voll'
// leaves its writer no memory, as on a small phone (the browser grows the
// module's memory no more, and the test takes what it has), and the real
// writer aborts; 'leere Datei' has the module answer with no bytes, as the
// library's writer does where libharu fails.
export function pdfVersagen() {
  let fabrik;
  Object.defineProperty(window, 'Berichtsdatei', {
    configurable: true,
    set: (f) => { fabrik = f; },
    get: () => fabrik && ((optionen) => fabrik(optionen).then((modul) => {
      // An export's first call puts the module's own function in its
      // place: that one is kept behind the wrapper.
      const umwickeln = (name, umwickelt) => {
        let echt = modul[name];
        Object.defineProperty(modul, name, { get: () => umwickelt((...argumente) => echt(...argumente)),
                                             set: (f) => { echt = f; } });
      };
      umwickeln('_pdf', (pdf) => (...argumente) => {
        if (window.versagen !== 'Speicher voll')
          return pdf(...argumente);
        const wachsen = WebAssembly.Memory.prototype.grow;
        WebAssembly.Memory.prototype.grow = () => { throw new RangeError('WebAssembly.Memory.grow(): Out of memory'); };
        try {
          for (let n = 1 << 26; n >= 8;) {
            if (!modul._malloc(n))
              n >>= 1;
          }
          return pdf(...argumente);
        } finally {
          WebAssembly.Memory.prototype.grow = wachsen;
        }
      });
      umwickeln('_groesse', (groesse) => () => (window.versagen === 'leere Datei' ? 0 : groesse()));
      return modul;
    })),
  });
}

// Serves the folder on a free port of 127.0.0.1; the page with a script of the
// test's first, where one is given; over a slow network, where langsam says
// how slow (senden). gesendet lists each file sent, with the bytes of its
// body as they went over the wire.
export async function dienen(ordner, vorspann, langsam) {
  const gesendet = [];
  const server = createServer((anfrage, antwort) => antworte(ordner, anfrage, antwort, vorspann, gesendet, langsam));
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return { server, adresse: `http://127.0.0.1:${server.address().port}/`, gesendet };
}

// The network gone and back: the server stops, its open connections cut,
// and listens again on its port.
export async function netzWeg({ server }) {
  await new Promise((fertig) => { server.close(fertig); server.closeAllConnections(); });
}

export async function netzDa({ server, adresse }) {
  await new Promise((fertig) => server.listen(new URL(adresse).port, '127.0.0.1', fertig));
}

// A page as the build writes it: its policy names its inline style and
// script by their hashes, in that order.
function mitHashen(text) {
  const inhalte = [/<style>([\s\S]*?)<\/style>/, /<script>([\s\S]*?)<\/script>/].map((muster) => muster.exec(text)?.[1]);
  if (inhalte.includes(undefined))
    return text;
  let n = 0;
  return text.replace(/'sha256-[A-Za-z0-9+/]{43}='/g,
                      () => `'sha256-${createHash('sha256').update(inhalte[n++]).digest('base64')}'`);
}

// A new build in the folder's place, as a deploy puts it: the files under
// the new stand's names, the old ones gone.
export function neuerStand(ablage, neu) {
  const alt = readFileSync(path.join(ablage, 'index.html'), 'utf8').match(/schneelast\.(\w+)\.js/)[1];
  for (const datei of readdirSync(ablage).filter((d) => !/\.(br|gz)$/.test(d))) {
    const ort = path.join(ablage, datei);
    const neuerName = path.join(ablage, datei.replace(`.${alt}.`, `.${neu}.`));
    const text = /\.(html|js|css|webmanifest)$/.test(datei);
    writeFileSync(neuerName, text ? mitHashen(readFileSync(ort, 'utf8').replaceAll(alt, neu)) : readFileSync(ort));
    for (const kopie of [ort + '.br', ort + '.gz'])
      rmSync(kopie, { force: true });
    if (neuerName !== ort)
      rmSync(ort);
  }
}

export const argumente = [
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic',
];
// Chromium refuses to run as root without this; users are not root.
if (process.getuid?.() === 0)
  argumente.push('--no-sandbox');

// What every page test does: wait, wait for a state, open the page until its
// core is ready, type into a field key by key, and ask axe-core.
export const warte = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

export async function warteAuf(probe, was) {
  for (let versuch = 0; versuch < 300; ++versuch) {
    const wert = await probe();
    if (wert)
      return wert;
    await warte(100);
  }
  assert.fail(`${was}: nicht erreicht`);
}

export async function bereit(seite, adresse) {
  await seite.goto(adresse);
  await seite.waitForSelector('body[data-bereit]', { timeout: 30000 });
}

// The field's text replaced by typing, key by key.
export async function tippe(seite, feld, text) {
  await seite.click(feld, { count: 3 });
  await seite.keyboard.down('Control');
  await seite.keyboard.press('a');
  await seite.keyboard.up('Control');
  await seite.keyboard.press('Backspace');
  await seite.keyboard.type(text);
}

const axe = createRequire(import.meta.url)('axe-core');

// No violation of axe-core's rules in what the page shows now.
export async function pruefeZugang(seite, was) {
  await seite.evaluate(axe.source);
  const ergebnis = await seite.evaluate(async () => (await window.axe.run(document)).violations
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
  assert.deepEqual(ergebnis, [], `axe-core, ${was}`);
}

// A page that starts with the window's defaults whatever it showed before in
// this browser: the last case, which it opens again where the address names
// none, forgotten before its own scripts run; the Bearbeiter and the
// project stay. Self-contained, for the browser takes it as source.
export function ohneLetztenFall() {
  try {
    localStorage.removeItem('schneelast/Fall');
  } catch {
    // No storage: nothing kept.
  }
}

// How many entries the service worker's cache of a build holds once it has
// every file the page loads, under the name the page asks for, and the page
// itself: not the page's file and the worker's, which it keeps as './' or
// not at all, nor the manifest's screenshots, which only an install dialog
// shows.
export const imCacheDesBaus = (ablage) => readdirSync(ablage).filter((d) => !/\.(br|gz)$/.test(d) &&
  d !== 'index.html' && d !== 'dienst.js' && !d.startsWith('Ansicht')).length + 1;

// The file a download left in the folder, once whole: its path. The
// browsers write under another name first (.crdownload, .part). Firefox
// then shows the PDF in its viewer, in a tab of its own that takes the
// keyboard: the test closes it, as a user goes back to the page.
export async function heruntergeladen(seite, ordner, name) {
  const datei = await warteAuf(() => {
    const dateien = readdirSync(ordner);
    const fertig = dateien.includes(name) && !dateien.some((d) => /\.(crdownload|part)$/.test(d)) &&
      statSync(path.join(ordner, name)).size > 0;
    return fertig && path.join(ordner, name);
  }, `${name} heruntergeladen`);
  if ((await seite.browser().version()).startsWith('firefox')) {
    const betrachter = await warteAuf(async () => (await seite.browser().pages()).find((p) => p.url().startsWith('file:')),
                                      `${name} im Betrachter`);
    await betrachter.close();
    await seite.bringToFront();
  }
  return datei;
}
