/*
 * Describes the self-drawn controls and some of the dialogs to Qt's accessibility layer and thins
 * out the events sent to it. InstallControlAccessibility registers a factory and an update
 * handler. When Qt needs an interface, ControlInterface picks the wrapper by class name. The
 * wrappers keep no state of their own: they read their answers from the widget when asked and pass
 * actions on to its own click() or Open(). Events go through FilterEvent, which drops those
 * AccessibilityEventWanted refuses and hands the rest to the earlier handler or to the platform.
 */
#include "ui/ControlAccessibility.h"

#include "ui/CColorSlider.h"
#include "ui/CColorSwatch.h"
#include "ui/CHoverCheck.h"
#include "ui/CHyperlinkText.h"
#include "ui/ColorRef.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// The accessible name: the one the dialog gave, else the text shown, without
// the blanks some captions end in.
QString NameOf(const QWidget* widget, const QString& shown) {
    const QString name = widget->accessibleName();
    return (name.isEmpty() ? shown : name).trimmed();
}

class AccessibleHoverCheck : public QAccessibleWidget {
public:
    explicit AccessibleHoverCheck(QWidget* widget) : QAccessibleWidget(widget) {}

    // The cast is unchecked and relies on ControlInterface creating this wrapper only for a
    // CHoverCheck or a class derived from it. The other wrappers' casts rest on the same rule.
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
    // Replaces the base class's list, so its set-focus action is not offered; a disabled check
    // offers no action at all.
    QStringList actionNames() const override {
        return Check()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        // Enabled is tested again, since a reader may act on a list it fetched before the control
        // was disabled.
        if (name == toggleAction() && Check()->isEnabled())
            Check()->click();
    }
};

class AccessibleHyperlink : public QAccessibleWidget {
public:
    explicit AccessibleHyperlink(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {}

    CHyperlinkText* Link() const { return static_cast<CHyperlinkText*>(widget()); }

    QString text(QAccessible::Text t) const override {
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
        if (t == QAccessible::Name)
            return NameOf(widget(), QString());
        // A ColorRef holds red in its low byte while the name puts red first: 255 is read out as
        // "#ff0000" and 65280 as "#00ff00".
        if (t == QAccessible::Value || t == QAccessible::Description)
            return ToQColor(Swatch()->Color()).name(); // "#rrggbb"; AT-SPI carries only the description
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

// A drawn slider: Qt's slider role and value interface, with the value said
// as the user means it.
class AccessibleColorSlider : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleColorSlider(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Slider) {}

    CColorSlider* Slider() const { return static_cast<CColorSlider*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a bare void pointer and takes it for the value interface. With two base
        // classes that part has its own address, so the cast must come before the type is lost.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return NameOf(widget(), QString());
        // The description too: readers that take the value as a number
        // (AT-SPI's value interface carries none else) read it from there.
        if (t == QAccessible::Value || t == QAccessible::Description)
            return Slider()->SpokenValue();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return Slider()->value(); }
    // The slider bounds the number to its range: 200 sent to a slider of 1 to 120 sets 120. The
    // change is then signalled as any other.
    void setCurrentValue(const QVariant& value) override { Slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return Slider()->maximum(); }
    QVariant minimumValue() const override { return Slider()->minimum(); }
    QVariant minimumStepSize() const override { return Slider()->singleStep(); }
};

// A dialog whose controls include some that are never shown (kept for the
// state they hold): readers see only the others.
class AccessibleDialog : public QAccessibleWidget {
public:
    explicit AccessibleDialog(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Dialog) {}

    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* child : widget()->children())
            if (child->isWidgetType()) {
                auto* control = static_cast<QWidget*>(child);
                // Child windows are left out because they are not controls inside the dialog.
                // isHidden() tells whether the control itself was hidden; isVisible() would also
                // be false for every control while the dialog is hidden.
                if (!control->isWindow() && !control->isHidden())
                    shown.append(control);
            }
        return shown;
    }
    // The count, child() and indexOfChild() must number the same list. With A, a hidden B and C,
    // the count is 2 and C has index 1 both ways. The list is built anew for each call, so an
    // index holds only until a control is shown or hidden.
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() != nullptr && child->object()->isWidgetType()
                   ? static_cast<int>(Shown().indexOf(static_cast<QWidget*>(child->object())))
                   : -1;
    }
};

// Qt calls this with the object's class name and then with those of its base classes until an
// interface comes back, so null means "not ours" and derived widgets get their base's wrapper. Qt
// takes ownership of the returned interface.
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
    if (className == QLatin1String(CColorSlider::staticMetaObject.className()))
        return new AccessibleColorSlider(widget);
    // These names are plain strings that the compiler does not check: a renamed dialog class would
    // quietly fall back to Qt's own interface, hidden controls included.
    for (const char* dialog :
         {"CAquariumSettingsDlg", "CCustomMusicDlg", "CCustomBackgroundDlg", "CFishSettingsDlg"})
        if (className == QLatin1String(dialog))
            return new AccessibleDialog(widget);
    return nullptr;
}

QAccessible::UpdateHandler previousHandler = nullptr;

// Passes the wanted events on to the platform (or the handler that was
// there before): the platform's own path is taken by sending the event
// again with this handler out of the way.
void FilterEvent(QAccessibleEvent* event) {
    if (!AccessibilityEventWanted(*event))
        return;
    if (previousHandler != nullptr) {
        previousHandler(event);
        return;
    }
    // updateAccessibility hands the event to an installed handler, so with FilterEvent still in
    // place it would call itself without end.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(FilterEvent);
}

} // namespace

void InstallControlAccessibility() {
    // The static's initializer runs once however often this is called. A second installation would
    // get FilterEvent back as the previous handler, and it would then call itself forever.
    static const bool installed = [] {
        QAccessible::installFactory(ControlInterface);
        previousHandler = QAccessible::installUpdateHandler(FilterEvent);
        return true;
    }();
    (void)installed;
}

bool AccessibilityEventWanted(const QAccessibleEvent& event) {
    QObject* object = event.object();
    if (object == nullptr || !object->isWidgetType())
        return true;
    const auto* control = static_cast<const QWidget*>(object);
    // A widget may already be invisible when its hiding or destruction is announced, so those two
    // pass; otherwise readers would keep a control that is gone. Values set while a dialog is
    // being built are dropped here.
    if (!control->isVisible() && event.type() != QAccessible::ObjectHide &&
        event.type() != QAccessible::ObjectDestroyed)
        return false;
    // A disabled control loses only its value changes; its other events still go out.
    return control->isEnabled() || event.type() != QAccessible::ValueChanged;
}
