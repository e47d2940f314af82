/*
 * Runs a modal dialog that edits a copy of a task's clip range, in microseconds, with the main
 * window's player on loan. EditTask copies the task in, blocks in exec and writes the range back
 * after OK. The source is opened only once the modal loop runs, by way of showEvent's timer and
 * FormActivate. From then on range_ is the value that counts: drags, typed times and marks at the
 * playing position change it, and PlaceHandles and ShowRange bring the track and the texts in
 * line. OK and Cancel both pass through done, which stops the player.
 */
#include "TForm_clip.h"

#include "tessaly/common/TimeText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

using namespace tessaly::clip;

namespace {

// Takes microseconds and gives text to the millisecond: 5,500,000 becomes 00:00:05.500.
QString TimeText(std::int64_t timeUs)
{
    return QString::fromStdString(tessaly::FormatTimeText(timeUs));
}

// The main window takes no input while the clip window borrows its player.
class MainWindowDisabled {
public:
    explicit MainWindowDisabled(QWidget& window)
        : window_(window)
    {
        window_.setEnabled(false);
    }
    ~MainWindowDisabled() { window_.setEnabled(true); }
    // A copy would enable the main window again at its own end, while the original still has to
    // keep it disabled.
    MainWindowDisabled(const MainWindowDisabled&) = delete;
    MainWindowDisabled& operator=(const MainWindowDisabled&) = delete;

private:
    QWidget& window_;
};

} // namespace

TForm_clip::TForm_clip(tessaly::engine::TFFPlayer& player, tessaly::preview::PlayerEventRoute& events,
    QWidget& mainWindow, const std::filesystem::path& programFolder, QWidget* parent)
    : QDialog(parent)
    , player_(player)
    , events_(events)
    , mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("Form_clip"));
    setWindowTitle(tr("Clip"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The controls stand at fixed coordinates and do not follow a change of size.
    setFixedSize(440, 567);
    // LayOut comes before the handlers are connected, so nothing it sets on a control can run one
    // of them.
    LayOut(programFolder);
    ConnectHandlers();
}

void TForm_clip::ConnectHandlers()
{
    connect(&LumoButton_start, &TLumoButton::OnMouseDown, this,
        [this](Qt::MouseButton, QPoint position) { LumoButton_startMouseDown(position); });
    connect(&LumoButton_start, &TLumoButton::OnMouseMove, this, &TForm_clip::LumoButton_startMouseMove);
    connect(&LumoButton_start, &TLumoButton::OnMouseUp, this, &TForm_clip::HandleMouseUp);
    connect(&LumoButoon_end, &TLumoButton::OnMouseDown, this,
        [this](Qt::MouseButton, QPoint position) { LumoButoon_endMouseDown(position); });
    connect(&LumoButoon_end, &TLumoButton::OnMouseMove, this, &TForm_clip::LumoButoon_endMouseMove);
    connect(&LumoButoon_end, &TLumoButton::OnMouseUp, this, &TForm_clip::HandleMouseUp);
    connect(&bsSkinButton1, &QPushButton::clicked, this, &TForm_clip::bsSkinButton1Click);
    connect(&bsSkinButton2, &QPushButton::clicked, this, &TForm_clip::bsSkinButton2Click);
    connect(&bsSkinButton3, &QPushButton::clicked, this, &TForm_clip::bsSkinButton3Click);
    // Enter in a time edit takes the typed time, not the whole window's OK.
    connect(&Edit1, &QLineEdit::returnPressed, this, &TForm_clip::bsSkinButton1Click);
    connect(&Edit2, &QLineEdit::returnPressed, this, &TForm_clip::bsSkinButton2Click);
    connect(&LumoButton1, &TLumoButton::OnClick, this, &TForm_clip::LumoButton1Click);
    connect(&LumoButton2, &TLumoButton::OnClick, this, &TForm_clip::LumoButton2Click);
    connect(&LumoButton_play, &TLumoButton::OnClick, this, &TForm_clip::LumoButton_playClick);
    connect(&LumoButton_pause, &TLumoButton::OnClick, this, &TForm_clip::LumoButton_pauseClick);
    connect(&LumoButton_stop, &TLumoButton::OnClick, this, &TForm_clip::LumoButton_stopClick);
    connect(&LumoButton_play1, &TLumoButton::OnClick, this, &TForm_clip::LumoButton_play1Click);
    connect(&SOUND_ON, &TLumoImage::OnClick, this, &TForm_clip::SOUND_ONClick);
    connect(&SOUND_OFF, &TLumoImage::OnClick, this, &TForm_clip::SOUND_OFFClick);
    connect(&SOUND_VOL, &QSlider::valueChanged, this, &TForm_clip::SOUND_VOLChange);
    connect(&bsSkinSlider2, &QSlider::valueChanged, this, &TForm_clip::bsSkinSlider2Change);
    connect(&bsSkinSlider2, &QSlider::sliderReleased, this, &TForm_clip::bsSkinSlider2MouseUp);
    connect(&Button_OK, &QPushButton::clicked, this, &TForm_clip::accept);
    connect(&button_cancel, &QPushButton::clicked, this, &TForm_clip::reject);
}

bool TForm_clip::EditTask(TTree& task)
{
    // One window serves task after task, so the state left by the last one is replaced before the
    // window shows.
    file_ = task.SourcePath;
    clipOn_ = task.ClipOn;
    range_ = { task.ClipStart, task.ClipEnd };
    durationUs_ = 0;
    playRange_ = false;
    dragging_ = false;
    seekInProgress_ = false;
    resumeAfterSeek_ = false;
    ShowStartState();
    bool accepted = false;
    {
        // Leaving the block undoes these steps in reverse: the main window is enabled first, then
        // the player's events go back to it.
        const auto borrowing = events_.Borrow(*this);
        const MainWindowDisabled whileShowing(mainWindow_);
        editing_ = true;
        accepted = exec() == QDialog::Accepted;
        editing_ = false;
    }
    // The range stays in the window until OK, so Cancel changes nothing.
    if (accepted) {
        task.ClipStart = range_.startUs;
        task.ClipEnd = range_.endUs;
    }
    return accepted;
}

void TForm_clip::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Activation may close the window again, which only the running modal
    // loop can take.
    QTimer::singleShot(0, this, &TForm_clip::FormActivate);
}

