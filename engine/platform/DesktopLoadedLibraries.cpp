#include <dlfcn.h>
#include <link.h>

#include "engine/platform/LoadedLibraries.h"

namespace eng {

void KeepLoadedLibrariesToExit() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            // Only libraries already loaded are touched (RTLD_NOLOAD); RTLD_NODELETE keeps each one mapped
            // whatever dlclose calls follow. The extra reference is never dropped: it ends with the process.
            if (info->dlpi_name && info->dlpi_name[0])
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace eng
