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
    // Called back by the browser afresh, so that the exit unwinds from a call
    // that expects it and not from inside a key or mouse handler, and after
    // Qt's event loop has stopped.
    QObject::connect(&anwendung, &QGuiApplication::lastWindowClosed, [] {
        emscripten_async_call([](void*) { emscripten_force_exit(0); }, nullptr, 0);
    });
#endif
    Form1 form1;
    form1.load();
    return anwendung.exec();
}
