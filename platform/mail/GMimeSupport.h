// What the MIME writer and reader share over GMime: the library started once, and its objects
// released with their scope.
#pragma once

#include <gmime/gmime.h>

#include <mutex>

namespace tx::mail {

inline void StartGMime() {
    static std::once_flag started;
    std::call_once(started, [] { g_mime_init(); });
}

template <typename T> struct GObjectRef {
    T* object;
    explicit GObjectRef(T* o) : object(o) {}
    ~GObjectRef() {
        if (object != nullptr)
            g_object_unref(object);
    }
    GObjectRef(const GObjectRef&) = delete;
    GObjectRef& operator=(const GObjectRef&) = delete;
};

} // namespace tx::mail
