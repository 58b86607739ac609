// The real program in a real window: an X server of its own (Xvfb), keys and mouse presses
// sent through the X server with xdotool, and the bus trace read back. Tests on it are
// skipped where Xvfb or xdotool is not installed.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

#include "app/GameSession.h"
#include "engine/platform/NullBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/services/PrefsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/replay/PlayControls.h"
#include "support/Commands.h"
#include "support/PlayFixture.h"
#include "support/TempFolder.h"

namespace tarn::test {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

inline std::optional<std::string> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
        start = end + 1;
    }
    return std::nullopt;
}

// A child process, ended (SIGTERM, then SIGKILL) when this goes.
class Child {
  public:
    Child() = default;
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
        _pid = fork();
        if (_pid == 0) {
            for (const std::string& e : env) {
                putenv(const_cast<char*>(e.c_str()));
            }
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            std::vector<char*> args;
            for (const std::string& a : argv) {
                args.push_back(const_cast<char*>(a.c_str()));
            }
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
    }
    ~Child() { Stop(); }
    Child(const Child&) = delete;
    Child& operator=(Child&& o) noexcept {
        std::swap(_pid, o._pid);
        return *this;
    }

    bool Running() const { return _pid > 0 && waitpid(_pid, nullptr, WNOHANG) == 0; }

    // Asks it to end and waits (at most a few seconds); its exit code, or -1.
    int Stop() {
        if (_pid <= 0) {
            return -1;
        }
        kill(_pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            if (waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        kill(_pid, SIGKILL);
        waitpid(_pid, &status, 0);
        _pid = -1;
        return -1;
    }

  private:
    pid_t _pid = -1;
};

// The centre of an on-screen control in X's window coordinates (origin top-left), from the
// play screen laid out at the window's size.
inline std::pair<int, int> ControlCentre(const std::string& control) {
    TempFolder temp;
    NullBackend backend(kWidth, kHeight);
    RunOptions options;
    options.headless = true;
    options.level = 1;
    options.dataDir = temp.Path().string();
    options.assets = TARN_ASSET_DIR;
    ScopedPrefsStore keepPrefs;  // the session opens the data folder's store
    GameSession session(options, true);
    std::pair<int, int> at{-1, -1};
    if (session.Start()) {
        session.Frame();
        GameObject* o = PlayControls::Find(session.GetEngine().GetScene(), control);
        if (o != nullptr && o->GetComponent<RectTransform>() != nullptr) {
            Vector2 c = o->GetComponent<RectTransform>()->GetScreenRect().Center();
            at = {int(c.x), kHeight - int(c.y)};
        }
    }
    session.Finish();
    return at;
}

class WindowFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto xvfb = FindProgram("Xvfb");
        auto xdotool = FindProgram("xdotool");
        if (!xvfb || !xdotool) {
            GTEST_SKIP() << "Xvfb and xdotool are needed for the window tests";
        }
        _xdotool = *xdotool;
        StartXvfb(*xvfb);
    }

