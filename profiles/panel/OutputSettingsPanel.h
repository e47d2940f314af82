#pragma once
// The output settings panel's controls under the task list: twelve boxes
// with their labels, the "VBR" check box and its quality box, all placed on
// the main window at their designed places. Shows values; owns none.
// The controls are the main window's children but members here: keep the
// panel a member of the main window so it goes before the window's widgets.

#include "PanelBoxes.h"
#include "PanelRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QObject>
#include <QWidget>

#include <array>
#include <memory>

namespace tessaly::panel {

class OutputSettingsPanel : public QObject {
    Q_OBJECT

    // The row after the video bit-rate box's label, holding VBR_CHECK;
    // declared before it, so that it outlives it.
    QWidget vbrRow_;

public:
    explicit OutputSettingsPanel(QWidget* mainWindow);
    ~OutputSettingsPanel() override;

    QComboBox Video_size;
    QComboBox video_quality;
    QComboBox Video_FrameRate;
    QComboBox Video_Encoder;
    QComboBox AspectRatio;
    QComboBox Norm;
    QComboBox Channels;
    QComboBox Audio_Encoder;
    QComboBox Audio_Volume;
    QComboBox audio_quality;
    QComboBox Audio_SampleRate;
    QComboBox Subtitle;
    QCheckBox VBR_CHECK;
    QComboBox Vbr_value;

    // Shows a task's values. With no video entries the video boxes end up
    // empty.
    void Show(const PanelFill& fill);
    // Empties the eight boxes that a profile fills (text and entries).
    void ClearProfileBoxes();
    // The box that shows a choice (the VBR level: Vbr_value).
    QComboBox& Box(PanelBox box);
    // The values of the boxes' entries as they are now (in English,
    // whatever language the entries are shown in); the VBR level only when
    // VBR is checked.
    PanelChoices Choices() const;
    // The hint of VBR_CHECK, set whenever the main window is activated.
    static QString VbrHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A box changed (by the user or by the program).
    void boxChanged(tessaly::panel::PanelBox box);
    void vbrClicked();

private:
    std::array<QComboBox*, 8> ProfileBoxes();
    // Puts the "VBR" row after the label's text as the label's font has it.
    void PlaceVbrRow();

    std::vector<std::unique_ptr<QLabel>> labels_;
    QLabel* vbrLabel_ = nullptr;
};

} // namespace tessaly::panel
