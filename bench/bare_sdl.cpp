// The least a program can do to show what a level shows: a bare SDL2 window of the game's
// size drawing the same number of pixel-art sprites every frame at the game's frame-rate cap,
// with nothing else (no scene, no UI, no game logic). bench/window_cpu.sh runs it beside the
// game to see what the game's own machinery costs; with --sprites 0 it is a window and cleared
// frames only, the start-up baseline of bench/startup.py.
//
//   bare_sdl [--sprites N] [--frames N] [--assets DIR] [--fps N]
// It writes "First frame presented" to standard error once its first frame is on the screen.
#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    int sprites = 200;
    long long frames = 0;  // 0: until the window is closed
    int fps = 60;
    std::string assets = "assets";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--sprites") == 0) {
            sprites = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--frames") == 0) {
            frames = std::atoll(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--fps") == 0) {
            fps = std::atoi(argv[i + 1]);
        } else if (std::strcmp(argv[i], "--assets") == 0) {
            assets = argv[i + 1];
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_Window* window = SDL_CreateWindow("bare_sdl", SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, 1280, 800, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    // The tiles a level is made of: floors and walls, 32 pixels a side, scaled to 80.
    std::vector<SDL_Texture*> textures;
    for (const char* name : {"floor_0", "floor_1", "wall_0", "wall_1"}) {
        if (sprites <= 0) {
            break;
        }
        std::string file = assets + "/Sprites/Map/" + name + ".png";
        if (SDL_Texture* t = IMG_LoadTexture(renderer, file.c_str())) {
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            textures.push_back(t);
        }
    }
    if (sprites > 0 && textures.empty()) {
        std::fprintf(stderr, "bare_sdl: no tile pictures under %s\n", assets.c_str());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (fps > 0 ? fps : 60)));
    bool running = true;
    for (long long frame = 0; running && (frames == 0 || frame < frames); ++frame) {
        const auto start = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            running = running && e.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 20, 18, 16, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < sprites; ++i) {
            SDL_Rect dest{(i % 16) * 80, (i / 16) % 10 * 80, 80, 80};
            SDL_RenderCopy(renderer, textures[std::size_t(i) % textures.size()], nullptr, &dest);
        }
        SDL_RenderPresent(renderer);
        if (frame == 0) {
            std::fprintf(stderr, "First frame presented\n");
        }
        const auto deadline = start + period;
        if (Clock::now() + std::chrono::milliseconds(1) < deadline) {
            std::this_thread::sleep_until(deadline);
        }
    }
    for (SDL_Texture* t : textures) {
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}
