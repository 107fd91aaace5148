/*
 * Renders a picture button into an image and compares single pixels with the colours its drawing
 * rules give. The fixture places it beside a second button, which holds the keyboard focus so that
 * the first can be seen unfocused. Hover, focus and pressed states are set directly, and each grab
 * shows whatever states are on at that moment, so states have to be undone before the next case.
 * The last test leaves drawing aside and counts clicks and checks the tooltip switch.
 */
#include "ui/CPictureButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kWidth = 120, kHeight = 30;
constexpr int kFace = kHeight - 2 * CPictureButton::kEdge; // h of the band formula

QColor Pixel(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// RGB32 has no transparency, so pixels come back opaque and can be compared exactly with plain
// colours.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the text's dark pixels.
QRect InkBox(const QImage& image) {
    // Uniting a null rectangle with a pixel gives just that pixel, so an image without ink returns
    // an empty box. The outermost four rows and columns on each side are skipped to keep the black
    // outline out of the box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 80 && x > 3 && x < image.width() - 4 && y > 3 &&
                y < image.height() - 4)
                box |= QRect(x, y, 1, 1);
    return box;
}

class PictureButtonTest : public testing::Test {
protected:
    void SetUp() override {
        window.resize(kWidth + 20, kHeight + 20);
        // The window is the parent of both buttons and deletes them; the fixture's pointers own
        // nothing.
        button = new CPictureButton("Add", &window);
        button->setGeometry(10, 10, kWidth, kHeight);
        other = new CPictureButton("Other", &window);
        other->setGeometry(10, 45, kWidth, kHeight);
        window.show();
        // A widget has the focus only while its window is active, so this comes before setFocus.
        QApplication::setActiveWindow(&window);
        other->setFocus();
    }
    void Hover() {
        // The button sits at (10, 10) in the window, so local point (5, 5) is (15, 15) there. The
        // hover lasts until a leave event is sent.
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(button, &enter);
    }

    QWidget window;
    CPictureButton* button = nullptr;
    CPictureButton* other = nullptr;
};

// Each face row shows band floor(63 y / h) with the colour rule of its state.
TEST_F(PictureButtonTest, FaceRowsFollowTheBandFormulaInEveryState) {
    struct Case {
        const char* state;
        bool hover, focus, pressed;
    };
    for (const Case& c : {Case{"normal", false, false, false}, Case{"hover", true, false, false},
                          Case{"focus", false, true, false}, Case{"pressed", false, false, true}}) {
        SCOPED_TRACE(c.state);
        if (c.hover)
            Hover();
        if (c.focus)
            button->setFocus();
        // Sets the pressed look without a mouse event, so neither the focus nor a click gets mixed
        // in.
        button->setDown(c.pressed);
        const QImage face = Grab(*button);
        const bool emphasis = c.focus || c.pressed;
        for (int y : {4, 10, 17, 24}) { // inside the border, clear of the text
            // Multiplying before the integer division gives the floor: row 10 shows band 630 /
            // kFace. Focus and pressed share the emphasised colours.
            const QColor expected = CPictureButton::BandColour(63 * y / kFace, c.hover, emphasis);
            EXPECT_EQ(Pixel(face, 8, y), expected) << "row " << y;
        }
        // Clears pressed, focus and hover in turn, so that the next case starts from the plain
        // look.
        button->setDown(false);
        other->setFocus();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
    }
    // Spot values of the rule itself: band 36 normal, hovering and emphasised.
    EXPECT_EQ(CPictureButton::BandColour(36, false, false), QColor(193, 193, 198));
    EXPECT_EQ(CPictureButton::BandColour(36, true, true), QColor(196, 196, 193));
    EXPECT_EQ(CPictureButton::BandColour(36, false, true), QColor(193, 193, 196));
}

