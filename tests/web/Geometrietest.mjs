// The page on a phone as a user on a building site meets it, in Chromium
// with touch and with a mouse and in Firefox with a mouse, each place
// measured against the visual viewport: one tap on "Bericht …", "Link
// kopieren" and "Teilen" acts while a field has the focus; with the screen
// keyboard up the focused field, its note and both result lines stand in
// sight, clear of each other; the report's buttons and the help's "Beenden"
// stay within reach of a finger; the report's sheet keeps units and indices
// whole. The keyboard comes up in either way a browser gives it room: the
// window shrinks (the layout viewport with it), or only the visual viewport
// does.
//   node Geometrietest.mjs <folder> [folder for the screenshots]
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumente, bereit, chromium, dienen, firefox, mitschnitt, pruefeZugang, puppeteer, warteAuf } from './Dienst.mjs';

const ordner = path.resolve(process.argv[2] ?? 'build-web');
const ablage = path.resolve(process.argv[3] ?? path.join(tmpdir(), 'geometrie'));
mkdirSync(ablage, { recursive: true });

// The phones upright, with the whole screen's height before the keyboard
// comes, and a tablet.
const telefone = { 320: 568, 360: 640, 390: 844, 768: 1024 };

// Sharing as a phone offers it, for files too; what was shared is kept.
// A script before the page's own, self-contained.
function teilen() {
  window.geteilt = [];
  const geben = (daten) => {
    window.geteilt.push(daten.files ? daten.files.map((datei) => datei.name).join() : daten.url);
    return Promise.resolve();
  };
  Object.defineProperty(Navigator.prototype, 'share', { configurable: true, value: geben });
  Object.defineProperty(Navigator.prototype, 'canShare', { configurable: true, value: () => true });
}

// A screen keyboard that leaves the window its size and covers its foot,
// as where a browser shrinks only the visual viewport: window.tastatur(h)
// leaves h pixels of the screen in sight, tastatur(null) takes it away, as
// a field's losing the focus does. A script before the page's own,
// self-contained.
function sichtfenster() {
  const echt = window.visualViewport;
  const sicht = new EventTarget();
  let hoehe = null;
  for (const name of ['width', 'offsetLeft', 'offsetTop', 'pageLeft', 'pageTop', 'scale'])
    Object.defineProperty(sicht, name, { get: () => echt[name] });
  Object.defineProperty(sicht, 'height', { get: () => hoehe ?? echt.height });
  for (const art of ['resize', 'scroll'])
    echt.addEventListener(art, () => sicht.dispatchEvent(new Event(art)));
  Object.defineProperty(window, 'visualViewport', { configurable: true, get: () => sicht });
  window.tastatur = (h) => {
    hoehe = h;
    sicht.dispatchEvent(new Event('resize'));
  };
  document.addEventListener('focusout', (ereignis) => {
    if (hoehe !== null && ereignis.target.matches('input'))
      window.tastatur(null);
  });
}

// The ways a user works the page: each a browser and how it is driven.
const eingaben = {
  'Chromium mit Touch': { starten: starteChromium, touch: true },
  'Chromium mit Maus': { starten: starteChromium, touch: false },
  'Firefox mit Maus': { starten: starteFirefox, touch: false },
};
function starteChromium() {
  return puppeteer.launch({ executablePath: chromium(), headless: true, args: [...argumente, '--accept-lang=de-AT'] });
}
function starteFirefox() {
  return puppeteer.launch({ browser: 'firefox', executablePath: firefox(), headless: true,
                            extraPrefsFirefox: { 'intl.accept_languages': 'de-at' } });
}

// A page of the given size, and a tap or a click as the way of input has it.
function ansicht(seite, eingabe, breite, hoehe) {
  return seite.setViewport(eingabe.touch ? { width: breite, height: hoehe, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }
                                         : { width: breite, height: hoehe });
}
const tippen = (seite, eingabe, wahl) => (eingabe.touch ? seite.tap(wahl) : seite.click(wahl));
// Once the page has laid out and painted what the last step changed.
const ruhe = (seite) => seite.evaluate(() => new Promise((weiter) => requestAnimationFrame(() => requestAnimationFrame(weiter))));

