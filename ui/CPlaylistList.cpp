#include "ui/CPlaylistList.h"

#include "settings/AquariumSettings.h"

#include <QStyledItemDelegate>
#include <QTimerEvent>

namespace {

constexpr int kPollMs = 200;

// Rows draw as usual, the playing one with green text, selected or not.
class PlayingRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.parent().isValid() && index.row() == PlayingRow) {
            option->palette.setColor(QPalette::Text, CPlaylistList::kPlayingColour);
            option->palette.setColor(QPalette::HighlightedText, CPlaylistList::kPlayingColour);
        }
    }
};

} // namespace

CPlaylistList::CPlaylistList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new PlayingRowDelegate(this));
    pollTimer = startTimer(kPollMs);
}

void CPlaylistList::timerEvent(QTimerEvent* event) {
    if (event->timerId() != pollTimer) {
        QTreeWidget::timerEvent(event);
        return;
    }
    if (PlayingRow != paintedPlayingRow) {
        paintedPlayingRow = PlayingRow;
        viewport()->update();
    }
}
