// Reference counting of EUnknown objects.
#include "core/Unknown.h"

EUnknown::~EUnknown() = default;

void* EUnknown::GetInterface(const EGuid& /*id*/, int32_t* result) {
    if (result != nullptr) {
        *result = E_NOINTERFACE;
    }
    return nullptr;
}

ECountedUnknown::~ECountedUnknown() = default;

unsigned long ECountedUnknown::AddRef() {
    return ++m_refCount;
}

unsigned long ECountedUnknown::Release() {
    if (m_refCount > 1) {
        return --m_refCount;
    }
    delete this;
    return 0;
}
