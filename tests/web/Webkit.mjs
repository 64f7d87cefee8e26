// The browser page in WebKitGTK, Safari's engine, driven over WebDriver by
// WebKitWebDriver and its MiniBrowser: the page starts with no error in the
// console and shows the results, a typed altitude changes them, Ctrl+S and
// OK give the report's PDF, the help opens and closes, and "Beenden" with
// Enter ends the program. Then, on a server of its own, a first visit and
// without the network: its first report and its help, and a second build
// deployed while its tab is open (as Offlinetest.mjs in Chromium and
// Firefox). MiniBrowser needs a display (web.sh gives it an Xvfb of its own).
//   node Webkit.mjs <folder> [folder for the screenshot]
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { dienen, imCacheDesBaus, miniBrowser, mitschnitt, netzDa, netzWeg, neuerStand, ohneLetztenFall } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const arbeitsordner = mkdtempSync(path.join(process.argv[3] ? path.resolve(process.argv[3]) : tmpdir(), 'webkit-'));
const warte = (ms) => new Promise((fertig) => setTimeout(fertig, ms));

async function freierPort() {
  const probe = createServer();
  await new Promise((fertig) => probe.listen(0, '127.0.0.1', fertig));
  const { port } = probe.address();
  await new Promise((fertig) => probe.close(fertig));
  return port;
}

const port = await freierPort();
const treiber = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: ['ignore', 'inherit', 'inherit'] });
const basis = `http://127.0.0.1:${port}`;

async function wd(methode, pfad, koerper) {
  const antwort = await fetch(basis + pfad, {
    method: methode, headers: { 'Content-Type': 'application/json' },
    body: koerper === undefined ? undefined : JSON.stringify(koerper),
  });
  const { value } = await antwort.json();
  if (value?.error)
    throw new Error(`WebDriver ${pfad}: ${value.error}: ${value.message}`);
  return value;
}

