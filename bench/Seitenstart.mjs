// The time from navigation to the first drawn main window of the browser
// build, in headless Chromium on 127.0.0.1: the first frame in which the
// window's canvas holds the dark text of its first caption. Each load of a
// first visit in a fresh browser with an empty cache; each second start in
// the same browser, from the service worker's cache.
// Usage: node Seitenstart.mjs <folder> [loads]
import path from 'node:path';
import { argumente, chromium, dienen, puppeteer } from '../tests/web/Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const laeufe = Number(process.argv[3] ?? 11);
const { server, adresse } = await dienen(ordner);

// Milliseconds since the navigation began, measured in the page.
function gezeichnet() {
  return new Promise((fertig) => {
    const probe = () => {
      const wurzel = document.querySelector('#qt-shadow-container')?.shadowRoot;
      const leinwand = wurzel?.querySelector('.qt-window canvas');
      if (leinwand?.width) {
        const massstab = leinwand.width / leinwand.clientWidth;
        const pixel = leinwand.getContext('2d').getImageData(40 * massstab, 32 * massstab, 120 * massstab, 20 * massstab).data;
        for (let i = 0; i < pixel.length; i += 4) {
          if (pixel[i + 3] > 0 && pixel[i] < 90 && pixel[i + 1] < 90 && pixel[i + 2] < 90) {
            fertig(performance.now());
            return;
          }
        }
      }
      requestAnimationFrame(probe);
    };
    probe();
  });
}

const erste = [];
const zweite = [];
try {
  for (let lauf = 0; lauf < laeufe; ++lauf) {
    const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
    const seite = await browser.newPage();
    await seite.setViewport({ width: 1366, height: 657 });
    await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
    erste.push(await seite.evaluate(gezeichnet));
    await seite.evaluate(() => navigator.serviceWorker.ready);
    await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
    zweite.push(await seite.evaluate(gezeichnet));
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
bericht('Erstes Fenster, erster Besuch', erste);
bericht('Erstes Fenster, zweiter Start aus dem Cache des Service Workers', zweite);
