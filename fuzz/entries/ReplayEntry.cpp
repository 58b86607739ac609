#include <optional>
#include <string>

#include "FuzzEntries.h"
#include "game/replay/Replay.h"

namespace tarn::fuzz {

namespace {

std::optional<Replay> Read(std::string_view text) {
    try {
        return Replay::Parse(text, "fuzz.replay");
    } catch (const ReplayFormatError& e) {
        Expect(std::string(e.what()).rfind("fuzz.replay: ", 0) == 0,
               "a replay error does not name its file: " + std::string(e.what()));
        return std::nullopt;
    }
}

}  // namespace

void ReplayEntry(std::string_view input) {
    std::optional<Replay> replay = Read(input);
    if (!replay) {
        return;
    }
    const std::string written = replay->Write();
    std::optional<Replay> again = Read(written);
    Expect(again.has_value(), "a written replay cannot be read back:\n" + written.substr(0, 300));
    Expect(*again == *replay, "a written replay reads back different:\n" + written.substr(0, 300));
    Expect(again->Write() == written, "writing a replay twice gives two texts");
}

}  // namespace tarn::fuzz
