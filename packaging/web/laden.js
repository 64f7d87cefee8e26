'use strict';
// Loads schneelast.wasm with visible progress, compiling it while it arrives,
// then starts the program in #bildschirm. When the program ends, the page says
// so and offers to start it again.
(function () {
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

  function webglDa() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (e) {
      return false;
    }
  }

  // The response is read twice: once by the compiler, once for the progress.
  // The size is that of the uncompressed file, which is what arrives.
  async function holeModul() {
    const antwort = await fetch('schneelast.wasm');
    if (!antwort.ok)
      throw new Error('schneelast.wasm: ' + antwort.status + ' ' + antwort.statusText);
    const gesamt = Number(document.body.dataset.wasmBytes) || 0;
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
      skript.src = 'schneelast.js';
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

  async function starten() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function') {
      fehler('schneelast läuft in diesem Browser nicht: Er kann kein WebAssembly ausführen. ' +
             'Bitte verwenden Sie einen aktuellen Browser wie Firefox, Chrome, Edge oder Safari.');
      return;
    }
    if (!webglDa()) {
      fehler('schneelast läuft in diesem Browser nicht: WebGL ist nicht verfügbar oder abgeschaltet. ' +
             'Bitte schalten Sie WebGL (die Grafikbeschleunigung) ein oder verwenden Sie einen anderen Browser.');
      return;
    }
    let modul;
    try {
      [modul] = await Promise.all([holeModul(), holeSkript()]);
    } catch (e) {
      fehler('schneelast konnte nicht geladen werden (' + e.message + '). Bitte laden Sie die Seite neu.');
      return;
    }
    // createQtAppInstance comes from schneelast.js.
    createQtAppInstance({
      qtContainerElements: [bildschirm],
      instantiateWasm: function (importe, fertig) {
        WebAssembly.instantiate(modul, importe).then(function (instanz) { fertig(instanz, modul); },
          function (e) { fehler('schneelast konnte nicht gestartet werden (' + e.message + ').'); });
        return {};
      },
      locateFile: function (name) { return name; },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      postRun: [function () { laden.hidden = true; }],
      onAbort: function (grund) { fehler('schneelast wurde mit einem Fehler abgebrochen (' + grund + ').'); },
      // The exception unwinds the program's stack; emscripten's own handler
      // catches it where the browser called into the program.
      quit: function (code, ausnahme) {
        if (ausnahme && ausnahme.name !== 'ExitStatus')
          fehler('schneelast wurde mit einem Fehler abgebrochen (' + ausnahme + ').');
        else
          ende();
        throw ausnahme;
      },
    });
  }

  starten();
})();
