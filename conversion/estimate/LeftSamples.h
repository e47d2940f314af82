#pragma once
// Each sample writes its pieces into a folder of its own, named
// "<process id>-<number>", and removes it when it ends. A program that was
// killed or crashed leaves its folders behind; the next start clears them.

#include <filesystem>

namespace tessaly::estimate {

// The name of a sample's folder under the samples' folder.
std::filesystem::path SampleFolderName(long processId, unsigned long long number);

// Removes the sample folders of processes that no longer run. Folders of a
// running process (this one, or one that came to reuse the number) and
// entries of any other name are left alone.
void RemoveLeftSamples(const std::filesystem::path& samplesFolder);

} // namespace tessaly::estimate
