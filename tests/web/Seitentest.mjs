// The browser page in headless Chromium and Firefox ESR, used as a user uses
// it, by mouse and keyboard, once with German and once with English browser
// settings; audited by axe-core in both and by Lighthouse in Chromium, which
// also runs it as a phone and a tablet, offline and with a new build. The
// page is served from 127.0.0.1 the way a web server serves it, precompressed
// files included.
//   node Seitentest.mjs <folder> [folder below which each run puts its
//                                 screenshots and printed reports]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumente, bereit, chromium, dienen, firefox, geladeneDatei, heruntergeladen, imCacheDesBaus, lighthouse, mitschnitt, neuerStand, ohneLetztenFall, pdfVersagen, pruefeZugang, puppeteer, tippe, uhr, warte, warteAuf } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const titel = 'Schnee- und Eislasten  (ÖNorm B 4013)';
const oberordner = process.argv[3] ? path.resolve(process.argv[3]) : tmpdir();
mkdirSync(oberordner, { recursive: true });
const arbeitsordner = mkdtempSync(path.join(oberordner, 'seitentest-'));
// The time of the desktop's comparison case (tests/BerichtTest.cpp:
// vergleichsfall), 24.12.2026 18:00 at 60 minutes east of UTC: the browsers
// run in Vienna's time zone, the page's clock stands at it.
const zeitzone = 'Europe/Vienna';
const vergleichszeit = Date.UTC(2026, 11, 24, 17, 0);

async function aufnahme(seite, name, ganz = false) {
  await seite.screenshot({ path: path.join(arbeitsordner, `${name}.png`), fullPage: ganz });
}

const zeilen = (seite) => seite.$$eval('#zeile4, #zeile5', (e) => e.map((z) => z.textContent));
const fokus = (seite) => seite.evaluate(() => document.activeElement?.id || document.activeElement?.textContent);

async function taste(seite, taste, mit) {
  if (mit)
    await seite.keyboard.down(mit);
  await seite.keyboard.press(taste);
  if (mit)
    await seite.keyboard.up(mit);
}

