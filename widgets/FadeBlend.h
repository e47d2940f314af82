#pragma once
// Cross-fade of two button frames. Each fade step blends every pixel, so
// the multiplication is looked up in a table built once per button.

#include <QImage>

#include <array>

namespace tessaly::widgets {

class BlendTable {
public:
    static constexpr int kLevels = 256;
    static constexpr int kDifferences = 511; // -255 ... 255

    BlendTable();

    // (level * difference) >> 8, i.e. the floor of level * difference / 256.
    int At(int level, int difference) const { return entries_[level * kDifferences + difference + 255]; }

private:
    std::array<int, kLevels * kDifferences> entries_ {};
};

// normal + table[level][hover - normal] for each channel (alpha included);
// the result is the size of the smaller of the two.
QImage BlendFrames(const QImage& normal, const QImage& hover, int level, const BlendTable& table);

} // namespace tessaly::widgets