    void StartXvfb(const std::string& xvfb) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
            std::string fd = std::to_string(fds[1]);
            std::string screen = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
            execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
                  screen.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        _xvfbPid = pid;
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        _display = ":" + number;
    }

    void TearDown() override {
        _game.Stop();
        if (_xvfbPid > 0) {
            kill(_xvfbPid, SIGTERM);
            waitpid(_xvfbPid, nullptr, 0);
        }
    }

    // Starts the game in a window and waits for its level to start (or, `atMenu`, for its
    // main menu to show); false if it did not.
    bool StartGame(const std::vector<std::string>& extra = {}, bool atMenu = false) {
        std::vector<std::string> argv = {TARN_GAME_BINARY};
        argv.insert(argv.end(), extra.begin(), extra.end());
        if (!atMenu) {
            // The game's first level: a corridor to the right of the start.
            argv.insert(argv.end(), {"--level", "1"});
        }
        argv.insert(argv.end(),
                    {"--data-dir", (_temp.Path() / "data").string(), "--assets", TARN_ASSET_DIR,
                     "--trace", TraceFile().string(), "--frames", "3600"});
        std::vector<std::string> env = {"DISPLAY=" + _display, "SDL_AUDIODRIVER=dummy"};
#if defined(TARN_SANITIZED)
        // The system's GL drivers leak at exit; the sanitizer build draws in software.
        env.insert(env.end(), {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
#endif
        _game = Child(argv, env);
        for (int i = 0; i < 200; ++i) {
            if ((atMenu || Trace().Count("MovePlayer") > 0) && WindowId().size() > 0) {
                return true;
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    std::string WindowId() {
        std::string out = Xdotool("search --onlyvisible --name Tarnhollow", true);
        return out.substr(0, out.find('\n'));
    }

    std::string Xdotool(const std::string& args, bool quiet = false) {
        std::string command =
            "DISPLAY=" + _display + " " + _xdotool + " " + args + (quiet ? " 2>/dev/null" : "");
        return RunCommand(command).out;
    }

    // The game's log so far.
    std::string Log() const {
        return ReadFile(_temp.Path() / "data" / "tarnhollow.log");
    }

    // How many times the game has shown a screen.
    int ScreensShown(const std::string& screen) const {
        const std::string line = "Screen: " + screen + "\n";
        const std::string log = Log();
        int n = 0;
        for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) {
            ++n;
        }
        return n;
    }

    // Waits up to `seconds` for `done`, asking every `every` seconds; whether it came.
    template <class F>
    bool WaitFor(F done, double seconds = 5.0, double every = 0.05) {
        for (int i = 0; i < int(seconds / every); ++i) {
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::duration<double>(every));
        }
        return done();
    }

    // Sends a key to the game's window and gives it a moment.
    void Key(const std::string& key) {
        Xdotool("key --delay 60 " + key);
        std::this_thread::sleep_for(150ms);
    }

    // The red, green and blue of a screen pixel (X coordinates, origin top-left), read from a
    // dump of the X screen; -1 each when there is none.
    std::array<int, 3> ScreenPixel(int x, int y) {
        const auto dump = _temp.Path() / "screen.xwd";
        RunCommand("DISPLAY=" + _display + " xwd -root -silent > " + dump.string());
        const std::string data = ReadFile(dump);
        auto field = [&data](int i) {
            const auto* b = reinterpret_cast<const unsigned char*>(data.data()) + 4 * i;
            return (std::uint32_t(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
        };
        if (data.size() < 100 || field(11) != 32) {
            return {-1, -1, -1};
        }
        const std::size_t at = field(0) + field(19) * 12 + std::size_t(y) * field(12) + x * 4;
        if (at + 4 > data.size()) {
            return {-1, -1, -1};
        }
        const auto* px = reinterpret_cast<const unsigned char*>(data.data()) + at;
        return field(7) == 0 ? std::array<int, 3>{px[2], px[1], px[0]}
                             : std::array<int, 3>{px[1], px[2], px[3]};
    }

    std::filesystem::path TraceFile() const {
        return _temp.Path() / "trace.jsonl";
    }

    Played Trace() const {
        Played played;
        std::ifstream in(TraceFile());
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_discarded()) {
                continue;  // a line being written
            }
            played.trace.push_back({j["frame"].get<std::int64_t>(), j["kind"].get<std::string>(),
                                    j["name"].get<std::string>(), j["payload"].get<std::string>()});
        }
        return played;
    }

    // The player's steps after the first `pressed` event from frame `after` on, and whether a
    // StopPlayer came after them.
    std::pair<int, bool> StepsAfter(const std::string& pressed, std::int64_t after) const {
        int steps = 0;
        bool pressedSeen = false, stopped = false;
        for (const TraceLine& t : Trace().Events()) {
            if (t.frame < after) {
                continue;
            }
            pressedSeen = pressedSeen || t.name == pressed;
            if (pressedSeen && t.name == "MovePlayer" && !stopped) {
                ++steps;
            }
            stopped = stopped || (pressedSeen && t.name == "StopPlayer");
        }
        return {steps, stopped};
    }

    // Holds a control (the xdotool commands `down`, then `up`) until the player has taken a
    // few steps, however slowly the machine runs the game, then lets go, waits for the stop and
    // leaves the game some frames to show that the player stands.
    void HoldWhileWalking(const std::string& down, const std::string& up,
                          const std::string& pressed, std::int64_t after = 0) {
        Xdotool(down);
        WaitFor([&] { return StepsAfter(pressed, after).first >= 10; }, 20.0);
        Xdotool(up);
        WaitFor([&] { return StepsAfter(pressed, after).second; }, 10.0);
        std::this_thread::sleep_for(300ms);
    }

    // The player walks while `hold` runs and stands after it: the trace shows the direction
    // event, positions moving along `axis` by `sign`, then StopPlayer and no more steps.
    void ExpectWalkThenStop(const Played& played, const std::string& pressed, std::int64_t after,
                            float sign) {
        std::int64_t pressFrame = -1, stopFrame = -1;
        Vector2 before, last;  // where the player stood when pressed, and walked to
        int steps = 0, stepsAfterStop = 0;
        for (const TraceLine& t : played.Events()) {
            Vector2 p;
            bool isMove = t.name == "MovePlayer" &&
                          std::sscanf(t.payload.c_str(), "(%f, %f)", &p.x, &p.y) == 2;
            if (t.frame < after || pressFrame < 0) {
                if (isMove) {
                    before = last = p;
                }
                if (t.frame >= after && t.name == pressed) {
                    pressFrame = t.frame;
                }
                continue;
            }
            if (t.name == "StopPlayer" && stopFrame < 0) {
                stopFrame = t.frame;
            } else if (isMove && stopFrame < 0) {
                ++steps;
                last = p;
            } else if (isMove) {
                ++stepsAfterStop;
            }
        }
        ASSERT_GE(pressFrame, 0) << pressed << " never came";
        ASSERT_GE(stopFrame, 0) << "StopPlayer never came after " << pressed;
        EXPECT_GT(steps, 5) << "the player walked while the control was held";
        EXPECT_GT((last.x - before.x) * sign, 0.2f) << "from " << before.x << " to " << last.x;
        EXPECT_EQ(stepsAfterStop, 0) << "the player stands once the control is let go";
    }

    TempFolder _temp;
    std::string _xdotool;
    std::string _display;
    pid_t _xvfbPid = -1;
    Child _game;
};

}  // namespace tarn::test
