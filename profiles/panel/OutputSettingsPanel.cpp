/*
 * Builds the output settings boxes on the main window, fills them from a PanelFill and reads the
 * user's choices back as PanelChoices. The table kBoxes ties each box to its PanelBox value, label
 * and place, and the constructor, Box and Choices walk it; Vbr_value is not in it and is handled
 * apart. Eight boxes get their entries from Show, the others once in the constructor. A change of
 * a box's current entry goes out as boxChanged with the box's PanelBox value. The VBR check sits
 * beside the video bit-rate label and is moved whenever that label's font changes.
 */
#include "OutputSettingsPanel.h"

#include "BoxEntries.h"
#include "BoxNames.h"
#include "tessaly/common/Translatable.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QStringList>

#include <array>

namespace tessaly::panel {

namespace {

// Two rows of six boxes, each under its label: video settings on the left
// half, audio on the right. The video bit-rate box sits where the VBR
// quality box appears over it.
constexpr int kColumnLefts[] = { 15, 152, 290, 427, 565, 702 };
// Each label sits 20 pixels above its box, so the two arrays change together.
constexpr int kLabelTops[] = { 331, 384 };
constexpr int kBoxTops[] = { 351, 404 };
constexpr int kBoxWidth = 112;
constexpr int kBoxHeight = 21;
// Repeats the place of column 2 in the upper row, where video_quality is; moving that box means
// moving these too.
constexpr int kVbrLeft = 290;
constexpr int kVbrTop = 351;
// The video bit-rate label and "VBR" share the label row of their column up
// to the next column, with this much room between them.
constexpr int kVbrRowHeight = 18;
constexpr int kVbrSpacing = 8;

// The box is a pointer to a member, so one static table serves whichever panel applies it with
// this->*. The label is source text, translated when the panel is built.
struct BoxPlace {
    QComboBox OutputSettingsPanel::*box;
    PanelBox which;
    const char* name;
    const char* label;
    int column;
    int row;
};

// PanelBox::VbrLevel has no row here: Box returns Vbr_value when no row matches, and Choices reads
// it separately.
const BoxPlace kBoxes[] = {
    { &OutputSettingsPanel::Video_size, PanelBox::Resolution, "Video_size",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Resolution:"), 0, 0 },
    { &OutputSettingsPanel::Video_FrameRate, PanelBox::FrameRate, "Video_FrameRate",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Frame Rate:"), 1, 0 },
    { &OutputSettingsPanel::video_quality, PanelBox::VideoBitRate, "video_quality",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Video Bit Rate:"), 2, 0 },
    { &OutputSettingsPanel::Video_Encoder, PanelBox::VideoEncoder, "Video_Encoder",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Encoder:"), 0, 1 },
    { &OutputSettingsPanel::AspectRatio, PanelBox::Aspect, "AspectRatio",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Aspect Ratio:"), 1, 1 },
    { &OutputSettingsPanel::Norm, PanelBox::Norm, "Norm", TESSALY_TR_NOOP("OutputSettingsPanel", "Norm:"), 2, 1 },
    { &OutputSettingsPanel::Channels, PanelBox::Channels, "Channels",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Channels:"), 3, 0 },
    { &OutputSettingsPanel::audio_quality, PanelBox::AudioBitRate, "audio_quality",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Bit Rate:"), 4, 0 },
    { &OutputSettingsPanel::Audio_SampleRate, PanelBox::SampleRate, "Audio_SampleRate",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Sample Rate:"), 5, 0 },
    { &OutputSettingsPanel::Audio_Encoder, PanelBox::AudioEncoder, "Audio_Encoder",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Encoder:"), 3, 1 },
    { &OutputSettingsPanel::Audio_Volume, PanelBox::Volume, "Audio_Volume",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Volume:"), 4, 1 },
    { &OutputSettingsPanel::Subtitle, PanelBox::Subtitle, "Subtitle",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Subtitle:"), 5, 1 },
};

// Appends to what the box holds, so filling a box twice would double its entries.
template <std::size_t N> void AddEntries(QComboBox& box, const std::array<std::string_view, N>& values)
{
    for (std::string_view value : values)
        AddEntry(box, value);
}

} // namespace

OutputSettingsPanel::OutputSettingsPanel(QWidget* mainWindow)
{
    // "VBR" follows the video bit rate's label in whatever font the skin
    // gives it (PlaceVbrRow); the label stays beside its box, where a screen
    // reader looks for the label of a box.
    vbrRow_.setParent(mainWindow);
    auto* vbrRowLayout = new QHBoxLayout(&vbrRow_);
    vbrRowLayout->setContentsMargins(0, 0, 0, 0);
    vbrRowLayout->setSpacing(kVbrSpacing);

    for (const BoxPlace& place : kBoxes) {
        QComboBox& box = this->*place.box;
        // The box is a member of the panel and a child of the window at once. The panel must go
        // before the window: a window destroyed first would delete its children, and these were
        // not made with new.
        box.setParent(mainWindow);
        box.setObjectName(QString::fromUtf8(place.name));
        box.setGeometry(kColumnLefts[place.column], kBoxTops[place.row], kBoxWidth, kBoxHeight);
        // The label stands for the box with assistive technology: on Linux a
        // drop-down box is read as its value and its label, so the label
        // carries the name that tells the two encoder boxes apart.
        box.setAccessibleName(QCoreApplication::translate("BoxNames", AccessibleBoxName(place.which).data()));
        auto label
            = std::make_unique<QLabel>(QCoreApplication::translate("OutputSettingsPanel", place.label), mainWindow);
        label->setBuddy(&box);
        label->setAccessibleName(box.accessibleName());
        label->move(kColumnLefts[place.column], kLabelTops[place.row]);
        label->adjustSize();
        // PlaceVbrRow measures this one label, and the event filter tells when its font or style
        // changes.
        if (&box == &video_quality) {
            vbrLabel_ = label.get();
            vbrLabel_->installEventFilter(this);
        }
        // labels_ owns the labels; vbrLabel_ only points at one of them.
        labels_.push_back(std::move(label));
        // The lambda copies the PanelBox value, so it does not depend on the loop's variable
        // later.
        connect(&box, &QComboBox::currentIndexChanged, this, [this, which = place.which] { emit boxChanged(which); });
    }
    VBR_CHECK.setObjectName(QStringLiteral("VBR_CHECK"));
    VBR_CHECK.setText(QStringLiteral("VBR"));
    QFont underlined = VBR_CHECK.font();
    underlined.setUnderline(true);
    VBR_CHECK.setFont(underlined);
    vbrRowLayout->addWidget(&VBR_CHECK);
    vbrRowLayout->addStretch();
    // Has to follow the loop, which sets vbrLabel_.
    PlaceVbrRow();
    // Both widgets already belong to the same window, as setTabOrder requires; Tab then goes from
    // the bit rate to the check beside its label.
    QWidget::setTabOrder(&video_quality, &VBR_CHECK);
    // clicked reports the user's own clicks; a setChecked from code does not send vbrClicked.
    connect(&VBR_CHECK, &QCheckBox::clicked, this, &OutputSettingsPanel::vbrClicked);

    Vbr_value.setParent(mainWindow);
    Vbr_value.setObjectName(QStringLiteral("Vbr_value"));
    Vbr_value.setAccessibleName(QCoreApplication::translate("BoxNames", AccessibleBoxName(PanelBox::VbrLevel).data()));
    Vbr_value.setGeometry(kVbrLeft, kVbrTop, kBoxWidth, kBoxHeight);
    // Filled before the connection below, because the first entry added to an empty box becomes
    // the current one and would be reported as a change.
    AddEntries(Vbr_value, kVbrEntries);
    Vbr_value.hide();
    connect(&Vbr_value, &QComboBox::currentIndexChanged, this, [this] { emit boxChanged(PanelBox::VbrLevel); });

    // These four boxes are connected already, so their signals are held back until the constructor
    // ends; otherwise the first entry of each would go out as boxChanged.
    const QSignalBlocker aspect(AspectRatio), norm(Norm), volume(Audio_Volume), subtitle(Subtitle);
    AddEntries(AspectRatio, kAspectRatioEntries);
    AddEntries(Norm, kNormEntries);
    AddEntries(Audio_Volume, kVolumeEntries);
    AddEntries(Subtitle, kSubtitleEntries);
}

// The label outlives this destructor's body by a little, as labels_ is destroyed after it. Without
// the filter, events sent to the label in that time no longer reach the panel.
OutputSettingsPanel::~OutputSettingsPanel()
{
    if (vbrLabel_ != nullptr)
        vbrLabel_->removeEventFilter(this);
}

// With a label at 290 whose text is 80 wide, the row starts at 290 + 80 + 8 = 378 and ends 8
// before the next column at 427, which leaves 41 for the check. A longer translation or a wider
// font takes its room from the check.
void OutputSettingsPanel::PlaceVbrRow()
{
    vbrLabel_->adjustSize();
    const int left = vbrLabel_->x() + vbrLabel_->fontMetrics().horizontalAdvance(vbrLabel_->text()) + kVbrSpacing;
    vbrRow_.setGeometry(left, kLabelTops[0] - 2, kColumnLefts[3] - kVbrSpacing - left, kVbrRowHeight);
}

bool OutputSettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The event is only observed: the base class returns false, so the label still handles it.
    if (watched == vbrLabel_
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::Polish))
        PlaceVbrRow();
    return QObject::eventFilter(watched, event);
}

// The same eight boxes that Show fills; a box added to one belongs in the other, and the array's
// size with it.
std::array<QComboBox*, 8> OutputSettingsPanel::ProfileBoxes()
{
    return { &Video_size, &video_quality, &Video_FrameRate, &Video_Encoder, &Channels, &Audio_Encoder, &audio_quality,
        &Audio_SampleRate };
}

// SetEntries blocks no signals, so unless the caller does, boxChanged can go out while the boxes
// further down still hold their former entries.
void OutputSettingsPanel::Show(const PanelFill& fill)
{
    SetEntries(Video_size, fill.Video_size.entries, fill.Video_size.selected);
    SetEntries(video_quality, fill.video_quality.entries, fill.video_quality.selected);
    SetEntries(Video_FrameRate, fill.Video_FrameRate.entries, fill.Video_FrameRate.selected);
    SetEntries(Video_Encoder, fill.Video_Encoder.entries, fill.Video_Encoder.selected);
    SetEntries(audio_quality, fill.audio_quality.entries, fill.audio_quality.selected);
    SetEntries(Audio_SampleRate, fill.Audio_SampleRate.entries, fill.Audio_SampleRate.selected);
    SetEntries(Channels, fill.Channels.entries, fill.Channels.selected);
    SetEntries(Audio_Encoder, fill.Audio_Encoder.entries, fill.Audio_Encoder.selected);
    // Norm keeps its fixed entries and only its selection follows the fill. Aspect ratio, volume
    // and subtitle are left as the user set them.
    Norm.setCurrentIndex(fill.Norm);
}

// A cleared box has no current entry, so Choices then leaves its field alone.
void OutputSettingsPanel::ClearProfileBoxes()
{
    for (QComboBox* box : ProfileBoxes())
        box->clear();
}

QComboBox& OutputSettingsPanel::Box(PanelBox box)
{
    for (const BoxPlace& place : kBoxes)
        if (place.which == box)
            return this->*place.box;
    // Reached for PanelBox::VbrLevel, the value without a row in the table.
    return Vbr_value;
}

PanelChoices OutputSettingsPanel::Choices() const
{
    PanelChoices choices;
    for (const BoxPlace& place : kBoxes) {
        // An empty box offers nothing to choose: the task keeps its value.
        std::string value = CurrentValue(this->*place.box);
        // RowOf supplies the member of PanelChoices that belongs to the box, so a box and its
        // field are matched in one place.
        if (!value.empty())
            choices.*RowOf(place.which).choice = std::move(value);
    }
    // The level counts only while VBR is checked; otherwise vbrLevel keeps its initial value,
    // whatever Vbr_value shows.
    if (VBR_CHECK.isChecked())
        choices.vbrLevel = CurrentValue(Vbr_value);
    return choices;
}

QString OutputSettingsPanel::VbrHint()
{
    // Each line is translated on its own and looked up by its exact wording, so even a small
    // correction here needs the same change in the translations. The line breaks are fixed by this
    // list, not by the width of the tip.
    const char* const lines[] = {
        TESSALY_TR_NOOP("OutputSettingsPanel", "What is VBR:"),
        TESSALY_TR_NOOP("OutputSettingsPanel",
            "Variable bitrate (VBR) is a dynamic bitrate that used in video encoding. As opposed to"),
        TESSALY_TR_NOOP("OutputSettingsPanel",
            "constant bitrate (CBR), VBR files vary the amount of output data per time segment. VBR"),
        TESSALY_TR_NOOP("OutputSettingsPanel",
            "allows a higher bitrate (and therefore more storage space) to be allocated to the more"),
        TESSALY_TR_NOOP("OutputSettingsPanel",
            "complex segments of media files while less space is allocated to less complex segments."),
        TESSALY_TR_NOOP("OutputSettingsPanel",
            "The average of these rates can be calculated to produce an average bitrate for the file."),
        "",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Advantages and disadvantages of VBR:"),
        TESSALY_TR_NOOP("OutputSettingsPanel",
            "The advantages of VBR are that it produces a better quality-to-space ratio compared to a"),
        TESSALY_TR_NOOP("OutputSettingsPanel", "CBR file of the same data."),
        TESSALY_TR_NOOP("OutputSettingsPanel",
            "The disadvantages are that it may take more time to encode,as the process is more complex,"),
        TESSALY_TR_NOOP("OutputSettingsPanel", "and that some older hardware might not be compatible with VBR files."),
        "",
        TESSALY_TR_NOOP("OutputSettingsPanel", "Help Me Choose:"),
        TESSALY_TR_NOOP(
            "OutputSettingsPanel", "Video with longer film, complex scene or high-resolution please choose VBR."),
        TESSALY_TR_NOOP("OutputSettingsPanel", "Short video or low-resolution video clip please do not choose VBR."),
    };
    // A tip breaks its lines at line feeds only; carriage returns would run
    // the three paragraphs into one line.
    QStringList text;
    for (const char* line : lines)
        text << QCoreApplication::translate("OutputSettingsPanel", line);
    return text.join(QLatin1Char('\n'));
}

} // namespace tessaly::panel
