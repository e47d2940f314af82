#pragma once
// Why a task failed or a source could not be probed, as a kind and its fields, so that a window can say it
// in the user's language while the engine's own text (TTerminateInfo's
// FailureText, the command line, logs) stays the English one made from the
// same template. The fields hold file names and the libraries' or the
// system's own words, which no translation changes.

#include "tessaly/common/Translatable.h"

#include <array>
#include <cstdint>
#include <string>

namespace tessaly::engine {

enum class EngineMessageKind : std::int32_t {
    // detail is the engine's whole text: faults of an option text and rare
    // failures inside the libraries, said in English only.
    Text,
    SourceUnopened, // detail: why the library could not open it
    SourceIsFolder,
    SourceNotRegular,
    SourceIsList, // name: the kind of list
    SourceLinkLoop,
    SourceFolderDenied,
    SourceOpenTooLong,
    SourceRefersToOther, // name: the input it names
    SourceWithoutParameters,
    SourceWithoutStreams,
    ReadFailed,
    ReadStalled,
    SeekFailed,
    InputDamaged, // count: packets that could not be decoded
    NothingWritten,
    NoVideoWritten,
    CreateFailed,
    NamesTaken,
    WriteFailed,
    HeaderFailed,
    FinishFailed,
    RenameFailed, // name: the final name the written file was to get
    EncoderUnopened, // name: the encoder
    EncodingFailed, // name: the encoder
};

struct EngineMessage {
    EngineMessageKind kind = EngineMessageKind::Text;
    std::string file;
    // The libraries' or the system's own words (av_strerror, strerror), or
    // for Text the whole message.
    std::string detail;
    std::string name;
    std::int64_t count = 0;

    bool operator==(const EngineMessage&) const = default;
};

// The message's template under the translation context "EngineMessage":
// %1 the file, %2 the detail, %3 the name, %4 the count. A message about a
// source begins with "%1: ", so a window that names the file itself can
// leave it out (translations keep that beginning).
constexpr const char* EngineMessageTemplate(EngineMessageKind kind)
{
    switch (kind) {
    case EngineMessageKind::Text:
        return "%2";
    case EngineMessageKind::SourceUnopened:
        return TESSALY_TR_NOOP("EngineMessage", "%1: %2");
    case EngineMessageKind::SourceIsFolder:
        return TESSALY_TR_NOOP("EngineMessage", "%1: is a folder, not a media file");
    case EngineMessageKind::SourceNotRegular:
        return TESSALY_TR_NOOP("EngineMessage", "%1: is not a regular file");
    case EngineMessageKind::SourceIsList:
        return TESSALY_TR_NOOP("EngineMessage", "%1: is a list of other inputs (%3), which is not opened");
    case EngineMessageKind::SourceLinkLoop:
        return TESSALY_TR_NOOP("EngineMessage", "%1: is a symbolic link that leads round in a loop");
    case EngineMessageKind::SourceFolderDenied:
        return TESSALY_TR_NOOP("EngineMessage", "%1: cannot be reached: permission denied on a folder of its path");
    case EngineMessageKind::SourceOpenTooLong:
        return TESSALY_TR_NOOP("EngineMessage", "%1: opening took too long");
    case EngineMessageKind::SourceRefersToOther:
        return TESSALY_TR_NOOP("EngineMessage", "%1: refers to another input (%3), which is not opened");
    case EngineMessageKind::SourceWithoutParameters:
        return TESSALY_TR_NOOP("EngineMessage", "%1: could not find codec parameters");
    case EngineMessageKind::SourceWithoutStreams:
        return TESSALY_TR_NOOP("EngineMessage", "%1: no audio or video stream found");
    case EngineMessageKind::ReadFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Error reading %1: %2");
    case EngineMessageKind::ReadStalled:
        return TESSALY_TR_NOOP("EngineMessage", "Error reading %1: the source stopped yielding data");
    case EngineMessageKind::SeekFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Cannot seek in %1: %2");
    case EngineMessageKind::InputDamaged:
        return TESSALY_TR_NOOP("EngineMessage", "The input %1 is damaged: %4 packet(s) could not be decoded");
    case EngineMessageKind::NothingWritten:
        return TESSALY_TR_NOOP("EngineMessage", "No audio or video was written to %1");
    case EngineMessageKind::NoVideoWritten:
        return TESSALY_TR_NOOP("EngineMessage", "No video was written to %1");
    case EngineMessageKind::CreateFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Cannot create %1: %2");
    case EngineMessageKind::NamesTaken:
        return TESSALY_TR_NOOP("EngineMessage", "Cannot create %1: every numbered name of it is taken");
    case EngineMessageKind::WriteFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Error writing %1: %2");
    case EngineMessageKind::HeaderFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Cannot write the header of %1: %2");
    case EngineMessageKind::FinishFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Error finishing %1: %2");
    case EngineMessageKind::RenameFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Cannot rename %1 to %3: %2");
    case EngineMessageKind::EncoderUnopened:
        return TESSALY_TR_NOOP("EngineMessage", "Cannot open the encoder %3: %2");
    case EngineMessageKind::EncodingFailed:
        return TESSALY_TR_NOOP("EngineMessage", "Error encoding with %3: %2");
    }
    return "%2";
}

// The values of the template's places, in their order.
inline std::array<std::string, 4> EngineMessagePlaces(const EngineMessage& message)
{
    return { message.file, message.detail, message.name, std::to_string(message.count) };
}

} // namespace tessaly::engine
