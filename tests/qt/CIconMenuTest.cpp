// The popup menu: its items, their owner-drawn look, its icons and the
// command it answers with.
#include "ui/CIconMenu.h"
#include "ui/AquariumPopupMenu.h"
#include "ui/MenuIcons.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

class IconMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "vornarium_qt_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }
};

const IconMenuItem kFishItem = {180, 180, "  Add/Delete Fish"};

// One item drawn on a magenta canvas, so untouched pixels stand out.
QImage DrawnItem(const IconMenuItem* item, bool selected) {
    QImage image(140, 48, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    CIconMenu::DrawItem(painter, image.rect(), item, selected);
    return image;
}

// Where the icon's top-left corner lies in the drawn item: the offset at
// which every fully opaque icon pixel appears unchanged; (-1, -1) if none.
QPoint IconCorner(const QImage& drawn) {
    const QImage icon = LoadMenuIcon(180).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int dy = 0; dy < 24; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
            bool all = true;
            for (int y = 0; y < 24 && all; ++y)
                for (int x = 0; x < 24 && all; ++x)
                    if (qAlpha(icon.pixel(x, y)) == 255)
                        all = drawn.pixel(x + dx, y + dy) == icon.pixel(x, y);
            if (all)
                return {dx, dy};
        }
    return {-1, -1};
}

TEST_F(IconMenuTest, TheFiveItemsInOrder) {
    const struct {
        int id, icon;
        const char* text;
    } expected[] = {{1034, 180, "  Add/Delete Fish"},
                    {1040, 137, "  Aquarium Settings"},
                    {1050, 253, "  Custom Music"},
                    {1052, 232, "  Custom Background"},
                    {1042, 175, "  Exit"}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(kAquariumMenuEntries[i].commandId, expected[i].id);
        EXPECT_EQ(kAquariumMenuEntries[i].item.normalIcon, expected[i].icon);
        EXPECT_EQ(kAquariumMenuEntries[i].item.selectedIcon, expected[i].icon);
        EXPECT_STREQ(kAquariumMenuEntries[i].item.text, expected[i].text);
    }
}

TEST_F(IconMenuTest, ItemsAreOneHundredFortyByFortyEight) {
    CIconMenu menu;
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
        menu.AppendItem(entry.commandId, &entry.item);
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(menu.actionGeometry(actions[i]), QRect(1, 1 + 48 * i, 140, 48)) << "item " << i;
        EXPECT_EQ(CIconMenu::ItemOf(actions[i]), &kAquariumMenuEntries[i].item);
    }
    EXPECT_EQ(menu.size(), QSize(142, 242));
    // The font is fitted so that the widest text ends inside its item.
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
        EXPECT_LE(QFontMetrics(menu.font()).horizontalAdvance(entry.item.text), 140 - 33) << entry.item.text;
    // Screen readers hear the names without the blanks the drawn texts begin with.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&menu);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->childCount(), 5);
    QStringList names;
    for (int i = 0; i < 5; ++i)
        names << panel->child(i)->text(QAccessible::Name);
    EXPECT_EQ(names, (QStringList{"Add/Delete Fish", "Aquarium Settings", "Custom Music", "Custom Background",
                                  "Exit"}));
    menu.close();
}

// A desktop font of 14 points (the default is 9): the rows grow by 14/9 and
// the text stays as much larger, instead of being shrunk back to fit.
TEST_F(IconMenuTest, RowsGrowWithALargerDesktopFont) {
    auto fittedPixels = [] {
        CIconMenu menu;
        for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
            menu.AppendItem(entry.commandId, &entry.item);
        return std::make_pair(menu.ItemSize(), QFontInfo(menu.font()).pixelSize());
    };
    const auto [normalSize, normalPixels] = fittedPixels();
    const QFont desktop = QApplication::font();
    QFont large = desktop;
    large.setPointSize(14);
    QApplication::setFont(large);
    const auto [largeSize, largePixels] = fittedPixels();
    QApplication::setFont(desktop);
    EXPECT_EQ(normalSize, QSize(140, 48));
    EXPECT_EQ(largeSize, QSize(218, 75));
    EXPECT_GE(largePixels, normalPixels * 14 / 9);
}

