#include "PaintedWords.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using tessaly::widgets::FittedWordFont;
using tessaly::widgets::PaintedWord;
using tessaly::widgets::PaintedWordsLayer;

// A word keeps the design's size where it fits and is made smaller until it
// fits where it does not, so no language's word is cut off at its place's
// edge.
TEST(PaintedWords, AWordTooLongForItsPlaceIsDrawnSmallerUntilItFits)
{
    const struct {
        const char* text;
        double width;
        int pixelSize;
        bool bold;
        bool keepsSize;
    } cases[] = {
        { "Sample Rate:", 80, 11, false, true },
        { "Basic Info", 434, 12, true, true },
        { "Échantillonnage :", 80, 11, false, false },
        { "Allgemeine Informationen über die Quelldatei", 200, 12, true, false },
        { "采样率：", 80, 11, false, true },
    };
    for (const auto& c : cases) {
        const PaintedWord word { QString::fromUtf8(c.text), QRectF(0, 0, c.width, 20), c.pixelSize, c.bold };
        const QFont font = FittedWordFont(word);
        EXPECT_EQ(font.pixelSize() == c.pixelSize, c.keepsSize) << c.text;
        EXPECT_LE(font.pixelSize(), c.pixelSize) << c.text;
        EXPECT_EQ(font.bold(), c.bold) << c.text;
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(word.text), c.width) << c.text;
    }
}

// What the layer paints over its window is what painting the words there
// directly gives, and it lets clicks through to the window's controls.
TEST(PaintedWords, TheLayerPaintsTheWordsUnderTheWindowsControlsAndTakesNoClicks)
{
    QWidget window;
    window.resize(200, 60);
    window.setStyleSheet(QStringLiteral("background: #1c2638;"));
    QPushButton button(QStringLiteral("OK"), &window);
    button.setGeometry(150, 30, 40, 24);
    const std::vector<PaintedWord> words { { QStringLiteral("Name:"), QRectF(10, 4, 80, 20), 11, false,
        QColor(0xb9, 0xb9, 0xb9) } };
    PaintedWordsLayer layer(window, words);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.resize(220, 60);
    EXPECT_EQ(layer.geometry(), window.rect()) << "the layer covers its window";

    const QImage shown = window.grab(QRect(0, 0, 100, 28)).toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.fill(QColor(0x1c, 0x26, 0x38));
    {
        QPainter painter(&expected);
        tessaly::widgets::PaintWords(painter, words);
    }
    EXPECT_EQ(shown, expected);

    bool clicked = false;
    QObject::connect(&button, &QPushButton::clicked, [&clicked] { clicked = true; });
    EXPECT_EQ(window.childAt(button.geometry().center()), &button);
    EXPECT_EQ(window.childAt(QPoint(20, 14)), nullptr) << "the words are no target of the mouse";
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(clicked);
}

} // namespace
