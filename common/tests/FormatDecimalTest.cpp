/*
 * Checks FormatDecimal against a table of values with their exact texts, then again while a
 * decimal comma is in force. The second test changes the global C++ locale and the C locale and
 * restores both at its end.
 */
#include "tessaly/common/FormatDecimal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <sstream>

namespace {

struct DecimalCase {
    double value;
    const char* text;
};

class FormatDecimalTest : public ::testing::TestWithParam<DecimalCase> { };

TEST_P(FormatDecimalTest, WritesShortestTextWithPoint)
{
    EXPECT_EQ(tessaly::FormatDecimal(GetParam().value), GetParam().text);
}

// 1e-30 keeps its exponent because it lies below the smallest plain one. 1e15 would need 16 digits
// and so gets an exponent, while 123456789012345 just fits into 15.
INSTANTIATE_TEST_SUITE_P(Values, FormatDecimalTest,
    ::testing::Values(DecimalCase { 1280.0 / 720.0, "1.77777777777778" },
        DecimalCase { 640.0 / 480.0, "1.33333333333333" }, DecimalCase { 29.97, "29.97" }, DecimalCase { 25.0, "25" },
        DecimalCase { 0.0, "0" }, DecimalCase { 10.5, "10.5" }, DecimalCase { 0.01, "0.01" },
        DecimalCase { -1.5, "-1.5" }, DecimalCase { 160000.0 / 1000.0, "160" }, DecimalCase { 12.2, "12.2" },
        DecimalCase { 2997.0 / 100.0, "29.97" }, DecimalCase { 0.00005, "0.00005" },
        DecimalCase { -0.000001234, "-0.000001234" }, DecimalCase { 1.0 / 3.0 / 100000, "0.00000333333333333333" },
        DecimalCase { 1e-30, "1e-30" }, DecimalCase { 1e15, "1e+15" },
        DecimalCase { 123456789012345.0, "123456789012345" }));

// A numpunct that writes a decimal comma, standing in for a system whose
// number format uses one (no such locale may be installed).
struct CommaNumpunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(FormatDecimalLocale, KeepsThePointUnderADecimalCommaLocale)
{
    // The new locale owns the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumpunct));
    const char* cLocale = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the text it returned.
    const std::string savedC = cLocale ? cLocale : "C";
    // Where the system has a decimal-comma C locale, switch to it as well.
    for (const char* name : { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE" }) {
        if (std::setlocale(LC_NUMERIC, name))
            break;
    }

    // A stream takes the global locale when it is constructed, so it must be made after the
    // switch.
    std::ostringstream stream;
    stream << 29.97;
    EXPECT_EQ(stream.str(), "29,97") << "the stand-in locale must really use a comma";
    EXPECT_EQ(tessaly::FormatDecimal(29.97), "29.97");
    EXPECT_EQ(tessaly::FormatDecimal(1280.0 / 720.0), "1.77777777777778");

    // Reached even after a failed check, since EXPECT_EQ lets the test go on.
    std::setlocale(LC_NUMERIC, savedC.c_str());
    std::locale::global(previous);
}

} // namespace
