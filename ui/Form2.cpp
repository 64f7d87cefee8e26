#include "Form2.h"

#include "Bild.h"
#include "Schrift.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

Form2::Form2()
{
    createControls();
    connectControls();
}

void Form2::createControls()
{
    setWindowTitle(QStringLiteral("Hilfe"));
    setFont(Schrift(8.25));
    resize(824, 647);
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                    screen()->availableGeometry()));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 400, 630);
    Image1->setPixmap(Bild(QStringLiteral("TafelLinks")));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(416, 8, 400, 627);
    Image2->setPixmap(Bild(QStringLiteral("TafelRechts")));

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
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Form2::command1Click()
{
    hide();
}
