/*
 * Describes the two picture widgets to Qt's accessibility as push buttons.
 * InstallLumoAccessibility registers MakeInterface, which Qt calls with a class name and an
 * object, and which wraps a matching widget in its interface. Both interfaces take their name from
 * NameOf, pass the press action to the widget's own Press, and leave other requests to
 * QAccessibleWidget.
 */
#include "LumoAccessible.h"

#include "TLumoButton.h"
#include "TLumoImage.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tessaly::widgets {

namespace {

QString NameOf(const QWidget& widget, const QString& shownText)
{
    if (!widget.accessibleName().isEmpty())
        return widget.accessibleName();
    if (!widget.toolTip().isEmpty())
        return widget.toolTip();
    return shownText;
}

class LumoButtonAccessible : public QAccessibleWidget {
public:
    explicit LumoButtonAccessible(TLumoButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // A button offers no shown text to fall back on, so without an accessible name or tool tip
        // its name is empty.
        if (kind == QAccessible::Name)
            return NameOf(*widget(), {});
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = Button()->Pressed();
        return state;
    }

    // Actions named here must also be handled in doAction; the base class's own follow the press
    // action.
    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Button()->Press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    // The cast holds because the constructor accepts only a TLumoButton.
    TLumoButton* Button() const { return static_cast<TLumoButton*>(widget()); }
};

class LumoImageAccessible : public QAccessibleWidget {
public:
    explicit LumoImageAccessible(TLumoImage* image)
        : QAccessibleWidget(image, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return NameOf(*widget(), static_cast<const TLumoImage*>(widget())->text());
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<TLumoImage*>(widget())->Press();
        else
            QAccessibleWidget::doAction(action);
    }
};

// The names are compared as text with those of Qt's meta objects, so renaming a widget class means
// changing its string here too; the compiler would not notice a mismatch. Null tells Qt that this
// factory has no interface for the class.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("TLumoButton"))
        return new LumoButtonAccessible(static_cast<TLumoButton*>(object));
    if (className == QLatin1String("TLumoImage"))
        return new LumoImageAccessible(static_cast<TLumoImage*>(object));
    return nullptr;
}

} // namespace

void InstallLumoAccessibility()
{
    // Qt keeps the factories in a list and asks each in turn; one entry is
    // enough.
    static const bool installed = [] {
        // Runs on the first call only, as part of initialising the static.
        QAccessible::installFactory(MakeInterface);
        return true;
    }();
    (void)installed;
}

} // namespace tessaly::widgets
