// The page's report, from OK in its dialog to the PDF offered for download,
// in headless Chromium on 127.0.0.1: the first one, which waits for the PDF
// module as well, and the median of 20 after it; then the report of a
// project of 100 positions (the comparison project's three, repeated),
// opened through the section's buttons, the median of 5.
// Usage: node Seitenbericht.mjs <folder>
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { argumente, chromium, dienen, mitschnitt, puppeteer } from '../tests/web/Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const seite = await dienen(ordner);
const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
try {
  const tab = await browser.newPage();
  await tab.evaluateOnNewDocument(mitschnitt);
  await tab.goto(seite.adresse);
  await tab.waitForSelector('body[data-bereit]');
  const bericht = async (knopf = '#bericht') => {
    await tab.click(knopf);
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

  const vorlage = JSON.parse(readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'tests',
                                                    'Vergleichsprojekt.schneelast'), 'utf8'));
  vorlage.positionen = Array.from({ length: 100 }, (_, i) => ({
    ...vorlage.positionen[i % vorlage.positionen.length], Bauteil: `Pos. ${i + 1}`,
  }));
  const ordnerProjekt = mkdtempSync(path.join(tmpdir(), 'seitenbericht-'));
  const datei = path.join(ordnerProjekt, 'Hundert.schneelast');
  writeFileSync(datei, JSON.stringify(vorlage, null, 2));
  try {
    await tab.click('#positionen-zeigen');
    await tab.waitForSelector('#projekt-inhalt:not([hidden])');
    await (await tab.$('#projektdatei')).uploadFile(datei);
    await tab.waitForFunction(() => document.getElementById('projektstatus').textContent.includes('100 Positionen'));
    const projektzeiten = [];
    for (let i = 0; i < 5; ++i)
      projektzeiten.push(await bericht('#projektbericht'));
    projektzeiten.sort((a, b) => a - b);
    console.log(`Bericht eines Projekts von 100 Positionen, OK bis zum PDF: Median aus 5 ${projektzeiten[2].toFixed(0)} ms`);
  } finally {
    rmSync(ordnerProjekt, { recursive: true, force: true });
  }
} finally {
  await browser.close();
  seite.server.close();
}
