// Renders the open chooser on the "Apple" page, with the pictures of the
// shipped catalog grown into place and the pointer over one of them, into a
// PNG file. Used to look the chooser over:
//   render_chooser <program folder> <output.png>

#include "ProfileChooser.h"

#include "ProfileCatalog.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int kApplePage = 6;

// Ticks the animation until the chooser finds the page at rest and stops it.
void Settle(ProfileChooser& chooser)
{
    while (chooser.Ani.isActive())
        chooser.AniTimer();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_chooser <program folder> <output.png>\n");
        return 2;
    }
    const std::filesystem::path programFolder = argv[1];
    tessaly::profiles::CatalogResult catalog = tessaly::profiles::LoadCatalog(programFolder / "format.dat");
    if (!catalog.ok()) {
        std::fprintf(stderr, "cannot read the catalog: %s\n", catalog.error.describe().c_str());
        return 1;
    }

    // Nothing is chosen, so the program folder's Setup.ini is only read.
    QWidget host;
    host.resize(824, 528);
    host.setStyleSheet(QStringLiteral("QWidget { background: rgb(60, 64, 76); }"));
    QLabel bar(&host);
    bar.setGeometry(94, 460, 488, 21);
    ProfileChooser chooser(host, bar, programFolder);
    ChooserHooks hooks;
    hooks.hasTasks = [] { return true; };
    hooks.hasSelection = [] { return true; };
    chooser.SetHooks(std::move(hooks));
    chooser.BuildChooserPages(catalog.profiles);

    host.show();
    chooser.profile_barMouseDown(Qt::LeftButton);
    chooser.Menu_CanvasMouseDown(60 * kApplePage + 30, 15);
    Settle(chooser);
    // The pointer over the second picture: it is enlarged and named.
    chooser.Menu_CanvasMouseMove(150, 100);
    Settle(chooser);

    const QImage shot = host.grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%s\n", argv[2]);
    return 0;
}
