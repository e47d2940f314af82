#pragma once
// Entry point of the engine library. The program opens the library at run
// time and looks up the single exported symbol below; tests may link the
// library directly and call it.

#include "Bitmap24.h"
#include "Encoder.h"
#include "EngineLookups.h"
#include "EngineMessage.h"
#include "Player.h"
#include "ProbeSession.h"

#include <memory>
#include <string>

namespace tessaly::engine {

// The version of this interface and of every record it passes. The major
// number changes with anything a program built against another one would
// misread: a record's layout, a function's signature, a field removed. The
// minor number counts functions added at the end of EngineApi and fields
// added at the end of a record only the engine fills and the program only
// reads (an older program never looks past the fields it knows); a program
// takes a library of its own major number and at least its own minor one.
//
//   7.3  taskFailure, probeFailure
//   7.2  records: TTerminateInfo SourceCutShort, added at its end
//   7.1  handOverProbedInputs
//   7.0  records: TOutputOptions FirstPassOptionText
//   6.0  records: TTerminateInfo KeptTime/TotalTime, TOutputOptions
//        ReplaceTarget, the video stream's rotation, displayed size and
//        scan type; ProbeSession::streamList
//   5    checkEncoder
//   4    createPlayer
//   3    saveSnapshot
//   2    discardTemporaryOutputs
//   1    the first interface
inline constexpr int kEngineAbiMajor = 7;
inline constexpr int kEngineAbiMinor = 3;

struct EngineApi {
    int abiMajor = kEngineAbiMajor;
    int abiMinor = kEngineAbiMinor;
    // Version text of the FFmpeg libraries the engine runs on.
    const char* (*mediaLibraryVersion)() = nullptr;

    // A new prober (see ProbeSession.h); each decoder component owns one.
    std::unique_ptr<ProbeSession> (*createProbeSession)() = nullptr;

    // Lookups for the option builder (see EngineLookups.h); safe from any
    // thread. The container a file name implies or its default video or
    // audio encoder, by the file name's extension.
    DefaultEncoderLookup (*lookupDefaultEncoder)(const std::string& fileName, EncoderKind kind) = nullptr;
    // Whether the engine has an encoder of that name ("libx264", "aac").
    bool (*hasEncoder)(const std::string& encoderName) = nullptr;
    // "libfaac" when the engine has it, else "aac".
    std::string (*chooseAacEncoder)() = nullptr;
    // The number of processors the system reports.
    int (*processorCount)() = nullptr;

    // A new converter (see Encoder.h); the encoder component owns one.
    std::unique_ptr<Encoder> (*createEncoder)() = nullptr;
    // Removes the temporary files of every output being written, for a
    // program about to end at once. Async-signal-safe: it may be called from
    // a signal handler, and touches nothing else of the engine.
    void (*discardTemporaryOutputs)() noexcept = nullptr;

    // Writes the picture as an image file in the format its extension names
    // (.jpg/.jpeg, .bmp, .tga, .tif/.tiff, .gif, .png; any case), replacing a
    // file of that name. path is UTF-8. On failure nothing is left behind and
    // errorText says why. Safe from any thread.
    bool (*saveSnapshot)(const Bitmap24& picture, const std::string& path, std::string& errorText) = nullptr;

    // A new player (see Player.h) reporting through the callbacks; the
    // player component owns one. Audio goes through the SDL library loaded
    // in the process.
    std::unique_ptr<Player> (*createPlayer)(PlayerCallbacks callbacks) = nullptr;

    // Whether the engine has the encoder for that kind of stream and the
    // container the file name implies can store its codec. A container the
    // libraries do not know by that name (the disc targets) or that cannot
    // say holds any encoder. Safe from any thread.
    EncoderFit (*checkEncoder)(const std::string& fileName, const std::string& encoderName, EncoderKind kind) = nullptr;

    // While on, a prober that closes a file it has only described (no seek,
    // no decoding) leaves the opened and analysed file to the next
    // conversion in this process, which takes it instead of opening it again
    // when it converts that same path, unchanged, with the same input
    // options; the output is the same either way. At most one file is kept:
    // the next probe, the next conversion or turning this off closes it.
    // Off by default; for a program that probes its sources and converts
    // them at once, never for one that keeps running with files probed long
    // before. Safe from any thread.
    void (*handOverProbedInputs)(bool on) = nullptr;

    // Why a task of an encoder made by createEncoder failed, as a kind and
    // its fields (see EngineMessage.h): the failure its termination event
    // told in FailureText, whose English text it is. Valid from that event
    // until the task is removed or the tasks cleared; a task that has not
    // failed gives a Text message without detail. Called on the thread that
    // drives the encoder.
    EngineMessage (*taskFailure)(const Encoder& encoder, int task) = nullptr;

    // The last failure of a prober made by createProbeSession, as a kind and
    // its fields: its lastError(), whose English text it is; a Text message
    // with that text where it has no kind of its own. Called on the thread
    // that uses the prober.
    EngineMessage (*probeFailure)(const ProbeSession& session) = nullptr;
};

} // namespace tessaly::engine

extern "C" const tessaly::engine::EngineApi* TessalyEngineApi();

inline constexpr const char* kTessalyEngineApiSymbol = "TessalyEngineApi";
