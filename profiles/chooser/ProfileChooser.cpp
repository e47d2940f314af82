/*
 * Opens, runs and closes the chooser over its host window and carries a choice through to the bar
 * and the settings file. Events of the bar and the panel arrive through eventFilter, those of the
 * canvas through its callbacks. The handlers change Pages, CurrentPage and the engine's hover,
 * repaint the shared image and start Ani, which steps the page until it comes to rest.
 * BuildChooserPages has to run before the panel can open, since a press on the bar is ignored
 * while catalog_ is null.
 */
#include "ProfileChooser.h"

#include "ChooserPainting.h"
#include "IniFile.h"
#include "PageAnimation.h"
#include "RecentChoice.h"
#include "SetupKeys.h"
#include "ShownProfileTexts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace chooser = tessaly::chooser;
namespace setup = tessaly::settings::setup;
using tessaly::settings::IniFile;
using tessaly::settings::IniWriteError;

namespace {
const char* const kAddVideoFirst
    = QT_TRANSLATE_NOOP("ProfileChooser", "Please add video first (Click the “Add” button).");
const char* const kSelectVideo = QT_TRANSLATE_NOOP(
    "ProfileChooser", "For change output format, please select one or more video files in the list box.");
} // namespace

// Members are initialized in the order the class declares them: BarPictures must come before
// programFolder_, which moves the parameter away, and pictures_ after it, since it copies the
// stored path.
ProfileChooser::ProfileChooser(QWidget& host, QLabel& profileBar, std::filesystem::path programFolder)
    : PRO_MENU(&host)
    , BarPictures(ProfileBarPictures::Load(programFolder))
    , profile_bar(profileBar)
    , programFolder_(std::move(programFolder))
    , pictures_(programFolder_)
{
    PRO_MENU.setObjectName(QStringLiteral("PRO_MENU"));
    PRO_MENU.setFrameStyle(QFrame::Panel | QFrame::Raised);
    PRO_MENU.setStyleSheet(
        QStringLiteral("QFrame#PRO_MENU { background: rgb(237, 238, 242); border: 1px solid rgb(173, 174, 179); }"));
    // Moves over the margin around the canvas close the chooser.
    PRO_MENU.setMouseTracking(true);
    PRO_MENU.installEventFilter(this);
    PRO_MENU.hide();

    Menu_Canvas.SetBitmap(&ChooserBitmap);
    Menu_Canvas.OnMouseMove = [this](int x, int y) { Menu_CanvasMouseMove(x, y); };
    Menu_Canvas.OnMouseDown = [this](int x, int y) { Menu_CanvasMouseDown(x, y); };
    Menu_Canvas.OnMouseUp = [this] { Menu_CanvasMouseUp(); };

    // Each tick takes one step, so this interval sets the pace of the animation.
    Ani.setInterval(1);
    connect(&Ani, &QTimer::timeout, this, &ProfileChooser::AniTimer);

    profile_bar.installEventFilter(this);
    WireKeys();
}

ProfileChooser::~ProfileChooser()
{
    // The bar is held by reference and is not destroyed with the chooser; its events must not
    // reach members that are being torn down.
    profile_bar.removeEventFilter(this);
    // The engines refer to the bitmap; they go first.
    for (TMYPages& page : Pages)
        page.Engine.reset();
}

