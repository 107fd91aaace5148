// The dialog's own pixels (the sheet, the counts, the oval) are client
// pixels; its controls stand where the template's dialog units put them.
#include "ui/CFishSettingsDlg.h"

#include "fish/Population.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "ui/CHyperlinkText.h"
#include "ui/CPictureButton.h"
#include "ui/DialogUnits.h"
#include "ui/FishSheet.h"
#include "ui/FishSheetList.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimerEvent>
#include <algorithm>
#include <numeric>
#include <string>

// Edits the number of fish per kind in an array of counts and mirrors it on screen, in the
// settings file and in the running aquarium. Buttons, keys and double clicks end in the same four
// operations, which change the counts, queue repaints and renew the total that Add checks against
// its limit. A timer started on construction calls Save repeatedly, and done() calls it a last
// time. Selection is tracked twice: selectedKind says what the operations act on, while the global
// lastSelectedCell says which cell must be repainted when the choice moves.
int lastSelectedCell = -1;

namespace {

constexpr char kSection[] = "Fish Number";
constexpr int kColumns = 5;
constexpr int kClearBelowY = 450;      // a click lower than this clears the selection
constexpr int kLastClickableCell = 24; // cells 15..24 select nothing that can change
constexpr int kCountSquare = 20;       // the area at a cell's top-left that shows its count
const QColor kTotalColour(0, 0, 255);

// Loading and Save both build their keys here, so the two agree; kind 0 gives "Fish0" and kind 14
// gives "Fish14".
std::string KeyOf(int kind) {
    return "Fish" + std::to_string(kind);
}

// Cell i of the sheet's grid, also for the empty cells 15..24 below the pictures.
QRect CellArea(int cell, int width, int height) {
    // With cells of 100 x 90, cell 7 is column 2 of row 1, so its corner is at (202, 92). The 2 is
    // added once for the whole grid, not per cell.
    return {width * (cell % kColumns) + 2, height * (cell / kColumns) + 2, width, height};
}

} // namespace

CFishSettingsDlg::CFishSettingsDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Fish Settings - Vornarium 1.0"));
    // Above the aquarium's topmost frame, which keeps animating behind it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // The font must be set first, because CreateControls derives its dialog units from font().
    // OnInitDialog must come last, because it uses the buttons and the total label.
    setFont(DialogFont());
    CreateControls();
    OnInitDialog();
}

