// The process dictionary and its four locked accessors.
#include "env/ProcessDico.h"

#include "core/ProcessSingleton.h"

namespace {

// Holds the dictionary's lock for a scope.
class DicoLock {
public:
    explicit DicoLock(GlobalDico* dico) : m_dico(dico) { m_dico->Lock(); }
    ~DicoLock() { m_dico->Unlock(); }
    DicoLock(const DicoLock&) = delete;
    DicoLock& operator=(const DicoLock&) = delete;

private:
    GlobalDico* m_dico;
};

} // namespace

void GlobalDico::SetValue(const Chaine& name, const Chaine& value) {
    *ValueAddress(name) = value;
}

Chaine* GlobalDico::ValueAddress(const Chaine& name) {
    return &ValueAt(name);
}

void GlobalDico::RemoveName(const Chaine& name) {
    Remove(name);
}

GlobalDico* GetProcessDico() {
    return ProcessSingletonInstance<GlobalDico>("ProcessDico");
}

bool ProcessDicoContains(const Chaine& name) {
    GlobalDico* dico = GetProcessDico();
    DicoLock lock(dico);
    return dico->Contains(name);
}

Chaine ProcessDicoGet(const Chaine& name, const Chaine& defaultValue) {
    GlobalDico* dico = GetProcessDico();
    DicoLock lock(dico);
    const int index = dico->IndexOf(name);
    return index < 0 ? defaultValue : (*dico)[index].value;
}

void ProcessDicoSet(const Chaine& name, const Chaine& value) {
    GlobalDico* dico = GetProcessDico();
    DicoLock lock(dico);
    dico->SetValue(name, value);
}

bool ProcessDicoRemove(const Chaine& name) {
    GlobalDico* dico = GetProcessDico();
    DicoLock lock(dico);
    dico->RemoveName(name);
    return true;
}
