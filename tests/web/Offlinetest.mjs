// The page on a building site, in headless Chromium and Firefox ESR: opened
// once online, then without the network (the server stopped), its first
// report and its help work, in the tab of that first visit and in a new
// one; a PDF module that did not load says why, and no control offers a
// file; a second build deployed into the same folder while a tab of the
// first is open: both tabs make their reports and show their help, the old
// one offers the new version, and the old build's cache goes once its last
// tab has.
//   node Offlinetest.mjs <folder> [folder for the test's servers]
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { argumente, bereit, chromium, dienen, firefox, imCacheDesBaus, mitschnitt, netzDa, netzWeg, neuerStand, pruefeZugang, puppeteer,
         warteAuf } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const oberordner = path.resolve(process.argv[3] ?? 'build-wasm/offline');
mkdirSync(oberordner, { recursive: true });
const arbeitsordner = mkdtempSync(path.join(oberordner, 'offlinetest-'));
const name = 'Schneelast Lastzone B 450 m Pultdächer 0°.pdf';

// The build in a folder of its own on a server of its own, which the test
// can stop and change.
async function ausliefern(was) {
  const ablage = mkdtempSync(path.join(arbeitsordner, `${was.replaceAll(/\W+/g, '-')}-`));
  cpSync(ordner, ablage, { recursive: true });
  return { ablage, ...(await dienen(ablage)) };
}


// The service worker's caches of this folder, each stand's with its files.
const caches = (seite) => seite.evaluate(async () => Object.fromEntries(await Promise.all(
  (await window.caches.keys()).filter((n) => n.startsWith('schneelast http'))
    .map(async (n) => [n.split(' ').at(-1), (await (await window.caches.open(n)).keys()).length]))));

// The first visit has settled: the worker keeps every file of the build.
async function allesGeladen(seite, ablage) {
  const stand = await seite.evaluate(() => /\.(\w+)\.js$/.exec(document.querySelector('script[src]').src)[1]);
  await warteAuf(async () => (await caches(seite))[stand] === imCacheDesBaus(ablage), 'alle Dateien im Cache');
  return stand;
}

async function oeffnen(kontext, adresse) {
  const seite = await kontext.newPage();
  await seite.evaluateOnNewDocument(mitschnitt);
  await seite.setViewport({ width: 1366, height: 657 });
  await bereit(seite, adresse);
  return seite;
}

// "Bericht …", OK: what the view then says, and which of its controls offer
// a file.
async function bericht(seite) {
  await seite.click('#bericht');
  await seite.waitForSelector('#berichtsdialog[open]');
  await seite.click('#berichtsdialog button[value=ok]');
  await seite.waitForSelector('#berichtsansicht:not([hidden])');
  await warteAuf(() => seite.$eval('#pdf-status', (e) => e.textContent && e.textContent !== 'Das PDF wird erstellt …'),
                 'das PDF');
  return seite.evaluate(() => ({
    status: document.getElementById('pdf-status').textContent,
    knoepfe: ['pdf-speichern', 'pdf-teilen', 'drucken'].filter((id) => document.getElementById(id).checkVisibility()),
    geladen: window.mitschnitt.geladen.map((d) => d.name),
    blatt: document.getElementById('berichtsblatt').shadowRoot?.textContent.includes('Nominelle Schneelast') ?? false,
  }));
}
const fertig = { status: `PDF bereit: ${name}`, knoepfe: ['pdf-speichern', 'drucken'], geladen: [name], blatt: true };

async function zurueck(seite) {
  await seite.click('#zurueck');
  await seite.waitForSelector('#fenster:not([hidden])');
}

// The help's two tables, drawn.
async function hilfe(seite) {
  await seite.click('#hilfe');
  await seite.waitForFunction(() => [...document.querySelectorAll('.tafeln img')].every((b) => b.complete && b.naturalWidth > 0));
  await seite.click('#hilfe-beenden');
}

const neueVersion = (seite) => seite.$eval('#neue-version', (e) => e.checkVisibility());

// One visit online, then no network: the tab of that visit, never reloaded,
// and a new one with a case in its address.
async function offline(kontext) {
  const dienst = await ausliefern('offline');
  try {
    const seite = await oeffnen(kontext, dienst.adresse);
    await allesGeladen(seite, dienst.ablage);
    await netzWeg(dienst);
    assert.deepEqual(await bericht(seite), fertig, 'offline, im Tab des ersten Besuchs');
    await zurueck(seite);
    await hilfe(seite);
    const neu = await oeffnen(kontext, dienst.adresse + '?zone=D&seehoehe=1000&dach=Sheddach&neigung=20');
    assert.match(await neu.$eval('#zeile5', (e) => e.textContent),
                 /^nominelle Schneelast = 2,09  kN\/m²   bzw.   3,48  kN\/m²$/);
    await hilfe(neu);
    const gesamt = await bericht(neu);
    assert.deepEqual(gesamt, { ...fertig, status: 'PDF bereit: Schneelast Lastzone D 1000 m Sheddächer 20°.pdf',
                               geladen: ['Schneelast Lastzone D 1000 m Sheddächer 20°.pdf'] }, 'offline, neuer Tab');
    for (const s of [seite, neu]) {
      assert.deepEqual(await s.evaluate(() => window.mitschnitt.fehler), []);
      assert.equal(await neueVersion(s), false);
    }
  } finally {
    dienst.server.close();
  }
}