// The window, its dialogs and its report as a user meets them, in one engine
// and language.
async function sprache(browser, motor, adresse, code, komma) {
  const z = (text) => text.replaceAll(',', komma);
  // The browser's downloads go to a folder of this run's.
  const ladeordner = mkdtempSync(path.join(arbeitsordner, `Downloads-${motor}-${code}-`));
  const kontext = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: ladeordner } });
  const seite = await kontext.newPage();
  await seite.evaluateOnNewDocument(mitschnitt, true);
  await seite.evaluateOnNewDocument(uhr, vergleichszeit);
  await seite.evaluateOnNewDocument(ohneLetztenFall);
  await seite.setViewport({ width: 1366, height: 657 });
  await bereit(seite, adresse);
  // The page runs under its own security policy: its one style and its
  // start by their hashes, no other inline style or script (a violation
  // would be an error of the page's, which the test collects).
  assert.match(await seite.$eval('meta[http-equiv=Content-Security-Policy]', (m) => m.content),
               /^default-src 'self'; style-src 'self' 'sha256-[A-Za-z0-9+/]{43}='; script-src 'self' 'wasm-unsafe-eval' 'sha256-[A-Za-z0-9+/]{43}='; object-src 'none'; base-uri 'none'; form-action 'none'$/);
  // A document's title collapses blanks; the heading keeps both.
  assert.equal(await seite.title(), titel.replace('  ', ' '));
  assert.equal(await seite.$eval('h1', (e) => e.textContent), titel);
  assert.deepEqual(await zeilen(seite), [z('Schneeregellast = 1,68  kN/m²'), z('nominelle Schneelast = 1,68  kN/m²')]);
  assert.deepEqual(await seite.$$eval('select', (e) => e.map((l) => [l.labels[0].textContent, l.value, l.options.length])),
                   [['Lastzone', 'Lastzone B', 5], ['Dachform', 'Pultdächer', 4]]);
  assert.deepEqual(await seite.$$eval('input', (e) => e.slice(0, 2).map((f) => [f.labels[0].textContent, f.value])),
                   [['Seehöhe [ m ]', '450'], ['Dachneigung [ ° ]', '0']]);
  // The desktop window's places and sizes.
  const orte = await seite.evaluate(() => {
    const innen = document.querySelector('.innen').getBoundingClientRect();
    return Object.fromEntries(['#zone', '#dach', '#hoehe', '#neigung', '#hilfe', '#beenden', '#ergebnisse',
                               '#formel1 img', '#formel2 img', '#bericht', '#fuss img'].map((wer) => {
      const r = document.querySelector(wer).getBoundingClientRect();
      return [wer, [r.x - innen.x, r.y - innen.y, r.width, r.height].map(Math.round)];
    }).concat([['innen', [0, 0, innen.width, innen.height].map(Math.round)],
               ...['#formel1 span', '#formel2 span', '#zeile4', '#zeile5', '#fuss span'].map((wer) => {
                 const r = document.querySelector(wer).getBoundingClientRect();
                 return [wer, [r.x - innen.x, r.y - innen.y].map(Math.round)];
               })]));
  });
  // The frame's border is a pixel: its lines and "Bericht …" lie one in.
  assert.deepEqual(orte, {
    '#zone': [40, 152, 97, 21], '#dach': [264, 152, 89, 21], '#hoehe': [40, 232, 89, 19], '#neigung': [264, 232, 89, 19],
    '#hilfe': [400, 144, 89, 33], '#beenden': [408, 392, 89, 33], '#ergebnisse': [32, 272, 465, 105],
    '#formel1 img': [264, 32, 168, 31], '#formel2 img': [264, 80, 210, 30], '#bericht': [393, 297, 89, 27],
    '#fuss img': [120, 408, 32, 32], innen: [0, 0, 533, 442], '#formel1 span': [40, 32], '#formel2 span': [40, 80],
    '#zeile4': [49, 305], '#zeile5': [49, 337], '#fuss span': [168, 416],
  });
  assert.deepEqual(await seite.$$eval('.lesehinweis', (e) => e.map((n) => n.textContent)), ['', '']);
  assert.ok(await ergebniskontrast(seite) >= 7, 'Kontrast der Ergebnisse');
  await aufnahme(seite, `Fenster-${motor}-${code}`);
  await pruefeZugang(seite, 'Hauptfenster');

  // The keyboard from the page's start through the window to "Lizenzen" and back.
  const teilen = await seite.$eval('#teilen', (k) => !k.hidden);
  // As the eye reads the window: the left column, the middle one, "Hilfe"
  // beside them, the results, "Beenden" at the foot.
  const reihe = ['zone', 'hoehe', 'dach', 'neigung', 'hilfe', 'bericht', 'beenden', 'positionen-zeigen', 'link-kopieren',
                 ...(teilen ? ['teilen'] : []), 'Lizenzen'];
  const vor = [];
  for (let i = 0; i < reihe.length; ++i) {
    await taste(seite, 'Tab');
    vor.push(await fokus(seite));
  }
  assert.deepEqual(vor, reihe);
  const zurueck = [];
  for (let i = 1; i < reihe.length; ++i) {
    await taste(seite, 'Tab', 'Shift');
    zurueck.push(await fokus(seite));
  }
  assert.deepEqual(zurueck, reihe.slice(0, -1).reverse());

  // Every keystroke recomputes; the announcement comes once the burst is over.
  await seite.evaluate(() => {
    window.ansagen = [];
    new MutationObserver(() => window.ansagen.push(document.getElementById('ansage').textContent))
      .observe(document.getElementById('ansage'), { childList: true, characterData: true, subtree: true });
  });
  await tippe(seite, '#hoehe', '');
  assert.deepEqual((await zeilen(seite))[0], z('Schneeregellast = 1,75  kN/m²'));
  await seite.click('#neigung');
  await taste(seite, 'End');
  await seite.keyboard.type('45');
  assert.equal(await seite.$eval('#neigung', (e) => e.value), '045');
  assert.deepEqual((await zeilen(seite))[1], z('nominelle Schneelast = 0,88  kN/m²'));
  await warteAuf(() => seite.evaluate(() => window.ansagen.length > 0), 'Ansage');
  await warte(1000);
  assert.deepEqual(await seite.evaluate(() => window.ansagen),
                   [`${z('Schneeregellast = 1,75  kN/m²')}, ${z('nominelle Schneelast = 0,88  kN/m²')}`]);
  await tippe(seite, '#hoehe', '1000');
  await tippe(seite, '#neigung', '0');
  assert.deepEqual((await zeilen(seite))[1], z('nominelle Schneelast = 3,65  kN/m²'));
  await tippe(seite, '#hoehe', '450');
  // Each list.
  await seite.select('#zone', 'Lastzone C*');
  assert.deepEqual((await zeilen(seite))[0], z('Schneeregellast = 3,80  kN/m²'));
  await seite.select('#dach', 'Satteldächer');
  assert.deepEqual((await zeilen(seite))[1], z('nominelle Schneelast = 3,80  kN/m²   bzw.   1,90  kN/m²'));
  await seite.select('#dach', 'Pultdächer');
  assert.deepEqual((await zeilen(seite))[1], z('nominelle Schneelast = 3,80  kN/m²'));

  // Help: beside the window, which stays usable; its pictures come with it.
  assert.equal(await seite.$eval('#tafel-links', (e) => e.currentSrc), '');
  await seite.click('#hilfe');
  await seite.waitForFunction(() => [...document.querySelectorAll('.tafeln img')].every((b) => b.complete && b.naturalWidth > 0));
  assert.deepEqual(await seite.$eval('#hilfefenster', (d) => [d.open, d.matches(':modal')]), [true, false]);
  await aufnahme(seite, `Hilfe-${motor}-${code}`);
  await pruefeZugang(seite, 'Hilfe');
  await taste(seite, 'Escape');
  assert.equal(await seite.$eval('#hilfefenster', (d) => d.open), false);
  assert.equal(await fokus(seite), 'hilfe');
  await seite.click('#hilfe');
  await seite.click('#hilfe-beenden');
  assert.equal(await seite.$eval('#hilfefenster', (d) => d.open), false);
  assert.equal(await fokus(seite), 'hilfe');

  // The report: the title block, then the PDF, saved or opened to be
  // printed, and the sheet on the screen.
  const eintraege = [['projekt', 'Wohnhaus Muster'], ['ort', 'Innsbruck'], ['bauteil', 'Dach, Pos. 1'],
                     ['bearbeiter', 'DI Erika Muster'], ['revision', 'B – Lastzone geprüft'],
                     ['bemerkung', 'Nachweis für den Bestand']];
  await seite.select('#zone', 'Lastzone C*');
  await tippe(seite, '#hoehe', '1.234');
  await seite.select('#dach', 'Kehldächer');
  await tippe(seite, '#neigung', '30,5');
  // Each field says under it what it read, where that is not as typed; the
  // note is its description, beside the number hint, which stays in sight.
  const notizen = () => seite.evaluate(() => ['hoehe', 'neigung'].map((id) => {
    const feld = document.getElementById(id);
    const notiz = document.getElementById(`${id}-hinweis`);
    const r = notiz.getBoundingClientRect();
    return [notiz.textContent, r.width > 0 && r.height > 0, feld.getAttribute('aria-describedby')];
  }));
  assert.deepEqual(await notizen(), [[`„1.234“ gelesen als ${z('1,234')} m (Dezimalpunkt)`, true, 'hoehe-hinweis zahlen'],
                                     ['„30,5“ gelesen als 30°', true, 'neigung-hinweis zahlen']]);
  assert.ok(await seite.$eval('#zahlen', (e) => e.getBoundingClientRect().height > 0 && !e.hidden));
  await aufnahme(seite, `Hinweise-${motor}-${code}`);
  await pruefeZugang(seite, 'Hinweise');
  await taste(seite, 's', 'Control');
  await seite.waitForSelector('#berichtsdialog[open]');
  await pruefeZugang(seite, 'Dialog Bericht');
  // A pasted text stays whole; what the sheet has no room for, the dialog
  // says under the field, as its description.
  await seite.$eval('#projekt', (feld) => {
    feld.value = 'x'.repeat(130);
    feld.dispatchEvent(new Event('input'));
  });
  assert.deepEqual(await seite.$eval('#projekt', (feld) => [feld.value.length, feld.getAttribute('aria-describedby')]),
                   [130, 'projekt-ungedruckt']);
  assert.equal(await seite.$eval('#projekt-ungedruckt', (e) => e.textContent),
               'Nicht gedruckt: 30 Zeichen am Ende; das Blatt nimmt 100 Zeichen.');
  await taste(seite, 'Escape');
  assert.equal(await seite.$eval('#berichtsdialog', (d) => d.open), false);
  assert.deepEqual(await seite.evaluate(() => window.mitschnitt.geladen), []);
  await taste(seite, 's', 'Control');
  await seite.waitForSelector('#berichtsdialog[open]');
  for (const [feld, text] of eintraege)
    await seite.type(`#${feld}`, text);
  await seite.click('#projekt');
  await taste(seite, 'Enter');
  await seite.waitForSelector('#berichtsansicht:not([hidden])');
  // OK gives the PDF itself, under the desktop's name, once the module that
  // writes it has come: the first view has not loaded it.
  await warteAuf(() => seite.evaluate(() => window.mitschnitt.geladen.length === 1), 'das PDF');
  // The title block's Bauteil / Position tells two positions of one case apart.
  const name = 'Schneelast Dach, Pos. 1 – Lastzone C-Stern 1,234 m Kehldächer 30°.pdf';
  assert.equal(await seite.evaluate(() => window.mitschnitt.geladen[0].name), name);
  assert.equal(await seite.$eval('#pdf-speichern', (a) => [a.download, a.href.startsWith('blob:')].join()), `${name},true`);
  assert.equal(await seite.$eval('#pdf-status', (e) => e.textContent), `PDF bereit: ${name}`);
  // The report is German whatever the browser's language: decimal commas.
  assert.equal(await seite.title(), name.replace(/\.pdf$/, ''));
  assert.equal(await seite.evaluate(() => localStorage.getItem('schneelast/Bericht/Bearbeiter')), 'DI Erika Muster');
  await aufnahme(seite, `Bericht-${motor}-${code}`);
  await pruefeZugang(seite, 'Bericht');
  // The file the browser downloaded, which is the one the page offered.
  const pdf = await heruntergeladen(seite, ladeordner, name);
  assert.ok(readFileSync(pdf).equals(Buffer.from(await seite.evaluate(geladeneDatei), 'base64')), 'heruntergeladen wie angeboten');
  const text = execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' });
  const seiten = Number(/^Pages: +(\d+)$/m.exec(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }))[1]);
  for (let k = 1; k <= seiten; ++k)
    assert.ok(text.includes(`Seite ${k} von ${seiten}`), text);
  assert.match(execFileSync('pdfinfo', ['-meta', pdf], { encoding: 'utf8' }), /<pdfaid:part>1<\/pdfaid:part>/);
  for (const [, eintrag] of eintraege)
    assert.ok(text.includes(eintrag), eintrag);
  assert.ok(text.includes('nominelle Schneelast = 3,80 kN/m² bzw. 7,60 kN/m²'), text);
  assert.ok(text.includes('h = 1,234 m ≤ 700 m: s0 = 3,80 kN/m²'), text);
  assert.ok(text.includes('24.12.2026 18:00'), text);
  // The sheet on the screen names the case's address, which opens the same
  // case; the PDF does not: it is the desktop's file.
  const fall = await seite.evaluate(() => location.href);
  assert.equal(new URL(fall).search, '?zone=C*&seehoehe=1.234&dach=Kehldach&neigung=30%2C5');
  assert.deepEqual(await seite.$eval('#berichtsblatt', (b) => {
    const a = b.shadowRoot.querySelector('p.adresse a');
    return [a.parentElement.textContent, a.getAttribute('href')];
  }), [`Dieser Fall im Browser: ${fall}`, fall]);
  assert.ok(!text.includes('Dieser Fall'), text);
  // The comparison case as the desktop's test writes it, downloaded, for
  // the comparison of the three builds' files (tests/berichtsvergleich.sh).
  cpSync(pdf, path.join(arbeitsordner, `Bericht-Vergleich-${motor}-${code}.pdf`));
  // Ctrl+P in the view opens the PDF where the browser prints it.
  await taste(seite, 'p', 'Control');
  assert.deepEqual(await seite.evaluate(() => window.mitschnitt.geoeffnet.map((a) => a.startsWith('blob:'))), [true]);
  await seite.click('#zurueck');
  assert.equal(await seite.title(), titel.replace('  ', ' '));
  assert.equal(await fokus(seite), 'bericht');
  // Escape in the report's view goes back to the window, as "Zurück" does.
  await taste(seite, 'p', 'Control');
  await seite.waitForSelector('#berichtsdialog[open]');
  await seite.click('#projekt');
  await taste(seite, 'Enter');
  await seite.waitForSelector('#berichtsansicht:not([hidden])');
  await taste(seite, 'Escape');
  await seite.waitForSelector('#fenster:not([hidden])');
  assert.equal(await fokus(seite), 'bericht');
  // The entries stay, the Bearbeiter also on the next visit.
  await taste(seite, 'p', 'Control');
  await seite.waitForSelector('#berichtsdialog[open]');
  assert.equal(await seite.$eval('#ort', (e) => e.value), 'Innsbruck');
  await taste(seite, 'Escape');
  // Nothing so far, the report's view included, went wrong or was blocked.
  assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), []);
  await bereit(seite, adresse);
  await seite.click('#bericht');
  await seite.waitForSelector('#berichtsdialog[open]');
  // Of the entries only the Bearbeiter is kept, whatever fields the title
  // block has.
  assert.deepEqual(await seite.$$eval('#berichtsdialog input, #berichtsdialog textarea',
                                      (e) => e.filter((f) => f.value !== '').map((f) => [f.id, f.value])),
                   [['bearbeiter', 'DI Erika Muster']]);
  // The window's defaults with the same title block: the comparison case of
  // one page, downloaded as the first.
  for (const [feld, text] of eintraege.filter(([feld]) => feld !== 'bearbeiter'))
    await seite.type(`#${feld}`, text);
  await seite.click('#projekt');
  await taste(seite, 'Enter');
  const standard = await heruntergeladen(seite, ladeordner, 'Schneelast Dach, Pos. 1 – Lastzone B 450 m Pultdächer 0°.pdf');
  assert.match(execFileSync('pdfinfo', [standard], { encoding: 'utf8' }), /^Pages: +1$/m);
  assert.ok(!execFileSync('pdftotext', ['-enc', 'UTF-8', standard, '-'], { encoding: 'utf8' }).includes('Dieser Fall'));
  cpSync(standard, path.join(arbeitsordner, `Bericht-Vergleich-${motor}-${code}-Standard.pdf`));
  await seite.click('#zurueck');

  // Exit: Escape cancels, Enter is OK; the ended view's links take clicks.
  await seite.click('#beenden');
  await seite.waitForSelector('#abfrage[open]');
  assert.equal(await seite.$eval('#abfrage', (d) => d.matches(':modal')), true);
  assert.equal(await fokus(seite), 'OK');
  await aufnahme(seite, `Abfrage-${motor}-${code}`);
  await pruefeZugang(seite, 'Abfrage');
  await taste(seite, 'Escape');
  assert.equal(await seite.$eval('#abfrage', (d) => d.open), false);
  assert.equal(await fokus(seite), 'beenden');
  await taste(seite, 'Enter');
  await seite.waitForSelector('#abfrage[open]');
  await taste(seite, 'Enter');
  await seite.waitForSelector('#beendet:not([hidden])');
  assert.equal(await seite.$eval('#fenster', (e) => e.hidden), true);
  const klickbar = await seite.$$eval('a', (verweise) => verweise.filter((a) => a.offsetParent).map((a) => {
    const r = a.getBoundingClientRect();
    return [a.textContent, document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2) === a];
  }));
  assert.deepEqual(klickbar, [['schneelast neu starten', true], ['Lizenzen', true]]);
  await Promise.all([seite.waitForNavigation(), seite.click('footer a')]);
  assert.equal(await seite.title(), 'schneelast – Lizenzen');
  await Promise.all([seite.waitForNavigation(), seite.click('main a')]);
  await seite.waitForSelector('body[data-bereit]');
  assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), []);
  await kontext.close();
  await fallAlsLink(browser, adresse, z);
  console.log(`Seitentest ${motor} ${code}: bestanden`);
}

