/*
 * Treats the selection in Image32 as the one source of the crop: RenderCropPreview derives from it
 * the region in source pixels, the numbers in the edits and the cropped picture. Dragging, typing
 * and Default change the selection; while Timer1 runs the next tick shows the result, otherwise
 * the handler renders at once. EditTask runs the modal loop, FormActivate opens the source inside
 * it, and done stops the timer and closes the source after OK and Cancel alike.
 */
#include "TForm_crop.h"

#include "CaptionRoom.h"

#include <QMessageBox>

using tessaly::crop::CropSide;
using tessaly::tools::ViewArea;

namespace {

// Pictures and edits have no side this large.
constexpr int kLargestEdge = 1 << 16;

// Setting a spin box rewrites its text even when the value stays, which
// would wipe out what the user is typing on every tick of the preview.
void ShowValue(QSpinBox& edit, int value)
{
    if (edit.value() != value)
        edit.setValue(value);
}

} // namespace

TForm_crop::TForm_crop(const std::filesystem::path& engineFolder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_crop"));
    setWindowTitle(tr("Crop"));
    // CustomizeWindowHint with just the title hint leaves out the close button, so the user ends
    // the dialog with OK, Cancel or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(615, 365);
    LayOut();
    ConnectHandlers();
    if (!preview_.LoadEngine(engineFolder))
        QMessageBox::warning(nullptr, tr("Warning"), tr("Can not find required files, please reinstall!"));
}

void TForm_crop::LayOut()
{
    Image32.setGeometry(12, 12, 280, 209);
    Image.setGeometry(323, 12, 280, 209);
    Image32.setCursor(Qt::SizeAllCursor);
    PREVIEW_CHECK.setGeometry(12, 227, 120, 20);
    PREVIEW_CHECK.setChecked(true);

    struct EdgeRow {
        const char* caption;
        tessaly::tools::TrackBarEdit& edit;
        int left;
    };
    for (const EdgeRow& row : { EdgeRow { "Left:", edit1, 12 }, EdgeRow { "Right:", edit2, 164 },
             EdgeRow { "Top:", edit3, 316 }, EdgeRow { "Bottom:", edit4, 468 } }) {
        auto* label = new QLabel(QString::fromLatin1(row.caption), this);
        label->setGeometry(row.left, 262, 44, 22);
        label->setBuddy(&row.edit);
        row.edit.setGeometry(row.left + 46, 262, 86, 22);
        // An empty range holds the edits at 0 until FormActivate knows the picture's size.
        row.edit.setRange(0, 0);
        // A typed number counts once it is complete (Enter or leaving the
        // edit), not digit by digit: the minimum-size rule would otherwise
        // rewrite its first digit.
        row.edit.setKeyboardTracking(false);
    }
    auto* sizeLabel = new QLabel(tr("Cropped area size:"), this);
    sizeLabel->setGeometry(12, 296, 110, 22);
    auto* times = new QLabel(QStringLiteral("X"), this);
    times->setGeometry(206, 296, 14, 22);
    times->setAlignment(Qt::AlignCenter);
    for (QSpinBox* size : { &edit_x, &edit_y }) {
        size->setReadOnly(true);
        size->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // A QSpinBox stops at 99 by default and would cut off a size such as 640.
        size->setRange(0, kLargestEdge);
        size->setFocusPolicy(Qt::NoFocus);
    }
    edit_x.setGeometry(124, 296, 80, 22);
    edit_y.setGeometry(222, 296, 80, 22);
    edit_x.setAccessibleName(tr("Cropped width"));
    edit_y.setAccessibleName(tr("Cropped height"));

    Button_Default.setGeometry(12, 332, 75, 25);
    Button_OK.setGeometry(444, 332, 75, 25);
    Button_Cancel.setGeometry(528, 332, 75, 25);
    // A translated caption longer than the design's room widens its own
    // widget; the rows keep their anchored edge.
    using tessaly::widgets::MakeRoomForCaptions;
    using tessaly::widgets::RowEnd;
    MakeRoomForCaptions({ &PREVIEW_CHECK }, RowEnd::Left);
    MakeRoomForCaptions({ sizeLabel, &edit_x, times, &edit_y }, RowEnd::Left);
    MakeRoomForCaptions({ &Button_Default }, RowEnd::Left);
    MakeRoomForCaptions({ &Button_Cancel, &Button_OK }, RowEnd::Right);
    Button_OK.setDefault(true);
    Timer1.setInterval(50);
}

