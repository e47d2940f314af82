/*
 * Finds the width and height a picture header announces by reading its bytes directly, returning
 * nullopt when the header is too short, does not match or breaks off. PNG and BMP keep the size at
 * fixed offsets and YUV4MPEG2 as text tags. H.264 takes the longest way: firstSps cuts out one
 * parameter set, BitReader walks its variable-length fields, and h264Size reads them strictly in
 * order just to reach the size. Sizes come back as announced, with no upper limit applied.
 */
#include "HeaderPictureSize.h"

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace tessaly::engine::av {

namespace {

// Each byte is widened before its shift, since a plain int shifted by 24 could run into the sign
// bit.
std::uint32_t bigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t { p[0] } << 24) | (std::uint32_t { p[1] } << 16) | (std::uint32_t { p[2] } << 8) | p[3];
}

std::int32_t littleEndian32(const std::uint8_t* p)
{
    return static_cast<std::int32_t>(
        (std::uint32_t { p[3] } << 24) | (std::uint32_t { p[2] } << 16) | (std::uint32_t { p[1] } << 8) | p[0]);
}

std::optional<PictureSize> pngSize(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::uint8_t kSignature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    // The length test comes first so that a short buffer is not read; 24 bytes just cover the
    // height at offsets 20 to 23.
    if (size < 24 || std::memcmp(data, kSignature, 8) != 0 || std::memcmp(data + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PictureSize { bigEndian32(data + 16), bigEndian32(data + 20) };
}

std::optional<PictureSize> bmpSize(const std::uint8_t* data, std::size_t size)
{
    // 26 bytes cover the height at offsets 22 to 25. Both fields are widened to 64 bits before
    // abs, because the lowest 32-bit value has no positive 32-bit counterpart.
    if (size < 26 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    // A negative height stores the rows top down.
    return PictureSize { std::abs(std::int64_t { littleEndian32(data + 18) }),
        std::abs(std::int64_t { littleEndian32(data + 22) }) };
}

// Exp-Golomb reading over a NAL unit's payload with the emulation
// prevention bytes taken out.
class BitReader {
public:
    explicit BitReader(std::vector<std::uint8_t> bytes)
        : bytes_(std::move(bytes))
    {
    }
    bool failed() const { return failed_; }
    std::uint32_t bits(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 1) | bit();
        return value;
    }
    std::uint32_t bit()
    {
        // Running out yields zeros and sets a flag that stays set, so callers may read many fields
        // and check failed() once at the end.
        if (position_ >= bytes_.size() * 8) {
            failed_ = true;
            return 0;
        }
        // The highest bit of a byte comes first: position 10 is byte 1 shifted right by 5.
        const std::uint32_t value = (bytes_[position_ / 8] >> (7 - position_ % 8)) & 1u;
        ++position_;
        return value;
    }
    std::uint32_t ue()
    {
        // Counts the zeros before the first 1, then reads as many bits again: 00101 has two zeros,
        // so 3 + 1 = 4, and a lone 1 gives 0. More than 31 zeros would not fit the 32-bit shift
        // and fail.
        int zeros = 0;
        while (!failed_ && bit() == 0)
            if (++zeros > 31)
                failed_ = true;
        return failed_ ? 0 : (std::uint32_t { 1 } << zeros) - 1 + bits(zeros);
    }
    void skipScalingList(int entries)
    {
        // The values are dropped, but they must be decoded to know how many codes follow: once
        // next becomes 0, the remaining entries have no code. Codes 1, 2, 3 stand for deltas +1,
        // -1, +2, so a first code of 16 (-8) ends the list at once.
        int last = 8;
        int next = 8;
        for (int j = 0; j < entries && !failed_; ++j) {
            if (next != 0) {
                const std::uint32_t coded = ue();
                const int delta = (coded & 1) ? static_cast<int>((coded + 1) / 2) : -static_cast<int>(coded / 2);
                next = (last + delta + 256) % 256;
            }
            last = next == 0 ? last : next;
        }
    }

private:
    std::vector<std::uint8_t> bytes_;
    // Counted in bits, not bytes.
    std::size_t position_ = 0;
    bool failed_ = false;
};

// The payload of the first sequence parameter set in an Annex B stream.
std::vector<std::uint8_t> firstSps(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i + 3 < size; ++i) {
        // The low five bits of the byte after the start code are the unit type; 7 is a sequence
        // parameter set. A four-byte start code matches too, one byte later.
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1 || (data[i + 3] & 0x1F) != 7)
            continue;
        std::vector<std::uint8_t> payload;
        int zeros = 0;
        for (std::size_t k = i + 4; k < size; ++k) {
            if (zeros >= 2 && data[k] <= 1)
                break; // the next start code
            // In 00 00 03 the 3 is only padding; left in, it would shift every later bit.
            if (zeros >= 2 && data[k] == 3) {
                zeros = 0;
                continue;
            }
            payload.push_back(data[k]);
            zeros = data[k] == 0 ? zeros + 1 : 0;
        }
        return payload;
    }
    return {};
}

