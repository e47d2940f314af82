/*
 * Runs the window that starts, pauses, resumes and stops a batch through a BatchControl and
 * repaints its progress once a second. BeginShowing() attaches the batch and leaves a start
 * pending; the first show or activation event then presses Button_SP from code, and state_ decides
 * what each later press does. Timer1 drives Tick() and RepaintList() while the batch runs. Cancel,
 * Escape and StopAndClose() lead to closeEvent(), where FormCloseQuery() may refuse; otherwise
 * FormClose() resets the state and drops batch_.
 */
#include "TForm_Convert.h"

#include "CaptionRoom.h"
#include "ProgressListPainter.h"
#include "ProgressListText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <exception>

using namespace tessaly::progress;

namespace {

// These place the list in the window and also say which part of the background picture
// SetBackground() cuts out, so both uses must move together.
constexpr int kListLeft = 10;
constexpr int kListTop = 40;

QString StopQuestionText()
{
    return QCoreApplication::translate("TForm_Convert",
        "Are you sure to stop converting?\nUnfinished-conversion file in some formats cannot be played properly.");
}

} // namespace

QString tessaly::progress::ButtonCaption(ConvertState state)
{
    switch (state) {
    case ConvertState::Start:
        return QCoreApplication::translate("TForm_Convert", "Start");
    case ConvertState::Running:
        return QCoreApplication::translate("TForm_Convert", "Pause");
    case ConvertState::Paused:
        return QCoreApplication::translate("TForm_Convert", "Resume");
    case ConvertState::Finished:
        return QCoreApplication::translate("TForm_Convert", "Finish");
    }
    // The switch handles all four states; this return gives a result for a value outside them.
    return QCoreApplication::translate("TForm_Convert", "Start");
}

