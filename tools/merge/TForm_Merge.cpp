/*
 * Handles the merge window's clicks, keys and focus changes by changing one MergeLists and then
 * redrawing the list boxes from it. Row numbers in the boxes are used directly as indexes into
 * those lists, so a box must be refilled after each change to its list. The group being worked on
 * is remembered in lists_.selectedGroup, apart from the highlight in ListBox2, which is dropped
 * whenever another list gets the focus. Load has to run before the window is shown for a use, and
 * the caller reads the outcome through Lists.
 */
#include "TForm_Merge.h"

#include "CaptionRoom.h"
#include "ScaledPicture.h"
#include "tessaly/common/AssetPaths.h"

#include <QKeyEvent>

using tessaly::merge::MergeEvent;

namespace {

QString FromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// An empty value must not be taken for false: it means that this event has no say over the button.
void SetIfGiven(QWidget& widget, const std::optional<bool>& enabled)
{
    if (enabled)
        widget.setEnabled(*enabled);
}

} // namespace

TForm_Merge::TForm_Merge(const std::filesystem::path& programFolder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Merge"));
    setWindowTitle(tr("Merge"));
    // With these flags the title bar has no close button, so the window is left by OK, Cancel or
    // the Escape key.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(688, 436);
    const auto picture = [&](const std::string& relative) {
        return tessaly::widgets::LoadScaledPicture(FromStd((programFolder / relative).string()));
    };
    sourceIcon_ = QIcon(QPixmap::fromImage(picture("pictures/tasklist/normal-0.png")));
    groupIcon_ = QIcon(QPixmap::fromImage(picture("pictures/tasklist/state-2.png")));
    LumoButton_1.SetPicture(picture(tessaly::assets::buttonStripPath("TForm_Merge", "LumoButton_1")));
    LumoButton2.SetPicture(picture(tessaly::assets::buttonStripPath("TForm_Merge", "LumoButton2")));

    ListBox1.setObjectName(QStringLiteral("ListBox1"));
    ListBox2.setObjectName(QStringLiteral("ListBox2"));
    ListBox3.setObjectName(QStringLiteral("ListBox3"));
    Label_sources.setGeometry(16, 4, 300, 16);
    Label_groups.setGeometry(372, 4, 300, 16);
    Label_parts.setGeometry(372, 184, 300, 16);
    Label_sources.setBuddy(&ListBox1);
    Label_groups.setBuddy(&ListBox2);
    Label_parts.setBuddy(&ListBox3);
    ListBox1.setGeometry(16, 22, 300, 299);
    ListBox1.setSelectionMode(QAbstractItemView::ExtendedSelection);
    LumoButton_1.move(324, 130);
    LumoButton2.move(324, 190);
    ListBox2.setGeometry(372, 22, 300, 127);
    ListBox3.setGeometry(372, 202, 300, 119);
    // What a screen reader calls the lists and the arrow buttons, which show
    // no caption.
    ListBox1.setAccessibleName(tr("Sources"));
    ListBox2.setAccessibleName(tr("Merge groups"));
    ListBox3.setAccessibleName(tr("Sources of the group"));
    Edit1.setAccessibleName(tr("Group name"));
    LumoButton_1.setAccessibleName(tr("Move into the group"));
    LumoButton_1.setToolTip(LumoButton_1.accessibleName());
    LumoButton2.setAccessibleName(tr("Move out of the group"));
    LumoButton2.setToolTip(LumoButton2.accessibleName());
    for (QListWidget* list : { &ListBox1, &ListBox2, &ListBox3 })
        list->setIconSize(QSize(16, 16));
    Button_Merge.setGeometry(372, 155, 85, 25);
    Button_Split.setGeometry(465, 155, 85, 25);
    Button_MoveUp.setGeometry(372, 327, 85, 25);
    Button_MoveDown.setGeometry(465, 327, 85, 25);
    Button_OK.setGeometry(516, 395, 75, 25);
    Button_Cancel.setGeometry(597, 395, 75, 25);
    // A translated caption longer than the design's room widens its own
    // button; the rows keep their anchored edge.
    using tessaly::widgets::MakeRoomForCaptions;
    using tessaly::widgets::RowEnd;
    // Each row is listed from its anchored edge inwards, which is why Cancel, the rightmost
    // button, comes before OK.
    MakeRoomForCaptions({ &Button_Merge, &Button_Split }, RowEnd::Left);
    MakeRoomForCaptions({ &Button_MoveUp, &Button_MoveDown }, RowEnd::Left);
    MakeRoomForCaptions({ &Button_Cancel, &Button_OK }, RowEnd::Right);
    for (QPushButton* button : { &Button_Merge, &Button_Split, &Button_MoveUp, &Button_MoveDown })
        button->setEnabled(false);
    Edit1.setObjectName(QStringLiteral("Edit1"));
    Edit1.setFrame(false);
    Edit1.hide();
    // Edit1 is a sibling of ListBox2, not its child, so it must lie on top to be seen over a line
    // of the list.
    Edit1.raise();

    connect(&Button_Merge, &QPushButton::clicked, this, &TForm_Merge::Button_MergeClick);
    connect(&Button_Split, &QPushButton::clicked, this, &TForm_Merge::Button_SplitClick);
    connect(&Button_MoveUp, &QPushButton::clicked, this, &TForm_Merge::Button_MoveUpClick);
    connect(&Button_MoveDown, &QPushButton::clicked, this, &TForm_Merge::Button_MoveDownClick);
    connect(&LumoButton_1, &TLumoButton::OnClick, this, &TForm_Merge::LumoButton_1Click);
    connect(&LumoButton2, &TLumoButton::OnClick, this, &TForm_Merge::LumoButton2Click);
    // The caller rebuilds the task list only for 1. Escape ends the dialog with 0 and so counts as
    // a cancel.
    connect(&Button_OK, &QPushButton::clicked, this, [this] { done(1); });
    connect(&Button_Cancel, &QPushButton::clicked, this, [this] { done(2); });
    // Clicks need their own connections: clicking the row that is already current changes neither
    // selection nor current row, so the signals connected below would stay silent.
    connect(&ListBox1, &QListWidget::itemClicked, this, &TForm_Merge::ListBox1Click);
    connect(&ListBox2, &QListWidget::itemClicked, this, &TForm_Merge::ListBox2Click);
    connect(&ListBox3, &QListWidget::itemClicked, this, &TForm_Merge::ListBox3ClickOrEnter);
    // Keys move the selection and the current row without a click; the
    // buttons follow them as they follow a click. Changes the lists make
    // while another list has the focus are the program's own, not the user's.
    connect(&ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (ListBox1.hasFocus())
            ListBox1Click();
    });
    connect(&ListBox2, &QListWidget::currentRowChanged, this, [this] {
        if (ListBox2.hasFocus())
            ListBox2Click();
    });
    connect(&ListBox3, &QListWidget::currentRowChanged, this, [this] {
        if (ListBox3.hasFocus())
            ListBox3ClickOrEnter();
    });
    connect(&ListBox2, &QListWidget::itemDoubleClicked, this, &TForm_Merge::ListBox2Rename);
    connect(&Edit1, &QLineEdit::editingFinished, this, &TForm_Merge::Edit1Exit);
    for (QWidget* watched : { static_cast<QWidget*>(&ListBox1), static_cast<QWidget*>(&ListBox2),
             static_cast<QWidget*>(&ListBox3), static_cast<QWidget*>(&Edit1) })
        watched->installEventFilter(this);
}

