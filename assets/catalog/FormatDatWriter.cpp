/*
 * Turns a catalog into the XML-like text of the format file, one Profile record per entry inside a
 * Product element. formatDatText() owns the output string, and writeRecord() appends to it through
 * a RecordWriter, so records and their lines appear in call order. An empty catalog yields just
 * the opening and closing Product lines.
 */
#include "FormatDatWriter.h"

#include <array>
#include <cmath>
#include <numeric>

namespace tessaly::assets {
namespace {

// Indexed by category id, so the order is part of the data: id 6 is "Apple". Inserting a caption
// shifts all later ones.
constexpr std::array<std::string_view, 13> kCaptions = { "Recent", "Video", "Audio", "HD", "DVD/VCD", "Web", "Apple",
    "Samsung", "HTC", "Blackberry", "Nokia", "Sony", "Microsoft" };

// Keeps a reference to the caller's string, which must outlive the writer.
class RecordWriter {
public:
    explicit RecordWriter(std::string& out)
        : out_(out)
    {
    }

    void line(std::string_view indent, std::string_view text) { out_.append(indent).append(text).push_back('\n'); }
    void element(std::string_view tag, std::string_view value)
    {
        out_.append("    <").append(tag).append(">").append(value).append("</").append(tag).append(">\n");
    }
    void element(std::string_view tag, std::int64_t value) { element(tag, std::to_string(value)); }
    // The reader skips the empty-element form of the optional lines.
    void optionalElement(std::string_view tag, std::string_view value)
    {
        if (value.empty())
            out_.append("    <").append(tag).append("/>\n");
        else
            element(tag, value);
    }

private:
    std::string& out_;
};

// A reading aid only: the reader skips this line.
std::string aspectText(const TFormat& format)
{
    // Tested first, so a negative width gives "source" whatever the height.
    if (format.Width < 0)
        return "source";
    // Also keeps 0 by 0 away from the division below, where the divisor would be 0.
    if (format.Width == 0 || format.Height <= 0)
        return "none";
    // 1280 by 720 has divisor 80 and gives 16:9; 854 by 480 has divisor 2 and gives 427:240.
    const int divisor = std::gcd(format.Width, format.Height);
    return std::to_string(format.Width / divisor) + ":" + std::to_string(format.Height / divisor);
}

void writeRecord(RecordWriter& w, const TFormat& f)
{
    w.line("  ",
        "<Profile id=\"" + std::to_string(f.Id) + "\" extension=\"" + f.Extension + "\" container=\"" + f.Extra
            + "\" icon=\"" + f.Icon + "\" category=\"" + std::to_string(f.categoryid) + "\">");
    w.element("Name", f.Name);
    w.element("Page", categoryCaption(f.categoryid));
    w.element("Description", f.Description);
    w.element("Resolutions", f.Resolutions);
    w.element("FrameRates", f.FrameRates);
    w.element("VideoBitrates", f.VideoBitrates);
    w.element("AudioBitrates", f.AudioBitrates);
    w.element("SampleRates", f.SampleRates);
    w.element("ChannelList", f.ChannelList);
    w.optionalElement("AudioEnclist", f.AudioEnclist);
    w.optionalElement("VideoEnclist", f.VideoEnclist);
    w.line("    ", "<Defaults>");
    w.element("Width", f.Width);
    w.element("Aspect", aspectText(f));
    w.element("Height", f.Height);
    w.element("Video_Bitrate", f.Video_Bitrate);
    // Stored in thousandths as a whole number: 29.97 becomes 29970. Rounding matters because the
    // product can fall just below the integer, which truncation would turn into 29969.
    w.element("Frame_Rate", std::llround(f.Frame_Rate * 1000));
    w.element("Sample_Rate", f.Sample_Rate);
    w.element("Audio_Bitrate", f.Audio_Bitrate);
    w.element("Channels", f.Channels);
    w.element("Interpolation", f.Interpolation);
    w.element("ResizeStyle", f.ResizeStyle);
    w.element("Zoom", f.Zoom);
    w.optionalElement("AudioEncoder", f.AudioEncoder);
    w.optionalElement("VideoEncoder", f.VideoEncoder);
    w.element("Norm", f.Norm);
    w.element("Formate", f.Formate);
    w.line("    ", "</Defaults>");
    w.line("  ", "</Profile>");
}

} // namespace

std::string_view categoryCaption(int categoryId)
{
    // An id outside the table gives an empty caption instead of reading past the array.
    if (categoryId < 0 || categoryId >= static_cast<int>(kCaptions.size()))
        return {};
    return kCaptions[static_cast<std::size_t>(categoryId)];
}

std::string formatDatText(const std::vector<TFormat>& catalog)
{
    std::string out;
    RecordWriter writer(out);
    writer.line("", "<Product name=\"HD Tessaly Pro\" version=\"5.0\">");
    for (const TFormat& format : catalog)
        writeRecord(writer, format);
    writer.line("", "</Product>");
    return out;
}

} // namespace tessaly::assets