void CFishSettingsDlg::CreateControls() {
    const DialogUnits units(font());
    setFixedSize(units.Size(334, 345));

    // First in the tab order: the pictures, where the dialog's work starts.
    sheetList = new FishSheetList({[this] { return selectedKind; }, [this](int kind) { return counts[kind]; },
                                   [this](int kind) { return cellRects[kind]; },
                                   [this](int kind) { SelectKind(kind); }},
                                  this);
    // With cells of 100 x 90 this is 502 x 272 pixels, cut to the dialog's client area. rect() is
    // right only because the fixed size was set above.
    sheetList->setGeometry(QRect(0, 0, kColumns * cellWidth + 2, 3 * cellHeight + 2).intersected(rect()));

    struct ButtonTemplate {
        int id;
        const char* text;
        int x, width;
        const char* tooltip;
        void (CFishSettingsDlg::*operation)();
    };
    const ButtonTemplate templates[4] = {
        {kAddId, QT_TR_NOOP("Add"), 121, 27, QT_TR_NOOP("Add Fish"), &CFishSettingsDlg::Add},
        {kDeleteId, QT_TR_NOOP("Delete"), 150, 32, QT_TR_NOOP("Delete Fish"), &CFishSettingsDlg::Delete},
        {kRandomId, QT_TR_NOOP("Random"), 184, 31, QT_TR_NOOP("Random  All Fishes"),
         &CFishSettingsDlg::RandomCounts},
        {kClearId, QT_TR_NOOP("Clear"), 217, 27, QT_TR_NOOP("Clear All Fishes"), &CFishSettingsDlg::Clear},
    };
    for (int i = 0; i < 4; ++i) {
        const ButtonTemplate& t = templates[i];
        buttons[i] = new CPictureButton(tr(t.text), this);
        // The object name carries the control id as decimal text, and Button() finds the button by
        // it.
        buttons[i]->setObjectName(QString::number(t.id));
        units.Place(buttons[i], t.x, 324, t.width, 15);
        // The text is only parked in a property here; OnInitDialog hands it to the button.
        buttons[i]->setProperty("tooltip", tr(t.tooltip));
        connect(buttons[i], &QPushButton::clicked, this, t.operation);
    }

    // OK and Cancel are never shown, but stay wired to accept and reject, both of which end in
    // done() and so save.
    auto* ok = new QPushButton(tr("OK"), this);
    units.Place(ok, 211, 209, 47, 21);
    ok->setDefault(true);
    ok->hide();
    connect(ok, &QPushButton::clicked, this, &CFishSettingsDlg::accept);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    units.Place(cancel, 283, 209, 47, 21);
    cancel->hide();
    connect(cancel, &QPushButton::clicked, this, &CFishSettingsDlg::reject);

    hyperlink = new CHyperlinkText(this);
    hyperlink->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hyperlink->PlaceIn(units.Rect(9, 332, 113, 12));

    totalLine = new QLabel(tr("Total:50  (Max:50)"), this);
    units.Place(totalLine, 252, 332, 81, 8);
    QPalette blue = totalLine->palette();
    blue.setColor(QPalette::WindowText, kTotalColour);
    totalLine->setPalette(blue);

    // The four keys are taken before any control sees them.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

// Fills the state that painting and the operations rely on. The closing UpdateTotal replaces the
// label's first text and sets the total, without which Add would test its limit against 0.
void CFishSettingsDlg::OnInitDialog() {
    for (int i = 0; i < kKindCount; ++i)
        cellRects[i] = CellArea(i, cellWidth, cellHeight);
    std::fill(std::begin(counts), std::end(counts), 10);

    const std::string path = GetSettingsFilePath();
    const IniFile file(path);
    for (int kind = 0; kind < kKindCount; ++kind)
        counts[kind] = ProfileTextToInt(file.Get(kSection, KeyOf(kind))); // a missing key reads as 0

    saveTimer = startTimer(kSavePeriodMs);
    for (CPictureButton* button : buttons)
        button->SetTooltipText(button->property("tooltip").toString());
    UpdateTotal();
}

CPictureButton* CFishSettingsDlg::Button(int id) const {
    for (CPictureButton* button : buttons)
        if (button->objectName() == QString::number(id))
            return button;
    return nullptr;
}

QString CFishSettingsDlg::TotalLine() const {
    return totalLine->text();
}

void CFishSettingsDlg::UpdateTotal() {
    total = std::accumulate(std::begin(counts), std::end(counts), 0);
    totalLine->setText(tr("Total: %1   (Max:50)").arg(total));
}

// Repaints a whole cell, as is needed when the oval appears or goes. Cells 15..24 are accepted
// because a click can select them; -1, meaning no cell, repaints nothing but still renews the
// total.
void CFishSettingsDlg::RepaintCell(int cell) {
    if (cell >= 0 && cell <= kLastClickableCell)
        update(CellArea(cell, cellWidth, cellHeight));
    UpdateTotal();
}

// A changed count needs just its corner redrawn, not the picture or the oval.
void CFishSettingsDlg::RepaintCount(int kind) {
    update(QRect(cellRects[kind].topLeft(), QSize(kCountSquare, kCountSquare)));
}

// The limit applies to the sum over all kinds: at a total of 49 one more fish is taken, and at 50
// the call returns without a change. This relies on the total being renewed after each change of
// the counts.
void CFishSettingsDlg::Add() {
    if (selectedKind < 0 || selectedKind >= kKindCount || total >= kMaxFish)
        return;
    counts[selectedKind] = std::min(counts[selectedKind] + 1, kMaxFish);
    RepaintCount(selectedKind);
    UpdateTotal();
}

// A count of 0 stays 0. The range test also turns away -1 and the empty cells 15..24, which would
// index past the counts.
void CFishSettingsDlg::Delete() {
    if (selectedKind < 0 || selectedKind >= kKindCount)
        return;
    counts[selectedKind] = std::max(counts[selectedKind] - 1, 0);
    RepaintCount(selectedKind);
    UpdateTotal();
}

// Fifteen draws of 0..4 can sum to 60: the last kinds are lowered until the
// total is 50, as the tank itself lays out an over-full table, so the counts
// shown are those that swim.
void CFishSettingsDlg::RandomCounts() {
    // These five results are discarded, but they advance the generator; without them the same
    // generator state would give other counts.
    for (int unused = 0; unused < 5; ++unused)
        Rand();
    std::int32_t drawn[kKindCount];
    for (int kind = 0; kind < kKindCount; ++kind)
        drawn[kind] = Rand() % 5;
    KindRange ranges[kKindCount];
    LayOutKinds(drawn, ranges);
    for (int kind = 0; kind < kKindCount; ++kind)
        counts[kind] = ranges[kind].count;

    // The selected kind's whole cell is queued so that its oval disappears, which the small count
    // squares would not achieve. update() only schedules painting, so selectedKind is already -1
    // when the cell is drawn.
    RepaintCell(selectedKind);
    for (int kind = 0; kind < kKindCount; ++kind)
        RepaintCount(kind);
    UpdateTotal();
    selectedKind = -1;
    sheetList->ChosenChanged();
}

// Unlike RandomCounts, this keeps the selection, so Add can follow at once on the same kind.
void CFishSettingsDlg::Clear() {
    std::fill(std::begin(counts), std::end(counts), 0);
    for (int kind = 0; kind < kKindCount; ++kind)
        RepaintCount(kind);
    UpdateTotal();
}

// Writes all the kinds, changed or not, first to the file and then to the aquarium. It runs on
// each timer tick as well as on closing.
void CFishSettingsDlg::Save() {
    IniFile file(GetSettingsFilePath());
    for (int kind = 0; kind < kKindCount; ++kind)
        file.Set(kSection, KeyOf(kind), std::to_string(counts[kind]));
    file.Save();
    std::int32_t values[kKindCount];
    std::copy(std::begin(counts), std::end(counts), values);
    ApplyFishCounts(values);
}

// The timer is stopped before the last save, so no further tick follows it. Setting the id to 0
// makes a second call skip killTimer.
void CFishSettingsDlg::done(int result) {
    if (saveTimer != 0)
        killTimer(saveTimer);
    saveTimer = 0;
    Save();
    QDialog::done(result);
}

void CFishSettingsDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() == saveTimer)
        Save();
    else
        QDialog::timerEvent(event);
}

