// One second of any bytes through the converter into a small AVI, with the
// engine's own worker thread and events, as a queued task runs. A task that
// fails must leave no file behind.

#include "FuzzFolder.h"
#include "convert/ConverterEncoder.h"

extern "C" {
#include <libavutil/log.h>
}

#include <condition_variable>
#include <mutex>

namespace {

constexpr const char* kOutputOptions = "-t 1 -s 64x48 -r 10 -c:v mpeg4 -c:a mp2 -ar 22050 -threads 1";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    av_log_set_level(AV_LOG_QUIET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessaly::engine;
    static const tessaly::fuzz::FuzzFolder folder("convert");
    const auto input = folder.write("input", data, size);
    const auto output = folder.path() / "output.avi";

    std::mutex mutex;
    std::condition_variable ended;
    bool batchEnded = false;
    bool taskFailed = false;
    convert::ConverterEncoder encoder;
    encoder.setTriggerEventInMainThread(false);
    encoder.setEvents(EncoderEvents { {},
        [&](const TTerminateInfo& info) {
            std::lock_guard lock(mutex);
            if (info.EngineTask >= 0) {
                taskFailed = info.Failed;
                return;
            }
            batchEnded = true;
            ended.notify_one();
        },
        {} });
    const int task = encoder.addTask(input.string(), TInputOptions { input.string(), "" });
    if (task < 0 || encoder.setOutput(task, output.string(), TOutputOptions { output.string(), kOutputOptions }) < 0)
        return 0;
    encoder.startTasks(1);
    std::unique_lock lock(mutex);
    ended.wait(lock, [&] { return batchEnded; });
    lock.unlock();
    // A failed task leaves nothing behind; what a good one wrote goes, so
    // every input starts from the same folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path() == input)
            continue;
        if (taskFailed)
            __builtin_trap();
        std::filesystem::remove(entry.path());
    }
    return 0;
}