TEST_F(PictureButtonTest, BorderPensShowWhileHoveringOrFocused) {
    // Column 20 is not the middle: it keeps the top and bottom probes left of the caption, which
    // stands right of column 60.
    const int midX = 20, midY = kHeight / 2;
    // The order is left, right, top, bottom, and the pen arrays are indexed in the same order.
    auto edges = [&](const QImage& image) {
        return std::array<QColor, 4>{
            Pixel(image, CPictureButton::kEdge, midY), Pixel(image, kWidth - CPictureButton::kEdge - 1, midY),
            Pixel(image, midX, CPictureButton::kEdge), Pixel(image, midX, kHeight - CPictureButton::kEdge)};
    };
    const QImage normal = Grab(*button);
    EXPECT_EQ(Pixel(normal, kWidth / 2, 0), QColor(Qt::black)); // the outline
    EXPECT_EQ(Pixel(normal, 0, kHeight / 2), QColor(Qt::black));
    for (const QColor& colour : edges(normal))
        for (const auto& pen : CPictureButton::kHoverPens)
            EXPECT_NE(colour, pen.colour);

    button->setFocus();
    auto focused = edges(Grab(*button));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(focused[i], CPictureButton::kFocusPens[i].colour) << "edge " << i;

    // The focus set above is still on, so both states hold at once.
    Hover(); // hovering wins over the focus
    auto hovered = edges(Grab(*button));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(hovered[i], CPictureButton::kHoverPens[i].colour) << "edge " << i;
    // The pens are 3, 3, 2 and 2 pixels wide.
    const QImage image = Grab(*button);
    // The 3-pixel left pen reaches one pixel past its line at kEdge, so kEdge + 1 has its colour
    // and kEdge + 2 does not. The 2-pixel top pen covers kEdge - 1 and kEdge only.
    EXPECT_EQ(Pixel(image, CPictureButton::kEdge + 1, midY), CPictureButton::kHoverPens[0].colour);
    EXPECT_NE(Pixel(image, CPictureButton::kEdge + 2, midY), CPictureButton::kHoverPens[0].colour);
    EXPECT_EQ(Pixel(image, midX, CPictureButton::kEdge - 1), CPictureButton::kHoverPens[2].colour);
    EXPECT_NE(Pixel(image, midX, CPictureButton::kEdge + 1), CPictureButton::kHoverPens[2].colour);
}

TEST_F(PictureButtonTest, TextStandsRightOfCentreAndMovesWhilePressed) {
    const QRect normal = InkBox(Grab(*button));
    ASSERT_FALSE(normal.isEmpty());
    EXPECT_NEAR(normal.center().x(), kWidth / 2 + CPictureButton::kTextOffset, 2);
    EXPECT_NEAR(normal.center().y(), kHeight / 2, 3);
    button->setDown(true);
    // The whole caption moves one pixel right and down; a change in its size would fail here too.
    EXPECT_EQ(InkBox(Grab(*button)), normal.translated(1, 1));
    button->setDown(false);

    // On a narrow button the caption keeps within the face.
    button->setText("Delete");
    button->resize(48, kHeight);
    const QRect narrow = InkBox(Grab(*button));
    EXPECT_LE(narrow.right(), 48 - CPictureButton::kEdge);
}

TEST_F(PictureButtonTest, DoubleClickCountsAsTwoClicksAndTooltipCanBeSwitchedOff) {
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    // A double click arrives as press, release, double-click press, release.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    // The plain click counts one and the double-click press with its release counts the other. A
    // button that ignored the double-click press would stop at 1.
    EXPECT_EQ(clicks, 2);

    // Without a second argument the tooltip is active; passing false switches it off even though a
    // text is given.
    button->SetTooltipText("Add Fish");
    EXPECT_TRUE(button->IsTooltipActive());
    EXPECT_EQ(button->TooltipText(), "Add Fish");
    button->SetTooltipText("Add Fish", false);
    EXPECT_FALSE(button->IsTooltipActive());
}

} // namespace
