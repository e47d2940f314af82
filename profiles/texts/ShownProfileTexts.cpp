#include "ShownProfileTexts.h"

#include "UserProfileSlots.h"

#include <QCoreApplication>

#include <string>
#include <string_view>

namespace tessaly::profiles {
namespace {

bool IsShipped(const TFormat& profile)
{
    return profile.categoryid != userprofiles::kUserCategory;
}

QString Translated(std::string_view english)
{
    const std::string text(english);
    return QCoreApplication::translate(kCatalogContext, text.c_str());
}

bool HasTranslation(std::string_view english, const QString& translated)
{
    return translated != QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
}

} // namespace

QString ShownName(const TFormat& profile)
{
    return IsShipped(profile) ? Translated(profile.Name) : QString::fromStdString(profile.Name);
}

QString ShownDescription(const TFormat& profile)
{
    const std::string_view description = profile.Description;
    const QString whole = Translated(description);
    if (IsShipped(profile) || HasTranslation(description, whole))
        return whole;
    // The shipped description ends a sentence before the note; try each
    // sentence end from the last, so the longest shipped text is found.
    for (std::size_t end = description.rfind(". "); end != std::string_view::npos && end > 0;
         end = description.rfind(". ", end - 1)) {
        const std::string_view base = description.substr(0, end + 1);
        const QString translated = Translated(base);
        if (HasTranslation(base, translated))
            return translated + QString::fromStdString(std::string(description.substr(end + 1)));
    }
    return whole;
}

QString ShownTaskProfileName(const TTree& task, int lastShippedIndex)
{
    const bool shipped = task.ProfileIndex >= 0 && task.ProfileIndex <= lastShippedIndex;
    return shipped ? Translated(task.ProfileName) : QString::fromStdString(task.ProfileName);
}

} // namespace tessaly::profiles