// A PDF module that did not come, each way the page can tell, where the
// browser keeps no file of the build for it (served without the service
// worker, as over plain HTTP or in a private window, or the worker not yet
// there): the view says why, offers no file and no control for one; the
// notice of a new version shows where that is the cause. Then, where the
// cause has gone, the next report writes the PDF.
const gruende = [
  ['offline und noch nicht geladen', netzWeg, netzDa,
   'Das PDF wurde nicht erstellt: Die PDF-Bibliothek ist offline und noch nicht geladen. Mit Verbindung lädt sie ein ' +
   'neuer Bericht.', false],
  ['neue Version auf dem Server', (dienst) => neuerStand(dienst.ablage, 'feedfeedfeed'), null,
   'Das PDF wurde nicht erstellt: Auf dem Server steht eine neue Version der Seite; die PDF-Bibliothek dieser Version ' +
   'ist dort nicht mehr. „Neue Version – neu laden“ lädt die neue.', true],
  ['PDF-Bibliothek kaputt', (dienst) => {
    const wasm = readdirSync(dienst.ablage).find((d) => /^berichtsdatei\.\w+\.wasm$/.test(d));
    writeFileSync(path.join(dienst.ablage, wasm), 'kein WebAssembly');
    rmSync(path.join(dienst.ablage, wasm + '.br'));
  }, null, 'Das PDF wurde nicht erstellt: Die PDF-Bibliothek ließ sich nicht laden. Ein neuer Bericht versucht es noch ' +
   'einmal.', false],
];

async function fehlertexte(kontext, motor) {
  for (const [grund, stoeren, beheben, meldung, neu] of gruende) {
    const dienst = await ausliefern(grund);
    rmSync(path.join(dienst.ablage, 'dienst.js'));
    rmSync(path.join(dienst.ablage, 'dienst.js.br'), { force: true });
    try {
      const seite = await oeffnen(kontext, dienst.adresse);
      await stoeren(dienst);
      assert.deepEqual(await bericht(seite), { status: meldung, knoepfe: [], geladen: [], blatt: true }, grund);
      assert.equal(await seite.$eval('#pdf-speichern', (a) => a.hasAttribute('href')), false, grund);
      await warteAuf(async () => await neueVersion(seite) === neu, `${grund}: Hinweis auf die neue Version`);
      await seite.screenshot({ path: path.join(arbeitsordner, `${motor}-${grund.replaceAll(' ', '-')}.png`) });
      await pruefeZugang(seite, grund);
      if (beheben) {
        await beheben(dienst);
        await zurueck(seite);
        assert.deepEqual(await bericht(seite), fertig, `${grund}, behoben`);
      }
      if (neu) {
        await Promise.all([seite.waitForNavigation(), seite.click('#neu-laden')]);
        await seite.waitForSelector('body[data-bereit]');
        assert.ok(await seite.$eval('script[src]', (s) => s.src.includes('.feedfeedfeed.')), 'neu geladen: die neue Version');
        assert.equal(await neueVersion(seite), false);
      }
      await seite.close();
    } finally {
      dienst.server.close();
    }
  }
}

// A second build deployed into the folder, the first one's files gone,
// while a tab of the first is open: a tab of the second starts, its worker
// takes over both; the old tab says that there is a new version and goes on
// with its own, its help and its report from the old build's cache, which
// stays while the tab is open and goes once it has closed.
async function update(kontext, motor) {
  const dienst = await ausliefern('update');
  try {
    const alt = await oeffnen(kontext, dienst.adresse);
    const alterStand = await allesGeladen(alt, dienst.ablage);
    neuerStand(dienst.ablage, 'feedfeedfeed');
    const neu = await oeffnen(kontext, dienst.adresse);
    assert.ok(await neu.$eval('script[src]', (s) => s.src.includes('.feedfeedfeed.')), 'der neue Tab hat den neuen Stand');
    await alt.bringToFront();
    await warteAuf(() => neueVersion(alt), 'der alte Tab nennt die neue Version');
    await alt.screenshot({ path: path.join(arbeitsordner, `${motor}-alter-Tab.png`) });
    await pruefeZugang(alt, 'neue Version');
    await allesGeladen(neu, dienst.ablage);
    assert.deepEqual(Object.keys(await caches(neu)).sort(), [alterStand, 'feedfeedfeed'].sort());
    await hilfe(alt);
    assert.deepEqual(await bericht(alt), fertig, 'der alte Tab');
    await neu.bringToFront();
    await hilfe(neu);
    assert.deepEqual(await bericht(neu), fertig, 'der neue Tab');
    assert.equal(await neueVersion(neu), false);
    for (const s of [alt, neu])
      assert.deepEqual(await s.evaluate(() => window.mitschnitt.fehler), []);
    await alt.close();
    await bereit(neu, dienst.adresse);
    await warteAuf(async () => Object.keys(await caches(neu)).join() === 'feedfeedfeed', 'der alte Cache geht mit dem alten Tab');
  } finally {
    dienst.server.close();
  }
}

const motoren = {
  Chromium: () => puppeteer.launch({ executablePath: chromium(), headless: true, args: [...argumente, '--accept-lang=de-AT'] }),
  Firefox: () => puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true,
                                    extraPrefsFirefox: { 'intl.accept_languages': 'de-at' } }),
};

for (const [motor, starten] of Object.entries(motoren)) {
  const browser = await starten();
  try {
    for (const [teil, pruefen] of [['offline', offline], ['Fehlertexte', fehlertexte], ['neuer Stand', update]]) {
      const kontext = await browser.createBrowserContext();
      try {
        await pruefen(kontext, motor);
      } finally {
        await kontext.close();
      }
      console.log(`Offlinetest ${motor} ${teil}: bestanden`);
    }
  } catch (fehler) {
    console.error(`Offlinetest: Fehler in ${motor}`);
    throw fehler;
  } finally {
    await browser.close();
  }
}
