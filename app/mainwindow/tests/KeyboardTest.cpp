// The main window from the keyboard: the menu's keys, and Tab through the
// image buttons, which then answer Space.

#include "ListedTasks.h"

#include "SourcePicker.h"

#include <QTest>

#include <memory>
#include <vector>

namespace {

// Counts the times the open dialog would have been shown; always cancelled.
class CountingPicker : public tessaly::sources::SourcePicker {
public:
    explicit CountingPicker(int& filesAsked)
        : filesAsked_(filesAsked)
    {
    }
    std::optional<QStringList> PickFiles(QWidget*) override
    {
        ++filesAsked_;
        return std::nullopt;
    }
    std::optional<tessaly::sources::PickedFolder> PickFolder(QWidget*) override { return std::nullopt; }

private:
    int& filesAsked_;
};

class MainWindowKeys : public ShownProgram {
protected:
    void SetUp() override
    {
        Form1().Adder.UsePicker(std::make_unique<CountingPicker>(filesAsked));
        ShowActive();
    }

    int filesAsked = 0;
};

TEST_F(MainWindowKeys, MenuItemsShowTheirKeys)
{
    EXPECT_EQ(Form1().Menu.N1231->shortcut().toString(), "Ctrl+O");
    EXPECT_EQ(Form1().Menu.Remove2->shortcut().toString(), "Del");
}

TEST_F(MainWindowKeys, DeleteRemovesTheSelectedTasksOnly)
{
    tessaly::tasklist::TaskList& list = Form1().TaskList1;
    AddTask({ "a.mp4" });
    const QModelIndex second = AddTask({ "b.mp4" });
    AddTask({ "c.mp4" });
    const QModelIndex fourth = AddTask({ "d.mp4" });
    list.SelectOnly(second);
    list.Selection().select(fourth, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Form1().Tree1.setFocus();

    QTest::keyClick(&Form1().Tree1, Qt::Key_Delete);
    ASSERT_EQ(list.Model().TopLevelCount(), 2);
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(0)).Caption, "a.mp4");
    EXPECT_EQ(list.Model().Record(list.Model().TopLevel(1)).Caption, "c.mp4");

    // With nothing selected, Remove is off and Delete does nothing.
    list.Selection().clearSelection();
    ASSERT_FALSE(Form1().Menu.Remove2->isEnabled());
    QTest::keyClick(&Form1().Tree1, Qt::Key_Delete);
    EXPECT_EQ(list.Model().TopLevelCount(), 2);
}

TEST_F(MainWindowKeys, CtrlOAddsFilesFromAnywhereInTheWindow)
{
    for (QWidget* focus : std::vector<QWidget*> { &Form1().Tree1, &Form1().SettingsPanel.Channels }) {
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
    }
    EXPECT_EQ(filesAsked, 2);
}

TEST_F(MainWindowKeys, TabReachesAddRemoveAndConvertWhichSpacePresses)
{
    AddTask({ "a.mp4" });
    ASSERT_TRUE(Form1().LumoButton_remove.isEnabled());
    ASSERT_TRUE(Form1().LumoButton_RUN.isEnabled());
    Form1().Tree1.setFocus();
    std::vector<QWidget*> reached;
    for (int press = 0; press < 40 && reached.size() < 3; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        if (focus == &Form1().LumoButton_ADD1 || focus == &Form1().LumoButton_remove
            || focus == &Form1().LumoButton_RUN)
            reached.push_back(focus);
    }
    EXPECT_EQ(reached,
        (std::vector<QWidget*> { &Form1().LumoButton_ADD1, &Form1().LumoButton_remove, &Form1().LumoButton_RUN }));

    Form1().LumoButton_ADD1.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Form1().LumoButton_ADD1, Qt::Key_Space);
    EXPECT_EQ(filesAsked, 1);
    Form1().LumoButton_remove.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Form1().LumoButton_remove, Qt::Key_Return);
    EXPECT_EQ(Form1().TaskList1.Model().TopLevelCount(), 0);
}

} // namespace
