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
  function rufeIm(modul, funktion, ...werte) {
    return mitTexten(modul, werte, (argumente) => modul.UTF8ToString(modul['_' + funktion](...argumente)));
  }
  const rufe = (funktion, ...werte) => rufeIm(kern, funktion, ...werte);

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
  // so that a link opens it again: each list's entry by its name in the
  // address, which the page's option carries (Seitentexte.cpp), the fields'
  // texts as typed. Written anew with every change, without a history entry
  // per keystroke; the page's start has read it into the fields
  // (anfang.js.in).
  function fallText() {
    return new URLSearchParams({
      zone: zone.selectedOptions[0].dataset.adresse, seehoehe: hoehe.value,
      dach: dach.selectedOptions[0].dataset.adresse, neigung: neigung.value,
    }).toString();
  }
  const adresse = () => new URL(`${location.pathname}?${fallText()}`, location.href).href;
  // The case shown, kept beside the Bearbeiter with every pass: a restart
  // and the installed app's start open it again, where their address names
  // no case of its own.
  const fallSchluessel = 'schneelast/Fall';

  // Before the core is there, the lines written into the page are those of
  // the defaults only: they give way as soon as an input differs.
  function ohneKern() {
    zeilen[0].textContent = $('ergebnisse').dataset.warten;
    zeilen[1].textContent = '';
  }
  function rechnen() {
    if (kern)
      schreibe(rufe('rechnen', ...eingaben()));
    else
      ohneKern();
    history.replaceState(history.state, '', adresse());
    speicherSchreiben(fallSchluessel, fallText());
  }
  for (const element of [zone, dach])
    element.addEventListener('change', rechnen);
  for (const element of [hoehe, neigung])
    element.addEventListener('input', rechnen);
  for (const element of [zone, hoehe, dach, neigung])
    element.addEventListener('change', () => letzteMerken());
  document.addEventListener('visibilitychange', () => {
    if (document.hidden)
      letzteMerken();
  });

  // The keypad of inputmode="decimal" has the language's separator and no
  // other: an iPhone under a language that writes the comma offers no point
  // there, the one separator the fields read. There the fields take the
  // text keyboard, which has the point on every phone, without capitals and
  // corrections, which a number has no use for; its Enter key says "done",
  // and does it: the keyboard goes, and the results are in sight.
  trennerLaden.then((trenner) => {
    if (trenner === '.')
      return;
    for (const feld of [hoehe, neigung]) {
      for (const [name, wert] of [['inputmode', 'text'], ['enterkeyhint', 'done'], ['autocapitalize', 'off'],
                                  ['autocorrect', 'off']])
        feld.setAttribute(name, wert);
      feld.addEventListener('keydown', (ereignis) => {
        if (ereignis.key === 'Enter' && !ereignis.isComposing)
          feld.blur();
      });
    }
  });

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
    speicherSchreiben(fallSchluessel, fallText());
    letzteMerken();
    document.body.dataset.bereit = '';
    dienstAnmelden();
    if (projektGespeichert())
      projektVorbereiten();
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
  // The focused field with its label and its note above the results and
  // the keyboard, by the browser's own scrolling within the page's scroll
  // padding (seite.css.in): when it takes the focus, when the keyboard comes
  // up after that, and when a keystroke changes the note or the lines.
  const feldImFokus = () => document.activeElement === hoehe || document.activeElement === neigung;
  function feldZeigen() {
    leisteLegen();
    if (feldImFokus())
      document.activeElement.parentElement.scrollIntoView({ block: 'nearest' });
  }
  window.visualViewport?.addEventListener('resize', feldZeigen);
  window.visualViewport?.addEventListener('scroll', leisteLegen);
  for (const feld of [hoehe, neigung]) {
    feld.addEventListener('focus', feldZeigen);
    feld.addEventListener('input', feldZeigen);
  }

  // The help and the report's view each have a history entry of their own,
  // so that Back, a phone's back gesture, closes them and returns to the
  // calculator rather than leaving the page; closed by their own buttons,
  // they take their entry back. The report's view takes the help's place,
  // which it closes.
  const ansichtImVerlauf = () => history.state?.ansicht ?? '';
  function eintragen(ansicht) {
    if (ansichtImVerlauf() === 'hilfe')
      history.replaceState({ ansicht }, '', location.href);
    else
      history.pushState({ ansicht }, '', location.href);
  }
  function austragen(ansicht) {
    if (ansichtImVerlauf() === ansicht)
      history.back();
  }
  // Back, or a button's taking its entry back (the view is closed then):
  // what the entry names stays open, the rest closes. Forward into a view
  // that closed makes that entry the calculator's. The address is the
  // case shown, which the entry may have kept from before.
  window.addEventListener('popstate', () => {
    const ansicht = ansichtImVerlauf();
    if (ansicht !== 'bericht' && !$('berichtsansicht').hidden)
      berichtZu();
    if (ansicht !== 'hilfe' && hilfefenster.open)
      hilfeSchliessen();
    const offen = { hilfe: hilfefenster.open, bericht: !$('berichtsansicht').hidden }[ansicht] ?? true;
    history.replaceState(offen ? history.state : null, '', adresse());
  });

  // Help: beside the window, which stays usable; its pictures come with the
  // first showing.
  const hilfefenster = $('hilfefenster');
  $('hilfe').addEventListener('click', () => {
    for (const bild of hilfefenster.querySelectorAll('img[data-src]')) {
      bild.srcset = bild.dataset.srcset;
      bild.src = bild.dataset.src;
      bild.removeAttribute('data-src');
    }
    if (!hilfefenster.open) {
      hilfefenster.show();
      eintragen('hilfe');
    }
    $('hilfetitel').focus();
  });
  const hilfeSchliessen = () => { hilfefenster.close(); $('hilfe').focus(); };
  const hilfeZu = () => { hilfeSchliessen(); austragen('hilfe'); };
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
    if (hilfefenster.open) {
      hilfefenster.close();
      austragen('hilfe');
    }
    $('fenster').hidden = $('letzte').hidden = true;
    $('beendet').hidden = false;
    $('beendet-text').focus();
  });
  abfrage.addEventListener('cancel', () => { abfrage.returnValue = ''; });

  // The report: the title block first, kept while the page is open (the
  // Bearbeiter also from one visit to the next); then the report's PDF, the
  // desktop's file, from a module of its own, which the project needs too
  // and which comes once the window is complete: saved (Ctrl+S, "Bericht …"), shared where the device shares
  // files, or opened in the browser's own viewer to be printed (Ctrl+P); and
  // the report as a sheet on the screen.
  const berichtsdialog = $('berichtsdialog');
  // The module's script once, an instance of it until one aborts: an
  // aborted module takes no further call.
  let pdfSkript = null;
  let pdfModul = null;
  const pdfDateien = ['berichtsdatei.js', 'berichtsdatei.wasm'].map(mitStand);
  function pdfLaden() {
    pdfSkript ??= new Promise((fertig, fehler) => {
      const skript = document.createElement('script');
      skript.src = pdfDateien[0];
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
  function gemerkterBearbeiter() {
    try {
      return localStorage.getItem(schluessel) ?? '';
    } catch {
      // No storage: the Bearbeiter is typed each visit.
      return '';
    }
  }
  function titelblattAnfangen() {
    titelblatt ??= felder.map((_, i) => (i === bearbeiterFeld ? gemerkterBearbeiter() : ''));
  }
  // The report of the case, or of the project (fuerProjekt): the project's
  // title block without the fields each position has of its own, and the
  // Bearbeiter remembered where the project names none.
  let fuerProjekt = false;
  let berichtsknopf = $('bericht');
  function berichtFragen(wozu, projekt = false) {
    if (!kern || berichtsdialog.open || abfrage.open || !$('fenster').offsetParent)
      return;
    absicht = wozu;
    fuerProjekt = projekt;
    berichtsknopf = $(projekt ? 'projektbericht' : 'bericht');
    // While the title block is typed, the PDF module comes; a failure
    // shows when the PDF is made.
    pdfLaden().catch(() => {});
    titelblattAnfangen();
    const werte = projekt
      ? projektansicht.titel.map((eintrag, i) => (i === bearbeiterFeld && !eintrag ? gemerkterBearbeiter() : eintrag))
      : titelblatt;
    felder.forEach((feld, i) => {
      feld.value = werte[i];
      feld.closest('p').hidden = projekt && projektansicht.jePosition[i];
    });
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
      berichtsknopf.focus();
      return;
    }
    const eingetragen = felder.map((feld) => feld.value);
    if (eingetragen[bearbeiterFeld] !== gemerkterBearbeiter()) {
      try {
        localStorage.setItem(schluessel, eingetragen[bearbeiterFeld]);
      } catch {
        // No storage: kept while the page is open.
      }
    }
    const jetzt = new Date();
    const zeit = [jetzt.getFullYear(), jetzt.getMonth() + 1, jetzt.getDate(), jetzt.getHours(), jetzt.getMinutes()];
    if (fuerProjekt) {
      projektBericht(eingetragen, zeit, -jetzt.getTimezoneOffset());
      return;
    }
    titelblatt = eingetragen;
    const antwort = rufe('bericht', ...eingaben(), titeltext(kern), ...zeit, adresse());
    const trenner = antwort.lastIndexOf('\n');
    blattZeigen(antwort.slice(0, trenner));
    const name = antwort.slice(trenner + 1);
    ansichtZeigen(name);
    const versatz = -jetzt.getTimezoneOffset();
    pdfMachen(name, (modul) => mitTexten(modul, [...eingaben(), titeltext(modul), ...zeit, versatz], (argumente) => {
      const ort = modul._pdf(...argumente);
      return modul.HEAPU8.slice(ort, ort + modul._groesse());
    }));
  });
  const fuss = document.querySelector('body > footer');
  function ansichtZeigen(name) {
    pdfWeg();
    document.title = name.replace(/\.pdf$/, '');
    if ($('berichtsansicht').hidden) {
      if (hilfefenster.open)
        hilfefenster.close();
      eintragen('bericht');
    }
    // The report is a screen of its own: the foot's buttons would open the
    // positions over it. It starts at the top, with the title block and the
    // inputs, wherever the window was scrolled to.
    $('fenster').hidden = $('positionen').hidden = $('letzte').hidden = fuss.hidden = true;
    $('berichtsansicht').hidden = false;
    window.scrollTo(0, 0);
  }
  // The title block as one text, each entry as its length in UTF-8 bytes, a
  // colon and the entry, as the core reads it.
  function titeltext(modul, eintraege = titelblatt) {
    return eintraege.map((eintrag) => `${modul.lengthBytesUTF8(eintrag)}:${eintrag}`).join('');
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
                    'table:not(.unterschrift, .achtung, .uebersicht) td:nth-child(odd) { font-weight: bold; } ' +
                    // The project's summary: each position a block of its
                    // values, each value after its column's head.
                    'table.uebersicht thead { position: absolute; width: 1px; height: 1px; overflow: hidden; ' +
                    'clip-path: inset(50%); } table.uebersicht td[data-kopf]::before { content: attr(data-kopf) ": "; ' +
                    'font-weight: bold; } ' +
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
  function pdfWeg() {
    if (pdfAdresse)
      URL.revokeObjectURL(pdfAdresse);
    pdfAdresse = '';
    pdfDatei = null;
    speichern.removeAttribute('href');
    pdfKnoepfe.forEach((knopf) => { knopf.hidden = true; });
  }
  // What the page can say of a PDF module that did not load: the service
  // worker keeps it after one visit, so it is missing offline only where
  // the page went offline before the worker had it, and gone from the
  // server where a newer build took this one's place and the browser kept
  // none of this one's files.
  const warumNichtGeladen = {
    offline: 'Die PDF-Bibliothek ist offline und noch nicht geladen. Mit Verbindung lädt sie ein neuer Bericht.',
    neu: 'Auf dem Server steht eine neue Version der Seite; die PDF-Bibliothek dieser Version ist dort nicht mehr. ' +
         '„Neue Version – neu laden“ lädt die neue.',
  };
  async function pdfMachen(name, schreiben) {
    $('zurueck').focus();
    pdfStatus.textContent = 'Das PDF wird erstellt …';
    let modul;
    try {
      modul = await pdfLaden();
    } catch {
      const grund = (await Promise.all(pdfDateien.map(warumFehlt))).find((g) => g);
      pdfStatus.textContent = 'Das PDF wurde nicht erstellt: ' + (warumNichtGeladen[grund] ??
        'Die PDF-Bibliothek ließ sich nicht laden. Ein neuer Bericht versucht es noch einmal.');
      return;
    }
    let bytes;
    try {
      bytes = schreiben(modul);
    } catch {
      // The module aborted (out of memory, as on a small phone); the next
      // report and the project's next step start a new one.
      pdfModul = projektkern = projektkernLaden = null;
      if (projektansicht) {
        projektVorbereiten(true);
        projektBereit();
      }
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
  function berichtZu() {
    $('berichtsansicht').hidden = true;
    $('fenster').hidden = fuss.hidden = false;
    $('positionen').hidden = !positionenOffen;
    letzteZeigen();
    document.title = seitentitel;
    berichtsknopf.focus();
  }
  $('zurueck').addEventListener('click', () => {
    berichtZu();
    austragen('bericht');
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

  // The positions of a project, as the desktop's window "Positionen" keeps
  // them: the project is its file's text, kept in the browser's storage
  // with every change and handed to the core for every step; what the list
  // shows, the file's bytes and the report all come from the core. Saving
  // downloads the desktop's file; opening reads one, and a file that does
  // not read changes nothing.
  const projektSchluessel = 'schneelast/Projekt';
  const ungespeichertSchluessel = 'schneelast/Projekt/ungespeichert';
  const positionen = $('positionen');
  const liste = $('positionsliste');
  const projektstatus = $('projektstatus');
  const zeigenKnopf = $('positionen-zeigen');
  // The project's module (the PDF module), once it is there.
  let projektkern = null;
  let projektansicht = null;
  let ungespeichert = false;
  let positionenOffen = false;
  // What went, with the project's text before it went, for "Entfernen
  // rückgängig", as often as positions went.
  const entfernt = [];
  function speicherLesen(name) {
    try {
      return localStorage.getItem(name);
    } catch {
      return null;
    }
  }
  function speicherSchreiben(name, wert) {
    try {
      localStorage.setItem(name, wert);
    } catch {
      // No storage: the project is kept while the page is open.
    }
  }
  const antwortLesen = (antwort) => JSON.parse(antwort);
  // A step of the core on the project's text: the changed project shown and
  // kept.
  function schritt(funktion, ...werte) {
    const neu = antwortLesen(rufeIm(projektkern, funktion, projektansicht.datei, ...werte, dezimaltrenner));
    if (neu.fehler)
      return false;
    const geaendert = neu.datei !== projektansicht.datei;
    projektansicht = neu;
    if (geaendert) {
      ungespeichert = true;
      speicherSchreiben(projektSchluessel, neu.datei);
      speicherSchreiben(ungespeichertSchluessel, '1');
    }
    listeZeigen();
    return geaendert;
  }
  // A file's bytes as they are, which need not be UTF-8, into the core.
  function projektLesen(bytes) {
    const ort = projektkern._malloc(bytes.length + 1);
    try {
      projektkern.HEAPU8.set(bytes, ort);
      return antwortLesen(rufeIm(projektkern, 'projekt', ort, bytes.length, dezimaltrenner));
    } finally {
      projektkern._free(ort);
    }
  }
  function projektAnfangen() {
    const gespeichert = speicherLesen(projektSchluessel);
    projektansicht = gespeichert === null ? null : projektLesen(new TextEncoder().encode(gespeichert));
    if (!projektansicht || projektansicht.fehler)
      projektansicht = antwortLesen(rufeIm(projektkern, 'neuesProjekt', dezimaltrenner));
    ungespeichert = speicherLesen(ungespeichertSchluessel) === '1';
    listeZeigen();
    // Kept positions open the section, unless the user opened or closed it
    // while the module was coming.
    if (projektansicht.positionen.length && !positionenBedient)
      positionenZeigen(true, false);
  }
  // The module comes when the section first opens, or, where the browser
  // keeps positions from an earlier visit, once the page has loaded and is
  // idle: it takes nothing from the first view. Whether the kept project
  // has positions the page sees without the module: its file is JSON.
  function projektGespeichert() {
    try {
      return JSON.parse(speicherLesen(projektSchluessel) ?? '{}').positionen?.length > 0;
    } catch {
      return false;
    }
  }
  let projektkernLaden = null;
  // Why the module did not come, where it did not, as the report says it.
  let projektGrund = null;
  function projektVorbereiten(jetzt = false) {
    const laden = () => {
      projektkernLaden ??= pdfLaden().then((modul) => {
        const erstesMal = !projektansicht;
        projektkern = modul;
        if (erstesMal)
          projektAnfangen();
        projektBereit();
      }).catch(async () => {
        projektGrund = (await Promise.all(pdfDateien.map(warumFehlt))).find((g) => g) ?? '';
        projektkernLaden = null;
        projektBereit();
      });
    };
    if (jetzt || document.readyState === 'complete' && !('requestIdleCallback' in window))
      laden();
    else if (document.readyState === 'complete')
      requestIdleCallback(laden, { timeout: 2000 });
    else
      window.addEventListener('load', () => projektVorbereiten(), { once: true });
  }
  // Until the module is there, the section says so and offers nothing.
  function projektBereit() {
    $('projekt-inhalt').hidden = !projektkern;
    $('projekt-laden').textContent = projektkern ? '' : projektkernLaden || projektGrund === null
      ? 'Die Positionen werden geladen …'
      : { offline: 'Die Positionen sind offline und noch nicht geladen. Mit Verbindung lädt sie erneutes Öffnen.',
          neu: 'Auf dem Server steht eine neue Version der Seite: „Neue Version – neu laden“ lädt sie mit den Positionen.',
        }[projektGrund] ?? 'Die Positionen ließen sich nicht laden. Erneutes Öffnen versucht es noch einmal.';
  }
  function positionenZeigen(offen, fokus = true) {
    positionenOffen = offen;
    positionen.hidden = !offen;
    if (offen && !projektkern) {
      projektVorbereiten(true);
      projektBereit();
    }
    zeigenKnopf.setAttribute('aria-expanded', String(offen));
    if (offen && fokus) {
      positionen.scrollIntoView({ block: 'start' });
      $('positionen-titel').focus();
    }
  }
  let positionenBedient = false;
  zeigenKnopf.addEventListener('click', () => {
    positionenBedient = true;
    positionenZeigen(!positionenOffen);
  });

  // The cards, each with the desktop's columns and buttons; the focus stays
  // on the button it was on, with the position where it moved.
  const werte = [['Lastzone', 'zoneText'], ['Seehöhe [ m ]', 'hoehe'], ['Dachform', 'dachText'],
                 ['Dachneigung [ ° ]', 'neigung'], ['s0 [ kN/m² ]', 's0'], ['s [ kN/m² ]', 's'],
                 ['bzw. [ kN/m² ]', 'bzw']];
  const aktionen = [['ersetzen', 'Ersetzen', 'Die Position übernimmt den Fall des Hauptfensters.'],
                    ['laden', 'Laden', 'Lädt die Position ins Hauptfenster.'],
                    ['umbenennen', 'Umbenennen …', ''], ['entfernen', 'Entfernen', ''],
                    ['oben', 'Nach oben', ''], ['unten', 'Nach unten', '']];
  function neu(tag, text, eigenschaften = {}) {
    const element = Object.assign(document.createElement(tag), eigenschaften);
    if (text !== undefined)
      element.textContent = text;
    return element;
  }
  function listeZeigen(fokus = null) {
    const anzahl = projektansicht.positionen.length;
    liste.replaceChildren(...projektansicht.positionen.map((position, i) => {
      const karte = neu('li', undefined, { className: 'position' });
      const kopf = neu('h3', undefined, { id: `position-${i}` });
      kopf.append(neu('span', `Pos. ${i + 1}`, { className: 'nummer' }), ' ', neu('span', position.bauteil));
      const angaben = neu('dl');
      angaben.replaceChildren(...werte.map(([name, schluessel]) => {
        const paar = neu('div');
        paar.append(neu('dt', name), neu('dd', position[schluessel] || '–'));
        return paar;
      }));
      karte.append(kopf, angaben);
      if (position.achtung) {
        const marke = neu('p', undefined, { className: 'marke' });
        const zeichen = neu('span', '!');
        zeichen.setAttribute('aria-hidden', 'true');
        marke.append(zeichen, ' ', neu('span', `Achtung: ${position.achtung}`));
        karte.append(marke);
      }
      const knoepfe = neu('p', undefined, { className: 'projektknoepfe' });
      for (const [aktion, text, erklaerung] of aktionen) {
        const knopf = neu('button', text, { type: 'button', title: erklaerung });
        knopf.dataset.aktion = aktion;
        knopf.dataset.stelle = i;
        knopf.setAttribute('aria-describedby', kopf.id);
        if (aktion === 'umbenennen')
          knopf.setAttribute('aria-haspopup', 'dialog');
        knopf.disabled = (aktion === 'oben' && i === 0) || (aktion === 'unten' && i === anzahl - 1);
        knoepfe.append(knopf, ' ');
      }
      karte.append(knoepfe);
      return karte;
    }));
    $('keine-position').hidden = anzahl > 0;
    $('projektbericht').disabled = anzahl === 0;
    $('rueckgaengig').hidden = entfernt.length === 0;
    if (fokus) {
      // A position moved to the top or the bottom keeps the focus on the
      // other direction's button.
      const [stelle, aktion] = fokus;
      const gegen = { oben: 'unten', unten: 'oben' }[aktion] ?? aktion;
      const knopf = [aktion, gegen, 'laden'].map((a) => liste.querySelector(`[data-stelle="${stelle}"][data-aktion="${a}"]`))
        .find((k) => k && !k.disabled);
      (knopf ?? $('uebernehmen')).focus();
    }
  }
  const bauteilVon = (stelle) => projektansicht.positionen[stelle].bauteil;
  const melden = (text) => { projektstatus.textContent = text; };

  // The name asked for, as the desktop's dialog asks it.
  const namensdialog = $('namensdialog');
  let nameWeiter = null;
  let nameZurueck = null;
  function nameFragen(titel, vorgabe, zurueck, weiter) {
    $('namensdialog-titel').textContent = titel;
    $('positionsname').value = vorgabe;
    nameWeiter = weiter;
    nameZurueck = zurueck;
    namensdialog.returnValue = '';
    namensdialog.showModal();
    $('positionsname').select();
  }
  namensdialog.addEventListener('cancel', () => { namensdialog.returnValue = ''; });
  namensdialog.addEventListener('close', () => {
    if (namensdialog.returnValue === 'ok')
      nameWeiter($('positionsname').value);
    else
      nameZurueck?.focus();
  });

  $('uebernehmen').addEventListener('click', () => {
    if (!projektkern)
      return;
    titelblattAnfangen();
    const bauteil = titelblatt[felder.findIndex((feld) => feld.id === 'bauteil')];
    nameFragen('Übernehmen', bauteil || `Pos. ${projektansicht.positionen.length + 1}`, $('uebernehmen'), (name) => {
      schritt('uebernehmen', zone.selectedIndex, hoehe.value, dach.selectedIndex, neigung.value, titeltext(projektkern), name);
      const stelle = projektansicht.positionen.length - 1;
      listeZeigen([stelle, 'laden']);
      melden(`„${name}“ übernommen: Pos. ${stelle + 1}.`);
    });
  });
  liste.addEventListener('click', (ereignis) => {
    const knopf = ereignis.target.closest('button[data-aktion]');
    if (!knopf || !projektkern)
      return;
    const stelle = Number(knopf.dataset.stelle);
    const name = bauteilVon(stelle);
    switch (knopf.dataset.aktion) {
    case 'ersetzen':
      schritt('ersetzen', stelle, zone.selectedIndex, hoehe.value, dach.selectedIndex, neigung.value);
      listeZeigen([stelle, 'ersetzen']);
      melden(`„${name}“ ersetzt durch den Fall des Hauptfensters.`);
      break;
    case 'laden':
      positionLaden(stelle);
      break;
    case 'umbenennen':
      nameFragen('Umbenennen', name, knopf, (neuerName) => {
        schritt('umbenennen', stelle, neuerName);
        listeZeigen([stelle, 'umbenennen']);
        melden(`„${name}“ umbenannt in „${neuerName}“.`);
      });
      break;
    case 'entfernen': {
      const vorher = projektansicht.datei;
      schritt('entfernen', stelle);
      entfernt.push([vorher, stelle]);
      listeZeigen([Math.min(stelle, projektansicht.positionen.length - 1), 'entfernen']);
      if (!projektansicht.positionen.length)
        $('rueckgaengig').focus();
      melden(`„${name}“ entfernt. „Entfernen rückgängig“ holt die Position zurück.`);
      break;
    }
    case 'oben':
    case 'unten': {
      const ziel = stelle + (knopf.dataset.aktion === 'oben' ? -1 : 1);
      schritt('verschieben', stelle, ziel);
      listeZeigen([ziel, knopf.dataset.aktion]);
      melden(`„${name}“ ist jetzt Pos. ${ziel + 1}.`);
      break;
    }
    }
  });
  $('rueckgaengig').addEventListener('click', () => {
    const zuletzt = entfernt.pop();
    if (!zuletzt || !projektkern)
      return;
    const [vorher, stelle] = zuletzt;
    schritt('zurueckholen', vorher, stelle);
    const ziel = Math.min(stelle, projektansicht.positionen.length - 1);
    listeZeigen([ziel, 'entfernen']);
    melden(`„${bauteilVon(ziel)}“ ist zurück: Pos. ${ziel + 1}.`);
  });
  // The position back in the window's inputs, as typed, and its own fields
  // into the title block; every input runs its pass.
  function positionLaden(stelle) {
    const position = projektansicht.positionen[stelle];
    zone.selectedIndex = position.zone;
    hoehe.value = position.hoehe;
    dach.selectedIndex = position.dach;
    neigung.value = position.neigung;
    titelblattAnfangen();
    projektansicht.jePosition.forEach((eigen, i) => {
      if (eigen)
        titelblatt[i] = position.titel[i];
    });
    rechnen();
    letzteMerken();
    melden(`„${position.bauteil}“ geladen.`);
    zone.focus();
  }

  // The file: the core's bytes, named after the project as the desktop's
  // dialog names it. Saved, the project is no longer unsaved.
  $('projekt-speichern').addEventListener('click', () => {
    if (!projektkern)
      return;
    const datei = new File([projektansicht.datei], projektansicht.dateiname, { type: 'application/x-schneelast-projekt' });
    const verweis = neu('a', undefined, { href: URL.createObjectURL(datei), download: datei.name });
    verweis.click();
    setTimeout(() => URL.revokeObjectURL(verweis.href), 60000);
    ungespeichert = false;
    speicherSchreiben(ungespeichertSchluessel, '');
    melden(`Projekt gespeichert: ${datei.name}`);
  });
  const dateiwahl = $('projektdatei');
  $('projekt-oeffnen').addEventListener('click', () => {
    dateiwahl.value = '';
    dateiwahl.click();
  });
  const verwerfen = $('verwerfen');
  let verwerfenWeiter = null;
  verwerfen.addEventListener('cancel', () => { verwerfen.returnValue = ''; });
  verwerfen.addEventListener('close', () => {
    if (verwerfen.returnValue === 'ok')
      verwerfenWeiter();
    else
      $('projekt-oeffnen').focus();
  });
  dateiwahl.addEventListener('change', async () => {
    const datei = dateiwahl.files[0];
    if (!datei || !projektkern)
      return;
    // One byte beyond the largest file is enough to say that it is too large.
    let bytes;
    try {
      bytes = new Uint8Array(await datei.slice(0, projektkern._projektgrenze() + 1).arrayBuffer());
    } catch {
      melden(`Das Projekt ${datei.name} wurde nicht geöffnet:\nDie Datei ließ sich nicht lesen.`);
      return;
    }
    const gelesen = projektLesen(bytes);
    if (gelesen.fehler) {
      melden(`Das Projekt ${datei.name} wurde nicht geöffnet:\n${gelesen.fehler}`);
      $('projekt-oeffnen').focus();
      return;
    }
    const oeffnen = () => {
      projektansicht = gelesen;
      ungespeichert = false;
      entfernt.length = 0;
      speicherSchreiben(projektSchluessel, gelesen.datei);
      speicherSchreiben(ungespeichertSchluessel, '');
      listeZeigen();
      const anzahl = gelesen.positionen.length;
      melden(`${datei.name} geöffnet: ${anzahl === 1 ? 'eine Position' : `${anzahl} Positionen`}.` +
             (gelesen.unbekannt.length ? ' Die Datei enthält Angaben einer neueren Fassung, die dieses Programm ' +
              `nicht kennt (${gelesen.unbekannt.join(', ')}). Beim Speichern fallen sie weg.` : ''));
      $('positionen-titel').focus();
    };
    if (ungespeichert && projektansicht.positionen.length) {
      verwerfenWeiter = oeffnen;
      verwerfen.returnValue = '';
      verwerfen.showModal();
    } else {
      oeffnen();
    }
  });

  // The project's report: its title block kept in the project, then its
  // sheet and its PDF from the PDF module, under the project's name.
  $('projektbericht').addEventListener('click', () => {
    if (projektkern && projektansicht.positionen.length)
      berichtFragen('speichern', true);
  });
  async function projektBericht(eingetragen, zeit, versatz) {
    schritt('projekttitel', titeltext(projektkern, eingetragen));
    const datei = projektansicht.datei;
    const name = projektansicht.pdfname;
    ansichtZeigen(name);
    $('berichtsblatt').shadowRoot?.replaceChildren();
    let html = '';
    try {
      const modul = await pdfLaden();
      html = mitTexten(modul, [datei, ...zeit], (argumente) => modul.UTF8ToString(modul._projekthtml(...argumente)));
    } catch {
      // The PDF's making says what failed.
    }
    if (html)
      blattZeigen(html);
    pdfMachen(name, (modul) => mitTexten(modul, [datei, ...zeit, versatz], (argumente) => {
      const ort = modul._projektpdf(...argumente);
      return modul.HEAPU8.slice(ort, ort + modul._groesse());
    }));
  }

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

  // One tap acts, whichever field has the focus: the field keeps it until
  // the button has acted. Taken first, the focus would put the results bar
  // back in its place (and a phone's keyboard away), and the click would
  // land on what moved under the finger. Then the button has the focus, as
  // after any click; a dialog keeps what it took.
  for (const knopf of [$('bericht'), $('link-kopieren'), $('teilen')]) {
    knopf.addEventListener('mousedown', (ereignis) => {
      if (feldImFokus())
        ereignis.preventDefault();
    });
    knopf.addEventListener('click', () => {
      if (feldImFokus())
        knopf.focus();
    });
  }
  // The last cases shown, the newest first, each a tap back into the window:
  // a case joins them once it stands (a list's choice, a field's text
  // committed, a case loaded, the page gone out of sight), and they are kept
  // beside the Bearbeiter. The one the window shows is not offered.
  const letzteSchluessel = 'schneelast/Letzte Fälle';
  const letzteAnzahl = 5;
  function letzteLesen() {
    try {
      const liste = JSON.parse(speicherLesen(letzteSchluessel) ?? '[]');
      return Array.isArray(liste) ? liste.filter((fall) => typeof fall === 'string') : [];
    } catch {
      return [];
    }
  }
  function letzteMerken() {
    const jetzt = fallText();
    const liste = letzteLesen();
    if (liste[0] !== jetzt)
      speicherSchreiben(letzteSchluessel, JSON.stringify([jetzt, ...liste.filter((fall) => fall !== jetzt)].slice(0, letzteAnzahl + 1)));
    nachDemKlick(letzteZeigen);
  }
  // A field's text is committed when the focus leaves it, which a press of
  // the mouse or a finger's tap does before its click: the list, which
  // changes then and moves what stands below it, changes after the click,
  // so that the click lands where it was aimed.
  let gedrueckt = false;
  let nachher = null;
  function nachDemKlick(tun) {
    if (gedrueckt)
      nachher = tun;
    else
      tun();
  }
  function losgelassen() {
    gedrueckt = false;
    const tun = nachher;
    nachher = null;
    if (tun)
      setTimeout(tun);
  }
  document.addEventListener('pointerdown', () => { gedrueckt = true; }, true);
  // A finger's tap gives its click after the pointer is up; the mouse's
  // click comes with its release.
  document.addEventListener('pointerup', (ereignis) => {
    if (ereignis.pointerType === 'mouse')
      losgelassen();
  }, true);
  document.addEventListener('click', losgelassen, true);
  document.addEventListener('pointercancel', losgelassen, true);
  // A case as the list names it: its entries and texts as the window shows
  // them; none for a case of another build's names.
  function fallLesen(text) {
    const teile = new URLSearchParams(text);
    const option = (liste, name) => [...liste.options].find((o) => o.dataset.adresse === teile.get(name));
    const [zonenwahl, dachwahl] = [option(zone, 'zone'), option(dach, 'dach')];
    if (!zonenwahl || !dachwahl)
      return null;
    return { zonenwahl, dachwahl, hoehe: teile.get('seehoehe') ?? '', neigung: teile.get('neigung') ?? '' };
  }
  function letzteZeigen() {
    const jetzt = fallText();
    const faelle = letzteLesen().filter((fall) => fall !== jetzt).map(fallLesen).filter(Boolean).slice(0, letzteAnzahl);
    $('letzte-liste').replaceChildren(...faelle.map((fall) => {
      const eintrag = neu('li');
      const knopf = neu('button', `${fall.zonenwahl.text}, ${fall.hoehe || '–'} m, ${fall.dachwahl.text}, ` +
                        `${fall.neigung || '–'}°`, { type: 'button' });
      knopf.addEventListener('click', () => {
        fall.zonenwahl.selected = fall.dachwahl.selected = true;
        hoehe.value = fall.hoehe;
        neigung.value = fall.neigung;
        rechnen();
        letzteMerken();
        zone.focus();
      });
      eintrag.append(knopf);
      return eintrag;
    }));
    $('letzte').hidden = !faelle.length || !$('berichtsansicht').hidden || !$('beendet').hidden;
  }

  // Offline after the first visit, and installable. The service worker
  // comes once the window is complete and the page has loaded, so that its
  // fetches do not compete with the first window's. Then, and whenever a
  // worker takes the page over, the page tells it its stand: the worker
  // keeps this build's files while the page is open, fetches those the
  // first view did not need, and answers with its own stand, which, where it
  // is another, is a newer build's.
  function dienstAnmelden() {
    if (!('serviceWorker' in navigator))
      return;
    const dienste = navigator.serviceWorker;
    const melden = () => dienste.controller?.postMessage({ stand });
    // The worker the page started with may be an older build's, whose files
    // it keeps; one that takes over later is the newest there is.
    let uebernommen = false;
    dienste.onmessage = (nachricht) => {
      if (uebernommen && nachricht.source === dienste.controller && nachricht.data?.stand !== stand)
        neueVersion();
    };
    dienste.addEventListener('controllerchange', () => {
      uebernommen = true;
      melden();
    });
    const anmelden = () => dienste.register('dienst.js').then(melden).catch(() => {});
    if (document.readyState === 'complete')
      anmelden();
    else
      window.addEventListener('load', anmelden);
  }
  // A newer build on the server: the page goes on with its own, and offers
  // the new one.
  function neueVersion() {
    $('neue-version').hidden = false;
  }
  $('neu-laden').addEventListener('click', () => location.reload());
  // Why a file of this build did not come: the network answers not at all,
  // or the server has it no more, a newer build's files in its place, which
  // the page then offers (the help's pictures too).
  async function warumFehlt(datei) {
    try {
      if ((await fetch(datei, { cache: 'no-store' })).status !== 404)
        return '';
    } catch {
      return 'offline';
    }
    neueVersion();
    return 'neu';
  }
  for (const bild of hilfefenster.querySelectorAll('img'))
    bild.addEventListener('error', () => warumFehlt(bild.currentSrc || bild.src));
})();
