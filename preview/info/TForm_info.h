#pragma once
// The information window: the properties of the source loaded as preview,
// read through the main window's prober each time the window shows.

#include "PaintedWords.h"
#include "TFFDecoder.h"
#include "shell/Shell.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class TForm_info : public QDialog {
    Q_OBJECT

public:
    // previewFile gives the source loaded as preview at the moment the
    // window shows; both services outlive the window.
    TForm_info(tessaly::engine::TFFDecoder& probe, tessaly::platform::Shell& shell,
        std::function<QString()> previewFile, QWidget* parent = nullptr);

    // Fills the boxes from the preview source, or closes the window at once
    // when the source cannot be opened.
    void FormActivate();
    // "Open": the source's folder in the file manager.
    void bsSkinButton1Click();

    QLineEdit Edit1 { this }; // name
    QLineEdit Edit2 { this }; // duration
    QLineEdit Edit3 { this }; // bit rate
    QLineEdit edit4 { this }; // location
    QLineEdit edit5 { this }; // file size
    QLineEdit edit6 { this }; // created
    QLineEdit edit7 { this }; // video encoder
    QLineEdit edit8 { this }; // resolution
    QLineEdit edit9 { this }; // frame rate
    QLineEdit edit10 { this }; // audio encoder
    QLineEdit edit11 { this }; // audio bit rate
    QLineEdit edit12 { this }; // sample rate
    QLineEdit edit13 { this }; // channels
    QPlainTextEdit StreamList { this }; // every stream, one a line
    QPushButton bsSkinButton1 { tr("Open"), this };
    QPushButton Button_OK { tr("OK"), this };
    QPushButton Button_cancel { tr("Cancel"), this };

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::array<QLineEdit*, 13> Boxes();
    // The group titles and row captions on the background's frames.
    static std::vector<tessaly::widgets::PaintedWord> Captions();

    tessaly::engine::TFFDecoder& FAVProbe;
    tessaly::platform::Shell& shell_;
    std::function<QString()> previewFile_;
    tessaly::widgets::PaintedWordsLayer captions_ { *this, Captions() };
};
