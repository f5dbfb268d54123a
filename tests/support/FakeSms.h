// A stand-in for the SMS sending library, built by the tests as a loadable module with the
// library's entry points: two providers ("essai", whose account and key must be set, and
// "libre", which needs nothing), and a record of every batch it was asked to send. The tests
// reach its state through the module itself (FakeSmsState, looked up by name in the loaded
// module), so what they read is what the program handed over.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tx::test {

struct FakeSmsMessage {
    std::string text;
    std::vector<std::string> numbers, names;
};

struct FakeSmsBatch {
    std::string provider, batch;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<FakeSmsMessage> messages;
    int64_t sendAt = 0;
};

struct FakeSmsState {
    std::vector<FakeSmsBatch> sent;
    std::string failure; // when not empty, every sending fails with it

    void Reset() { *this = FakeSmsState(); }
};

// The state of the module loaded from `path` (it must be loaded already).
inline FakeSmsState* FakeSmsAt(const char* path) {
    void* module = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr)
        return nullptr;
    auto state = reinterpret_cast<FakeSmsState* (*)()>(::dlsym(module, "FakeSmsState"));
    ::dlclose(module);
    return state != nullptr ? state() : nullptr;
}

} // namespace tx::test
