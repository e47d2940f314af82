/*
 * Turns requests to queue conversions into task specifications and refuses what can be ruled out
 * before a run. Input and output option texts are parsed here, and a later change to a task edits
 * a copy of its specification, which the queue must accept back, so a failed check leaves the
 * queued task as it was. A refused request leaves its reason in one shared failure text, which a
 * later success does not clear. When a task runs, the default runner picks one or two passes by
 * whether the specification carries first-pass settings.
 */
#include "ConverterEncoder.h"

#include "OutputFile.h"
#include "Transcoder.h"
#include "TwoPassJob.h"

#include <filesystem>
#include <system_error>

namespace tessaly::engine::convert {

namespace {

JobOutcome transcode(int, const TaskSpec& task, JobControl& control)
{
    if (task.firstPass)
        return runTwoPasses(task, control);
    return Transcoder(task, control).run();
}

// Tells whether two paths lead to one file, even through links or different spellings.
// equivalent() reports an error when a file is missing, as an output often is before the run, so
// the resolved paths are compared next. If either cannot be resolved, the answer is false.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code error;
    if (std::filesystem::equivalent(a, b, error))
        return true;
    std::error_code errorA;
    std::error_code errorB;
    const auto canonicalA = std::filesystem::weakly_canonical(a, errorA);
    const auto canonicalB = std::filesystem::weakly_canonical(b, errorB);
    return !errorA && !errorB && canonicalA == canonicalB;
}

} // namespace

ConverterEncoder::ConverterEncoder(JobRunner runner)
    : queue_(runner ? std::move(runner) : JobRunner(&transcode))
{
}

// Only for methods that return a task number: as a bool, -1 would read as true, so the bool
// methods set the text themselves.
int ConverterEncoder::fail(std::string text)
{
    failureText_ = std::move(text);
    return -1;
}

bool ConverterEncoder::clearTasks()
{
    if (!queue_.clear()) {
        failureText_ = "Cannot ClearTasks while working.";
        return false;
    }
    return true;
}

// On failure the input may be left half filled; the callers then drop the whole specification.
bool ConverterEncoder::makeInput(const std::string& fileName, const TInputOptions& options, InputSpec& input)
{
    if (fileName.empty()) {
        failureText_ = "No input file given";
        return false;
    }
    input.options = options;
    // Set after the options are copied, so the argument wins over any name they hold.
    input.options.FileName = fileName;
    std::string errorText;
    if (!parseInputOptions(options.OptionText, input.settings, errorText)) {
        failureText_ = fileName + ": " + errorText;
        return false;
    }
    return true;
}

int ConverterEncoder::addTask(const std::string& fileName, const TInputOptions& options)
{
    TaskSpec task;
    if (!makeInput(fileName, options, task.inputs.emplace_back()))
        return -1;
    return queue_.add(std::move(task));
}

int ConverterEncoder::addInput(int task, const std::string& fileName, const TInputOptions& options)
{
    TaskSpec spec;
    if (!queue_.task(task, spec))
        return fail("No task " + std::to_string(task));
    if (!makeInput(fileName, options, spec.inputs.emplace_back()))
        return -1;
    if (!queue_.update(task, std::move(spec)))
        return fail("Task " + std::to_string(task) + " has already started");
    return task;
}

// Replaces any earlier output of the task. Returns the task number, or -1 with the reason in
// failureText_.
int ConverterEncoder::setOutput(int task, const std::string& targetFile, const TOutputOptions& options)
{
    TaskSpec spec;
    if (!queue_.task(task, spec))
        return fail("No task " + std::to_string(task));
    if (targetFile.empty())
        return fail("No output file given");
    OutputSettings settings;
    std::string errorText;
    // No source norm is passed, so DiscNorm::Pal applies.
    if (!parseOutputOptions(options.OptionText, settings, errorText))
        return fail(errorText);

    const std::filesystem::path target(targetFile);
    std::error_code error;
    // A bare name such as "clip.mp4" has no parent path; the current folder is checked instead.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(folder, error))
        return fail("Cannot create " + targetFile + ": the folder does not exist");
    if (std::filesystem::is_directory(target, error))
        return fail("Cannot create " + targetFile + ": it is a folder");
    for (const InputSpec& input : spec.inputs) {
        if (sameFile(target, input.options.FileName))
            return fail("The output " + targetFile + " is one of the task's inputs");
    }
    if (options.HookVideoOutput && options.HookPixelBits != 24)
        return fail("Frames can be handed to the hook only as 24-bit pictures, not "
            + std::to_string(options.HookPixelBits) + "-bit");
    if (!guessOutputFormat(targetFile, settings.format)) {
        return fail(settings.format.empty() ? "Unable to find a suitable output format for '" + targetFile + "'"
                                            : "Unknown output format '" + settings.format + "'");
    }
    // The copy may still hold a first pass from an earlier call, which would make the task run two
    // passes again.
    spec.firstPass.reset();
    if (!options.FirstPassOptionText.empty()) {
        OutputSettings firstPass;
        if (!parseOutputOptions(options.FirstPassOptionText, firstPass, errorText))
            return fail("First pass: " + errorText);
        // The first pass keeps statistics only; a file of its own would be
        // a second output of the task.
        if (firstPass.format != "null")
            return fail("The first pass writes no file: its options must end in -f null");
        spec.firstPass = std::move(firstPass);
    }
    spec.hasOutput = true;
    spec.output = options;
    spec.output.TargetFile = targetFile;
    spec.outputSettings = std::move(settings);
    if (!queue_.update(task, std::move(spec)))
        return fail("Task " + std::to_string(task) + " has already started");
    return task;
}

bool ConverterEncoder::removeTask(int task)
{
    if (!queue_.remove(task)) {
        failureText_ = "Cannot remove task " + std::to_string(task);
        return false;
    }
    return true;
}

// An unknown task or an output other than 0 gives default options and leaves failureText_ alone.
TOutputOptions ConverterEncoder::taskOutputOptions(int task, int output) const
{
    TaskSpec spec;
    if (output != 0 || !queue_.task(task, spec))
        return {};
    return spec.output;
}

} // namespace tessaly::engine::convert