void TForm_crop::ConnectHandlers()
{
    connect(&Timer1, &QTimer::timeout, this, &TForm_crop::Timer1Timer);
    connect(&Image32, &tessaly::tools::RubberBandView::SelectionMoved, this, &TForm_crop::Image32SelectionMoved);
    connect(&PREVIEW_CHECK, &QCheckBox::clicked, this, &TForm_crop::PREVIEW_CHECKClick);
    connect(&Button_Default, &QPushButton::clicked, this, &TForm_crop::Button_DefaultClick);
    connect(&Button_OK, &QPushButton::clicked, this, &TForm_crop::Button_OKClick);
    connect(&Button_Cancel, &QPushButton::clicked, this, &TForm_crop::reject);
    for (CropSide side : { CropSide::Left, CropSide::Right, CropSide::Top, CropSide::Bottom })
        connect(&EdgeEdit(side), &QSpinBox::valueChanged, this, [this, side] { EdgeEditChange(side); });
}

bool TForm_crop::EditTask(TTree& task)
{
    // task_ is set only while exec runs. FormActivate is queued and may arrive after that; it
    // takes null to mean there is nothing to edit.
    task_ = &task;
    const bool accepted = exec() == QDialog::Accepted;
    task_ = nullptr;
    return accepted;
}

void TForm_crop::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation may close the window again, which only the running modal
    // loop can take.
    QTimer::singleShot(0, this, &TForm_crop::FormActivate);
}

void TForm_crop::FormActivate()
{
    if (task_ == nullptr || !isVisible())
        return;
    if (preview_.Open(task_->SourcePath, sourcePicture_) != tessaly::tools::PreviewOpening::Opened) {
        reject();
        return;
    }
    // RenderCropPreview reads shownPicture_, so the first picture serves there until a tick brings
    // another.
    shownPicture_ = sourcePicture_;
    Image32.SetPicture(sourcePicture_);
    Image.SetPicture(sourcePicture_);
    {
        // A lower maximum cuts down a value left from an earlier opening: Right at 1280 becomes
        // 640 for a picture 640 wide. Unblocked, that change would run EdgeEditChange while the
        // other edits still hold the old crop.
        const QSignalBlocker quietLeft(edit1), quietRight(edit2), quietTop(edit3), quietBottom(edit4);
        edit1.setMaximum(sourcePicture_.width());
        edit2.setMaximum(sourcePicture_.width());
        edit3.setMaximum(sourcePicture_.height());
        edit4.setMaximum(sourcePicture_.height());
    }
    const TCropEdges& kept = task_->CropRect;
    // A rectangle without width or height means no crop is stored yet. In a 280 x 209 view,
    // WholeView's right edge 280 then snaps to 279 for a 640 x 480 picture.
    const bool noCropYet = kept.Left == kept.Right || kept.Top == kept.Bottom;
    const TCropEdges& view = task_->CropViewRect;
    const ViewArea placed = noCropYet ? WholeView()
                                      : ViewArea { static_cast<double>(view.Left), static_cast<double>(view.Top),
                                            static_cast<double>(view.Right), static_cast<double>(view.Bottom) };
    Image32.SetSelection(tessaly::crop::SnapToDisplay(placed, Image32.DisplayRect()));
    // The edits and the right view show the crop at once, before the first
    // tick of the preview.
    RenderCropPreview();
    if (PREVIEW_CHECK.isChecked())
        Timer1.start();
}

void TForm_crop::Timer1Timer()
{
    if (rendering_)
        return;
    if (!preview_.Next(shownPicture_))
        return;
    Image32.SetPicture(shownPicture_);
    RenderCropPreview();
}

tessaly::crop::CropView TForm_crop::View() const
{
    const tessaly::tools::ViewRect display = Image32.DisplayRect();
    // The scale is source pixels per view pixel: 640 / 279, about 2.29, for a picture 640 wide
    // shown 279 wide. View pixel 60 is then 137.6, source pixel 138.
    return { display, tessaly::tools::ScaleOf(sourcePicture_.width(), sourcePicture_.height(), display) };
}

