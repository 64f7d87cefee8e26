// The browser build in headless Chromium and Firefox ESR, used as a user uses
// it: by mouse and keyboard, read from the clipboard and, through tesseract,
// from the screen. Once with German and once with English browser settings;
// Chromium also as a phone, offline and with a new build. The page
// is served from 127.0.0.1 the way a web server serves it, precompressed
// files included.
//   node Seitentest.mjs <folder> [folder below which each run puts its
//                                 screenshots and downloaded reports]
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumente, chromium, dienen, firefox, mitschnitt, puppeteer } from './Dienst.mjs';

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

// The windows the program shows, as the page has Qt's elements of them: the
// title, whether it is the active one, where its inside lies and where its
// frame with the title bar (page coordinates). A hidden window keeps its
// element, without a box.
function fenster(seite) {
  return seite.evaluate(() => [...(document.querySelector('#qt-shadow-container')?.shadowRoot
    .querySelectorAll('.qt-window') ?? [])]
    .filter((f) => getComputedStyle(f).display !== 'none')
    .map((f) => {
      const innen = f.querySelector('.qt-window-contents').getBoundingClientRect();
      const aussen = f.getBoundingClientRect();
      return { titel: f.querySelector('.window-name')?.textContent ?? '', aktiv: !f.classList.contains('inactive'),
               x: Math.round(innen.x + scrollX), y: Math.round(innen.y + scrollY),
               breite: Math.round(innen.width), hoehe: Math.round(innen.height),
               rahmen: { x: aussen.x + scrollX, y: aussen.y + scrollY, width: aussen.width, height: aussen.height } };
    }));
}

// The window whose title begins so, once it is shown.
async function fensterort(seite, titelanfang) {
  return warteAuf(async () => (await fenster(seite)).find((f) => f.titel.startsWith(titelanfang)),
                  `Fenster „${titelanfang}“`);
}

// Waits until the program has hidden or closed its window of that title and
// the main window below it is the active one again, for the next key or
// click is meant for it. The screen alone cannot say so: a misread of the
// window's text looks like its absence.
async function geschlossen(seite, titelanfang) {
  await warteAuf(async () => {
    const offen = await fenster(seite);
    return !offen.some((f) => f.titel.startsWith(titelanfang)) &&
      offen.some((f) => f.titel === titel && f.aktiv);
  }, `Fenster „${titelanfang}“ geschlossen`);
}

// The windows lie where they lie on a desktop: centred on the screen, which
// in the page is #bildschirm, in the sizes the page has from the program's
// build.
async function orte(seite) {
  const schirm = await seite.$eval('#bildschirm', (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x + scrollX, y: r.y + scrollY, breite: r.width, hoehe: r.height };
  });
  const haupt = await fensterort(seite, 'Schnee');
  const [breite, hoehe] = (await seite.$eval('body', (e) => e.dataset.form1)).split(' ').map(Number);
  assert.deepEqual([haupt.breite, haupt.hoehe], [breite, hoehe]);
  const mitte = schirm.x + (schirm.breite - breite) / 2;
  assert.ok(Math.abs(haupt.x - mitte) <= 1, `Hauptfenster bei ${haupt.x}, nicht mittig bei ${mitte}`);
  return { schirm, haupt };
}

