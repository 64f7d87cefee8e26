// What the page says and offers in the browser's language, in headless
// Chromium and Firefox ESR under German and English settings: the fields'
// keyboard where the language writes the comma (the text keyboard, which
// has the point, with its Enter key closing it), the note that names how a
// point was read, and the report's file name after the title block's
// Bauteil / Position, downloaded through the dialog's buttons.
//   node Textetest.mjs <folder> [folder for the screenshots and downloads]
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync } from 'node:fs';
import path from 'node:path';
import { argumente, bereit, chromium, dienen, firefox, heruntergeladen, mitschnitt, pruefeZugang, puppeteer, tippe, warteAuf } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const ablage = path.resolve(process.argv[3] ?? 'build-wasm/texte');
mkdirSync(ablage, { recursive: true });

// The fields' keyboard by language: the decimal keypad where it has the
// point, elsewhere the text keyboard.
const tastaturen = {
  'de-AT': { inputmode: 'text', enterkeyhint: 'done', autocapitalize: 'off', autocorrect: 'off' },
  'en-US': { inputmode: 'decimal', enterkeyhint: null, autocapitalize: null, autocorrect: null },
};
// The notes under the fields as typed, in the language's separator; the
// report's names are German in every language. Each name with the window's
// defaults and the Bauteil / Position typed into the dialog.
const notizen = {
  'de-AT': [['#hoehe', '1.234', '„1.234“ gelesen als 1,234 m (Dezimalpunkt)'], ['#neigung', '30.5', ''],
            ['#neigung', '30,5', '„30,5“ gelesen als 30°']],
  'en-US': [['#hoehe', '1.234', '„1.234“ gelesen als 1.234 m (Dezimalpunkt)'], ['#neigung', '30.5', ''],
            ['#neigung', '30,5', '„30,5“ gelesen als 30°']],
};
const namen = [
  ['', 'Schneelast Lastzone B 450 m Pultdächer 0°.pdf'],
  ['Dach, Pos. 1', 'Schneelast Dach, Pos. 1 – Lastzone B 450 m Pultdächer 0°.pdf'],
  // The same case, another position: another file.
  ['Vordach, Pos. 2', 'Schneelast Vordach, Pos. 2 – Lastzone B 450 m Pultdächer 0°.pdf'],
  ['Pos. 4/5: "Süd" <alt>|neu?', 'Schneelast Pos. 4-5- -Süd- -alt--neu- – Lastzone B 450 m Pultdächer 0°.pdf'],
];

const feldangaben = (seite, id) => seite.$eval(id, (feld, namen) => Object.fromEntries(
  namen.map((name) => [name, feld.getAttribute(name)])), Object.keys(tastaturen['de-AT']));
const notiz = (seite, id) => seite.$eval(`${id}-hinweis`, (e) => e.textContent);

async function lauf(browser, motor, code, adresse) {
  const ladeordner = mkdtempSync(path.join(ablage, `Downloads-${motor}-${code}-`));
  const kontext = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: ladeordner } });
  const seite = await kontext.newPage();
  await seite.evaluateOnNewDocument(mitschnitt, true);
  await seite.setViewport({ width: 320, height: 568 });
  await bereit(seite, adresse);

  // The keyboard the fields ask for, by the language's separator.
  for (const id of ['#hoehe', '#neigung'])
    assert.deepEqual(await feldangaben(seite, id), tastaturen[code], `${id} unter ${code}`);

  // The point typed reads; a point that may be thousands' and a comma get
  // their notes, which name how the point was read. On a 320 px phone the
  // note stays in the page's width.
  for (const [id, text, erwartet] of notizen[code]) {
    await tippe(seite, id, text);
    assert.equal(await notiz(seite, id), erwartet, `${id}: ${text}`);
  }
  await tippe(seite, '#neigung', '0');
  await tippe(seite, '#hoehe', '1.234');
  assert.ok(await seite.$eval('#hoehe-hinweis', (e) => {
    const r = e.getBoundingClientRect();
    return r.height > 0 && r.left >= 0 && r.right <= innerWidth && document.documentElement.scrollWidth <= innerWidth;
  }), 'der Hinweis in der Breite der Seite');
  await seite.screenshot({ path: path.join(ablage, `Hinweis-${motor}-${code}.png`) });
  await pruefeZugang(seite, `Hinweis unter ${code}`);

  // Enter, the text keyboard's "done", closes it: the field gives up the
  // focus, its text and the lines as they were. The decimal keypad's is
  // the browser's own.
  const zeilen = () => seite.$$eval('#zeile4, #zeile5', (e) => e.map((z) => z.textContent));
  const vorher = await zeilen();
  await seite.click('#hoehe');
  await seite.keyboard.press('Enter');
  assert.equal(await seite.evaluate(() => document.activeElement.id), code === 'de-AT' ? '' : 'hoehe', 'Enter');
  assert.equal(await seite.$eval('#hoehe', (f) => f.value), '1.234');
  assert.deepEqual(await zeilen(), vorher);
  await tippe(seite, '#hoehe', '450');
  await seite.$eval('#hoehe', (f) => f.blur());

  // The report's name through "Bericht …" and the dialog's OK, clicked:
  // the Bauteil / Position first where one is typed, what no file system
  // takes as dashes; the browser downloads the file under that name.
  for (const [bauteil, name] of namen) {
    const bisher = await seite.evaluate(() => window.mitschnitt.geladen.length);
    await seite.click('#bericht');
    await seite.waitForSelector('#berichtsdialog[open]');
    await tippe(seite, '#bauteil', bauteil);
    await seite.click('#berichtsdialog button[value=ok]');
    await warteAuf(() => seite.evaluate((n) => window.mitschnitt.geladen.length > n, bisher), `das PDF für „${bauteil}“`);
    assert.equal(await seite.evaluate(() => window.mitschnitt.geladen.at(-1).name), name);
    assert.equal(await seite.$eval('#pdf-status', (e) => e.textContent), `PDF bereit: ${name}`);
    assert.equal(await seite.title(), name.replace(/\.pdf$/, ''));
    await heruntergeladen(seite, ladeordner, name);
    await seite.click('#zurueck');
  }
  assert.equal(new Set(namen.map(([, name]) => name)).size, namen.length, 'ein Name je Position');
  assert.ok(namen.every(([, name]) => existsSync(path.join(ladeordner, name))));
  assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), []);
  await kontext.close();
}

const motoren = {
  Chromium: (code) => puppeteer.launch({ executablePath: chromium(), headless: true, args: [...argumente, `--accept-lang=${code}`] }),
  Firefox: (code) => puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true,
                                       extraPrefsFirefox: { 'intl.accept_languages': code.toLowerCase() } }),
};

const { server, adresse } = await dienen(ordner);
try {
  for (const [motor, starten] of Object.entries(motoren)) {
    for (const code of Object.keys(tastaturen)) {
      const browser = await starten(code);
      try {
        await lauf(browser, motor, code, adresse);
        console.log(`Textetest ${motor} unter ${code}: bestanden`);
      } catch (fehler) {
        console.error(`Textetest: Fehler in ${motor} unter ${code}`);
        throw fehler;
      } finally {
        await browser.close();
      }
    }
  }
} finally {
  server.close();
}
