#pragma once
// The languages the windows speak: the translations the program ships, the
// one a start chooses (the user's choice from Setup.ini, else the system's
// from the environment, else English) and its installation into the
// application before the first window is made. Only window texts change
// (the engine's and the option builder's messages a window shows among
// them); the command-line converter, the engine's own texts, option texts
// and settings files stay as they are in every language.

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class QTranslator;

namespace tessaly::platform {

struct ShippedLanguage {
    // The translation's code as in its file name (tessaly_<code>.qm) and in
    // Setup.ini; a locale name of the form language[_TERRITORY].
    const char* code;
    // The language's name in itself, the same in every language.
    const char* nativeName;
};

// English first: the texts of the program itself, with no translation file.
std::span<const ShippedLanguage> ShippedLanguages();

inline constexpr const char* kEnglish = "en";

// The shipped language a locale name ("de_DE.UTF-8", "pt_BR", "zh_CN.GB18030",
// "fr") asks for, or an empty text: the exact language and territory first,
// then the language alone (so de_AT takes German and pt_PT the only
// Portuguese); Chinese names a simplified-script territory or none.
std::string MatchShippedLanguage(std::string_view localeName);

// The language of a start. A code in the setting that is a shipped language
// wins; an empty or unknown setting follows the environment as gettext
// does: each entry of LANGUAGE (a list split by ':'), then the locale in
// force, the first of LC_ALL, LC_MESSAGES and LANG that is set. A locale set
// to plain "C" or "POSIX" asks for the untranslated texts and so ignores
// LANGUAGE; nothing shipped is English.
std::string ChooseLanguage(
    std::string_view setting, const std::function<const char*(const char*)>& environmentVariable);

// The translation file of a language in the program folder's translations/.
std::filesystem::path TranslationFile(const std::filesystem::path& programFolder, std::string_view code);

// Puts the language to work for the application: the program's translation
// and Qt's own (its dialogs' buttons), and the locale sizes, numbers and
// dates of the windows are shown in. English installs nothing. Keeps the
// translators for the application's life; returns false when the program's
// translation file is missing or unreadable (the windows then stay English).
class InstalledLanguage {
public:
    InstalledLanguage();
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    bool Install(const std::filesystem::path& programFolder, std::string_view code);

private:
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

} // namespace tessaly::platform
