// The browser build in headless Chromium, used as a user uses it: by mouse
// and keyboard, read from the clipboard and, through tesseract, from the
// screen. Once with German and once with English browser settings. The page
// is served from 127.0.0.1 the way a web server serves it, precompressed
// files included.
//   node Seitentest.mjs <folder> [folder below which each run puts its
//                                 screenshots and downloaded reports]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumente, chromium, dienen, grundlage, puppeteer } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const titel = 'Schnee- und Eislasten  (ÖNorm B 4013)';
// A 1366×768 screen leaves a browser window about this much page.
const ansicht = { width: 1366, height: 657 };
const warte = (ms) => new Promise((fertig) => setTimeout(fertig, ms));
// The screenshots that were read, and one of each window as it opens: in a
// fresh folder of the test's own, below the one given, whose contents stay.
const oberordner = process.argv[3] ? path.resolve(process.argv[3]) : tmpdir();
mkdirSync(oberordner, { recursive: true });
const arbeitsordner = mkdtempSync(path.join(oberordner, 'seitentest-'));
let aufnahmen = 0;

// The text tesseract reads in a part of the page, enlarged and reduced to
// black and white for it, so that light text on a title bar or a focused
// button reads as well as dark text on grey.
async function lies(seite, ausschnitt) {
  const bild = path.join(arbeitsordner, `${++aufnahmen}.png`);
  await seite.screenshot({ path: bild, clip: ausschnitt });
  execFileSync('convert', [bild, '-resize', '300%', '-colorspace', 'Gray', '-threshold', '60%', bild]);
  return execFileSync('tesseract', [bild, '-', '-l', 'deu', '--psm', '6'],
                      { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] })
    .replace(/\s+/g, ' ').trim();
}

// Waits until tesseract reads the text in the part of the page.
async function erscheint(seite, ausschnitt, muster, was) {
  let gelesen = '';
  for (let versuch = 0; versuch < 40; ++versuch) {
    gelesen = await lies(seite, ausschnitt);
    if (muster.test(gelesen))
      return gelesen;
    await warte(250);
  }
  await seite.screenshot({ path: path.join(arbeitsordner, 'Fehler.png') });
  assert.fail(`${was}: ${muster} nicht zu lesen, gelesen: "${gelesen}"`);
}

async function verschwindet(seite, ausschnitt, muster, was) {
  let gelesen = '';
  for (let versuch = 0; versuch < 40; ++versuch) {
    gelesen = await lies(seite, ausschnitt);
    if (!muster.test(gelesen))
      return;
    await warte(250);
  }
  await seite.screenshot({ path: path.join(arbeitsordner, 'Fehler.png') });
  assert.fail(`${was}: ${muster} bleibt zu lesen: "${gelesen}"`);
}

async function taste(seite, mitStrg, taste) {
  if (mitStrg)
    await seite.keyboard.down('Control');
  await seite.keyboard.press(taste);
  if (mitStrg)
    await seite.keyboard.up('Control');
}

// Scrolls the page and waits until the browser has drawn it so, which is when
// the program learns where its screen now is; returns how far it scrolled.
async function rolle(seite, wohin) {
  return seite.evaluate(async (ziel) => {
    scrollTo(0, ziel);
    await new Promise((fertig) => requestAnimationFrame(() => requestAnimationFrame(fertig)));
    return scrollY;
  }, await seite.evaluate(wohin));
}

// The windows lie where they lie on a desktop: centred on the screen, which
// in the page is #bildschirm.
async function orte(seite) {
  const schirm = await seite.$eval('#bildschirm', (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x + scrollX, y: r.y + scrollY, breite: r.width, hoehe: r.height };
  });
  // The page has the windows' sizes from the program's build.
  const fenster = async (name) => {
    const [breite, hoehe] = (await seite.$eval('body', (e, n) => e.dataset[n], name)).split(' ').map(Number);
    return {
      x: schirm.x + Math.floor((schirm.breite - breite) / 2),
      y: schirm.y + Math.floor((schirm.hoehe - hoehe) / 2),
      breite, hoehe,
    };
  };
  return { schirm, haupt: await fenster('form1'), hilfe: await fenster('form2') };
}

