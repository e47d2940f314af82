/*
 * Carries out a list of file moves as one transaction. Each move notes the folders it made and the
 * file it set aside or placed, so that the notes describe what must be undone at the point of
 * failure. The first filesystem_error stops the loop and the notes are worked through backwards;
 * if none comes, the files set aside are deleted at the end. Committing gives up the way back, so
 * it must wait for the last move.
 */
#include "ApplyUpdate.h"

#include <algorithm>

namespace tessaly::upgrade {

namespace fs = std::filesystem;

namespace {

fs::path WithSuffix(fs::path path, const char* suffix)
{
    path += suffix;
    return path;
}

// What one move did, so it can be undone.
struct Done {
    fs::path destination;
    // Empty when nothing stood at the destination.
    fs::path kept;
    // Stays false until the staged file has arrived, so RollBack does not delete something this
    // move did not put there.
    bool placed = false;
};

class Transaction {
public:
    void Move(const FileMove& move)
    {
        MakeFolders(move.destination.parent_path());
        // The record is added before the file is touched, so a throw in a later step still finds
        // it in RollBack.
        Done& done = done_.emplace_back();
        done.destination = move.destination;
        fs::perms permissions
            = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
        // symlink_status looks at the entry itself: a symbolic link is set aside as a link, even
        // when it points to a folder.
        const fs::file_status existing = fs::symlink_status(move.destination);
        // Only files are replaced; a folder in the way fails the update.
        if (fs::is_directory(existing))
            throw fs::filesystem_error(
                "A folder is in the way", move.destination, std::make_error_code(std::errc::is_a_directory));
        if (fs::exists(existing)) {
            // Read before the rename, after which nothing is left at this path.
            permissions = fs::status(move.destination).permissions();
            done.kept = WithSuffix(move.destination, ".upgrade-old");
            // With an older copy gone, kept exists only if the rename below worked, which is what
            // RollBack tests.
            fs::remove(done.kept);
            fs::rename(move.destination, done.kept);
        }
        Place(move.staged, move.destination);
        done.placed = true;
        // A replaced program keeps its execute bits.
        fs::permissions(move.destination, permissions);
    }

    void Commit()
    {
        // The new files are already in place, so a kept file that cannot be deleted does not fail
        // the update.
        std::error_code ignored;
        for (const Done& done : done_)
            if (!done.kept.empty())
                fs::remove(done.kept, ignored);
    }

    // Returns the paths that could not be put back.
    std::vector<fs::path> RollBack()
    {
        std::vector<fs::path> stuck;
        for (auto done = done_.rbegin(); done != done_.rend(); ++done) {
            std::error_code error;
            if (done->placed)
                fs::remove(done->destination, error);
            // rename replaces whatever is at the destination and clears error on success, so a
            // failed remove above no longer counts then.
            if (!done->kept.empty() && fs::exists(done->kept))
                fs::rename(done->kept, done->destination, error);
            if (error)
                stuck.push_back(done->destination);
        }
        // Newest first takes inner folders before outer ones; a folder that is not empty stays.
        for (auto folder = madeFolders_.rbegin(); folder != madeFolders_.rend(); ++folder) {
            std::error_code ignored;
            fs::remove(*folder, ignored);
        }
        return stuck;
    }

private:
    void MakeFolders(const fs::path& folder)
    {
        // For data/new/x.dat with neither folder present, missing holds data/new, then data;
        // walking it backwards creates data first. Each folder is noted at once, so a failure half
        // way leaves none forgotten.
        std::vector<fs::path> missing;
        for (fs::path at = folder; !at.empty() && !fs::exists(at); at = at.parent_path())
            missing.push_back(at);
        for (auto at = missing.rbegin(); at != missing.rend(); ++at) {
            fs::create_directory(*at);
            madeFolders_.push_back(*at);
        }
    }

    // A rename when the staging folder is on the same file system, else a
    // copy under a temporary name that is renamed once complete.
    static void Place(const fs::path& staged, const fs::path& destination)
    {
        std::error_code error;
        fs::rename(staged, destination, error);
        if (!error)
            return;
        if (error != std::errc::cross_device_link)
            throw fs::filesystem_error("Cannot move into place", staged, destination, error);
        const fs::path part = WithSuffix(destination, ".upgrade-new");
        // Overwriting lets a partial copy left by an interrupted run be replaced. The staged file
        // stays behind on this path.
        fs::copy_file(staged, part, fs::copy_options::overwrite_existing);
        fs::rename(part, destination);
    }

    std::vector<Done> done_;
    std::vector<fs::path> madeFolders_;
};

} // namespace

ApplyResult ApplyUpdate(const std::vector<FileMove>& moves)
{
    Transaction transaction;
    for (const FileMove& move : moves) {
        try {
            transaction.Move(move);
            continue;
        } catch (const fs::filesystem_error& failure) {
            ApplyResult result;
            result.error.push_back({ TESSALY_TR_NOOP("Upgrade", "Cannot put %1 into place: %2"),
                move.destination.string(), failure.code().message() });
            const std::vector<fs::path> stuck = transaction.RollBack();
            if (stuck.empty())
                result.error.push_back({ TESSALY_TR_NOOP("Upgrade", "Every replaced file was put back.") });
            else
                result.error.push_back({ TESSALY_TR_NOOP("Upgrade", "These files could not be put back:") });
            // text is a bare pointer, so the path travels in subject, which owns its characters.
            for (const fs::path& path : stuck)
                result.error.push_back({ "%1", path.string() });
            return result;
        }
    }
    transaction.Commit();
    return { true, {} };
}

} // namespace tessaly::upgrade
