// The right-click popup menu: owner-drawn items of 140 x 48 pixels, each a
// 24 x 24 icon in a shaded column on the left and its text on a light
// background; the item under the pointer is framed in black and filled with
// blue-grey, its icon one pixel up and to the left.
#pragma once

#include <QMenu>

class QPainter;

// The item data of one menu item. The records belong to the code that runs
// the menu and must outlive it.
struct IconMenuItem {
    int normalIcon;   // icon id shown normally
    int selectedIcon; // icon id shown while the item is selected
    const char* text; // English; shown as the catalogue has it in context "AquariumMenu"
};

class CIconMenu : public QMenu {
    Q_OBJECT
public:
    explicit CIconMenu(QWidget* parent = nullptr);
    ~CIconMenu() override;

    // Appends an owner-drawn item that answers with commandId when chosen.
    QAction* AppendItem(int commandId, const IconMenuItem* item);

    // Opens the menu with its top-left corner at globalPos (moved as needed
    // to stay on the screen) and waits until it closes. Returns the command
    // id of the chosen item, 0 when it was closed without a choice.
    int Track(const QPoint& globalPos);

    // Every item is 140 pixels wide and 48 high at the desktop's default
    // font; ItemSize grows with a larger one.
    static QSize MeasureItem();
    QSize ItemSize() const { return itemSize; }
    // Draws one item into rect; a null item draws nothing.
    static void DrawItem(QPainter& painter, const QRect& rect, const IconMenuItem* item, bool selected);

    // The text an item shows, in the user's language.
    static QString ItemText(const IconMenuItem* item);

    // The item data attached to an action, or null.
    static const IconMenuItem* ItemOf(const QAction* action);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitTextFont();

    QSize itemSize = MeasureItem();
};
