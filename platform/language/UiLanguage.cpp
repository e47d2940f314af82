/*
 * Turns a setting and the environment into one shipped language code, then loads that language
 * into the application. ChooseLanguage takes the setting only as an exact code, but passes locale
 * names through MatchShippedLanguage, whose empty answer means no match. InstalledLanguage loads
 * the chosen code's files and owns the translators until it is destroyed, so it has to outlive the
 * windows that use them.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace tessaly::platform {

namespace {

constexpr std::array<ShippedLanguage, 6> kLanguages { {
    { kEnglish, "English" },
    { "de", "Deutsch" },
    { "fr", "Français" },
    { "es", "Español" },
    { "pt_BR", "Português (Brasil)" },
    { "zh_CN", "简体中文" },
} };

// Chinese in the simplified script; Taiwan, Hong Kong and Macau write the
// traditional one, which is not shipped.
constexpr std::array<std::string_view, 3> kSimplifiedChinese { "zh_CN", "zh_SG", "zh" };

bool IsShipped(std::string_view code)
{
    for (const ShippedLanguage& language : kLanguages)
        if (code == language.code)
            return true;
    return false;
}

} // namespace

std::span<const ShippedLanguage> ShippedLanguages()
{
    return kLanguages;
}

std::string MatchShippedLanguage(std::string_view localeName)
{
    // language[_TERRITORY][.codeset][@modifier]
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    // "de_AT.UTF-8" leaves the name "de_AT" and the language "de"; without an underscore both are
    // the same.
    const std::string_view language = name.substr(0, name.find('_'));
    if (name.empty() || name == "C" || name == "POSIX")
        return {};
    // Chinese is settled here, before the language-only pass below, which would give zh_TW the
    // simplified texts.
    if (language == "zh") {
        for (std::string_view simplified : kSimplifiedChinese)
            if (name == simplified)
                return "zh_CN";
        return {};
    }
    if (IsShipped(name))
        return std::string(name);
    // pt_PT is not shipped, so its language "pt" is compared with the part of "pt_BR" before the
    // underscore and takes that entry.
    for (const ShippedLanguage& shipped : kLanguages) {
        const std::string_view code = shipped.code;
        if (code.substr(0, code.find('_')) == language)
            return shipped.code;
    }
    return {};
}

std::string ChooseLanguage(std::string_view setting, const std::function<const char*(const char*)>& environmentVariable)
{
    if (!setting.empty() && IsShipped(setting))
        return std::string(setting);
    // An unset variable reads as empty, since a string_view must not be built from null.
    const auto value = [&environmentVariable](const char* name) {
        const char* text = environmentVariable(name);
        return std::string_view(text ? text : "");
    };
    std::string_view locale = value("LC_ALL");
    if (locale.empty())
        locale = value("LC_MESSAGES");
    if (locale.empty())
        locale = value("LANG");
    // With all three variables unset the locale is empty and LANGUAGE still counts.
    if (locale != "C" && locale != "POSIX") {
        std::string_view list = value("LANGUAGE");
        // With "it:fr_CA", "it" matches nothing, the list shrinks to "fr_CA" and "fr" is returned;
        // an empty entry is passed over.
        while (!list.empty()) {
            const std::size_t colon = list.find(':');
            const std::string match = MatchShippedLanguage(list.substr(0, colon));
            if (!match.empty())
                return match;
            list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        }
    }
    const std::string match = MatchShippedLanguage(locale);
    return match.empty() ? kEnglish : match;
}

std::filesystem::path TranslationFile(const std::filesystem::path& programFolder, std::string_view code)
{
    return programFolder / "translations" / ("tessaly_" + std::string(code) + ".qm");
}

InstalledLanguage::InstalledLanguage() = default;

InstalledLanguage::~InstalledLanguage()
{
    if (program_)
        QCoreApplication::removeTranslator(program_.get());
    if (qt_)
        QCoreApplication::removeTranslator(qt_.get());
}

bool InstalledLanguage::Install(const std::filesystem::path& programFolder, std::string_view code)
{
    // English succeeds with nothing loaded; an unknown code fails before a file is looked for.
    if (code == kEnglish || !IsShipped(code))
        return code == kEnglish;
    auto program = std::make_unique<QTranslator>();
    const std::filesystem::path file = TranslationFile(programFolder, code);
    if (!program->load(QString::fromStdString(file.string())))
        return false;
    // The application keeps only a pointer, so program_ takes over the object, which stays at the
    // same address.
    QCoreApplication::installTranslator(program.get());
    program_ = std::move(program);
    // Qt's own texts (the buttons of message boxes and file dialogs); a
    // system without Qt's translations keeps them English.
    const QString name = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qt_ = std::move(qt);
    }
    // Windows show sizes and dates the language's way; a system locale of
    // the same language keeps its territory's habits.
    const QLocale language(name);
    // Choosing "de" on a de_AT system leaves the default locale alone; on a French system it
    // becomes German.
    if (QLocale::system().language() != language.language())
        QLocale::setDefault(language);
    return true;
}

} // namespace tessaly::platform
