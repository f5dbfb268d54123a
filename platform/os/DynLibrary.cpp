// Run-time loading of shared libraries by full path, and functions looked up in them.
#include "platform/os/DynLibrary.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace tx::os {

void* OpenLibrary(const Chaine& path) {
    const std::string native = tx::core::NativePath(path);
    if (native.empty() || native[0] != '/')
        return nullptr;
    // RTLD_NOW resolves the library's functions at once, so a missing one fails here and not in a
    // later call. RTLD_LOCAL keeps its symbols out of the lookups of libraries loaded afterwards.
    return ::dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL);
}

} // namespace tx::os

namespace {

// Whether the file starts like a shared library (ELF), read as data.
bool LooksLikeLibrary(const Chaine& path) {
    const std::string native = tx::core::NativePath(path);
    if (native.empty() || native[0] != '/')
        return false;
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char magic[4] = {};
    // A file shorter than four bytes fails on the count. The literal is in two pieces because a \x
    // escape takes every hexadecimal digit that follows, and the E is one.
    const bool elf = ::read(fd, magic, 4) == 4 && std::memcmp(magic,
                                                              "\x7F"
                                                              "ELF",
                                                              4) == 0;
    ::close(fd);
    return elf;
}

} // namespace

EDynLibrary::EDynLibrary(const Chaine& name, bool inProgramFolder)
    : m_path(inProgramFolder ? CombinePath(GetModuleDirectory(), name.GetFileNamePart()) : name) {}

// The copy takes its own dlopen reference, so each object closes its own. When the source holds
// nothing, even after a failed load, the copy starts with no attempt made and will try for itself.
EDynLibrary::EDynLibrary(const EDynLibrary& other) : m_path(other.m_path) {
    if (other.m_handle != nullptr)
        Load();
}

EDynLibrary& EDynLibrary::operator=(const EDynLibrary& other) {
    // Without this test, assigning an object to itself would unload the library and then find no
    // handle to load again.
    if (this != &other) {
        Unload();
        m_path = other.m_path;
        if (other.m_handle != nullptr)
            Load();
    }
    return *this;
}

EDynLibrary::~EDynLibrary() {
    Unload();
}

void* EDynLibrary::Load() {
    // Gives back the reference already held, so repeated calls do not pile them up. Calling Load
    // again is also the way to retry after a failure, which Handle does not do.
    Unload();
    m_handle = tx::os::OpenLibrary(m_path);
    m_attempted = true;
    return m_handle;
}

void* EDynLibrary::Handle() {
    if (!m_attempted)
        Load();
    return m_handle;
}

// The answer can change: a library whose own dependencies are missing gives true before the first
// attempt and false after it.
bool EDynLibrary::Exists() const {
    return m_attempted ? m_handle != nullptr : LooksLikeLibrary(m_path);
}

Chaine EDynLibrary::ModuleFileName() {
    void* handle = Handle();
    return handle ? Chaine().GetModuleFileName(handle) : Chaine();
}

// Drops this object's reference. If it was the last one, handles and function addresses obtained
// earlier must no longer be used.
void EDynLibrary::Unload() {
    if (m_attempted && m_handle != nullptr)
        ::dlclose(m_handle);
    m_handle = nullptr;
    m_attempted = false;
}

bool EDynLibrary::SetPath(const Chaine& path) {
    if (path.IsEqualNoCase(m_path))
        return true;
    // Also forgets the attempt, so the next Handle loads from the new path.
    Unload();
    m_path = path;
    return true;
}

EDynFunction::EDynFunction(const char* function, const Chaine& libraryPath) {
    Bind(function, libraryPath);
}

EDynFunction::EDynFunction(const char* function, void* library) {
    Bind(function, library);
}

EDynFunction::EDynFunction(const EDynFunction& other) {
    CopyFrom(other);
}

EDynFunction& EDynFunction::operator=(const EDynFunction& other) {
    if (this != &other) {
        Release();
        CopyFrom(other);
    }
    return *this;
}

EDynFunction::~EDynFunction() {
    Release();
}

// Overwrites the fields without closing anything, so an assignment must call Release first. An
// owned library is opened again by its file name to get a reference of its own; if that fails the
// address is dropped, as nothing would keep it valid. A library held elsewhere is simply shared.
void EDynFunction::CopyFrom(const EDynFunction& other) {
    m_address = other.m_address;
    if (other.m_owned && other.m_library != nullptr) {
        m_library = tx::os::OpenLibrary(Chaine().GetModuleFileName(other.m_library));
        m_owned = m_library != nullptr;
        if (!m_owned)
            m_address = nullptr;
    } else {
        m_library = other.m_library;
        m_owned = false;
    }
}

// Release leaves `m_owned` false, so this library is never closed here; its holder must keep it
// loaded as long as the function is used.
bool EDynFunction::Bind(const char* function, void* library) {
    Release();
    m_library = library;
    return Resolve(function) != nullptr;
}

// The library stays held even when the function is not found, so Resolve can then try another name
// in it.
bool EDynFunction::Bind(const char* function, const Chaine& libraryPath) {
    Release();
    m_library = tx::os::OpenLibrary(libraryPath);
    m_owned = m_library != nullptr;
    return Resolve(function) != nullptr;
}

// Replaces the address found before; a failed lookup leaves it null.
void* EDynFunction::Resolve(const char* function) {
    m_address =
        m_library != nullptr && function != nullptr ? ::dlsym(m_library, function) : nullptr;
    return m_address;
}

// Clearing the fields makes a second call, such as the destructor's, do nothing.
bool EDynFunction::Release() {
    if (m_owned && m_library != nullptr)
        ::dlclose(m_library);
    m_library = nullptr;
    m_address = nullptr;
    m_owned = false;
    return true;
}

void* GetLoadedModule(const char* name) {
    // A null name would make dlopen answer with the main program itself.
    if (name == nullptr || *name == '\0')
        return nullptr;
    // RTLD_NOLOAD finds a library only if it is already in the process, but still takes a
    // reference. Bare names are accepted here, unlike in OpenLibrary.
    void* handle = ::dlopen(name, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr)
        ::dlclose(handle); // the library stays loaded by whoever loaded it
    return handle;
}

bool IsModuleLoaded(const char* name) {
    return GetLoadedModule(name) != nullptr;
}
