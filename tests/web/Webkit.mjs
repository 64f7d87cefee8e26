// The browser build in WebKitGTK, Safari's engine, driven over WebDriver by
// WebKitWebDriver and its MiniBrowser: the page starts with no error in the
// console, the results can be copied, a typed altitude changes them, and
// "Beenden" with Enter ends the program. MiniBrowser needs a display (web.sh
// gives it an Xvfb of its own).
//   node Webkit.mjs <folder> [folder for the screenshot]
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { dienen, miniBrowser, mitschnitt } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const arbeitsordner = mkdtempSync(path.join(process.argv[3] ? path.resolve(process.argv[3]) : tmpdir(), 'webkit-'));
const titel = 'Schnee- und Eislasten  (ÖNorm B 4013)';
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
    assert.fail(`${was}: nicht erreicht`);
  };
  const handlung = (aktionen) => wd('POST', `${s}/actions`, { actions: aktionen });
  const maus = (schritte) => handlung([{ type: 'pointer', id: 'maus', parameters: { pointerType: 'mouse' }, actions: schritte }]);
  const klick = (x, y) => maus([{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
                                { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }]);
  const tasten = (folge) => handlung([{ type: 'key', id: 'tasten', actions: folge }]);
  const strg = (taste) => tasten([{ type: 'keyDown', value: '\uE009' }, { type: 'keyDown', value: taste },
                                  { type: 'keyUp', value: taste }, { type: 'keyUp', value: '\uE009' }]);
  const tippe = (text) => tasten([...text].flatMap((z) => [{ type: 'keyDown', value: z }, { type: 'keyUp', value: z }]));

  await wd('POST', `${s}/url`, { url: adresse });
  await warteAuf('return document.getElementById("laden").hidden', 'Programm gestartet');
  const haupt = await warteAuf(`
    const wurzel = document.querySelector('#qt-shadow-container')?.shadowRoot;
    const f = [...(wurzel?.querySelectorAll('.qt-window') ?? [])]
      .find((e) => e.querySelector('.window-name')?.textContent === ${JSON.stringify(titel)});
    const r = f?.querySelector('.qt-window-contents').getBoundingClientRect();
    return r && { x: r.x, y: r.y };`, 'Hauptfenster');
  const komma = (await skript('return navigator.language')).startsWith('de') ? ',' : '.';
  const z = (text) => text.replaceAll(',', komma);

  const kopiere = async (y) => {
    const vorher = await skript('return window.mitschnitt.kopiert.length');
    await maus([{ type: 'pointerMove', x: Math.round(haupt.x + 50), y: Math.round(haupt.y + y) },
                { type: 'pointerDown', button: 0 },
                { type: 'pointerMove', x: Math.round(haupt.x + 480), y: Math.round(haupt.y + y), duration: 200 },
                { type: 'pointerUp', button: 0 }]);
    await strg('c');
    return warteAuf(`return window.mitschnitt.kopiert[${vorher}]`, 'kopierter Text');
  };
  assert.equal(await kopiere(314), z('Schneeregellast = 1,68  kN/m²'));
  await klick(haupt.x + 80, haupt.y + 241);
  await strg('a');
  await tippe('1000');
  assert.equal(await kopiere(346), z('nominelle Schneelast = 3,65  kN/m²'));
  writeFileSync(path.join(arbeitsordner, 'Webkit.png'), Buffer.from(await wd('GET', `${s}/screenshot`), 'base64'));

  await klick(haupt.x + 452, haupt.y + 408);
  // Enter goes to the active window, which the box is once Qt has moved the
  // keyboard to it.
  await warteAuf(`return [...document.querySelector('#qt-shadow-container').shadowRoot.querySelectorAll('.qt-window')]
                    .some((e) => e.querySelector('.window-name')?.textContent === 'Abfrage' &&
                                 !e.classList.contains('inactive'))`, 'Abfrage');
  await tasten([{ type: 'keyDown', value: '\uE007' }, { type: 'keyUp', value: '\uE007' }]);
  await warteAuf('return !document.getElementById("beendet").hidden', 'Ende nach Enter');
  assert.deepEqual(await skript('return window.mitschnitt.fehler'), []);
  console.log(`Seitentest WebKit: bestanden (${await skript('return navigator.userAgent.match(/Version\\/\\S+/)?.[0]')})`);
} finally {
  if (sitzung)
    await wd('DELETE', `/session/${sitzung}`).catch(() => {});
  treiber.kill();
  server.close();
}
