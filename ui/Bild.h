#pragma once

#include <QPixmap>
#include <QString>

// One of the program's pictures, embedded as a resource, by its name. On a
// high-density screen it comes from the rendering at twice the size, brought
// to the screen's pixel ratio, and shows at the same logical size.
QPixmap Bild(const QString& name);
