// Linked into the test programs of the sanitizer build only. The GL loader unloads Mesa and its
// software driver when the last GL context goes; the few allocations they keep for their
// lifetime would then be reported from a nameless module that no suppression can name. Kept
// loaded, they carry the library's name and lsan.supp can let them pass.
#include <dlfcn.h>

#include <initializer_list>

namespace {
[[maybe_unused]] const int LibrariesKept = [] {
    int kept = 0;
    for (const char* library : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        if (dlopen(library, RTLD_LAZY | RTLD_NODELETE)) ++kept;
    return kept;
}();
}  // namespace