// The keyboard up, leaving rest pixels of the screen: by a smaller window
// or by a smaller visual viewport only; and away again.
async function tastaturHoch(seite, eingabe, art, breite, rest) {
  if (art === 'Fenster')
    await ansicht(seite, eingabe, breite, rest);
  else
    await seite.evaluate((h) => window.tastatur(h), rest);
  await ruhe(seite);
}
async function tastaturWeg(seite, eingabe, breite) {
  await seite.evaluate(() => {
    document.activeElement?.blur();
    window.tastatur(null);
  });
  await ansicht(seite, eingabe, breite, telefone[breite]);
  await seite.evaluate(() => window.scrollTo(0, 0));
}

// Where an element stands in the visual viewport, and whether a finger at
// its middle meets it rather than what lies over it: window.lage(element
// or selector). A script before the page's own, self-contained.
function messen() {
  window.lage = (wahl) => {
    const element = typeof wahl === 'string' ? document.querySelector(wahl) : wahl;
    const r = element.getBoundingClientRect();
    const sicht = window.visualViewport;
    const oben = sicht.offsetTop;
    const unten = oben + sicht.height;
    const mitte = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return {
      rechteck: r.toJSON(),
      imBlick: r.top >= oben - 0.5 && r.bottom <= unten + 0.5 && r.left >= -0.5 && r.right <= sicht.width + 0.5,
      getroffen: Boolean(mitte && element.contains(mitte)),
    };
  };
}

// An element scrolled into the visual viewport, as a user swipes it there
// while the keyboard stays up.
async function inSicht(seite, wahl) {
  await seite.evaluate((w) => {
    const r = document.querySelector(w).getBoundingClientRect();
    const sicht = window.visualViewport;
    const unten = sicht.offsetTop + sicht.height;
    if (r.bottom > unten)
      window.scrollBy(0, r.bottom - unten + 8);
    else if (r.top < sicht.offsetTop)
      window.scrollBy(0, r.top - sicht.offsetTop - 8);
  }, wahl);
  await ruhe(seite);
}

async function neueSeite(browser, eingabe, breite, adresse) {
  const seite = await browser.newPage();
  await seite.evaluateOnNewDocument(mitschnitt);
  await seite.evaluateOnNewDocument(teilen);
  await seite.evaluateOnNewDocument(sichtfenster);
  await seite.evaluateOnNewDocument(messen);
  await ansicht(seite, eingabe, breite, telefone[breite]);
  await bereit(seite, adresse);
  return seite;
}

// One tap on each of the three buttons acts while either field has the
// focus and the keyboard is up, in either way it comes.
const tippfaelle = [];
for (const breite of [390, 320, 768]) {
  for (const art of ['Fenster', 'Sicht']) {
    for (const [knopf, gewirkt] of [['bericht', () => document.getElementById('berichtsdialog').open],
                                    ['link-kopieren', () => document.getElementById('linkstatus').textContent !== ''],
                                    ['teilen', () => window.geteilt.length === 1]]) {
      for (const feld of ['hoehe', 'neigung'])
        tippfaelle.push({ name: `${breite} px, Tastatur (${art}), ${feld} im Fokus, ${knopf}`, breite, art, knopf, gewirkt, feld });
    }
  }
}
async function einTipp(browser, eingabe, adresse) {
  let seite = null;
  for (const fall of tippfaelle) {
    if (!seite || fall.breite !== seite.viewport().width) {
      await seite?.close();
      seite = await neueSeite(browser, eingabe, fall.breite, adresse);
    }
    await seite.evaluate(() => {
      document.getElementById('linkstatus').textContent = '';
      window.geteilt.length = 0;
    });
    await tippen(seite, eingabe, `#${fall.feld}`);
    await tastaturHoch(seite, eingabe, fall.art, fall.breite, 400);
    await inSicht(seite, `#${fall.knopf}`);
    assert.equal(await seite.evaluate(() => document.activeElement.id), fall.feld, fall.name);
    await tippen(seite, eingabe, `#${fall.knopf}`);
    await warteAuf(() => seite.evaluate(fall.gewirkt), `${fall.name}: der erste Tipp`);
    if (fall.knopf === 'bericht') {
      await seite.keyboard.press('Escape');
      await warteAuf(() => seite.evaluate(() => !document.getElementById('berichtsdialog').open), 'Bericht abgebrochen');
    }
    await tastaturWeg(seite, eingabe, fall.breite);
  }
  await seite.close();
}

