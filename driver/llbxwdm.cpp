#include "llbxwdm.h"

#include <dlfcn.h>

namespace LLBXWDM {

#define LLBXWDM_DEFINE_SLOT(Type, Name) Type Name = nullptr;
LLBXWDM_ENTRY_POINTS(LLBXWDM_DEFINE_SLOT)
#undef LLBXWDM_DEFINE_SLOT

namespace {

bool available = false;

// Stores what the library has under this name (null when it lacks it); true when found.
template <typename Entry>
bool Lookup(void* library, const char* name, Entry& slot) {
    slot = reinterpret_cast<Entry>(dlsym(library, name));
    return slot != nullptr;
}

}  // namespace

void BindDriverLibrary() {
    if (available) return;
    // No directory: the loader's search decides. Never closed, so the entry points stay valid.
    void* library = dlopen("BXWDM.dll", RTLD_NOW | RTLD_LOCAL);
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
