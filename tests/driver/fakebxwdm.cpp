// Stand-in for the maker's PCI driver library: every entry point with the signature that the
// binding declares. GetNumCards answers the count in BXWDM_CARDS (0 without it); the others do
// nothing. Built without RelOutPortDWord when BXWDM_WITHOUT_RELOUTPORTDWORD is defined.
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "llbxwdm.h"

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
#ifndef BXWDM_WITHOUT_RELOUTPORTDWORD
void RelOutPortDWord(int32_t, uint32_t, uint32_t) {}
static_assert(std::is_same_v<decltype(&RelOutPortDWord), LLBXWDM::TRelOutPortDWord>);
#endif
}

// The binding calls these through its slots: the signatures must agree.
static_assert(std::is_same_v<decltype(&GetNumCards), LLBXWDM::TGetNumCards>);
static_assert(std::is_same_v<decltype(&QueryCardInfo), LLBXWDM::TQueryCardInfo>);
static_assert(std::is_same_v<decltype(&QueryBARBase), LLBXWDM::TQueryBARBase>);
static_assert(std::is_same_v<decltype(&WaitForIRQ), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&COSWaitForIRQ), LLBXWDM::TCOSWaitForIRQ>);
static_assert(std::is_same_v<decltype(&WDGHandleIRQ), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&AbortRequest), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&CloseCard), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&WDGInit), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&WDGSetTimeout), LLBXWDM::TWDGSetTime>);
static_assert(std::is_same_v<decltype(&WDGSetResetDuration), LLBXWDM::TWDGSetTime>);
static_assert(std::is_same_v<decltype(&WDGPet), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&WDGReadTemp), LLBXWDM::TWDGReadTemp>);
static_assert(std::is_same_v<decltype(&WDGReadStatus), LLBXWDM::TWDGReadStatus>);
static_assert(std::is_same_v<decltype(&WDGStart), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&WDGStop), LLBXWDM::TCardRequest>);
static_assert(std::is_same_v<decltype(&EmergencyReboot), LLBXWDM::TEmergencyReboot>);
static_assert(std::is_same_v<decltype(&InPortB), LLBXWDM::TInPortB>);
static_assert(std::is_same_v<decltype(&OutPortB), LLBXWDM::TOutPortB>);
static_assert(std::is_same_v<decltype(&InPort), LLBXWDM::TInPort>);
static_assert(std::is_same_v<decltype(&OutPort), LLBXWDM::TOutPort>);
static_assert(std::is_same_v<decltype(&InPortL), LLBXWDM::TInPortL>);
static_assert(std::is_same_v<decltype(&OutPortL), LLBXWDM::TOutPortL>);
static_assert(std::is_same_v<decltype(&InPortDWord), LLBXWDM::TInPortDWord>);
static_assert(std::is_same_v<decltype(&OutPortDWord), LLBXWDM::TOutPortDWord>);
static_assert(std::is_same_v<decltype(&RelInPortB), LLBXWDM::TRelInPortB>);
static_assert(std::is_same_v<decltype(&RelOutPortB), LLBXWDM::TRelOutPortB>);
static_assert(std::is_same_v<decltype(&RelInPort), LLBXWDM::TRelInPort>);
static_assert(std::is_same_v<decltype(&RelOutPort), LLBXWDM::TRelOutPort>);
static_assert(std::is_same_v<decltype(&RelInPortL), LLBXWDM::TRelInPortL>);
static_assert(std::is_same_v<decltype(&RelOutPortL), LLBXWDM::TRelOutPortL>);
static_assert(std::is_same_v<decltype(&RelInPortDWord), LLBXWDM::TRelInPortDWord>);
