#include "Ansage.h"

#include <QAccessibleWidget>

namespace {

class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(Ansage* ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name)
            return static_cast<const Ansage*>(widget())->text();
        return QAccessibleWidget::text(art);
    }
};

QAccessibleInterface* zugang(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("Ansage") && objekt->isWidgetType())
        return new AnsageZugang(static_cast<Ansage*>(objekt));
    return nullptr;
}

} // namespace

Ansage::Ansage(QWidget* eltern) : QWidget(eltern)
{
    static const bool angemeldet = [] {
        QAccessible::installFactory(zugang);
        return true;
    }();
    Q_UNUSED(angemeldet);
    setObjectName(QStringLiteral("Ansage"));
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// Screen readers learn of it as of a notification that has just appeared.
// The widget itself stays as it is: hiding and showing it again would cost a
// keystroke more than the calculation does.
void Ansage::sagen(const QString& text)
{
    gesagt = text;
    QAccessibleEvent erschienen(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&erschienen);
}
