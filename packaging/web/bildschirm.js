'use strict';
// What the page adds to the screen that Qt draws into #bildschirm: the
// window's font in the title bars, dark on their light grey as on a desktop
// (the page's own text is light), windows wider than a small screen that the
// page can scroll to, copies that every browser takes, and what screen
// readers need of the elements that Qt's
// accessibility keeps in step with the widgets.
const Bildschirm = (function () {
  const stil = `
    .qt-screen { overflow: visible; }
    .qt-window { color: #000; }
    .title-bar .window-name { font: 13px "Liberation Sans", "Schneelast Sans", Arial, Helvetica, sans-serif; }
  `;

  // Qt 6.8 keeps, under each window, an element per widget for screen
  // readers, but names a field only in an attribute that they do not read
  // (and, until its first change, only by its text), writes its value inside
  // the input element instead of into its value, and gives a list no role:
  // a list is the element whose popup Qt names after it, and Form1 says in
  // its description what it is for. The program's announcement of a changed
  // result becomes a polite live region.
  function zugaenglich(element) {
    if (!(element instanceof HTMLElement) || !element.parentElement?.classList.contains('qt-window-a11y-container'))
      return;
    if (element.localName === 'input' && element.type === 'text') {
      const name = element.getAttribute('name');
      if (!('name' in element.dataset))
        element.dataset.name = name ?? element.textContent;
      if (name !== null) {
        if (document.activeElement !== element && element.value !== element.textContent)
          element.value = element.textContent;
      } else if (element.textContent === element.dataset.name) {
        element.value = '';
      }
      if (element.dataset.name)
        element.setAttribute('aria-label', name ?? element.dataset.name);
      else
        element.setAttribute('aria-hidden', 'true');
    } else if (element.localName === 'div' && element.id &&
               element.parentElement.querySelector('#' + CSS.escape(element.id + '.QComboBoxListView'))) {
      element.setAttribute('role', 'combobox');
      element.setAttribute('aria-expanded', 'false');
      if (element.hasAttribute('aria-description')) {
        element.setAttribute('aria-label', element.getAttribute('aria-description'));
        element.removeAttribute('aria-description');
      }
    } else if (element.id.endsWith('.Ansage') && element.getAttribute('aria-live') !== 'polite') {
      element.setAttribute('role', 'status');
      element.setAttribute('aria-live', 'polite');
    }
  }

  function zugang(wurzel) {
    const beobachter = new MutationObserver(function (aenderungen) {
      for (const aenderung of aenderungen) {
        zugaenglich(aenderung.target.nodeType === Node.TEXT_NODE ? aenderung.target.parentElement : aenderung.target);
        for (const neu of aenderung.addedNodes) {
          zugaenglich(neu);
          if (neu instanceof HTMLElement)
            neu.querySelectorAll('*').forEach(zugaenglich);
        }
      }
    });
    beobachter.observe(wurzel, { subtree: true, childList: true, characterData: true,
                                 attributes: true, attributeFilter: ['name', 'aria-description'] });
    // Qt switches its accessibility on with a button that only screen
    // readers find, named in English; the page switches it on for them.
    const knopf = wurzel.querySelector('button.hidden-visually-read-by-screen-reader');
    if (knopf)
      knopf.click();
    wurzel.querySelectorAll('*').forEach(zugaenglich);
  }

  // Qt writes a copy as one clipboard item per type, and when the text has
  // an HTML form, every item as HTML; Firefox takes a single item only, and
  // refused, the copy would be lost. The page writes one item with the HTML
  // and its plain text.
  function zwischenablage() {
    const ablage = navigator.clipboard;
    if (!ablage?.write || typeof ClipboardItem !== 'function')
      return;
    const schreiben = ablage.write.bind(ablage);
    ablage.write = async function (teile) {
      const html = teile.find((teil) => teil.types.includes('text/html'));
      if (teile.length <= 1 && !html)
        return schreiben(teile);
      const typen = {};
      for (const teil of teile) {
        for (const typ of teil.types)
          typen[typ] ??= await teil.getType(typ);
      }
      if (html && !typen['text/plain']) {
        // Qt's HTML puts the text between line breaks of its own.
        const text = new DOMParser().parseFromString(await typen['text/html'].text(), 'text/html')
          .body.textContent.replace(/^\n+|\n+$/g, '');
        typen['text/plain'] = new Blob([text], { type: 'text/plain' });
      }
      return schreiben([new ClipboardItem(typen)]);
    };
  }

  function schattenwurzel(element) {
    return element.querySelector('#qt-shadow-container')?.shadowRoot;
  }

  // Before the first frame: what it shows.
  function einrichten(element) {
    const wurzel = schattenwurzel(element);
    if (!wurzel)
      return;
    const s = document.createElement('style');
    s.textContent = stil;
    wurzel.appendChild(s);
    zwischenablage();
  }

  // Qt's accessibility builds its elements for every widget at once, which
  // can wait until the windows are drawn.
  function zugaenglichMachen(element) {
    const wurzel = schattenwurzel(element);
    if (wurzel)
      zugang(wurzel);
  }

  return { einrichten, zugaenglichMachen };
})();
