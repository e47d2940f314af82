/*
 * Shows the modal window that downloads an update and hands it to the updater. RunDownload stores
 * the file list and blocks in exec; showing the window starts a short timer, whose timeout starts
 * the download through Button_OKClick. The download reports back through two handlers, one feeding
 * the gauge, the other ending the run. A finished download goes to HandOver, which starts the
 * updater and then ends the program. Closing passes through done, which cancels whatever download_
 * still holds.
 */
#include "TForm_Update.h"

#include "CaptionRoom.h"
#include "UpdateHandOver.h"

#include <QCoreApplication>
#include <QShowEvent>

#include <cmath>
#include <limits>

using tessaly::update::DownloadOutcome;
using tessaly::update::DownloadProgress;
using tessaly::update::UpdateButtons;
using tessaly::update::UpdateMessageKind;
namespace text = tessaly::update::text;

namespace {

constexpr int kStartDelayMs = 500;

// Rounds to the nearest whole percent: 1 of 3 gives "33 %", and 995 of 1000 already gives "100 %".
// A maximum of 0 gives "0 %" instead of a division by zero.
QString PercentText(qint64 value, qint64 maximum)
{
    const long long percent
        = maximum > 0 ? std::llround(100.0 * static_cast<double>(value) / static_cast<double>(maximum)) : 0;
    return QString::number(percent) + QStringLiteral(" %");
}

} // namespace

TForm_Update::TForm_Update(UpdateWindowServices services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , services_(std::move(services))
{
    setWindowTitle(tr("Updating"));
    setFixedSize(360, 150);
    Label2.setGeometry(16, 16, 200, 20);
    Label1.setGeometry(260, 16, 84, 20);
    Label1.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Gauge1.setGeometry(16, 48, 328, 24);
    Gauge1.setAccessibleName(tr("Download progress"));
    // A range of 0 to 0 would make the bar show a busy animation; 0 to 1 at value 0 shows it
    // empty.
    Gauge1.setRange(0, 1);
    Gauge1.setValue(0);
    Gauge1.setFormat(QStringLiteral("0 %"));
    Button_OK.setGeometry(120, 100, 110, 28);
    Button_OK.setVisible(false);
    Button_Cancel.setGeometry(244, 100, 100, 28);
    // A translated caption longer than the design's room widens its own
    // button; the row keeps its right edge.
    tessaly::widgets::MakeRoomForCaptions({ &Button_Cancel, &Button_OK }, tessaly::widgets::RowEnd::Right);
    Timer1.setInterval(kStartDelayMs);
    Timer1.setSingleShot(true);
    connect(&Button_OK, &QPushButton::clicked, this, &TForm_Update::Button_OKClick);
    connect(&Button_Cancel, &QPushButton::clicked, this, &TForm_Update::Button_CancelClick);
    connect(&Timer1, &QTimer::timeout, this, &TForm_Update::Timer1Timer);
}

TForm_Update::~TForm_Update() = default;

void TForm_Update::RunDownload(std::vector<tessaly::update::OfferedFile> files)
{
    // The list must be in place before exec, because showEvent reads its size. Resetting the gauge
    // also matters to Cancel, which takes a value above 0 as a sign that data has arrived.
    files_ = std::move(files);
    Gauge1.setRange(0, 1);
    Gauge1.setValue(0);
    Gauge1.setFormat(QStringLiteral("0 %"));
    exec();
}

void TForm_Update::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Label1.setText(QStringLiteral("[1/%1]").arg(files_.size()));
    // Lets the window paint before the timer runs.
    QCoreApplication::processEvents();
    Timer1.start();
}

void TForm_Update::Timer1Timer()
{
    Timer1.stop();
    Button_OKClick();
}

void TForm_Update::Button_OKClick()
{
    Button_OK.setEnabled(false);
    // Assigned before Start, so that download_ is already set when a handler needs it.
    download_ = std::make_unique<tessaly::update::UpdateDownload>(services_.http, files_, services_.stagingFolder,
        tessaly::update::UpdateDownload::Handlers {
            [this](const DownloadProgress& progress) { ShowProgress(progress); },
            [this](DownloadOutcome outcome) { DownloadFinished(outcome); } });
    download_->Start();
}

