#include "ui/CPlaylistList.h"

#include <QStyledItemDelegate>

namespace {

// Rows draw as usual, the playing one with green text; selected, it keeps
// the desktop's highlighted text, which is readable on the highlight, and is
// set in bold instead.
class PlayingRowDelegate : public QStyledItemDelegate {
public:
    explicit PlayingRowDelegate(CPlaylistList* list) : QStyledItemDelegate(list), list(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!index.parent().isValid() && index.row() == list->PlayingRow()) {
            option->palette.setColor(QPalette::Text, CPlaylistList::kPlayingColour);
            if (option->state & QStyle::State_Selected)
                option->font.setBold(true);
        }
    }

private:
    const CPlaylistList* list;
};

} // namespace

CPlaylistList::CPlaylistList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new PlayingRowDelegate(this));
}

void CPlaylistList::SetPlayingRow(int row) {
    if (row == playingRow)
        return;
    playingRow = row;
    // Rows are painted on the viewport, not on the list widget itself.
    viewport()->update();
}
