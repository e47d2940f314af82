#pragma once
// Sections and keys of Setup.ini, spelled once for every reader and writer.

namespace tessaly::settings::setup {

inline constexpr const char* kSetup = "Setup";
inline constexpr const char* kProFiles = "ProFiles";
inline constexpr const char* kLastClick = "LastClick";

inline constexpr const char* kOutputDir = "OutputDir";
inline constexpr const char* kBatchCount = "BatchCount";
inline constexpr const char* kSnapshot = "Snapshot";
inline constexpr const char* kSoundFile = "SoundFile";
inline constexpr const char* kSnapshotCount = "Snapshot_count";
inline constexpr const char* kSnapshotFormat = "Snapshot_format";
inline constexpr const char* kThreadMode = "ThreadMode";
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kClipMode = "ClipMode";
inline constexpr const char* kKeepDate = "KeepDate";
inline constexpr const char* kRestoreTaskList = "RestoreTaskList";
// The windows' language: a shipped language's code, empty for the system's.
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kUpdate = "Update";
inline constexpr const char* kAutoupdate = "Autoupdate";
inline constexpr const char* kDate = "Date";
inline constexpr const char* kDateCount = "Date_count";

inline constexpr const char* kDefault = "Default";
// Recent_1 ... Recent_16; RecentKey(n) builds the name.
inline constexpr int kRecentSlots = 16;

// [Dialogs]: the folder each file dialog last opened in, and Add Folder's
// "Include subfolders".
inline constexpr const char* kDialogs = "Dialogs";
inline constexpr const char* kAddFilesFolder = "AddFiles";
inline constexpr const char* kAddFolderFolder = "AddFolder";
inline constexpr const char* kIncludeSubfolders = "IncludeSubfolders";

// [Window]: the main window's place on the desktop.
inline constexpr const char* kWindow = "Window";
inline constexpr const char* kWindowLeft = "Left";
inline constexpr const char* kWindowTop = "Top";

inline constexpr const char* kRoot = "Root";
inline constexpr const char* kSubitem = "Subitem";

// Defaults that are not built from the program folder.
inline constexpr const char* kDateDefault = "2010-02-02";
inline constexpr int kThreadModeDefault = 3;
inline constexpr int kAutoupdateDefault = 1;
inline constexpr int kRecentEmpty = -1;

} // namespace tessaly::settings::setup
