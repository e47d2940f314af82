#pragma once
// The merge window: single sources on the left, merge groups and the
// selected group's sources on the right. The window mirrors a MergeLists;
// the buttons change it and the enabling follows MergeEnabling.

#include "MergeEnabling.h"
#include "MergeLists.h"
#include "TLumoButton.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>
#include <filesystem>
#include <functional>

class TForm_Merge : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Merge(const std::filesystem::path& programFolder, QWidget* parent = nullptr);

    // The lists for one use of the tool; newGroupId gives each new group
    // its TaskId.
    void Load(tessaly::merge::MergeLists lists, std::function<std::int32_t()> newGroupId);
    const tessaly::merge::MergeLists& Lists() const { return lists_; }

    // Never reset while the program runs, so default names go on counting.
    int NextMergedItemNumber = 1;

    QListWidget ListBox1 { this };
    QListWidget ListBox2 { this };
    QListWidget ListBox3 { this };
    // What each list holds.
    QLabel Label_sources { tr("Files in the task list:"), this };
    QLabel Label_groups { tr("Merged files (each becomes one output):"), this };
    QLabel Label_parts { tr("Files of the selected merged file, in order:"), this };
    TLumoButton LumoButton_1 { this };
    TLumoButton LumoButton2 { this };
    QPushButton Button_Merge { tr("Merge"), this };
    QPushButton Button_Split { tr("Split"), this };
    QPushButton Button_MoveUp { tr("Move Up"), this };
    QPushButton Button_MoveDown { tr("Move Down"), this };
    QPushButton Button_OK { tr("OK"), this };
    QPushButton Button_Cancel { tr("Cancel"), this };
    QLineEdit Edit1 { this };

    void Button_MergeClick();
    void Button_SplitClick();
    void LumoButton_1Click();
    void LumoButton2Click();
    void Button_MoveUpClick();
    void Button_MoveDownClick();
    void ListBox1Click();
    void ListBox1Enter();
    void ListBox2Click();
    void ListBox2Enter();
    void ListBox3ClickOrEnter();
    // Places Edit1 over the selected group's line for renaming.
    void ListBox2Rename();
    void Edit1Exit();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowSingles();
    void ShowGroups();
    void ShowSources();
    std::vector<int> SelectedSingles() const;
    tessaly::merge::MergeListFacts Facts() const;
    void Apply(tessaly::merge::MergeEvent event);

    tessaly::merge::MergeLists lists_;
    std::function<std::int32_t()> newGroupId_;
    QIcon sourceIcon_;
    QIcon groupIcon_;
};
