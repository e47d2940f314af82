/*
 * Turns the lines of the catalog into TFormat values with a cursor, position_, that moves over a
 * vector of lines the reader borrows and does not own. The caller alternates AtProductEnd, which
 * only looks, with ReadRecord, which applies one rule per line in the order of the grammar. A rule
 * that does not match throws through Fail, which reports the line under the cursor, so a rule has
 * to leave the cursor on the offending line.
 */
#include "CatalogRecordReader.h"

#include <charconv>
#include <system_error>

namespace tessaly::profiles {
namespace {

constexpr std::size_t kShownTextLimit = 60;

// A line of 70 characters gives its first 60 and three dots, while one of exactly 60 is given
// whole.
std::string Shown(std::string_view line)
{
    if (line.size() <= kShownTextLimit)
        return std::string(line);
    return std::string(line.substr(0, kShownTextLimit)) + "...";
}

bool Contains(std::string_view line, std::string_view tag)
{
    return line.find(tag) != std::string_view::npos;
}

// Succeeds only if the whole text is one decimal number in range: "12 " and "2147483648" both give
// false, and value is then left untouched.
bool ParseInt32(std::string_view text, std::int32_t& value)
{
    // std::from_chars takes a leading minus but no plus, so "+25" has to lose its plus first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

} // namespace

CatalogRecordReader::CatalogRecordReader(const std::vector<std::string_view>& lines, std::size_t firstLine)
    : lines_(lines)
    , position_(firstLine)
{
}

// The cursor counts from 0 and the message from 1. Past the last line there is nothing to quote,
// so found stays empty.
void CatalogRecordReader::Fail(const std::string& expected) const
{
    CatalogSyntaxError failure;
    failure.error.kind = CatalogError::Kind::Malformed;
    failure.error.lineNumber = static_cast<int>(position_) + 1;
    failure.error.expected = expected;
    if (position_ < lines_.size())
        failure.error.found = Shown(lines_[position_]);
    throw failure;
}

std::string_view CatalogRecordReader::Current(const char* expected) const
{
    if (position_ >= lines_.size())
        Fail(expected);
    return lines_[position_];
}

std::string_view CatalogRecordReader::Take(const char* expected)
{
    const std::string_view line = Current(expected);
    ++position_;
    return line;
}

// Leaves the cursor in place, so that ReadRecord can still take the same line as an opening line.
bool CatalogRecordReader::AtProductEnd()
{
    return Contains(Current("a record's opening line or </Product>"), "</Product>");
}

// Takes the text between the first ">" and the next "<": in "<Name>WAV Audio</Name>" these are at
// 5 and 15, which leaves the 9 characters between them. The tag is not compared with field, which
// serves the message alone, and entities are not decoded.
std::string CatalogRecordReader::Element(const char* field)
{
    // The text of a failure is made only for one.
    const auto expected = [field] { return std::string("an element holding ") + field; };
    if (position_ >= lines_.size())
        Fail(expected());
    const std::string_view line = lines_[position_];
    const std::size_t open = line.find('>');
    const std::size_t close = open == std::string_view::npos ? open : line.find('<', open + 1);
    if (close == std::string_view::npos)
        Fail(expected());
    ++position_;
    return std::string(line.substr(open + 1, close - open - 1));
}

std::int32_t CatalogRecordReader::Integer(const char* field)
{
    const std::size_t line = position_;
    const std::string text = Element(field);
    std::int32_t value = 0;
    if (!ParseInt32(text, value)) {
        position_ = line;
        Fail(std::string("a 32-bit integer for ") + field);
    }
    return value;
}

void CatalogRecordReader::OpeningLine(TFormat& format)
{
    static constexpr const char* kExpected = "a record's opening line with five quoted values, or </Product>";
    const std::string_view line = Current(kExpected);
    std::string values[5];
    std::size_t from = 0;
    // Values are told apart by position, not by attribute name. The search resumes behind the
    // closing quote, or that quote would be taken for the next opening one.
    for (std::string& value : values) {
        const std::size_t open = line.find('"', from);
        const std::size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
        if (close == std::string_view::npos)
            Fail(kExpected);
        value = std::string(line.substr(open + 1, close - open - 1));
        from = close + 1;
    }
    if (!ParseInt32(values[0], format.Id))
        Fail("an integer as the first quoted value (Id)");
    if (!ParseInt32(values[4], format.categoryid))
        Fail("an integer as the fifth quoted value (categoryid)");
    format.Extension = values[1];
    format.Extra = values[2];
    format.Icon = values[3];
    // Moving on only now keeps the failures above on the opening line.
    ++position_;
}

void CatalogRecordReader::OptionalElement(const char* tag, const char* emptyTag, std::string& value)
{
    // Running out of lines is no failure here; the next required line reports it.
    if (position_ >= lines_.size())
        return;
    const std::string_view line = lines_[position_];
    if (Contains(line, tag))
        value = Element(tag);
    else if (Contains(line, emptyTag))
        ++position_;
}

void CatalogRecordReader::OptionalInteger(const char* tag, std::int32_t& value)
{
    if (position_ < lines_.size() && Contains(lines_[position_], tag))
        value = Integer(tag);
}

TFormat CatalogRecordReader::ReadRecord()
{
    TFormat format;
    // The order of these calls decides which field gets which line, as Element does not check the
    // tag. Swapping two text fields would mix up their values without any error.
    OpeningLine(format);
    format.Name = Element("Name");
    Skip("a line after Name");
    format.Description = Element("Description");
    format.Resolutions = Element("Resolutions");
    format.FrameRates = Element("FrameRates");
    format.VideoBitrates = Element("VideoBitrates");
    format.AudioBitrates = Element("AudioBitrates");
    format.SampleRates = Element("SampleRates");
    format.ChannelList = Element("ChannelList");
    OptionalElement("<AudioEnclist>", "<AudioEnclist/>", format.AudioEnclist);
    OptionalElement("<VideoEnclist>", "<VideoEnclist/>", format.VideoEnclist);
    Skip("a line before Width");
    format.Width = Integer("Width");
    Skip("a line before Height");
    format.Height = Integer("Height");
    format.Video_Bitrate = Integer("Video_Bitrate");
    // The file holds whole thousandths: 23976 becomes 23.976.
    format.Frame_Rate = Integer("Frame_Rate (thousandths)") / 1000.0;
    format.Sample_Rate = Integer("Sample_Rate");
    format.Audio_Bitrate = Integer("Audio_Bitrate");
    format.Channels = Integer("Channels");
    format.Interpolation = Integer("Interpolation");
    format.ResizeStyle = Integer("ResizeStyle");
    format.Zoom = Integer("Zoom");
    OptionalElement("<AudioEncoder>", "<AudioEncoder/>", format.AudioEncoder);
    OptionalElement("<VideoEncoder>", "<VideoEncoder/>", format.VideoEncoder);
    OptionalInteger("<Norm>", format.Norm);
    OptionalInteger("<Formate>", format.Formate);
    Skip("the record's first closing line");
    Skip("the record's second closing line");
    return format;
}

} // namespace tessaly::profiles
