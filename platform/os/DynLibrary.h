// Loading a shared library at run time and finding a function in it.
//
// EDynLibrary holds a library named by a path and loads it on demand; EDynFunction holds one
// function address with the library it comes from. Both give back a reference they took when
// released, copied over or destroyed. Libraries are loaded by full path only: a relative path
// or a bare name is refused, so nothing is ever picked up from the current folder.
#pragma once

#include "core/Chaine.h"

class EDynLibrary {
public:
    EDynLibrary() = default;
    // With inProgramFolder, the path is the program's folder joined with the name's file part.
    explicit EDynLibrary(const Chaine& name, bool inProgramFolder = false);
    // The copy loads the library again when the source holds it loaded.
    EDynLibrary(const EDynLibrary& other);
    EDynLibrary& operator=(const EDynLibrary& other);
    ~EDynLibrary();

    // Loads (once attempted, the attempt counts even when it failed) and returns the handle.
    void* Load();
    // Loads when no load was attempted yet; null when the library cannot be loaded.
    void* Handle();
    bool IsLoadable() { return Handle() != nullptr; }
    // Whether the library is loaded, or, before any attempt, whether its file is a shared
    // library (looked at as data, nothing is run).
    bool Exists() const;
    // The full file name of the loaded library; empty when it cannot be loaded.
    Chaine ModuleFileName();
    void Unload();
    // Another path (compared without case) unloads the library; true in every case.
    bool SetPath(const Chaine& path);
    const Chaine& Path() const { return m_path; }

private:
    Chaine m_path;
    void* m_handle = nullptr;
    bool m_attempted = false;
};

class EDynFunction {
public:
    EDynFunction() = default;
    // Loads the library (owned) and looks the function up.
    EDynFunction(const char* function, const Chaine& libraryPath);
    // Looks the function up in a library held elsewhere (not owned).
    EDynFunction(const char* function, void* library);
    EDynFunction(const EDynFunction& other);
    EDynFunction& operator=(const EDynFunction& other);
    ~EDynFunction();

    bool Bind(const char* function, void* library);
    bool Bind(const char* function, const Chaine& libraryPath);
    void* Resolve(const char* function);
    bool Release();
    void Reset() { Release(); }
    bool IsBound() const { return m_address != nullptr; }
    // The function with its own signature; test IsBound first.
    template <class F> F Get() const { return reinterpret_cast<F>(m_address); }

private:
    void CopyFrom(const EDynFunction& other);

    void* m_address = nullptr;
    void* m_library = nullptr;
    bool m_owned = false;
};

// The handle of a library already loaded in the process (no reference taken), or null.
void* GetLoadedModule(const char* name);
bool IsModuleLoaded(const char* name);

namespace tx::os {

// dlopen of a path in the program's form, refused (null) unless it is absolute.
void* OpenLibrary(const Chaine& path);

} // namespace tx::os