async function sprache(browser, adresse, code, komma) {
  const fehler = [];
  const downloads = mkdtempSync(path.join(arbeitsordner, `Downloads-${code}-`));
  const kontext = await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } });
  await kontext.overridePermissions(adresse, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const seite = await kontext.newPage();
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push(`Konsole: ${m.text()}`); });
  seite.on('pageerror', (e) => fehler.push(`Seite: ${e.message}`));
  seite.on('requestfailed', (a) => fehler.push(`Anfrage: ${a.url()} ${a.failure()?.errorText}`));
  seite.on('response', (a) => { if (a.status() >= 400) fehler.push(`Antwort ${a.status()}: ${a.url()}`); });
  await seite.setViewport(ansicht);
  const z = (text) => text.replaceAll(',', komma);

  // The page before the program runs: German, titled, a symbol, the loading view.
  await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
  assert.equal(await seite.$eval('html', (e) => e.lang), 'de');
  assert.equal(await seite.$eval('title', (e) => e.textContent), titel);
  assert.equal(await seite.$eval('#status', (e) => e.textContent), 'Wird geladen …');
  assert.ok(await seite.$('#laden progress'));
  assert.ok(await seite.$eval('link[rel=icon]', (e) => fetch(e.href).then((a) => a.ok)));
  await seite.waitForSelector('#laden', { hidden: true, timeout: 60000 });

  // The main window with its caption and the defaults' results.
  let { schirm, haupt, hilfe } = await orte(seite);
  const hauptfenster = { x: haupt.x - 4, y: haupt.y - 30, width: haupt.breite + 8, height: haupt.hoehe + 34 };
  await erscheint(seite, { ...hauptfenster, height: 30 }, /Schnee- und Eislasten \(ÖNorm B 4013/, 'Titel');
  const frage = /Abfrage.*Sind Sie sicher, dass Sie das Programm beenden wollen\?.*OK.*Abbrechen/;
  // For a look: the window as it opens, with some of the page around it.
  await seite.screenshot({ path: path.join(arbeitsordner, `Seite-${code}.png`),
                           clip: { x: haupt.x - 60, y: haupt.y - 60, width: 653, height: 532 } });

  // The focus starts in the zone list; "Beenden" comes next in the tab order.
  await taste(seite, false, 'Tab');
  await taste(seite, false, 'Space');
  await erscheint(seite, hauptfenster, frage, 'Abfrage nach Tab');
  await taste(seite, false, 'Escape');
  await verschwindet(seite, hauptfenster, /Abfrage/, 'Abfrage nach Escape');
  const kopiere = async (y) => {
    await seite.mouse.move(haupt.x + 50, haupt.y + y);
    await seite.mouse.down();
    await seite.mouse.move(haupt.x + 480, haupt.y + y, { steps: 5 });
    await seite.mouse.up();
    await taste(seite, true, 'KeyC');
    await warte(200);
    return seite.evaluate(() => navigator.clipboard.readText());
  };
  assert.equal(await kopiere(314), z('Schneeregellast = 1,68  kN/m²'));
  assert.equal(await kopiere(346), z('nominelle Schneelast = 1,68  kN/m²'));

  // A new altitude, typed.
  await seite.mouse.click(haupt.x + 80, haupt.y + 241);
  await taste(seite, true, 'KeyA');
  await seite.keyboard.type('1000');
  assert.equal(await kopiere(314), z('Schneeregellast = 3,65  kN/m²'));
  assert.equal(await kopiere(346), z('nominelle Schneelast = 3,65  kN/m²'));

  // "Hilfe": the whole window, from its title to its button, the page
  // scrolled as far as it goes; its "Beenden" gives the keyboard back to
  // "Hilfe", so Space opens it again.
  const zeigeHilfe = async (wie) => {
    await wie();
    await erscheint(seite, { x: hilfe.x - 4, y: hilfe.y - 30, width: 420, height: 82 },
                    /Hilfe.*7\.4\.2 Einfluß der Dachform/, 'Hilfefenster');
    const unten = await rolle(seite, () => document.documentElement.scrollHeight);
    assert.ok(hilfe.y + hilfe.hoehe + 4 <= unten + ansicht.height, 'das Hilfefenster reicht über die Seite hinaus');
    await erscheint(seite, { x: hilfe.x + 700, y: hilfe.y + 588, width: 100, height: 40 }, /Beenden/,
                    'Knopf der Hilfe');
    await seite.mouse.click(hilfe.x + 748, hilfe.y + 608 - unten);
    await rolle(seite, () => 0);
    await verschwindet(seite, { x: hilfe.x + 8, y: hilfe.y + 8, width: 400, height: 44 }, /7\.4\.2/, 'Hilfe');
  };
  await zeigeHilfe(() => seite.mouse.click(haupt.x + 444, haupt.y + 160));
  await zeigeHilfe(() => taste(seite, false, 'Space'));
  // The screen keeps its size whatever the windows on it do.
  assert.deepEqual((await orte(seite)).schirm, schirm);

  // "Beenden": the question with German buttons; Escape cancels and gives the
  // keyboard back to "Beenden"; Enter is OK and ends the program.
  await seite.mouse.click(haupt.x + 452, haupt.y + 408);
  await erscheint(seite, hauptfenster, frage, 'Abfrage');
  await taste(seite, false, 'Escape');
  await verschwindet(seite, hauptfenster, /Abfrage/, 'Abfrage nach Escape');
  await taste(seite, false, 'Space');
  await erscheint(seite, hauptfenster, frage, 'Abfrage über die Leertaste');
  await taste(seite, false, 'Enter');
  await seite.waitForSelector('#beendet', { visible: true });
  assert.equal(await seite.$eval('#bildschirm', (e) => e.hidden), true);
  assert.match(await seite.$eval('#beendet', (e) => e.textContent), /schneelast wurde beendet\./);

  // The link starts it again.
  await Promise.all([seite.waitForNavigation(), seite.click('#beendet a')]);
  await seite.waitForSelector('#laden', { hidden: true, timeout: 60000 });
  ({ schirm, haupt, hilfe } = await orte(seite));
  assert.equal(await kopiere(314), z('Schneeregellast = 1,68  kN/m²'));

  // The calculation report, of the case that every build must report alike
  // (web.sh compares the texts): Ctrl+S downloads the PDF, Ctrl+P opens it in
  // a new tab, and the window's context menu offers both.
  const feld = async (x, text) => {
    await seite.mouse.click(haupt.x + x, haupt.y + 241);
    await taste(seite, true, 'KeyA');
    await seite.keyboard.type(text);
  };
  await feld(80, '1.234');
  await feld(300, '30,5');
  for (const x of [70, 290]) {
    await seite.mouse.click(haupt.x + x, haupt.y + 162);
    await taste(seite, false, 'ArrowDown');
    await taste(seite, false, 'ArrowDown');
  }
  assert.equal(await kopiere(346), z('nominelle Schneelast = 3,80  kN/m²   bzw.   7,60  kN/m²'));
  const bericht = async (wie) => {
    for (const alt of readdirSync(downloads))
      rmSync(path.join(downloads, alt));
    await wie();
    let pdf;
    for (let versuch = 0; versuch < 100 && !pdf; ++versuch) {
      await warte(100);
      pdf = readdirSync(downloads).find((name) => name.endsWith('.pdf'));
    }
    assert.ok(pdf, 'kein PDF heruntergeladen');
    assert.equal(pdf, `Schneelast Lastzone C-Stern ${z('1,234')} m Kehldächer 30°.pdf`);
    const text = execFileSync('pdftotext', ['-enc', 'UTF-8', path.join(downloads, pdf), '-'], { encoding: 'utf8' });
    assert.match(text, /^Schneelast nach ÖNORM B 4013\n/);
    assert.ok(text.includes(z('nominelle Schneelast = 3,80 kN/m² bzw. 7,60 kN/m²')), text);
    return path.join(downloads, pdf);
  };
  copyFileSync(await bericht(() => taste(seite, true, 'KeyS')), path.join(arbeitsordner, `Bericht-Vergleich-${code}.pdf`));
  const neuerTab = new Promise((fertig) => kontext.once('targetcreated', fertig));
  await taste(seite, true, 'KeyP');
  const tab = await neuerTab;
  assert.match(tab.url(), /^blob:http:\/\/127\.0\.0\.1:/);
  await (await tab.page())?.close();
  // Back from the tab, a first click activates the window again.
  await seite.bringToFront();
  await seite.mouse.click(haupt.x + 15, haupt.y + 190);
  const kontextmenue = { x: haupt.x, y: haupt.y + 180, width: 260, height: 80 };
  await seite.mouse.click(haupt.x + 15, haupt.y + 190, { button: 'right' });
  await erscheint(seite, kontextmenue, /Drucken.*Als PDF speichern/, 'Kontextmenü');
  await bericht(async () => {
    await taste(seite, false, 'ArrowDown');
    await taste(seite, false, 'ArrowDown');
    await taste(seite, false, 'Enter');
  });
  await verschwindet(seite, kontextmenue, /Drucken/, 'Kontextmenü nach der Wahl');

  assert.deepEqual(fehler, []);
  await kontext.close();
  console.log(`Seitentest ${code}: bestanden (Bildschirm ${schirm.breite}×${schirm.hoehe})`);
}