void ProfileChooser::BuildChooserPages(const std::vector<TFormat>& catalog)
{
    // Only the address is kept: the catalog must outlive the chooser's use of it, and its order
    // must not change, because sprites and recent slots name profiles by index.
    catalog_ = &catalog;
    const std::vector<int> recent = chooser::ReadRecentSlots(IniFile(SetupIni()));
    const std::vector<int> categories = CategoryIds(catalog);
    for (int index = 0; index < chooser::kPageCount; ++index) {
        TMYPages& page = Pages[static_cast<std::size_t>(index)];
        SetPageTab(page, index);
        page.Engine = MakePageEngine(ChooserBitmap);
        AddPageSprites(*page.Engine, chooser::PageProfiles(index, recent, categories), catalog, pictures_);
    }
    // SetPageTab cleared Selected on every page, so the start page is marked after the loop.
    CurrentPage = chooser::kStartPage;
    Pages[static_cast<std::size_t>(CurrentPage)].Selected = true;

    PRO_MENU.resize(chooser::kPanelWidth, chooser::kPanelHeight);
    Menu_Canvas.setGeometry(chooser::kCanvasLeft, chooser::kCanvasTop, chooser::kCanvasWidth, chooser::kCanvasHeight);

    CurrentProfile = IniFile(SetupIni()).ReadInteger(setup::kProFiles, setup::kDefault, 0);
    // A hand-edited or stale Default falls back to the reader's default
    // rather than naming a profile that is not there.
    if (CurrentProfile < 0 || CurrentProfile >= static_cast<int>(catalog.size()))
        CurrentProfile = 0;
    // With an empty catalog CurrentProfile is 0 but names no profile, so the category and name
    // stay as they were.
    if (!catalog.empty()) {
        const TFormat& current = catalog[static_cast<std::size_t>(CurrentProfile)];
        CurrentCategory = current.categoryid;
        CurrentProfileName = tessaly::profiles::ShownName(current);
    }
    DrawProfileBar(BarStrip::Normal);
}

void ProfileChooser::DrawProfileBar(BarStrip strip)
{
    profile_bar.setPixmap(QPixmap::fromImage(RenderProfileBar(
        BarPictures, profile_bar.size(), strip, CurrentCategory, CurrentProfileName, profile_bar.font())));
    // The bar shows its profile as a picture only.
    profile_bar.setAccessibleName(tr("Output profile: ") + CurrentProfileName);
}

// Changes what the bar shows but not CurrentProfile: RecordChoice calls this first and still needs
// the previous choice to tell whether N is a new one.
void ProfileChooser::ShowProfileInBar(int profileIndex)
{
    if (catalog_ == nullptr || profileIndex < 0 || profileIndex >= static_cast<int>(catalog_->size()))
        return;
    const TFormat& profile = (*catalog_)[static_cast<std::size_t>(profileIndex)];
    CurrentCategory = profile.categoryid;
    CurrentProfileName = tessaly::profiles::ShownName(profile);
    DrawProfileBar(BarStrip::Normal);
}

void ProfileChooser::profile_barMouseEnter()
{
    DrawProfileBar(BarStrip::Hot);
}

void ProfileChooser::profile_barMouseLeave()
{
    DrawProfileBar(BarStrip::Normal);
}

void ProfileChooser::profile_barMouseUp(Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        DrawProfileBar(BarStrip::Normal);
}

void ProfileChooser::profile_barMouseDown(Qt::MouseButton button)
{
    if (button == Qt::RightButton || catalog_ == nullptr)
        return;
    // Asked before the hooks, so that a second press closes the panel even if the tasks or the
    // selection are gone by then. Enter, Return and Space on the bar come here too, as a left
    // press.
    if (IsOpen()) {
        HidePanel();
        return;
    }
    // A hook that is not set counts as a yes, here and for the selection below.
    if (hooks_.hasTasks && !hooks_.hasTasks()) {
        if (hooks_.showInformation)
            hooks_.showInformation(QCoreApplication::translate("ProfileChooser", kAddVideoFirst));
        return;
    }
    if (hooks_.hasSelection && !hooks_.hasSelection()) {
        if (hooks_.showInformation)
            hooks_.showInformation(QCoreApplication::translate("ProfileChooser", kSelectVideo));
        return;
    }
    PRO_MENU.move(chooser::kPanelLeft, chooser::kPanelTop);
    PRO_MENU.show();
    PRO_MENU.raise();
    // Restarted before the first paint, so that the panel does not show the state the page was
    // left in.
    Pages[static_cast<std::size_t>(CurrentPage)].Engine->Restart();
    PaintCanvas();
    Ani.start();
    dismissal_.Arm();
}

