// Plays a run headless, as the game's command line describes it, and writes what its last
// frame drew as JSON (one entry per sprite, rectangle and text, in drawing order), for
// tools/art/render_frame.py to turn into a picture:
//
//   tarn_frame_dump OUT.json [game options...]
//   python3 tools/art/render_frame.py OUT.json /tmp/frame.png
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameSession.h"
#include "engine/platform/NullBackend.h"

namespace {

// A plain list of numbers becomes a JSON array, so the order x, y, width, height is part of the
// output format.
nlohmann::json RectJson(const tarn::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

nlohmann::json ColorJson(const tarn::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tarn_frame_dump OUT.json [game options...]\n");
        return 2;
    }
    // The options start after the output path; with no options the range is empty and only the
    // flag added below is parsed.
    std::vector<std::string> args(argv + 2, argv + argc);
    args.push_back("--headless");
    // Parsing is inside the try block so that an exception from a bad option ends with exit code
    // 2, as a usage error does, while a level that cannot start gives 1.
    try {
        tarn::RunOptions options = tarn::RunOptions::Parse(args);
        tarn::NullBackend backend;
        tarn::GameSession session(options, true);
        if (!session.Start()) {
            std::fprintf(stderr, "tarn_frame_dump: %s\n", session.Error().c_str());
            return 1;
        }
        while (!session.Finished()) {
            session.Frame();
        }
        // A reference into the backend, not a copy. What is needed from it is copied into the JSON
        // before the session is finished.
        const tarn::RecordedFrame& frame = backend.renderer.LastFrame();
        nlohmann::json out;
        out["width"] = frame.width;
        out["height"] = frame.height;
        out["clear"] = ColorJson(frame.clear);
        // Made an array at once, so a frame that drew nothing is written as an empty list and not
        // as null. The reference stays good because no key is added to the outer object after it.
        nlohmann::json& commands = out["commands"] = nlohmann::json::array();
        for (const tarn::DrawCommand& c : frame.commands) {
            nlohmann::json j;
            switch (c.kind) {
                case tarn::DrawCommand::Kind::Sprite:
                    // A list whose items are all pairs starting with a string becomes a JSON
                    // object, unlike the number lists of RectJson and ColorJson.
                    j = {{"kind", "sprite"},
                         {"texture", c.sprite.texture},
                         {"source", RectJson(c.sprite.source)},
                         {"dest", RectJson(c.sprite.dest)},
                         {"rotation", c.sprite.rotation},
                         {"color", ColorJson(c.sprite.color)},
                         {"flipX", c.sprite.flipX},
                         {"flipY", c.sprite.flipY}};
                    break;
                case tarn::DrawCommand::Kind::Rect:
                    j = {{"kind", "rect"},
                         {"dest", RectJson(c.rect.dest)},
                         {"color", ColorJson(c.rect.color)}};
                    break;
                case tarn::DrawCommand::Kind::Text:
                    j = {{"kind", "text"},
                         {"text", c.text.text},
                         {"box", RectJson(c.text.box)},
                         {"size", c.text.size},
                         {"color", ColorJson(c.text.color)}};
                    break;
            }
            // Applies to every kind of command; the key is left out when there is no clip, so a
            // reader has to test for it.
            if (c.clip) {
                j["clip"] = RectJson(*c.clip);
            }
            commands.push_back(j);
        }
        // The result line is taken after Finish, the same order that the test fixture's Play
        // keeps.
        session.Finish();
        std::ofstream(argv[1]) << out.dump(1) << '\n';
        std::printf("%s\n", session.Result().Line().c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tarn_frame_dump: %s\n", e.what());
        return 2;
    }
}
