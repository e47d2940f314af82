#include "TwoPassJob.h"

#include "PassLog.h"
#include "Transcoder.h"

#include <cstdio>

namespace tessaly::engine::convert {

namespace {

// The line of one pass back to the queue: the positions of the pass moved
// onto the time line of both.
class PassControl final : public JobControl {
public:
    PassControl(JobControl& task, bool second)
        : task_(task)
        , second_(second)
    {
    }

    bool proceed() override { return task_.proceed(); }
    bool stopRequested() const override { return task_.stopRequested(); }
    void reportProgress(std::int64_t currentUs, std::int64_t totalUs) override
    {
        task_.reportProgress(second_ ? totalUs + currentUs : currentUs, 2 * totalUs);
    }
    void runVideoHook(THookInfo& info) override { task_.runVideoHook(info); }

private:
    JobControl& task_;
    bool second_;
};

// Removes the statistics of the passes when the task ends, whatever ends
// it, and has an abrupt end of the program remove them in between. Only the
// names the passes write are removed, never others of the prefix.
class PassLogRemoval {
public:
    explicit PassLogRemoval(std::string prefix)
        : prefix_(std::move(prefix))
    {
    }
    PassLogRemoval(const PassLogRemoval&) = delete;
    PassLogRemoval& operator=(const PassLogRemoval&) = delete;
    ~PassLogRemoval()
    {
        if (prefix_.empty() || stream_ < 0)
            return;
        for (const std::string& file : PassLog::filesOf(prefix_, stream_))
            std::remove(file.c_str());
    }
    // While the first pass still holds its own entry for the log.
    void setStream(int stream)
    {
        stream_ = stream;
        if (!prefix_.empty() && stream_ >= 0)
            abruptEndRemoval_ = temporary_outputs::PassLogEntry(PassLog::fileName(prefix_, stream_));
    }

private:
    std::string prefix_;
    int stream_ = -1;
    temporary_outputs::PassLogEntry abruptEndRemoval_;
};

} // namespace

JobOutcome runTwoPasses(const TaskSpec& task, JobControl& control)
{
    TaskSpec first = task;
    first.outputSettings = *task.firstPass;
    first.output.OptionText = task.output.FirstPassOptionText;
    first.output.FirstPassOptionText.clear();
    first.firstPass.reset();
    TaskSpec second = task;
    second.firstPass.reset();

    const std::string& prefix = first.outputSettings.passLogPrefix.empty() ? task.outputSettings.passLogPrefix
                                                                           : first.outputSettings.passLogPrefix;
    PassLogRemoval removal(prefix.empty() ? std::string("ffmpeg2pass") : prefix);
    {
        PassControl firstControl(control, false);
        Transcoder firstPass(first, firstControl);
        const JobOutcome outcome = firstPass.run();
        removal.setStream(firstPass.videoOutputStream());
        if (outcome.failed)
            return outcome;
        if (!outcome.ranToEnd)
            return JobOutcome { false, false, {}, {}, {}, 0, outcome.totalUs };
    }
    PassControl secondControl(control, true);
    Transcoder secondPass(second, secondControl);
    return secondPass.run();
}

} // namespace tessaly::engine::convert
