// Runtime class descriptors and the table of registered classes.
#include "platform/ui/RuntimeClass.h"

#include <string_view>
#include <vector>

namespace {
// Chains class descriptors through their base pointers and lists them for lookup by name. Static
// registrar objects fill the list at start-up, in an order not fixed between source files, so the
// list is a function-local static that exists from its first use.
std::vector<const CRuntimeClass*>& Registry() {
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}
} // namespace

tx::ui::detail::RuntimeClassRegistrar::RuntimeClassRegistrar(const CRuntimeClass* cls) {
    Registry().push_back(cls);
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // The walk starts at the class itself, so a class counts as derived from itself; a null `base`
    // gives FALSE.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return TRUE;
    return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name) {
    // Of two classes registered under one name, the first registered is found.
    for (const CRuntimeClass* c : Registry())
        if (name == c->m_lpszClassName)
            return c;
    return nullptr;
}

const CRuntimeClass CObject::classInfo = {"CObject", nullptr, nullptr};
static const tx::ui::detail::RuntimeClassRegistrar txRegistrar_CObject(&CObject::classInfo);

const CRuntimeClass* CObject::GetRuntimeClass() const {
    return &classInfo;
}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const {
    return GetRuntimeClass()->IsDerivedFrom(cls);
}
