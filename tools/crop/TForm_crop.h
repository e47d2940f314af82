#pragma once
// The crop tool of one task: the user draws a rectangle on the live source
// picture in the left view, or types its four edges in source pixels, and
// sees the cropped picture in the right view. OK keeps the crop in the task.

#include "CropGeometry.h"
#include "LoopingPreview.h"
#include "RubberBandView.h"
#include "TTree.h"
#include "TrackBarEdit.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <filesystem>

class TForm_crop : public QDialog {
    Q_OBJECT

public:
    // engineFolder is where the engine library lies, should no other window
    // have loaded it yet.
    explicit TForm_crop(const std::filesystem::path& engineFolder, QWidget* parent = nullptr);

    // Shows the window modally for task, whose source it plays; true after
    // OK, with the crop's edges and selection stored in task. Cancel, or a
    // source without decodable pictures, leaves task as it was.
    bool EditTask(TTree& task);

    tessaly::tools::RubberBandView Image32 { this };
    tessaly::tools::PictureView Image { this };
    QCheckBox PREVIEW_CHECK { tr("Preview"), this };
    tessaly::tools::TrackBarEdit edit1 { this };
    tessaly::tools::TrackBarEdit edit2 { this };
    tessaly::tools::TrackBarEdit edit3 { this };
    tessaly::tools::TrackBarEdit edit4 { this };
    QSpinBox edit_x { this };
    QSpinBox edit_y { this };
    QPushButton Button_Default { tr("Default"), this };
    QPushButton Button_OK { tr("OK"), this };
    QPushButton Button_Cancel { tr("Cancel"), this };
    QTimer Timer1 { this };

    void FormActivate();
    void Timer1Timer();
    void RenderCropPreview();
    void Button_DefaultClick();
    void Button_OKClick();
    void PREVIEW_CHECKClick();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LayOut();
    void ConnectHandlers();
    tessaly::crop::CropView View() const;
    void EdgeEditChange(tessaly::crop::CropSide side);
    void Image32SelectionMoved();
    tessaly::tools::TrackBarEdit& EdgeEdit(tessaly::crop::CropSide side);
    TCropEdges TypedEdges() const;
    // The whole view, which snapping brings onto the picture.
    tessaly::tools::ViewArea WholeView() const;

    tessaly::tools::LoopingPreview preview_;
    TTree* task_ = nullptr;
    // The source's first picture, and the one the left view shows now.
    tessaly::engine::Bitmap24 sourcePicture_;
    tessaly::engine::Bitmap24 shownPicture_;
    // The region last rendered, in source pixels; OK keeps it as CropRect.
    TCropEdges region_;
    bool rendering_ = false;
    // While set, the edge edits' change handlers do nothing: the program,
    // not the user, is writing them.
    bool editGuard_ = false;
};
