/*
 * Lets the keyboard and screen readers choose among the fish kinds of the sheet. The widget keeps
 * no chosen kind itself: it reads and sets it through the functions of its Sheet, and holds only
 * the cursor from which the arrows move. For screen readers a factory makes an AccessibleSheet for
 * the widget, which in turn registers one KindItem for each kind; these ask the same functions
 * when they are queried. ChosenChanged brings the cursor and the screen readers up to date.
 */
#include "ui/FishSheetList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <algorithm>

namespace {

constexpr int kColumns = 5;
// In the order of the kind numbers. The macro only marks the names for translation; KindName looks
// them up with tr when asked, so the context here must stay the class's name.
const char* const kKindNames[FishSheetList::kKinds] = {QT_TRANSLATE_NOOP("FishSheetList", "Sunset clown"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Royal tang"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Neon stripe"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Leopard"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Fire gradient"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Silver mirror"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Striped angel"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Psychedelic"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Spotted puffer"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Butterfly"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Emerald barb"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Royal bicolor"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Koi"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Blue lined"),
                                                       QT_TRANSLATE_NOOP("FishSheetList", "Glass ghost")};

// One kind of the list: a list item named after the kind, its count as its
// description, selected while it is the chosen kind.
class KindItem : public QAccessibleInterface {
public:
    KindItem(FishSheetList* list, int kind) : list(list), kind(kind) {}

    bool isValid() const override { return list != nullptr; }
    // A kind is no QObject, so Qt cannot find its interface through one; AccessibleSheet registers
    // it by hand and keeps its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list->window()->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return FishSheetList::KindName(kind);
        if (t == QAccessible::Description) {
            const int count = list->Model().count(kind);
            return count == 1 ? FishSheetList::tr("1 fish") : FishSheetList::tr("%1 fish").arg(count);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Screen readers work in screen coordinates, while cell gives the list's own pixels.
    QRect rect() const override {
        const QRect cell = list->Model().cell(kind);
        return QRect(list->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = list->Model().chosen() == kind;
        // The keyboard focus belongs to the widget; the chosen kind stands in for it while the
        // widget has it.
        s.focused = s.selected && list->hasFocus();
        return s;
    }

private:
    FishSheetList* list;
    int kind;
};

class AccessibleSheet : public QAccessibleWidget {
public:
    explicit AccessibleSheet(QWidget* widget) : QAccessibleWidget(widget, QAccessible::List) {
        for (int kind = 0; kind < FishSheetList::kKinds; ++kind)
            items[kind] = QAccessible::registerAccessibleInterface(
                new KindItem(static_cast<FishSheetList*>(widget), kind));
    }
    // The cache would keep the items, with their pointers to the list, beyond this interface;
    // deleting by id removes and frees them.
    ~AccessibleSheet() override {
        for (QAccessible::Id id : items)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return FishSheetList::kKinds; }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < FishSheetList::kKinds ? QAccessible::accessibleInterface(items[index])
                                                           : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int kind = 0; kind < FishSheetList::kKinds; ++kind)
            if (QAccessible::accessibleInterface(items[kind]) == child)
                return kind;
        return -1;
    }
    // x and y are screen coordinates, as rect returns them; a point outside every cell gives
    // nullptr.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int kind = 0; kind < FishSheetList::kKinds; ++kind)
            if (child(kind)->rect().contains(x, y))
                return child(kind);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        const int chosen = static_cast<FishSheetList*>(widget())->Model().chosen();
        return widget()->hasFocus() ? child(chosen) : nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return FishSheetList::tr("Fish kinds");
        return QAccessibleWidget::text(t);
    }

private:
    QAccessible::Id items[FishSheetList::kKinds] = {};
};

// Qt asks this for objects of other classes too, so it answers only for the list's exact class
// name and leaves the rest to others with nullptr.
QAccessibleInterface* SheetInterface(const QString& className, QObject* object) {
    if (object != nullptr && object->isWidgetType() &&
        className == QLatin1String(FishSheetList::staticMetaObject.className()))
        return new AccessibleSheet(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

FishSheetList::FishSheetList(Sheet model, QWidget* parent) : QWidget(parent), sheet(std::move(model)) {
    // A static's initialiser runs once, so a second list does not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(SheetInterface);
        return true;
    }();
    (void)installed;
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName(tr("Fish kinds"));
}

QString FishSheetList::KindName(int kind) {
    return kind >= 0 && kind < kKinds ? tr(kKindNames[kind]) : QString();
}

// The cursor follows even when no screen reader runs, so that the next arrow starts at the chosen
// kind; with -1 it stays where it was.
void FishSheetList::ChosenChanged() {
    const int chosen = sheet.chosen();
    if (chosen >= 0 && chosen < kKinds)
        cursor = chosen;
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    if (list == nullptr)
        return;
    QAccessibleEvent selection(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&selection);
    // Focus is reported only while the list has it, for otherwise a screen reader would be drawn
    // away from another control.
    if (QAccessibleInterface* item = list->child(chosen); item != nullptr && hasFocus()) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

// The cursor moves in the grid of 5 columns and stops at the edges: from 7, Left gives 6, Right 8,
// Up 2 and Down 12, while Right from 4 and Down from 10 stay.
void FishSheetList::keyPressEvent(QKeyEvent* event) {
    int next = cursor;
    switch (event->key()) {
    case Qt::Key_Left:
        next = cursor % kColumns > 0 ? cursor - 1 : cursor;
        break;
    case Qt::Key_Right:
        next = cursor % kColumns < kColumns - 1 ? cursor + 1 : cursor;
        break;
    case Qt::Key_Up:
        next = cursor >= kColumns ? cursor - kColumns : cursor;
        break;
    case Qt::Key_Down:
        next = cursor + kColumns < kKinds ? cursor + kColumns : cursor;
        break;
    case Qt::Key_Home:
        next = 0;
        break;
    case Qt::Key_End:
        next = kKinds - 1;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        break;
    default:
        // QWidget ignores a key it has no use for, so the event goes on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    // The first arrow with nothing chosen chooses where the arrows left off.
    if (sheet.chosen() < 0 || sheet.chosen() >= kKinds)
        next = cursor;
    cursor = std::clamp(next, 0, kKinds - 1);
    sheet.choose(cursor);
    event->accept();
}

// The dialog draws the focus around the chosen cell while the list has it.
void FishSheetList::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus frame is part of the parent's drawing, so the parent must repaint; the list
    // therefore needs a parent.
    parentWidget()->update();
    // hasFocus is true by now, so this also tells screen readers which kind has the focus.
    ChosenChanged();
}

void FishSheetList::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    parentWidget()->update();
}
