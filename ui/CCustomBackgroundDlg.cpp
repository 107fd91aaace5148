// The custom background dialog (see the header). Every control stands where
// the dialog template puts it, in dialog units.
#include "ui/CCustomBackgroundDlg.h"
#include "platform/qt/KeyboardFocus.h"

#include "platform/qt/FileNameText.h"
#include "settings/AquariumSettings.h"
#include "ui/CHoverCheck.h"
#include "ui/CPictureButton.h"
#include "ui/CaptionRoom.h"
#include "ui/CheckLabel.h"
#include "ui/ColorRef.h"
#include "ui/DialogPlacement.h"
#include "ui/DialogUnits.h"
#include "ui/FileChooserDialog.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTableWidget>
#include <tuple>

namespace {

constexpr int kStateColumnWidth = 50; // pixels

QTableWidgetItem* CentredItem(const QString& text, Qt::ItemFlags flags) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(flags);
    return item;
}

std::unique_ptr<SlideshowSession> StartedSession(PictureTextureFunctions textures) {
    auto session = std::make_unique<SlideshowSession>(std::move(textures));
    session->Start();
    return session;
}

} // namespace

CCustomBackgroundDlg::CCustomBackgroundDlg(PictureTextureFunctions textures, QWidget* parent)
    : CCustomBackgroundDlg(StartedSession(std::move(textures)), nullptr, parent) {}

CCustomBackgroundDlg::CCustomBackgroundDlg(SlideshowSession& shared, QWidget* parent)
    : CCustomBackgroundDlg(nullptr, &shared, parent) {}

CCustomBackgroundDlg::CCustomBackgroundDlg(std::unique_ptr<SlideshowSession> own, SlideshowSession* shared,
                                           QWidget* parent)
    : QDialog(parent), ownSession(std::move(own)), session(ownSession ? *ownSession : *shared),
      slideshow(session.Slideshow()) {
    // A popup with caption, system menu and close box, above the topmost
    // aquarium; while shown it does not keep the program alive on its own.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Custom Background - Vornarium 1.0"));
    setFont(DialogFont(9));
    CreateControls();
    GrowCaptionsIntoRoom(*this); // a translated caption may need more than the template gives
    OnInitDialog();
}

