// The process singleton: once-per-process objects found or created by name.
//
// Some objects must exist once per process whatever code asks for them: the block storage of
// every Chaine, the locale state, the process dictionary, the blob lock. Each is registered
// under a name in a small registry; the first holder that asks for a name creates its object,
// the last holder that lets go destroys it. One recursive process-wide mutex guards every read
// or write of the registry, of its entries and of an entry's object address.
//
// The registry keeps its state in a 3-word block (holders attached, slot count, slot table);
// each slot holds an entry (name, holders of that name, object) or is free. The table grows
// one slot at a time and freed slots are reused.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <mutex>

using ProcessSingletonHandle = std::recursive_mutex*;

// Takes the process mutex and returns its handle (never null here: the mutex lives for the
// whole process, so late calls at exit still lock).
ProcessSingletonHandle ProcessSingletonLock();
// Gives back a handle taken by ProcessSingletonLock; a null handle is ignored.
void ProcessSingletonUnlock(ProcessSingletonHandle handle);

// Holds the process mutex for its scope.
class ProcessSingletonGuard {
public:
    ProcessSingletonGuard() : m_handle(ProcessSingletonLock()) {}
    ~ProcessSingletonGuard() { ProcessSingletonUnlock(m_handle); }
    ProcessSingletonGuard(const ProcessSingletonGuard&) = delete;
    ProcessSingletonGuard& operator=(const ProcessSingletonGuard&) = delete;

private:
    ProcessSingletonHandle m_handle;
};

// One registered name.
struct ProcessSingletonEntry {
    char* name;       // heap copy of the name
    int32_t refCount; // holders attached to this name
    void* object;     // the shared object, null until created
};

// The registry's block, as read by ProcessSingletonSnapshot.
struct ProcessSingletonBlock {
    int32_t attached;              // holders attached, all names together
    uint32_t slotCount;            // slots in the table
    ProcessSingletonEntry** slots; // null slots are free
};

// A copy of the registry's block taken under the lock (for diagnostics and tests).
ProcessSingletonBlock ProcessSingletonSnapshot();

// A holder's binding to one name, without the object's creation and destruction steps.
class EProcessSingletonBase {
public:
    // Binds to the entry of this name (case-sensitive), creating the entry when none exists.
    // Throws std::bad_alloc when the entry cannot be made; the holder then stays unbound.
    void Attach(const char* name);
    // Unbinds; the entry disappears with its last holder.
    void Detach();
    // The entry's object, read under the lock; null when unbound.
    void* Get() const;

    ProcessSingletonEntry* GetEntry() const { return m_entry; }

protected:
    ProcessSingletonEntry* m_entry = nullptr;
};

// Creation and destruction of a shared object; an object type may specialise it.
template <class T> struct ProcessSingletonTraits {
    static T* New() { return new T(); }
    static void Delete(T* object) { delete object; }
};

// The holder of one name for one object type.
template <class T, class Traits = ProcessSingletonTraits<T>>
class EProcessSingleton : public EProcessSingletonBase {
public:
    // Attaches, then creates the object when the entry has none. When creating throws, the
    // holder is detached again and the exception reaches the caller.
    void Create(const char* name) {
        Attach(name);
        try {
            ProcessSingletonGuard guard;
            if (!m_entry->object)
                m_entry->object = Traits::New();
        } catch (...) {
            Detach();
            throw;
        }
    }

    // Destroys the object when this holder is the last of its name, then detaches.
    void Release() {
        if (!m_entry)
            return;
        {
            ProcessSingletonGuard guard;
            if (m_entry->refCount == 1) {
                if (T* object = static_cast<T*>(Get())) {
                    m_entry->object = nullptr;
                    Traits::Delete(object);
                }
            }
        }
        Detach();
    }

    T* GetObject() const { return static_cast<T*>(Get()); }
};

// The accessor of a shared object: on the first call, attaches this code's holder to the name
// (creating the object if needed) and registers the holder's release with the exit handlers;
// then reads the object's address under the lock. A failed first call is retried on the next.
template <class T, class Traits = ProcessSingletonTraits<T>>
T* ProcessSingletonInstance(const char* name) {
    static EProcessSingleton<T, Traits> holder;
    [[maybe_unused]] static const bool built = [name] {
        holder.Create(name);
        std::atexit([] { holder.Release(); });
        return true;
    }();
    return holder.GetObject();
}
