#include "TForm_Convert.h"

#include "ProgressListPainter.h"
#include "ProgressListText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <exception>

using namespace tessaly::progress;

namespace {

constexpr int kListLeft = 10;
constexpr int kListTop = 40;

bool AskToStop(QWidget* parent)
{
    return QMessageBox::warning(parent, QStringLiteral("Warning"),
               QStringLiteral("Are you sure to stop converting?\nUnfinished-conversion file in some formats cannot be "
                              "played properly."),
               QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

} // namespace

TForm_Convert::TForm_Convert(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Convert"));
    setWindowTitle(QStringLiteral("Converting"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(600, 361);
    ConfirmStop = [this] { return AskToStop(this); };

    PaintBox1 = new QLabel(this);
    PaintBox1->setGeometry(kListLeft, kListTop, kListWidth, 254);
    PaintBox1->setAccessibleName(QStringLiteral("Conversion progress"));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setGeometry(kListLeft + kListWidth, kListTop, 17, 254);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Panel_temp = new QWidget;
    Panel_temp->setFixedSize(0, kListHeight);
    ScrollBox1->setWidget(Panel_temp);
    ScrollBox1->hide();
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { RepaintList(); });
    PaintBox2 = new QLabel(this);
    PaintBox2->setGeometry(kListLeft, kListTop + 256, kListWidth, 17);

    Shut_Down1 = new QCheckBox(QStringLiteral("After the conversion is complete, shutdown."), this);
    Shut_Down1->setGeometry(kListLeft, 322, 300, 22);
    Button2 = new QPushButton(QStringLiteral("Background"), this);
    Button2->setGeometry(330, 320, 80, 26);
    Button2->hide();
    Button2->setEnabled(false);
    Button_SP = new QPushButton(QStringLiteral("Start"), this);
    Button_SP->setGeometry(420, 320, 80, 26);
    Button_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Button_cancel->setGeometry(510, 320, 80, 26);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    connect(Button_SP, &QPushButton::clicked, this, [this] { Button_SPClick(); });
    connect(Button_cancel, &QPushButton::clicked, this, [this] { close(); });
    connect(Button2, &QPushButton::clicked, this, [this] { emit ToTrayRequested(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TForm_Convert::SetBackground(const QImage& picture)
{
    const QRect list(kListLeft, kListTop, kListWidth, kListHeight);
    listBackground_ = picture.rect().contains(list) ? picture.copy(list) : QImage();
}

void TForm_Convert::BeginShowing(BatchControl& batch)
{
    batch_ = &batch;
    stopAgreed_ = false;
    Button_SP->setText(QStringLiteral("Start"));
    Button_cancel->setEnabled(false);
    Button2->setEnabled(false);
    ScrollBox1->verticalScrollBar()->setValue(0);
    RepaintList();
    StartPending = true;
}

bool TForm_Convert::event(QEvent* event)
{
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
    StartPending = false;
    emit Activated();
    RepaintList();
    Button_SPClick();
    Button_cancel->setEnabled(true);
}

void TForm_Convert::SetRunning(bool running)
{
    Button_SP->setText(running ? QStringLiteral("Pause") : QStringLiteral("Resume"));
    if (running)
        Timer1->start();
    else
        Timer1->stop();
    emit PauseCaptionChanged(running ? QStringLiteral("Pause") : QStringLiteral("Resume"));
}

void TForm_Convert::Button_SPClick()
{
    if (batch_ == nullptr)
        return;
    const QString caption = Button_SP->text();
    try {
        if (caption == QStringLiteral("Start")) {
            Button_SP->setText(QStringLiteral("Pause"));
            batch_->Start();
            Button2->setEnabled(true);
            Timer1->start();
            emit PauseEnabledChanged(true);
            emit PauseCaptionChanged(QStringLiteral("Pause"));
        } else if (caption == QStringLiteral("Pause")) {
            batch_->Pause();
            SetRunning(false);
        } else if (caption == QStringLiteral("Resume")) {
            batch_->Resume();
            SetRunning(true);
        } else if (caption == QStringLiteral("Finish")) {
            Timer1->stop();
            close();
        }
    } catch (const std::exception&) {
        Timer1->stop();
    }
}

void TForm_Convert::PauseFromTray()
{
    if (Button_SP->text() == QStringLiteral("Pause"))
        Button_SPClick();
}

void TForm_Convert::ResumeFromTray()
{
    if (Button_SP->text() == QStringLiteral("Resume"))
        Button_SPClick();
}

void TForm_Convert::StopAndClose()
{
    stopAgreed_ = true;
    close();
    stopAgreed_ = false;
}

void TForm_Convert::BatchEnded()
{
    Button_SP->setText(QStringLiteral("Finish"));
    Button_cancel->setEnabled(false);
    Timer1->stop();
    Button2->setEnabled(false);
    emit PauseEnabledChanged(false);
    RepaintList();
}

void TForm_Convert::Timer1Timer()
{
    if (batch_ == nullptr)
        return;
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
    const int panelTop = -ScrollBox1->verticalScrollBar()->value();
    QString folder;
    PaintBox1->setPixmap(QPixmap::fromImage(PaintTaskList(listBackground_, progress, panelTop, folder)));
    PaintBox1->setAccessibleDescription(ProgressListText(progress));
    PaintBox2->setPixmap(QPixmap::fromImage(PaintOutputFolderStrip(folder, PaintBox2->width(), PaintBox2->height())));
    // The whole folder, where the strip had to shorten it.
    PaintBox2->setToolTip(OutputFolderText(folder));
}

// A running or paused batch stops only when the user agrees; the outputs
// written so far stay.
bool TForm_Convert::FormCloseQuery()
{
    Button2->setEnabled(false);
    const QString caption = Button_SP->text();
    if (batch_ == nullptr || batch_->InTray() || caption == QStringLiteral("Finish")
        || caption == QStringLiteral("Start")) {
        Timer1->stop();
        return true;
    }
    if (!stopAgreed_ && !ConfirmStop())
        return false;
    try {
        batch_->Stop();
    } catch (const std::exception&) {
    }
    Timer1->stop();
    return true;
}

void TForm_Convert::FormClose()
{
    StartPending = false;
    Button_SP->setText(QStringLiteral("Start"));
    emit PauseEnabledChanged(false);
    emit Closed();
    batch_ = nullptr;
}

void TForm_Convert::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(event);
    QDialog::reject();
}

// Escape goes through the same question as the close button.
void TForm_Convert::reject()
{
    close();
}
