// The fish dialog: how many fish of each of the 15 kinds swim. A sheet shows
// every kind in a 5 x 3 grid with its count; a click selects a kind (an
// inverted oval marks it), and Add, Delete, Random and Clear change the
// counts, by buttons, by double clicks (left adds, right deletes) or by the
// keys A, D, R and C. Every 500 ms the counts are written to section
// "Fish Number" of the settings file and into the settings block, so the
// aquarium behind the modal dialog follows within half a second.
#pragma once

#include "settings/AquariumSettings.h"
#include "ui/FishSheet.h"

#include <QDialog>
#include <QPixmap>
#include <QRect>

class CPictureButton;
class CHyperlinkText;
class FishSheetList;
class QLabel;
class QPushButton;

// The cell highlighted before the last click, kept between clicks and dialogs.
extern int lastSelectedCell;

class CFishSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // Control ids of the dialog template.
    static constexpr int kAddId = 1007, kDeleteId = 1008, kRandomId = 1009, kClearId = 1010;
    static constexpr int kSavePeriodMs = 500;
    static constexpr int kMaxFish = 50;

    explicit CFishSettingsDlg(QWidget* parent = nullptr);

    // The operations of the buttons, double clicks and keys.
    void Add();
    void Delete();
    void RandomCounts();
    void Clear();
    // Writes the counts to the settings file and into the settings block.
    void Save();

    int Count(int kind) const { return counts[kind]; }
    int SelectedKind() const { return selectedKind; }
    int Total() const { return total; }
    QString TotalLine() const;
    QRect CellRect(int kind) const { return cellRects[kind]; }
    SheetScale Scale() const { return sheetScale; }
    CPictureButton* Button(int id) const;
    FishSheetList* Sheet() const { return sheetList; }
    // Chooses kind 0..14 as a click on its picture does.
    void SelectKind(int kind);

    // Every way of closing (OK, Cancel, Escape, the close box) saves once
    // more, so a change made just before closing is never lost.
    void done(int result) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnInitDialog();
    void CreateControls();
    bool OnKey(int key);
    void UpdateTotal();
    void RepaintCell(int cell);
    void RepaintCount(int kind);

    int counts[kKindCount];
    int selectedKind = -1;
    QRect cellRects[kKindCount];
    // The sheet's cells, 100 x 90 pixels 2 pixels in at the templates' own
    // font, grow by sheetScale with a larger one.
    SheetScale sheetScale;
    int cellWidth = 100;
    int cellHeight = 90;
    int cellInset = 2;
    int total = 0;

    QPixmap sheet;
    CPictureButton* buttons[4] = {};
    QLabel* totalLine = nullptr;
    FishSheetList* sheetList = nullptr; // the pictures as a control: keyboard and screen readers
    CHyperlinkText* hyperlink = nullptr;
    int saveTimer = 0;
};
