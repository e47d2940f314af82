// File names as bytes through text and back.

#include "tessaly/common/PathBytes.h"

#include <gtest/gtest.h>

namespace {

using tessaly::PathBytesToText;
using tessaly::PathTextToBytes;

TEST(PathBytes, EveryNameComesBackUnchanged)
{
    const std::string names[] = {
        "/media/plain.mp4",
        "/m/\xc3\xa9t\xc3\xa9 \xe9\x9f\xb3 \xf0\x9f\x8e\xac.mkv", // valid UTF-8, one outside the basic plane
        "/m/bad\xff\xfename.mp4",
        "/m/latin1-caf\xe9.avi",
        "/m/cut-\xe9\x9f.avi", // a sequence ended early
        "/m/overlong-\xc0\xaf.avi",
        "/m/surrogate-\xed\xa0\x80.avi",
        "/m/back\\slash %d pat*.bmp",
        std::string("/m/\x80\x81\xfe\xff", 7),
    };
    for (const std::string& name : names)
        EXPECT_EQ(PathTextToBytes(PathBytesToText(name)), name) << name;
}

TEST(PathBytes, ValidTextIsItsCharactersAndOtherBytesAreEscapes)
{
    EXPECT_EQ(PathBytesToText("caf\xc3\xa9"), u"caf\u00e9");
    EXPECT_EQ(PathBytesToText("bad\xff"), std::u16string(u"bad") + char16_t(0xDCFF));
    EXPECT_EQ(PathTextToBytes(u"\u00e9\U0001F3AC"), "\xc3\xa9\xf0\x9f\x8e\xac");
    // A lone surrogate that is no escape has no byte of its own.
    EXPECT_EQ(PathTextToBytes(std::u16string(1, char16_t(0xD800))), "\xef\xbf\xbd");
}

} // namespace