void TForm_Merge::Load(tessaly::merge::MergeLists lists, std::function<std::int32_t()> newGroupId)
{
    lists_ = std::move(lists);
    lists_.selectedGroup = -1;
    newGroupId_ = std::move(newGroupId);
    // An editor still open when the window last closed would otherwise appear again with it.
    Edit1.hide();
    ShowSingles();
    ShowGroups();
    ShowSources();
}

void TForm_Merge::ShowSingles()
{
    ListBox1.clear();
    for (const auto& source : lists_.singles)
        ListBox1.addItem(new QListWidgetItem(sourceIcon_, FromStd(source.path)));
}

void TForm_Merge::ShowGroups()
{
    ListBox2.clear();
    for (const auto& group : lists_.groups)
        ListBox2.addItem(new QListWidgetItem(groupIcon_, FromStd(group.name)));
    // Clearing the box loses its current row, so the highlight is put back from the remembered
    // group; with -1 no row is highlighted.
    if (lists_.selectedGroup >= 0)
        ListBox2.setCurrentRow(lists_.selectedGroup);
}

void TForm_Merge::ShowSources()
{
    ListBox3.clear();
    // Without a selected group there is no list to show and the box stays empty.
    if (const auto* sources = lists_.SelectedSources())
        for (const auto& source : *sources)
            ListBox3.addItem(new QListWidgetItem(sourceIcon_, FromStd(source.path)));
}