// With the keyboard up and a note under the field, the field, the note and
// both result lines in the visual viewport, the field and its note clear
// of the results.
const tastaturfaelle = [];
for (const breite of [320, 360, 390]) {
  for (const rest of [330, 400]) {
    for (const art of ['Fenster', 'Sicht']) {
      for (const [feld, text] of [['hoehe', '1000,5'], ['neigung', '30,5']])
        tastaturfaelle.push({ name: `${breite} × ${rest} px, Tastatur (${art}), ${feld}`, breite, rest, art, feld, text });
    }
  }
}
async function nichtsUnterDerLeiste(browser, eingabe, adresse, motor) {
  let seite = null;
  for (const fall of tastaturfaelle) {
    if (!seite || fall.breite !== seite.viewport().width) {
      await seite?.close();
      seite = await neueSeite(browser, eingabe, fall.breite, adresse);
    }
    await tippen(seite, eingabe, `#${fall.feld}`);
    await tastaturHoch(seite, eingabe, fall.art, fall.breite, fall.rest);
    await seite.evaluate(() => document.activeElement.select());
    await seite.keyboard.type(fall.text);
    await ruhe(seite);
    const befund = await seite.evaluate((id) => {
      const feld = document.getElementById(id);
      const notiz = feld.parentElement.querySelector('.lesehinweis');
      const leiste = document.getElementById('ergebnisse').getBoundingClientRect();
      const frei = (e) => {
        const r = e.getBoundingClientRect();
        return r.bottom <= leiste.top + 0.5 || r.top >= leiste.bottom - 0.5;
      };
      return {
        fokus: document.activeElement === feld, notiz: notiz.textContent !== '',
        feld: window.lage(feld).imBlick && frei(feld), notizImBlick: window.lage(notiz).imBlick && frei(notiz),
        zeilen: ['zeile4', 'zeile5'].every((z) => window.lage(`#${z}`).imBlick),
        breit: document.documentElement.scrollWidth <= document.documentElement.clientWidth,
      };
    }, fall.feld);
    assert.deepEqual(befund, { fokus: true, notiz: true, feld: true, notizImBlick: true, zeilen: true, breit: true },
                     fall.name);
    if (eingabe.touch && fall.rest === 330 && fall.art === 'Fenster')
      await seite.screenshot({ path: path.join(ablage, `Tastatur-${motor}-${fall.breite}-${fall.feld}.png`) });
    await tastaturWeg(seite, eingabe, fall.breite);
  }
  await seite.close();
}

