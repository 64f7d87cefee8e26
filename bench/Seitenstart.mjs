// The browser page's start against a floor: the bare page in
// bench/vergleichsseite, the same four controls and two result lines in a
// few lines of plain JavaScript. In headless Chromium on 127.0.0.1, each
// load of a first visit in a fresh browser with an empty profile, the two
// pages by turns: the time from navigation to the first frame with a result
// line, and to the first frame with the page's complete window (both lines
// as its core computed them). Then a second start of the page from the
// service worker's cache. Then Lighthouse on its mobile preset (a slow phone
// on a slow network, simulated) for both pages, nine times each: the time
// until they take input, and the page's performance score.
// Usage: node Seitenstart.mjs <folder> [loads]
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { argumente, chromium, dienen, lighthouse, puppeteer } from '../tests/web/Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const boden = path.join(path.dirname(fileURLToPath(import.meta.url)), 'vergleichsseite');
const laeufe = Number(process.argv[3] ?? 11);
const seite = await dienen(ordner);
const vergleich = await dienen(boden);

// Milliseconds since the navigation began at which a frame first showed a
// result line, and the page's core its lines; from the very start of the
// document, before any of the page's own scripts.
function messen() {
  window.messung = {};
  const probe = () => {
    const zeile = document.getElementById('zeile4');
    if (zeile?.textContent && window.messung.zeile === undefined)
      window.messung.zeile = performance.now();
    if (document.body?.dataset.bereit !== undefined && window.messung.fenster === undefined)
      window.messung.fenster = performance.now();
    if (window.messung.zeile === undefined || window.messung.fenster === undefined)
      requestAnimationFrame(probe);
  };
  requestAnimationFrame(probe);
}

async function laden(browser, adresse, fertig) {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1366, height: 657 });
  await tab.evaluateOnNewDocument(messen);
  await tab.goto(adresse, { waitUntil: 'domcontentloaded' });
  await tab.waitForFunction(fertig, { polling: 'raf' });
  return tab;
}

const zeiten = { seite: [], fenster: [], boden: [], zweite: [] };
let bytes = 0;
try {
  for (let lauf = 0; lauf < laeufe; ++lauf) {
    for (const welche of lauf % 2 ? ['boden', 'seite'] : ['seite', 'boden']) {
      const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
      if (welche === 'boden') {
        const tab = await laden(browser, vergleich.adresse, () => window.messung.zeile !== undefined);
        zeiten.boden.push(await tab.evaluate(() => window.messung.zeile));
      } else {
        seite.gesendet.length = 0;
        const tab = await laden(browser, seite.adresse,
                                () => window.messung.zeile !== undefined && window.messung.fenster !== undefined);
        const { zeile, fenster } = await tab.evaluate(() => window.messung);
        zeiten.seite.push(zeile);
        zeiten.fenster.push(fenster);
        bytes = seite.gesendet.reduce((summe, datei) => summe + datei.bytes, 0);
        await tab.evaluate(() => navigator.serviceWorker.ready);
        await tab.close();
        const zweiter = await laden(browser, seite.adresse, () => window.messung.fenster !== undefined);
        zeiten.zweite.push(await zweiter.evaluate(() => window.messung.fenster));
      }
      await browser.close();
    }
  }
} finally {
  seite.server.close();
  vergleich.server.close();
}
const median = (werte) => [...werte].sort((a, b) => a - b)[Math.floor(werte.length / 2)];
const bericht = (was, werte) => {
  const sortiert = [...werte].sort((a, b) => a - b);
  console.log(`${was}: Median ${Math.round(median(werte))} ms über ${laeufe} Ladevorgänge ` +
              `(${Math.round(sortiert[0])} bis ${Math.round(sortiert[sortiert.length - 1])} ms)`);
};

async function leuchtturm(quelle) {
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
  const dienst = await dienen(quelle);
  try {
    const { lhr } = await lighthouse(dienst.adresse, {
      port: Number(new URL(browser.wsEndpoint()).port), output: 'json', logLevel: 'error', onlyCategories: ['performance'],
    });
    return lhr;
  } finally {
    await browser.close();
    dienst.server.close();
  }
}
// Lighthouse simulates a phone four times slower from what one load took on
// this machine, so a task that took a few milliseconds longer by chance
// counts four times: nine runs of each page by turns, and their medians.
const leuchtturmLaeufe = 9;
const lhrSeiten = [];
const lhrBoeden = [];
for (let lauf = 0; lauf < leuchtturmLaeufe; ++lauf) {
  lhrSeiten.push(await leuchtturm(ordner));
  lhrBoeden.push(await leuchtturm(boden));
}
const bedienbar = (lhr) => lhr.audits.interactive.numericValue;
const mittlerer = (lhrs) => [...lhrs].sort((a, b) => bedienbar(a) - bedienbar(b))[Math.floor(lhrs.length / 2)];
const lhrSeite = mittlerer(lhrSeiten);
const lhrBoden = mittlerer(lhrBoeden);
const spanne = (lhrs) => `${Math.round(Math.min(...lhrs.map(bedienbar)))} bis ${Math.round(Math.max(...lhrs.map(bedienbar)))} ms`;

console.log(`Erster Besuch bis zum ersten Fenster: ${(bytes / 1000).toFixed(1)} kB über das Netz`);
bericht('Erste Ergebniszeile, Seite', zeiten.seite);
bericht('Erste Ergebniszeile, Vergleichsseite', zeiten.boden);
console.log(`Erste Ergebniszeile, Seite zur Vergleichsseite: ${(median(zeiten.seite) / median(zeiten.boden)).toFixed(2)}`);
bericht('Vollständiges Fenster (vom Kern gerechnet), erster Besuch', zeiten.fenster);
bericht('Vollständiges Fenster, zweiter Start aus dem Cache des Service Workers', zeiten.zweite);
console.log(`Lighthouse ${lhrSeite.lighthouseVersion} (mobil), Median aus ${leuchtturmLaeufe}: ` +
            `Leistung ${Math.round(lhrSeite.categories.performance.score * 100)}, ` +
            `Ergebnisse nach ${Math.round(lhrSeite.audits['largest-contentful-paint'].numericValue)} ms, ` +
            `bedienbar nach ${Math.round(bedienbar(lhrSeite))} ms (${spanne(lhrSeiten)}); Vergleichsseite bedienbar nach ` +
            `${Math.round(bedienbar(lhrBoden))} ms (${spanne(lhrBoeden)}); Verhältnis ${(bedienbar(lhrSeite) / bedienbar(lhrBoden)).toFixed(2)}`);