// The rows come out in rising order and match the indexes of lists_.singles, because ShowSingles
// adds one item for each single in the same order.
std::vector<int> TForm_Merge::SelectedSingles() const
{
    std::vector<int> rows;
    for (int row = 0; row < ListBox1.count(); ++row)
        if (ListBox1.item(row)->isSelected())
            rows.push_back(row);
    return rows;
}

tessaly::merge::MergeListFacts TForm_Merge::Facts() const
{
    // The values are given by position and must follow the field order of MergeListFacts. A row
    // can be current without being selected, so the group counts as selected only when it is both.
    return { ListBox1.count(), static_cast<int>(SelectedSingles().size()), ListBox1.currentRow() >= 0,
        ListBox2.currentRow() >= 0 && ListBox2.currentItem() && ListBox2.currentItem()->isSelected(), ListBox3.count(),
        ListBox3.currentRow() };
}

void TForm_Merge::Apply(MergeEvent event)
{
    const tessaly::merge::MergeButtons buttons = tessaly::merge::ButtonsFor(event, Facts());
    SetIfGiven(Button_Merge, buttons.merge);
    SetIfGiven(Button_Split, buttons.split);
    SetIfGiven(Button_MoveUp, buttons.moveUp);
    SetIfGiven(Button_MoveDown, buttons.moveDown);
    SetIfGiven(LumoButton_1, buttons.moveIn);
    SetIfGiven(LumoButton2, buttons.moveOut);
}

void TForm_Merge::showEvent(QShowEvent* event)
{
    // Each showing starts with the first single selected, and the buttons are worked out after
    // that so that they count it.
    QDialog::showEvent(event);
    if (ListBox1.count() > 0) {
        ListBox1.setCurrentRow(0);
        ListBox1.item(0)->setSelected(true);
    }
    Apply(MergeEvent::Activated);
}

