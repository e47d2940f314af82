#pragma once
// The download window of the online update: the entry counter, the gauge
// and Cancel. Shown modally with the checked files; 500 ms after it shows
// the download starts, and a complete download hands over to the updater.

#include "IniFile.h"
#include "ProgramFolder.h"
#include "UpdateDownload.h"
#include "UpdateMessages.h"
#include "http/HttpClient.h"
#include "launcher/ProgramLauncher.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the window needs from the main window. Both services outlive it.
struct UpdateWindowServices {
    tessaly::platform::HttpClient& http;
    tessaly::platform::ProgramLauncher& launcher;
    tessaly::update::UpdateMessenger messages;
    tessaly::settings::ProgramFolder programFolder;
    std::filesystem::path stagingFolder;
    // The main program's file name, started again by the updater.
    std::string executableName;
    std::filesystem::path updaterProgram;
    qint64 processId = 0;
    // Today as "YYYY-MM-DD", for the update counter.
    std::function<std::string()> today;
    // Asks the application to end once the updater runs.
    std::function<void()> terminateProgram;
};

class TForm_Update : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Update(UpdateWindowServices services, QWidget* parent = nullptr);
    ~TForm_Update() override;

    // Shows the window modally and downloads files.
    void RunDownload(std::vector<tessaly::update::OfferedFile> files);

    // Handlers, public so tests can run them as a click would.
    void Button_OKClick();
    void Button_CancelClick();
    void Timer1Timer();

    QLabel Label2 { tr("Updating ..."), this };
    QLabel Label1 { QStringLiteral("[1/1]"), this };
    QProgressBar Gauge1 { this };
    QPushButton Button_OK { tr("Download Now"), this };
    QPushButton Button_Cancel { tr("Cancel"), this };
    QTimer Timer1 { this };

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void done(int result) override;

private:
    void ShowProgress(const tessaly::update::DownloadProgress& progress);
    void DownloadFinished(tessaly::update::DownloadOutcome outcome);
    void HandOver();
    void Tell(const char* text, tessaly::update::UpdateMessageKind kind);

    UpdateWindowServices services_;
    std::vector<tessaly::update::OfferedFile> files_;
    std::unique_ptr<tessaly::update::UpdateDownload> download_;
};
