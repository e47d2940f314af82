/*
 * Lays out rows of sibling widgets at known places, calls MakeRoomForCaptions and compares the
 * resulting geometry. The expected places follow one set of rules: a caption's widget grows to the
 * width it asks for but never shrinks below its design, the outer edge at the fixed end stays put,
 * and the design's gaps are kept. The windows are never shown, as only geometry matters.
 */
#include "CaptionRoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QRect>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tessaly::widgets::MakeRoomForCaptions;
using tessaly::widgets::RowEnd;

// A label whose caption asks for a given width.
class Asking : public QLabel {
public:
    Asking(QWidget* parent, const QRect& design, int wanted)
        : QLabel(QStringLiteral("caption"), parent)
        , wanted_(wanted)
    {
        setGeometry(design);
    }
    // A fixed hint keeps the results independent of the machine's fonts. Its height of 20 appears
    // in no expected rectangle, since rows keep their design height.
    QSize sizeHint() const override { return { wanted_, 20 }; }

private:
    int wanted_;
};

// The three lists run in parallel: entry i of each belongs to the same widget.
struct RowCase {
    const char* what;
    RowEnd fixedEnd;
    // Listed from the fixed end inwards.
    std::vector<QRect> design;
    std::vector<int> wanted;
    std::vector<QRect> placed;
};

TEST(CaptionRoom, AWideCaptionWidensItsWidgetAndTheRowMakesWayFromItsFixedEnd)
{
    // The profile dialog's row: Cancel, OK, Default and Save As, 66 wide
    // with gaps of 6, ending at 473.
    const std::vector<QRect> dialogRow
        = { { 407, 291, 66, 26 }, { 335, 291, 66, 26 }, { 263, 291, 66, 26 }, { 191, 291, 66, 26 } };
    const RowCase cases[] = {
        { "captions that fit keep the design", RowEnd::Right, dialogRow, { 50, 66, 40, 60 }, dialogRow },
        { "the first widens from the fixed edge, the others move along", RowEnd::Right, dialogRow, { 90, 50, 50, 50 },
            { { 383, 291, 90, 26 }, { 311, 291, 66, 26 }, { 239, 291, 66, 26 }, { 167, 291, 66, 26 } } },
        { "one in the middle keeps the gap to the one before it", RowEnd::Right, dialogRow, { 50, 80, 50, 70 },
            { { 407, 291, 66, 26 }, { 321, 291, 80, 26 }, { 249, 291, 66, 26 }, { 173, 291, 70, 26 } } },
        { "a left-fixed row grows to the right", RowEnd::Left, { { 12, 227, 75, 22 }, { 100, 227, 120, 22 } },
            { 92, 100 }, { { 12, 227, 92, 22 }, { 117, 227, 120, 22 } } },
        { "a later one widens into the room its neighbour left", RowEnd::Left,
            { { 12, 227, 75, 22 }, { 100, 227, 120, 22 } }, { 60, 150 },
            { { 12, 227, 75, 22 }, { 100, 227, 150, 22 } } },
    };
    for (const RowCase& rowCase : cases) {
        // Declared before the row so that it is destroyed after it: the widgets leave their parent
        // first and are not deleted twice.
        QWidget window;
        std::vector<std::unique_ptr<Asking>> row;
        for (std::size_t i = 0; i < rowCase.design.size(); ++i)
            row.push_back(std::make_unique<Asking>(&window, rowCase.design[i], rowCase.wanted[i]));
        // The call takes a written-out list, so a new case must have two or four widgets; a third
        // of three would be left out.
        if (row.size() == 4)
            MakeRoomForCaptions({ row[0].get(), row[1].get(), row[2].get(), row[3].get() }, rowCase.fixedEnd);
        else
            MakeRoomForCaptions({ row[0].get(), row[1].get() }, rowCase.fixedEnd);
        std::vector<QRect> placed;
        for (const auto& widget : row)
            placed.push_back(widget->geometry());
        EXPECT_EQ(placed, rowCase.placed) << rowCase.what;
    }
}

TEST(CaptionRoom, AnEditInTheRowMovesAlongButKeepsItsWidth)
{
    QWidget window;
    Asking caption(&window, { 22, 400, 34, 22 }, 50);
    QLineEdit edit(&window);
    edit.setGeometry(56, 400, 86, 22);
    MakeRoomForCaptions({ &caption, &edit }, RowEnd::Left);
    EXPECT_EQ(caption.geometry(), QRect(22, 400, 50, 22));
    // The caption now ends at 22 + 50 = 72, and the design's gap of 0 puts the edit right there.
    EXPECT_EQ(edit.geometry(), QRect(72, 400, 86, 22));
}

} // namespace
