// Runtime classes: each framework class, and each program class that declares itself, carries a
// descriptor with its name, its base and, when it can be created by class, a factory. Document
// templates create frames, views and documents through these descriptors, and windows test what
// another window is with IsKindOf.
#pragma once

#include "platform/ui/UiTypes.h"

#include <string_view>

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or nullptr when the class cannot be created dynamically.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // The registered class of that name, or nullptr.
    static const CRuntimeClass* FromName(std::string_view name);
};

namespace tx::ui::detail {
// Adds a descriptor to the table that FromName searches; runs once per class at start-up.
struct RuntimeClassRegistrar {
    explicit RuntimeClassRegistrar(const CRuntimeClass* cls);
};
} // namespace tx::ui::detail

#define RUNTIME_CLASS(class_name) (&class_name::classInfo)

#define DECLARE_DYNAMIC(class_name)                                                                \
public:                                                                                            \
    static const CRuntimeClass classInfo;                                                          \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                              \
    DECLARE_DYNAMIC(class_name)                                                                    \
    static CObject* CreateObject();

#define TX_IMPLEMENT_RUNTIME(class_name, base_name, factory)                                       \
    const CRuntimeClass class_name::classInfo = {#class_name, factory, RUNTIME_CLASS(base_name)};  \
    const CRuntimeClass* class_name::GetRuntimeClass() const {                                     \
        return RUNTIME_CLASS(class_name);                                                          \
    }                                                                                              \
    static const tx::ui::detail::RuntimeClassRegistrar txRegistrar_##class_name(                   \
        RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_name)                                                   \
    TX_IMPLEMENT_RUNTIME(class_name, base_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                                                 \
    CObject* class_name::CreateObject() {                                                          \
        return new class_name;                                                                     \
    }                                                                                              \
    TX_IMPLEMENT_RUNTIME(class_name, base_name, &class_name::CreateObject)

class CObject {
public:
    static const CRuntimeClass classInfo;
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;
};
