// The time from navigation to the first drawn main window of the browser
// build, in headless Chromium on 127.0.0.1, each load in a fresh browser with
// an empty cache. Watches a strip of the window's title bar, which is in the
// page's background colour until the window is drawn.
// Usage: node Seitenstart.mjs <folder> [loads]
import path from 'node:path';
import { argumente, chromium, dienen, puppeteer } from '../tests/web/Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const laeufe = Number(process.argv[3] ?? 11);
const { server, adresse } = await dienen(ordner);
const zeiten = [];
try {
  for (let lauf = 0; lauf < laeufe; ++lauf) {
    const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
    const seite = await browser.newPage();
    await seite.setViewport({ width: 1366, height: 657 });
    const anfang = performance.now();
    await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
    const schirm = await seite.$eval('#bildschirm', (e) => ({ breite: e.clientWidth, hoehe: e.clientHeight }));
    const [breite, hoehe] = (await seite.$eval('body', (e) => e.dataset.form1)).split(' ').map(Number);
    // A strip of the title bar, and one of the same size from the screen's
    // corner, which stays in the background colour.
    const streifen = {
      x: Math.floor((schirm.breite - breite) / 2) + 20, y: Math.floor((schirm.hoehe - hoehe) / 2) - 18,
      width: 40, height: 8,
    };
    const leer = Buffer.from(await seite.screenshot({ clip: { ...streifen, x: 8, y: 8 } }));
    while (Buffer.from(await seite.screenshot({ clip: streifen })).equals(leer)) {
      if (performance.now() - anfang > 30000)
        throw new Error('Nach 30 s kein Fenster');
    }
    zeiten.push(performance.now() - anfang);
    await browser.close();
  }
} finally {
  server.close();
}
zeiten.sort((a, b) => a - b);
const median = zeiten[Math.floor(zeiten.length / 2)];
console.log(`Erstes Fenster: Median ${Math.round(median)} ms über ${laeufe} Ladevorgänge ` +
            `(${Math.round(zeiten[0])} bis ${Math.round(zeiten[zeiten.length - 1])} ms)`);
