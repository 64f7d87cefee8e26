// The page's project, used as a user uses it, in headless Chromium and
// Firefox ESR: two positions taken over through the buttons "Übernehmen …",
// renamed, moved, removed and taken back; kept over a reload; the project
// file saved, opened again and saved to the same bytes; files that are none
// open nothing and say why, a newer minor version's opens with its note; the
// project's PDF under its name, read back by poppler and validated by PDFBox
// Preflight; the cards on a 320 px phone, audited by axe-core.
//   node Projekttest.mjs <folder> [folder for the screenshots and files]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { argumente, bereit, chromium, dienen, firefox, geladeneDatei, mitschnitt, pruefeZugang, puppeteer, tippe, uhr, warte, warteAuf } from './Dienst.mjs';

const hier = path.dirname(fileURLToPath(import.meta.url));
const ordner = path.resolve(process.argv[2] ?? 'build-web');
const ablage = path.resolve(process.argv[3] ?? 'build-wasm/projekt');
// The project's buttons come with its module, once the window is complete.
const positionenDa = (seite) => seite.waitForSelector('#projekt-inhalt:not([hidden])', { timeout: 30000 });

// The cards as the user reads them: each its heading, its values, its mark.
const karten = (seite) => seite.$$eval('#positionsliste li', (liste) => liste.map((karte) => ({
  kopf: karte.querySelector('h3').textContent,
  werte: Object.fromEntries([...karte.querySelectorAll('dl div')].map((paar) => [paar.children[0].textContent,
                                                                                 paar.children[1].textContent])),
  marke: karte.querySelector('.marke')?.textContent ?? '',
})));
const status = (seite) => seite.$eval('#projektstatus', (e) => e.textContent);
// The status line once it says what is expected, or what it says after a
// while: a dialog's answer comes as a task of its own.
async function statusIst(seite, text) {
  for (let versuch = 0; versuch < 50 && (await status(seite)) !== text; ++versuch)
    await warte(100);
  assert.equal(await status(seite), text);
}
const knopf = (seite, stelle, aktion) => seite.click(`#positionsliste [data-stelle="${stelle}"][data-aktion="${aktion}"]`);

// The case into the window's four inputs, then taken over under a name.
async function uebernehmen(seite, [zone, hoehe, dach, neigung], name) {
  for (const [liste, index] of [['#zone', zone], ['#dach', dach]])
    await seite.select(liste, await seite.$eval(liste, (l, i) => l.options[i].value, index));
  await tippe(seite, '#hoehe', hoehe);
  await tippe(seite, '#neigung', neigung);
  await seite.click('#uebernehmen');
  await seite.waitForSelector('#namensdialog[open]');
  const vorgabe = await seite.$eval('#positionsname', (f) => f.value);
  await tippe(seite, '#positionsname', name);
  await seite.keyboard.press('Enter');
  await warteAuf(async () => (await status(seite)).startsWith(`„${name}“ übernommen`), `${name} übernommen`);
  return vorgabe;
}

// The last download the page offered: its name and its bytes.
async function geladen(seite, bisher) {
  await warteAuf(() => seite.evaluate((n) => window.mitschnitt.geladen.length > n, bisher), 'der Download');
  return [await seite.evaluate(() => window.mitschnitt.geladen.at(-1).name),
          Buffer.from(await seite.evaluate(geladeneDatei), 'base64')];
}
const downloads = (seite) => seite.evaluate(() => window.mitschnitt.geladen.length);

async function speichern(seite) {
  const bisher = await downloads(seite);
  await seite.click('#projekt-speichern');
  return geladen(seite, bisher);
}

async function oeffnen(seite, datei) {
  const vorher = await status(seite);
  const wahl = await seite.$('#projektdatei');
  await wahl.uploadFile(datei);
  await warteAuf(async () => (await status(seite)) !== vorher || seite.$('#verwerfen[open]'), `${datei} geöffnet`);
}

// Files that are none, each with the core's sentence; the project stays.
const falsch = [
  ['kein-json.schneelast', 'kein JSON', 'Die Datei ist keine Projektdatei: kein gültiges JSON (Zeile 1).'],
  ['anderes.schneelast', '{"format": "etwas", "fassung": "1.0"}',
   'Die Datei ist keine Projektdatei: Ihr „format“ ist nicht „schneelast-projekt“.'],
  ['neuer.schneelast', '{"format": "schneelast-projekt", "fassung": "2.0"}',
   'Die Projektdatei hat die Fassung 2.0 ihres Formats; dieses Programm liest 1.0. Eine neuere Fassung des Programms öffnet sie.'],
];