// While the program arrives slowly, the loading view shows how far it is.
async function ladeanzeige(browser, adresse) {
  const seite = await browser.newPage();
  const cdp = await seite.createCDPSession();
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 20, downloadThroughput: 1_000_000, uploadThroughput: 1_000_000 });
  await seite.goto(adresse, { waitUntil: 'domcontentloaded' });
  await seite.waitForFunction(() => {
    const wert = document.getElementById('fortschritt').value;
    return wert > 0.1 && wert < 0.9 && !document.getElementById('laden').hidden;
  }, { timeout: 30000 });
  await seite.close();
}

// A browser without WebAssembly or WebGL gets a German message instead.
async function ohne(argumente, adresse, muster, vorher = () => {}) {
  const browser = await puppeteer.launch({ executablePath: chromium(), headless: true, args: argumente });
  try {
    const seite = await browser.newPage();
    await seite.evaluateOnNewDocument(vorher);
    await seite.goto(adresse);
    await seite.waitForSelector('#status[role=alert]');
    assert.match(await seite.$eval('#status', (e) => e.textContent), muster);
  } finally {
    await browser.close();
  }
}

const { server, adresse } = await dienen(ordner);
try {
  for (const [code, komma] of [['de-AT', ','], ['en-US', '.']]) {
    const browser = await puppeteer.launch({
      executablePath: chromium(), headless: true, args: [...argumente, `--accept-lang=${code}`],
    });
    try {
      await sprache(browser, adresse, code, komma);
      if (code === 'de-AT')
        await ladeanzeige(browser, adresse);
    } finally {
      await browser.close();
    }
  }
  await ohne([...grundlage, '--disable-webgl', '--disable-3d-apis'], adresse,
             /^schneelast läuft in diesem Browser nicht: WebGL ist nicht verfügbar/);
  // Chromium cannot be started without WebAssembly; the page is opened as if.
  await ohne(argumente, adresse, /^schneelast läuft in diesem Browser nicht: Er kann kein WebAssembly ausführen/,
             () => { delete globalThis.WebAssembly; });
  console.log('Seitentest: Ladeanzeige und Meldungen ohne WebGL und ohne WebAssembly bestanden');
  console.log(`Seitentest: Bilder der Fenster in ${arbeitsordner}`);
} catch (fehler) {
  console.log(`Seitentest: Aufnahmen in ${arbeitsordner}`);
  throw fehler;
} finally {
  server.close();
}
