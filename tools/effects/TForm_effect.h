#pragma once
// The effects tool of one task: twelve sliders on a page control, the
// region chosen with a rubber band on the live source picture in the left
// view, and the processed picture in the right view. OK keeps the amounts
// and the region in the task.

#include "EffectPipeline.h"
#include "LoopingPreview.h"
#include "RubberBandView.h"
#include "TFFDecoderOverlay.h"
#include "TTree.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

class TForm_effect : public QDialog {
    Q_OBJECT

public:
    // engineFolder is where the engine library lies, should no other window
    // have loaded it yet. oldFilmLines and overlayProbe are the main
    // window's: the scratch lines the conversion draws too, and FAVProbe,
    // which the opener has put on the old-film clip.
    TForm_effect(const std::filesystem::path& engineFolder, tessaly::tools::OldFilmLineList& oldFilmLines,
        tessaly::engine::TFFDecoder& overlayProbe, QWidget* parent = nullptr);

    // Shows the window modally for task, playing sourcePath (UTF-8); true
    // after OK, with the amounts and the region stored in task. The view
    // rectangle and EffectWholeFrame follow every render, also when the
    // window is cancelled; a source without decodable pictures closes the
    // window as Cancel.
    bool EditTask(TTree& task, const std::string& sourcePath);

    // One tab of the page control.
    struct EffectTabControls {
        QLabel* label = nullptr;
        QSpinBox* edit = nullptr;
        QSlider* slider = nullptr;
        QPushButton* restore = nullptr;
    };

    tessaly::tools::RubberBandView Image32 { this };
    tessaly::tools::PictureView Image { this };
    QPushButton Button_Restore { tr("Restore"), this };
    QCheckBox PREVIEW_CHECK { tr("Preview"), this };
    QTabWidget PageControl1 { this };
    std::array<EffectTabControls, 12> Tabs;
    // The page control's tabs as two rows of buttons, so all twelve show
    // at once (its own tab bar would hide some behind scroll arrows).
    QWidget TabRows { this };
    QButtonGroup TabButtons { this };
    QPushButton Button_Default { tr("Default"), this };
    QPushButton Button_OK { tr("OK"), this };
    QPushButton Button_Cancel { tr("Cancel"), this };
    QTimer Timer1 { this };

    void FormActivate();
    void Timer1Timer();
    void RenderEffectPreview();
    void Button_DefaultClick();
    void Button_RestoreClick();
    void Button_OKClick();
    void PREVIEW_CHECKClick();

    // The amounts the sliders hold.
    tessaly::tools::EffectAmounts Amounts() const;

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LayOut();
    void ConnectHandlers();
    void SliderChange(std::size_t tab);
    void EditChange(std::size_t tab);
    void Image32SelectionMoved();
    void SelectWholeView();

    tessaly::tools::OldFilmLineList& oldFilmLines_;
    tessaly::engine::TFFDecoder& overlayProbe_;
    tessaly::tools::TFFDecoderOverlay overlay_ { overlayProbe_ };
    tessaly::tools::FastRandom random_ = tessaly::tools::FastRandom::SeededFromClock();
    tessaly::tools::EffectEnvironment environment_;
    // The preview's threads, only while the window shows.
    std::unique_ptr<tessaly::tools::BandPool> bands_;
    tessaly::tools::LoopingPreview preview_;
    TTree* task_ = nullptr;
    std::string sourcePath_;
    // The picture the left view shows now, at the source's size.
    tessaly::engine::Bitmap24 shownPicture_;
    tessaly::tools::PictureScale scale_;
    // The region last rendered, in source pixels; OK keeps it as EffectRect.
    tessaly::tools::PictureRect region_;
    // Set once the sliders have their amounts at activation: only then does
    // a render decide EffectWholeFrame.
    bool active_ = false;
    // Keeps a tick from starting a render while one pumps messages.
    bool rendering_ = false;
    // While set, the edits' change handlers do nothing: a slider, not the
    // user, is writing them.
    bool editGuard_ = false;
};