TForm_Convert::TForm_Convert(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Convert"));
    setWindowTitle(tr("Converting"));
    // The title bar is asked for without a close button, which leaves Cancel and Escape as the
    // user's ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(600, 361);

    PaintBox1 = new QLabel(this);
    PaintBox1->setGeometry(kListLeft, kListTop, kListWidth, 254);
    PaintBox1->setAccessibleName(tr("Conversion progress"));
    // Only the scroll bar of this area is used. It stands beside the list picture, and the panel
    // inside has no width, just a height that sets how far the bar can move.
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setGeometry(kListLeft + kListWidth, kListTop, 17, 254);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Panel_temp = new QWidget;
    Panel_temp->setFixedSize(0, kListHeight);
    ScrollBox1->setWidget(Panel_temp);
    ScrollBox1->hide();
    // Scrolling moves no widget the user sees; the list is painted again for the new position.
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { RepaintList(); });
    PaintBox2 = new QLabel(this);
    PaintBox2->setGeometry(kListLeft, kListTop + 256, kListWidth, 17);

    OverallBar = new QProgressBar(this);
    OverallBar->setObjectName(QStringLiteral("OverallBar"));
    OverallBar->setGeometry(kListLeft, 4, 300, 14);
    OverallBar->setRange(0, 100);
    OverallBar->setTextVisible(false);
    OverallBar->setAccessibleName(tr("Overall progress"));
    OverallText = new QLabel(this);
    OverallText->setObjectName(QStringLiteral("OverallText"));
    OverallText->setGeometry(kListLeft + 310, 2, kListWidth - 310, 18);
    ListHeader = new QWidget(this);
    ListHeader->setObjectName(QStringLiteral("ListHeader"));
    ListHeader->setGeometry(kListLeft, 21, kListWidth, 18);
    // The columns the list is drawn in.
    for (const ColumnHeader& column : ProgressColumnHeaders()) {
        // ListHeader has the same left edge and width as PaintBox1, so the column offsets used for
        // the rows serve here unchanged.
        auto* label = new QLabel(column.text, ListHeader);
        label->setGeometry(column.left, 0, column.width, 18);
        label->setAlignment(column.alignment | Qt::AlignVCenter);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
    }

    Shut_Down1 = new QCheckBox(tr("After the conversion is complete, shutdown."), this);
    Shut_Down1->setGeometry(kListLeft, 322, 300, 22);
    Button2 = new QPushButton(tr("Background"), this);
    Button2->setGeometry(330, 320, 80, 26);
    Button2->hide();
    Button2->setEnabled(false);
    Button_SP = new QPushButton(tr("Start"), this);
    Button_SP->setGeometry(420, 320, 80, 26);
    Button_cancel = new QPushButton(tr("Cancel"), this);
    Button_cancel->setGeometry(510, 320, 80, 26);
    // A translated caption longer than the design's room widens its own
    // button, the row keeping its right edge; the Start / Pause button has
    // room for the longest of the captions it takes.
    for (const ConvertState state :
        { ConvertState::Start, ConvertState::Running, ConvertState::Paused, ConvertState::Finished }) {
        Button_SP->setText(ButtonCaption(state));
        tessaly::widgets::MakeRoomForCaptions({ Button_cancel, Button_SP, Button2 }, tessaly::widgets::RowEnd::Right);
    }
    // The loop above leaves the "Finish" caption on the button, so the one that matches state_ is
    // put back.
    Button_SP->setText(ButtonCaption(ConvertState::Start));
    // The shutdown box ends short of a "Background" button that widened.
    constexpr int kBoxGap = 10;
    // With Button2 at its design position of 330 the limit is 330 - 10 - 10 = 310 and the box
    // keeps its 300; if Button2 moved left to 300, the box would shrink to 280.
    Shut_Down1->resize(std::min(Shut_Down1->width(), Button2->x() - kBoxGap - kListLeft), Shut_Down1->height());
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    // The shutdown box comes last and never by default: the buttons take
    // the focus, so no stray key arms the power action.
    Shut_Down1->setFocusPolicy(Qt::TabFocus);
    setTabOrder(Button_SP, Button_cancel);
    setTabOrder(Button_cancel, Shut_Down1);
    Button_SP->setDefault(true);

    connect(Button_SP, &QPushButton::clicked, this, [this] { Button_SPClick(); });
    connect(Button_cancel, &QPushButton::clicked, this, [this] { close(); });
    connect(Button2, &QPushButton::clicked, this, [this] { emit ToTrayRequested(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm_Convert::SetBackground(const QImage& picture)
{
    const QRect list(kListLeft, kListTop, kListWidth, kListHeight);
    // The picture must be at least 579 × 293 to cover the list. A smaller or null one leaves a
    // null image, which PaintTaskList() replaces with white.
    listBackground_ = picture.rect().contains(list) ? picture.copy(list) : QImage();
}

void TForm_Convert::OfferBackground(bool trayAvailable)
{
    Button2->setVisible(trayAvailable);
}

void TForm_Convert::BeginShowing(BatchControl& batch)
{
    // Has to come before RepaintList(), which does nothing while no batch is attached.
    batch_ = &batch;
    stopAgreed_ = false;
    SetState(ConvertState::Start);
    Button_cancel->setEnabled(false);
    Button2->setEnabled(false);
    ScrollBox1->verticalScrollBar()->setValue(0);
    RepaintList();
    // Set last: from here on the next show or activation event starts the batch.
    StartPending = true;
}

bool TForm_Convert::event(QEvent* event)
{
    // The base class handles the event first, so the dialog's own show and activation work is done
    // before the batch starts.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        FormActivate();
    return handled;
}

// Only the first activation of a showing starts the batch; switching to
// another program and back changes nothing.
void TForm_Convert::FormActivate()
{
    if (!StartPending || batch_ == nullptr)
        return;
    // Cleared before the signal and the start, since either may bring further activation events,
    // and a second one must not press the button again.
    StartPending = false;
    emit Activated();
    RepaintList();
    // state_ is Start after BeginShowing(), so this press takes the branch that starts the batch.
    Button_SPClick();
    Button_cancel->setEnabled(true);
    Button_SP->setFocus();
}

void TForm_Convert::SetState(ConvertState state)
{
    state_ = state;
    Button_SP->setText(ButtonCaption(state));
}

void TForm_Convert::SetRunning(bool running)
{
    // The timer follows the state, so a paused batch gets no Tick() and its time does not run on.
    // The signal carries the new caption for the tray menu.
    SetState(running ? ConvertState::Running : ConvertState::Paused);
    if (running)
        Timer1->start();
    else
        Timer1->stop();
    emit PauseCaptionChanged(Button_SP->text());
}

void TForm_Convert::Button_SPClick()
{
    if (batch_ == nullptr)
        return;
    try {
        switch (state_) {
        case ConvertState::Start:
            SetState(ConvertState::Running);
            batch_->Start();
            Button2->setEnabled(true);
            Timer1->start();
            emit PauseEnabledChanged(true);
            emit PauseCaptionChanged(Button_SP->text());
            break;
        case ConvertState::Running:
            // The batch is asked first, here and on resuming, so the caption changes only once the
            // call has returned without an exception.
            batch_->Pause();
            SetRunning(false);
            break;
        case ConvertState::Paused:
            batch_->Resume();
            SetRunning(true);
            break;
        case ConvertState::Finished:
            Timer1->stop();
            // In this state FormCloseQuery() agrees at once, so the press closes the window
            // without a question.
            close();
            break;
        }
    } catch (const std::exception&) {
        Timer1->stop();
    }
}

void TForm_Convert::PauseFromTray()
{
    // The button toggles, so without this check a pause request for an already paused batch would
    // resume it. ResumeFromTray() checks for the same reason.
    if (state_ == ConvertState::Running)
        Button_SPClick();
}

void TForm_Convert::ResumeFromTray()
{
    if (state_ == ConvertState::Paused)
        Button_SPClick();
}

void TForm_Convert::StopAndClose()
{
    // close() runs closeEvent() before it returns, so the flag covers this one query and a later
    // close asks again.
    stopAgreed_ = true;
    close();
    stopAgreed_ = false;
}

void TForm_Convert::BatchEnded()
{
    // Nothing is left to stop: the question goes as if answered Cancel, and
    // the completion question that follows is the only one open.
    CloseStopQuestion();
    SetState(ConvertState::Finished);
    Button_cancel->setEnabled(false);
    Timer1->stop();
    Button2->setEnabled(false);
    emit PauseEnabledChanged(false);
    // The timer has stopped, so the final figures must be painted here.
    RepaintList();
}

void TForm_Convert::Timer1Timer()
{
    if (batch_ == nullptr)
        return;
    // Ticks before painting, so the picture shows the second just counted.
    batch_->Tick();
    RepaintList();
}

void TForm_Convert::RepaintList()
{
    if (batch_ == nullptr)
        return;
    const tessaly::run::BatchProgress& progress = batch_->Progress();
    const ScrollExtent extent = ScrollExtentFor(progress.TaskCount());
    ScrollBox1->setVisible(extent.scrollBarShown);
    Panel_temp->setFixedHeight(extent.panelHeight);
    // The bar's value is read after the panel has its new height, because a shorter panel can pull
    // the scroll position back. It is negated to give the panel's top as RowsShown() expects it:
    // scrolled by 50, the top is at -50.
    const int panelTop = -ScrollBox1->verticalScrollBar()->value();
    QString folder;
    // Fills folder with the folder of the lowest row drawn, which the strip and its tooltip below
    // then show.
    PaintBox1->setPixmap(QPixmap::fromImage(PaintTaskList(listBackground_, progress, panelTop, folder)));
    PaintBox1->setAccessibleDescription(ProgressListText(progress));
    PaintBox2->setPixmap(QPixmap::fromImage(PaintOutputFolderStrip(folder, PaintBox2->width(), PaintBox2->height())));
    OverallBar->setValue(progress.OverallPercent());
    OverallText->setText(OverallProgressText(progress));
    // The whole folder, where the strip had to shorten it.
    PaintBox2->setToolTip(OutputFolderText(folder));
}

// A running or paused batch stops only when the user agrees; the outputs
// written so far stay.
bool TForm_Convert::FormCloseQuery()
{
    Button2->setEnabled(false);
    // With no batch, one in the tray, or one not yet started or already finished, the window
    // closes without a question and without calling Stop().
    if (batch_ == nullptr || batch_->InTray() || state_ == ConvertState::Finished || state_ == ConvertState::Start) {
        Timer1->stop();
        return true;
    }
    if (!stopAgreed_) {
        if (!ConfirmStop) {
            AskToStop();
            // Refuses this close for now. If the user agrees later, the answer calls
            // StopAndClose(), which closes again with stopAgreed_ set.
            return false;
        }
        if (!ConfirmStop())
            return false;
    }
    try {
        batch_->Stop();
    } catch (const std::exception&) {
    }
    Timer1->stop();
    return true;
}

// The question is not waited for here: the batch goes on while it is open
// and may end meanwhile, and the completion that follows (its question, the
// window closing itself) must not run inside this window's close.
void TForm_Convert::AskToStop()
{
    // One question at a time: a repeated Escape or Cancel leaves the open box as it is.
    if (stopQuestion_)
        return;
    auto* question = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("TForm_Convert", "Warning"),
        StopQuestionText(), QMessageBox::Ok | QMessageBox::Cancel, this);
    question->setObjectName(QStringLiteral("StopQuestion"));
    // The box deletes itself once closed; stopQuestion_ is a QPointer, so it cannot be left
    // pointing at a deleted box.
    question->setAttribute(Qt::WA_DeleteOnClose);
    question->setWindowModality(Qt::ApplicationModal);
    connect(question, &QMessageBox::finished, this, [this](int answer) {
        // Cleared before StopAndClose(), whose FormClose() calls CloseStopQuestion() and would
        // otherwise call done() again on the box now finishing.
        stopQuestion_ = nullptr;
        // The state is looked at again on answering, because the batch may have ended or been let
        // go while the box was open.
        const bool stoppable = batch_ != nullptr && (state_ == ConvertState::Running || state_ == ConvertState::Paused);
        if (answer == QMessageBox::Ok && stoppable)
            StopAndClose();
    });
    stopQuestion_ = question;
    question->show();
}

void TForm_Convert::CloseStopQuestion()
{
    // done() emits finished, so the handler in AskToStop() runs with Cancel and stops nothing.
    if (stopQuestion_)
        stopQuestion_->done(QMessageBox::Cancel);
}

void TForm_Convert::FormClose()
{
    CloseStopQuestion();
    StartPending = false;
    SetState(ConvertState::Start);
    emit PauseEnabledChanged(false);
    // Emitted while batch_ is still attached, so a directly connected slot can still read
    // ShownBatch().
    emit Closed();
    batch_ = nullptr;
}

void TForm_Convert::closeEvent(QCloseEvent* event)
{
    // An ignored event keeps the window open and the batch attached.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(event);
    // Named with its class to pass by the override below, which would only call close() again.
    // This call hides the dialog and ends a modal exec() with Rejected.
    QDialog::reject();
}

// Escape goes through the same question as the close button.
void TForm_Convert::reject()
{
    close();
}