void ProfileChooser::PaintCanvas()
{
    const TSpriteEngine* engine = Pages[static_cast<std::size_t>(CurrentPage)].Engine.get();
    if (engine == nullptr)
        return;
    PaintChooser(ChooserBitmap, Menu_Canvas.size(), Pages, *engine, Menu_Canvas.devicePixelRatioF());
    // This only queues a paint event; the canvas copies the image when that event arrives.
    Menu_Canvas.update();
}

void ProfileChooser::AniTimer()
{
    // Ticking a page at rest would repaint the same picture a thousand times
    // a second.
    if (!StepPage(*Pages[static_cast<std::size_t>(CurrentPage)].Engine)) {
        // From here on, whatever changes the hover or the page must start the timer again, or the
        // pictures stay still.
        Ani.stop();
        return;
    }
    PaintCanvas();
}

void ProfileChooser::WakeAnimation()
{
    // Starting a running timer begins its interval anew, so without this check a quick run of
    // pointer moves could keep putting off the next step.
    if (!Ani.isActive())
        Ani.start();
}

void ProfileChooser::ClearHot()
{
    for (TMYPages& page : Pages)
        page.Hot = false;
}

void ProfileChooser::Menu_CanvasMouseMove(int X, int Y)
{
    PointerInChooser = true;
    // A changed hover grows or shrinks its picture on the next step.
    WakeAnimation();
    ClearHot();
    if (chooser::InTabStrip(X, Y)) {
        const int tab = chooser::TabAt(X, Y);
        if (tab >= 0)
            Pages[static_cast<std::size_t>(tab)].Hot = true;
        PaintCanvas();
        return;
    }
    // The last argument is false for a move and true for a press; a move needs just the hover, so
    // the result is dropped.
    Pages[static_cast<std::size_t>(CurrentPage)].Engine->HitTest(X, Y, false);
    PaintCanvas();
}

void ProfileChooser::Menu_CanvasMouseDown(int X, int Y)
{
    if (chooser::InTabStrip(X, Y)) {
        for (TMYPages& page : Pages)
            page.Selected = false;
        const int tab = chooser::TabAt(X, Y);
        if (tab >= 0) {
            // Pressing the tab of the page already shown does not restart its animation.
            if (tab != CurrentPage)
                Pages[static_cast<std::size_t>(tab)].Engine->Restart();
            CurrentPage = tab;
            Pages[static_cast<std::size_t>(tab)].Selected = true;
        }
        PaintCanvas();
        Ani.start();
        return;
    }
    const int chosen = Pages[static_cast<std::size_t>(CurrentPage)].Engine->HitTest(X, Y, true);
    if (chosen < 0) {
        PaintCanvas();
        Ani.start();
        return;
    }
    // The engine must not be used after this call: recording the choice can replace it when the
    // recent page is the one shown.
    ChooseProfile(chosen);
}

void ProfileChooser::Menu_CanvasMouseUp()
{
    if (!IsOpen())
        PointerInChooser = false;
}

void ProfileChooser::PRO_MENUMouseMove()
{
    CloseWithoutChoice();
}

void ProfileChooser::CloseWithoutChoice()
{
    // A move over the margin counts as leaving only once the pointer has been on the canvas;
    // otherwise crossing the margin on the way in would close the chooser.
    if (PointerInChooser)
        HidePanel();
}

void ProfileChooser::HidePanel()
{
    // Asked before hiding, because a widget loses the focus when it is hidden. Giving the focus to
    // the bar then draws its hot strip through FocusIn.
    const bool keyboardInChooser = Menu_Canvas.hasFocus();
    keyPicture_ = -1;
    PRO_MENU.hide();
    if (keyboardInChooser)
        profile_bar.setFocus(Qt::OtherFocusReason);
    Ani.stop();
    PointerInChooser = false;
    dismissal_.Disarm();
    // Called last, when the timer, the pointer flag and the dismissal are already reset.
    if (hooks_.closed)
        hooks_.closed();
}

