'use strict';
// Loads schneelast.wasm with visible progress, compiling it while it arrives,
// then starts the program in #bildschirm. When the program ends, the page says
// so and offers to start it again. The files come from the service worker's
// cache once the page has been visited (dienst.js), so the program also starts
// offline.
(function () {
  const seite = document.body.dataset;
  const bildschirm = document.getElementById('bildschirm');
  const laden = document.getElementById('laden');
  const status = document.getElementById('status');
  const fortschritt = document.getElementById('fortschritt');
  const beendet = document.getElementById('beendet');

  function fehler(text) {
    status.textContent = text;
    status.dataset.fehler = '';
    status.setAttribute('role', 'alert');
    fortschritt.hidden = true;
    laden.hidden = false;
    bildschirm.hidden = true;
  }

  // A screen narrower than the page's least width (seite.css: the main window
  // with its frame and a margin) shows the page scaled to that width, as a
  // phone shows a desktop page; the program's coordinates stay as they are.
  function anpassen() {
    const [breite] = seite.form1.split(' ').map(Number);
    const noetig = breite + 24;
    if (screen.width < noetig)
      document.querySelector('meta[name=viewport]').content =
        'width=' + noetig + ', initial-scale=' + (screen.width / noetig).toFixed(3);
  }

  // The file names carry the build's stand, so that a page never meets the
  // program of another build, in the browser's cache or the service worker's.
  function datei(name) {
    return name + '?' + seite.stand;
  }

  // The response is read twice: once by the compiler, once for the progress.
  // The size is that of the uncompressed file, which is what arrives.
  async function holeModul() {
    const antwort = await fetch(datei('schneelast.wasm'));
    if (!antwort.ok)
      throw new Error('schneelast.wasm: ' + antwort.status + ' ' + antwort.statusText);
    const gesamt = Number(seite.wasmBytes) || 0;
    const [fuerCompiler, fuerAnzeige] = antwort.body.tee();
    const zaehlen = (async function () {
      const leser = fuerAnzeige.getReader();
      let angekommen = 0;
      for (;;) {
        const { done, value } = await leser.read();
        if (done)
          break;
        angekommen += value.length;
        if (gesamt)
          fortschritt.value = Math.min(1, angekommen / gesamt);
      }
    })();
    const modul = await WebAssembly.compileStreaming(
      new Response(fuerCompiler, { headers: { 'Content-Type': 'application/wasm' } }));
    await zaehlen;
    fortschritt.removeAttribute('value');
    return modul;
  }

  function holeSkript() {
    return new Promise(function (fertig, abbruch) {
      const skript = document.createElement('script');
      skript.src = datei('schneelast.js');
      skript.onload = fertig;
      skript.onerror = function () { abbruch(new Error('schneelast.js konnte nicht geladen werden')); };
      document.body.appendChild(skript);
    });
  }

  function ende() {
    bildschirm.hidden = true;
    laden.hidden = true;
    beendet.hidden = false;
    beendet.querySelector('a').focus();
  }

  // The service worker keeps every file for starts offline. It needs a secure
  // origin (HTTPS, or this machine); the program runs without it, only not
  // offline. It is registered once the program has drawn its windows, as it
  // fetches all the files again for its cache, which would slow down the
  // first start.
  function anbieten() {
    if ('serviceWorker' in navigator && window.isSecureContext)
      navigator.serviceWorker.register('dienst.js').catch(function (e) { console.info('Offline-Betrieb nicht verfügbar:', e.message); });
  }

  async function starten() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function') {
      fehler('schneelast läuft in diesem Browser nicht: Er kann kein WebAssembly ausführen. ' +
             'Bitte verwenden Sie einen aktuellen Browser wie Firefox, Chrome, Edge oder Safari.');
      return;
    }
    anpassen();
    let modul;
    try {
      [modul] = await Promise.all([holeModul(), holeSkript()]);
    } catch (e) {
      fehler('schneelast konnte nicht geladen werden (' + e.message + '). Bitte laden Sie die Seite neu.');
      return;
    }
    // schneelast_entry comes from schneelast.js.
    schneelast_entry({
      qtContainerElements: [bildschirm],
      instantiateWasm: function (importe, fertig) {
        WebAssembly.instantiate(modul, importe).then(function (instanz) { fertig(instanz, modul); },
          function (e) { fehler('schneelast konnte nicht gestartet werden (' + e.message + ').'); });
        return {};
      },
      locateFile: datei,
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      postRun: [function () {
        laden.hidden = true;
        Bildschirm.einrichten(bildschirm);
        // After the frame that draws the first windows.
        requestAnimationFrame(function () {
          requestAnimationFrame(function () {
            Bildschirm.zugaenglichMachen(bildschirm);
            anbieten();
          });
        });
      }],
      onAbort: function (grund) { fehler('schneelast wurde mit einem Fehler abgebrochen (' + grund + ').'); },
      onExit: ende,
    }).catch(function (e) {
      fehler('schneelast konnte nicht gestartet werden (' + e.message + ').');
    });
  }

  starten();
})();
