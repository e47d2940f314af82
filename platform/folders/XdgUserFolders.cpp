/*
 * Asks the system afresh at each call: a missing folder counts as not writable, and CacheFolder
 * names its folder without creating it.
 */
#include "XdgUserFolders.h"

#include <QStandardPaths>

#include <unistd.h>

namespace tessaly::platform {

bool XdgUserFolders::IsWritable(const std::filesystem::path& folder) const
{
    return ::access(folder.c_str(), W_OK) == 0;
}

std::filesystem::path XdgUserFolders::CacheFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
}

} // namespace tessaly::platform
