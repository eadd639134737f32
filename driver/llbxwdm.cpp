#include "llbxwdm.h"

#include <dlfcn.h>

namespace LLBXWDM {

TGetNumCards GetNumCards = nullptr;
TQueryCardInfo QueryCardInfo = nullptr;
TQueryBARBase QueryBARBase = nullptr;
TCardRequest WaitForIRQ = nullptr;
TCOSWaitForIRQ COSWaitForIRQ = nullptr;
TCardRequest WDGHandleIRQ = nullptr;
TCardRequest AbortRequest = nullptr;
TCardRequest CloseCard = nullptr;
TCardRequest WDGInit = nullptr;
TWDGSetTime WDGSetTimeout = nullptr;
TWDGSetTime WDGSetResetDuration = nullptr;
TCardRequest WDGPet = nullptr;
TWDGReadTemp WDGReadTemp = nullptr;
TWDGReadStatus WDGReadStatus = nullptr;
TCardRequest WDGStart = nullptr;
TCardRequest WDGStop = nullptr;
TEmergencyReboot EmergencyReboot = nullptr;
TInPortB InPortB = nullptr;
TOutPortB OutPortB = nullptr;
TInPort InPort = nullptr;
TOutPort OutPort = nullptr;
TInPortL InPortL = nullptr;
TOutPortL OutPortL = nullptr;
TInPortDWord InPortDWord = nullptr;
TOutPortDWord OutPortDWord = nullptr;
TRelInPortB RelInPortB = nullptr;
TRelOutPortB RelOutPortB = nullptr;
TRelInPort RelInPort = nullptr;
TRelOutPort RelOutPort = nullptr;
TRelInPortL RelInPortL = nullptr;
TRelOutPortL RelOutPortL = nullptr;
TRelInPortDWord RelInPortDWord = nullptr;
TRelOutPortDWord RelOutPortDWord = nullptr;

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

    int found = 0;
    found += Lookup(library, "GetNumCards", GetNumCards);
    found += Lookup(library, "QueryCardInfo", QueryCardInfo);
    found += Lookup(library, "QueryBARBase", QueryBARBase);
    found += Lookup(library, "WaitForIRQ", WaitForIRQ);
    found += Lookup(library, "COSWaitForIRQ", COSWaitForIRQ);
    found += Lookup(library, "WDGHandleIRQ", WDGHandleIRQ);
    found += Lookup(library, "AbortRequest", AbortRequest);
    found += Lookup(library, "CloseCard", CloseCard);
    found += Lookup(library, "WDGInit", WDGInit);
    found += Lookup(library, "WDGSetTimeout", WDGSetTimeout);
    found += Lookup(library, "WDGSetResetDuration", WDGSetResetDuration);
    found += Lookup(library, "WDGPet", WDGPet);
    found += Lookup(library, "WDGReadTemp", WDGReadTemp);
    found += Lookup(library, "WDGReadStatus", WDGReadStatus);
    found += Lookup(library, "WDGStart", WDGStart);
    found += Lookup(library, "WDGStop", WDGStop);
    found += Lookup(library, "EmergencyReboot", EmergencyReboot);
    found += Lookup(library, "InPortB", InPortB);
    found += Lookup(library, "OutPortB", OutPortB);
    found += Lookup(library, "InPort", InPort);
    found += Lookup(library, "OutPort", OutPort);
    found += Lookup(library, "InPortL", InPortL);
    found += Lookup(library, "OutPortL", OutPortL);
    found += Lookup(library, "InPortDWord", InPortDWord);
    found += Lookup(library, "OutPortDWord", OutPortDWord);
    found += Lookup(library, "RelInPortB", RelInPortB);
    found += Lookup(library, "RelOutPortB", RelOutPortB);
    found += Lookup(library, "RelInPort", RelInPort);
    found += Lookup(library, "RelOutPort", RelOutPort);
    found += Lookup(library, "RelInPortL", RelInPortL);
    found += Lookup(library, "RelOutPortL", RelOutPortL);
    found += Lookup(library, "RelInPortDWord", RelInPortDWord);
    found += Lookup(library, "RelOutPortDWord", RelOutPortDWord);
    available = found == kDriverEntryPoints;
}

bool DriverAvailable() {
    return available;
}

}  // namespace LLBXWDM
