#pragma once
// What the windows and the command-line converter say of a task whose
// source ended before the length its header states: the task is done and
// kept what the file held, and the user learns the file seems cut short.

#include "tessaly/common/Translatable.h"
#include "tessaly/engine/EncoderTypes.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly::run {

// "cut.mkv ended at 0:00.48 of its 0:02.02: the file seems cut short": the
// source's file name as %1, where its data ended as %2, its stated length
// as %3.
inline constexpr const char* kSourceCutShortNotice
    = TESSALY_TR_NOOP("BatchNotice", "%1 ended at %2 of its %3: the file seems cut short");
// The task's row in the progress list: "cut short: 0:00.48 of 0:02.02".
inline constexpr const char* kSourceCutShortRow = TESSALY_TR_NOOP("ProgressList", "cut short: %1 of %2");

// "0:00.48", "12:03.50", "1:02:03.45": minutes (after the hours when there
// are any), seconds and hundredths.
std::string CutShortTimeText(std::int64_t timeUs);

// message is kSourceCutShortNotice or its translation; the source is named
// without its folder.
std::string SourceCutShortText(const engine::TSourceCutShort& cut, std::string_view message = kSourceCutShortNotice);
// message is kSourceCutShortRow or its translation.
std::string SourceCutShortRowText(const engine::TSourceCutShort& cut, std::string_view message = kSourceCutShortRow);

} // namespace tessaly::run
