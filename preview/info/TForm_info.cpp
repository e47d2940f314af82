/*
 * Shows the facts of the current preview source in a fixed-size dialog. Each show runs
 * FormActivate, which asks previewFile_ for the path, opens the shared prober, passes its answers
 * through DescribeSource and StreamLines, and writes the translated results into the boxes and the
 * list. Hiding closes the prober again. The row number ties the parts together: the accessible
 * names, painted captions, row positions and texts all follow the order of Boxes(), so a new row
 * has to go into each of them at the same place.
 */
#include "TForm_info.h"

#include "FileTimes.h"
#include "SourceDescription.h"
#include "StreamLines.h"
#include "language/LocaleTexts.h"
#include "language/TranslatedMessage.h"

#include "tessaly/common/AssetPaths.h"
#include "tessaly/common/Translatable.h"

#include <QCoreApplication>
#include <QMetaObject>

TForm_info::TForm_info(tessaly::engine::TFFDecoder& probe, tessaly::platform::Shell& shell,
    std::function<QString()> previewFile, QWidget* parent)
    : QDialog(parent)
    , FAVProbe(probe)
    , shell_(shell)
    , previewFile_(std::move(previewFile))
{
    // Only the source words are stored here, in the order of Boxes(). The loop below translates
    // them, with the language in force when the window is built.
    static constexpr const char* kValueNames[] = { TESSALY_TR_NOOP("TForm_info", "Name"),
        TESSALY_TR_NOOP("TForm_info", "Duration"), TESSALY_TR_NOOP("TForm_info", "Bit rate"),
        TESSALY_TR_NOOP("TForm_info", "Location"), TESSALY_TR_NOOP("TForm_info", "File size"),
        TESSALY_TR_NOOP("TForm_info", "Created"), TESSALY_TR_NOOP("TForm_info", "Video encoder"),
        TESSALY_TR_NOOP("TForm_info", "Resolution"), TESSALY_TR_NOOP("TForm_info", "Frame rate"),
        TESSALY_TR_NOOP("TForm_info", "Audio encoder"), TESSALY_TR_NOOP("TForm_info", "Audio bit rate"),
        TESSALY_TR_NOOP("TForm_info", "Sample rate"), TESSALY_TR_NOOP("TForm_info", "Channels") };
    // decltype only takes the array type and does not call Boxes(). A box added without a name
    // stops the build here.
    static_assert(std::size(kValueNames) == std::tuple_size_v<decltype(Boxes())>);
    setWindowTitle(tr("Information"));
    setFixedSize(482, tessaly::assets::kInfoWindowHeight);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const auto boxes = Boxes();
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        // The location box is 66 pixels narrower than the others to leave room for the 60 pixel
        // Open button in the same row.
        const int width = boxes[row] == &edit4 ? 280 : 346;
        boxes[row]->setGeometry(tessaly::assets::kInfoValueLeft, tessaly::assets::kInfoValueRowTops[row], width, 20);
        boxes[row]->setReadOnly(true);
        // The captions are painted on the background; a screen reader
        // needs them as names.
        boxes[row]->setAccessibleName(QCoreApplication::translate("TForm_info", kValueNames[row]));
    }
    // Row 3 is the location's. The button is 24 high against the box's 20, so starting 2 higher
    // centres it on the box.
    bsSkinButton1.setGeometry(396, tessaly::assets::kInfoValueRowTops[3] - 2, 60, 24);
    StreamList.setGeometry(26, tessaly::assets::kInfoStreamsListTop, 430, tessaly::assets::kInfoStreamsListHeight);
    StreamList.setReadOnly(true);
    // Without wrapping, one stream stays one visible line; a long title scrolls sideways.
    StreamList.setLineWrapMode(QPlainTextEdit::NoWrap);
    StreamList.setAccessibleName(tr("Streams"));
    const int buttonsTop = tessaly::assets::kInfoWindowHeight - 44;
    Button_OK.setGeometry(290, buttonsTop, 80, 28);
    Button_cancel.setGeometry(380, buttonsTop, 80, 28);
    connect(&bsSkinButton1, &QPushButton::clicked, this, &TForm_info::bsSkinButton1Click);
    connect(&Button_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(&Button_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Called by the initializer of captions_, before the constructor's body runs. Being static, it
// cannot touch boxes or services.
std::vector<tessaly::widgets::PaintedWord> TForm_info::Captions()
{
    namespace assets = tessaly::assets;
    using tessaly::widgets::PaintedWord;
    const QColor title(0x29, 0xb6, 0xd8);
    const QColor caption(0xb9, 0xb9, 0xb9);
    // The titles in the band above each frame's rule, the captions left of
    // the value boxes.
    const auto titleAt = [&](const QString& text, int frameTop) {
        return PaintedWord { text, QRectF(assets::kInfoGroupLeft + 12, frameTop + 4, assets::kInfoGroupWidth - 24, 18),
            12, true, title };
    };
    std::vector<PaintedWord> words {
        titleAt(tr("Basic Info"), assets::kInfoGroupTops[0]),
        titleAt(tr("Video Info"), assets::kInfoGroupTops[1]),
        titleAt(tr("Audio Info"), assets::kInfoGroupTops[2]),
        titleAt(tr("Streams"), assets::kInfoStreamsPanelTop),
    };
    // Two captions occur twice, once for video and once for audio; the group titles tell them
    // apart on the screen.
    const QString rows[] = { tr("Name:"), tr("Duration:"), tr("Bit Rate:"), tr("Location:"), tr("File Size:"),
        tr("Created:"), tr("Encoder:"), tr("Resolution:"), tr("Frame Rate:"), tr("Encoder:"), tr("Bit Rate:"),
        tr("Sample Rate:"), tr("Channels:") };
    static_assert(std::size(rows) == std::size(assets::kInfoValueRowTops));
    // A caption starts at 26 and is kInfoValueLeft - 30 wide, so it ends 4 pixels before the value
    // box.
    for (std::size_t row = 0; row < std::size(rows); ++row)
        words.push_back({ rows[row], QRectF(26, assets::kInfoValueRowTops[row], assets::kInfoValueLeft - 30, 20), 11,
            false, caption });
    return words;
}

std::array<QLineEdit*, 13> TForm_info::Boxes()
{
    return { &Edit1, &Edit2, &Edit3, &edit4, &edit5, &edit6, &edit7, &edit8, &edit9, &edit10, &edit11, &edit12,
        &edit13 };
}

void TForm_info::FormActivate()
{
    // Emptied before the source is opened, so a failed open leaves no values of the previous file.
    for (QLineEdit* box : Boxes())
        box->clear();
    StreamList.clear();
    // A window built without a previewFile function gets an empty path and closes like one whose
    // file cannot be opened.
    const std::string path = previewFile_ ? previewFile_().toStdString() : std::string();
    if (path.empty() || !FAVProbe.ProbeOpen(path)) {
        FAVProbe.ProbeClose();
        // Queued because this runs inside showEvent: the window is hidden once the show has
        // finished and the event loop turns. hideEvent then calls ProbeClose a second time.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
        return;
    }
    tessaly::info::SourceFacts facts;
    facts.path = path;
    facts.report = FAVProbe.ProbeReport();
    facts.video = FAVProbe.ProbeVideoInfo();
    facts.audio = FAVProbe.ProbeAudioInfo();
    facts.created = tessaly::info::CreatedText(path);
    const tessaly::info::SourceDescription d = tessaly::info::DescribeSource(facts);
    // Needs a variable of its own because the table below keeps addresses, and a temporary would
    // be gone before the loop reads it.
    const std::string resolution = tessaly::platform::TranslatedText(d.resolution).toStdString();
    const std::string* texts[] = { &d.name, &d.duration, &d.bitRate, &d.location, &d.fileSize, &d.created,
        &d.videoEncoder, &resolution, &d.frameRate, &d.audioEncoder, &d.audioBitRate, &d.sampleRate, &d.channels };
    // The size and the date the way the windows' language writes them.
    const auto shown = [&d](const std::string* text) {
        // Compares addresses, not contents: the field decides the format, even if two fields hold
        // equal text.
        if (text == &d.fileSize)
            return tessaly::platform::LocaleSizeText(*text);
        if (text == &d.created)
            return tessaly::platform::LocaleDateTimeText(*text);
        return QString::fromStdString(*text);
    };
    const auto boxes = Boxes();
    for (std::size_t row = 0; row < boxes.size(); ++row) {
        boxes[row]->setText(shown(texts[row]));
        // setText leaves the cursor at the end, which would scroll a long path to its tail;
        // position 0 shows its start.
        boxes[row]->setCursorPosition(0);
    }
    QStringList lines;
    for (const tessaly::info::StreamLine& line : tessaly::info::StreamLines(FAVProbe.ProbeStreamList())) {
        QStringList parts;
        for (const tessaly::ShownMessage& part : line)
            parts << tessaly::platform::TranslatedText(part);
        // Joined after translation, with the same separator that EnglishLine uses.
        lines << parts.join(QStringLiteral(", "));
    }
    StreamList.setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm_info::bsSkinButton1Click()
{
    shell_.Open(edit4.text());
}

void TForm_info::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TForm_info::hideEvent(QHideEvent* event)
{
    // OK, Cancel and the title bar's button all end in hiding the window, so closing the prober
    // here covers each of them.
    FAVProbe.ProbeClose();
    QDialog::hideEvent(event);
}
