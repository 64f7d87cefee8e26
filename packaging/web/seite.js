// The page's behaviour: hands the four inputs to the core on every keystroke
// and every choice and writes the two lines it returns; the help, the exit
// box, the report. The window's texts and numbers all come from the core.
// It follows the core's loader in one file (CMakeLists.txt), so it is strict
// inside its function, not above it.
(function () {
  'use strict';
  const $ = (id) => document.getElementById(id);
  // The build's stand, which every file but the page has in its name.
  const stand = /\.(\w+)\.js$/.exec(new URL(document.currentScript.src).pathname)?.[1] ?? '';
  const mitStand = (datei) => datei.replace(/\.(\w+)$/, `.${stand}.$1`);
  // This script comes after the first frame (anfang.js.in). The browser's
  // language decides the decimal separator, as the desktop's locale does
  // there; its worker takes longest to start, so it goes first, then the
  // core. Everything else is set up while they load. Setting up, starting
  // the core and its first pass each take a task of their own: on a slow
  // phone one long task holds up the first keystroke.
  const naechsteAufgabe = () => new Promise((weiter) => setTimeout(weiter));
  const trennerLaden = new Promise((fertig) => {
    const arbeiter = new Worker(mitStand('sprache.js'));
    arbeiter.onmessage = (nachricht) => {
      fertig(nachricht.data);
      arbeiter.terminate();
    };
    arbeiter.onerror = () => fertig('.');
  }).catch(() => '.');
  const kernLaden = naechsteAufgabe().then(() => Schneelast({ locateFile: mitStand }));
  // The manifest matters to installing the page only: named in the page, it
  // would be fetched before the first frame.
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = mitStand('manifest.webmanifest');
  document.head.append(manifest);
  const zone = $('zone');
  const hoehe = $('hoehe');
  const dach = $('dach');
  const neigung = $('neigung');
  const zeilen = [$('zeile4'), $('zeile5')];
  const hinweise = [$('hoehe-hinweis'), $('neigung-hinweis')];
  const ansage = $('ansage');
  // The core and the language's separator, once both are there.
  let kern = null;
  let dezimaltrenner = null;

  // A call into a module with texts in its memory as UTF-8, freed after it.
  function mitTexten(modul, werte, tun) {
    const orte = [];
    const argumente = werte.map((wert) => {
      if (typeof wert !== 'string')
        return wert;
      const laenge = modul.lengthBytesUTF8(wert) + 1;
      const ort = modul._malloc(laenge);
      modul.stringToUTF8(wert, ort, laenge);
      orte.push(ort);
      return ort;
    });
    try {
      return tun(argumente);
    } finally {
      orte.forEach((ort) => modul._free(ort));
    }
  }
  function rufe(funktion, ...werte) {
    return mitTexten(kern, werte, (argumente) => kern.UTF8ToString(kern['_' + funktion](...argumente)));
  }

  // Screen readers hear the changed lines once a burst of keystrokes is
  // over, not at every key; the lines themselves change at once.
  let ansageZeit = 0;
  let angesagt = '';
  // The core answers with the two lines and the two fields' notes.
  function schreibe(antwort) {
    const [zeile4, zeile5, ...notizen] = antwort.split('\n');
    notizen.forEach((notiz, i) => {
      if (hinweise[i].textContent !== notiz)
        hinweise[i].textContent = notiz;
    });
    const neu = [zeile4, zeile5];
    const geaendert = neu.filter((zeile, i) => zeilen[i].textContent !== zeile);
    neu.forEach((zeile, i) => { zeilen[i].textContent = zeile; });
    if (!geaendert.length)
      return;
    clearTimeout(ansageZeit);
    ansageZeit = setTimeout(() => {
      const jetzt = zeilen.map((z) => z.textContent).join(', ');
      if (jetzt !== angesagt)
        ansage.textContent = angesagt = jetzt;
    }, 600);
  }

  const eingaben = () => [zone.selectedIndex, hoehe.value, dach.selectedIndex, neigung.value, dezimaltrenner];

  // The case lives in the page's address, ?zone=B&seehoehe=450&dach=Pultdach&neigung=0,
  // so that a link opens it again: the zone by its letter, the roof type in
  // the singular, the fields' texts as typed. Written anew with every change,
  // without a history entry per keystroke.
  const namen = {
    zone: (option) => option.text.replace(/^Lastzone /, ''),
    dach: (option) => option.text.replace(/dächer$/, 'dach'),
  };
  function adresse() {
    const teile = new URLSearchParams({
      zone: namen.zone(zone.selectedOptions[0]), seehoehe: hoehe.value,
      dach: namen.dach(dach.selectedOptions[0]), neigung: neigung.value,
    });
    return new URL(`${location.pathname}?${teile}`, location.href).href;
  }
  // An address with a case: what it names, and for what it names wrongly
  // or not at all the window's defaults, which the note under the title says.
  function adresseLesen() {
    const teile = new URLSearchParams(location.search);
    if (!['zone', 'seehoehe', 'dach', 'neigung'].some((name) => teile.has(name)))
      return false;
    const fehler = [];
    for (const [name, liste, was] of [['zone', zone, 'Lastzone'], ['dach', dach, 'Dachform']]) {
      const wert = teile.get(name);
      const option = [...liste.options].find((o) => namen[name](o) === wert);
      if (option)
        liste.value = option.value;
      else
        fehler.push(wert === null ? `In der Adresse fehlt die ${was}.` : `Die ${was} „${wert}“ gibt es nicht.`);
    }
    for (const [name, feld, was] of [['seehoehe', hoehe, 'Seehöhe'], ['neigung', neigung, 'Dachneigung']]) {
      if (teile.has(name))
        feld.value = teile.get(name);
      else
        fehler.push(`In der Adresse fehlt die ${was}.`);
    }
    if (fehler.length) {
      $('adresshinweis').textContent = `${fehler.join(' ')} Dafür gilt, was das Fenster anfangs zeigt.`;
      $('adresshinweis').hidden = false;
    }
    return true;
  }
  if (adresseLesen())
    ohneKern();

  // Before the core is there, the lines written into the page are those of
  // the defaults only: they go as soon as an input differs.
  function ohneKern() {
    zeilen.forEach((zeile) => { zeile.textContent = ''; });
  }
  function rechnen() {
    if (kern)
      schreibe(rufe('rechnen', ...eingaben()));
    else
      ohneKern();
    history.replaceState(history.state, '', adresse());
  }
  for (const element of [zone, dach])
    element.addEventListener('change', rechnen);
  for (const element of [hoehe, neigung])
    element.addEventListener('input', rechnen);

  // The core, then a pass over the window's defaults or what was typed or
  // chosen while it was loading, in the browser's language; the first lines
  // are not announced.
  Promise.all([kernLaden, trennerLaden]).then(async ([modul, trenner]) => {
    await naechsteAufgabe();
    kern = modul;
    dezimaltrenner = trenner;
    schreibe(rufe('rechnen', ...eingaben()));
    clearTimeout(ansageZeit);
    angesagt = zeilen.map((z) => z.textContent).join(', ');
    document.body.dataset.bereit = '';
    dienstAnmelden();
  });

  // On a phone the result lines stay in sight above the screen keyboard
  // while a field has the focus; where the browser does not shrink the
  // layout for the keyboard, the visual viewport tells how much it covers.
  const wurzelstil = document.documentElement.style;
  function leisteLegen() {
    const sicht = window.visualViewport;
    const bedeckt = sicht ? Math.max(0, innerHeight - sicht.offsetTop - sicht.height) : 0;
    wurzelstil.setProperty('--tastatur', `${Math.round(bedeckt)}px`);
    wurzelstil.setProperty('--leiste', `${Math.ceil($('ergebnisse').getBoundingClientRect().height)}px`);
  }
  window.visualViewport?.addEventListener('resize', leisteLegen);
  window.visualViewport?.addEventListener('scroll', leisteLegen);
  for (const feld of [hoehe, neigung]) {
    feld.addEventListener('focus', () => {
      leisteLegen();
      feld.scrollIntoView({ block: 'nearest' });
    });
  }

  // Help: beside the window, which stays usable; its pictures come with the
  // first showing.
  const hilfefenster = $('hilfefenster');
  $('hilfe').addEventListener('click', () => {
    for (const bild of hilfefenster.querySelectorAll('img[data-src]')) {
      bild.srcset = bild.dataset.srcset;
      bild.src = bild.dataset.src;
      bild.removeAttribute('data-src');
    }
    if (!hilfefenster.open)
      hilfefenster.show();
    $('hilfetitel').focus();
  });
  const hilfeZu = () => { hilfefenster.close(); $('hilfe').focus(); };
  $('hilfe-beenden').addEventListener('click', hilfeZu);
  hilfefenster.addEventListener('keydown', (ereignis) => {
    if (ereignis.key === 'Escape') {
      ereignis.preventDefault();
      hilfeZu();
    }
  });

  // Exit: OK ends the program, as far as a page can, Abbrechen and Escape go
  // back to "Beenden".
  const abfrage = $('abfrage');
  $('beenden').addEventListener('click', () => abfrage.showModal());
  abfrage.addEventListener('close', () => {
    if (abfrage.returnValue !== 'ok') {
      $('beenden').focus();
      return;
    }
    if (hilfefenster.open)
      hilfefenster.close();
    $('fenster').hidden = true;
    $('beendet').hidden = false;
    $('beendet-text').focus();
  });
  abfrage.addEventListener('cancel', () => { abfrage.returnValue = ''; });

  // The report: the title block first, kept while the page is open (the
  // Bearbeiter also from one visit to the next); then the report's PDF, the
  // desktop's file, from a module of its own that comes with the first
  // report: saved (Ctrl+S, "Bericht …"), shared where the device shares
  // files, or opened in the browser's own viewer to be printed (Ctrl+P); and
  // the report as a sheet on the screen.
  const berichtsdialog = $('berichtsdialog');
  // The module's script once, an instance of it until one aborts: an
  // aborted module takes no further call.
  let pdfSkript = null;
  let pdfModul = null;
  function pdfLaden() {
    pdfSkript ??= new Promise((fertig, fehler) => {
      const skript = document.createElement('script');
      skript.src = mitStand('berichtsdatei.js');
      skript.onload = fertig;
      skript.onerror = () => fehler(new Error('berichtsdatei.js'));
      document.head.append(skript);
    });
    pdfModul ??= pdfSkript.then(() => Berichtsdatei({ locateFile: mitStand })).catch((fehler) => {
      // The next report asks again.
      pdfSkript = pdfModul = null;
      throw fehler;
    });
    return pdfModul;
  }
  let absicht = 'speichern';
  let pdfDatei = null;
  let pdfAdresse = '';
  const pdfStatus = $('pdf-status');
  // The title block's fields, in their order (the page is built from the
  // core's list of them); the Bearbeiter the one remembered.
  const felder = [...berichtsdialog.querySelectorAll('input, textarea')];
  const bearbeiterFeld = felder.findIndex((feld) => feld.id === 'bearbeiter');
  const schluessel = 'schneelast/Bericht/Bearbeiter';
  let titelblatt = null;
  const seitentitel = document.title;
  function berichtFragen(wozu) {
    if (!kern || berichtsdialog.open || abfrage.open || !$('fenster').offsetParent)
      return;
    absicht = wozu;
    // While the title block is typed, the PDF module comes; a failure
    // shows when the PDF is made.
    pdfLaden().catch(() => {});
    if (!titelblatt) {
      let bearbeiter = '';
      try {
        bearbeiter = localStorage.getItem(schluessel) ?? '';
      } catch {
        // No storage: the Bearbeiter is typed each visit.
      }
      titelblatt = felder.map((_, i) => (i === bearbeiterFeld ? bearbeiter : ''));
    }
    felder.forEach((feld, i) => { feld.value = titelblatt[i]; });
    ungedrucktZeigen();
    berichtsdialog.returnValue = '';
    berichtsdialog.showModal();
  }
  // Under each field, what of it the sheet leaves out, as it is typed.
  function ungedrucktZeigen() {
    felder.forEach((feld, i) => {
      const notiz = $(`${feld.id}-ungedruckt`);
      const text = rufe('ungedruckt', feld.value, i);
      if (notiz.textContent !== text)
        notiz.textContent = text;
    });
  }
  for (const feld of felder)
    feld.addEventListener('input', ungedrucktZeigen);
  berichtsdialog.addEventListener('cancel', () => { berichtsdialog.returnValue = ''; });
  berichtsdialog.addEventListener('close', () => {
    if (berichtsdialog.returnValue !== 'ok') {
      $('bericht').focus();
      return;
    }
    const bisher = titelblatt[bearbeiterFeld];
    titelblatt = felder.map((feld) => feld.value);
    if (titelblatt[bearbeiterFeld] !== bisher) {
      try {
        localStorage.setItem(schluessel, titelblatt[bearbeiterFeld]);
      } catch {
        // No storage: kept while the page is open.
      }
    }
    const jetzt = new Date();
    const zeit = [jetzt.getFullYear(), jetzt.getMonth() + 1, jetzt.getDate(), jetzt.getHours(), jetzt.getMinutes()];
    const antwort = rufe('bericht', ...eingaben(), titeltext(kern), ...zeit, adresse());
    const trenner = antwort.lastIndexOf('\n');
    blattZeigen(antwort.slice(0, trenner));
    const name = antwort.slice(trenner + 1);
    document.title = name.replace(/\.pdf$/, '');
    $('fenster').hidden = true;
    $('berichtsansicht').hidden = false;
    pdfMachen(name, zeit, -jetzt.getTimezoneOffset());
  });
  // The title block as one text, each entry as its length in UTF-8 bytes, a
  // colon and the entry, as the core reads it.
  function titeltext(modul) {
    return titelblatt.map((eintrag) => `${modul.lengthBytesUTF8(eintrag)}:${eintrag}`).join('');
  }
  // The sheet on the screen, from the report's HTML, in the report's style.
  function blattZeigen(html) {
    const dokument = new DOMParser().parseFromString(html, 'text/html');
    const blatt = $('berichtsblatt');
    const wurzel = blatt.shadowRoot ?? blatt.attachShadow({ mode: 'open' });
    // The report's style as constructed sheets, which the page's security
    // policy allows where it allows no style element. On a phone a table's
    // cells stand one below the other, so that no word breaks inside for
    // want of room.
    // A standard's number breaks at none of its hyphens.
    const eigene = ['sub, sup { line-height: 0; } figure { display: inline-block; margin: 4px 8px 4px 0; } ' +
                    'svg { max-width: 100%; height: auto; } .nummer { white-space: nowrap; }',
                    '@media screen and (max-width: 40rem) { table, tbody, tr, td { display: block; ' +
                    'width: auto !important; } td { border-width: 0 !important; padding: 1px 4px !important; } ' +
                    'tr { border-top: 1px solid #777; } ' +
                    'table:not(.unterschrift, .achtung) td:nth-child(odd) { font-weight: bold; } ' +
                    'td:empty::after { content: "–"; } }'];
    wurzel.adoptedStyleSheets = [...eigene, rufe('berichtsstil')].map((regeln) => {
      const blattstil = new CSSStyleSheet();
      blattstil.replaceSync(regeln);
      return blattstil;
    });
    wurzel.replaceChildren(...dokument.body.childNodes);
  }
  // The PDF: written by the module, offered under the desktop's file name,
  // then saved or opened as the key or button asked. Without the case's
  // address, which the sheet shows: the file is the desktop's. Until it is
  // there, and where the module wrote none, no control offers a file: not
  // the last report's either.
  const speichern = $('pdf-speichern');
  const pdfKnoepfe = [speichern, $('pdf-teilen'), $('drucken')];
  async function pdfMachen(name, zeit, versatz) {
    if (pdfAdresse)
      URL.revokeObjectURL(pdfAdresse);
    pdfAdresse = '';
    pdfDatei = null;
    speichern.removeAttribute('href');
    pdfKnoepfe.forEach((knopf) => { knopf.hidden = true; });
    $('zurueck').focus();
    pdfStatus.textContent = 'Das PDF wird erstellt …';
    let modul;
    try {
      modul = await pdfLaden();
    } catch {
      pdfStatus.textContent = 'Das PDF konnte nicht geladen werden. Bitte die Verbindung prüfen und den Bericht neu erstellen.';
      return;
    }
    let bytes;
    try {
      bytes = mitTexten(modul, [...eingaben(), titeltext(modul), ...zeit, versatz], (argumente) => {
        const ort = modul._pdf(...argumente);
        return modul.HEAPU8.slice(ort, ort + modul._groesse());
      });
    } catch {
      // The module aborted (out of memory, as on a small phone); the next
      // report starts a new one.
      pdfModul = null;
      pdfStatus.textContent = 'Das PDF wurde nicht erstellt: Die PDF-Bibliothek ist abgebrochen, ohne eine Datei zu ' +
        'schreiben. Ein neuer Bericht versucht es noch einmal.';
      return;
    }
    if (bytes.length === 0) {
      pdfStatus.textContent = 'Das PDF wurde nicht erstellt: Die PDF-Bibliothek hat keine Datei geschrieben.';
      return;
    }
    pdfDatei = new File([bytes], name, { type: 'application/pdf' });
    pdfAdresse = URL.createObjectURL(pdfDatei);
    speichern.href = pdfAdresse;
    speichern.download = name;
    speichern.hidden = $('drucken').hidden = false;
    $('pdf-teilen').hidden = !(navigator.canShare?.({ files: [pdfDatei] }));
    pdfStatus.textContent = `PDF bereit: ${name}`;
    // The focus goes where the file is, unless the user took it elsewhere
    // meanwhile.
    if (document.activeElement === $('zurueck'))
      $('drucken').focus();
    if (absicht === 'drucken')
      pdfOeffnen();
    else
      speichern.click();
  }
  // Printing goes through the browser's own PDF viewer; where it opens no
  // window, the button in the view does.
  function pdfOeffnen() {
    if (pdfAdresse && !window.open(pdfAdresse, '_blank'))
      pdfStatus.textContent = 'Der Browser hat das PDF nicht geöffnet: „Drucken …“ öffnet es.';
  }
  $('bericht').addEventListener('click', () => berichtFragen('speichern'));
  $('drucken').addEventListener('click', pdfOeffnen);
  $('pdf-teilen').addEventListener('click', async () => {
    try {
      await navigator.share({ files: [pdfDatei], title: pdfDatei.name });
    } catch {
      // Cancelled, or not allowed: the file is still there to be saved.
    }
  });
  $('zurueck').addEventListener('click', () => {
    $('berichtsansicht').hidden = true;
    $('fenster').hidden = false;
    document.title = seitentitel;
    $('bericht').focus();
  });
  document.addEventListener('keydown', (ereignis) => {
    const taste = ereignis.key.toLowerCase();
    if (!(ereignis.ctrlKey || ereignis.metaKey) || ereignis.altKey || (taste !== 'p' && taste !== 's'))
      return;
    ereignis.preventDefault();
    const wozu = taste === 'p' ? 'drucken' : 'speichern';
    if ($('berichtsansicht').hidden)
      berichtFragen(wozu);
    else if (wozu === 'drucken')
      pdfOeffnen();
    else if (pdfAdresse)
      $('pdf-speichern').click();
  });
  // Escape in the report's view goes back to the window, as "Zurück" does.
  $('berichtsansicht').addEventListener('keydown', (ereignis) => {
    if (ereignis.key === 'Escape') {
      ereignis.preventDefault();
      $('zurueck').click();
    }
  });

  // The case's address handed on: copied, or shared where the device can.
  const linkstatus = $('linkstatus');
  $('link-kopieren').addEventListener('click', async () => {
    const link = adresse();
    try {
      await navigator.clipboard.writeText(link);
      linkstatus.textContent = 'Link kopiert.';
    } catch {
      linkstatus.textContent = `Link: ${link}`;
    }
  });
  if (navigator.share) {
    $('teilen').hidden = false;
    $('teilen').addEventListener('click', () => {
      navigator.share({ title: document.title, url: adresse() }).catch(() => {});
    });
  }

  // Offline after the first visit, and installable. The service worker
  // comes once the window is complete and the page has loaded, so that its
  // fetches do not compete with the first window's.
  function dienstAnmelden() {
    if (!('serviceWorker' in navigator))
      return;
    const anmelden = () => navigator.serviceWorker.register('dienst.js').catch(() => {});
    if (document.readyState === 'complete')
      anmelden();
    else
      window.addEventListener('load', anmelden);
  }
})();
