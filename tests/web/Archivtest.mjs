// The page's reports as an archive takes them in: the desktop's table of
// cases (tests/BerichtTest.cpp: archivfaelle), each typed into the window,
// Ctrl+S, the title block pasted, OK, and the PDF that the page then offers
// to download, in headless Chromium and Firefox ESR under each time zone of
// tests/zeitzonen.txt (the browser's own, from TZ as on the desktop); then
// PDFBox Preflight (tests/preflight.sh) must find every file a valid
// PDF/A-1b with its zone's offset.
//   node Archivtest.mjs <folder of the page> <folder for the reports>
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { argumente, chromium, dienen, firefox, geladeneDatei, mitschnitt, puppeteer, tippe, warteAuf } from './Dienst.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const ordner = path.resolve(process.argv[2] ?? 'build-web');
const archiv = path.resolve(process.argv[3] ?? 'build-wasm/archiv');
const zeitzonen = readFileSync(path.join(hier, '..', 'zeitzonen.txt'), 'utf8').split('\n')
  .filter((zeile) => zeile && !zeile.startsWith('#'));

// The title block by the dialog's fields.
const titelblock = { projekt: 'Wohnhaus Muster', ort: 'Innsbruck', bauteil: 'Dach, Pos. 1', bearbeiter: 'DI Erika Muster',
                     revision: 'B – Lastzone geprüft', bemerkung: 'Nachweis für den Bestand' };
const wort = 'Schneelast über dem Gründach ';
const lang = wort.repeat(4).slice(0, 100);
const bemerkung = Array.from({ length: 40 }, (_, i) => `${i + 1}. ${wort.repeat(6).trim()}`).join('\n');
const lange = Object.fromEntries(Object.keys(titelblock).map((id) => [id, id === 'bemerkung' ? bemerkung : lang]));
// The list entries by index, the fields as typed, the title block, and what
// the sheet shows of the case the row is named for.
const faelle = {
  kurz: [1, '450', 0, '0', titelblock, 'Aufgestellt'],
  lang: [3, '800', 1, '45', lange, 'Seite 2 von'],
  warnungen: [1, '1.234', 2, '30,5', titelblock, 'Achtung'],
  unwirklich: [1, '4000', 0, '0', titelblock, 'Dieses Blatt ist weder zu prüfen noch zu unterschreiben.'],
  unendlich: [1, '1e308', 3, '75', titelblock, 'nominelle Schneelast = — kN/m²'],
  ohneTitelblock: [1, '450', 0, '0', {}, 'Aufgestellt'],
  // Characters the faces lack: the sheet prints the white square.
  zeichenOhneSchrift: [1, '450', 0, '0', { projekt: 'Wohnhaus Жуков \u6F22 \uFB01rst \u2713',
                                           bearbeiter: 'Ing. Müller\u001ELüdenscheidt' }, 'Wohnhaus □□□□□ □ □rst □'],
};

const motoren = {
  Chromium: (zone) => puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente,
                                         env: { ...process.env, TZ: zone } }),
  Firefox: (zone) => puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true,
                                        env: { ...process.env, TZ: zone } }),
};

// One case through the window and the dialog; the PDF as the page offers it.
async function bericht(seite, [zone, hoehe, dach, neigung, eintraege, merkmal], datei) {
  for (const [liste, index] of [['#zone', zone], ['#dach', dach]])
    await seite.select(liste, await seite.$eval(liste, (l, i) => l.options[i].value, index));
  await tippe(seite, '#hoehe', hoehe);
  await tippe(seite, '#neigung', neigung);
  const bisher = await seite.evaluate(() => window.mitschnitt.geladen.length);
  await seite.keyboard.down('Control');
  await seite.keyboard.press('s');
  await seite.keyboard.up('Control');
  await seite.waitForSelector('#berichtsdialog[open]');
  // Pasted, as QTest's window tests fill the desktop's dialog.
  await seite.evaluate((texte) => {
    for (const feld of document.querySelectorAll('#berichtsdialog input, #berichtsdialog textarea')) {
      feld.value = texte[feld.id] ?? '';
      feld.dispatchEvent(new Event('input'));
    }
  }, eintraege);
  await seite.click('#projekt');
  await seite.keyboard.press('Enter');
  await seite.waitForSelector('#berichtsansicht:not([hidden])');
  await warteAuf(() => seite.evaluate((n) => window.mitschnitt.geladen.length > n, bisher),
                 `das PDF (${await seite.$eval('#pdf-status', (e) => e.textContent)})`);
  writeFileSync(datei, Buffer.from(await seite.evaluate(geladeneDatei), 'base64'));
  const text = execFileSync('pdftotext', ['-enc', 'UTF-8', datei, '-'], { encoding: 'utf8' });
  assert.ok(text.replaceAll('\u00a0', ' ').replace(/\s+/g, ' ').includes(merkmal), `${merkmal} in ${datei}`);
  await seite.click('#zurueck');
  await seite.waitForSelector('#fenster:not([hidden])');
}

const { server, adresse } = await dienen(ordner);
const pruefen = [];
try {
  rmSync(archiv, { recursive: true, force: true });
  for (const [motor, starten] of Object.entries(motoren)) {
    for (const zone of zeitzonen) {
      const ziel = path.join(archiv, `${motor}-${zone.replaceAll('/', '-')}`);
      mkdirSync(ziel, { recursive: true });
      const browser = await starten(zone);
      try {
        const seite = await browser.newPage();
        await seite.evaluateOnNewDocument(mitschnitt);
        await seite.goto(adresse);
        await seite.waitForSelector('body[data-bereit]', { timeout: 30000 });
        // The browser took the zone: its offset now is the zone's.
        const versatz = execFileSync('date', ['+%z'], { env: { ...process.env, TZ: zone }, encoding: 'utf8' }).trim();
        const minuten = (versatz[0] === '-' ? -1 : 1) * (Number(versatz.slice(1, 3)) * 60 + Number(versatz.slice(3)));
        const imBrowser = await seite.evaluate(() => -new Date().getTimezoneOffset());
        assert.ok(imBrowser === minuten, `${motor} unter ${zone}: ${imBrowser} Minuten, nicht ${minuten}`);
        for (const [name, fall] of Object.entries(faelle))
          await bericht(seite, fall, path.join(ziel, `${name}.pdf`));
        assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), []);
      } catch (fehler) {
        console.error(`Archivtest: Fehler in ${motor} unter ${zone}`);
        throw fehler;
      } finally {
        await browser.close();
      }
      pruefen.push('--zeitzone', zone, ziel);
    }
  }
} finally {
  server.close();
}
execFileSync(path.join(hier, '..', 'preflight.sh'), pruefen, { stdio: 'inherit' });