// Returns true when the key was one of the four, even if the operation changed nothing, for
// example A with no kind selected. Callers then treat the key as used up.
bool CFishSettingsDlg::OnKey(int key) {
    switch (key) {
    case Qt::Key_A:
        Add();
        return true;
    case Qt::Key_D:
        Delete();
        return true;
    case Qt::Key_R:
        RandomCounts();
        return true;
    case Qt::Key_C:
        Clear();
        return true;
    default:
        return false;
    }
}

// Sees key presses before the child they are meant for, so the four keys work whichever control
// has the focus. The filter is installed at the end of CreateControls on the children that exist
// by then; a child made later would need its own. Keys held with Alt pass through.
bool CFishSettingsDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::AltModifier) && OnKey(key->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Covers keys that reach the dialog itself, which the filter on its children does not watch.
// Others go on to QDialog, where Escape rejects the dialog and so leads to done().
void CFishSettingsDlg::keyPressEvent(QKeyEvent* event) {
    if (!(event->modifiers() & Qt::AltModifier) && OnKey(event->key()))
        return;
    QDialog::keyPressEvent(event);
}

void CFishSettingsDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A font wider than the templates' makes the dialog wider than the
    // sheet: the sheet's background fills the rest of its rows.
    painter.fillRect(QRect(0, 0, width(), kFishSheetHeight), FishSheetBackground());
    // The pixmap is loaded at the first paint and again when the device pixel ratio changes, as
    // when the window moves to a screen with another scaling.
    if (sheet.isNull() || sheet.devicePixelRatio() != devicePixelRatioF())
        sheet = LoadFishSheet(devicePixelRatioF());
    painter.drawPixmap(0, 0, sheet);
    painter.setPen(Qt::black);
    for (int kind = 0; kind < kKindCount; ++kind)
        painter.drawText(QRect(cellRects[kind].topLeft() + QPoint(2, 2), QSize(cellWidth, cellHeight)),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, QString::number(counts[kind]));
    if (selectedKind >= 0 && selectedKind < kKindCount) {
        painter.save();
        // Inverts the pixels already there, so the oval must come after the sheet and the counts.
        // As each paint starts again from the sheet, the inversion does not undo itself the next
        // time. The brush only gives the shape; its colour does not matter. restore() then ends
        // the inverting mode.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(cellRects[selectedKind]);
        painter.restore();
    }
    // The keyboard focus: around the chosen cell, or the whole sheet when
    // none is chosen.
    if (sheetList->hasFocus()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(selectedKind >= 0 && selectedKind < kKindCount
                             ? cellRects[selectedKind].adjusted(1, 1, -2, -2)
                             : sheetList->geometry().adjusted(1, 1, -2, -2));
    }
}

