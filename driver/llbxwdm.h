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

// The entry points, in the order in which they are looked up; null until bound.
extern TGetNumCards GetNumCards;
extern TQueryCardInfo QueryCardInfo;
extern TQueryBARBase QueryBARBase;
extern TCardRequest WaitForIRQ;
extern TCOSWaitForIRQ COSWaitForIRQ;
extern TCardRequest WDGHandleIRQ;
extern TCardRequest AbortRequest;
extern TCardRequest CloseCard;
extern TCardRequest WDGInit;
extern TWDGSetTime WDGSetTimeout;
extern TWDGSetTime WDGSetResetDuration;
extern TCardRequest WDGPet;
extern TWDGReadTemp WDGReadTemp;
extern TWDGReadStatus WDGReadStatus;
extern TCardRequest WDGStart;
extern TCardRequest WDGStop;
extern TEmergencyReboot EmergencyReboot;
extern TInPortB InPortB;
extern TOutPortB OutPortB;
extern TInPort InPort;
extern TOutPort OutPort;
extern TInPortL InPortL;
extern TOutPortL OutPortL;
extern TInPortDWord InPortDWord;
extern TOutPortDWord OutPortDWord;
extern TRelInPortB RelInPortB;
extern TRelOutPortB RelOutPortB;
extern TRelInPort RelInPort;
extern TRelOutPort RelOutPort;
extern TRelInPortL RelInPortL;
extern TRelOutPortL RelOutPortL;
extern TRelInPortDWord RelInPortDWord;
extern TRelOutPortDWord RelOutPortDWord;

constexpr int kDriverEntryPoints = 33;

// Loads "BXWDM.dll" through the loader's usual search and looks up every entry point, unless
// the library is already bound. After a failed attempt the next call starts again: it loads the
// library and looks up every name anew.
void BindDriverLibrary();

// True once every entry point has been found; only then may an entry point be called.
bool DriverAvailable();

}  // namespace LLBXWDM
