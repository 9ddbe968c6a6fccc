/*
 * Opens a library with dlopen and looks up functions in it, turning failures into error text.
 */
#include "engine/core/DesktopSharedLibrary.h"

#include <dlfcn.h>

namespace eng {

SharedLibrary::SharedLibrary(const char* soname) : _soname(soname) {
    _handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!_handle) {
        const char* why = dlerror();
        _error = why ? why : _soname + ": cannot be opened";
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!_handle) return nullptr;
    void* fn = dlsym(_handle, name);
    // The first missing function is the one reported; later ones leave its text alone.
    if (!fn && _error.empty()) _error = _soname + " has no function " + name;
    return fn;
}

} // namespace eng