void ProfileChooser::ChooseProfile(int N)
{
    if (catalog_ == nullptr || N < 0 || N >= static_cast<int>(catalog_->size()))
        return;
    if (hooks_.applyProfile)
        hooks_.applyProfile(N);
    // The page title is copied into a string here, and N is recorded both as the profile and as
    // the item clicked.
    RecordChoice(N, Pages[static_cast<std::size_t>(CurrentPage)].Title.toStdString(), N);
    if (hooks_.finishChoice)
        hooks_.finishChoice();
    HidePanel();
}

void ProfileChooser::RecordChoice(int N, const std::string& lastClickRoot, int lastClickSubitem)
{
    ShowProfileInBar(N);
    // Lets the bar show the new name before the settings file is written. Timers and input
    // handlers can run in here as well, so hold no reference to an engine across it.
    QCoreApplication::processEvents();

    // A settings file that cannot be written is reported, but the choice is
    // still finished: the panel closes and the settings panel is not left
    // locked.
    try {
        const IniFile setupIni(SetupIni());
        chooser::WriteLastClick(setupIni, lastClickRoot, lastClickSubitem);
        // Choosing the current profile again records the click but leaves the recent list alone:
        // with CurrentProfile 5, choosing 5 stops here, while choosing 8 updates the list and
        // rebuilds its page.
        if (N != CurrentProfile) {
            UpdateRecentList(N);
            RebuildRecentPage();
        }
    } catch (const IniWriteError& error) {
        if (hooks_.showError)
            hooks_.showError(QString::fromStdString(error.what()));
    }
}

void ProfileChooser::UpdateRecentList(int N)
{
    // Set ahead of the write, so the new value holds even if writing the list throws.
    CurrentProfile = N;
    chooser::UpdateRecentList(IniFile(SetupIni()), N);
}

void ProfileChooser::RebuildRecentPage()
{
    TMYPages& recent = Pages[chooser::kRecentPage];
    // The assignment destroys the old engine with its sprites; the slots are then read back from
    // the file UpdateRecentList has just written.
    recent.Engine = MakePageEngine(ChooserBitmap);
    const std::vector<int> recentSlots = chooser::ReadRecentSlots(IniFile(SetupIni()));
    // Needs catalog_ to be set, which ChooseProfile checks on its way here.
    AddPageSprites(*recent.Engine, chooser::RecentProfiles(recentSlots), *catalog_, pictures_);
}

bool ProfileChooser::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &PRO_MENU) {
        // Only the margin reports here, 8 pixels at the left, top and right and 2 at the bottom:
        // the canvas accepts its own moves, so they do not travel up to the panel.
        if (event->type() == QEvent::MouseMove)
            PRO_MENUMouseMove();
        return false;
    }
    if (watched == &profile_bar) {
        switch (event->type()) {
        case QEvent::Enter:
            profile_barMouseEnter();
            break;
        case QEvent::Leave:
            profile_barMouseLeave();
            break;
        case QEvent::MouseButtonPress:
            profile_barMouseDown(static_cast<QMouseEvent*>(event)->button());
            break;
        case QEvent::MouseButtonRelease:
            profile_barMouseUp(static_cast<QMouseEvent*>(event)->button());
            break;
        case QEvent::KeyPress:
            // The three press keys are used up here; for any other key the result is false and the
            // bar still gets it.
            return profile_barKey(static_cast<QKeyEvent*>(event)->key());
        case QEvent::FocusIn:
            profile_barMouseEnter();
            break;
        case QEvent::FocusOut:
            // While the pointer is over the bar it stays hot without the focus.
            if (!profile_bar.underMouse())
                profile_barMouseLeave();
            break;
        default:
            break;
        }
    }
    return false;
}
