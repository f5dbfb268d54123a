// Entries of the data dictionary.
#include "platform/dictionary/DDicoBase.h"

namespace {
Chaine TextOrEmpty(const char* s) {
    return s != nullptr ? Chaine(s) : Chaine();
}
} // namespace

DDicoBase::DDicoBase(int kind, uint32_t number, const char* name, uint32_t flags,
                     const char* header, const char* description)
    : kind_(kind), number_(number), name_(TextOrEmpty(name)), flags_(flags),
      nativeHeader_(TextOrEmpty(header)), nativeDescription_(TextOrEmpty(description)) {}

void DDicoBase::SetNativeHeader(const Chaine& text) {
    if (text == nativeHeader_)
        return;
    nativeHeader_ = text;
    modified_ = true;
}

void DDicoBase::SetNativeDescription(const Chaine& text) {
    if (text == nativeDescription_)
        return;
    nativeDescription_ = text;
    modified_ = true;
}

void DDicoBase::SetInternalFlag(int bit, bool on) {
    uint32_t mask = 1u << bit;
    internalFlags_ = on ? (internalFlags_ | mask) : (internalFlags_ & ~mask);
}
