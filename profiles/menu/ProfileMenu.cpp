/*
 * Shows the profiles as a popup of submenus, one per group id, and turns a click on an entry into
 * calls of the hooks. BuildProfileMenu stores the catalog pointer that the later steps index into;
 * until it has run, rebuilding a group and PROMENUClick do nothing. Setup.ini is the shared
 * record: the recent list and the last choice are read from it again whenever they are needed, not
 * kept in members. A click runs from the drawn entry through its action to PROMENUClick, which
 * applies the profile, records it and then refreshes the menu from the file.
 */
#include "ProfileMenu.h"

#include "ChooserPages.h"
#include "IniFile.h"
#include "ProfileMenuEntry.h"
#include "RecentChoice.h"
#include "SetupKeys.h"
#include "ShownProfileTexts.h"
#include "tessaly/common/AssetPaths.h"

#include <QCoreApplication>
#include <QWidgetAction>

namespace {

namespace menu = tessaly::profilemenu;
namespace setup = tessaly::settings::setup;
using tessaly::settings::IniFile;

// The menu draws its own light face over the program's dark skin; group
// items keep to 130 x 25.
constexpr const char* kMenuStyle = R"(
QMenu { background: rgb(248, 248, 248); color: rgb(40, 61, 81); border: 1px solid rgb(160, 172, 184);
    padding: 1px; font-family: "DejaVu Sans Condensed"; }
QMenu::item { padding: 5px 18px 4px 25px; min-width: 87px; }
QMenu::item:selected { background: rgb(40, 118, 212); color: white; }
QMenu::icon { left: 4px; }
QMenu::right-arrow { width: 0; }
)";

} // namespace

ProfileMenu::ProfileMenu(std::filesystem::path programFolder)
    : programFolder_(std::move(programFolder))
{
    PROMenu.setObjectName(QStringLiteral("PROMenu"));
    PROMenu.setStyleSheet(QString::fromUtf8(kMenuStyle));
    for (int id = 0; id < menu::kGroupCount; ++id) {
        // Owned by PROMenu, like the actions the groups hold.
        auto* group = new QMenu(QCoreApplication::translate("ChooserPages", menu::GroupCaption(id).c_str()), &PROMenu);
        group->setObjectName(QString::fromStdString(menu::GroupName(id)));
        const QString icon = QString::fromStdString((programFolder_ / tessaly::assets::categoryIconPath(id)).string());
        group->setIcon(QIcon(icon));
        connect(group, &QMenu::aboutToShow, this, &ProfileMenu::MarkLastClick);
        PROMenu.addMenu(group);
        // Each slot is filled here, so Group() can dereference its pointer without a check for ids
        // from 0 to kGroupCount - 1.
        groups_[static_cast<std::size_t>(id)] = group;
    }
}

ProfileMenu::~ProfileMenu() = default;

void ProfileMenu::BuildProfileMenu(
    const std::vector<TFormat>& catalog, int catalogCount, const std::vector<int>& userProfiles)
{
    // Only the address is kept, and it must be set before the loop because FillGroup looks each
    // entry's profile up through it.
    catalog_ = &catalog;
    const std::vector<int> recent = tessaly::chooser::ReadRecentSlots(IniFile(SetupIni()));
    for (const menu::MenuGroup& group : menu::BuildMenuGroups(catalog, catalogCount, recent, userProfiles))
        FillGroup(group.id, group.entries);
}

void ProfileMenu::Popup(QPoint screenPoint)
{
    // The chooser records its choices too: the recent group is read afresh.
    RebuildRecentGroup();
    // Comes after the rebuild, which has just replaced the recent group's entries with new ones.
    MarkLastClick();
    PROMenu.popup(screenPoint);
}

// The new entries get their mark when the group next opens, through aboutToShow.
void ProfileMenu::RebuildUserGroup(const std::vector<int>& userProfiles)
{
    if (catalog_ != nullptr)
        FillGroup(menu::kUserGroup, menu::UserEntries(userProfiles, *catalog_));
}

