/*
 * Carries a run from command line to exit code. RunProgram parses the options, builds the session
 * and offers it to the window function if there is one; RunHeadless takes over when there is none,
 * when --headless is set or when no window opened. Results go to standard output and messages to
 * standard error, so a caller can read the two apart.
 */
#include "app/Program.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/ControlMode.h"
#include "app/GameSession.h"
#include "engine/base/Text.h"
#include "engine/platform/NullBackend.h"
#include "engine/services/LogFile.h"

namespace tarn {

namespace {

// RunWindowed returns the same codes as plain numbers, so a change here must be made there as
// well.
constexpr int kExitOk = 0;
constexpr int kExitCannotPlay = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNotSaved = 3;

}  // namespace

int RunHeadless(GameSession& session, ProgramKind kind) {
    const char* name = ProgramName(kind);
    NullBackend backend;
    backend.SetScreen(&session.GetEngine().GetScreen());
    // Nobody looks at what a headless run draws.
    backend.renderer.SetRecording(false);
    if (!session.Start()) {
        std::fprintf(stderr, "%s: %s\n", name, text::Printable(session.Error()).c_str());
        // A session that failed to start is still finished, after its error has been printed.
        session.Finish();
        return kExitCannotPlay;
    }
    if (session.Options().control) {
        // Frames run as the commands ask; the answers are the output.
        ControlMode control(session);
        // Returns once the command loop ends; no result line follows, as standard output belongs
        // to the answers.
        control.Run(std::cin, std::cout);
        if (!session.Finish()) {
            std::fprintf(stderr, "%s: %s\n", name, session.Error().c_str());
            return kExitUsage;
        }
        return kExitOk;
    }
    while (!session.Finished()) {
        session.Frame();
    }
    if (!session.Finish()) {
        std::fprintf(stderr, "%s: %s\n", name, text::Printable(session.Error()).c_str());
        return kExitUsage;
    }
    std::printf("%s\n", session.Result().Line().c_str());
    std::fflush(stdout);
    // A result marked unsaved still prints its line; just the exit code, 3 instead of 0, tells the
    // difference.
    return session.Result().unsaved ? kExitNotSaved : kExitOk;
}

int RunProgram(const std::vector<std::string>& args, ProgramKind kind, WindowRun windowed) {
    const char* name = ProgramName(kind);
    RunOptions options;
    try {
        options = RunOptions::Parse(args, kind);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s: %s\n%s", name, text::Printable(e.what()).c_str(),
                     RunOptions::Usage(kind));
        return kExitUsage;
    }
    if (options.help) {
        std::printf("%s", RunOptions::Usage(kind));
        return kExitOk;
    }
    std::unique_ptr<GameSession> session;
    try {
        session = std::make_unique<GameSession>(options, options.headless);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", name, text::Printable(e.what()).c_str());
        return kExitUsage;
    }
    if (!options.headless && windowed) {
        // A window's run keeps its log in the data folder too.
        LogFile log;
        // A negative code means the session was not started, so control falls through and
        // RunHeadless can start it. The log file object is gone by then, as its scope ends with
        // this block.
        int code = windowed(*session);
        if (code >= 0) {
            return code;
        }
    }
    return RunHeadless(*session, kind);
}

}  // namespace tarn
