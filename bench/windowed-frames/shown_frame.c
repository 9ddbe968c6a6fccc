/* Preloaded into the game by bench/windowed-frames/run: after each present into the window (SDL's
 * SDL_UpdateWindowSurface, or SDL_RenderPresent for a renderer on the window) whose number is listed in
 * SHOWN_FRAMES ("30,120": the 30th and 120th present), the window's pixels as the X server holds them
 * (XGetImage) go to SHOWN_FRAME_DIR/present-N.ppm. */
#define _GNU_SOURCE
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static long presents;

static int listed(long n) {
    const char* list = getenv("SHOWN_FRAMES");
    while (list && *list) {
        char* end;
        long v = strtol(list, &end, 10);
        if (end == list) return 0;
        if (v == n) return 1;
        list = *end ? end + 1 : end;
    }
    return 0;
}

static void capture(SDL_Window* window) {
    ++presents;
    const char* dir = getenv("SHOWN_FRAME_DIR");
    if (!window || !dir || !listed(presents)) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* d = info.info.x11.display;
    XWindowAttributes a;
    XGetWindowAttributes(d, info.info.x11.window, &a);
    XImage* image = XGetImage(d, info.info.x11.window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image) return;
    char path[4096];
    snprintf(path, sizeof path, "%s/present-%ld.ppm", dir, presents);
    FILE* f = fopen(path, "wb");
    if (f) {
        fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                unsigned long p = XGetPixel(image, x, y);
                unsigned char rgb[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
                fwrite(rgb, 1, 3, f);
            }
        fclose(f);
    }
    XDestroyImage(image);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static int (*real)(SDL_Window*);
    if (!real) real = (int (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurface");
    int r = real(window);
    capture(window);
    return r;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*real)(SDL_Renderer*);
    if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    real(renderer);
    capture(SDL_RenderGetWindow(renderer));
}
