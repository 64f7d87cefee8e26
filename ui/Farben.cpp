#include "Farben.h"

#include <cmath>

namespace {

constexpr double lesbar = 4.5;

double Leuchtdichte(const QColor& farbe)
{
    const auto linear = [](double kanal) {
        return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(farbe.redF()) + 0.7152 * linear(farbe.greenF()) + 0.0722 * linear(farbe.blueF());
}

QColor Mischung(const QColor& von, const QColor& nach, double anteil)
{
    return QColor::fromRgbF(float(von.redF() + (nach.redF() - von.redF()) * anteil),
                            float(von.greenF() + (nach.greenF() - von.greenF()) * anteil),
                            float(von.blueF() + (nach.blueF() - von.blueF()) * anteil));
}

// The colour moved towards ziel in small steps until it reads on grund.
QColor Lesbar(const QColor& farbe, const QColor& ziel, const QColor& grund)
{
    for (int schritt = 0; schritt <= 20; ++schritt) {
        const QColor versuch = Mischung(farbe, ziel, schritt / 20.0);
        if (Kontrast(versuch, grund) >= lesbar)
            return versuch;
    }
    return ziel;
}

} // namespace

double Kontrast(const QColor& a, const QColor& b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Farben FarbenFuer(const QPalette& palette)
{
    const QColor fenster = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    const QColor schatten = palette.color(QPalette::Dark);
    if (Leuchtdichte(fenster) >= Leuchtdichte(text))
        return {schatten, QColor(0x00, 0x00, 0xFF), QColor(0x40, 0x40, 0x40), QColor(0xA0, 0x00, 0x00)};

    // The panel stays a shade darker than the window, as the button shadow
    // is on a light desktop; some dark palettes give a lighter "Dark".
    const QColor rahmen = Leuchtdichte(schatten) < Leuchtdichte(fenster) ? schatten : fenster.darker(140);
    return {rahmen, Lesbar(QColor(0x00, 0x00, 0xFF), Qt::white, rahmen),
            Lesbar(Mischung(text, fenster, 0.4), text, fenster), Lesbar(QColor(0xFF, 0x70, 0x70), text, fenster)};
}
