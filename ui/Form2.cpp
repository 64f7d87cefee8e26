#include "Form2.h"

#include "Bild.h"
#include "Fenstermasse.h"
#include "Fensterrolle.h"
#include "Platzieren.h"
#include "Schrift.h"
#include "Tafeltexte.h"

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

    Image1 = neueTafel(this, QStringLiteral("Image1"), {8, 8, 400, 630}, QStringLiteral("Formbeiwerte, linke Tafel"),
                       QString::fromStdString(tafelLinksText()));
    Image2 = neueTafel(this, QStringLiteral("Image2"), {416, 8, 400, 627}, QStringLiteral("Formbeiwerte, rechte Tafel"),
                       QString::fromStdString(tafelRechtsText()));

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
    show();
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
