/* The yardstick of bench/windowed-frames/run: only the present of a software window, as the game does it
 * (its events read, a 32-bit frame copied row by row into the window's pixels, SDL_UpdateWindowSurface),
 * for FRAMES frames of WIDTHxHEIGHT, paced as the game is (60 a second). Prints each present's ms. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char** argv) {
    const int frames = argc > 1 ? atoi(argv[1]) : 330, w = argc > 2 ? atoi(argv[2]) : 1280,
              h = argc > 3 ? atoi(argv[3]) : 720;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_Window* window = SDL_CreateWindow("present floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!window || !frame) return fprintf(stderr, "%s\n", SDL_GetError()), 1;
    SDL_FillRect(frame, NULL, 0xFF336699u);
    double next = now_ms();
    for (int i = 0; i < frames; ++i) {
        const double wait = next - now_ms();
        if (wait > 0) SDL_Delay((Uint32)wait);
        next += 1000.0 / 60;
        const double start = now_ms();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_Surface* pixels = SDL_GetWindowSurface(window);
        for (int y = 0; pixels && y < h && y < pixels->h; ++y)
            memcpy((Uint8*)pixels->pixels + y * pixels->pitch, (Uint8*)frame->pixels + y * frame->pitch,
                   (size_t)(w < pixels->w ? w : pixels->w) * 4);
        SDL_UpdateWindowSurface(window);
        printf("%.3f\n", now_ms() - start);
    }
    SDL_FreeSurface(frame);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