// The gauge counts in bytes; a QProgressBar holds int, so the range is
// scaled down for files beyond its reach.
void TForm_Update::ShowProgress(const DownloadProgress& progress)
{
    // For 5,000,000,000 bytes the scale is 2 + 1 = 3 and the range ends at 1,666,666,666, which
    // fits an int. Totals below the int limit get a scale of 1. The percent text uses the unscaled
    // bytes.
    const qint64 scale = progress.totalBytes / std::numeric_limits<int>::max() + 1;
    Gauge1.setRange(0, static_cast<int>(progress.totalBytes / scale));
    Gauge1.setValue(static_cast<int>(progress.receivedBytes / scale));
    Gauge1.setFormat(PercentText(progress.receivedBytes, progress.totalBytes));
    Label1.setText(QStringLiteral("[%1/%2]").arg(progress.entry).arg(progress.entries));
}

void TForm_Update::Button_CancelClick()
{
    const bool dataArrived = Gauge1.value() > 0;
    if (dataArrived
        && !services_.messages(QCoreApplication::translate("UpdateMessages", text::kSureToExit),
            UpdateMessageKind::Warning, UpdateButtons::OkCancel))
        return;
    // Names the base class on purpose: the override of reject calls this method, so a plain
    // reject() would recurse.
    QDialog::reject();
}

// Escape asks as Cancel does.
void TForm_Update::reject()
{
    Button_CancelClick();
}

void TForm_Update::done(int result)
{
    // Closing in any way is the abort flag: the download stops and what it
    // staged is removed.
    Timer1.stop();
    // Empty if the window closes before the timer fires, or once DownloadFinished has let the
    // download go.
    if (download_)
        download_->Cancel();
    Button_OK.setEnabled(true);
    QDialog::done(result);
}

void TForm_Update::DownloadFinished(DownloadOutcome outcome)
{
    switch (outcome) {
    case DownloadOutcome::Finished:
        // Runs while download_ is still set, because it reads the staging folder and the file list
        // from it.
        HandOver();
        break;
    case DownloadOutcome::NoLength:
        Tell(text::kNoConnection, UpdateMessageKind::Error);
        break;
    case DownloadOutcome::Failed:
        Tell(text::kDownloadError, UpdateMessageKind::Error);
        break;
    case DownloadOutcome::Tampered:
        Tell(text::kServerUnavailable, UpdateMessageKind::Warning);
        break;
    case DownloadOutcome::Cancelled:
        break;
    }
    // The download is not destroyed from inside its own handler.
    if (download_)
        download_.release()->deleteLater();
    // Comes after the release above: done would otherwise cancel the download and remove the
    // staged files the updater needs. The base reject skips the question that Cancel asks.
    if (isVisible())
        QDialog::reject();
}

void TForm_Update::HandOver()
{
    Gauge1.setFormat(QStringLiteral("100 %"));
    Tell(text::kFinished, UpdateMessageKind::Information);
    const tessaly::update::HandOverPlan plan { download_->StagingFolder(), download_->StagedFiles(),
        services_.executableName, services_.updaterProgram, services_.processId, services_.today() };
    bool started = false;
    try {
        started = tessaly::update::HandOverToUpdater(
            plan, tessaly::settings::IniFile(services_.programFolder.setupIni()), services_.launcher);
    } catch (const tessaly::settings::IniWriteError& error) {
        // The reason is shown here; started stays false, so the cleanup below runs and its general
        // error message follows.
        services_.messages(QString::fromUtf8(error.what()), UpdateMessageKind::Error, UpdateButtons::Ok);
    }
    if (!started) {
        // The error code overload keeps a folder that can't be removed from throwing out of the
        // download's handler.
        std::error_code ignored;
        std::filesystem::remove_all(download_->StagingFolder(), ignored);
        Tell(text::kDownloadError, UpdateMessageKind::Error);
        return;
    }
    if (services_.terminateProgram)
        services_.terminateProgram();
}

void TForm_Update::Tell(const char* message, UpdateMessageKind kind)
{
    services_.messages(QCoreApplication::translate("UpdateMessages", message), kind, UpdateButtons::Ok);
}