void CFishSettingsDlg::SelectKind(int kind) {
    // Clearing the selection leaves the old cell in lastSelectedCell, and an earlier dialog may
    // have left one too. Without this reset, choosing cell 3, clearing and choosing 3 again would
    // look like no change, and the oval would not be repainted.
    if (selectedKind == -1)
        lastSelectedCell = -1;
    selectedKind = kind;
    if (kind != lastSelectedCell) {
        RepaintCell(lastSelectedCell);
        RepaintCell(kind);
    }
    lastSelectedCell = selectedKind;
    sheetList->ChosenChanged();
}

// A click selects the cell under it; one below the pictures' area (or
// beside the sheet, where a wider font makes the dialog wider than the
// pictures) clears the selection.
void CFishSettingsDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (selectedKind == -1)
        lastSelectedCell = -1;
    if (at.y() > kClearBelowY || at.x() >= kColumns * cellWidth) {
        // The cell that held the oval is repainted without it, since selectedKind is -1 by the
        // time painting happens.
        RepaintCell(lastSelectedCell);
        selectedKind = -1;
        sheetList->ChosenChanged();
        return;
    }
    // Whole-number division gives column and row: with cells of 100 x 90, a click at (250, 100)
    // gives 2 + 1 * 5, cell 7. A result of 15..24 is stored as the selection too, but it gets no
    // oval, and Add and Delete ignore it.
    const int cell = at.x() / cellWidth + at.y() / cellHeight * kColumns;
    selectedKind = cell;
    if (cell != lastSelectedCell && cell >= 0 && cell <= kLastClickableCell) {
        RepaintCell(lastSelectedCell);
        RepaintCell(cell);
    }
    lastSelectedCell = selectedKind;
    sheetList->ChosenChanged();
}

// Qt sends a press before the double click, so a left double click adds to the cell just selected
// by that press. A right press selects nothing, so a right double click lowers the kind chosen
// earlier, wherever the pointer is.
void CFishSettingsDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        Add();
    else if (event->button() == Qt::RightButton)
        Delete();
    else
        QDialog::mouseDoubleClickEvent(event);
}