// A PDF the module could not write: the view says what happened, and offers
// no file, neither an empty one nor the last report's: no link, no "Teilen
// …", no "Drucken …", and Strg+S and Strg+P in the view give nothing. The
// next report writes one again. One row per way the writer fails
// (Dienst.mjs: pdfVersagen).
const versagen = [
  ['Speicher voll', 'Das PDF wurde nicht erstellt: Die PDF-Bibliothek ist abgebrochen, ohne eine Datei zu schreiben. ' +
   'Ein neuer Bericht versucht es noch einmal.'],
  ['leere Datei', 'Das PDF wurde nicht erstellt: Die PDF-Bibliothek hat keine Datei geschrieben.'],
];

async function pdfFehler(browser, adresse, motor) {
  for (const [wie, meldung] of versagen) {
    const seite = await browser.newPage();
    await seite.evaluateOnNewDocument(mitschnitt);
    await seite.evaluateOnNewDocument(pdfVersagen);
    await seite.evaluateOnNewDocument(ohneLetztenFall);
    await seite.setViewport({ width: 1366, height: 657 });
    await bereit(seite, adresse);
    const bericht = async (status) => {
      await taste(seite, 's', 'Control');
      await seite.waitForSelector('#berichtsdialog[open]');
      await seite.click('#projekt');
      await taste(seite, 'Enter');
      await warteAuf(() => seite.$eval('#pdf-status', (e, s) => e.textContent === s, status), `${wie}: ${status}`);
    };
    const name = 'Schneelast Lastzone B 450 m Pultdächer 0°.pdf';
    await bericht(`PDF bereit: ${name}`);
    await seite.click('#zurueck');
    await seite.evaluate((w) => { window.versagen = w; }, wie);
    await bericht(meldung);
    const angeboten = () => seite.evaluate(() => ({
      knoepfe: ['pdf-speichern', 'pdf-teilen', 'drucken'].filter((id) => !document.getElementById(id).hidden),
      adresse: document.getElementById('pdf-speichern').hasAttribute('href'),
      geladen: window.mitschnitt.geladen.length,
      geoeffnet: window.mitschnitt.geoeffnet.length,
    }));
    const nichts = { knoepfe: [], adresse: false, geladen: 1, geoeffnet: 0 };
    assert.deepEqual(await angeboten(), nichts, wie);
    await taste(seite, 's', 'Control');
    await taste(seite, 'p', 'Control');
    assert.deepEqual(await angeboten(), nichts, wie);
    assert.equal(await fokus(seite), 'zurueck');
    assert.ok(await seite.$eval('#berichtsblatt', (b) => b.shadowRoot.textContent.includes('Nominelle Schneelast')));
    await aufnahme(seite, `PDF-Fehler-${motor}-${wie.replace(' ', '-')}`);
    await pruefeZugang(seite, `PDF-Fehler ${wie}`);
    // The page caught the failure: nothing went wrong past it.
    assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), [], wie);
    // The next report writes the file again, after an abort with a new module.
    await seite.click('#zurueck');
    await seite.evaluate(() => { window.versagen = null; });
    await bericht(`PDF bereit: ${name}`);
    assert.equal(await seite.evaluate(() => window.mitschnitt.geladen.length), 2);
    assert.equal(await fokus(seite), 'drucken');
    await seite.close();
  }
  console.log(`Seitentest ${motor}: PDF-Fehler bestanden`);
}

