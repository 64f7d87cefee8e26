// The page's report, from OK in its dialog to the PDF offered for download,
// in headless Chromium on 127.0.0.1: the first one, which waits for the PDF
// module as well, and the median of 20 after it.
// Usage: node Seitenbericht.mjs <folder>
import path from 'node:path';
import { argumente, chromium, dienen, mitschnitt, puppeteer } from '../tests/web/Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const seite = await dienen(ordner);
const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
try {
  const tab = await browser.newPage();
  await tab.evaluateOnNewDocument(mitschnitt);
  await tab.goto(seite.adresse);
  await tab.waitForSelector('body[data-bereit]');
  const bericht = async () => {
    await tab.click('#bericht');
    await tab.waitForSelector('#berichtsdialog[open]');
    const vorher = await tab.evaluate(() => window.mitschnitt.geladen.length);
    const dauer = await tab.evaluate((n) => new Promise((fertig) => {
      const anfang = performance.now();
      const probe = () => (window.mitschnitt.geladen.length > n ? fertig(performance.now() - anfang)
                                                                  : setTimeout(probe, 0));
      document.querySelector('#berichtsdialog button[value=ok]').click();
      probe();
    }), vorher);
    await tab.click('#zurueck');
    return dauer;
  };
  const erster = await bericht();
  const zeiten = [];
  for (let i = 0; i < 20; ++i)
    zeiten.push(await bericht());
  zeiten.sort((a, b) => a - b);
  const median = (zeiten[9] + zeiten[10]) / 2;
  console.log(`Bericht der Seite, OK bis zum PDF: erster ${erster.toFixed(0)} ms (mit dem PDF-Modul), ` +
              `danach Median aus 20 ${median.toFixed(1)} ms`);
} finally {
  await browser.close();
  seite.server.close();
}
