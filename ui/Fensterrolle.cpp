#include "Fensterrolle.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface* zugang(const QString& klasse, QObject* objekt)
{
    if ((klasse == QLatin1String("Form1") || klasse == QLatin1String("Form2")
         || klasse == QLatin1String("Projektfenster"))
        && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
    return nullptr;
}

} // namespace

void Fensterrolle()
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(zugang);
        return true;
    }();
    Q_UNUSED(angemeldet);
}
