// The case the page starts with and what it keeps of it, in Chromium and
// Firefox ESR: a linked case from the first frame on a slow first visit, the
// last case at a restart and at the installed app's start, the last cases
// one tap away, Back from the help and the report's view, the manifest.
//   node Zustandtest.mjs <folder> [folder for the screenshots]
import assert from 'node:assert/strict';
import { mkdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumente, bereit, chromium, dienen, firefox, mitschnitt, pruefeZugang, puppeteer, tippe, warteAuf } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const ablage = path.resolve(process.argv[3] ?? path.join(tmpdir(), 'zustandtest'));
rmSync(ablage, { recursive: true, force: true });
mkdirSync(ablage, { recursive: true });

const zeilen = (seite) => seite.$$eval('#zeile4, #zeile5', (e) => e.map((z) => z.textContent));
const felder = (seite) => seite.$$eval('#zone, #hoehe, #dach, #neigung', (e) => e.map((f) => f.value));
const warten = ['wird berechnet …', ''];
const standard = { felder: ['Lastzone B', '450', 'Pultdächer', '0'],
                   zeilen: ['Schneeregellast = 1,68  kN/m²', 'nominelle Schneelast = 1,68  kN/m²'] };
const kehldach = { suche: '?zone=D&seehoehe=1000&dach=Kehldach&neigung=30',
                   felder: ['Lastzone D', '1000', 'Kehldächer', '30'],
                   zeilen: ['Schneeregellast = 2,09  kN/m²', 'nominelle Schneelast = 2,09  kN/m²   bzw.   4,18  kN/m²'] };

const zoneB = { felder: ['Lastzone B', '1000', 'Kehldächer', '30'],
                zeilen: ['Schneeregellast = 3,65  kN/m²', 'nominelle Schneelast = 3,65  kN/m²   bzw.   7,30  kN/m²'] };

// Every frame the page draws, from its first: the fields and the result
// lines as far as they are there, each state once. A script before the
// page's own; self-contained, for the browser takes it as source.
function bilder() {
  window.bilder = [];
  const aufnehmen = () => {
    const text = (id, wert) => { const e = document.getElementById(id); return e ? e[wert] : null; };
    const bild = [text('zone', 'value'), text('hoehe', 'value'), text('dach', 'value'), text('neigung', 'value'),
                  text('zeile4', 'textContent'), text('zeile5', 'textContent')];
    if (JSON.stringify(bild) !== JSON.stringify(window.bilder.at(-1)))
      window.bilder.push(bild);
    requestAnimationFrame(aufnehmen);
  };
  requestAnimationFrame(aufnehmen);
}

// A first visit over a slow network (400 ms, 50 kB/s), Chromium's own
// throttling or, for Firefox, the server's: from the first frame that shows
// them the fields hold the address's case and the lines its results or
// "wird berechnet …", never another case's. A plain address shows the
// default case's lines from its first frame on. One row per address.
const ersteBilder = [
  ['Link', kehldach.suche, kehldach, [warten, kehldach.zeilen]],
  ['Link mit Fehler', '?zone=E&seehoehe=1000&dach=Kehldach&neigung=30', zoneB, [warten, zoneB.zeilen]],
  ['Link auf den Standardfall', '?zone=B&seehoehe=450&dach=Pultdach&neigung=0', standard, [standard.zeilen]],
  ['ohne Fall', '', standard, [standard.zeilen]],
];

// The frames drawn so far: where they show them, the case's fields as far as
// the parser has made them, and only the lines allowed.
async function pruefeBilder(seite, fall, erlaubt, was) {
  const gesehen = await seite.evaluate(() => window.bilder);
  const mitFeldern = gesehen.map((bild) => [bild.slice(0, 4).filter((wert) => wert !== null), bild[4], bild[5]])
    .filter(([werte]) => werte.length);
  assert.ok(mitFeldern.length, `${was}: kein Bild`);
  for (const [werte, zeile4, zeile5] of mitFeldern) {
    assert.deepEqual(werte, fall.felder.slice(0, werte.length), `${was}: ${JSON.stringify(gesehen)}`);
    if (zeile4 !== null)
      assert.ok(erlaubt.some((z) => z[0] === zeile4 && (zeile5 === null || z[1] === zeile5)), `${was}: ${JSON.stringify(gesehen)}`);
  }
  assert.deepEqual(await zeilen(seite), fall.zeilen, was);
  console.log(`Zustandtest ${was}: ${JSON.stringify(gesehen.map((b) => b[4]))}`);
}

