// One tick of the chooser's animation: a step of the page's sprites and the
// whole canvas redrawn off-screen, with sixteen pictures and the pointer
// over one of them. The animation stays smooth while this is well under the
// system timer's period; the aim is under 2 ms.

#include "ChooserPainting.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A picture with some detail, so scaling and copying see real pixels.
QImage ProfilePicture(int seed)
{
    QImage picture(ProfilePictures::kWidth, ProfilePictures::kHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(250, 250, 252));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((seed * 23) % 360, 180, 200));
    painter.drawRoundedRect(QRectF(8, 6, 66, 76), 8, 8);
    painter.drawText(QRect(0, 86, 82, 20), Qt::AlignCenter, QStringLiteral("Profile %1").arg(seed));
    return picture;
}

void BM_ChooserAnimationTick(benchmark::State& state)
{
    QImage bitmap;
    ChooserPageArray pages;
    for (int index = 0; index < tessaly::chooser::kPageCount; ++index) {
        SetPageTab(pages[static_cast<std::size_t>(index)], index);
        pages[static_cast<std::size_t>(index)].Engine = MakePageEngine(bitmap);
    }
    pages[1].Selected = true;
    TSpriteEngine& engine = *pages[1].Engine;
    tessaly::chooser::SlotCursor cursor;
    for (int i = 0; i < 16; ++i) {
        const tessaly::chooser::SlotPosition slot = cursor.Next();
        engine.Add(
            std::make_unique<TPlayer>(ProfilePicture(i), slot.X, slot.Y, i, QStringLiteral("Profile %1").arg(i)));
    }
    // Grown into place, with the pointer over the third picture.
    for (int tick = 0; tick < 60; ++tick)
        engine.Step();
    engine.HitTest(240, 90, false);
    engine.Step();

    const QSize canvas(tessaly::chooser::kCanvasWidth, tessaly::chooser::kCanvasHeight);
    for (auto _ : state) {
        engine.Step();
        PaintChooser(bitmap, canvas, pages, engine);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}
BENCHMARK(BM_ChooserAnimationTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
