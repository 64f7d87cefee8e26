#include "Anwendung.h"
#include "Form1.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

int main(int argc, char* argv[])
{
    Anwendung anwendung(argc, argv);
#ifdef __EMSCRIPTEN__
    // In the browser exec() hands control back to the page and never returns:
    // the program ends here when its last window closes, and the page shows so.
    // Queued, so that the exit unwinds from the event loop, which expects it,
    // and not from inside the browser's key or mouse handler.
    QObject::connect(&anwendung, &QGuiApplication::lastWindowClosed, &anwendung, [] { emscripten_force_exit(0); },
                     Qt::QueuedConnection);
#endif
    Form1 form1;
    form1.load();
    return anwendung.exec();
}
