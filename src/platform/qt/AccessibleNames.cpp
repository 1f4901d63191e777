#include "platform/qt/AccessibleNames.h"

#include "platform/qt/AccessibleValueText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace quorvel {
namespace {

// The current item is the value, and the text a reader on the accessibility bus reads.
class NamedComboBox : public QAccessibleWidget, public AccessibleValueText {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
        addControllingSignal(QStringLiteral("currentIndexChanged(int)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return box()->accessibleName();
        if (t == QAccessible::Value)
            return valueText();
        return QAccessibleWidget::text(t);
    }
    using AccessibleValueText::text;

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

protected:
    QString valueText() const override { return box()->currentText(); }

private:
    const QComboBox* box() const { return static_cast<const QComboBox*>(widget()); }
};

QAccessibleInterface* namedComboFactory(const QString& className, QObject* object) {
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* box = qobject_cast<QComboBox*>(object);
    if (!box || box->accessibleName().isEmpty())
        return nullptr;
    return new NamedComboBox(box);
}

} // namespace

void installAccessibleNames() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(namedComboFactory);
}

} // namespace quorvel
