/* Renders SVG files through SDL2_image (nanosvg, the game's own loader) to PNG,
   so contact sheets show exactly what the game will draw.
   Usage: render_check OUT_DIR [SCALE] FILE.svg... */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s OUT_DIR SCALE FILE.svg...\n", argv[0]);
        return 2;
    }
    double scale = atof(argv[2]);
    int failures = 0;
    for (int i = 3; i < argc; ++i) {
        SDL_RWops *rw = SDL_RWFromFile(argv[i], "rb");
        SDL_Surface *probe = rw ? IMG_LoadSizedSVG_RW(rw, 0, 0) : NULL;
        if (rw) SDL_RWclose(rw);
        if (!probe) {
            fprintf(stderr, "FAIL %s: %s\n", argv[i], IMG_GetError());
            ++failures;
            continue;
        }
        int w = (int)(probe->w * scale), h = (int)(probe->h * scale);
        SDL_FreeSurface(probe);
        rw = SDL_RWFromFile(argv[i], "rb");
        SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, w < 1 ? 1 : w, h < 1 ? 1 : h);
        SDL_RWclose(rw);
        const char *base = strrchr(argv[i], '/');
        base = base ? base + 1 : argv[i];
        char out[4096];
        snprintf(out, sizeof out, "%s/%.*s.png", argv[1], (int)(strlen(base) - 4), base);
        if (!s || IMG_SavePNG(s, out) != 0) {
            fprintf(stderr, "FAIL %s\n", argv[i]);
            ++failures;
        }
        if (s) SDL_FreeSurface(s);
    }
    return failures ? 1 : 0;
}