const { server, adresse } = await dienen(ordner, mitschnitt.toString());
const ablage = mkdtempSync(path.join(arbeitsordner, 'Server-'));
cpSync(ordner, ablage, { recursive: true });
const zweiter = await dienen(ablage, mitschnitt.toString());
let sitzung;
try {
  for (let versuch = 0; versuch < 50; ++versuch) {
    try {
      await fetch(basis + '/status');
      break;
    } catch {
      await warte(100);
    }
  }
  sitzung = (await wd('POST', '/session', { capabilities: { alwaysMatch: {
    'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
  } } })).sessionId;
  const s = `/session/${sitzung}`;
  const skript = (text, ...args) => wd('POST', `${s}/execute/sync`, { script: text, args });
  const warteAuf = async (text, was) => {
    for (let versuch = 0; versuch < 120; ++versuch) {
      const wert = await skript(text);
      if (wert)
        return wert;
      await warte(250);
    }
    assert.fail(`${was}: nicht erreicht; Fehler der Seite: ${JSON.stringify(await skript("return window.mitschnitt?.fehler"))}`);
  };
  const handlung = (aktionen) => wd('POST', `${s}/actions`, { actions: aktionen });
  const tasten = (folge) => handlung([{ type: 'key', id: 'tasten', actions: folge }]);

  await wd('POST', `${s}/url`, { url: adresse });
  await warteAuf('return document.body.hasAttribute("data-bereit")', 'Seite bereit');
  const komma = (await skript('return navigator.language')).startsWith('de') ? ',' : '.';
  const z = (text) => text.replaceAll(',', komma);
  const zeilen = () => skript('return [...document.querySelectorAll("#zeile4, #zeile5")].map((e) => e.textContent)');
  assert.deepEqual(await zeilen(), [z('Schneeregellast = 1,68  kN/m²'), z('nominelle Schneelast = 1,68  kN/m²')]);
  const element = async (css) => Object.values(await wd('POST', `${s}/element`, { using: 'css selector', value: css }))[0];
  const klick = async (css) => wd('POST', `${s}/element/${await element(css)}/click`, {});

  // Typed key by key into the altitude.
  await wd('POST', `${s}/element/${await element('#hoehe')}/clear`, {});
  await wd('POST', `${s}/element/${await element('#hoehe')}/value`, { text: '1000' });
  assert.equal((await zeilen())[1], z('nominelle Schneelast = 3,65  kN/m²'));
  writeFileSync(path.join(arbeitsordner, 'Webkit.png'), Buffer.from(await wd('GET', `${s}/screenshot`), 'base64'));

  // Ctrl+S, OK in the dialog: the report's PDF, offered to download under
  // the desktop's name; then back to the window.
  await tasten([{ type: 'keyDown', value: '\uE009' }, { type: 'keyDown', value: 's' }, { type: 'keyUp', value: 's' },
                { type: 'keyUp', value: '\uE009' }]);
  await warteAuf('return document.getElementById("berichtsdialog").open', 'Dialog Bericht');
  await klick('#berichtsdialog button[value=ok]');
  await warteAuf('return window.mitschnitt.geladen.length === 1', 'PDF');
  assert.equal(await skript('return window.mitschnitt.geladen[0].name'), 'Schneelast Lastzone B 1000 m Pultdächer 0°.pdf');
  const kopf = await wd('POST', `${s}/execute/async`, { script: `const fertig = arguments[arguments.length - 1];
    const { adresse } = window.mitschnitt.geladen[0];
    window.mitschnitt.dateien[adresse].slice(0, 8).text().then(fertig);`, args: [] });
  assert.equal(kopf, '%PDF-1.4');
  await klick('#zurueck');
  await warteAuf('return !document.getElementById("fenster").hidden', 'Zurück');

  // The help beside the window and back; the exit box, ended by Enter.
  await klick('#hilfe');
  await warteAuf('return document.getElementById("hilfefenster").open', 'Hilfe offen');
  await klick('#hilfe-beenden');
  await warteAuf('return !document.getElementById("hilfefenster").open && document.activeElement.id === "hilfe"', 'Hilfe zu');
  await klick('#beenden');
  await warteAuf('return document.getElementById("abfrage").open && document.activeElement.textContent === "OK"', 'Abfrage');
  await tasten([{ type: 'keyDown', value: '\uE007' }, { type: 'keyUp', value: '\uE007' }]);
  await warteAuf('return !document.getElementById("beendet").hidden', 'Ende nach Enter');
  assert.deepEqual(await skript('return window.mitschnitt.fehler'), []);
  console.log(`Seitentest WebKit: bestanden (${await skript('return navigator.userAgent.match(/Version\\/\\S+/)?.[0]')})`);

  // A first visit, until the service worker keeps every file of the build
  // the page loads, and the page itself.
  const dateien = imCacheDesBaus(ablage);
  const bereit = async () => {
    await warteAuf('return document.body.hasAttribute("data-bereit")', 'Seite bereit');
  };
  const imCache = async () => {
    const anzahl = `const fertig = arguments[arguments.length - 1];
      const stand = /\\.(\\w+)\\.js$/.exec(document.querySelector('script[src]').src)[1];
      caches.open('schneelast ' + location.origin + '/ ' + stand).then((c) => c.keys()).then((k) => fertig(k.length));`;
    for (let versuch = 0; versuch < 120; ++versuch) {
      if (await wd('POST', `${s}/execute/async`, { script: anzahl, args: [] }) === dateien)
        return;
      await warte(250);
    }
    assert.fail('alle Dateien im Cache: nicht erreicht');
  };
  const bericht = async (name) => {
    await klick('#bericht');
    await warteAuf('return document.getElementById("berichtsdialog").open', 'Dialog Bericht');
    await klick('#berichtsdialog button[value=ok]');
    await warteAuf(`return document.getElementById("pdf-status").textContent === "PDF bereit: ${name}"`, `PDF ${name}`);
    assert.equal(await skript('return window.mitschnitt.geladen.at(-1).name'), name);
    await klick('#zurueck');
  };
  const hilfe = async () => {
    await klick('#hilfe');
    await warteAuf('return [...document.querySelectorAll(".tafeln img")].every((b) => b.complete && b.naturalWidth > 0)',
                   'Bilder der Hilfe');
    await klick('#hilfe-beenden');
  };
  const standard = 'Schneelast Lastzone B 450 m Pultdächer 0°.pdf';
  await wd('POST', `${s}/url`, { url: zweiter.adresse });
  await bereit();
  await imCache();
  // Without the network: the tab of the first visit, and the page anew.
  await netzWeg(zweiter);
  await bericht(standard);
  await hilfe();
  await wd('POST', `${s}/url`, { url: zweiter.adresse + '?zone=D&seehoehe=1000&dach=Sheddach&neigung=20' });
  await bereit();
  await bericht('Schneelast Lastzone D 1000 m Sheddächer 20°.pdf');
  await hilfe();
  assert.deepEqual(await skript('return window.mitschnitt.fehler'), []);
  console.log('Seitentest WebKit offline: bestanden');

  // A second build in the folder while the tab is open; a tab of it starts.
  // Both with the window's defaults: the page opens the last case shown
  // where the address names none.
  await netzDa(zweiter);
  await skript(`(${ohneLetztenFall})()`);
  await wd('POST', `${s}/url`, { url: zweiter.adresse });
  await bereit();
  const alt = await wd('GET', `${s}/window`);
  neuerStand(ablage, 'feedfeedfeed');
  const neu = (await wd('POST', `${s}/window/new`, { type: 'tab' })).handle;
  await wd('POST', `${s}/window`, { handle: neu });
  await wd('POST', `${s}/url`, { url: zweiter.adresse });
  await bereit();
  assert.ok(await skript('return document.querySelector("script[src]").src.includes(".feedfeedfeed.")'));
  await bericht(standard);
  await wd('POST', `${s}/window`, { handle: alt });
  await warteAuf('return !document.getElementById("neue-version").hidden', 'der alte Tab nennt die neue Version');
  await hilfe();
  await bericht(standard);
  assert.deepEqual(await skript('return window.mitschnitt.fehler'), []);
  console.log('Seitentest WebKit neuer Stand: bestanden');
} finally {
  if (sitzung)
    await wd('DELETE', `/session/${sitzung}`).catch(() => {});
  treiber.kill();
  server.close();
  zweiter.server.close();
}
