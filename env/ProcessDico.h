// GlobalDico: the process dictionary, one set of named text values per process, shared by
// every module through the process singleton "ProcessDico". A module publishes a value under a
// name (compared without regard to case), any other code of the process reads it back. The
// four free functions carry every use; each holds the dictionary's lock for its own duration.
#pragma once

#include "core/Chaine.h"
#include "core/Dictionnary.h"

#include <mutex>

class GlobalDico : public FDictionnaryNoCase<Chaine> {
public:
    GlobalDico() = default;
    ~GlobalDico() override = default;

    void Lock() { m_lock.lock(); }
    void Unlock() { m_lock.unlock(); }

    // These expect the lock to be held.
    void SetValue(const Chaine& name, const Chaine& value);
    // The value of name, inserted empty when missing.
    Chaine* ValueAddress(const Chaine& name);
    void RemoveName(const Chaine& name);

private:
    std::recursive_mutex m_lock;
};

// The process's dictionary, created on first use.
GlobalDico* GetProcessDico();

bool ProcessDicoContains(const Chaine& name);
// A copy of the value of name, or of defaultValue when the name has no entry.
Chaine ProcessDicoGet(const Chaine& name, const Chaine& defaultValue);
void ProcessDicoSet(const Chaine& name, const Chaine& value);
// Removes the entry when there is one; true in every case.
bool ProcessDicoRemove(const Chaine& name);
