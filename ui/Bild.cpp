#include "Bild.h"

#include <QGuiApplication>
#include <QImage>

QPixmap Bild(const QString& name)
{
    const qreal verhaeltnis = qApp->devicePixelRatio();
    if (verhaeltnis <= 1)
        return QPixmap(QStringLiteral(":/") + name + QStringLiteral(".jpg"));

    // Qt reads the ratio 2 from the "@2x" in the name.
    const QImage doppelt(QStringLiteral(":/") + name + QStringLiteral("@2x.jpg"));
    if (verhaeltnis == 2)
        return QPixmap::fromImage(doppelt);
    // At 125 % or 150 % the painter would scale the picture crudely while
    // drawing; scaling it smoothly once keeps the lettering sharp.
    const QSizeF logisch = doppelt.deviceIndependentSize();
    QImage bild = doppelt.scaled((logisch * verhaeltnis).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    bild.setDevicePixelRatio(verhaeltnis);
    return QPixmap::fromImage(bild);
}
