// Starting a tracing run: the settings, the old file, the user's choice of contexts.
#include "platform/os/DynLibrary.h"
#include "platform/os/RegKey.h"
#include "trace/ReaderEntry.h"
#include "trace/TraceState.h"
#include "trace/TraceWriter.h"
#include "trace/Vestrel.h"

#include "core/NativePath.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tx::trace {
namespace {

// The window module, beside this library.
EDynLibrary& ReaderModule() {
    // Built on the first call and kept until the program ends, so the entry points fetched from it
    // stay valid.
    static EDynLibrary module = [] {
        Dl_info info;
        std::string folder;
        if (::dladdr(reinterpret_cast<void*>(&ReaderModule), &info) != 0 &&
            info.dli_fname != nullptr) {
            folder = info.dli_fname;
            // "/opt/lib.so" becomes "/opt/". Without a slash, npos + 1 is 0 and the folder becomes
            // empty, which leaves the bare module name.
            folder.erase(folder.find_last_of('/') + 1);
        }
        return EDynLibrary(tx::core::NativeToProgramPath(folder + kReaderModuleName));
    }();
    return module;
}

// Null when the module or the symbol is not found. The cast is unchecked: F must match the entry's
// real signature.
template <class F> F ReaderEntry(const char* name) {
    void* library = ReaderModule().Handle();
    return library != nullptr ? reinterpret_cast<F>(::dlsym(library, name)) : nullptr;
}

void ShowReaderWindow() {
    if (const auto show = ReaderEntry<VestrelShowReaderFn>(kShowReaderEntry))
        show(GetTracePath().c_str(), IsTraceEnabled() ? 1 : 0);
}

std::optional<uint16_t>
ChooseContextsInWindow(const FAssociative<unsigned short, Chaine>& contexts) {
    const auto choose = ReaderEntry<VestrelChooseContextsFn>(kChooseContextsEntry);
    if (choose == nullptr)
        return std::nullopt;
    std::vector<uint16_t> numbers;
    std::vector<const char*> names;
    for (int i = 0; i < contexts.GetSize(); ++i) {
        numbers.push_back(contexts[i].key);
        // These pointers refer to the text held by contexts and are meant for the duration of the
        // call only.
        names.push_back(contexts[i].value.c_str());
    }
    uint16_t mask = 0;
    // A cancelled dialog and a module that cannot be loaded give the same empty result, which
    // InitTraceWith takes as a refusal to trace.
    if (choose(numbers.data(), names.data(), static_cast<int>(numbers.size()), &mask) == 0)
        return std::nullopt;
    return mask;
}

void StopTracing() {
    g_traceSwitches.enabled = false;
    SetTracePath(Chaine());
}

} // namespace

void InitTraceWith(const FAssociative<unsigned short, Chaine>& contexts,
                   const TraceUserInterface& ui) {
    const ERegKey key(kRegAppUser, "Vestrel");
    g_traceSwitches.enabled = ERegValue(key, "EnableTrace").Get(0) != 0;
    const Chaine path = ERegValue(key, "TracePath").Get(Chaine());
    // The path is set even when tracing is off, since ShowTraceReader passes it to the reader.
    SetTracePath(path.IsEmpty() ? DefaultTracePath() : path);
    if (!IsTraceEnabled())
        return;
    // The reader runs before the old file is removed, so the previous run can still be looked at.
    if (ERegValue(key, "ShowReader").Get(0) != 0)
        ui.showReader();
    // A file that may not be removed is another's: tracing stays off rather than mixing runs.
    if (::unlink(GetNativeTracePath().c_str()) != 0 && errno == EACCES) {
        // Only EACCES stops here; a file that does not exist yet is the normal case and goes on.
        StopTracing();
        return;
    }
    const std::optional<uint16_t> mask = ui.chooseContexts(contexts);
    if (!mask) {
        g_traceSwitches.mask = 0;
        StopTracing();
        return;
    }
    g_traceSwitches.mask = *mask;
    // Must precede the header: a TraceFile with an empty path opens only while tracing is active.
    // If the header fails, both switches go back off.
    g_traceSwitches.active = true;
    if (!WriteHeaderRecord()) {
        g_traceSwitches.active = false;
        g_traceSwitches.enabled = false;
    }
}

} // namespace tx::trace

void InitTrace(const FAssociative<unsigned short, Chaine>& contexts) {
    tx::trace::InitTraceWith(contexts,
                             {tx::trace::ShowReaderWindow, tx::trace::ChooseContextsInWindow});
}

void ShowTraceReader() {
    tx::trace::ShowReaderWindow();
}
