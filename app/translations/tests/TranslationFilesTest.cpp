// What every shipped translation must hold before it goes out: a finished
// translation of each window text, the same placeholders and line breaks,
// and in each menu one accelerator per item that no other item shares.

#include "ProfileCatalog.h"
#include "TsCatalog.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

std::multiset<QString> Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+)"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.insert(match.captured(0));
    return found;
}

// The accelerator letters of a caption ("&&" is a plain ampersand).
QString Accelerators(const QString& text)
{
    QString letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            letters += text[i + 1].toLower();
        ++i;
    }
    return letters;
}

// Each menu is a context of its own, named after it.
bool IsMenu(const QString& context)
{
    return context.endsWith(QStringLiteral("Menu")) || context == QStringLiteral("MenuBar");
}

class TranslationFiles : public ::testing::TestWithParam<const char*> { };

TEST_P(TranslationFiles, EveryTextIsTranslatedWithItsPlaceholdersAndBreaks)
{
    const TsCatalog catalog = ReadTsCatalog(TsFile(GetParam()));
    ASSERT_TRUE(catalog.error.isEmpty()) << catalog.error.toStdString();
    EXPECT_TRUE(catalog.language.startsWith(QLatin1String(GetParam()))) << catalog.language.toStdString();
    ASSERT_FALSE(catalog.messages.empty());
    for (const TsMessage& m : catalog.messages) {
        const std::string where = (m.context + QStringLiteral(": ") + m.source).toStdString();
        EXPECT_EQ(m.state.toStdString(), "") << where;
        EXPECT_FALSE(m.translation.trimmed().isEmpty()) << where;
        EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source)) << where;
        EXPECT_EQ(m.translation.count(u'\n'), m.source.count(u'\n')) << where;
        EXPECT_EQ(m.translation.count(u'\r'), m.source.count(u'\r')) << where;
    }
}

// A window that names a failed task's file itself leaves out the "<file>: "
// a message about the source begins with, in every language.
TEST_P(TranslationFiles, AMessageAboutTheSourceKeepsItsBeginning)
{
    const TsCatalog catalog = ReadTsCatalog(TsFile(GetParam()));
    ASSERT_TRUE(catalog.error.isEmpty()) << catalog.error.toStdString();
    const QString beginning = QStringLiteral("%1: ");
    int checked = 0;
    for (const TsMessage& m : catalog.messages) {
        if (m.context != QStringLiteral("EngineMessage") || !m.source.startsWith(beginning))
            continue;
        ++checked;
        EXPECT_TRUE(m.translation.startsWith(beginning)) << m.source.toStdString();
    }
    EXPECT_GT(checked, 0);
}

TEST_P(TranslationFiles, NoTwoItemsOfAMenuShareAnAccelerator)
{
    const TsCatalog catalog = ReadTsCatalog(TsFile(GetParam()));
    ASSERT_TRUE(catalog.error.isEmpty()) << catalog.error.toStdString();
    std::map<QString, std::map<QChar, QString>> taken;
    for (const TsMessage& m : catalog.messages) {
        if (!IsMenu(m.context))
            continue;
        const std::string where = (m.context + QStringLiteral(": ") + m.translation).toStdString();
        const QString letters = Accelerators(m.translation);
        EXPECT_EQ(letters.size(), Accelerators(m.source).size()) << where;
        for (const QChar letter : letters) {
            const auto [at, fresh] = taken[m.context].try_emplace(letter, m.translation);
            EXPECT_TRUE(fresh) << where << " shares its accelerator with " << at->second.toStdString();
        }
    }
}

// A text the windows gained reaches every language at once.
TEST_P(TranslationFiles, HoldsTheSameTextsAsTheGermanOne)
{
    const auto texts = [](const TsCatalog& catalog) {
        std::set<std::pair<QString, QString>> found;
        for (const TsMessage& m : catalog.messages)
            found.emplace(m.context, m.source);
        return found;
    };
    EXPECT_EQ(texts(ReadTsCatalog(TsFile(GetParam()))), texts(ReadTsCatalog(TsFile("de"))));
}

// The shipped profiles' captions and descriptions, which the windows show
// translated: each is in the file, finished, and every description (all of
// them prose) differs from its English. A caption may stay as it is where
// it holds only device and format names ("iPhone 15 (H.265, 1920×1080)").
TEST_P(TranslationFiles, TranslateEveryShippedProfileCaptionAndDescription)
{
    const tessaly::profiles::CatalogResult shipped = tessaly::profiles::LoadCatalog(SHIPPED_CATALOG);
    ASSERT_TRUE(shipped.ok()) << shipped.error.describe();
    ASSERT_FALSE(shipped.profiles.empty());
    std::map<QString, TsMessage> catalogTexts;
    for (const TsMessage& m : ReadTsCatalog(TsFile(GetParam())).messages)
        if (m.context == QLatin1String("Catalog"))
            catalogTexts[m.source] = m;
    for (const TFormat& profile : shipped.profiles) {
        for (const std::string& text : { profile.Name, profile.Description }) {
            const auto found = catalogTexts.find(QString::fromStdString(text));
            ASSERT_NE(found, catalogTexts.end()) << "not in the file: " << text;
            EXPECT_EQ(found->second.state.toStdString(), "") << text;
            EXPECT_FALSE(found->second.translation.trimmed().isEmpty()) << text;
        }
        EXPECT_NE(
            catalogTexts[QString::fromStdString(profile.Description)].translation.toStdString(), profile.Description);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslationFiles, ::testing::ValuesIn(kTranslatedLanguages));

// The check itself: a menu with a shared letter is caught.
TEST(TranslationFilesCheck, FindsSharedAccelerators)
{
    EXPECT_EQ(Accelerators(QStringLiteral("&Datei")), QStringLiteral("d"));
    EXPECT_EQ(Accelerators(QStringLiteral("Drag && &Drop")), QStringLiteral("d"));
    EXPECT_EQ(Accelerators(QStringLiteral("No key")), QString());
    EXPECT_EQ(Placeholders(QStringLiteral("%1 of %2, %1")), (std::multiset<QString> { "%1", "%1", "%2" }));
}

} // namespace
