#include "driver/llbxwdm.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace LLBXWDM {

#define LLBXWDM_DEFINE_SLOT(Type, Name) Type Name = nullptr;
LLBXWDM_ENTRY_POINTS(LLBXWDM_DEFINE_SLOT)
#undef LLBXWDM_DEFINE_SLOT

namespace {

bool available = false;

const char kLibraryName[] = "BXWDM.dll";

// The library's place in the package: the package's library folder beside the folder that
// holds the running program (bin/ -> lib/usbtr16/). Empty when the program's place is unknown.
std::string PackageLibraryPath() {
    char program[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof program) return {};
    // The link is the program's real path, so ".." may be resolved by name.
    const std::filesystem::path bin =
        std::filesystem::path(std::string(program, static_cast<std::size_t>(length))).parent_path();
    if (!bin.is_absolute()) return {};
    return (bin / BXO_BIN_TO_PRIVATE_LIBDIR / kLibraryName).lexically_normal().string();
}

// The package's folder first, by full path; then the loader's own search for the bare name (the
// system's folders and the program's RUNPATH, never the current folder).
void* LoadLibrary() {
    const std::string packaged = PackageLibraryPath();
    if (!packaged.empty())
        if (void* library = dlopen(packaged.c_str(), RTLD_NOW | RTLD_LOCAL)) return library;
    return dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
}

// Stores what the library has under this name (null when it lacks it); true when found.
template <typename Entry>
bool Lookup(void* library, const char* name, Entry& slot) {
    slot = reinterpret_cast<Entry>(dlsym(library, name));
    return slot != nullptr;
}

}  // namespace

void BindDriverLibrary() {
    if (available) return;
    // Never closed, so the entry points stay valid.
    void* library = LoadLibrary();
    if (!library) return;

    // Every name is looked up even after one is missing, so the slots show all that was found.
    bool all = true;
#define LLBXWDM_BIND_SLOT(Type, Name) all &= Lookup(library, #Name, Name);
    LLBXWDM_ENTRY_POINTS(LLBXWDM_BIND_SLOT)
#undef LLBXWDM_BIND_SLOT
    available = all;
}

bool DriverAvailable() {
    return available;
}

std::int32_t InstalledCards() {
    BindDriverLibrary();
    return available ? GetNumCards() : 0;
}

}  // namespace LLBXWDM
