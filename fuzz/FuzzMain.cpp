// One fuzzer program: TARN_FUZZ_TARGET names the entry it feeds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "FuzzEntries.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Broken inputs are the point here: keep their log lines off the fuzzer's output.
    tarn::Log::AddSink([](tarn::LogLevel, std::string_view) {});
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
    return 0;
}
