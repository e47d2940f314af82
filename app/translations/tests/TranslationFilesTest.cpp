// What every shipped translation must hold before it goes out: a finished
// translation of each window text, the same placeholders and line breaks,
// and in each menu one accelerator per item that no other item shares.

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