async function ersterBesuch(browser, motor, adresse) {
  for (const [name, suche, fall, erlaubt] of ersteBilder) {
    const kontext = await browser.createBrowserContext();
    const seite = await kontext.newPage();
    await seite.setViewport({ width: 390, height: 844, isMobile: motor === 'Chromium', hasTouch: motor === 'Chromium' });
    await seite.evaluateOnNewDocument(bilder);
    if (motor === 'Chromium')
      await seite.emulateNetworkConditions({ download: 50_000, upload: 50_000, latency: 400 });
    await bereit(seite, adresse + suche);
    await pruefeBilder(seite, fall, erlaubt, `${motor}, erster Besuch ${name}`);
    await kontext.close();
  }
}

// The Kehldach case typed, each input committed (a field's text once the
// focus leaves it).
async function kehldachTippen(seite) {
  await seite.select('#zone', 'Lastzone D');
  await tippe(seite, '#hoehe', '1000');
  await seite.keyboard.press('Tab');
  await seite.select('#dach', 'Kehldächer');
  await tippe(seite, '#neigung', '30');
  await seite.keyboard.press('Tab');
  assert.deepEqual(await zeilen(seite), kehldach.zeilen);
}

// After a case was shown, the page opened again: by "Beenden", OK and
// "schneelast neu starten", and as the installed app starts (the manifest's
// start_url), it shows that case, from its first frame; a link still opens
// its own case. One row per way.
const wiederOeffnen = [
  ['Beenden und neu starten', kehldach, async (seite) => {
    await seite.click('#beenden');
    await seite.waitForSelector('#abfrage[open]');
    await seite.click('#abfrage button[value=ok]');
    await seite.waitForSelector('#beendet:not([hidden])');
    await Promise.all([seite.waitForNavigation(), seite.click('#beendet a')]);
  }],
  ['Start der App', kehldach, async (seite) => {
    const start = await seite.evaluate(async () => {
      const verweis = document.querySelector('link[rel=manifest]').href;
      return new URL((await (await fetch(verweis)).json()).start_url, verweis).href;
    });
    await seite.goto(start);
  }],
  ['Link', zoneB, (seite, adresse) => seite.goto(`${adresse}?zone=B&seehoehe=1000&dach=Kehldach&neigung=30`)],
];

async function neustart(browser, motor, adresse) {
  for (const [name, fall, oeffnen] of wiederOeffnen) {
    const kontext = await browser.createBrowserContext();
    const seite = await kontext.newPage();
    await seite.setViewport({ width: 1366, height: 900 });
    await bereit(seite, adresse);
    assert.deepEqual(await felder(seite), standard.felder);
    await kehldachTippen(seite);
    await seite.evaluateOnNewDocument(bilder);
    await oeffnen(seite, adresse);
    await seite.waitForSelector('body[data-bereit]');
    assert.deepEqual(await felder(seite), fall.felder, `${motor}, ${name}`);
    await pruefeBilder(seite, fall, [warten, fall.zeilen], `${motor}, ${name}`);
    await kontext.close();
  }
}