void CCustomBackgroundDlg::CreateControls() {
    const DialogUnits units(font());
    setFixedSize(units.Size(248, 135));

    auto check = [this, &units](int x, int y, int width, int height) {
        auto* control = new CHoverCheck(QString(), this);
        units.Place(control, x, y, width, height);
        return control;
    };
    auto button = [this, &units](const char* text, int x, int y, int width, int height) {
        auto* control = new CPictureButton(tr(text), this);
        control->setAutoDefault(false); // Enter does nothing, whichever button has the focus
        units.Place(control, x, y, width, height);
        return control;
    };

    checks.ownList = check(8, 10, 9, 10);
    checks.repeatOne = check(94, 12, 10, 9);
    checks.repeatAll = check(147, 12, 10, 9);
    checks.random = check(199, 12, 10, 9);
    checks.SetLook();
    // Each check's label stands the check buttons' own gap right of its
    // indicator, on the indicator's middle line, and names it for screen
    // readers; the template's label positions leave these gaps uneven.
    const std::pair<CHoverCheck*, const char*> labels[] = {{checks.ownList, QT_TR_NOOP("Use your own image")},
                                                           {checks.repeatOne, QT_TR_NOOP("Repeat One")},
                                                           {checks.repeatAll, QT_TR_NOOP("Repeat All")},
                                                           {checks.random, QT_TR_NOOP("Random ")}};
    for (const auto& [control, text] : labels) {
        auto* item = new CheckLabel(tr(text), control, this);
        item->adjustSize();
        const QRect indicator = control->IndicatorRect().translated(control->pos());
        const int middle = indicator.top() + indicator.height() / 2;
        item->move(indicator.right() + 1 + CHoverCheck::kTextGap, middle - item->height() / 2);
        control->setAccessibleName(tr(text).trimmed());
        item->setAccessibleName(control->accessibleName());
    }

    list = new QTableWidget(0, 2, this);
    units.Place(list, 10, 26, 231, 87);

    intervalBox = new QLineEdit(this);
    intervalBox->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), intervalBox));
    units.Place(intervalBox, 204, 118, 24, 12);
    // "Interval", the box's text and "S" on one baseline: the labels take
    // the box's height, and both centre their text in it.
    for (const auto& [text, x, width] :
         {std::tuple{QT_TR_NOOP("Interval"), 176, 27}, std::tuple{QT_TR_NOOP("S"), 231, 8}}) {
        auto* control = new QLabel(tr(text), this);
        const QRect cell = units.Rect(x, 118, width, 12);
        control->setGeometry(cell.left(), intervalBox->y(), cell.width(), intervalBox->height());
        control->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    addImageButton = button(QT_TR_NOOP("Add Image"), 7, 117, 50, 11);
    removeImageButton = button(QT_TR_NOOP("Remove Image"), 63, 117, 51, 11);
    removeAllButton = button(QT_TR_NOOP("Remove All"), 119, 117, 50, 11);

    intervalBox->setAccessibleName(tr("Interval in seconds"));
    list->setAccessibleName(tr("Backgrounds"));

    // Tab walks the controls in reading order: the switch and the orders,
    // the list, the buttons below it from the left, then the interval.
    const QList<QWidget*> tabOrder = {checks.ownList, checks.repeatOne, checks.repeatAll,  checks.random,
                                      list,           addImageButton,   removeImageButton, removeAllButton,
                                      intervalBox};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(addImageButton, &QPushButton::clicked, this, &CCustomBackgroundDlg::OnAddImage);
    connect(removeImageButton, &QPushButton::clicked, this, &CCustomBackgroundDlg::OnRemoveImage);
    connect(removeAllButton, &QPushButton::clicked, this, &CCustomBackgroundDlg::OnRemoveAll);
    connect(checks.ownList, &CHoverCheck::clicked, this, &CCustomBackgroundDlg::OnOwnImage);
    checks.ConnectOrders(this, [this](int order) { OnOrder(order); });
    connect(list, &QTableWidget::clicked, this, &CCustomBackgroundDlg::OnClickList);
    connect(list, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetSelectionRange> ranges = list->selectedRanges();
        slideshow.selectedRow = ranges.isEmpty() ? -1 : ranges.first().topRow();
        // A row chosen with the keys shows its picture, as a click does.
        if (keyMovingSelection)
            OnClickList();
    });
    list->installEventFilter(this);
    connect(intervalBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { slideshow.intervalText = text.toStdString(); });
    connect(&session, &SlideshowSession::ticked, this, &CCustomBackgroundDlg::UpdateList);
}

void CCustomBackgroundDlg::OnInitDialog() {
    // The picture list: full-row selection, grid lines, sand background,
    // blue text, two centred columns.
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setTabKeyNavigation(false); // Tab leaves the list for the next control
    list->setShowGrid(true);
    list->setWordWrap(false);
    // A path is not text to edit: the rows take no edit box (one that
    // threw its text away would only mislead).
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    list->setHorizontalHeaderLabels({tr("Backgrounds Directory"), tr("State")});
    // The header spans the whole list: the path column takes what the state
    // column leaves (at least its own width), and a long path is shortened
    // in the middle, where it differs least from its neighbours.
    // A translated state header wider than the column widens it, with a
    // little room either side.
    const int stateHeader = list->horizontalHeader()->fontMetrics().horizontalAdvance(tr("State")) + 4;
    const int stateWidth = stateHeader > kStateColumnWidth ? stateHeader + 6 : kStateColumnWidth;
    list->horizontalHeader()->setMinimumSectionSize(stateWidth);
    list->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
    list->setColumnWidth(1, stateWidth);
    list->setTextElideMode(Qt::ElideMiddle);
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, ToQColor(kListBackground));
    colours.setColor(QPalette::Text, ToQColor(kListText));
    list->setPalette(colours);

    addImageButton->SetTooltipText(tr("Add Aquarium Background"));
    removeImageButton->SetTooltipText(tr("Remove Aquarium Background"));
    removeAllButton->SetTooltipText(tr("Remove All Aquarium Backgrounds"));

    UpdateControls(); // the session's list, order and interval
}

