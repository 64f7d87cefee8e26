#include "Form2.h"

#include "Bild.h"
#include "Fenstermasse.h"
#include "Fensterrolle.h"
#include "Platzieren.h"
#include "Schrift.h"

#include <QHideEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// A table picture; its pixmap comes with the first "Hilfe".
QLabel* neueTafel(QWidget* eltern, const QString& name, QRect ort, const QString& titel, const QString& inhalt)
{
    auto* tafel = new QLabel(eltern);
    tafel->setObjectName(name);
    tafel->setGeometry(ort);
    tafel->setAccessibleName(titel);
    tafel->setAccessibleDescription(inhalt);
    return tafel;
}

} // namespace

Form2::Form2()
{
    createControls();
    connectControls();
}

void Form2::createControls()
{
    Fensterrolle();
    setWindowTitle(QStringLiteral("Hilfe"));
    setFont(Schrift(8.25));
    resize(form2Groesse);
    Platzieren(*this);

    Image1 = neueTafel(this, QStringLiteral("Image1"), {8, 8, 400, 630},
                       QStringLiteral("Formbeiwerte, linke Tafel"), QStringLiteral(
        "7.4.2 Einfluß der Dachform auf die Schneelast. Flachdächer bis 5° und Pultdächer: "
        "bis 30° µ1 = 1,0; über 30° bis unter 60° µ1 = (60 − α) / 30; ab 60° µ1 = 0. "
        "Symmetrische Satteldächer: bis 30° µ1 = 1,0 und µ2 = 0,5 oder 1,0; "
        "über 30° bis unter 60° µ1 = (60 − α) / 30 und µ2 = 0,5 · (60 − α) / 30 oder µ1; "
        "ab 60° µ2 = µ1 = 0. Fußnote 1: Bei unterschiedlicher Neigung der beiden Dachflächen "
        "ist jede Seite wie die Hälfte des entsprechenden symmetrischen Satteldaches zu behandeln; "
        "der ungünstigste Lastfall ist maßgebend."));

    Image2 = neueTafel(this, QStringLiteral("Image2"), {416, 8, 400, 627},
                       QStringLiteral("Formbeiwerte, rechte Tafel"), QStringLiteral(
        "Kehldächer, α = (α1 + α2) / 2, µ1 an der Traufe, linear steigend auf µ2 in der Kehle: "
        "bis 30° µ2 = (10 + α) / 20, für α bis 10° µ2 = 1,0, und µ1 = 1,0; "
        "über 30° bis unter 60° µ2 = 2,0 und µ1 = (60 − α) / 30; ab 60° µ2 = 2,0 und µ1 = 0. "
        "Sheddächer, in jedem Feld µ2 am Fuß, linear fallend auf µ1 am First: "
        "bis 30° µ2 = (30 + α) / 30 und µ1 = 1,0; über 30° bis unter 60° µ2 = 2,0 und "
        "µ1 = (60 − α) / 30; ab 60° µ2 = 2,0 und µ1 = 0."));

    // Lies over the empty bottom-right cell of the right table; created after
    // the picture, so it is drawn above it.
    Command1 = new QPushButton(QStringLiteral("Beenden"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(704, 592, 89, 33);
    Command1->setFont(Schrift(9.75));
    Command1->setAutoDefault(false);
}

void Form2::connectControls()
{
    connect(Command1, &QPushButton::clicked, this, &Form2::command1Click);
}

void Form2::zeigen()
{
    // The table pictures are decoded when the help is first wanted: at start
    // they would cost time and two megabytes for a window that may never open.
    if (Image1->pixmap().isNull()) {
        Image1->setPixmap(Bild(QStringLiteral("TafelLinks")));
        Image2->setPixmap(Bild(QStringLiteral("TafelRechts")));
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Not show(): where windows are full-screen by default (the browser), it
    // would cover the main window.
    setVisible(true);
    raise();
    activateWindow();
}

void Form2::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        emit versteckt();
}

void Form2::command1Click()
{
    hide();
}
