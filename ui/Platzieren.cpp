#include "Platzieren.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

void Platzieren(QWidget& fenster)
{
    const QRect frei = fenster.screen()->availableGeometry();
    const QRect mitte = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, fenster.size(), frei);
    // A hidden window's frame is not known yet; the style's title bar height
    // stands in for it.
    const int titel = fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster);
    const bool breitGenug = fenster.width() <= frei.width();
    const bool hochGenug = fenster.height() + titel <= frei.height();
    if (breitGenug && hochGenug) {
        // Centred is the inside; only just fitting, the title bar above it
        // must still be on the screen.
        fenster.setGeometry(mitte.translated(0, std::max(0, frei.top() + titel - mitte.top())));
        return;
    }
    // move() places the frame, title bar included, where setGeometry() would
    // place the inside.
    fenster.move(breitGenug ? mitte.left() : frei.left(), hochGenug ? mitte.top() - titel : frei.top());
}
