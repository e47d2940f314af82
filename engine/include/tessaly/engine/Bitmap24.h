#pragma once
// The 24-bit picture shared by the engine and the program wherever a frame
// is handed around as a bitmap: 8 bits per channel in the order blue, green,
// red; every row padded to a multiple of four bytes; storage row 0 is the
// BOTTOM row of the picture (the effect operations rely on this order).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessaly::engine {

class Bitmap24 {
public:
    Bitmap24() = default;
    Bitmap24(int width, int height) { resize(width, height); }

    // Reallocates for the new size; the contents become black.
    void resize(int width, int height)
    {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        stride_ = strideFor(width_);
        pixels_.assign(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_), 0);
    }

    static int strideFor(int width) { return (width * 3 + 3) & ~3; }

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return stride_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Storage row: 0 = bottom of the picture.
    std::uint8_t* storageRow(int row) { return pixels_.data() + static_cast<std::size_t>(row) * stride_; }
    const std::uint8_t* storageRow(int row) const { return pixels_.data() + static_cast<std::size_t>(row) * stride_; }

    // Picture row: 0 = top of the picture.
    std::uint8_t* pictureRow(int y) { return storageRow(height_ - 1 - y); }
    const std::uint8_t* pictureRow(int y) const { return storageRow(height_ - 1 - y); }

    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size(); }

    bool operator==(const Bitmap24&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> pixels_;
};

} // namespace tessaly::engine
