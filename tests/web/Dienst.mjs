// What the page tests and the start-up benchmark share: the folder served
// from 127.0.0.1 the way a web server serves it, precompressed files
// included, and the browsers: Chromium, Firefox ESR, WebKitGTK's MiniBrowser.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

export { default as lighthouse } from 'lighthouse';
export { default as puppeteer } from 'puppeteer-core';

const arten = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.css': 'text/css', '.svg': 'image/svg+xml', '.ico': 'image/vnd.microsoft.icon', '.png': 'image/png',
  '.ttf': 'font/ttf', '.jpg': 'image/jpeg', '.webmanifest': 'application/manifest+json',
};

function antworte(ordner, anfrage, antwort, vorspann, zaehler) {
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
  createReadStream(quelle).pipe(antwort);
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
// and address, the download itself left out) and each address it opens in a
// new window (where the browser's PDF viewer would print). Self-contained,
// for the browser takes it as source.
export function mitschnitt() {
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

// Serves the folder on a free port of 127.0.0.1; the page with a script of the
// test's first, where one is given. gesendet lists each file sent, with the
// bytes of its body as they went over the wire.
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

// A comparison case's PDF as the page's module writes it, with the time
// and title block of the desktop's (tests/BerichtTest.cpp: vergleichsfall),
// as base64: the four inputs, the two-page case where none are given. The
// module must be loaded (the page loads it with its first report).
export function vergleichsdatei(fall) {
  const skript = document.querySelector('script[src*="berichtsdatei."]');
  const stand = /\.(\w+)\.js$/.exec(new URL(skript.src).pathname)[1];
  return Berichtsdatei({ locateFile: (datei) => datei.replace(/\.(\w+)$/, `.${stand}.$1`) }).then((modul) => {
    // The desktop test's title block, by field, in the order of the page's
    // dialog, which is the core's.
    const eintraege = { projekt: 'Wohnhaus Muster', ort: 'Innsbruck', bauteil: 'Dach, Pos. 1',
                        bearbeiter: 'DI Erika Muster', revision: 'B – Lastzone geprüft',
                        bemerkung: 'Nachweis für den Bestand' };
    const titel = [...document.querySelectorAll('#berichtsdialog input, #berichtsdialog textarea')]
      .map((feld) => eintraege[feld.id] ?? '')
      .map((eintrag) => `${modul.lengthBytesUTF8(eintrag)}:${eintrag}`).join('');
    const werte = [...(fall ?? [3, '1.234', 2, '30,5']), ',', titel, 2026, 12, 24, 18, 0, 60, ''];
    const argumente = werte.map((wert) => {
      if (typeof wert !== 'string')
        return wert;
      const laenge = modul.lengthBytesUTF8(wert) + 1;
      const ort = modul._malloc(laenge);
      modul.stringToUTF8(wert, ort, laenge);
      return ort;
    });
    const ort = modul._pdf(...argumente);
    let text = '';
    for (const byte of modul.HEAPU8.subarray(ort, ort + modul._groesse()))
      text += String.fromCharCode(byte);
    return btoa(text);
  });
}

export async function dienen(ordner, vorspann) {
  const gesendet = [];
  const server = createServer((anfrage, antwort) => antworte(ordner, anfrage, antwort, vorspann, gesendet));
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return { server, adresse: `http://127.0.0.1:${server.address().port}/`, gesendet };
}

export const argumente = [
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic',
];
// Chromium refuses to run as root without this; users are not root.
if (process.getuid?.() === 0)
  argumente.push('--no-sandbox');
