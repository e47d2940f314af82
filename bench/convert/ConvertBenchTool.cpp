// Converts one file through the engine's encoder component, the way the
// program does, so that a script can time it against the ffmpeg program.
//
// usage: convert_bench_tool [--hook] <input> <input options> <output> <output options>
// With --hook every output frame passes through a hook that leaves it as
// it is (the cost of handing frames to the effects).

#include "TFFEncoder.h"
#include "tessaly/engine/EngineApi.h"

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>

using namespace tessaly::engine;

int main(int argc, char** argv)
{
    int first = 1;
    const bool hook = argc > 1 && std::strcmp(argv[1], "--hook") == 0;
    if (hook)
        ++first;
    if (argc - first != 4) {
        std::fprintf(stderr, "usage: %s [--hook] <input> <input options> <output> <output options>\n", argv[0]);
        return 2;
    }
    EngineLibrary::instance().bindLinked(TessalyEngineApi());

    std::mutex mutex;
    std::condition_variable queued;
    std::deque<EngineCallback> callbacks;
    TFFEncoder encoder;
    encoder.SetEventDispatcher([&](EngineCallback callback) {
        {
            std::lock_guard lock(mutex);
            callbacks.push_back(std::move(callback));
        }
        queued.notify_one();
    });
    bool ended = false;
    bool ok = false;
    std::string failure;
    encoder.OnTerminate = [&](const TTerminateInfo& info) {
        if (info.EngineTask < 0) {
            ended = true;
            return;
        }
        ok = info.RanToEnd && !info.Failed;
        failure = info.FailureText;
    };
    encoder.OnVideoOutputHook = [](THookInfo&) {};

    const std::string input = argv[first];
    const int task = encoder.AddTask(input, TInputOptions { input, argv[first + 1] });
    TOutputOptions options;
    options.OptionText = argv[first + 3];
    options.HookVideoOutput = hook;
    if (task < 0 || encoder.SetOutput(task, argv[first + 2], options) < 0) {
        std::fprintf(stderr, "%s\n", encoder.LastFailureText().c_str());
        return 1;
    }
    encoder.StartTask(1);
    while (!ended) {
        std::unique_lock lock(mutex);
        queued.wait(lock, [&] { return !callbacks.empty(); });
        EngineCallback callback = std::move(callbacks.front());
        callbacks.pop_front();
        lock.unlock();
        callback();
    }
    if (!ok) {
        std::fprintf(stderr, "%s\n", failure.c_str());
        return 1;
    }
    return 0;
}