// The last cases: each committed case joins them, the newest first, five
// at most, without the one shown; a tap opens one, and they stay over a
// visit. Their buttons take a finger on a phone.
async function letzteFaelle(browser, motor, adresse) {
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  await seite.setViewport({ width: 1366, height: 900 });
  await bereit(seite, adresse);
  const liste = () => seite.evaluate(() => (document.getElementById('letzte').hidden ? null
    : [...document.querySelectorAll('#letzte-liste button')].map((k) => k.textContent)));
  assert.equal(await liste(), null);
  await seite.select('#zone', 'Lastzone D');
  assert.deepEqual(await liste(), ['Lastzone B, 450 m, Pultdächer, 0°']);
  await kehldachTippen(seite);
  await seite.select('#zone', 'Lastzone A');
  await seite.select('#zone', 'Lastzone C');
  const fuenf = ['Lastzone A, 1000 m, Kehldächer, 30°', 'Lastzone D, 1000 m, Kehldächer, 30°', 'Lastzone D, 1000 m, Kehldächer, 0°',
                 'Lastzone D, 1000 m, Pultdächer, 0°', 'Lastzone D, 450 m, Pultdächer, 0°'];
  assert.deepEqual(await liste(), fuenf);
  await seite.screenshot({ path: path.join(ablage, `Letzte-${motor}.png`), fullPage: true });
  await pruefeZugang(seite, 'Letzte Fälle');
  assert.equal(await seite.$eval('#letzte-liste', (l) => l.getAttribute('aria-labelledby')), 'letzte-titel');
  // One tap, with a field's text typed and not yet committed (the list
  // takes it only after the click): the case in the window, its lines
  // computed, the focus on its first input.
  await tippe(seite, '#hoehe', '999');
  const [knopf] = await seite.$$('xpath/.//button[text()="Lastzone D, 1000 m, Kehldächer, 30°"]');
  await knopf.click();
  assert.deepEqual(await felder(seite), kehldach.felder);
  assert.deepEqual(await zeilen(seite), kehldach.zeilen);
  assert.equal(await seite.evaluate(() => document.activeElement.id), 'zone');
  assert.equal(new URL(seite.url()).search, kehldach.suche);
  const danach = ['Lastzone C, 999 m, Kehldächer, 30°', 'Lastzone C, 1000 m, Kehldächer, 30°', 'Lastzone A, 1000 m, Kehldächer, 30°',
                  'Lastzone D, 1000 m, Kehldächer, 0°', 'Lastzone D, 1000 m, Pultdächer, 0°'];
  assert.deepEqual(await liste(), danach);
  await bereit(seite, adresse);
  assert.deepEqual(await felder(seite), kehldach.felder);
  assert.deepEqual(await liste(), danach);
  if (motor === 'Chromium') {
    for (const breite of [390, 320]) {
      await seite.setViewport({ width: breite, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
      await bereit(seite, adresse);
      const masse = await seite.evaluate(() => ({
        breit: document.documentElement.scrollWidth,
        klein: [...document.querySelectorAll('#letzte button')].filter((k) => {
          const r = k.getBoundingClientRect();
          return r.width < 44 || r.height < 44 || r.right > innerWidth || parseFloat(getComputedStyle(k).fontSize) < 16;
        }).map((k) => k.textContent),
      }));
      assert.deepEqual(masse, { breit: breite, klein: [] }, `${breite} px`);
      await seite.$eval('#letzte', (e) => e.scrollIntoView());
      await seite.screenshot({ path: path.join(ablage, `Letzte-${breite}.png`) });
      await pruefeZugang(seite, `Letzte Fälle bei ${breite} px`);
    }
  }
  await kontext.close();
}

// Back, as a phone's back gesture gives it, closes the help and the
// report's view and returns to the calculator; their own buttons take their
// entry back, so that the next Back leaves the page. One row per view.
const ansichten = [
  ['Hilfe', '#hilfe-beenden', () => document.getElementById('hilfefenster').open, async (seite) => {
    await seite.click('#hilfe');
    await seite.waitForSelector('#hilfefenster[open]');
  }],
  ['Bericht', '#zurueck', () => !document.getElementById('berichtsansicht').hidden, async (seite) => {
    await seite.click('#bericht');
    await seite.waitForSelector('#berichtsdialog[open]');
    await seite.click('#berichtsdialog button[value=ok]');
    await seite.waitForSelector('#berichtsansicht:not([hidden])');
  }],
];

async function zurueck(browser, motor, adresse) {
  for (const [name, knopf, offen, oeffnen] of ansichten) {
    for (const wie of ['Zurück des Browsers', knopf]) {
      const was = `${motor}, ${name}, ${wie}`;
      const seite = await browser.newPage();
      await seite.evaluateOnNewDocument(mitschnitt);
      await seite.setViewport({ width: 1366, height: 900 });
      await seite.goto(`${adresse}lizenzen.html`);
      await bereit(seite, adresse + kehldach.suche);
      await oeffnen(seite);
      assert.equal(await seite.evaluate(() => history.state?.ansicht), name.toLowerCase(), was);
      if (wie === knopf)
        await seite.click(knopf);
      else
        await seite.evaluate(() => history.back());
      await warteAuf(() => seite.evaluate((o) => !eval(`(${o})`)() && history.state?.ansicht === undefined, offen.toString()),
                     `${was}: geschlossen`);
      assert.deepEqual(await seite.evaluate(() => [document.getElementById('fenster').hidden, document.title]),
                       [false, 'Schnee- und Eislasten (ÖNorm B 4013)'], was);
      assert.equal(await seite.evaluate(() => location.search), kehldach.suche, was);
      assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), [], was);
      // The next Back leaves the page: the licences, the page before it.
      await seite.evaluate(() => { setTimeout(() => history.back()); });
      await warteAuf(() => seite.title().then((t) => t === 'schneelast – Lizenzen', () => false), `${was}: die Seite davor`);
      await seite.close();
    }
  }
}