async function lauf(motor, browser, adresse, ziel) {
  const seite = await browser.newPage();
  await seite.evaluateOnNewDocument(mitschnitt);
  await seite.setViewport({ width: 1366, height: 900 });
  await bereit(seite, adresse);
  assert.equal(await seite.$eval('#positionen', (e) => e.hidden), true);
  await seite.click('#positionen-zeigen');
  assert.equal(await seite.evaluate(() => document.activeElement.id), 'positionen-titel');
  await positionenDa(seite);
  assert.equal(await seite.$eval('#positionen-zeigen', (k) => k.getAttribute('aria-expanded')), 'true');

  // Two positions through the buttons; the values as the window's lines
  // show them, the mark where the window has a note.
  assert.equal(await uebernehmen(seite, [4, '1000', 3, '20'], 'Pos. 4.2 Sparren'), 'Pos. 1');
  const zeile = await seite.$eval('#zeile4', (z) => z.textContent);
  assert.equal(await uebernehmen(seite, [0, '1.234', 1, '30,5'], 'Pos. 5.1 Pfette'), 'Pos. 2');
  let liste = await karten(seite);
  assert.deepEqual(liste.map((k) => k.kopf), ['Pos. 1 Pos. 4.2 Sparren', 'Pos. 2 Pos. 5.1 Pfette']);
  assert.deepEqual(liste[0].werte, {
    Lastzone: 'Lastzone D', 'Seehöhe [ m ]': '1000', Dachform: 'Sheddächer', 'Dachneigung [ ° ]': '20',
    's0 [ kN/m² ]': /^Schneeregellast = (\S+)  kN\/m²$/.exec(zeile)[1], 's [ kN/m² ]': '2,09', 'bzw. [ kN/m² ]': '3,48',
  });
  assert.equal(liste[0].marke, '');
  assert.match(liste[1].marke, /^! Achtung: .+/);
  await statusIst(seite, '„Pos. 5.1 Pfette“ übernommen: Pos. 2.');

  // Renamed, moved, removed and taken back, each by its card's button.
  await knopf(seite, 1, 'umbenennen');
  await seite.waitForSelector('#namensdialog[open]');
  await tippe(seite, '#positionsname', 'Pos. 5.1 Pfette Nord');
  await seite.keyboard.press('Enter');
  await warteAuf(async () => (await status(seite)).startsWith('„Pos. 5.1 Pfette“ umbenannt'), 'umbenannt');
  await knopf(seite, 1, 'oben');
  // The focus goes with the position, to "Nach unten" where it is first.
  assert.deepEqual(await seite.evaluate(() => [document.activeElement.dataset.stelle, document.activeElement.dataset.aktion]),
                   ['0', 'unten']);
  liste = await karten(seite);
  assert.deepEqual(liste.map((k) => k.kopf), ['Pos. 1 Pos. 5.1 Pfette Nord', 'Pos. 2 Pos. 4.2 Sparren']);
  await knopf(seite, 0, 'entfernen');
  await statusIst(seite, '„Pos. 5.1 Pfette Nord“ entfernt. „Entfernen rückgängig“ holt die Position zurück.');
  assert.deepEqual((await karten(seite)).map((k) => k.kopf), ['Pos. 1 Pos. 4.2 Sparren']);
  await seite.click('#rueckgaengig');
  assert.deepEqual((await karten(seite)).map((k) => k.kopf), liste.map((k) => k.kopf));
  assert.equal(await seite.$eval('#rueckgaengig', (k) => k.hidden), true);

  // Loaded back: the window's inputs as typed.
  await knopf(seite, 0, 'laden');
  assert.deepEqual(await seite.$$eval('#zone, #hoehe, #dach, #neigung', (e) => e.map((f) => f.value)),
                   ['Lastzone A', '1.234', 'Satteldächer', '30,5']);
  assert.equal(await seite.evaluate(() => document.activeElement.id), 'zone');

  // Kept over a reload, the section open.
  await bereit(seite, adresse);
  await positionenDa(seite);
  assert.equal(await seite.$eval('#positionen', (e) => e.hidden), false);
  assert.deepEqual(await karten(seite), liste);

  // The project's report: its title block without the position's field.
  await seite.click('#projektbericht');
  await seite.waitForSelector('#berichtsdialog[open]');
  assert.equal(await seite.$eval('#bauteil', (f) => f.closest('p').hidden), true);
  await seite.evaluate(() => {
    for (const [id, text] of [['projekt', 'Wohnhaus Muster'], ['ort', 'Innsbruck'], ['bearbeiter', 'DI Erika Muster']]) {
      document.getElementById(id).value = text;
      document.getElementById(id).dispatchEvent(new Event('input'));
    }
  });
  const bisher = await downloads(seite);
  await seite.click('#berichtsdialog button[value=ok]');
  await seite.waitForSelector('#berichtsansicht:not([hidden])');
  const [pdfName, pdf] = await geladen(seite, bisher);
  assert.equal(pdfName, 'Schneelast Wohnhaus Muster.pdf');
  const pdfDatei = path.join(ziel, 'Projekt.pdf');
  writeFileSync(pdfDatei, pdf);
  const text = execFileSync('pdftotext', ['-enc', 'UTF-8', pdfDatei, '-'], { encoding: 'utf8' }).replace(/\s+/g, ' ');
  const seiten = Number(/Seite 1 von (\d+)/.exec(text)?.[1]);
  assert.ok(seiten >= 3, `Seite 1 von ${seiten}`);
  assert.ok(text.includes(`Seite ${seiten} von ${seiten}`));
  for (const name of ['Wohnhaus Muster', 'Pos. 5.1 Pfette Nord', 'Pos. 4.2 Sparren', 'Übersicht'])
    assert.ok(text.includes(name), `${name} im PDF`);
  assert.match(await seite.evaluate(() => document.getElementById('berichtsblatt').shadowRoot.textContent),
               /Pos\. 4\.2 Sparren/);
  await seite.click('#zurueck');
  assert.equal(await seite.evaluate(() => document.activeElement.id), 'projektbericht');

  // The project file: the core's bytes under the project's name; opened
  // again and saved, the same bytes.
  const [dateiname, bytes] = await speichern(seite);
  assert.equal(dateiname, 'Wohnhaus Muster.schneelast');
  const datei = JSON.parse(bytes.toString('utf8'));
  assert.equal(datei.format, 'schneelast-projekt');
  assert.deepEqual(datei.positionen.map((p) => [p.Bauteil, p.lastzoneText, p.seehoehe, p.dachformText, p.neigung]),
                   [['Pos. 5.1 Pfette Nord', 'Lastzone A', '1.234', 'Satteldächer', '30,5'],
                    ['Pos. 4.2 Sparren', 'Lastzone D', '1000', 'Sheddächer', '20']]);
  const gespeichert = path.join(ziel, dateiname);
  writeFileSync(gespeichert, bytes);
  await knopf(seite, 0, 'entfernen');
  await oeffnen(seite, gespeichert);
  // The removal is unsaved: the page asks before it drops it.
  await seite.waitForSelector('#verwerfen[open]');
  await seite.click('#verwerfen button[value=ok]');
  await statusIst(seite, 'Wohnhaus Muster.schneelast geöffnet: 2 Positionen.');
  assert.deepEqual(await karten(seite), liste.map((k, i) => (i === 0 ? { ...k, kopf: 'Pos. 1 Pos. 5.1 Pfette Nord' } : k)));
  assert.deepEqual((await speichern(seite))[1], bytes);

  // Files that are none: the message, and the project as it was.
  for (const [name, inhalt, meldung] of falsch) {
    const falscheDatei = path.join(ziel, name);
    writeFileSync(falscheDatei, inhalt);
    await oeffnen(seite, falscheDatei);
    await statusIst(seite, `Das Projekt ${name} wurde nicht geöffnet:\n${meldung}`);
    assert.equal((await karten(seite)).length, 2);
  }
  // A change unsaved: opening asks first; a newer minor version opens and
  // names what it does not know.
  await knopf(seite, 1, 'oben');
  const neuer = path.join(ziel, 'neuere.schneelast');
  writeFileSync(neuer, bytes.toString('utf8').replace('"fassung": "1.0"', '"fassung": "1.1",\n  "farbe": "rot"'));
  await oeffnen(seite, neuer);
  await seite.waitForSelector('#verwerfen[open]');
  await seite.click('#verwerfen button[value=ok]');
  await statusIst(seite, 'neuere.schneelast geöffnet: 2 Positionen. Die Datei enthält Angaben einer neueren ' +
               'Fassung, die dieses Programm nicht kennt (farbe). Beim Speichern fallen sie weg.');
  assert.deepEqual((await speichern(seite))[1], bytes);
  await seite.screenshot({ path: path.join(ziel, `Positionen-${motor}.png`), fullPage: true });
  await pruefeZugang(seite, 'Positionen');

  // On a 320 px phone: nothing wider than the screen, every control big
  // enough for a finger.
  if (motor === 'Chromium') {
    for (const breite of [390, 320]) {
      await seite.setViewport({ width: breite, height: 700, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
      await bereit(seite, adresse);
      await positionenDa(seite);
      const masse = await seite.evaluate(() => ({
        breit: document.documentElement.scrollWidth,
        klein: [...document.querySelectorAll('#positionen button')].filter((k) => k.getClientRects().length).filter((k) => {
          const r = k.getBoundingClientRect();
          return r.width < 44 || r.height < 44 || parseFloat(getComputedStyle(k).fontSize) < 16;
        }).map((k) => k.textContent),
      }));
      assert.deepEqual(masse, { breit: breite, klein: [] }, `${breite} px`);
      await seite.$eval('#positionen', (e) => e.scrollIntoView());
      await seite.screenshot({ path: path.join(ziel, `Positionen-${breite}.png`), fullPage: true });
      await pruefeZugang(seite, `Positionen bei ${breite} px`);
      // The project's report on the phone: from its top, as a screen of its
      // own, with the summary's values each after its column's head.
      await seite.tap('#projektbericht');
      await seite.waitForSelector('#berichtsdialog[open]');
      await seite.click('#berichtsdialog button[value=ok]');
      await seite.waitForSelector('#berichtsansicht:not([hidden])');
      await warteAuf(() => seite.$eval('#pdf-status', (e) => e.textContent.startsWith('PDF bereit')), 'PDF');
      const blatt = await seite.evaluate(() => {
        const zellen = [...document.getElementById('berichtsblatt').shadowRoot.querySelectorAll('table.uebersicht tbody td')];
        return {
          oben: scrollY,
          breit: document.documentElement.scrollWidth,
          fuss: document.querySelector('body > footer').getClientRects().length,
          kopf: getComputedStyle(document.getElementById('berichtsblatt').shadowRoot.querySelector('table.uebersicht thead'))
            .clipPath,
          zweite: zellen.slice(0, 2).map((z) => getComputedStyle(z, '::before').content + z.textContent),
        };
      });
      assert.deepEqual(blatt, { oben: 0, breit: breite, fuss: 0, kopf: 'inset(50%)',
                                zweite: ['"Pos.: "1', '"Bauteil / Position: "Pos. 5.1 Pfette Nord'] }, `Bericht bei ${breite} px`);
      await seite.screenshot({ path: path.join(ziel, `Projektbericht-${breite}.png`) });
      await seite.click('#zurueck');
    }
  }
  assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), []);
  await seite.close();
}

