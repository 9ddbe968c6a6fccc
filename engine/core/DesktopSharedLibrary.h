#pragma once
#include <string>

namespace eng {

/// A shared library opened when it is first needed instead of when the program starts: every library the
/// program is linked with costs the loader's time before main(), used or not, and some bring dozens of
/// their own. An opened library stays loaded until the process ends. Desktop only (the browser build is
/// linked whole).
class SharedLibrary {
public:
    /// Opens `soname` (for example "libcurl.so.4"); on failure error() says why.
    explicit SharedLibrary(const char* soname);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Points `fn` (declared with the function's own type) at the library's function `name`; a missing
    /// function leaves it null and makes the library not ok().
    template <class F> void Bind(F& fn, const char* name) { fn = reinterpret_cast<F>(Symbol(name)); }
    bool ok() const { return _handle && _error.empty(); }
    /// Why the library or one of its functions could not be found (empty when ok).
    const std::string& error() const { return _error; }

private:
    void* Symbol(const char* name);
    std::string _soname;
    void* _handle = nullptr;
    std::string _error;
};

} // namespace eng
