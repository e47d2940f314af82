// Which shipped language a start takes, and the locale's size and date
// texts of the windows.

#include "language/LocaleTexts.h"
#include "language/UiLanguage.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using tessaly::platform::ChooseLanguage;
using tessaly::platform::MatchShippedLanguage;

// The encoding and modifier after the language and region do not affect the match. A region that
// is not shipped falls back to its language's shipped form, so "pt_PT" gives "pt_BR", but "zh_TW"
// gives nothing rather than "zh_CN". An empty result means no shipped language fits.
TEST(LanguageTest, LocaleNamesMatchTheShippedLanguages)
{
    const struct {
        const char* locale;
        const char* shipped;
    } cases[] = {
        { "de_DE.UTF-8", "de" },
        { "de_AT", "de" },
        { "de", "de" },
        { "fr_CA.UTF-8@euro", "fr" },
        { "es_MX", "es" },
        { "pt_BR.UTF-8", "pt_BR" },
        { "pt_PT", "pt_BR" },
        { "zh_CN.GB18030", "zh_CN" },
        { "zh_SG", "zh_CN" },
        { "zh", "zh_CN" },
        { "zh_TW.UTF-8", "" },
        { "en_GB.UTF-8", "en" },
        { "ja_JP.UTF-8", "" },
        { "C", "" },
        { "POSIX", "" },
        { "", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchShippedLanguage(c.locale), c.shipped) << c.locale;
}

TEST(LanguageTest, TheSettingWinsThenLanguageThenTheLocaleInForce)
{
    using Environment = std::map<std::string, std::string>;
    // The rows fix the order of precedence: a known setting, then LANGUAGE, then LC_ALL,
    // LC_MESSAGES and LANG. LANGUAGE is ignored under plain "C" but still counts under "C.UTF-8".
    // When nothing matches, the result is "en".
    const struct {
        const char* setting;
        Environment environment;
        const char* chosen;
    } cases[] = {
        { "", {}, "en" },
        { "", { { "LANG", "de_DE.UTF-8" } }, "de" },
        { "", { { "LANG", "de_DE.UTF-8" }, { "LC_MESSAGES", "fr_FR.UTF-8" } }, "fr" },
        { "", { { "LC_MESSAGES", "fr_FR.UTF-8" }, { "LC_ALL", "es_ES.UTF-8" } }, "es" },
        // LANGUAGE is a list: the first shipped entry counts.
        { "", { { "LANG", "en_US.UTF-8" }, { "LANGUAGE", "ja:pt_BR:de" } }, "pt_BR" },
        { "", { { "LANGUAGE", "de" } }, "de" },
        { "", { { "LANG", "C.UTF-8" }, { "LANGUAGE", "zh_CN" } }, "zh_CN" },
        // A plain C locale asks for the untranslated texts.
        { "", { { "LC_ALL", "C" }, { "LANGUAGE", "de" } }, "en" },
        { "", { { "LANG", "ja_JP.UTF-8" } }, "en" },
        // The Preferences' choice, whatever the system says; an unknown code
        // is the system's.
        { "fr", { { "LANG", "de_DE.UTF-8" } }, "fr" },
        { "en", { { "LANGUAGE", "de" } }, "en" },
        { "xx", { { "LANG", "es_ES.UTF-8" } }, "es" },
    };
    for (const auto& c : cases) {
        // Stands in for getenv, with null for an unset variable, so the machine's own environment
        // cannot change the outcome. The returned pointer belongs to the row's map, which outlives
        // the call.
        const auto variable = [&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(ChooseLanguage(c.setting, variable), c.chosen) << c.setting << " " << c.environment.size();
    }
}

// QLocale's default is shared by the whole process, so it is set back to C after each test;
// otherwise a German default would carry over into later ones.
class LocaleTextsTest : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_F(LocaleTextsTest, SizesTakeTheLocalesDecimalSeparator)
{
    // Just the decimal point of a size in MB or GB changes: German turns "1023.99 MB" into
    // "1023,99 MB", without a thousands separator. A leading "≈" is kept, and texts that are not
    // such sizes, like "12.5 fps", "---" or an empty one, come back as they were.
    const struct {
        QLocale::Language language;
        const char* english;
        const char* shown;
    } cases[] = {
        { QLocale::C, "318.45 MB", "318.45 MB" },
        { QLocale::English, "1023.99 MB", "1023.99 MB" },
        { QLocale::German, "318.45 MB", "318,45 MB" },
        { QLocale::German, "1023.99 MB", "1023,99 MB" },
        { QLocale::French, "2.31 GB", "2,31 GB" },
        { QLocale::Chinese, "41.20 MB", "41.20 MB" },
        { QLocale::German, "1024 BYTE", "1024 BYTE" },
        { QLocale::German, "\u2248 12.3 MB", "\u2248 12,3 MB" },
        { QLocale::English, "\u2248 0.42 MB", "\u2248 0.42 MB" },
        { QLocale::German, "---", "---" },
        { QLocale::German, "", "" },
        { QLocale::German, "12.5 fps", "12.5 fps" },
    };
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(c.language));
        EXPECT_EQ(tessaly::platform::LocaleSizeText(c.english).toStdString(), c.shown) << c.english;
    }
}

// No translator is installed here, so even with a German default locale the date keeps its given
// form. Text that is not a date also comes back unchanged.
TEST_F(LocaleTextsTest, DatesKeepTheirFormWithoutATranslation)
{
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(tessaly::platform::LocaleDateTimeText("2026-12-31,23:05:09").toStdString(), "2026-12-31,23:05:09");
    EXPECT_EQ(tessaly::platform::LocaleDateTimeText("not a date").toStdString(), "not a date");
}

} // namespace
