/*
 * Records what the program asks of the dynamic loader and gives the driver tests the values to
 * compare it with. The linker sends calls of dlopen and dlsym to the __wrap_ functions, which note
 * the name in one process-wide record and then pass the call on. The record grows until a test
 * assigns an empty one. The expected names and the state of the slots come in the same order, so
 * tests can compare whole vectors.
 */
#include "tests/driver/loaderspy.h"

#include <dlfcn.h>

#include "driver/llbxwdm.h"

extern "C" {
// The linker resolves these to the loader's own functions. Calling plain dlopen or dlsym in here
// would lead back into the wrappers without end.
void* __real_dlopen(const char* file, int mode);
void* __real_dlsym(void* handle, const char* name);

void* __wrap_dlopen(const char* file, int mode) {
    // Noted before the call, so attempts that fail are recorded too. dlopen accepts null,
    // std::string does not, hence the empty name.
    RecordedLoaderCalls().opened.emplace_back(file ? file : "");
    return __real_dlopen(file, mode);
}

static void RecordLookup(const char* name) {
    RecordedLoaderCalls().lookups.emplace_back(name);
}

// A sanitizer runtime linked into the program finds the functions it intercepts through this
// wrapper too, in the pseudo-handles RTLD_DEFAULT and RTLD_NEXT, while it starts and before
// instrumented code may run: those lookups pass straight through, uninstrumented. The binding
// looks up only in the library it opened.
__attribute__((no_sanitize("address", "undefined"))) void* __wrap_dlsym(void* handle,
                                                                        const char* name) {
    if (handle != RTLD_DEFAULT && handle != RTLD_NEXT) RecordLookup(name);
    return __real_dlsym(handle, name);
}
}

LoaderCalls& RecordedLoaderCalls() {
    // Built on first use, so a wrapper called while other files' statics are still being set up
    // finds a usable record.
    static LoaderCalls calls;
    return calls;
}

std::string PackagedLibrary() {
    return BXO_DRIVER_TREE "/" BXO_PRIVATE_LIBDIR "/BXWDM.dll";
}

std::vector<std::string> PackagedThenBareName() {
    return {PackagedLibrary(), "BXWDM.dll"};
}

bool DriverLibraryLoaded() {
    // RTLD_NOLOAD yields a handle only for a library already in the process. Going to
    // __real_dlopen keeps this question out of the record.
    return __real_dlopen("BXWDM.dll", RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

// Order matters: lookups are compared with it element by element, and the partial test counts on
// RelOutPortDWord being last.
const std::vector<std::string> kEntryPointNames = {"GetNumCards",
                                                   "QueryCardInfo",
                                                   "QueryBARBase",
                                                   "WaitForIRQ",
                                                   "COSWaitForIRQ",
                                                   "WDGHandleIRQ",
                                                   "AbortRequest",
                                                   "CloseCard",
                                                   "WDGInit",
                                                   "WDGSetTimeout",
                                                   "WDGSetResetDuration",
                                                   "WDGPet",
                                                   "WDGReadTemp",
                                                   "WDGReadStatus",
                                                   "WDGStart",
                                                   "WDGStop",
                                                   "EmergencyReboot",
                                                   "InPortB",
                                                   "OutPortB",
                                                   "InPort",
                                                   "OutPort",
                                                   "InPortL",
                                                   "OutPortL",
                                                   "InPortDWord",
                                                   "OutPortDWord",
                                                   "RelInPortB",
                                                   "RelOutPortB",
                                                   "RelInPort",
                                                   "RelOutPort",
                                                   "RelInPortL",
                                                   "RelOutPortL",
                                                   "RelInPortDWord",
                                                   "RelOutPortDWord"};

std::vector<bool> FilledSlots() {
    using namespace LLBXWDM;
    std::vector<bool> filled;
// The list macro applies this to each entry point; Type goes unused and Name is the slot's pointer
// in LLBXWDM. With only RelOutPortDWord absent, the result is 32 times true, then false.
#define BXO_SLOT_FILLED(Type, Name) filled.push_back(Name != nullptr);
    LLBXWDM_ENTRY_POINTS(BXO_SLOT_FILLED)
#undef BXO_SLOT_FILLED
    return filled;
}
