// Build tool: draws every picture the program ships into the program folder
// (paths from tessaly/common/AssetPaths.h), each also at twice the pixels
// beside it as "<name>@2x.png" for screens scaled by 2 (Qt's own lookup
// finds it there), and a contact sheet of the profile pictures for looking
// them over. Runs on the offscreen platform.

#include "InterfacePictures.h"
#include "PictureStyle.h"
#include "ProfilePictures.h"
#include "tessaly/common/AssetPaths.h"
#include "tessaly/common/ProfilePictureNames.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <iostream>

namespace {

// name.png, or name@2x.png for the pictures drawn at scale 2.
QString scaledPath(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QStringLiteral("@%1x").arg(scale) + path.mid(dot);
}

bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (image.save(path, "PNG"))
        return true;
    std::cerr << "pictures: cannot write " << path.toStdString() << '\n';
    return false;
}

// Every required name must have a design, or the catalog would name a
// picture that does not exist.
bool designsCoverRequiredNames()
{
    const auto designs = tessaly::assets::profilePictureDesigns();
    bool complete = true;
    for (std::string_view name : tessaly::assets::kRequiredProfilePictures) {
        const bool drawn = std::any_of(designs.begin(), designs.end(),
            [name](const tessaly::assets::PictureDesign& design) { return name == design.name; });
        if (!drawn) {
            std::cerr << "pictures: no design for " << name << '\n';
            complete = false;
        }
    }
    return complete;
}

// The application icon's mark painted into an SVG file rather than pixels,
// so the desktop draws it sharp at any size.
bool saveScalableIcon(const QString& path)
{
    constexpr int kSize = 256;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSize, kSize));
    svg.setViewBox(QRect(0, 0, kSize, kSize));
    // The size in pixels at the desktop's usual 96 dots per inch.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("HD Tessaly Pro"));
    svg.setDescription(QStringLiteral("The icon of HD Tessaly Pro"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::cerr << "pictures: cannot write " << path.toStdString() << '\n';
        return false;
    }
    tessaly::assets::drawApplicationMark(painter, kSize);
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: generate_pictures <program folder> <contact sheet.png>\n";
        return 2;
    }
    if (!designsCoverRequiredNames())
        return 1;
    const QString programDir = QString::fromLocal8Bit(argv[1]) + "/";
    bool ok = true;
    for (const int scale : { 1, 2 }) {
        tessaly::assets::style::setDrawingScale(scale);
        for (const auto& design : tessaly::assets::profilePictureDesigns()) {
            const QString path = programDir + QString::fromStdString(tessaly::assets::profilePicturePath(design.name));
            ok = save(tessaly::assets::drawProfilePicture(design), scaledPath(path, scale)) && ok;
        }
        for (const auto& [relativePath, image] : tessaly::assets::interfacePictures())
            ok = save(image, scaledPath(programDir + QString::fromStdString(relativePath), scale)) && ok;
    }
    tessaly::assets::style::setDrawingScale(1);
    ok = saveScalableIcon(programDir + QString::fromStdString(tessaly::assets::scalableIconPath())) && ok;
    ok = save(tessaly::assets::drawContactSheet(tessaly::assets::profilePictureDesigns()),
             QString::fromLocal8Bit(argv[2]))
        && ok;
    return ok ? 0 : 1;
}