// The filter sees an event before the widget does. Returning true ends the event there; the rest
// go on to the widget as usual.
bool TForm_Merge::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == &ListBox1)
            ListBox1Enter();
        else if (watched == &ListBox2)
            ListBox2Enter();
        else if (watched == &ListBox3)
            ListBox3ClickOrEnter();
    } else if (event->type() == QEvent::FocusOut && watched == &Edit1) {
        // Qt sends the focus-out before the next widget's focus-in, so the name is stored while
        // ListBox2 still has its current row; ListBox1Enter and ListBox3ClickOrEnter would reset
        // that row to -1.
        Edit1Exit();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == &ListBox2 && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2)
            && ListBox2.currentRow() >= 0) {
            ListBox2Rename();
            // Passed on, Enter could reach the dialog and press its default button.
            return true;
        }
        if (watched == &Edit1
            && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down)) {
            // Moving the focus is what ends the edit: Edit1 loses it, and the focus-out branch
            // above stores the name.
            ListBox2.setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_Merge::Button_MergeClick()
{
    const std::vector<int> selected = SelectedSingles();
    // Checked before an id is drawn, so a click with fewer than two singles selected uses up
    // neither an id nor a default name number.
    if (selected.size() < 2 || !newGroupId_)
        return;
    lists_.Merge(selected, newGroupId_(), NextMergedItemNumber);
    ShowSingles();
    ShowGroups();
    ShowSources();
    // Giving ListBox2 the focus runs ListBox2Enter, which sets the buttons from the lists' state.
    // The two explicit settings below therefore have to come last.
    ListBox2.setFocus();
    ListBox2.setCurrentRow(lists_.selectedGroup);
    Button_Split.setEnabled(true);
    Button_Merge.setEnabled(false);
}

void TForm_Merge::Button_SplitClick()
{
    const int group = ListBox2.currentRow();
    if (group < 0)
        return;
    lists_.Split(group);
    // All three boxes are refilled: the sources return to the left, the group's line goes, and the
    // sources shown may have been its own.
    ShowSingles();
    ShowGroups();
    ShowSources();
    Button_Split.setEnabled(false);
}

void TForm_Merge::LumoButton_1Click()
{
    // Asks the remembered group, not ListBox2's current row, which ListBox1Enter set to -1 when
    // the user went to pick singles.
    if (lists_.selectedGroup < 0 || ListBox1.count() == 0)
        return;
    // Read before ShowSingles clears the box and the current row with it.
    const int current = ListBox1.currentRow();
    lists_.MoveIntoSelected(SelectedSingles());
    ShowSingles();
    ShowSources();
    if (ListBox1.count() == 0) {
        LumoButton_1.setEnabled(false);
        return;
    }
    // Keeps the same row number, or takes the last row when the list has become too short: with
    // three singles left, a current row 1 stays 1 and 4 becomes 2.
    const int next = current >= 0 && current < ListBox1.count() ? current : ListBox1.count() - 1;
    ListBox1.setCurrentRow(next);
    ListBox1.item(next)->setSelected(true);
}

void TForm_Merge::LumoButton2Click()
{
    if (lists_.selectedGroup < 0)
        return;
    const int source = ListBox3.currentRow();
    if (!lists_.MoveOutOfSelected(source))
        return;
    ShowSingles();
    ShowSources();
    // A group must keep two sources, so another may leave only while three or more remain. After
    // one of three has left, the button goes off.
    LumoButton2.setEnabled(ListBox3.count() >= 3);
    // The source that moved up into the gap becomes current, or the last one if the end was
    // removed: row 2 of three becomes row 1 of two.
    ListBox3.setCurrentRow(std::min(source, ListBox3.count() - 1));
    ListBox1.clearSelection();
}

void TForm_Merge::Button_MoveUpClick()
{
    // The refill drops the current row, so the returned index is set again. Repeated clicks then
    // carry the same source on, from row 2 to 1 to 0.
    const int moved = lists_.MoveSource(ListBox3.currentRow(), -1);
    ShowSources();
    ListBox3.setCurrentRow(moved);
    Apply(MergeEvent::SourcesClickedOrEntered);
}

void TForm_Merge::Button_MoveDownClick()
{
    const int moved = lists_.MoveSource(ListBox3.currentRow(), +1);
    ShowSources();
    ListBox3.setCurrentRow(moved);
    // Clicking the button leaves ListBox3 without the focus, where its row signal is ignored, so
    // the buttons are brought up to date here for the new position.
    Apply(MergeEvent::SourcesClickedOrEntered);
}

void TForm_Merge::ListBox1Click()
{
    Apply(MergeEvent::SinglesClicked);
}

void TForm_Merge::ListBox1Enter()
{
    // Only the highlights go. lists_.selectedGroup and the sources shown stay, so the picked
    // singles can still be moved into that group.
    ListBox2.setCurrentRow(-1);
    ListBox3.setCurrentRow(-1);
    Apply(MergeEvent::SinglesEntered);
}

void TForm_Merge::ListBox2Click()
{
    // Turned off first so that it also stays off on the early return, which is taken when the box
    // is cleared while it has the focus.
    Button_Split.setEnabled(false);
    const int row = ListBox2.currentRow();
    if (row < 0)
        return;
    lists_.selectedGroup = row;
    ShowSources();
    Apply(MergeEvent::GroupsClicked);
}

void TForm_Merge::ListBox2Enter()
{
    ListBox1.clearSelection();
    // Selection and current row are separate in Qt, and Facts reports both, so both are reset.
    ListBox1.setCurrentRow(-1);
    ListBox3.setCurrentRow(-1);
    Apply(MergeEvent::GroupsEntered);
}

void TForm_Merge::ListBox3ClickOrEnter()
{
    ListBox1.clearSelection();
    ListBox1.setCurrentRow(-1);
    // The group whose sources are shown stays remembered, and the move buttons go on working on
    // it.
    ListBox2.setCurrentRow(-1);
    Apply(MergeEvent::SourcesClickedOrEntered);
}

void TForm_Merge::ListBox2Rename()
{
    QListWidgetItem* item = ListBox2.currentItem();
    if (item == nullptr)
        return;
    // The rectangle is relative to the list, while Edit1 is placed in the dialog, hence the added
    // list position: a line at 20 in the list at 22 puts the editor at 22 + 20 + 3 = 45.
    const QRect line = ListBox2.visualItemRect(item);
    Edit1.setGeometry(
        ListBox2.x() + line.x() + 2, ListBox2.y() + line.y() + 3, ListBox2.viewport()->width() - 3, line.height() - 2);
    Edit1.setText(item->text());
    Edit1.show();
    Edit1.setFocus();
}

void TForm_Merge::Edit1Exit()
{
    // One edit can end twice, through editingFinished and through the focus-out. The second call
    // finds the editor hidden and does nothing.
    if (!Edit1.isVisible())
        return;
    const int row = ListBox2.currentRow();
    if (row >= 0 && row < static_cast<int>(lists_.groups.size())) {
        // The name goes to both the list and the visible item, which saves a refill and keeps the
        // current row.
        lists_.groups[static_cast<std::size_t>(row)].name = Edit1.text().toStdString();
        ListBox2.item(row)->setText(Edit1.text());
    }
    Edit1.hide();
}
