/*
 * Builds a font from an ordered family list, in which earlier names take precedence.
 */
#include "Schrift.h"

#include <QStringList>

QFont Schrift(qreal punkte, QFont::Weight gewicht)
{
    QFont schrift;
    schrift.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                         QStringLiteral("Liberation Sans")});
    // The F variant keeps fractions such as 8.25; the size must be above zero.
    schrift.setPointSizeF(punkte);
    schrift.setWeight(gewicht);
    return schrift;
}
