#pragma once

#include "tessaly/common/Translatable.h"
// How the update speaks to the user: the main window's message box, given
// as a function so the update needs nothing of the window that owns it.

#include <QString>

#include <functional>

namespace tessaly::update {

enum class UpdateMessageKind { Warning, Error, Information };
enum class UpdateButtons { Ok, OkCancel };

// Shows text modally; true when the user answered OK.
using UpdateMessenger = std::function<bool(const QString& text, UpdateMessageKind kind, UpdateButtons buttons)>;

namespace text {
inline const char* const kNoConnection
    = TESSALY_TR_NOOP("UpdateMessages", "Can not updating, please check your network connection!");
inline const char* const kNoUpdates = TESSALY_TR_NOOP("UpdateMessages", "No updates available now!");
inline const char* const kServerUnavailable
    = TESSALY_TR_NOOP("UpdateMessages", "Server is unavailable, please try again later!");
inline const char* const kDownloadError
    = TESSALY_TR_NOOP("UpdateMessages", "Downloading error! Please try again later.");
inline const char* const kFinished
    = TESSALY_TR_NOOP("UpdateMessages", "Downloading finished, the software will restart to complete update.");
inline const char* const kSureToExit = TESSALY_TR_NOOP("UpdateMessages", "In updating process, are you sure to exit?");
} // namespace text

} // namespace tessaly::update
