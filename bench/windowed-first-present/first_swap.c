// Preloaded into a program (LD_PRELOAD) to report when it first shows a frame in its window.
//
// It wraps the buffer swaps of GLX and EGL, reached either by linking or by dlsym() and the
// GetProcAddress calls (SDL loads libGL itself and looks the swap up by name), and, for programs drawing
// without OpenGL, the SDL calls that present a frame. To the file descriptor named by FIRST_SWAP_FD it
// writes, each time on CLOCK_MONOTONIC in nanoseconds:
//   loaded - <ns>        from its constructor (the dynamic loader's work before it is over)
//   swap <name> <ns>     when the first swap returns
//   drawn <name> <ns>    when the first OpenGL swap of a frame that is not one colour all over returns
// Every OpenGL frame up to the drawn one is read back before it is swapped, to tell; the time the read-backs
// take is taken off both figures. After it every call goes straight through. With FIRST_SWAP_PICTURE=FILE
// the drawn frame is also written to FILE (binary PPM), to see what is timed.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static atomic_int reported;

static long long now_ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void write_line(const char* what, const char* name, long long ns) {
    const char* fd_text = getenv("FIRST_SWAP_FD");
    if (!fd_text) return;
    char line[160];
    int n = snprintf(line, sizeof line, "%s %s %lld\n", what, name, ns);
    if (n > 0 && write(atoi(fd_text), line, (size_t)n) < 0) return;
}

static atomic_int drawn;
static atomic_int gl_swapped; // an OpenGL swap was seen: SDL's presents are then told apart by it
static long long read_back_ns; // time spent reading frames back, taken off what is reported

static void report(const char* name) {
    if (atomic_exchange(&reported, 1)) return;
    write_line("swap", name, now_ns() - read_back_ns);
}

// A present without OpenGL cannot be read back: it counts as drawn.
static void report_present(const char* name) {
    report(name);
    if (!atomic_load(&gl_swapped) && !atomic_exchange(&drawn, 1)) write_line("drawn", name, now_ns());
}

static void* gl_function(const char* name);

static void save_picture(const unsigned char* rgb, int w, int h) {
    const char* path = getenv("FIRST_SWAP_PICTURE");
    FILE* f = path ? fopen(path, "wb") : NULL;
    if (!f) return;
    fprintf(f, "P6\n%d %d\n255\n", w, h);
    for (int y = h - 1; y >= 0; --y)
        fwrite(rgb + (size_t)y * (size_t)w * 3, 1, (size_t)w * 3, f);
    fclose(f);
}

// Before an OpenGL swap: is the frame about to be shown more than one colour? (Read back from the current
// context; the time it takes is counted in read_back_ns.)
static int frame_has_content(void) {
    typedef void (*get_ints_fn)(unsigned, int*);
    typedef void (*store_fn)(unsigned, int);
    typedef void (*read_pixels_fn)(int, int, int, int, unsigned, unsigned, void*);
    get_ints_fn get_ints = (get_ints_fn)gl_function("glGetIntegerv");
    store_fn store = (store_fn)gl_function("glPixelStorei");
    read_pixels_fn read_pixels = (read_pixels_fn)gl_function("glReadPixels");
    if (!get_ints || !store || !read_pixels) return 1; // cannot tell: count it as drawn
    int view[4] = {0, 0, 0, 0}, alignment = 4;
    get_ints(0x0BA2 /* GL_VIEWPORT */, view);
    const int w = view[2], h = view[3];
    if (w <= 0 || h <= 0) return 0;
    unsigned char* rgb = malloc((size_t)w * (size_t)h * 3);
    if (!rgb) return 1;
    get_ints(0x0D05 /* GL_PACK_ALIGNMENT */, &alignment);
    store(0x0D05, 1);
    read_pixels(0, 0, w, h, 0x1907 /* GL_RGB */, 0x1401 /* GL_UNSIGNED_BYTE */, rgb);
    store(0x0D05, alignment);
    int content = 0;
    for (size_t i = 3; i < (size_t)w * (size_t)h * 3 && !content; ++i)
        content = rgb[i] != rgb[i % 3];
    if (content) save_picture(rgb, w, h);
    free(rgb);
    return content;
}

// Around an OpenGL swap: the read-back before it, the reports after it.
#define GL_SWAP(name, call)                                                                                \
    do {                                                                                                   \
        int content = 0;                                                                                   \
        if (!atomic_load(&drawn)) {                                                                        \
            long long t = now_ns();                                                                        \
            content = frame_has_content();                                                                 \
            read_back_ns += now_ns() - t;                                                                  \
        }                                                                                                  \
        call;                                                                                              \
        atomic_store(&gl_swapped, 1);                                                                      \
        report(name);                                                                                      \
        if (content && !atomic_exchange(&drawn, 1)) write_line("drawn", name, now_ns() - read_back_ns);   \
    } while (0)

__attribute__((constructor)) static void loaded(void) {
    write_line("loaded", "-", now_ns());
}

