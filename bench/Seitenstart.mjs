// The time from navigation to the first complete main window of the browser
// page, in headless Chromium on 127.0.0.1: the first frame in which the
// results are shown. Each load of a first visit in a fresh browser with an
// empty cache; each second start in the same browser, from the service
// worker's cache.
// Then Lighthouse's performance on its mobile preset (simulated throttling:
// a slow phone on a slow network), with the times to the results and to
// fields that take input.
// Usage: node Seitenstart.mjs <folder> [loads]
import path from 'node:path';
import { argumente, chromium, dienen, lighthouse, puppeteer } from '../tests/web/Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const laeufe = Number(process.argv[3] ?? 11);
const { server, adresse, gesendet } = await dienen(ordner);

// Milliseconds since the navigation began, measured in the page.
function gezeigt() {
  return new Promise((fertig) => {
    const probe = () => {
      if (document.getElementById('zeile5')?.textContent)
        requestAnimationFrame(() => fertig(performance.now()));
      else
        requestAnimationFrame(probe);
    };
    probe();
  });
}

const erste = [];
const zweite = [];
let bytes = 0;
try {
  for (let lauf = 0; lauf < laeufe; ++lauf) {
    const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
    const seite = await browser.newPage();
    await seite.setViewport({ width: 1366, height: 657 });
    gesendet.length = 0;
    await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
    erste.push(await seite.evaluate(gezeigt));
    bytes = gesendet.reduce((summe, datei) => summe + datei.bytes, 0);
    await seite.evaluate(() => navigator.serviceWorker.ready);
    await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
    zweite.push(await seite.evaluate(gezeigt));
    await browser.close();
  }
} finally {
  server.close();
}
const bericht = (was, zeiten) => {
  zeiten.sort((a, b) => a - b);
  const median = zeiten[Math.floor(zeiten.length / 2)];
  console.log(`${was}: Median ${Math.round(median)} ms über ${laeufe} Ladevorgänge ` +
              `(${Math.round(zeiten[0])} bis ${Math.round(zeiten[zeiten.length - 1])} ms)`);
};
const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
const dienst = await dienen(ordner);
try {
  const { lhr } = await lighthouse(dienst.adresse, {
    port: Number(new URL(browser.wsEndpoint()).port), output: 'json', logLevel: 'error', onlyCategories: ['performance'],
  });
  console.log(`Lighthouse ${lhr.lighthouseVersion} (mobil): Leistung ${Math.round(lhr.categories.performance.score * 100)}, ` +
              `Ergebnisse nach ${Math.round(lhr.audits['largest-contentful-paint'].numericValue)} ms, ` +
              `bedienbar nach ${Math.round(lhr.audits.interactive.numericValue)} ms`);
} finally {
  await browser.close();
  dienst.server.close();
}
console.log(`Erster Besuch bis zum ersten Fenster: ${(bytes / 1000).toFixed(1)} kB über das Netz`);
bericht('Erstes vollständiges Fenster, erster Besuch', erste);
bericht('Erstes vollständiges Fenster, zweiter Start aus dem Cache des Service Workers', zweite);
