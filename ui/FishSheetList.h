// The fish dialog's picture sheet as a control of its own: a transparent
// child over the pictures (the dialog draws the sheet beneath it) that takes
// the keyboard focus and tells screen readers that the sheet is a list of
// the 15 kinds, each named, the chosen one selected. Arrow keys move the
// chosen kind (Home and End to the first and last), Space or Enter choose
// the kind the arrows left off at; mouse events pass on to the dialog.
#pragma once

#include <QWidget>
#include <functional>

class FishSheetList : public QWidget {
    Q_OBJECT
public:
    // What the list shows of the dialog: the chosen kind (-1 for none), a
    // kind's count and cell (in the list's pixels), and how to choose one.
    struct Sheet {
        std::function<int()> chosen;
        std::function<int(int kind)> count;
        std::function<QRect(int kind)> cell;
        std::function<void(int kind)> choose;
    };
    static constexpr int kKinds = 15;

    FishSheetList(Sheet sheet, QWidget* parent);

    // The name of kind 0..14 as a screen reader says it.
    static QString KindName(int kind);

    const Sheet& Model() const { return sheet; }
    // The chosen kind changed: screen readers hear of the new one.
    void ChosenChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    Sheet sheet;
    int cursor = 0; // where the arrows left off, chosen or not
};
