// One fuzzer program: TARN_FUZZ_TARGET names the entry it feeds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzEntries.h"
#include "engine/base/Log.h"

namespace {
// TARN_FUZZ_FRESH_SESSIONS=1 ends the kept sessions after every input, as each input once
// built its own: the baseline for the speed the kept session buys.
bool freshSessions = false;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Broken inputs are the point here: keep their log lines off the fuzzer's output.
    tarn::Log::AddSink([](tarn::LogLevel, std::string_view) {});
    const char* fresh = std::getenv("TARN_FUZZ_FRESH_SESSIONS");
    freshSessions = fresh != nullptr && std::string_view(fresh) == "1";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const tarn::fuzz::Target* target = tarn::fuzz::FindTarget(TARN_FUZZ_TARGET);
    if (target == nullptr) {
        std::fprintf(stderr, "no fuzz target named %s\n", TARN_FUZZ_TARGET);
        std::abort();
    }
    try {
        target->entry(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const tarn::fuzz::Finding& finding) {
        std::fprintf(stderr, "finding in %s: %s\n", target->name, finding.what());
        std::abort();
    }
    if (freshSessions) {
        tarn::fuzz::EndSharedSessions();
    }
    return 0;
}