void TForm_clip::keyPressEvent(QKeyEvent* event)
{
    // Enter in a time edit has taken the typed time (returnPressed); it
    // must not also press the window's OK, which would close the window.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (Edit1.hasFocus() || Edit2.hasFocus())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm_clip::done(int result)
{
    // This runs before exec returns, so the player stops while its events still come to this
    // window.
    player_.Stop(true);
    QDialog::done(result);
}

bool TForm_clip::OpenIntoDisplay(const std::string& file, bool startPaused)
{
    // The player is shared with the main window, so a screen size from its preview must not carry
    // over into this display.
    player_.SetScreenWidth(0);
    player_.SetScreenHeight(0);
    const QSize client = display.contentsRect().size();
    return player_.Open(file, { client.width(), client.height(), display.Presenter() }, startPaused);
}

void TForm_clip::FormActivate()
{
    // The timer may fire after the window has closed again, when the player is no longer on loan.
    if (!editing_ || !isVisible())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    player_.Stop(true);
    // EditTask has set durationUs_ to 0, and the range, the handles and the track below are worked
    // out from it. The player's file-open event therefore has to fill it before Open returns.
    const bool opened = OpenIntoDisplay(file_, true);
    QApplication::restoreOverrideCursor();
    if (!opened) {
        reject();
        return;
    }
    HandleLefts handles;
    // Without a stored clip the handles keep their default lefts, the two ends of the track, which
    // match the whole range.
    if (clipOn_) {
        handles = HandlesForRange(range_, durationUs_);
    } else {
        range_ = WholeRange(durationUs_);
    }
    // A source of unknown length has no track to stand on; typed times
    // still set the range.
    ShowTrack(durationUs_ > 0);
    PlaceHandles(handles);
    ShowRange();
    LumoButton1.setEnabled(false);
    LumoButton2.setEnabled(false);
}

HandleLefts TForm_clip::Handles() const
{
    return { LumoButton_start.x(), LumoButoon_end.x() };
}

void TForm_clip::PlaceHandles(const HandleLefts& handles)
{
    // A typed time is not limited to the source's length, but its handle
    // stays where the user can reach it.
    const HandleLefts shown { std::clamp(handles.start, kTrackLeft, kTrackRight),
        std::clamp(handles.end, kTrackLeft, kTrackRight) };
    LumoButton_start.move(shown.start, LumoButton_start.y());
    LumoButoon_end.move(shown.end, LumoButoon_end.y());
    const RangeBar bar = RangeBarBetween(shown);
    // Only the drawing is limited here; range_ keeps the typed times. Typed times can also bring
    // the handles closer together than a drag can, so the width is held at 0 or more.
    Image_clip.setGeometry(bar.left, Image_clip.y(), std::max(bar.width, 0), Image_clip.height());
}

void TForm_clip::ShowRange()
{
    Edit1.setText(TimeText(range_.startUs));
    Edit2.setText(TimeText(range_.endUs));
    Label3.setText(TimeText(range_.LengthUs()));
}

// An empty value leaves the button as it is.
void TForm_clip::ApplyPlayRange(std::optional<bool> enabled)
{
    if (enabled)
        LumoButton_play1.setEnabled(*enabled);
}

void TForm_clip::LumoButton_startMouseDown(QPoint position)
{
    dragging_ = true;
    // Screen coordinates are kept because the handle moves under the pointer: a position inside
    // the handle would shift with each step of the drag.
    dragScreenX_ = LumoButton_start.mapToGlobal(position).x();
}

void TForm_clip::LumoButoon_endMouseDown(QPoint position)
{
    dragging_ = true;
    dragScreenX_ = LumoButoon_end.mapToGlobal(position).x();
}

void TForm_clip::HandleMouseUp()
{
    dragging_ = false;
}

void TForm_clip::LumoButton_startMouseMove(QPoint position)
{
    // Without a duration there is no time per pixel to turn a handle's place into a time.
    if (!dragging_ || durationUs_ <= 0)
        return;
    const int screenX = LumoButton_start.mapToGlobal(position).x();
    HandleLefts handles = Handles();
    handles.start = DragStartHandle(handles, screenX - dragScreenX_);
    // The reference point follows the pointer even when the handle was held back by its limit.
    // Each move therefore counts from the last one: from 500 to 510 on the screen asks for 10
    // pixels, and a turn back moves the handle at once.
    dragScreenX_ = screenX;
    PlaceHandles(handles);
    // Only the dragged side is worked out from pixels, so a typed end keeps its exact
    // milliseconds. A start handle 100 pixels along the track gives 100 times the time per pixel.
    range_.startUs = TimeAtHandle(handles.start, ScaleUsPerPixel(durationUs_));
    ShowRange();
    ApplyPlayRange(PlayRangeAfterMove(MovedHandle::Start, handles));
}

void TForm_clip::LumoButoon_endMouseMove(QPoint position)
{
    if (!dragging_ || durationUs_ <= 0)
        return;
    const int screenX = LumoButoon_end.mapToGlobal(position).x();
    HandleLefts handles = Handles();
    // The start handle limits this one: with the start at 122, the end stops at 129.
    handles.end = DragEndHandle(handles, screenX - dragScreenX_);
    dragScreenX_ = screenX;
    PlaceHandles(handles);
    range_.endUs = TimeAtHandle(handles.end, ScaleUsPerPixel(durationUs_));
    ShowRange();
    ApplyPlayRange(PlayRangeAfterMove(MovedHandle::End, handles));
}

void TForm_clip::bsSkinButton1Click()
{
    // Text that is no time, or a start that does not lie before the end, gives no value. The range
    // then stays, and ShowRange below puts the old time back into the edit.
    if (const std::optional<ClipRange> typed = WithTypedStart(range_, Edit1.text().toStdString()))
        range_ = *typed;
    HandleLefts handles = Handles();
    handles.start = HandleLeftAt(range_.startUs, durationUs_);
    PlaceHandles(handles);
    ShowRange();
    ApplyPlayRange(PlayRangeAfterMove(MovedHandle::Start, handles));
}

void TForm_clip::bsSkinButton2Click()
{
    if (const std::optional<ClipRange> typed = WithTypedEnd(range_, Edit2.text().toStdString()))
        range_ = *typed;
    HandleLefts handles = Handles();
    handles.end = HandleLeftAt(range_.endUs, durationUs_);
    PlaceHandles(handles);
    ShowRange();
    ApplyPlayRange(PlayRangeAfterMove(MovedHandle::End, handles));
}

void TForm_clip::bsSkinButton3Click()
{
    // Empty braces stand for the handles at the two ends of the track.
    PlaceHandles({});
    range_ = WholeRange(durationUs_);
    ShowRange();
    LumoButton_play1.setEnabled(false);
}

void TForm_clip::LumoButton1Click()
{
    const std::int64_t position = player_.Position();
    // A start at or after the end would leave an empty or reversed range, so the click is dropped.
    if (position >= range_.endUs)
        return;
    range_.startUs = position;
    PlaceHandles({ HandleLeftAt(range_.startUs, durationUs_), LumoButoon_end.x() });
    ShowRange();
    // The playing position is now the start itself, so it cannot be marked as the end too.
    LumoButton2.setEnabled(false);
}

void TForm_clip::LumoButton2Click()
{
    const std::int64_t position = player_.Position();
    // The mirror of the start mark: the end has to lie after the start.
    if (position <= range_.startUs)
        return;
    range_.endUs = position;
    PlaceHandles({ LumoButton_start.x(), HandleLeftAt(range_.endUs, durationUs_) });
    ShowRange();
    // The position is now the end, where no start can be marked.
    LumoButton1.setEnabled(false);
}
