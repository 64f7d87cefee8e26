#include "Bild.h"

QPixmap Bild(const QString& name)
{
    return QPixmap(QStringLiteral(":/") + name + QStringLiteral(".jpg"));
}
