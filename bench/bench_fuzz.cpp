// The played-level fuzzer's entry, one input after another, as inputs per second: every seed the
// fuzzer starts from in turn (fuzz/corpus/level_file, the shipped levels and the play tests'
// levels: small and large, readable and broken) through the same checks the fuzzer makes. The kept
// session (what the fuzzer runs) beside a session built afresh for every input (what each input
// once cost).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzEntries.h"
#include "engine/base/Log.h"

namespace tarn {
namespace {

const std::vector<std::string>& Seeds() {
    static const std::vector<std::string> seeds = [] {
        std::vector<std::filesystem::path> files;
        for (const char* folder :
             {"/fuzz/corpus/level_file", "/assets/Map", "/tests/fixtures/play"}) {
            for (const auto& entry :
                 std::filesystem::directory_iterator(std::string(TARN_SOURCE_DIR) + folder)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        }
        std::sort(files.begin(), files.end());
        std::vector<std::string> texts;
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
        return texts;
    }();
    return seeds;
}

void PlaySeeds(benchmark::State& state, bool fresh) {
    const std::vector<std::string>& seeds = Seeds();
    LogCapture quiet;
    std::size_t next = 0;
    for (auto _ : state) {
        fuzz::LevelFileEntry(seeds[next]);
        next = (next + 1) % seeds.size();
        if (fresh) {
            fuzz::EndSharedSessions();
        }
    }
    fuzz::EndSharedSessions();
    state.SetItemsProcessed(state.iterations());
}

void BM_PlayedLevel_KeptSession(benchmark::State& state) {
    PlaySeeds(state, false);
}
BENCHMARK(BM_PlayedLevel_KeptSession)->Unit(benchmark::kMillisecond);

void BM_PlayedLevel_FreshSession(benchmark::State& state) {
    PlaySeeds(state, true);
}
BENCHMARK(BM_PlayedLevel_FreshSession)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn

BENCHMARK_MAIN();
