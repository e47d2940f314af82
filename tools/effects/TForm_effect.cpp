/*
 * Plays a task's source in a modal window, renders the effects on its pictures and writes the
 * outcome into the task's record. EditTask lends the record to the window while exec runs;
 * showEvent makes the threads and queues FormActivate, which opens the source and loads the
 * sliders. From then on timer ticks, slider changes and selection moves lead to
 * RenderEffectPreview, which updates region_ for Button_OKClick. The sliders hold the amounts, and
 * the number boxes follow them. Closing goes through done, which releases the source, the clip and
 * the threads.
 */
#include "TForm_effect.h"

#include "CaptionRoom.h"
#include "EffectPreview.h"
#include "EffectTabs.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTabBar>

using tessaly::effect::kEffectTabs;
using tessaly::tools::ViewArea;

namespace {

// The preview waits for the old-film clip on the main thread: painting goes
// on meanwhile, but no click may close the window under a render.
void PumpPaintingOnly()
{
    // Timer events still get through here, so Timer1 can fire in the middle of a render;
    // rendering_ makes that tick return.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// environment_ refers to the lines, random_ and overlay_, so these members must stay declared
// before it. Its bands pointer is filled in by showEvent.
TForm_effect::TForm_effect(const std::filesystem::path& engineFolder, tessaly::tools::OldFilmLineList& oldFilmLines,
    tessaly::engine::TFFDecoder& overlayProbe, QWidget* parent)
    : QDialog(parent)
    , oldFilmLines_(oldFilmLines)
    , overlayProbe_(overlayProbe)
    , environment_ { oldFilmLines_, random_, &overlay_, PumpPaintingOnly }
{
    setObjectName(QStringLiteral("Form_effect"));
    setWindowTitle(tr("Effect"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(615, 375);
    // LayOut sets the starting values before the handlers are connected, so none of them starts a
    // render here.
    LayOut();
    ConnectHandlers();
    if (!preview_.LoadEngine(engineFolder))
        QMessageBox::warning(nullptr, tr("Warning"), tr("Can not find required files, please reinstall!"));
}

void TForm_effect::LayOut()
{
    using tessaly::widgets::MakeRoomForCaptions;
    using tessaly::widgets::RowEnd;
    Image32.setGeometry(12, 12, 280, 209);
    Image.setGeometry(323, 12, 280, 209);
    Image32.setCursor(Qt::SizeAllCursor);
    Button_Restore.setGeometry(12, 227, 75, 22);
    PREVIEW_CHECK.setGeometry(100, 227, 120, 22);
    PREVIEW_CHECK.setChecked(true);

    constexpr int kTabsPerRow = 6;
    // Integer division gives 98 pixels a button. Tab 8 then lands in column 2 of the second row,
    // at x = 196 and y = 22.
    constexpr int kTabButtonWidth = 591 / kTabsPerRow;
    TabRows.setGeometry(12, 254, 591, 44);
    PageControl1.setGeometry(12, 298, 591, 40);
    PageControl1.tabBar()->hide();
    for (std::size_t i = 0; i < kEffectTabs.size(); ++i) {
        const tessaly::effect::EffectTab& tab = kEffectTabs[i];
        auto* page = new QWidget(&PageControl1);
        EffectTabControls& controls = Tabs[i];
        const QString caption = QCoreApplication::translate("EffectTabs", tab.caption);
        controls.label = new QLabel(QString::fromStdString(tessaly::effect::TabLabel(caption.toStdString())), page);
        controls.label->setGeometry(10, 12, 90, 22);
        controls.edit = new QSpinBox(page);
        controls.edit->setGeometry(100, 12, 64, 22);
        // Wider than some sliders' ranges; EditChange leaves it to the slider to hold the value.
        controls.edit->setRange(-255, 255);
        controls.edit->setValue(0);
        controls.slider = new QSlider(Qt::Horizontal, page);
        controls.slider->setGeometry(176, 12, 300, 22);
        controls.slider->setRange(tab.range.minimum, tab.range.maximum);
        controls.slider->setValue(0);
        // The label names the number box for a screen reader; the slider
        // beside it sets the same amount.
        controls.label->setBuddy(controls.edit);
        controls.slider->setAccessibleName(caption);
        controls.restore = new QPushButton(tr("Restore"), page);
        controls.restore->setGeometry(490, 11, 75, 24);
        // A longer caption widens the button to the left; the slider
        // gives up the room.
        MakeRoomForCaptions({ controls.restore }, RowEnd::Right);
        // With the button at its designed x of 490 this gives 490 - 14 - 176 = 300, the width set
        // above; each pixel the button grows to the left comes off the slider.
        controls.slider->setGeometry(176, 12, controls.restore->x() - 14 - 176, 22);
        PageControl1.addTab(page, caption);
        auto* button = new QPushButton(caption, &TabRows);
        const int place = static_cast<int>(i);
        button->setGeometry(place % kTabsPerRow * kTabButtonWidth, place / kTabsPerRow * 22, kTabButtonWidth, 22);
        button->setCheckable(true);
        button->setChecked(i == 0);
        // The button's id is the page index, which lets idClicked drive setCurrentIndex directly.
        TabButtons.addButton(button, place);
    }
    TabButtons.setExclusive(true);

    Button_Default.setGeometry(12, 342, 75, 25);
    Button_OK.setGeometry(444, 342, 75, 25);
    Button_Cancel.setGeometry(528, 342, 75, 25);
    // A translated caption longer than the design's room widens its own
    // widget; the rows keep their anchored edge.
    MakeRoomForCaptions({ &Button_Restore, &PREVIEW_CHECK }, RowEnd::Left);
    MakeRoomForCaptions({ &Button_Default }, RowEnd::Left);
    MakeRoomForCaptions({ &Button_Cancel, &Button_OK }, RowEnd::Right);
    Button_OK.setDefault(true);
    Timer1.setInterval(50);
}

void TForm_effect::ConnectHandlers()
{
    connect(&Timer1, &QTimer::timeout, this, &TForm_effect::Timer1Timer);
    connect(&TabButtons, &QButtonGroup::idClicked, &PageControl1, &QTabWidget::setCurrentIndex);
    // The way back from page to button. setChecked does not emit idClicked, so the two connections
    // cannot chase each other.
    connect(&PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (QAbstractButton* button = TabButtons.button(index))
            button->setChecked(true);
    });
    connect(&Image32, &tessaly::tools::RubberBandView::SelectionMoved, this, &TForm_effect::Image32SelectionMoved);
    connect(&Button_Restore, &QPushButton::clicked, this, &TForm_effect::Button_RestoreClick);
    connect(&PREVIEW_CHECK, &QCheckBox::clicked, this, &TForm_effect::PREVIEW_CHECKClick);
    connect(&Button_Default, &QPushButton::clicked, this, &TForm_effect::Button_DefaultClick);
    connect(&Button_OK, &QPushButton::clicked, this, &TForm_effect::Button_OKClick);
    connect(&Button_Cancel, &QPushButton::clicked, this, &TForm_effect::reject);
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        connect(Tabs[i].slider, &QSlider::valueChanged, this, [this, i] { SliderChange(i); });
        connect(Tabs[i].edit, &QSpinBox::valueChanged, this, [this, i] { EditChange(i); });
        // Going through the slider also updates the number box and the preview.
        connect(Tabs[i].restore, &QPushButton::clicked, this, [this, i] { Tabs[i].slider->setValue(0); });
    }
}

// Both handlers that write the record test task_, which is set only while exec runs; the caller's
// record must stay in place that long. Button_OKClick has stored the amounts and region by the
// time true is returned.
bool TForm_effect::EditTask(TTree& task, const std::string& sourcePath)
{
    task_ = &task;
    sourcePath_ = sourcePath;
    const bool accepted = exec() == QDialog::Accepted;
    task_ = nullptr;
    return accepted;
}

void TForm_effect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The preview runs the conversion's pipeline, on as many threads.
    if (!bands_) {
        bands_ = std::make_unique<tessaly::tools::BandPool>(tessaly::tools::EffectThreadCount());
        environment_.bands = bands_.get();
    }
    // Activation may close the window again, which only the running modal
    // loop can take.
    QTimer::singleShot(0, this, &TForm_effect::FormActivate);
}

// Runs from the event loop after the window is shown, so the window may be closed again by then;
// the check below covers that. The selection is placed before the sliders move, because each
// slider change renders and writes the current selection into EffectViewRect.
void TForm_effect::FormActivate()
{
    active_ = false;
    if (task_ == nullptr || !isVisible())
        return;
    if (preview_.Open(sourcePath_, shownPicture_) != tessaly::tools::PreviewOpening::Opened) {
        reject();
        return;
    }
    Image32.SetPicture(shownPicture_);
    Image.SetPicture(shownPicture_);
    overlayProbe_.ProbeSeek(tessaly::engine::seek_flags::kBackward, 0);
    scale_ = tessaly::tools::ScaleOf(shownPicture_.width(), shownPicture_.height(), Image32.DisplayRect());

    const TRect& kept = task_->EffectRect;
    const TRect& view = task_->EffectViewRect;
    // An EffectRect without width or height means no region was kept by OK, so the stored view
    // rectangle is not used.
    if (kept.Left == kept.Right || kept.Top == kept.Bottom)
        SelectWholeView();
    else
        Image32.SetSelection({ static_cast<double>(view.Left), static_cast<double>(view.Top),
            static_cast<double>(view.Right), static_cast<double>(view.Bottom) });

    const tessaly::tools::EffectAmounts amounts = tessaly::effect::AmountsOf(*task_);
    // The window is reused, so the sliders may still hold an earlier task's amounts. One that
    // already has the right value emits nothing, which is why a render follows the loop in any
    // case.
    for (std::size_t i = 0; i < kEffectTabs.size(); ++i)
        Tabs[i].slider->setValue(amounts.*kEffectTabs[i].amount);
    // The right view shows the effects at once, before the first tick, and
    // EffectWholeFrame follows the placed selection even when OK comes
    // before any tick.
    active_ = true;
    RenderEffectPreview();
    if (PREVIEW_CHECK.isChecked())
        Timer1.start();
    else
        Timer1.stop();
}

void TForm_effect::Timer1Timer()
{
    if (rendering_)
        return;
    // Without a new picture the views keep what they show, and the next tick tries again.
    if (!preview_.Next(shownPicture_))
        return;
    Image32.SetPicture(shownPicture_);
    RenderEffectPreview();
}

// Walks the same kEffectTabs table as FormActivate, whose member pointers tie each slider to its
// amount, so loading and reading back cannot get out of step.
tessaly::tools::EffectAmounts TForm_effect::Amounts() const
{
    tessaly::tools::EffectAmounts amounts;
    for (std::size_t i = 0; i < kEffectTabs.size(); ++i)
        amounts.*kEffectTabs[i].amount = Tabs[i].slider->value();
    return amounts;
}

// Both the stored view rectangle and region_ come from one reading of the selection. The view
// rectangle is rounded to whole view pixels, while the region is computed from the unrounded
// selection and the scale found at activation.
void TForm_effect::RenderEffectPreview()
{
    if (task_ == nullptr || shownPicture_.width() <= 0)
        return;
    rendering_ = true;
    const ViewArea selection = Image32.Selection();
    const tessaly::tools::ViewRect rounded = tessaly::tools::RoundedSelection(selection);
    task_->EffectViewRect = { rounded.Left, rounded.Top, rounded.Right, rounded.Bottom };
    region_ = tessaly::tools::RegionOfSelection(selection, Image32.DisplayRect(), scale_);
    Image.SetPicture(tessaly::effect::RenderEffectPreview(shownPicture_, region_, Amounts(), environment_));
    if (active_)
        task_->EffectWholeFrame
            = tessaly::effect::CoversWholePicture(region_, shownPicture_.width(), shownPicture_.height());
    rendering_ = false;
}

void TForm_effect::SliderChange(std::size_t tab)
{
    editGuard_ = true;
    Tabs[tab].edit->setValue(Tabs[tab].slider->value());
    editGuard_ = false;
    // The lines are rebuilt before the render so that the preview draws the new set. Their width
    // follows the selection at this moment; moving the selection later does not rebuild them.
    if (tab == tessaly::effect::kOldFilmTab) {
        tessaly::tools::RebuildOldFilmLines(
            oldFilmLines_, Tabs[tab].slider->value(), tessaly::effect::OldFilmLineWidth(Image32.Selection()), random_);
    }
    RenderEffectPreview();
}

// Typing 200 on a slider that ends at 30 moves it to 30, and SliderChange then writes 30 back into
// the box. That write comes back here with editGuard_ set and ends.
void TForm_effect::EditChange(std::size_t tab)
{
    if (editGuard_)
        return;
    // The slider holds the value to its own range and tells only a change.
    Tabs[tab].slider->setValue(Tabs[tab].edit->value());
}

void TForm_effect::Image32SelectionMoved()
{
    // While the timer runs, the next tick picks up the new selection, which saves a render for
    // each mouse move.
    if (!Timer1.isActive())
        RenderEffectPreview();
}

// Takes in the whole widget, including any margin beside the picture; RegionOfSelection turns that
// into source pixels.
void TForm_effect::SelectWholeView()
{
    Image32.SetSelection(
        ViewArea { 0, 0, static_cast<double>(Image32.width()), static_cast<double>(Image32.height()) });
}

void TForm_effect::Button_RestoreClick()
{
    SelectWholeView();
    RenderEffectPreview();
}

void TForm_effect::PREVIEW_CHECKClick()
{
    if (PREVIEW_CHECK.isChecked() && isVisible()) {
        Timer1.start();
        return;
    }
    // Playing stops on the current picture, which is rendered once more; slider changes and
    // selection moves now render on their own.
    Timer1.stop();
    RenderEffectPreview();
}

void TForm_effect::Button_DefaultClick()
{
    // The region is left alone. Each slider that was not at 0 triggers its own render.
    for (EffectTabControls& controls : Tabs)
        controls.slider->setValue(0);
}

void TForm_effect::Button_OKClick()
{
    // Stopped first, so no further tick can replace region_ before it is stored.
    Timer1.stop();
    if (task_ != nullptr) {
        task_->EffectRect = { region_.Left, region_.Top, region_.Right, region_.Bottom };
        task_->EffectScaleX = scale_.X;
        task_->EffectScaleY = scale_.Y;
        tessaly::effect::StoreAmounts(*task_, Amounts());
    }
    accept();
}

// Reached from OK, Cancel and a source that fails to open. The timer stops before the source it
// reads is closed, and environment_ drops its pointer before the thread pool it refers to is
// destroyed. The next showEvent makes a new pool.
void TForm_effect::done(int result)
{
    Timer1.stop();
    preview_.Close();
    overlayProbe_.ProbeClose();
    environment_.bands = nullptr;
    bands_.reset();
    QDialog::done(result);
}