void TForm_crop::RenderCropPreview()
{
    rendering_ = true;
    const tessaly::crop::CropPreview preview
        = tessaly::crop::RenderCropPreview(shownPicture_, Image32.Selection(), View());
    region_ = preview.region;
    // setValue emits valueChanged at once. Unguarded, writing Left would run EdgeEditChange with
    // the new Left beside the old Right, and the selection would be set from that mixture.
    editGuard_ = true;
    ShowValue(edit1, region_.Left);
    ShowValue(edit2, region_.Right);
    ShowValue(edit3, region_.Top);
    ShowValue(edit4, region_.Bottom);
    ShowValue(edit_x, region_.Right - region_.Left);
    ShowValue(edit_y, region_.Bottom - region_.Top);
    editGuard_ = false;
    Image.SetPicture(preview.cropped);
    rendering_ = false;
}

tessaly::tools::TrackBarEdit& TForm_crop::EdgeEdit(CropSide side)
{
    switch (side) {
    case CropSide::Left:
        return edit1;
    case CropSide::Right:
        return edit2;
    case CropSide::Top:
        return edit3;
    case CropSide::Bottom:
        return edit4;
    }
    return edit1;
}

TCropEdges TForm_crop::TypedEdges() const
{
    // Filled by position: TCropEdges goes Left, Right, Top, Bottom, whereas ViewArea goes Left,
    // Top, Right, Bottom.
    return { edit1.value(), edit2.value(), edit3.value(), edit4.value() };
}

ViewArea TForm_crop::WholeView() const
{
    return { 0, 0, static_cast<double>(Image32.width()), static_cast<double>(Image32.height()) };
}

void TForm_crop::EdgeEditChange(CropSide side)
{
    if (editGuard_)
        return;
    // Setting the edit runs this handler again for the corrected value; the
    // edit's own range may hold the value back, so the steps below follow in
    // either case.
    tessaly::tools::TrackBarEdit& edit = EdgeEdit(side);
    // A crop must stay more than 10 pixels wide and high; a side typed closer is set 20 from its
    // opposite. With Right at 704, Left 700 becomes 684, while 693 stays.
    const int kept = tessaly::crop::KeepMinimumSize(side, TypedEdges());
    if (kept != edit.value())
        edit.setValue(kept);
    // TypedEdges is read again because the nested call may have rewritten the edits.
    Image32.SetSelection(tessaly::crop::SelectionOfEdges(TypedEdges(), View()));
    if (!Timer1.isActive())
        RenderCropPreview();
}

void TForm_crop::Image32SelectionMoved()
{
    if (!Timer1.isActive())
        RenderCropPreview();
}

void TForm_crop::PREVIEW_CHECKClick()
{
    if (PREVIEW_CHECK.isChecked() && isVisible()) {
        Timer1.start();
        return;
    }
    // The selection may have moved since the last tick, so one more render brings the edits and
    // the right view level with it.
    Timer1.stop();
    RenderCropPreview();
}

void TForm_crop::Button_DefaultClick()
{
    Image32.SetSelection(tessaly::crop::SnapToDisplay(WholeView(), Image32.DisplayRect()));
    if (!Timer1.isActive())
        RenderCropPreview();
}

void TForm_crop::Button_OKClick()
{
    Timer1.stop();
    if (task_ != nullptr) {
        const tessaly::crop::CropView view = View();
        // CropRect and CropEdge are in source pixels, CropViewRect in view pixels. The next
        // FormActivate tests CropRect for a stored crop and restores the selection from
        // CropViewRect, so the two belong together.
        task_->CropRect = region_;
        task_->CropEdge = TypedEdges();
        task_->CropViewRect = tessaly::crop::RoundedViewRect(Image32.Selection());
        task_->CropScaleX = view.scale.X;
        task_->CropScaleY = view.scale.Y;
    }
    accept();
}

void TForm_crop::done(int result)
{
    // accept and reject both end here, Esc and the refusal in FormActivate included, so no tick
    // reaches a closed preview.
    Timer1.stop();
    preview_.Close();
    QDialog::done(result);
}
