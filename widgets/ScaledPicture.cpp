#include "ScaledPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>

namespace tessaly::widgets {

QImage LoadScaledPicture(const QString& path, qreal devicePixelRatio)
{
    QImage picture(path);
    if (picture.isNull() || devicePixelRatio <= 1.0)
        return picture;
    const QFileInfo file(path);
    const QString twinPath = file.dir().filePath(file.completeBaseName() + QStringLiteral("@2x.") + file.suffix());
    if (!QFileInfo::exists(twinPath))
        return picture;
    // Qt's reader gives a file named "...@2x" the ratio 2 itself, unless
    // QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING asks it not to; the twin is
    // meant for that ratio either way.
    QImage twin = QImageReader(twinPath).read();
    if (twin.size() != picture.size() * 2)
        return picture;
    twin.setDevicePixelRatio(2.0);
    return twin;
}

QImage LoadScaledPicture(const QString& path)
{
    return LoadScaledPicture(path, qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0);
}

} // namespace tessaly::widgets
