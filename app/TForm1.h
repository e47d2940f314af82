#pragma once
// The main window. It is created first, so its creation handler runs the
// program's start-up before any other window exists, and it holds the state
// that the other windows share.

#include "ProgramFolder.h"
#include "SkinMessage.h"
#include "TFormat.h"

#include "TFFDecoder.h"
#include "TFFEncoder.h"
#include "TFFPlayer.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <vector>

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent = nullptr);

    const tessaly::settings::ProgramFolder& ProgramDir() const { return programFolder_; }
    // Set when start-up failed after its message: the program ends instead of
    // entering normal operation.
    bool TerminateRequested() const { return terminateRequested_; }

    // Restores the window when minimised and brings it to the front; used when
    // a second start of the program asks for it.
    void BringToFront();

    // Engine components; they load their libraries through one process-wide
    // loader.
    tessaly::engine::TFFEncoder FFVCL;
    tessaly::engine::TFFPlayer FFPlayer;
    tessaly::engine::TFFDecoder FAVProbe;

    SkinMessage SkinMessage1 { this };
    QFileDialog OpenDialog1 { this };
    QLineEdit video_name1 { this };
    QLabel MAIN_LOGO { this };

    QString LastOutputFile;
    int NextTaskId = 0;

    // Shipped profiles sorted by category, then the user profiles;
    // CatalogCount is the index of the last shipped one.
    std::vector<TFormat> ProfileCatalog;
    int CatalogCount = -1;

private:
    void FormCreate();

    tessaly::settings::ProgramFolder programFolder_;
    bool terminateRequested_ = false;
};