// The manifest: the app's name with one blank, where the page's title and
// heading keep the window's two; its screenshots there in the sizes it
// gives, a phone's and a desktop's; its shortcut opens the window's
// defaults, whatever case the page showed last. Chromium reads it without
// an error.
async function pruefeManifest(browser, motor, adresse) {
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  await bereit(seite, adresse + kehldach.suche);
  assert.equal(await seite.$eval('h1', (e) => e.textContent), 'Schnee- und Eislasten  (ÖNorm B 4013)');
  const { verweis, manifest } = await seite.evaluate(async () => {
    const ort = document.querySelector('link[rel=manifest]').href;
    return { verweis: ort, manifest: await (await fetch(ort)).json() };
  });
  assert.equal(manifest.name, 'Schnee- und Eislasten (ÖNorm B 4013)');
  const bilder = await seite.evaluate((liste, ort) => Promise.all(liste.map(async (bild) => {
    const b = new Image();
    b.src = new URL(bild.src, ort).href;
    await b.decode();
    return [bild.form_factor, bild.sizes, `${b.naturalWidth}x${b.naturalHeight}`, Boolean(bild.label)];
  })), manifest.screenshots, verweis);
  assert.deepEqual(bilder, [['narrow', '390x844', '390x844', true], ['wide', '1280x720', '1280x720', true]]);
  assert.deepEqual(manifest.shortcuts.map((k) => k.name), ['Neuer Fall']);
  if (motor === 'Chromium') {
    const cdp = await seite.createCDPSession();
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
    await cdp.detach();
  }
  await bereit(seite, new URL(manifest.shortcuts[0].url, verweis).href);
  assert.deepEqual(await felder(seite), standard.felder);
  assert.deepEqual(await zeilen(seite), standard.zeilen);
  await kontext.close();
}

const motoren = {
  Chromium: () => puppeteer.launch({ executablePath: chromium(), headless: true, args: [...argumente, '--accept-lang=de-AT'] }),
  Firefox: () => puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true,
                                    extraPrefsFirefox: { 'intl.accept_languages': 'de-at' } }),
};

const schnell = await dienen(ordner);
const langsam = await dienen(ordner, undefined, { latenz: 400, rate: 50_000 });
try {
  for (const [motor, starten] of Object.entries(motoren)) {
    const browser = await starten();
    try {
      await ersterBesuch(browser, motor, motor === 'Chromium' ? schnell.adresse : langsam.adresse);
      await neustart(browser, motor, schnell.adresse);
      await letzteFaelle(browser, motor, schnell.adresse);
      await zurueck(browser, motor, schnell.adresse);
      await pruefeManifest(browser, motor, schnell.adresse);
      console.log(`Zustandtest ${motor}: bestanden`);
    } catch (fehler) {
      console.error(`Zustandtest: Fehler in ${motor}`);
      throw fehler;
    } finally {
      await browser.close();
    }
  }
} finally {
  schnell.server.close();
  langsam.server.close();
}