// The project that every build must report alike, opened from its file
// through the page's buttons, reported at the time of the desktop's
// comparison case: Projekt-Vergleich.pdf, for tests/berichtsvergleich.sh.
const vergleichsprojekt = path.join(hier, '..', 'Vergleichsprojekt.schneelast');
const vergleichszeit = Date.UTC(2026, 11, 24, 17, 0);
async function vergleich(browser, adresse, ziel) {
  const seite = await browser.newPage();
  await seite.evaluateOnNewDocument(mitschnitt);
  await seite.evaluateOnNewDocument(uhr, vergleichszeit);
  // Without the project of the run before, which would open the section by
  // itself once its module is there.
  await bereit(seite, adresse);
  await seite.evaluate(() => localStorage.clear());
  await bereit(seite, adresse);
  await seite.click('#positionen-zeigen');
  await positionenDa(seite);
  await oeffnen(seite, vergleichsprojekt);
  await statusIst(seite, 'Vergleichsprojekt.schneelast geöffnet: 3 Positionen.');
  await seite.click('#projektbericht');
  await seite.waitForSelector('#berichtsdialog[open]');
  const bisher = await downloads(seite);
  await seite.click('#berichtsdialog button[value=ok]');
  const [name, pdf] = await geladen(seite, bisher);
  assert.equal(name, 'Schneelast Wohnanlage Sonnenhang.pdf');
  writeFileSync(path.join(ziel, 'Projekt-Vergleich.pdf'), pdf);
  await seite.close();
}

const motoren = {
  Chromium: () => puppeteer.launch({ executablePath: chromium(), headless: true, args: [...argumente, '--accept-lang=de-AT'],
                                     env: { ...process.env, TZ: 'Europe/Vienna' } }),
  Firefox: () => puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true,
                                    env: { ...process.env, TZ: 'Europe/Vienna' },
                                    extraPrefsFirefox: { 'intl.accept_languages': 'de-at' } }),
};

const { server, adresse } = await dienen(ordner);
rmSync(ablage, { recursive: true, force: true });
try {
  for (const [motor, starten] of Object.entries(motoren)) {
    const ziel = path.join(ablage, motor);
    mkdirSync(ziel, { recursive: true });
    const browser = await starten();
    try {
      await lauf(motor, browser, adresse, ziel);
      await vergleich(browser, adresse, ziel);
      console.log(`Projekttest ${motor}: bestanden`);
    } catch (fehler) {
      console.error(`Projekttest: Fehler in ${motor}`);
      throw fehler;
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}
execFileSync(path.join(hier, '..', 'preflight.sh'), [path.join(ablage, 'Chromium', 'Projekt.pdf'),
                                                      path.join(ablage, 'Firefox', 'Projekt.pdf')], { stdio: 'inherit' });