void ProfileMenu::RebuildRecentGroup()
{
    if (catalog_ != nullptr)
        FillGroup(
            menu::kRecentGroup, menu::RecentEntries(tessaly::chooser::ReadRecentSlots(IniFile(SetupIni())), *catalog_));
}

void ProfileMenu::FillGroup(int groupId, const std::vector<menu::MenuEntry>& entries)
{
    QMenu& group = Group(groupId);
    // Later, not at once: the entry that was clicked is still handling its
    // click while the recent group is listed anew.
    for (QAction* old : group.actions()) {
        // actions() returned a list of its own, so removing from the group does not disturb the
        // loop.
        group.removeAction(old);
        old->deleteLater();
    }
    const ProfilePictures pictures(programFolder_);
    for (std::size_t position = 0; position < entries.size(); ++position) {
        const menu::MenuEntry& entry = entries[position];
        // The index is not checked here; entries must hold valid catalog indexes.
        const TFormat& profile = (*catalog_)[static_cast<std::size_t>(entry.profileIndex)];
        const QString caption = tessaly::profiles::ShownName(profile);
        auto* action = new QWidgetAction(&group);
        auto* drawn = new ProfileMenuEntry(
            caption, tessaly::profiles::ShownDescription(profile).toStdString(), pictures.Load(profile.Icon));
        // The action takes ownership of the drawn entry, so deleting the action later deletes
        // both.
        action->setDefaultWidget(drawn);
        action->setObjectName(QString::fromStdString(menu::EntryName(entry)));
        action->setText(caption);
        action->setToolTip(caption);
        connect(drawn, &ProfileMenuEntry::clicked, action, &QAction::trigger);
        // Captures plain numbers by value, since the entries vector may be gone by the time of the
        // click.
        connect(action, &QAction::triggered, this,
            [this, groupId, position = static_cast<int>(position), profile = entry.profileIndex] {
                CloseMenus();
                PROMENUClick(groupId, position, profile);
            });
        group.addAction(action);
    }
    group.menuAction()->setEnabled(!entries.empty());
}

void ProfileMenu::MarkLastClick()
{
    const IniFile setupIni(SetupIni());
    const std::string root = setupIni.ReadString(setup::kLastClick, setup::kRoot, "");
    // With no record the position is -1, which equals no entry's position, so nothing is marked.
    const int subitem = setupIni.ReadInteger(setup::kLastClick, setup::kSubitem, -1);
    for (int id = 0; id < menu::kGroupCount; ++id) {
        const QList<QAction*> actions = Group(id).actions();
        const bool chosenGroup = root == menu::GroupName(id);
        for (qsizetype position = 0; position < actions.size(); ++position) {
            auto* action = qobject_cast<QWidgetAction*>(actions[position]);
            if (auto* drawn = action ? qobject_cast<ProfileMenuEntry*>(action->defaultWidget()) : nullptr)
                drawn->SetLastChosen(chosenGroup && position == subitem);
        }
    }
}

void ProfileMenu::CloseMenus()
{
    for (QMenu* group : groups_)
        group->hide();
    PROMenu.hide();
}

void ProfileMenu::PROMENUClick(int groupId, int position, int profile)
{
    // With 12 profiles, 0 to 11 pass while -1 and 12 return before any hook is called.
    if (catalog_ == nullptr || profile < 0 || profile >= static_cast<int>(catalog_->size()))
        return;
    if (hooks_.hasSelection && !hooks_.hasSelection())
        return;
    const int took = hooks_.applyProfile ? hooks_.applyProfile(profile) : 0;
    if (took > 0) {
        // Recording comes before the two refreshes below, because both read Setup.ini.
        if (hooks_.recordChoice)
            hooks_.recordChoice(profile, menu::GroupName(groupId), position);
        RebuildRecentGroup();
        MarkLastClick();
    }
    // Runs even when no task took the profile, since applyProfile may already have set the state
    // that this hook releases.
    if (hooks_.finishChoice)
        hooks_.finishChoice();
}
