#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace tarn::test {

// A command run through the shell: its exit code and what it wrote on standard output.
struct CommandRun {
    int exitCode = -1;
    std::string out;
};

inline CommandRun RunCommand(const std::string& command) {
    CommandRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.out += buffer;
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped levels: assets/Map/map1.json .. map30.json, made from levels/src/mapN.txt.
constexpr int kLevelCount = 30;

inline std::string LevelTestName(const ::testing::TestParamInfo<int>& info) {
    return "Level" + std::to_string(info.param);
}

}  // namespace tarn::test