bool hasChromaFormat(std::uint32_t profile)
{
    static constexpr std::uint32_t kProfiles[] = { 100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135 };
    for (std::uint32_t p : kProfiles) {
        if (p == profile)
            return true;
    }
    return false;
}

std::optional<PictureSize> h264Size(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> sps = firstSps(data, size);
    if (sps.empty())
        return std::nullopt;
    BitReader reader(std::move(sps));
    const std::uint32_t profile = reader.bits(8);
    reader.bits(16); // constraint flags, level
    reader.ue(); // parameter set id
    // Only these profiles carry the following fields. Reading them for another profile, or
    // skipping them here, would misplace everything after.
    if (hasChromaFormat(profile)) {
        const std::uint32_t chromaFormat = reader.ue();
        if (chromaFormat == 3)
            reader.bit();
        reader.ue();
        reader.ue();
        reader.bit();
        if (reader.bit()) {
            for (int i = 0; i < (chromaFormat == 3 ? 12 : 8); ++i) {
                if (reader.bit())
                    reader.skipScalingList(i < 6 ? 16 : 64);
            }
        }
    }
    reader.ue(); // frame number bits
    const std::uint32_t orderType = reader.ue();
    // Type 0 stores one more value, type 1 a flag and a counted list, and other types nothing.
    if (orderType == 0) {
        reader.ue();
    } else if (orderType == 1) {
        reader.bit();
        reader.ue();
        reader.ue();
        const std::uint32_t cycle = reader.ue();
        // The count comes from the stream, so the loop is bounded as well as stopped at the end of
        // the data.
        for (std::uint32_t i = 0; i < cycle && i < 256 && !reader.failed(); ++i)
            reader.ue();
    }
    reader.ue(); // reference frames
    reader.bit();
    const std::int64_t widthMbs = std::int64_t { reader.ue() } + 1;
    const std::int64_t heightUnits = std::int64_t { reader.ue() } + 1;
    const std::int64_t frameMbsOnly = reader.bit();
    if (reader.failed())
        return std::nullopt;
    // Sizes are in whole 16-pixel blocks, before any cropping: 1080 rows come out as 1088. That is
    // 68 units when frameMbsOnly is 1, or 34 units doubled when it is 0.
    return PictureSize { widthMbs * 16, heightUnits * 16 * (2 - frameMbsOnly) };
}

} // namespace

std::optional<PictureSize> extradataPictureSize(const AVCodecParameters& parameters)
{
    // A negative extradata_size is turned away here too, before the cast to an unsigned type.
    if (parameters.codec_id != AV_CODEC_ID_H264 || !parameters.extradata || parameters.extradata_size < 8)
        return std::nullopt;
    const std::uint8_t* data = parameters.extradata;
    const auto size = static_cast<std::size_t>(parameters.extradata_size);
    if (data[0] != 1)
        return h264Size(data, size);
    // avcC: version, profile, compatibility, level, length size, then the
    // count of sequence parameter sets and each as a 16-bit length and the
    // unit; the first one, as a raw stream would start.
    if ((data[5] & 0x1F) == 0)
        return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(data[6]) << 8 | data[7];
    if (length == 0 || 8 + length > size)
        return std::nullopt;
    // A start code goes in front because firstSps finds a unit only by one.
    std::vector<std::uint8_t> raw { 0, 0, 0, 1 };
    raw.insert(raw.end(), data + 8, data + 8 + length);
    return h264Size(raw.data(), raw.size());
}

std::optional<PictureSize> y4mPictureSize(const std::uint8_t* data, std::size_t size)
{
    const std::string_view header(reinterpret_cast<const char*>(data), size);
    if (header.substr(0, 10) != "YUV4MPEG2 ")
        return std::nullopt;
    PictureSize picture;
    // Starts at the space that ends the magic and hops from space to space; a newline or the end
    // of the data stops it.
    for (std::size_t at = 9; at < header.size() && header[at] == ' '; at = header.find_first_of(" \n", at + 1)) {
        const char tag = at + 1 < header.size() ? header[at + 1] : '\n';
        if (tag == 'W' || tag == 'H') {
            std::int64_t value = 0;
            // At most ten digits are taken, so value cannot overflow.
            for (std::size_t k = at + 2; k < header.size() && k < at + 12 && header[k] >= '0' && header[k] <= '9'; ++k)
                value = value * 10 + (header[k] - '0');
            (tag == 'W' ? picture.width : picture.height) = value;
        }
        if (at == std::string_view::npos)
            break;
    }
    // A missing tag, or one without digits, leaves 0 and ends here.
    if (picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    return picture;
}

std::optional<PictureSize> headerPictureSize(AVCodecID codec, const std::uint8_t* data, std::size_t size)
{
    switch (codec) {
    case AV_CODEC_ID_PNG:
        return pngSize(data, size);
    case AV_CODEC_ID_BMP:
        return bmpSize(data, size);
    case AV_CODEC_ID_H264:
        return h264Size(data, size);
    default:
        return std::nullopt;
    }
}

} // namespace tessaly::engine::av
