/*
 * Turns the English texts stored with a profile into the ones to show, looking up the translation
 * anew on each call. Profiles are told apart by category, task rows by index. Names of user
 * profiles bypass the translation, but descriptions go through it for both kinds, and a mode note
 * at the end is split off and translated separately.
 */
#include "ShownProfileTexts.h"

#include "UserProfileSlots.h"
#include "language/LocaleTexts.h"

#include <QCoreApplication>

#include <optional>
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
    // The copy gives translate() the terminating null it needs; a view cut out of a longer text
    // has none.
    const std::string text(english);
    return QCoreApplication::translate(kCatalogContext, text.c_str());
}

// The context of the notes a user profile's description gains.
constexpr char kUserProfilesContext[] = "UserProfiles";

// A size to fit is shown as the windows show sizes ("700 MB", "700 Mo").
QString ShownNoteValue(const userprofiles::ModeNoteText& note)
{
    return note.value.ends_with(" MB") ? platform::LocaleSizeText(note.value) : QString::fromStdString(note.value);
}

} // namespace

QString ShownName(const TFormat& profile)
{
    return IsShipped(profile) ? Translated(profile.Name) : QString::fromStdString(profile.Name);
}

QString ShownDescription(const TFormat& profile)
{
    const std::string_view description = profile.Description;
    const std::optional<userprofiles::ModeNoteText> note
        = IsShipped(profile) ? std::nullopt : userprofiles::ModeNoteOf(profile);
    const std::string englishNote = userprofiles::ModeNote(profile);
    if (!note || !description.ends_with(englishNote))
        return Translated(description);
    // The template is translated before its value goes in, because the translation is looked up by
    // the text with %1, not by a finished note such as "Constant quality CRF 22."
    const QString shownNote
        = QCoreApplication::translate(kUserProfilesContext, std::string(note->englishTemplate).c_str())
              .arg(ShownNoteValue(*note));
    std::string_view base = description.substr(0, description.size() - englishNote.size());
    if (base.empty())
        return shownNote;
    // Drops the one space that ProfileFromSlot puts before the note, so that the base matches its
    // catalog text again.
    base.remove_suffix(base.ends_with(' ') ? 1 : 0);
    return Translated(base) + QLatin1Char(' ') + shownNote;
}

QString ShownTaskProfileName(const TTree& task, int lastShippedIndex)
{
    const bool shipped = task.ProfileIndex >= 0 && task.ProfileIndex <= lastShippedIndex;
    return shipped ? Translated(task.ProfileName) : QString::fromStdString(task.ProfileName);
}

} // namespace tessaly::profiles
