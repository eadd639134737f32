#pragma once

#include <cstdint>

// LLBXWDM: the maker's PCI driver library, BXWDM, bound at run time by file name so that the
// program starts and runs where it is not installed.
//
// Only GetNumCards is ever called. The other entry points are bound so that DriverAvailable
// covers the whole library; their declarations below are our reading of their names (card
// index first, 0 for success, port addresses as 32-bit values, Rel* relative to the card's base
// address) and must be checked against the library before anything calls them.
namespace LLBXWDM {

using TGetNumCards = std::int32_t (*)();
using TQueryCardInfo = std::int32_t (*)(std::int32_t card, std::uint32_t* deviceId,
                                        std::uint32_t* baseAddress, std::uint32_t* irq);
using TQueryBARBase = std::int32_t (*)(std::int32_t card, std::int32_t bar,
                                       std::uint32_t* baseAddress);
using TCardRequest = std::int32_t (*)(std::int32_t card);
using TCOSWaitForIRQ = std::int32_t (*)(std::int32_t card, std::uint32_t bufferSize, void* buffer);
using TWDGSetTime = std::int32_t (*)(std::int32_t card, std::uint32_t milliseconds);
using TWDGReadTemp = double (*)(std::int32_t card);
using TWDGReadStatus = std::uint32_t (*)(std::int32_t card);
using TEmergencyReboot = void (*)();
using TInPortB = std::uint8_t (*)(std::uint32_t port);
using TOutPortB = void (*)(std::uint32_t port, std::uint8_t value);
using TInPort = std::uint16_t (*)(std::uint32_t port);
using TOutPort = void (*)(std::uint32_t port, std::uint16_t value);
using TInPortL = std::int32_t (*)(std::uint32_t port);
using TOutPortL = void (*)(std::uint32_t port, std::int32_t value);
using TInPortDWord = std::uint32_t (*)(std::uint32_t port);
using TOutPortDWord = void (*)(std::uint32_t port, std::uint32_t value);
using TRelInPortB = std::uint8_t (*)(std::int32_t card, std::uint32_t offset);
using TRelOutPortB = void (*)(std::int32_t card, std::uint32_t offset, std::uint8_t value);
using TRelInPort = std::uint16_t (*)(std::int32_t card, std::uint32_t offset);
using TRelOutPort = void (*)(std::int32_t card, std::uint32_t offset, std::uint16_t value);
using TRelInPortL = std::int32_t (*)(std::int32_t card, std::uint32_t offset);
using TRelOutPortL = void (*)(std::int32_t card, std::uint32_t offset, std::int32_t value);
using TRelInPortDWord = std::uint32_t (*)(std::int32_t card, std::uint32_t offset);
using TRelOutPortDWord = void (*)(std::int32_t card, std::uint32_t offset, std::uint32_t value);

// Every entry point as X(type, name), in the order in which they are looked up.
#define LLBXWDM_ENTRY_POINTS(X)          \
    X(TGetNumCards, GetNumCards)         \
    X(TQueryCardInfo, QueryCardInfo)     \
    X(TQueryBARBase, QueryBARBase)       \
    X(TCardRequest, WaitForIRQ)          \
    X(TCOSWaitForIRQ, COSWaitForIRQ)     \
    X(TCardRequest, WDGHandleIRQ)        \
    X(TCardRequest, AbortRequest)        \
    X(TCardRequest, CloseCard)           \
    X(TCardRequest, WDGInit)             \
    X(TWDGSetTime, WDGSetTimeout)        \
    X(TWDGSetTime, WDGSetResetDuration)  \
    X(TCardRequest, WDGPet)              \
    X(TWDGReadTemp, WDGReadTemp)         \
    X(TWDGReadStatus, WDGReadStatus)     \
    X(TCardRequest, WDGStart)            \
    X(TCardRequest, WDGStop)             \
    X(TEmergencyReboot, EmergencyReboot) \
    X(TInPortB, InPortB)                 \
    X(TOutPortB, OutPortB)               \
    X(TInPort, InPort)                   \
    X(TOutPort, OutPort)                 \
    X(TInPortL, InPortL)                 \
    X(TOutPortL, OutPortL)               \
    X(TInPortDWord, InPortDWord)         \
    X(TOutPortDWord, OutPortDWord)       \
    X(TRelInPortB, RelInPortB)           \
    X(TRelOutPortB, RelOutPortB)         \
    X(TRelInPort, RelInPort)             \
    X(TRelOutPort, RelOutPort)           \
    X(TRelInPortL, RelInPortL)           \
    X(TRelOutPortL, RelOutPortL)         \
    X(TRelInPortDWord, RelInPortDWord)   \
    X(TRelOutPortDWord, RelOutPortDWord)

// The entry points; null until bound.
#define LLBXWDM_DECLARE_SLOT(Type, Name) extern Type Name;
LLBXWDM_ENTRY_POINTS(LLBXWDM_DECLARE_SLOT)
#undef LLBXWDM_DECLARE_SLOT

// Loads "BXWDM.dll" and looks up every entry point, unless the library is already bound. The
// library is looked for first in the package's library folder, by a full path built from the
// running program's own place (<bin>/../lib/usbtr16/BXWDM.dll), then under its bare name by the
// loader's search; never in the current folder. After a failed attempt the next call starts again:
// it loads the library and looks up every name anew.
void BindDriverLibrary();

// True once every entry point has been found; only then may an entry point be called.
bool DriverAvailable();

// Binds the library as BindDriverLibrary does and answers GetNumCards; 0 while it is not
// available.
std::int32_t InstalledCards();

}  // namespace LLBXWDM
