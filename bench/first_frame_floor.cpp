// The floor of the start-up row: a program with the game's libraries that draws one empty 1920x1080 frame
// the way the game's headless start does (a software renderer over an offscreen surface), or in a window
// with --window, and prints the milliseconds from its process start (the kernel's start time, to its
// clock tick) to that frame. Run beside `digger-garage --bench-start`, interleaved.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "engine/platform/ProcessAge.h"

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0) return 1;
    SDL_Window* w = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    if (window) {
        w = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1920, 1080, 0);
        r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888);
        r = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    }
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 90, 180, 250, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("| process start to the first frame of an empty SDL program (+-10 ms) | %.0f |\n",
                eng::ProcessAgeMs());
    SDL_DestroyRenderer(r);
    if (surface) SDL_FreeSurface(surface);
    if (w) SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
