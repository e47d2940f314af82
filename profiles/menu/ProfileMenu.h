#pragma once
// The popup profile menu PROMenu: a second way to pick a profile besides
// the chooser panel. Its groups stand for the categories (0 the recent
// profiles, 14 the user profiles) and show their category pictures; its
// entries are drawn with the profile's picture, name and description.
//
// The menu knows nothing of the task list or the settings panel: applying a
// profile and recording the choice go through ProfileMenuHooks, the same
// steps the chooser takes.

#include "ProfileMenuLayout.h"
#include "TFormat.h"

#include <QMenu>
#include <QObject>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ProfileMenuHooks {
    // Whether any task is selected.
    std::function<bool()> hasSelection;
    // Holds PanelUpdating and applies the profile to the selected tasks and
    // the settings panel; returns how many tasks took it.
    std::function<int(int profile)> applyProfile;
    // What the chooser records for a choice: the profile bar, [LastClick]
    // Root and Subitem, and, for a new current profile, the recent list.
    std::function<void(int profile, const std::string& root, int subitem)> recordChoice;
    // Repaints the task list, releases PanelUpdating and enables the
    // Advanced button and "Profile Settings".
    std::function<void()> finishChoice;
};

class ProfileMenu : public QObject {
    Q_OBJECT

public:
    explicit ProfileMenu(std::filesystem::path programFolder);
    ~ProfileMenu() override;

    void SetHooks(ProfileMenuHooks hooks) { hooks_ = std::move(hooks); }

    // Start-up: the fifteen groups from the catalog, the recent list of
    // Setup.ini and the user profiles (catalog indexes, newest first). The
    // catalog must outlive the menu.
    void BuildProfileMenu(const std::vector<TFormat>& catalog, int catalogCount, const std::vector<int>& userProfiles);
    // Opens the menu at the screen point.
    void Popup(QPoint screenPoint);
    // Lists the user profiles anew after a save.
    void RebuildUserGroup(const std::vector<int>& userProfiles);
    // Choosing the entry at position (0-based) of the group, which applies
    // catalog index profile.
    void PROMENUClick(int groupId, int position, int profile);

    // The submenu of a group.
    QMenu& Group(int groupId) { return *groups_[static_cast<std::size_t>(groupId)]; }

    QMenu PROMenu;

private:
    void FillGroup(int groupId, const std::vector<tessaly::profilemenu::MenuEntry>& entries);
    void RebuildRecentGroup();
    // Marks the entry [LastClick] names, the way the menu shows it.
    void MarkLastClick();
    void CloseMenus();
    std::filesystem::path SetupIni() const { return programFolder_ / "Setup.ini"; }

    std::filesystem::path programFolder_;
    const std::vector<TFormat>* catalog_ = nullptr;
    std::array<QMenu*, tessaly::profilemenu::kGroupCount> groups_ {};
    ProfileMenuHooks hooks_;
};