// dlsym itself is wrapped; the real one is found by version (glibc 2.34 moved it into libc).
typedef void* (*dlsym_fn)(void*, const char*);
static dlsym_fn real_dlsym_fn(void) {
    static dlsym_fn fn;
    if (!fn) fn = (dlsym_fn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (!fn) fn = (dlsym_fn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    return fn;
}

// Each wrapped call: the real function (found the first time it is needed), then the report.
#define REAL(type, name, from)                                                                             \
    static type real_##name;                                                                               \
    static type find_##name(void) {                                                                        \
        if (!real_##name) real_##name = (type)real_dlsym_fn()(from, #name);                               \
        return real_##name;                                                                                \
    }

typedef void (*glx_swap_fn)(void*, unsigned long);
typedef unsigned (*egl_swap_fn)(void*, void*);
typedef void (*window_fn)(void*);
typedef int (*window_int_fn)(void*);
typedef int (*rects_fn)(void*, const void*, int);
typedef void (*void_fn)(void);
typedef int (*int_fn)(void*);
typedef void* (*proc_fn)(const char*);

REAL(glx_swap_fn, glXSwapBuffers, RTLD_NEXT)
REAL(egl_swap_fn, eglSwapBuffers, RTLD_NEXT)
REAL(window_fn, SDL_GL_SwapWindow, RTLD_NEXT)
REAL(window_fn, SDL_RenderPresent, RTLD_NEXT)
REAL(window_int_fn, SDL_UpdateWindowSurface, RTLD_NEXT)
REAL(rects_fn, SDL_UpdateWindowSurfaceRects, RTLD_NEXT)
REAL(void_fn, SDL_GL_SwapBuffers, RTLD_NEXT)
REAL(int_fn, SDL_Flip, RTLD_NEXT)
REAL(proc_fn, glXGetProcAddress, RTLD_NEXT)
REAL(proc_fn, glXGetProcAddressARB, RTLD_NEXT)
REAL(proc_fn, eglGetProcAddress, RTLD_NEXT)

void glXSwapBuffers(void* display, unsigned long drawable) {
    GL_SWAP("glXSwapBuffers", if (find_glXSwapBuffers()) real_glXSwapBuffers(display, drawable));
}

unsigned eglSwapBuffers(void* display, void* surface) {
    unsigned ok = 0;
    GL_SWAP("eglSwapBuffers", ok = find_eglSwapBuffers() ? real_eglSwapBuffers(display, surface) : 0);
    return ok;
}

void SDL_GL_SwapWindow(void* window) {
    if (find_SDL_GL_SwapWindow()) real_SDL_GL_SwapWindow(window);
    report_present("SDL_GL_SwapWindow");
}

void SDL_RenderPresent(void* renderer) {
    if (find_SDL_RenderPresent()) real_SDL_RenderPresent(renderer);
    report_present("SDL_RenderPresent");
}

int SDL_UpdateWindowSurface(void* window) {
    int r = find_SDL_UpdateWindowSurface() ? real_SDL_UpdateWindowSurface(window) : -1;
    report_present("SDL_UpdateWindowSurface");
    return r;
}

int SDL_UpdateWindowSurfaceRects(void* window, const void* rects, int count) {
    int r = find_SDL_UpdateWindowSurfaceRects() ? real_SDL_UpdateWindowSurfaceRects(window, rects, count) : -1;
    report_present("SDL_UpdateWindowSurfaceRects");
    return r;
}

void SDL_GL_SwapBuffers(void) {
    if (find_SDL_GL_SwapBuffers()) real_SDL_GL_SwapBuffers();
    report_present("SDL_GL_SwapBuffers");
}

int SDL_Flip(void* screen) {
    int r = find_SDL_Flip() ? real_SDL_Flip(screen) : -1;
    report_present("SDL_Flip");
    return r;
}

// A swap looked up by name gets the wrapper; the real one is kept from the same library.
static void* swap_by_name(const char* name, void* found) {
    if (!found || !name) return found;
    if (strcmp(name, "glXSwapBuffers") == 0) {
        if (!real_glXSwapBuffers) real_glXSwapBuffers = (glx_swap_fn)found;
        return (void*)glXSwapBuffers;
    }
    if (strcmp(name, "eglSwapBuffers") == 0) {
        if (!real_eglSwapBuffers) real_eglSwapBuffers = (egl_swap_fn)found;
        return (void*)eglSwapBuffers;
    }
    return found;
}

void* glXGetProcAddress(const char* name) {
    return swap_by_name(name, find_glXGetProcAddress() ? real_glXGetProcAddress(name) : NULL);
}

void* glXGetProcAddressARB(const char* name) {
    return swap_by_name(name, find_glXGetProcAddressARB() ? real_glXGetProcAddressARB(name) : NULL);
}

void* eglGetProcAddress(const char* name) {
    return swap_by_name(name, find_eglGetProcAddress() ? real_eglGetProcAddress(name) : NULL);
}

static void* gl_function(const char* name) {
    static const char* const libraries[] = {"libGL.so.1", "libOpenGL.so.0", "libGLESv2.so.2"};
    for (size_t i = 0; i < sizeof libraries / sizeof *libraries; ++i) {
        void* library = dlopen(libraries[i], RTLD_LAZY | RTLD_NOLOAD);
        void* fn = library ? real_dlsym_fn()(library, name) : NULL;
        if (fn) return fn;
    }
    return NULL;
}

// A caller of dlsym(RTLD_NEXT, ...) would search from this shim on instead of from itself; neither game
// does that.
void* dlsym(void* handle, const char* name) {
    dlsym_fn real = real_dlsym_fn();
    if (!real) return NULL;
    void* found = real(handle, name);
    // The GetProcAddress entry points looked up by name are wrapped too, so what they hand out is.
    if (found && handle != RTLD_NEXT) {
        if (strcmp(name, "glXGetProcAddress") == 0) {
            if (!real_glXGetProcAddress) real_glXGetProcAddress = (proc_fn)found;
            return (void*)glXGetProcAddress;
        }
        if (strcmp(name, "glXGetProcAddressARB") == 0) {
            if (!real_glXGetProcAddressARB) real_glXGetProcAddressARB = (proc_fn)found;
            return (void*)glXGetProcAddressARB;
        }
        if (strcmp(name, "eglGetProcAddress") == 0) {
            if (!real_eglGetProcAddress) real_eglGetProcAddress = (proc_fn)found;
            return (void*)eglGetProcAddress;
        }
    }
    return swap_by_name(name, found);
}
