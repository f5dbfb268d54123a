// Reference-counted objects shared between an owner and the components it hands them to.
//
// EUnknown is the root of the interfaces whose objects are shared (notification sinks, status
// clients, queued idle messages, option readers, tree levels and cursors): a holder that keeps
// the object calls AddRef, a holder that is done calls Release. ECountedUnknown supplies the
// usual count: an object starts with one reference, owned by its creator, and deletes itself
// (through its most-derived destructor) when the last reference is released. The count is a
// plain counter, so an object is referenced from one thread at a time. Counted objects are
// always created with new.
#pragma once

#include <cstdint>

class EGuid;

// Result code stored by EUnknown::GetInterface when the object offers no such interface.
inline constexpr int32_t E_NOINTERFACE = static_cast<int32_t>(0x80004002u);

class EUnknown {
public:
    virtual ~EUnknown();
    // No interface is offered beyond the object itself: returns null and, when given
    // somewhere to write it, stores E_NOINTERFACE.
    virtual void* GetInterface(const EGuid& id, int32_t* result);
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

protected:
    EUnknown() = default;
    EUnknown(const EUnknown&) = default;
    EUnknown& operator=(const EUnknown&) = default;
};

// Virtual base, so a class combining it with several EUnknown interfaces has one count.
class ECountedUnknown : public virtual EUnknown {
public:
    ECountedUnknown() = default;
    // A copy is a new object: it starts with its own single reference.
    ECountedUnknown(const ECountedUnknown&) : EUnknown() {}
    ECountedUnknown& operator=(const ECountedUnknown&) { return *this; }
    ~ECountedUnknown() override;

    unsigned long AddRef() override;
    unsigned long Release() override;

private:
    uint32_t m_refCount = 1;
};
