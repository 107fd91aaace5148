/*
 * Adapters that present three custom controls to Qt's accessibility layer. Once the factory is
 * installed, Qt passes it a class name and an object and gets back the matching adapter, or null
 * for other classes. The adapters keep no state of their own: each query reads the live widget,
 * and each action goes through the widget's own click or open call, so a screen reader sets off
 * the same code as a user.
 */
#include "ui/ControlAccessibility.h"

#include "ui/CColorSwatch.h"
#include "ui/CHoverCheck.h"
#include "ui/CHyperlinkText.h"
#include "ui/ColorRef.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// The accessible name: the one the dialog gave, else the text shown, without
// the blanks some captions end in.
QString NameOf(const QWidget* widget, const QString& shown) {
    // With no name set, a shown text of "Loop " is read as "Loop".
    const QString name = widget->accessibleName();
    return (name.isEmpty() ? shown : name).trimmed();
}

class AccessibleHoverCheck : public QAccessibleWidget {
public:
    explicit AccessibleHoverCheck(QWidget* widget) : QAccessibleWidget(widget) {}

    // The cast holds because ControlInterface makes this adapter only for a matching class name.
    CHoverCheck* Check() const { return static_cast<CHoverCheck*>(widget()); }

    QAccessible::Role role() const override {
        return Check()->IsRadio() ? QAccessible::RadioButton : QAccessible::CheckBox;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return NameOf(widget(), Check()->text());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = Check()->isChecked();
        return s;
    }
    QStringList actionNames() const override {
        return Check()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        // Tested again, as the control may have been disabled since the action names were read.
        if (name == toggleAction() && Check()->isEnabled())
            Check()->click();
    }
};

class AccessibleHyperlink : public QAccessibleWidget {
public:
    explicit AccessibleHyperlink(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    CHyperlinkText* Link() const { return static_cast<CHyperlinkText*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // A name set by the dialog replaces the address here, but the value below still gives the
        // address.
        if (t == QAccessible::Name)
            return NameOf(widget(), Link()->Address());
        if (t == QAccessible::Value)
            return Link()->Address();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        s.traversed = Link()->IsVisited();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction())
            Link()->Open();
    }
};

class AccessibleColorSwatch : public QAccessibleWidget {
public:
    explicit AccessibleColorSwatch(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

    CColorSwatch* Swatch() const { return static_cast<CColorSwatch*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // There is no caption to fall back on, so without a name set on the widget the result is
        // empty.
        if (t == QAccessible::Name)
            return NameOf(widget(), QString());
        // A colour of 255 has its low byte full, which is red, and reads "#ff0000".
        if (t == QAccessible::Value)
            return ToQColor(Swatch()->Color()).name(); // "#rrggbb"
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return Swatch()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (name == pressAction() && Swatch()->isEnabled())
            Swatch()->click();
    }
};

// Qt tries the object's own class name first, then those of its base classes while null comes
// back, so a subclass of these controls is served too. Qt owns the returned interface.
QAccessibleInterface* ControlInterface(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(CHoverCheck::staticMetaObject.className()))
        return new AccessibleHoverCheck(widget);
    if (className == QLatin1String(CHyperlinkText::staticMetaObject.className()))
        return new AccessibleHyperlink(widget);
    if (className == QLatin1String(CColorSwatch::staticMetaObject.className()))
        return new AccessibleColorSwatch(widget);
    return nullptr;
}

} // namespace

void InstallControlAccessibility() {
    // A local static is initialised once, so later calls skip the lambda.
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        return true;
    }();
    (void)installed;
}
