#pragma once
// The profile chooser: the panel PRO_MENU drawn over the main window with a
// tab per category and the animated pictures of the chosen page, the
// profile bar that opens it, and the recent list kept in Setup.ini.
//
// The main window owns one and reaches it for the shared state
// (CurrentProfile, the bar's category and name). The chooser knows nothing
// of the task list or the settings panel: what it needs of them comes
// through ChooserHooks.

#include "ChooserCanvas.h"
#include "ChooserDismissal.h"
#include "ChooserPages.h"
#include "ProfileBar.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct ChooserHooks {
    // Whether the task list holds any task, and whether any is selected.
    std::function<bool()> hasTasks;
    std::function<bool()> hasSelection;
    // The skinned message box with an OK button.
    std::function<void(const QString& text)> showInformation;
    std::function<void(const QString& text)> showError;
    // Sets PanelUpdating and applies the profile to the selected tasks and
    // the output settings panel.
    std::function<void(int profile)> applyProfile;
    // Repaints the task list, clears PanelUpdating and enables the
    // "Advanced" button and the "Profile Settings" item.
    std::function<void()> finishChoice;
    // The panel went away: what it covered is painted afresh (the preview
    // keeps no stale pixels of it).
    std::function<void()> closed;
};

class ProfileChooser : public QObject {
    Q_OBJECT

public:
    // The panel is created hidden over host; profileBar is the main
    // window's bar, which the chooser draws and listens to.
    ProfileChooser(QWidget& host, QLabel& profileBar, std::filesystem::path programFolder);
    ~ProfileChooser() override;

    void SetHooks(ChooserHooks hooks) { hooks_ = std::move(hooks); }

    // Start-up: the thirteen pages from the catalog and the recent list, the
    // panel's size, the current profile and the bar. The catalog must
    // outlive the chooser; profiles appended to it later are seen by the
    // recent page's rebuild.
    void BuildChooserPages(const std::vector<TFormat>& catalog);
    void DrawProfileBar(BarStrip strip);
    // The bar shows the given profile (a selected task's) on its normal
    // strip; CurrentProfile is left alone. An index outside the catalog
    // changes nothing.
    void ShowProfileInBar(int profileIndex);
    // The whole reaction to choosing catalog index N in the chooser.
    void ChooseProfile(int N);
    // What a choice of profile N records once the profile is applied, here
    // and in the popup profile menu: N in the profile bar, [LastClick] Root
    // and Subitem, and for a new current profile the recent list and page.
    // A settings file that cannot be written is reported.
    void RecordChoice(int N, const std::string& lastClickRoot, int lastClickSubitem);
    // CurrentProfile := N and the recent list of Setup.ini updated.
    void UpdateRecentList(int N);
    // Hides the panel when the pointer was in the chooser: the way out
    // without a choice, also taken when a conversion starts. Esc, a press
    // outside the panel and a second press on the bar close it whatever the
    // pointer did.
    void CloseWithoutChoice();

    // Handlers.
    void profile_barMouseEnter();
    void profile_barMouseLeave();
    void profile_barMouseDown(Qt::MouseButton button);
    void profile_barMouseUp(Qt::MouseButton button);
    void PRO_MENUMouseMove();
    void Menu_CanvasMouseMove(int X, int Y);
    void Menu_CanvasMouseDown(int X, int Y);
    void Menu_CanvasMouseUp();
    // ChooserKeys.cpp: keys on the focused bar and on the open chooser; true
    // when the key was used.
    bool profile_barKey(int key);
    bool Menu_CanvasKey(int key);
    // One animation step and a repaint; a step that moves nothing stops Ani
    // until the pointer moves or a page is shown again.
    void AniTimer();
    // Redraws the off-screen image and copies it to the canvas.
    void PaintCanvas();

    QFrame PRO_MENU;
    ChooserCanvas Menu_Canvas { &PRO_MENU };
    QTimer Ani;
    ProfileBarPictures BarPictures;
    ChooserPageArray Pages;
    QImage ChooserBitmap;

    int CurrentPage = tessaly::chooser::kStartPage;
    int CurrentProfile = 0;
    int CurrentCategory = 0;
    QString CurrentProfileName;
    bool PointerInChooser = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RebuildRecentPage();
    void ClearHot();
    // Hides the panel and stops everything that ran while it was open.
    void HidePanel();
    void WakeAnimation();
    bool IsOpen() const { return !PRO_MENU.isHidden(); }
    // ChooserKeys.cpp.
    void WireKeys();
    void ShowPageFromKeys(int page);
    // The keyboard stands on picture index of the shown page (kept within
    // the page), shown as under the pointer.
    void MoveKeyPicture(int picture);
    std::vector<ChooserItem> CanvasItems() const;
    std::filesystem::path SetupIni() const { return programFolder_ / "Setup.ini"; }

    QLabel& profile_bar;
    std::filesystem::path programFolder_;
    ProfilePictures pictures_;
    const std::vector<TFormat>* catalog_ = nullptr;
    ChooserHooks hooks_;
    // The picture of the shown page the keyboard stands on; -1 for none.
    int keyPicture_ = -1;
    ChooserDismissal dismissal_ { PRO_MENU, profile_bar, [this] { HidePanel(); } };
};