TEST_F(IconMenuTest, NormalItemHasIconColumnAndLightTextCell) {
    const QImage image = DrawnItem(&kFishItem, false);
    EXPECT_EQ(image.pixel(0, 47), qRgb(219, 216, 209));
    EXPECT_EQ(image.pixel(24, 0), qRgb(219, 216, 209));
    EXPECT_EQ(image.pixel(25, 0), qRgb(249, 248, 247));
    EXPECT_EQ(image.pixel(139, 47), qRgb(249, 248, 247));
    EXPECT_EQ(IconCorner(image), QPoint(3, 12)); // level with the text

    // The text starts 33 pixels in, centred in the height; nothing dark lies
    // between the icon and it.
    int firstDark = 140, top = 48, bottom = -1;
    for (int y = 0; y < 48; ++y)
        for (int x = 28; x < 140; ++x)
            if (qGray(image.pixel(x, y)) < 100)
                firstDark = std::min(firstDark, x), top = std::min(top, y), bottom = std::max(bottom, y);
    EXPECT_GE(firstDark, 33);
    EXPECT_LE(firstDark, 33 + 2 * 8); // two leading blanks, then the A
    EXPECT_NEAR((top + bottom) / 2.0, 24, 3);
}

TEST_F(IconMenuTest, SelectedItemIsFramedBlueGreyWithIconRaised) {
    const QImage image = DrawnItem(&kFishItem, true);
    for (const QPoint edge : {QPoint(0, 0), QPoint(139, 0), QPoint(0, 47), QPoint(139, 47), QPoint(70, 0),
                              QPoint(70, 47), QPoint(0, 30), QPoint(139, 30)})
        EXPECT_EQ(image.pixel(edge), qRgb(0, 0, 0)) << edge.x() << "," << edge.y();
    for (const QPoint inside : {QPoint(1, 1), QPoint(1, 46), QPoint(24, 40), QPoint(138, 46), QPoint(138, 1)})
        EXPECT_EQ(image.pixel(inside), qRgb(177, 185, 207)) << inside.x() << "," << inside.y();
    EXPECT_EQ(IconCorner(image), QPoint(2, 11));
}

TEST_F(IconMenuTest, ItemWithoutDataDrawsNothing) {
    const QImage image = DrawnItem(nullptr, true);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 140; ++x)
            ASSERT_EQ(image.pixel(x, y), QColor(Qt::magenta).rgb());
}

TEST_F(IconMenuTest, IconsAreDistinctVisiblePictures) {
    std::set<QByteArray> seen;
    for (int id : {180, 137, 253, 232, 175}) {
        const QImage icon = LoadMenuIcon(id).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(24, 24)) << id;
        int opaque = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                opaque += qAlpha(icon.pixel(x, y)) > 200;
        EXPECT_GT(opaque, 24 * 24 / 8) << "icon " << id << " is nearly empty";
        EXPECT_LT(opaque, 24 * 24) << "icon " << id << " has no transparent surround";
        seen.insert(QByteArray(reinterpret_cast<const char*>(icon.constBits()), int(icon.sizeInBytes())));
        EXPECT_EQ(LoadMenuIcon(id, 2.0).toImage().size(), QSize(48, 48));
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(LoadMenuIcon(999).isNull());
}

// Keys reach the open menu from a timer, since Track waits until it closes.
// The timer polls until the menu is open, however long a busy machine takes
// to show it. A menu that has not opened within ten seconds fails the test,
// and is closed at once if it opens after all, so the test cannot hang on it.
int TrackWithKeys(QList<Qt::Key> keys) {
    QElapsedTimer waited;
    waited.start();
    bool late = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* menu = QApplication::activePopupWidget();
        if (!late && waited.elapsed() > 10000) {
            late = true;
            ADD_FAILURE() << "the menu did not open within 10 s";
        }
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        if (late) {
            menu->close();
            return;
        }
        for (Qt::Key key : keys)
            QTest::keyClick(menu, key);
    });
    poll.start();
    return RunAquariumPopupMenu(QPoint(200, 150));
}

TEST_F(IconMenuTest, ChosenItemAnswersWithItsCommand) {
    EXPECT_EQ(TrackWithKeys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}), 1040);
    EXPECT_EQ(TrackWithKeys({Qt::Key_Up, Qt::Key_Return}), 1042);
    EXPECT_EQ(TrackWithKeys({Qt::Key_Down, Qt::Key_Escape}), 0);
}

} // namespace
