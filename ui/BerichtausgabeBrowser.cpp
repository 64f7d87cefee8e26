#include "Berichtausgabe.h"

#include "Bericht.h"
#include "Berichtshtml.h"

#include <emscripten.h>

namespace {

// The browser has no print support in Qt, and the program no files: the page
// gets the PDF as a Blob. Saving downloads it; printing opens it in a new tab,
// where the browser's viewer prints it, and downloads it where the browser
// blocks the tab. The key or menu that asked for it is still being handled,
// so the browser counts the new tab as the user's own.
EM_JS(void, pdfHerausgeben, (const char* daten, int laenge, const char* name, int oeffnen), {
    const adresse = URL.createObjectURL(new Blob([HEAPU8.slice(daten, daten + laenge)], {type: 'application/pdf'}));
    if (!oeffnen || !window.open(adresse, '_blank')) {
        const verweis = document.createElement('a');
        verweis.href = adresse;
        verweis.download = UTF8ToString(name);
        document.body.appendChild(verweis);
        verweis.click();
        verweis.remove();
    }
    setTimeout(() => URL.revokeObjectURL(adresse), 60000);
});

void herausgeben(const Berichtsinhalt& inhalt, bool oeffnen)
{
    const QByteArray pdf = BerichtPdf(inhalt);
    pdfHerausgeben(pdf.constData(), int(pdf.size()), Berichtsdateiname(inhalt).c_str(), oeffnen);
}

} // namespace

Berichtausgabe Plattformausgabe()
{
    return {[](QWidget*, const Berichtsinhalt& inhalt) { herausgeben(inhalt, true); },
            [](QWidget*, const Berichtsinhalt& inhalt) { herausgeben(inhalt, false); }};
}