void CCustomBackgroundDlg::ShowCentred(const QScreen* on) {
    PlaceDialog(*this, on); // where it was left, else centred
    show();
    TakeKeyboard(*this);
}

CHoverCheck* CCustomBackgroundDlg::Check(int id) const {
    return id == kOwnImageId ? checks.ownList : checks.Order(id);
}

CPictureButton* CCustomBackgroundDlg::Button(int id) const {
    switch (id) {
    case kAddImageId:
        return addImageButton;
    case kRemoveImageId:
        return removeImageButton;
    case kRemoveAllId:
        return removeAllButton;
    default:
        return nullptr;
    }
}

void CCustomBackgroundDlg::accept() {}

void CCustomBackgroundDlg::reject() {
    hide();
    slideshow.SaveBackgroundSettings();
}

// "Add Image": a picture from the file chooser; the first picture starts the
// slideshow while "Use your own image" is checked.
void CCustomBackgroundDlg::OnAddImage() {
    std::string chosen;
    if (!ChooseFile(this, PictureChooser(),
                    slideshow.rows.empty() ? std::string() : slideshow.rows.back().path, chosen))
        return;
    slideshow.AddChosenPicture(chosen);
    UpdateList();
}

void CCustomBackgroundDlg::OnRemoveImage() {
    slideshow.RemoveSelectedPicture();
    UpdateList();
}

void CCustomBackgroundDlg::OnRemoveAll() {
    slideshow.RemoveAllPictures();
    UpdateList();
}

// The box has toggled itself: on starts the slideshow, off stops it.
void CCustomBackgroundDlg::OnOwnImage(bool checked) {
    slideshow.ownImage = checked;
    if (checked)
        slideshow.StartSlideshow();
    else if (slideshow.slideshowRunning)
        slideshow.StopSlideshow();
    UpdateList();
}

// Exactly one order button stays checked, also after a click on the checked one.
void CCustomBackgroundDlg::OnOrder(int order) {
    slideshow.playOrder = order;
    UpdateControls();
}

// The list's moving keys are handed to it from here, marked, so that the
// selection change they make shows its picture; other keys take their usual
// way (Escape on to the dialog).
bool CCustomBackgroundDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list && event->type() == QEvent::KeyPress && !keyMovingSelection) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            keyMovingSelection = true;
            QCoreApplication::sendEvent(list, event); // this filter lets it through now
            keyMovingSelection = false;
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CCustomBackgroundDlg::OnClickList() {
    if (slideshow.selectedRow < 0)
        return;
    currentPicture = slideshow.ChoosePicture(slideshow.selectedRow, true);
    UpdateList();
}

void CCustomBackgroundDlg::UpdateControls() {
    checks.ownList->SetCheck(slideshow.ownImage);
    checks.ShowOrder(slideshow.playOrder);
    const QString interval = QString::fromStdString(slideshow.intervalText);
    if (intervalBox->text() != interval)
        intervalBox->setText(interval);
    UpdateList();
}

// Rows, texts and selection as the slideshow holds them; only what differs
// is touched, so the 200 ms tick costs nothing while nothing changes.
void CCustomBackgroundDlg::UpdateList() {
    // Removing rows may move the view's selection to a neighbour; the
    // slideshow's selection is the one that holds.
    const int selectedRow = slideshow.selectedRow;
    const int rows = static_cast<int>(slideshow.rows.size());
    if (list->rowCount() != rows)
        list->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        const QString path = FileNameText(slideshow.rows[i].path);
        const QString state = PictureRowState(slideshow.rows[i]);
        QTableWidgetItem* pathItem = list->item(i, 0);
        if (!pathItem)
            list->setItem(i, 0,
                          CentredItem(path, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable));
        else if (pathItem->text() != path)
            pathItem->setText(path);
        QTableWidgetItem* stateItem = list->item(i, 1);
        if (!stateItem)
            list->setItem(i, 1, CentredItem(state, Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        else if (stateItem->text() != state)
            stateItem->setText(state);
    }
    if (selectedRow < 0 && !list->selectedRanges().isEmpty())
        list->clearSelection();
    slideshow.selectedRow = selectedRow;
}