// The report's screen where the device shares files: its four buttons fit
// the screen without widening the page, each at least 44 × 44 px, and stay
// within a finger's reach at the end of the long sheet. The sheet keeps
// every word whole, a number's unit and a letter's index with it (an
// equation breaks between its members), and each label of a sketch in one
// piece within the sketch.
async function berichtsansicht(browser, eingabe, adresse, motor) {
  for (const breite of [320, 360, 390]) {
    const seite = await neueSeite(browser, eingabe, breite, `${adresse}?zone=D&seehoehe=1000&dach=Kehldach&neigung=30`);
    await tippen(seite, eingabe, '#bericht');
    await seite.waitForSelector('#berichtsdialog[open]');
    await tippen(seite, eingabe, '#berichtsdialog button[value=ok]');
    await warteAuf(() => seite.evaluate(() => document.getElementById('pdf-speichern').href), 'PDF bereit');
    const knoepfe = ['#pdf-speichern', '#pdf-teilen', '#drucken', '#zurueck'];
    for (const wo of ['oben', 'am Ende']) {
      if (wo === 'am Ende') {
        await seite.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
        await ruhe(seite);
      }
      const befund = await seite.evaluate((wahlen) => ({
        breit: document.documentElement.scrollWidth <= document.documentElement.clientWidth,
        knoepfe: wahlen.map((w) => {
          const l = window.lage(w);
          return [w, l.imBlick, l.getroffen, l.rechteck.width >= 44 && l.rechteck.height >= 44];
        }),
      }), knoepfe);
      assert.deepEqual(befund, { breit: true, knoepfe: knoepfe.map((w) => [w, true, true, true]) },
                       `Bericht bei ${breite} px, ${wo}`);
    }
    if (breite !== 360)
      await seite.screenshot({ path: path.join(ablage, `Bericht-${motor}-${breite}.png`) });
    const blatt = await seite.evaluate(() => {
      const wurzel = document.getElementById('berichtsblatt').shadowRoot;
      // Each word of a block, across its text nodes (an index is one of
      // its own), on one line: its boxes overlap in height.
      const gebrochen = [];
      for (const block of wurzel.querySelectorAll('p:not(.adresse), td, th, h1, h2')) {
        const gang = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
        const stellen = [];
        for (let knoten = gang.nextNode(); knoten; knoten = gang.nextNode()) {
          if (knoten.parentElement.closest('p, td, th, h1, h2') === block)
            [...knoten.data].forEach((zeichen, i) => stellen.push([knoten, i, zeichen]));
        }
        let anfang = 0;
        for (let i = 0; i <= stellen.length; ++i) {
          if (i < stellen.length && !/\s/.test(stellen[i][2]))
            continue;
          if (i > anfang) {
            const bereich = document.createRange();
            bereich.setStart(stellen[anfang][0], stellen[anfang][1]);
            const [knoten, stelle] = stellen[i - 1];
            bereich.setEnd(knoten, stelle + 1);
            const boxen = [...bereich.getClientRects()].filter((r) => r.width > 0);
            if (Math.max(...boxen.map((r) => r.top)) >= Math.min(...boxen.map((r) => r.bottom)))
              gebrochen.push(stellen.slice(anfang, i).map((s) => s[2]).join(''));
          }
          anfang = i + 1;
        }
      }
      // Each label of a sketch one text, its characters each where the one
      // before it ends, inside the sketch and clear of the others.
      const beschriftungen = [];
      for (const skizze of wurzel.querySelectorAll('figure svg')) {
        const breite = skizze.viewBox.baseVal.width;
        const texte = [...skizze.querySelectorAll('text')].filter((t) => t.textContent.includes('kN/m²'));
        const boxen = texte.map((t) => t.getBBox()).sort((a, b) => a.x - b.x);
        const frei = boxen.every((b, i) => b.x >= -0.5 && b.x + b.width <= breite + 0.5 &&
                                 (i === 0 || boxen[i - 1].x + boxen[i - 1].width <= b.x + 0.5));
        for (const text of texte) {
          const n = text.getNumberOfChars();
          let lueckenlos = true;
          for (let i = 1; i < n; ++i)
            lueckenlos &&= Math.abs(text.getStartPositionOfChar(i).x - text.getEndPositionOfChar(i - 1).x) < 0.1;
          beschriftungen.push([text.textContent, /^µ\d · s0 .*kN\/m²$/.test(text.textContent) && lueckenlos && frei]);
        }
      }
      return { gebrochen, beschriftungen };
    });
    assert.deepEqual(blatt.gebrochen, [], `Bericht bei ${breite} px: Wörter gebrochen`);
    assert.ok(blatt.beschriftungen.length >= 3, `Bericht bei ${breite} px: ${JSON.stringify(blatt.beschriftungen)}`);
    for (const [text, ganz] of blatt.beschriftungen)
      assert.ok(ganz, `Bericht bei ${breite} px: Beschriftung „${text}“`);
    if (breite === 320)
      await pruefeZugang(seite, `Bericht bei ${breite} px`);
    // Shared and left at the end of the sheet, with a tap each.
    await tippen(seite, eingabe, '#pdf-teilen');
    await warteAuf(() => seite.evaluate(() => window.geteilt.join() === document.getElementById('pdf-speichern').download),
                   'PDF geteilt');
    await tippen(seite, eingabe, '#zurueck');
    assert.ok(await seite.evaluate(() => !document.getElementById('fenster').hidden));
    assert.deepEqual(await seite.evaluate(() => window.mitschnitt.fehler), []);
    await seite.close();
  }
}

