#pragma once
// The name an output is written under. The final name is taken with an
// exclusive create (an empty placeholder) at the moment the task opens its
// output, so two tasks or two programs never write one file; the media
// goes to "<final>.part" beside it and replaces the placeholder only when
// the task is to keep it. The ".part" is created new as well (never opened
// through a link someone planted under its name) and stays locked with
// flock while it is written, so a later batch can tell a leftover of a
// killed program from a file still being written.

#include "av/FailureNote.h"

#include <string>

namespace tessaly::engine::convert {

class ClaimedName {
public:
    ClaimedName() = default;
    ClaimedName(const ClaimedName&) = delete;
    ClaimedName& operator=(const ClaimedName&) = delete;
    // What was claimed and not kept is removed.
    ~ClaimedName() { discard(); }

    // Takes path or, when something of that name exists, the first free
    // numbered form of it (numberedOutputName). A device or pipe the
    // caller names is written directly.
    // With replace, a file of that name stays until keep() puts the output
    // in its place; nothing of it is removed by discard().
    bool claim(const std::string& path, bool replace, std::string& errorText);
    const std::string& finalPath() const { return finalPath_; }
    // Where the media is written until the task has ended.
    std::string writePath() const { return claimed_ ? finalPath_ + kPartEnding : finalPath_; }
    // The open, locked ".part" of a claim, or -1 for a device or pipe the
    // caller writes by name.
    int partDescriptor() const { return partFd_; }

    // Moves the written file onto the final name.
    bool keep(std::string& errorText);
    // Removes the temporary file and the placeholder.
    void discard();

    static constexpr const char* kPartEnding = ".part";

    // Why the last claim or keep failed.
    const av::FailureNote& failure() const { return failure_; }

private:
    void release();
    // False when the system reports a failed write at the close.
    bool closePart();

    std::string finalPath_;
    int partFd_ = -1;
    bool claimed_ = false;
    bool replacing_ = false;
    // The slot of the claim in the table a signal handler clears.
    int temporarySlot_ = -1;
    av::FailureNote failure_;
};

// The n-th alternative of an output name: the "_(new)" or "_(new_<k>)" mark
// of our naming becomes "_(new_<n>)", a name without the mark gets one
// before its extension. The part before the mark is shortened (never inside
// a UTF-8 character) so that the name with the temporary ending still fits
// a file name.
std::string numberedOutputName(const std::string& path, long long n);

} // namespace tessaly::engine::convert
