#include "loaderspy.h"

#include <dlfcn.h>

#include "llbxwdm.h"

extern "C" {
void* __real_dlopen(const char* file, int mode);
void* __real_dlsym(void* handle, const char* name);

void* __wrap_dlopen(const char* file, int mode) {
    RecordedLoaderCalls().opened.emplace_back(file ? file : "");
    return __real_dlopen(file, mode);
}

void* __wrap_dlsym(void* handle, const char* name) {
    RecordedLoaderCalls().lookups.emplace_back(name);
    return __real_dlsym(handle, name);
}
}

LoaderCalls& RecordedLoaderCalls() {
    static LoaderCalls calls;
    return calls;
}

bool DriverLibraryLoaded() {
    return __real_dlopen("BXWDM.dll", RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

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
    auto filled = [](auto slot) { return slot != nullptr; };
    return {filled(GetNumCards),
            filled(QueryCardInfo),
            filled(QueryBARBase),
            filled(WaitForIRQ),
            filled(COSWaitForIRQ),
            filled(WDGHandleIRQ),
            filled(AbortRequest),
            filled(CloseCard),
            filled(WDGInit),
            filled(WDGSetTimeout),
            filled(WDGSetResetDuration),
            filled(WDGPet),
            filled(WDGReadTemp),
            filled(WDGReadStatus),
            filled(WDGStart),
            filled(WDGStop),
            filled(EmergencyReboot),
            filled(InPortB),
            filled(OutPortB),
            filled(InPort),
            filled(OutPort),
            filled(InPortL),
            filled(OutPortL),
            filled(InPortDWord),
            filled(OutPortDWord),
            filled(RelInPortB),
            filled(RelOutPortB),
            filled(RelInPort),
            filled(RelOutPort),
            filled(RelInPortL),
            filled(RelOutPortL),
            filled(RelInPortDWord),
            filled(RelOutPortDWord)};
}
