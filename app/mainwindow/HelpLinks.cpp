/*
 * Builds the help file's path and the mail link, and turns places inside the window into screen
 * points for the profile menu.
 */
#include "HelpLinks.h"

#include "tessaly/common/AssetPaths.h"

QString HelpFilePath(const QString& folderWithSeparator)
{
    return folderWithSeparator
        + QString::fromUtf8(
            tessaly::assets::kHelpFile.data(), static_cast<qsizetype>(tessaly::assets::kHelpFile.size()));
}

QString SupportMailLink()
{
    return QStringLiteral("MAILTO:") + QString::fromUtf8(kSupportAddress);
}

QPoint AddProfileMenuPoint(QPoint profileBarTopLeft, QPoint windowTopLeft)
{
    // A bar at (94, 460) in a window at (100, 50) gives (394, 180).
    return { profileBarTopLeft.x() + windowTopLeft.x() + 200, profileBarTopLeft.y() + windowTopLeft.y() - 330 };
}

QPoint ProfileButtonMenuPoint(QPoint buttonTopLeft, QPoint windowTopLeft)
{
    return { buttonTopLeft.x() + windowTopLeft.x(), buttonTopLeft.y() + windowTopLeft.y() - 336 };
}