// Phones and a tablet upright: one column at full size, nothing cut, no
// scrolling sideways, every control big enough for a finger; typing as a
// phone's keyboard types.
async function geraete(browser, adresse) {
  for (const [name, breite, hoehe] of [['Telefon', 390, 844], ['Telefon-klein', 320, 640], ['Tablet', 768, 1024]]) {
    const seite = await browser.newPage();
    await seite.evaluateOnNewDocument(ohneLetztenFall);
    await seite.setViewport({ width: breite, height: hoehe, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await bereit(seite, adresse);
    const masse = await seite.evaluate(() => ({
      breit: document.documentElement.scrollWidth,
      steuer: [...document.querySelectorAll('#fenster select, #fenster input, #fenster button, footer a')].map((e) => {
        const r = e.getBoundingClientRect();
        return [e.id, r.width >= 44 && r.height >= 44, parseFloat(getComputedStyle(e).fontSize) >= 16];
      }),
      drinnen: [...document.querySelectorAll('#fenster *')].filter((e) => e.getClientRects().length)
        .every((e) => e.getBoundingClientRect().right <= innerWidth + 0.5 && e.getBoundingClientRect().left >= 0),
    }));
    assert.ok(masse.breit <= breite, `${name}: ${masse.breit} px breit`);
    assert.ok(masse.drinnen, `${name}: etwas ragt aus der Seite`);
    for (const [id, gross, lesbar] of masse.steuer)
      assert.ok(gross && lesbar, `${name}: ${id || 'Lizenzen'} kleiner als 44 px oder Schrift unter 16 px`);
    await aufnahme(seite, name, true);
    if (name !== 'Tablet')
      await ergebnisseImBlick(seite, breite);
    if (name === 'Telefon') {
      const cdp = await seite.createCDPSession();
      await seite.tap('#hoehe');
      await seite.evaluate(() => document.getElementById('hoehe').select());
      await cdp.send('Input.insertText', { text: '1000' });
      assert.match((await zeilen(seite))[1], /^nominelle Schneelast = 3[.,]65  kN\/m²$/);
      await cdp.detach();
      // The help fits the phone, and its "Beenden" takes a tap after scrolling.
      await seite.tap('#hilfe');
      await seite.waitForFunction(() => [...document.querySelectorAll('.tafeln img')].every((b) => b.complete && b.naturalWidth > 0));
      const hilfe = await seite.$eval('#hilfefenster', (d) => { const r = d.getBoundingClientRect(); return [r.left >= 0, r.right <= innerWidth]; });
      assert.deepEqual(hilfe, [true, true]);
      await aufnahme(seite, 'Telefon-Hilfe');
      await seite.$eval('#hilfe-beenden', (k) => k.scrollIntoView());
      await seite.tap('#hilfe-beenden');
      assert.equal(await seite.$eval('#hilfefenster', (d) => d.open), false);
      await pruefeZugang(seite, 'Telefon');
    }
    if (name === 'Telefon-klein')
      await berichtAufDemTelefon(seite);
    await seite.close();
  }
  console.log('Seitentest Telefon und Tablet: bestanden');
}

// The case as a link: typing writes it into the address without a history
// entry per keystroke, "Link kopieren" hands it on, and opening it shows the
// same case; an address that names a case wrongly or in part gives the
// window's defaults for that, and the note says so.
async function fallAlsLink(browser, adresse, z) {
  const seite = await browser.newPage();
  await seite.evaluateOnNewDocument(ohneLetztenFall);
  await seite.setViewport({ width: 1366, height: 657 });
  await bereit(seite, adresse);
  const verlauf = await seite.evaluate(() => history.length);
  await seite.select('#zone', 'Lastzone D');
  await tippe(seite, '#hoehe', '1000');
  await seite.select('#dach', 'Sheddächer');
  await tippe(seite, '#neigung', '20');
  const link = await seite.evaluate(() => location.href);
  assert.equal(new URL(link).search, '?zone=D&seehoehe=1000&dach=Sheddach&neigung=20');
  assert.equal(await seite.evaluate(() => history.length), verlauf);
  const lines = await zeilen(seite);
  await seite.evaluate(() => {
    window.kopiert = null;
    navigator.clipboard.writeText = async (text) => { window.kopiert = text; };
  });
  await seite.click('#link-kopieren');
  await warteAuf(() => seite.evaluate(() => window.kopiert !== null), 'kopierter Link');
  assert.equal(await seite.evaluate(() => window.kopiert), link);
  assert.equal(await seite.$eval('#linkstatus', (e) => e.textContent), 'Link kopiert.');
  await bereit(seite, link);
  assert.deepEqual(await seite.evaluate(() => [zone.value, hoehe.value, dach.value, neigung.value]),
                   ['Lastzone D', '1000', 'Sheddächer', '20']);
  assert.deepEqual(await zeilen(seite), lines);
  assert.equal(await seite.$eval('#adresshinweis', (e) => e.hidden), true);

  for (const [suche, werte, hinweis] of [
    ['?zone=E&seehoehe=1000&dach=Sheddach&neigung=20', ['Lastzone B', '1000', 'Sheddächer', '20'],
     'Die Lastzone „E“ gibt es nicht. Dafür gilt, was das Fenster anfangs zeigt.'],
    ['?zone=A&dach=Flachdach', ['Lastzone A', '450', 'Pultdächer', '0'],
     'Die Dachform „Flachdach“ gibt es nicht. In der Adresse fehlt die Seehöhe. In der Adresse fehlt die Dachneigung. ' +
     'Dafür gilt, was das Fenster anfangs zeigt.'],
    ['?seehoehe=1.234', ['Lastzone B', '1.234', 'Pultdächer', '0'],
     'In der Adresse fehlt die Lastzone. In der Adresse fehlt die Dachform. In der Adresse fehlt die Dachneigung. ' +
     'Dafür gilt, was das Fenster anfangs zeigt.'],
  ]) {
    await bereit(seite, adresse + suche);
    assert.deepEqual(await seite.evaluate(() => [zone.value, hoehe.value, dach.value, neigung.value]), werte, suche);
    assert.equal(await seite.$eval('#adresshinweis', (e) => e.hidden ? '' : e.textContent), hinweis, suche);
  }
  assert.equal(await seite.$eval('#hoehe-hinweis', (e) => e.textContent),
               `„1.234“ gelesen als ${z('1,234')} m (Dezimalpunkt)`);
  await pruefeZugang(seite, 'Adresse mit Fehlern');
  await seite.close();
}

// With the text spacing of WCAG 1.4.12 (line height 1.5, paragraphs 2 em
// apart, letters 0.12 em, words 0.16 em) nothing of the desktop-width window
// is cut or overlaps: its rows grow with their text.
async function textabstand(browser, adresse, motor) {
  const seite = await browser.newPage();
  await seite.evaluateOnNewDocument(ohneLetztenFall);
  await seite.setViewport({ width: 1366, height: 900 });
  await bereit(seite, adresse);
  await seite.select('#dach', 'Sheddächer');
  await seite.evaluate(() => {
    const abstand = new CSSStyleSheet();
    abstand.replaceSync('* { line-height: 1.5 !important; letter-spacing: 0.12em !important; ' +
                        'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }');
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, abstand];
  });
  await aufnahme(seite, `Textabstand-${motor}`);
  // Firefox sizes a list by its entries without their letter spacing, as
  // wide as the desktop's list is; Chromium widens it with the spacing.
  const befund = await seite.evaluate((pruefeListen) => {
    const r = (e) => e.getBoundingClientRect();
    const teile = ['#formel1 span', '#formel1 img', '#formel2 span', '#formel2 img', '#zahlen', '#zone', '#dach',
                   '#hilfe', '#hoehe-feld label', '#hoehe', '#neigung-feld label', '#neigung', '#ergebnisse',
                   '#beenden', '#fuss img', '#fuss span', 'footer'];
    const innen = ['#ergebnisse h2', '#zeile4', '#zeile5', '#bericht'];
    const el = (w) => document.querySelector(w);
    const schneiden = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
    const ueber = [];
    for (const liste of [teile, innen])
      for (let i = 0; i < liste.length; ++i)
        for (let j = i + 1; j < liste.length; ++j)
          if (schneiden(r(el(liste[i])), r(el(liste[j]))))
            ueber.push(`${liste[i]} über ${liste[j]}`);
    const rahmen = r(el('#ergebnisse'));
    for (const w of innen) {
      const k = r(el(w));
      if (k.left < rahmen.left || k.right > rahmen.right + 0.5 || k.top < rahmen.top || k.bottom > rahmen.bottom + 0.5)
        ueber.push(`${w} aus dem Rahmen`);
    }
    const fenster = r(el('.innen'));
    for (const w of teile.filter((t) => t !== 'footer'))
      if (r(el(w)).bottom > fenster.bottom + 0.5)
        ueber.push(`${w} unter dem Fenster`);
    // Text wider than its box, and a list's entry wider than its list.
    const geschnitten = [...teile, ...innen].filter((w) => el(w).scrollWidth > el(w).clientWidth + 1);
    const zeichen = document.createElement('canvas').getContext('2d');
    for (const w of pruefeListen ? ['#zone', '#dach'] : []) {
      const liste = el(w);
      const stil = getComputedStyle(liste);
      zeichen.font = `${stil.fontWeight} ${stil.fontSize} ${stil.fontFamily}`;
      zeichen.letterSpacing = stil.letterSpacing;
      zeichen.wordSpacing = stil.wordSpacing;
      if (zeichen.measureText(liste.selectedOptions[0].text).width + 20 > liste.clientWidth)
        geschnitten.push(`${w}: ${liste.selectedOptions[0].text}`);
    }
    return { ueber, geschnitten };
  }, motor !== 'Firefox');
  assert.deepEqual(befund, { ueber: [], geschnitten: [] }, `${motor}: ${JSON.stringify(befund)}`);
  await seite.close();
}

// The report's view on a 320 px phone reflows: no scrolling sideways, and
// no word of its text broken inside (a word in two boxes on two lines);
// equations, which keep their blanks, and the link may break where they
// have no room.
async function berichtAufDemTelefon(seite) {
  await seite.tap('#bericht');
  await seite.waitForSelector('#berichtsdialog[open]');
  await seite.tap('#berichtsdialog button[value=ok]');
  await seite.waitForSelector('#berichtsansicht:not([hidden])');
  const befund = await seite.evaluate(() => {
    const wurzel = document.getElementById('berichtsblatt').shadowRoot;
    const gebrochen = [];
    const gang = document.createTreeWalker(wurzel, NodeFilter.SHOW_TEXT);
    for (let knoten = gang.nextNode(); knoten; knoten = gang.nextNode()) {
      if (!knoten.parentElement || knoten.parentElement.closest('a') || knoten.data.includes('\u00A0'))
        continue;
      for (const wort of knoten.data.matchAll(/\S+/g)) {
        const bereich = document.createRange();
        bereich.setStart(knoten, wort.index);
        bereich.setEnd(knoten, wort.index + wort[0].length);
        const zeilen = new Set([...bereich.getClientRects()].map((r) => Math.round(r.top)));
        if (zeilen.size > 1)
          gebrochen.push(wort[0]);
      }
    }
    return { breit: document.documentElement.scrollWidth <= innerWidth, gebrochen };
  });
  assert.deepEqual(befund, { breit: true, gebrochen: [] }, JSON.stringify(befund));
  // "Teilen …" is there where the browser shares files, as phones do.
  await seite.waitForFunction(() => document.getElementById('pdf-speichern').href);
  assert.deepEqual(await seite.evaluate(() => {
    const datei = new File(['%PDF'], 'Bericht.pdf', { type: 'application/pdf' });
    return [document.getElementById('pdf-teilen').hidden, !(navigator.canShare?.({ files: [datei] }) ?? false)];
  }).then(([versteckt, ohne]) => versteckt === ohne), true);
  await aufnahme(seite, 'Telefon-Bericht', true);
  await seite.tap('#zurueck');
}

// The contrast of the result lines on their frame, by WCAG 2.
function ergebniskontrast(seite) {
  return seite.evaluate(() => {
    const leuchte = (farbe) => {
      const [r, g, b] = farbe.match(/\d+/g).map(Number).map((k) => {
        const c = k / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const grund = leuchte(getComputedStyle(document.getElementById('ergebnisse')).backgroundColor);
    return Math.min(...['zeile4', 'zeile5'].map((id) => {
      const l = leuchte(getComputedStyle(document.getElementById(id)).color);
      return (Math.max(l, grund) + 0.05) / (Math.min(l, grund) + 0.05);
    }));
  });
}

// With the screen keyboard up (the visual viewport half the screen), the two
// result lines stay in sight while either field has the focus, and cover
// no focused field.
async function ergebnisseImBlick(seite, breite) {
  const hoch = await seite.evaluate(() => innerHeight);
  await seite.setViewport({ width: breite, height: Math.round(hoch / 2), isMobile: true, hasTouch: true,
                            deviceScaleFactor: 2 });
  for (const feld of ['#hoehe', '#neigung']) {
    await seite.evaluate(() => window.scrollTo(0, 0));
    await seite.tap(feld);
    await warte(100);
    const lage = await seite.evaluate((id) => {
      const r = (e) => e.getBoundingClientRect();
      const im = (e) => r(e).top >= 0 && r(e).bottom <= innerHeight;
      const fokus = document.activeElement;
      const leiste = r(document.getElementById('ergebnisse'));
      return {
        fokus: fokus.id === id.slice(1),
        zeilen: ['zeile4', 'zeile5'].every((z) => im(document.getElementById(z))),
        feld: im(fokus) && (r(fokus).bottom <= leiste.top || r(fokus).top >= leiste.bottom),
      };
    }, feld);
    assert.deepEqual(lage, { fokus: true, zeilen: true, feld: true }, `${breite} px, ${feld}`);
    await aufnahme(seite, `Tastatur-${breite}-${feld.slice(1)}`);
  }
  await seite.evaluate(() => document.activeElement.blur());
  await seite.setViewport({ width: breite, height: hoch, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
}

// The dark colour scheme, as the desktop's dark palette.
async function dunkel(browser, adresse) {
  const seite = await browser.newPage();
  await seite.evaluateOnNewDocument(ohneLetztenFall);
  await seite.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
  await seite.setViewport({ width: 1366, height: 657 });
  await bereit(seite, adresse);
  assert.equal(await seite.$eval('#fenster', (e) => getComputedStyle(e).backgroundColor), 'rgb(53, 53, 53)');
  assert.ok(await ergebniskontrast(seite) >= 7, 'Kontrast der Ergebnisse im dunklen Schema');
  await aufnahme(seite, 'Dunkel');
  await pruefeZugang(seite, 'dunkel');
  await seite.close();
}

// The size of a build's files as a server sends them, brotli where a
// copy is there.
function groesse(quelle, auswahl) {
  return readdirSync(quelle).filter((d) => !/\.(br|gz)$/.test(d) && auswahl(d))
    .reduce((summe, d) => summe + statSync(path.join(quelle, existsSync(path.join(quelle, d + '.br')) ? d + '.br' : d)).size, 0);
}

// A first visit fetches each file once, the first window within 150 kB;
// then offline, a new build, and 404 for an address the build has not.
// Served from a folder below the server's root, on a server of its own.
async function dienst(browser, quelle) {
  const wurzel = mkdtempSync(path.join(arbeitsordner, 'Server-'));
  const ablage = path.join(wurzel, 'rechner', 'schneelast');
  cpSync(quelle, ablage, { recursive: true });
  const { server, adresse, gesendet } = await dienen(wurzel);
  const seitenadresse = adresse + 'rechner/schneelast/';
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(`Seite: ${e.message}`));
  try {
    await seite.evaluateOnNewDocument(() => requestAnimationFrame(() => { window.erstesBild = performance.now(); }));
    await bereit(seite, seitenadresse);
    // The first frame shares the network with the page's pictures only:
    // its script, the core, the language's worker and the manifest are
    // asked for after it.
    const vorDemBild = await seite.evaluate(() => performance.getEntriesByType('resource')
      .filter((e) => /\/schneelast\.\w+\.js$|\.wasm$|\/sprache\.|\.webmanifest$/.test(e.name))
      .map((e) => [e.name, e.startTime >= window.erstesBild]));
    assert.ok(['js', 'wasm'].every((art) => vorDemBild.some(([name]) => name.includes('/schneelast.') && name.endsWith(`.${art}`))),
              JSON.stringify(vorDemBild));
    assert.deepEqual(vorDemBild.filter(([, danach]) => !danach), [], 'vor dem ersten Bild geladen');
    const umfang = await seite.evaluate(async () => (await navigator.serviceWorker.ready).scope);
    // The page registers its service worker once the window is complete:
    // what came before, the test may see only later on a slow machine.
    const dienstAb = gesendet.findIndex((d) => d.name.endsWith('/dienst.js'));
    const erstesFenster = gesendet.slice(0, dienstAb).reduce((s, d) => s + d.bytes, 0);
    assert.ok(dienstAb > 0 && erstesFenster <= 150_000, `erstes Fenster: ${erstesFenster} Bytes: ${JSON.stringify(gesendet)}`);
    assert.equal(umfang, seitenadresse);
    // The help's pictures and the report's PDF module come after the first
    // window, with the service worker.
    // The worker keeps beside them which page runs which build. The sizes
    // leave out the manifest's screenshots, which only an install dialog
    // shows.
    const gezeigt = (d) => !d.startsWith('Ansicht');
    const dateien = imCacheDesBaus(ablage);
    await warteAuf(() => seite.evaluate(async (n) => {
      const namen = (await caches.keys()).filter((name) => name.startsWith('schneelast http'));
      return namen.length === 1 && (await (await caches.open(namen[0])).keys()).length === n;
    }, dateien), 'alle Dateien im Cache');
    await seite.click('#hilfe');
    await seite.waitForFunction(() => [...document.querySelectorAll('.tafeln img')].every((b) => b.complete && b.naturalWidth > 0));
    // The service worker may ask the network again for what the browser's
    // cache does not hand it (the page itself, the favicon), never for the
    // program, the fonts or the pictures.
    const namen = gesendet.filter((d) => d.bytes > 5000 && !d.name.endsWith('/index.html')).map((d) => d.name);
    assert.deepEqual(namen.filter((n, i) => namen.indexOf(n) !== i), [], 'zweimal geladen');
    const alles = gesendet.reduce((s, d) => s + d.bytes, 0);
    const bau = groesse(ablage, gezeigt);
    assert.ok(alles <= 1.05 * bau, `erster Besuch: ${alles} Bytes für ${bau} Bytes Dateien`);
    assert.ok(alles <= 700_000, `erster Besuch mit Hilfe und PDF-Modul: ${alles} Bytes`);
    console.log(`Seitentest erster Besuch: erstes Fenster ${erstesFenster} Bytes, mit Hilfe und Service Worker ${alles} Bytes`);

    const unbekannt = await seite.goto(seitenadresse + 'gibt-es-nicht');
    assert.equal(unbekannt.status(), 404);
    // Without the network.
    await new Promise((fertig) => { server.close(fertig); server.closeAllConnections(); });
    await bereit(seite, seitenadresse);
    assert.match((await zeilen(seite))[0], /^Schneeregellast = 1[.,]68  kN\/m²$/);
    await bereit(seite, seitenadresse + '?zone=D&seehoehe=1000&dach=Sheddach&neigung=20');
    assert.match((await zeilen(seite))[1], /^nominelle Schneelast = 2[.,]09  kN\/m²   bzw.   3[.,]48  kN\/m²$/);
    await seite.click('#hilfe');
    await seite.waitForFunction(() => [...document.querySelectorAll('.tafeln img')].every((b) => b.complete && b.naturalWidth > 0));
    assert.equal((await seite.goto(seitenadresse + 'gibt-es-nicht')).status(), 404);
    console.log('Seitentest offline: bestanden');

    // A new build in its place, as a deploy puts it: the files under the new
    // stand's names, the old ones gone. The next visit runs it; a reload
    // offline right after, before the new worker has taken over, too.
    server.listen(new URL(adresse).port, '127.0.0.1');
    const altesFenster = await kontext.newPage();
    await bereit(altesFenster, seitenadresse);
    neuerStand(ablage, 'feedfeedfeed');
    await bereit(seite, seitenadresse);
    await new Promise((fertig) => { server.close(fertig); server.closeAllConnections(); });
    await bereit(seite, seitenadresse);
    assert.ok(await seite.$eval('link[rel=manifest]', (l) => l.href.includes('.feedfeedfeed.')), 'offline der neue Stand');
    server.listen(new URL(adresse).port, '127.0.0.1');
    // The page left open from the old build gets no new file under an old
    // name: its help's pictures come from its build's cache, which goes
    // with it (Offlinetest.mjs).
    const alteBilder = await altesFenster.evaluate(async () => Promise.all(
      [...document.querySelectorAll('.tafeln img')].map(async (b) => (await fetch(b.dataset.src)).status)));
    assert.deepEqual(alteBilder, [200, 200]);
    await altesFenster.close();
    await bereit(seite, seitenadresse);
    await warteAuf(() => seite.evaluate(async () => {
      const k = (await caches.keys()).filter((name) => name.startsWith('schneelast http'));
      return k.length === 1 && k[0].endsWith(' feedfeedfeed');
    }), 'der Cache des neuen Standes allein');
    assert.ok(await seite.$eval('link[rel=manifest]', (l) => l.href.includes('.feedfeedfeed.')));
    assert.deepEqual(fehler, []);
    console.log('Seitentest neuer Stand: bestanden');
  } finally {
    await kontext.close();
    server.close();
  }
}

// The manifest as Chromium reads it, and Lighthouse's accessibility and best
// practices on its mobile preset; its performance is a time, which
// bench/web.sh measures.
async function pruefeLighthouse(browser, adresse) {
  const seite = await browser.newPage();
  await bereit(seite, adresse);
  const cdp = await seite.createCDPSession();
  const { errors } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  const manifest = await seite.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
  assert.equal(manifest.id, './');
  assert.ok(manifest.icons.some((s) => s.purpose === 'maskable'));
  assert.deepEqual(manifest.icons.filter((s) => s.type === 'image/png').map((s) => s.sizes), ['192x192', '512x512', '512x512']);
  await seite.close();
  const { lhr } = await lighthouse(adresse, {
    port: Number(new URL(browser.wsEndpoint()).port), output: 'json', logLevel: 'error',
    onlyCategories: ['accessibility', 'best-practices'],
  });
  const punkte = Object.fromEntries(Object.entries(lhr.categories).map(([name, k]) => [name, Math.round(k.score * 100)]));
  console.log(`Lighthouse ${lhr.lighthouseVersion} (mobil): ${JSON.stringify(punkte)}`);
  const fehlend = Object.values(lhr.audits).filter((a) => a.score !== null && a.score < 1 &&
    ['accessibility', 'best-practices'].some((k) => lhr.categories[k].auditRefs.some((r) => r.id === a.id && r.weight > 0)));
  assert.deepEqual(fehlend.map((a) => a.id), []);
  assert.equal(punkte.accessibility, 100);
  assert.equal(punkte['best-practices'], 100);
}

// The engines: Chromium over its DevTools protocol; Firefox ESR over
// WebDriver BiDi, headless too, with the language of the run; both in
// Vienna's time zone.
const umgebung = { ...process.env, TZ: zeitzone };
const motoren = {
  Chromium: (code) => puppeteer.launch({ executablePath: chromium(), headless: true, env: umgebung,
                                        args: [...argumente, `--accept-lang=${code}`] }),
  Firefox: (code) => puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true, env: umgebung,
                                       extraPrefsFirefox: { 'intl.accept_languages': code.toLowerCase() } }),
};

const { server, adresse } = await dienen(ordner);
try {
  for (const [motor, starten] of Object.entries(motoren)) {
    for (const [code, komma] of [['de-AT', ','], ['en-US', '.']]) {
      const browser = await starten(code);
      try {
        await sprache(browser, motor, adresse, code, komma);
        if (code === 'de-AT') {
          await textabstand(browser, adresse, motor);
          await pdfFehler(browser, adresse, motor);
        }
        if (motor === 'Chromium' && code === 'de-AT') {
          await geraete(browser, adresse);
          await dunkel(browser, adresse);
          await dienst(browser, ordner);
          await pruefeLighthouse(browser, adresse);
        }
      } catch (fehler) {
        console.error(`Seitentest: Fehler in ${motor} unter ${code}`);
        throw fehler;
      } finally {
        await browser.close();
      }
    }
  }
  console.log(`Seitentest: Aufnahmen in ${arbeitsordner}`);
} catch (fehler) {
  console.log(`Seitentest: Aufnahmen in ${arbeitsordner}`);
  throw fehler;
} finally {
  server.close();
}
