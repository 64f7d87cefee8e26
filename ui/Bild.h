#pragma once

#include <QPixmap>
#include <QString>

// One of the program's pictures, embedded as a resource, by its name.
QPixmap Bild(const QString& name);