async function sprache(browser, motor, adresse, code, komma) {
  const fehler = [];
  const downloads = mkdtempSync(path.join(arbeitsordner, `Downloads-${motor}-${code}-`));
  const chromium = motor === 'Chromium';
  const kontext = chromium
    ? await browser.createBrowserContext({ downloadBehavior: { policy: 'allow', downloadPath: downloads } })
    : await browser.createBrowserContext();
  if (chromium)
    await kontext.overridePermissions(adresse, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const seite = await kontext.newPage();
  await seite.evaluateOnNewDocument(mitschnitt);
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
  if (chromium)
    await zugang(seite);

  // The main window with its caption and the defaults' results.
  let { schirm, haupt } = await orte(seite);
  const hauptfenster = haupt.rahmen;
  await erscheint(seite, { ...hauptfenster, height: haupt.y - hauptfenster.y }, /Schnee- und Eislasten \(ÖNorm B 4013/, 'Titel');
  const frage = /Abfrage.*Sind Sie sicher, dass Sie das Programm beenden wollen\?.*OK.*Abbrechen/;
  // For a look: the window as it opens, with some of the page around it.
  await seite.screenshot({ path: path.join(arbeitsordner, `Seite-${motor}-${code}.png`),
                           clip: { x: haupt.x - 60, y: haupt.y - 60, width: 653, height: 532 } });

  // The focus starts in the zone list; "Beenden" comes next in the tab order.
  await taste(seite, false, 'Tab');
  await taste(seite, false, ' ');
  await erscheint(seite, (await fensterort(seite, 'Abfrage')).rahmen, frage, 'Abfrage nach Tab');
  await taste(seite, false, 'Escape');
  await geschlossen(seite, 'Abfrage');
  await verschwindet(seite, hauptfenster, /Abfrage/, 'Abfrage nach Escape');
  const kopiere = async (y) => {
    await seite.mouse.move(haupt.x + 50, haupt.y + y);
    await seite.mouse.down();
    await seite.mouse.move(haupt.x + 480, haupt.y + y, { steps: 5 });
    await seite.mouse.up();
    const vorher = await seite.evaluate(() => window.mitschnitt.kopiert.length);
    await taste(seite, true, 'c');
    const kopiert = await warteAuf(() => seite.evaluate((n) => window.mitschnitt.kopiert[n], vorher), 'kopierter Text');
    if (!chromium)
      return kopiert;
    // Chromium lets the test read its clipboard back: the copy must have
    // reached it, which happens a moment after the page handed it over.
    let abgelegt;
    for (let versuch = 0; versuch < 40 && abgelegt !== kopiert; ++versuch) {
      if (versuch)
        await warte(50);
      abgelegt = await seite.evaluate(() => navigator.clipboard.readText());
    }
    return abgelegt;
  };
  assert.equal(await kopiere(314), z('Schneeregellast = 1,68  kN/m²'));
  assert.equal(await kopiere(346), z('nominelle Schneelast = 1,68  kN/m²'));

  // A new altitude, typed.
  await seite.mouse.click(haupt.x + 80, haupt.y + 241);
  await taste(seite, true, 'a');
  await seite.keyboard.type('1000');
  assert.equal(await kopiere(314), z('Schneeregellast = 3,65  kN/m²'));
  assert.equal(await kopiere(346), z('nominelle Schneelast = 3,65  kN/m²'));

  // "Hilfe": the whole window, from its title to its button, the page
  // scrolled as far as it goes; its "Beenden" gives the keyboard back to
  // "Hilfe", so Space opens it again.
  const zeigeHilfe = async (wie) => {
    await wie();
    const hilfe = await fensterort(seite, 'Hilfe');
    await erscheint(seite, { x: hilfe.rahmen.x, y: hilfe.rahmen.y, width: 420, height: hilfe.y - hilfe.rahmen.y + 52 },
                    /Hilfe.*7\.4\.2 Einfluß der Dachform/, 'Hilfefenster');
    const unten = await rolle(seite, () => document.documentElement.scrollHeight);
    assert.ok(hilfe.rahmen.y + hilfe.rahmen.height <= unten + ansicht.height, 'das Hilfefenster reicht über die Seite hinaus');
    await erscheint(seite, { x: hilfe.x + 700, y: hilfe.y + 588, width: 100, height: 40 }, /Beenden/,
                    'Knopf der Hilfe');
    await seite.mouse.click(hilfe.x + 748, hilfe.y + 608 - unten);
    await rolle(seite, () => 0);
    await geschlossen(seite, 'Hilfe');
    await verschwindet(seite, { x: hilfe.x + 8, y: hilfe.y + 8, width: 400, height: 44 }, /7\.4\.2/, 'Hilfe');
  };
  await zeigeHilfe(() => seite.mouse.click(haupt.x + 444, haupt.y + 160));
  await zeigeHilfe(() => taste(seite, false, ' '));
  // The screen keeps its size whatever the windows on it do.
  assert.deepEqual((await orte(seite)).schirm, schirm);

  // "Beenden": the question with German buttons; Escape cancels and gives the
  // keyboard back to "Beenden"; Enter is OK and ends the program.
  await seite.mouse.click(haupt.x + 452, haupt.y + 408);
  await erscheint(seite, (await fensterort(seite, 'Abfrage')).rahmen, frage, 'Abfrage');
  await taste(seite, false, 'Escape');
  await geschlossen(seite, 'Abfrage');
  await verschwindet(seite, hauptfenster, /Abfrage/, 'Abfrage nach Escape');
  await taste(seite, false, ' ');
  await erscheint(seite, (await fensterort(seite, 'Abfrage')).rahmen, frage, 'Abfrage über die Leertaste');
  await taste(seite, false, 'Enter');
  await seite.waitForSelector('#beendet', { visible: true });
  assert.equal(await seite.$eval('#bildschirm', (e) => e.hidden), true);
  assert.match(await seite.$eval('#beendet', (e) => e.textContent), /schneelast wurde beendet\./);

  // The link starts it again.
  await Promise.all([seite.waitForNavigation(), seite.click('#beendet a')]);
  await seite.waitForSelector('#laden', { hidden: true, timeout: 60000 });
  ({ schirm, haupt } = await orte(seite));
  assert.equal(await kopiere(314), z('Schneeregellast = 1,68  kN/m²'));

  // The calculation report, of the case that every build must report alike
  // (web.sh compares the texts): Ctrl+S downloads the PDF, Ctrl+P opens it in
  // a new tab, and the window's context menu offers both.
  const feld = async (x, text) => {
    await seite.mouse.click(haupt.x + x, haupt.y + 241);
    await taste(seite, true, 'a');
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
  // The report as the browser saved it; where the test cannot set where the
  // browser saves, as the page offered it.
  const heruntergeladen = async (vorher) => {
    if (chromium) {
      for (let versuch = 0; versuch < 100; ++versuch) {
        await warte(100);
        const pdf = readdirSync(downloads).find((name) => name.endsWith('.pdf'));
        if (pdf)
          return pdf;
      }
      return undefined;
    }
    const { name, inhalt } = await warteAuf(() => seite.evaluate(async (n) => {
      const d = window.mitschnitt.geladen[n];
      if (!d)
        return null;
      const bytes = new Uint8Array(await (await fetch(d.adresse)).arrayBuffer());
      let text = '';
      for (const b of bytes)
        text += String.fromCharCode(b);
      return { name: d.name, inhalt: btoa(text) };
    }, vorher), 'angebotener Bericht');
    writeFileSync(path.join(downloads, name), Buffer.from(inhalt, 'base64'));
    return name;
  };
  // The title block dialog that comes before every report: the first time
  // filled as the desktop builds' comparison case fills it, field by field
  // (the Bearbeiter may come from an earlier visit), afterwards taken as it
  // stands. Enter in a line field is OK.
  const titelblock = async (ausfuellen) => {
    await fensterort(seite, 'Bericht');
    if (ausfuellen) {
      const eintraege = ['Wohnhaus Muster', 'Innsbruck', 'Dach, Pos. 1', 'DI Erika Muster', 'Nachweis für den Bestand'];
      for (const [i, eintrag] of eintraege.entries()) {
        if (i > 0)
          await taste(seite, false, 'Tab');
        await taste(seite, true, 'a');
        await seite.keyboard.type(eintrag);
      }
      await seite.keyboard.down('Shift');
      await taste(seite, false, 'Tab');
      await seite.keyboard.up('Shift');
    }
    await taste(seite, false, 'Enter');
    await geschlossen(seite, 'Bericht');
  };
  let ausgefuellt = false;
  const bericht = async (wie) => {
    for (const alt of readdirSync(downloads))
      rmSync(path.join(downloads, alt));
    const vorher = await seite.evaluate(() => window.mitschnitt.geladen.length);
    await wie();
    await titelblock(!ausgefuellt);
    // The Bearbeiter is the program's one kept setting, in the page's local
    // storage.
    if (!ausgefuellt)
      await warteAuf(() => seite.evaluate(() => JSON.stringify({ ...localStorage }).includes('DI Erika Muster')),
                     'Bearbeiter im lokalen Speicher');
    ausgefuellt = true;
    const pdf = await heruntergeladen(vorher);
    assert.ok(pdf, 'kein PDF heruntergeladen');
    assert.equal(pdf, `Schneelast Lastzone C-Stern ${z('1,234')} m Kehldächer 30°.pdf`);
    const text = execFileSync('pdftotext', ['-enc', 'UTF-8', path.join(downloads, pdf), '-'], { encoding: 'utf8' });
    assert.match(text, /^Schneelast nach ÖNORM B 4013\n/);
    assert.ok(text.includes(z('nominelle Schneelast = 3,80 kN/m² bzw. 7,60 kN/m²')), text);
    return path.join(downloads, pdf);
  };
  copyFileSync(await bericht(() => taste(seite, true, 's')), path.join(arbeitsordner, `Bericht-Vergleich-${motor}-${code}.pdf`));
  // The tab, not a worker that the page starts meanwhile (the title block
  // dialog comes first and gives it the time).
  const neuerTab = new Promise((fertig) => {
    const neu = (ziel) => {
      if (ziel.type() === 'page') {
        kontext.off('targetcreated', neu);
        fertig(ziel);
      }
    };
    kontext.on('targetcreated', neu);
  });
  await taste(seite, true, 'p');
  await titelblock(false);
  const geoeffnet = await warteAuf(() => seite.evaluate(() => window.mitschnitt.geoeffnet[0]), 'Bericht in einem Tab');
  assert.match(geoeffnet, /^blob:http:\/\/127\.0\.0\.1:/);
  await (await (await neuerTab).page())?.close();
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
  console.log(`Seitentest ${motor} ${code}: bestanden (Bildschirm ${schirm.breite}×${schirm.hoehe})`);
}

// What screen readers get: Chromium's accessibility tree of the page.
async function baum(seite) {
  const cdp = await seite.createCDPSession();
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const nachId = new Map(nodes.map((k) => [k.nodeId, k]));
  return nodes.filter((k) => !k.ignored).map((k) => ({
    rolle: k.role?.value, name: k.name?.value ?? '', wert: k.value?.value ?? '',
    live: k.properties?.find((e) => e.name === 'live')?.value?.value,
    inhalt: (k.childIds ?? []).map((id) => nachId.get(id)?.name?.value ?? '').join(' '),
  }));
}

async function warteAuf(bedingung, was) {
  let zuletzt;
  for (let versuch = 0; versuch < 80; ++versuch) {
    zuletzt = await bedingung();
    if (zuletzt)
      return zuletzt;
    await warte(250);
  }
  assert.fail(`${was}: nicht erreicht`);
}

// A screen reader finds the fields and lists by their captions with their
// values, and the result lines as text; a changed result reaches a polite
// live region.
async function zugang(seite) {
  const knoten = await warteAuf(async () => {
    const k = await baum(seite);
    return k.some((e) => e.name === 'Seehöhe [ m ]') && k;
  }, 'benannte Felder');
  const finde = (name) => knoten.find((e) => e.name === name);
  for (const [name, rolle] of [['Seehöhe [ m ]', 'textbox'], ['Dachneigung [ ° ]', 'textbox'],
                                ['Lastzone', 'combobox'], ['Dachform', 'combobox']])
    assert.equal(finde(name)?.rolle, rolle, name);
  assert.ok(knoten.some((e) => /^Schneeregellast = 1[,.]68 {2}kN\/m²$/.test(e.wert)), 'Ergebniszeile');
}

// A phone: 390 × 844 at a device pixel ratio of 3, by touch. The page shows
// the whole main window; text that the soft keyboard commits, composed first
// or not, changes the results; the live region hears of it.
async function telefon(browser, adresse) {
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push(`Konsole: ${m.text()}`); });
  seite.on('pageerror', (e) => fehler.push(`Seite: ${e.message}`));
  await seite.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  await seite.goto(adresse);
  await seite.waitForSelector('#laden', { hidden: true, timeout: 60000 });
  await zugang(seite);
  const haupt = await fensterort(seite, 'Schnee');
  // What the phone shows of the page: the visual viewport, in the page's pixels.
  const sicht = await seite.evaluate(() => ({ x: visualViewport.pageLeft, y: visualViewport.pageTop,
                                              breite: visualViewport.width, hoehe: visualViewport.height,
                                              massstab: visualViewport.scale, rollt: scrollX }));
  const r = haupt.rahmen;
  assert.ok(r.x >= sicht.x && r.x + r.width <= sicht.x + sicht.breite &&
            r.y >= sicht.y && r.y + r.height <= sicht.y + sicht.hoehe,
            `Hauptfenster nicht ganz zu sehen: ${JSON.stringify({ r, sicht })}`);
  assert.equal(sicht.rollt, 0);
  await seite.screenshot({ path: path.join(arbeitsordner, 'Telefon.png') });

  // The altitude field, tapped where the window has it, in the page's pixels.
  const feld = { x: haupt.x + 80, y: haupt.y + 241 };
  const ergebnis = async () => (await baum(seite)).find((e) => /^Schneeregellast = /.test(e.name + e.wert));
  const cdp = await seite.createCDPSession();
  await seite.touchscreen.tap(feld.x, feld.y);
  for (let i = 0; i < 3; ++i)
    await seite.keyboard.press('Backspace');
  await cdp.send('Input.insertText', { text: '1000' });
  await warteAuf(async () => /3,65/.test(JSON.stringify(await ergebnis())), 'Ergebnis nach insertText');
  assert.equal((await baum(seite)).find((e) => e.name === 'Seehöhe [ m ]')?.wert, '1000');
  for (let i = 0; i < 4; ++i)
    await seite.keyboard.press('Backspace');
  await cdp.send('Input.imeSetComposition', { text: '12', selectionStart: 2, selectionEnd: 2 });
  await cdp.send('Input.insertText', { text: '1200' });
  await warteAuf(async () => /4,93/.test(JSON.stringify(await ergebnis())), 'Ergebnis nach einer Komposition');
  const live = (await baum(seite)).find((e) => e.live === 'polite' && /Schneeregellast = 4,93/.test(e.inhalt));
  assert.ok(live, 'keine Ansage des Ergebnisses');
  // The roof list, opened by a tap on its arrow and chosen by touch: its
  // popup lists the entries below it, a line each. A duo-pitch roof gives
  // the second coefficient's line.
  const vorher = (await fenster(seite)).length;
  await seite.touchscreen.tap(haupt.x + 344, haupt.y + 162);
  await warteAuf(async () => (await fenster(seite)).length > vorher, 'Liste geöffnet');
  // A list takes no choice within Qt's double-click interval (400 ms) of
  // opening, so that the tap that opened it cannot choose too.
  await warte(500);
  await seite.touchscreen.tap(haupt.x + 300, haupt.y + 162 + 11 + 13 + 7);
  await warteAuf(async () => (await baum(seite)).some((e) => /^nominelle Schneelast = 4,93 {2}kN\/m² {3}bzw\. {3}2,47/.test(e.wert)),
                 'Satteldächer gewählt');
  await cdp.detach();
  assert.deepEqual(fehler, []);
  await kontext.close();
  console.log(`Seitentest Telefon: bestanden (Maßstab ${sicht.massstab.toFixed(2)})`);
}

// Offline and installable: after one visit the program starts without the
// network, and a new build is there at the next visit, with none of the old
// build's files. Served from a folder below the server's root, on a server
// of its own.
async function offline(browser, quelle) {
  const wurzel = mkdtempSync(path.join(arbeitsordner, 'Server-'));
  const ablage = path.join(wurzel, 'rechner', 'schneelast');
  cpSync(quelle, ablage, { recursive: true });
  const { server, adresse } = await dienen(wurzel);
  const seitenadresse = adresse + 'rechner/schneelast/';
  const kontext = await browser.createBrowserContext();
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (e) => fehler.push(`Seite: ${e.message}`));
  try {
    await seite.goto(seitenadresse);
    await seite.waitForSelector('#laden', { hidden: true, timeout: 60000 });
    const manifest = await seite.evaluate(async () => {
      const verweis = document.querySelector('link[rel=manifest]');
      const m = await (await fetch(verweis.href)).json();
      const symbole = await Promise.all(m.icons.map(async (s) => [s.sizes, (await fetch(new URL(s.src, verweis.href))).ok]));
      return { ...m, symbole };
    });
    assert.equal(manifest.lang, 'de');
    assert.equal(manifest.short_name, 'schneelast');
    assert.equal(manifest.display, 'standalone');
    assert.deepEqual(manifest.symbole, [['any', true], ['192x192', true], ['512x512', true]]);
    const cdp = await seite.createCDPSession();
    const { errors } = await cdp.send('Page.getAppManifest');
    assert.deepEqual(errors, []);
    await cdp.detach();
    const stand = await seite.evaluate(async () => {
      const r = await navigator.serviceWorker.ready;
      return { umfang: r.scope, stand: document.body.dataset.stand, caches: await caches.keys() };
    });
    assert.equal(stand.umfang, seitenadresse);
    assert.deepEqual(stand.caches, [`schneelast ${seitenadresse} ${stand.stand}`]);

    // Without the network.
    await new Promise((fertig) => { server.close(fertig); server.closeAllConnections(); });
    await seite.reload();
    await seite.waitForSelector('#laden', { hidden: true, timeout: 60000 });
    await zugang(seite);
    console.log('Seitentest offline: bestanden');

    // A new build in its place: the next visit runs it.
    server.listen(new URL(adresse).port, '127.0.0.1');
    const neu = 'feedfeedfeed';
    for (const datei of ['index.html', 'dienst.js']) {
      const ort = path.join(ablage, datei);
      writeFileSync(ort, readFileSync(ort, 'utf8').replaceAll(stand.stand, neu));
      rmSync(ort + '.br', { force: true });
      rmSync(ort + '.gz', { force: true });
    }
    await seite.reload();
    await seite.waitForSelector('#laden', { hidden: true, timeout: 60000 });
    assert.equal(await seite.evaluate(() => document.body.dataset.stand), neu);
    const caches = await warteAuf(() => seite.evaluate(async () => {
      const k = await caches.keys();
      return k.length === 1 && k[0].endsWith(' feedfeedfeed') && k;
    }), 'der Cache des neuen Standes allein');
    assert.equal(caches.length, 1);
    assert.deepEqual(fehler, []);
    console.log('Seitentest neuer Stand: bestanden');
  } finally {
    await kontext.close();
    server.close();
  }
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

// A browser without WebAssembly gets a German message instead.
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

// The engines: Chromium over its DevTools protocol; Firefox ESR over
// WebDriver BiDi, headless too, with the language of the run.
const motoren = {
  Chromium: (code) => puppeteer.launch({ executablePath: chromium(), headless: true,
                                        args: [...argumente, `--accept-lang=${code}`] }),
  Firefox: (code) => puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true,
                                       extraPrefsFirefox: { 'intl.accept_languages': code.toLowerCase() } }),
};

const { server, adresse } = await dienen(ordner);
try {
  for (const [motor, starten] of Object.entries(motoren)) {
    for (const [code, komma] of [['de-AT', ','], ['en-US', '.']]) {
      const browser = await starten(code);
      try {
        await sprache(browser, motor, adresse, code, komma);
        if (motor === 'Chromium' && code === 'de-AT') {
          await ladeanzeige(browser, adresse);
          await telefon(browser, adresse);
          await offline(browser, ordner);
        }
      } catch (fehler) {
        console.error(`Seitentest: Fehler in ${motor} unter ${code}`);
        throw fehler;
      } finally {
        await browser.close();
      }
    }
  }
  // Chromium cannot be started without WebAssembly; the page is opened as if.
  await ohne(argumente, adresse, /^schneelast läuft in diesem Browser nicht: Er kann kein WebAssembly ausführen/,
             () => { delete globalThis.WebAssembly; });
  console.log('Seitentest: Ladeanzeige und Meldung ohne WebAssembly bestanden');
  console.log(`Seitentest: Bilder der Fenster in ${arbeitsordner}`);
} catch (fehler) {
  console.log(`Seitentest: Aufnahmen in ${arbeitsordner}`);
  throw fehler;
} finally {
  server.close();
}