// The help's "Beenden" in sight and under the finger without scrolling,
// and still while the tables scroll.
async function hilfe(browser, eingabe, adresse, motor) {
  for (const breite of [320, 390]) {
    const seite = await neueSeite(browser, eingabe, breite, adresse);
    await tippen(seite, eingabe, '#hilfe');
    await seite.waitForFunction(() => [...document.querySelectorAll('.tafeln img')].every((b) => b.complete && b.naturalWidth > 0));
    for (const wo of ['oben', 'in der Mitte']) {
      if (wo !== 'oben') {
        await seite.$eval('#hilfefenster', (d) => { d.scrollTop = (d.scrollHeight - d.clientHeight) / 2; });
        await ruhe(seite);
      }
      // A finger's size where a finger taps: with a mouse, the dialogs'
      // buttons are a desktop's.
      const befund = await seite.evaluate((finger) => {
        const l = window.lage('#hilfe-beenden');
        return [l.imBlick, l.getroffen, !finger || (l.rechteck.width >= 44 && l.rechteck.height >= 44)];
      }, eingabe.touch);
      assert.deepEqual(befund, [true, true, true], `Hilfe bei ${breite} px, ${wo}`);
    }
    await seite.$eval('#hilfefenster', (d) => { d.scrollTop = 0; });
    await seite.screenshot({ path: path.join(ablage, `Hilfe-${motor}-${breite}.png`) });
    await pruefeZugang(seite, `Hilfe bei ${breite} px`);
    await tippen(seite, eingabe, '#hilfe-beenden');
    assert.equal(await seite.$eval('#hilfefenster', (d) => d.open), false);
    await seite.close();
  }
}

const { server, adresse } = await dienen(ordner);
try {
  for (const [name, eingabe] of Object.entries(eingaben)) {
    const browser = await eingabe.starten();
    const motor = name.replaceAll(' ', '-');
    try {
      await einTipp(browser, eingabe, adresse);
      console.log(`Geometrietest ${name}: ein Tipp wirkt`);
      await nichtsUnterDerLeiste(browser, eingabe, adresse, motor);
      console.log(`Geometrietest ${name}: nichts unter der Leiste`);
      await berichtsansicht(browser, eingabe, adresse, motor);
      console.log(`Geometrietest ${name}: Bericht auf dem Telefon`);
      await hilfe(browser, eingabe, adresse, motor);
      console.log(`Geometrietest ${name}: Hilfe`);
    } catch (fehler) {
      console.error(`Geometrietest: Fehler in ${name}`);
      throw fehler;
    } finally {
      await browser.close();
    }
  }
  console.log(`Geometrietest: Aufnahmen in ${ablage}`);
} finally {
  server.close();
}
