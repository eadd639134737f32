// Stand-in for the maker's PCI driver library: every entry point with the signature that the
// binding declares. GetNumCards answers the count in BXWDM_CARDS (0 without it); the others do
// nothing. Built without RelOutPortDWord when BXWDM_WITHOUT_RELOUTPORTDWORD is defined.
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "driver/llbxwdm.h"

using std::int32_t;
using std::uint16_t;
using std::uint32_t;
using std::uint8_t;

extern "C" {

int32_t GetNumCards() {
    const char* cards = std::getenv("BXWDM_CARDS");
    return cards ? static_cast<int32_t>(std::strtol(cards, nullptr, 10)) : 0;
}
int32_t QueryCardInfo(int32_t, uint32_t*, uint32_t*, uint32_t*) {
    return -1;
}
int32_t QueryBARBase(int32_t, int32_t, uint32_t*) {
    return -1;
}
int32_t WaitForIRQ(int32_t) {
    return -1;
}
int32_t COSWaitForIRQ(int32_t, uint32_t, void*) {
    return -1;
}
int32_t WDGHandleIRQ(int32_t) {
    return -1;
}
int32_t AbortRequest(int32_t) {
    return -1;
}
int32_t CloseCard(int32_t) {
    return -1;
}
int32_t WDGInit(int32_t) {
    return -1;
}
int32_t WDGSetTimeout(int32_t, uint32_t) {
    return -1;
}
int32_t WDGSetResetDuration(int32_t, uint32_t) {
    return -1;
}
int32_t WDGPet(int32_t) {
    return -1;
}
double WDGReadTemp(int32_t) {
    return 0.0;
}
uint32_t WDGReadStatus(int32_t) {
    return 0;
}
int32_t WDGStart(int32_t) {
    return -1;
}
int32_t WDGStop(int32_t) {
    return -1;
}
void EmergencyReboot() {}
uint8_t InPortB(uint32_t) {
    return 0;
}
void OutPortB(uint32_t, uint8_t) {}
uint16_t InPort(uint32_t) {
    return 0;
}
void OutPort(uint32_t, uint16_t) {}
int32_t InPortL(uint32_t) {
    return 0;
}
void OutPortL(uint32_t, int32_t) {}
uint32_t InPortDWord(uint32_t) {
    return 0;
}
void OutPortDWord(uint32_t, uint32_t) {}
uint8_t RelInPortB(int32_t, uint32_t) {
    return 0;
}
void RelOutPortB(int32_t, uint32_t, uint8_t) {}
uint16_t RelInPort(int32_t, uint32_t) {
    return 0;
}
void RelOutPort(int32_t, uint32_t, uint16_t) {}
int32_t RelInPortL(int32_t, uint32_t) {
    return 0;
}
void RelOutPortL(int32_t, uint32_t, int32_t) {}
uint32_t RelInPortDWord(int32_t, uint32_t) {
    return 0;
}
// Declared in both stand-ins so that its signature is checked below; defined only in the full one.
void RelOutPortDWord(int32_t, uint32_t, uint32_t);
#ifndef BXWDM_WITHOUT_RELOUTPORTDWORD
void RelOutPortDWord(int32_t, uint32_t, uint32_t) {}
#endif
}

// The binding calls these through its slots: the signatures must agree.
#define BXO_SAME_SIGNATURE(Type, Name) \
    static_assert(std::is_same_v<decltype(&Name), LLBXWDM::Type>);
LLBXWDM_ENTRY_POINTS(BXO_SAME_SIGNATURE)
#undef BXO_SAME_SIGNATURE
