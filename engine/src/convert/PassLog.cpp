/*
 * Carries a video encoder's statistics between the two passes through a log file named after a
 * prefix and the stream. Preparation has to come before the encoder opens, because it sets flags,
 * options and the statistics input that the encoder reads then. Recording appends the encoder's
 * text during a first pass, and closing reports whether all of it reached the file. With libx264
 * no file is opened here, so recording and closing succeed without doing anything.
 */
#include "PassLog.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace tessaly::engine::convert {

namespace {

std::string systemError()
{
    return std::strerror(errno);
}

} // namespace

std::string PassLog::fileName(const std::string& prefix, int streamIndex)
{
    return prefix + "-" + std::to_string(streamIndex) + ".log";
}

std::vector<std::string> PassLog::filesOf(const std::string& prefix, int streamIndex)
{
    const std::string log = fileName(prefix, streamIndex);
    std::vector<std::string> files;
    for (const std::string_view companion : temporary_outputs::kPassLogCompanions)
        files.push_back(log + std::string(companion));
    return files;
}

bool PassLog::prepare(AVCodecContext& context, const AVCodec& encoder, const OutputSettings& settings, int streamIndex,
    std::map<std::string, std::string>& encoderOptions, std::string& errorText)
{
    if (settings.pass == 0) {
        // x265 keeps its statistics itself, named by its own settings after
        // the prefix.
        if (!settings.passLogPrefix.empty())
            abruptEndRemoval_ = temporary_outputs::PassLogEntry(fileName(settings.passLogPrefix, streamIndex));
        return true;
    }
    // The ffmpeg program's prefix when none is named.
    path_ = fileName(settings.passLogPrefix.empty() ? "ffmpeg2pass" : settings.passLogPrefix, streamIndex);
    abruptEndRemoval_ = temporary_outputs::PassLogEntry(path_);
    // The pass is a bit mask: 1 writes statistics, 2 reads them, and 3 does both on the same log.
    if (settings.pass & 1)
        context.flags |= AV_CODEC_FLAG_PASS1;
    if (settings.pass & 2)
        context.flags |= AV_CODEC_FLAG_PASS2;
    if (std::strcmp(encoder.name, "libx264") == 0) {
        // A "stats" name already among the options is kept.
        encoderOptions.try_emplace("stats", path_);
        return true;
    }
    // Reading comes before the log is opened for writing: with pass 3 the truncation below would
    // otherwise destroy the statistics still needed.
    if (settings.pass & 2) {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream text;
        // Streaming a buffer that yields no characters sets the fail bit, so an empty log is
        // refused like a missing one.
        if (!in || !(text << in.rdbuf())) {
            errorText = "Cannot read the first pass's statistics " + path_ + " for the second pass";
            return false;
        }
        statsIn_ = text.str();
        // The context only borrows this text, so statsIn_ must not change while the encoder is
        // open.
        context.stats_in = statsIn_.data();
    }
    if (settings.pass & 1) {
        // A link planted under the log's name is not written through.
        const int descriptor = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (descriptor < 0) {
            errorText = "Cannot create the statistics file " + path_ + ": " + systemError();
            return false;
        }
        file_.reset(::fdopen(descriptor, "wb"));
        if (!file_) {
            ::close(descriptor);
            errorText = "Cannot create the statistics file " + path_ + ": " + systemError();
            return false;
        }
    }
    return true;
}

bool PassLog::record(const AVCodecContext& context, std::string& errorText)
{
    if (!file_ || !context.stats_out)
        return true;
    if (std::fputs(context.stats_out, file_.get()) < 0) {
        errorText = "Cannot write the statistics file " + path_ + ": " + systemError();
        return false;
    }
    return true;
}

bool PassLog::close(std::string& errorText)
{
    if (!file_)
        return true;
    const bool flushed = std::fflush(file_.get()) == 0;
    // Closed even when the flush failed; release() keeps the deleter from closing the file a
    // second time, and a repeated call finds no file and succeeds.
    const bool closed = std::fclose(file_.release()) == 0;
    if (!flushed || !closed) {
        errorText = "Cannot write the statistics file " + path_ + ": " + systemError();
        return false;
    }
    return true;
}

} // namespace tessaly::engine::convert
