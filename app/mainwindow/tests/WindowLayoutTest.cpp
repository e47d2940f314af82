// The main window as the skin draws it, with the shipped catalog: every text
// fits its place, the selection and the focus can be seen, and what is drawn
// onto controls keeps its size.

#include "ListedTasks.h"

#include "PanelRules.h"

#include <QHeaderView>
#include <QStyleOptionComboBox>

#include <map>
#include <set>

namespace {

using tessaly::tasklist::TaskListModel;

// Colour distance, the sum of the channels' differences.
int Distance(const QColor& a, const QColor& b)
{
    // Each channel differs by at most 255, so the result runs from 0 for equal colours to 765
    // between black and white. Alpha takes no part.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// How many pixels of the area differ clearly from the colour.
int PixelsApartFrom(const QImage& image, const QRect& area, const QColor& colour)
{
    int apart = 0;
    // QRect's bottom and right are the last row and column inside the area, hence the <= in both
    // loops. The area must lie within the image.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            apart += Distance(image.pixelColor(x, y), colour) > 120 ? 1 : 0;
    return apart;
}

TEST_F(ShownProgram, EveryEntryOfEveryPanelBoxShowsInFull)
{
    ShowActive();
    tessaly::panel::OutputSettingsPanel& panel = Form1().SettingsPanel;
    // A set for each box drops the repeats, so a text that many profiles share is measured once.
    std::map<QComboBox*, std::set<std::string>> entries;
    const auto add = [&](QComboBox& box, const std::string& list) {
        for (const std::string& entry : tessaly::panel::SplitProfileList(list))
            entries[&box].insert(entry);
    };
    // With an empty catalog the loops below would have next to nothing to measure and the test
    // would pass without checking the profiles.
    ASSERT_GT(Parts().ProfileCatalog.size(), 100u) << "the shipped catalog";
    for (const TFormat& profile : Parts().ProfileCatalog) {
        add(panel.Video_size, profile.Resolutions);
        add(panel.video_quality, profile.VideoBitrates);
        add(panel.Video_FrameRate, profile.FrameRates);
        add(panel.Video_Encoder, profile.VideoEnclist.empty() ? "Smart Fit" : profile.VideoEnclist);
        add(panel.Channels, profile.ChannelList);
        add(panel.Audio_Encoder, profile.AudioEnclist.empty() ? "Smart Fit" : profile.AudioEnclist);
        add(panel.audio_quality, profile.AudioBitrates);
        add(panel.Audio_SampleRate, profile.SampleRates);
    }
    // The entries of these boxes are read from the boxes themselves, as they stand after start-up,
    // instead of from the catalog's profiles.
    for (QComboBox* fixed : { &panel.AspectRatio, &panel.Norm, &panel.Audio_Volume, &panel.Subtitle, &panel.Vbr_value })
        for (int item = 0; item < fixed->count(); ++item)
            entries[fixed].insert(fixed->itemText(item).toStdString());

    for (const auto& [box, texts] : entries) {
        QStyleOptionComboBox option;
        // initFrom fills in only what all widgets have in common, such as rectangle, state and
        // font metrics, so the combo box's own subControls are set by hand.
        option.initFrom(box);
        option.subControls = QStyle::SC_All;
        // The label is drawn a pixel in from each side of the edit field.
        const int room
            = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width() - 2;
        // EXPECT lets the loop go on after a text that is too wide, so one run names every such
        // text with its box. A text exactly as wide as the room still fits.
        for (const std::string& text : texts)
            EXPECT_LE(box->fontMetrics().horizontalAdvance(QString::fromStdString(text)), room)
                << box->objectName().toStdString() << ": " << text;
    }
}

TEST_F(ShownProgram, VbrStandsClearOfItsLabelAndOfTheNextColumn)
{
    ShowActive();
    const tessaly::panel::OutputSettingsPanel& panel = Form1().SettingsPanel;
    // The label is looked up by its text, so rewording it in the window leaves the pointer null
    // and ends the test at the assertion below.
    const QLabel* label = nullptr;
    for (const QLabel* candidate : Form1().findChildren<QLabel*>())
        if (candidate->text() == QStringLiteral("Video Bit Rate:"))
            label = candidate;
    ASSERT_NE(label, nullptr);
    // Positions are taken relative to the main window, since x() of widgets with different parents
    // could not be compared.
    const auto inWindow
        = [&](const QWidget& widget) { return QRect(widget.mapTo(&Form1(), QPoint(0, 0)), widget.size()); };
    // The end of the drawn text counts, not the label widget's own edge, which may reach further
    // right. This takes the text to start at the label's left edge.
    const int labelTextRight = inWindow(*label).left() + label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_GE(inWindow(panel.VBR_CHECK).left(), labelTextRight + 6);
    EXPECT_LT(inWindow(panel.VBR_CHECK).right(), panel.Channels.x());
}

TEST_F(ShownProgram, TaskListColumnsShowTheirHeadersAndUsualTextsWithEveryColumnInSight)
{
    ShowActive();
    TForm1& form = Form1();
    const QModelIndex rows[] = {
        AddTask({ "Holiday at the lake.mp4", "00:12:41", "318.45 MB" }),
        AddTask({ "Concert recording from the front row, second night.mkv", "01:47:05", "1023.99 MB" }),
        AddTask({ "Evening song.flac", "00:04:12", "28.73 GB", false }),
    };
    TaskListModel& model = form.TaskList1.Model();
    // The records are written to directly and AllRecordsChanged announces the changes in one go
    // afterwards. Handling the pending events then lets the view catch up before its columns are
    // measured.
    model.Record(rows[0]).State = TaskState::Converting;
    model.Record(rows[1]).EstimatedSizeText = "1307.49 MB";
    model.Record(rows[2]).ProfileName = "MP4 Video (H.264)";
    model.AllRecordsChanged();
    QApplication::processEvents();

    QHeaderView& header = *form.Tree1.header();
    // The view's own measure of its cells, public through its base.
    const QAbstractItemView& view = form.Tree1;
    // Columns before Duration are left out of the width checks; from there on each must hold both
    // its header and the widest text the view reports.
    for (int column = TaskListModel::Duration; column < TaskListModel::ColumnCount; ++column) {
        EXPECT_GE(form.Tree1.columnWidth(column), header.sectionSizeHint(column)) << "header of column " << column;
        EXPECT_GE(form.Tree1.columnWidth(column), view.sizeHintForColumn(column)) << "texts of column " << column;
    }
    // Position plus size is the first pixel after the States column, so a column at 500 that is
    // 100 wide needs a viewport of at least 600. The position takes horizontal scrolling into
    // account.
    EXPECT_LE(header.sectionViewportPosition(TaskListModel::States) + header.sectionSize(TaskListModel::States),
        form.Tree1.viewport()->width());
}

TEST_F(ShownProgram, TheSelectedRowShowsItsPicture)
{
    ShowActive();
    TForm1& form = Form1();
    const QModelIndex row = AddTask({ "a.mp4" });
    form.TaskList1.SelectOnly(row);
    // Pending events are handled first, so the grab shows the latest selection and pictures, and
    // the row's rectangle is asked for anew each time.
    const auto drawnRow = [&] {
        QApplication::processEvents();
        return form.Tree1.viewport()->grab(form.Tree1.visualRect(row)).toImage();
    };
    // This has to be grabbed before SetPictures below replaces the icons.
    const QImage withPicture = drawnRow();
    // The same row with a clear picture in its place: what differs is the
    // picture as it shows on the selection.
    const QIcon shown = row.data(Qt::DecorationRole).value<QIcon>();
    // front() on an empty list is undefined, so an icon without any size has to end the test here.
    ASSERT_FALSE(shown.availableSizes().isEmpty());
    // The clear picture gets a size of the real one, which keeps the row's layout the same and
    // lets the two images be compared pixel by pixel.
    QPixmap clear(shown.availableSizes().front());
    clear.fill(Qt::transparent);
    // Every icon in both sets is made clear, so it does not matter which one the row picks.
    form.TaskList1.Model().SetPictures(std::vector<QIcon>(2, QIcon(clear)), std::vector<QIcon>(6, QIcon(clear)));
    form.TaskList1.Model().AllRecordsChanged();
    const QImage withoutPicture = drawnRow();
    // The loop below reads both images at the same coordinates, which needs equal sizes.
    ASSERT_EQ(withPicture.size(), withoutPicture.size());
    int standingOut = 0;
    for (int y = 0; y < withPicture.height(); ++y)
        for (int x = 0; x < withPicture.width(); ++x)
            standingOut += Distance(withPicture.pixelColor(x, y), withoutPicture.pixelColor(x, y)) > 120 ? 1 : 0;
    // A picture that melts into the selection colour changes few pixels by more than 120 and fails
    // here.
    EXPECT_GE(standingOut, 30);
}

TEST_F(ShownProgram, ProfileBarKeepsItsLettersWhenATaskIsSelected)
{
    // The reference has to be taken before a task exists. Drawing the same current profile again
    // with a task in the list must then give an identical image.
    const QImage atStart = Form1().profile_bar.pixmap().toImage();
    ShowActive();
    AddTask({ "a.mp4" });
    Parts().Chooser.ShowProfileInBar(Parts().Chooser.CurrentProfile);
    EXPECT_EQ(Form1().profile_bar.pixmap().toImage(), atStart);
}

TEST_F(ShownProgram, OnlyTheFocusedBoxWearsTheAccentAndCheckedBoxesShowATick)
{
    ShowActive();
    tessaly::panel::OutputSettingsPanel& panel = Form1().SettingsPanel;
    const QColor accent(0x29, 0xb6, 0xd8);
    // Boxes the mouse passed over keep their hover look once a popup has
    // closed; they must not look focused.
    panel.Channels.setAttribute(Qt::WA_UnderMouse);
    panel.Subtitle.setAttribute(Qt::WA_UnderMouse);
    // Focus goes to one box only, and the assertion after it matters because a widget has focus
    // only while its window is active.
    panel.AspectRatio.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(panel.AspectRatio.hasFocus());
    // The sample is the leftmost pixel at half height, which lies on the border and away from the
    // corners.
    const auto border = [](QComboBox& box) { return box.grab().toImage().pixelColor(0, box.height() / 2); };
    // The limits leave a gap: below 60 counts as the accent and above 100 as clearly another
    // colour, so a border in between satisfies neither check.
    EXPECT_LT(Distance(border(panel.AspectRatio), accent), 60);
    for (QComboBox* box : { &panel.Channels, &panel.Subtitle, &panel.Norm })
        EXPECT_GT(Distance(border(*box), accent), 100) << box->objectName().toStdString();

    // A tick leaves most of the box's field showing; a filled square none.
    panel.VBR_CHECK.setChecked(true);
    const QImage drawn = panel.VBR_CHECK.grab().toImage();
    // The indicator is taken to be a square at the left edge, as tall as the whole check box.
    const int side = panel.VBR_CHECK.height();
    const QRect indicator(0, 0, side, side);
    // Taking away the pixels that stand apart leaves those close to the accent. With a side of 16,
    // 256 pixels of which 236 stand apart leave 20, which is within the limits; a missing tick
    // falls below them and a filled square goes above.
    const int accentPixels = side * side - PixelsApartFrom(drawn, indicator, accent);
    EXPECT_GT(accentPixels, 4);
    EXPECT_LT(accentPixels, 40);
}

} // namespace
