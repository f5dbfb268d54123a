// A stand-in for the web-shop platform's library, built by the tests as a loadable module with
// the library's entry points: it records every session, list, record, removal, upload and
// picture it receives, answers the failures a test asks for, and serves the orders a test gives
// it. The tests reach its state through the module itself (FakeNubrantState, looked up by name
// in the loaded module), so what they read is what the program handed over.
#pragma once

#include <dlfcn.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tx::test {

struct FakeNubrantRecord {
    std::string list; // "products", "categories", "users", "salesreps", "grids"
    std::vector<uint8_t> bytes;
};

struct FakeNubrantOrder {
    std::vector<uint8_t> order;              // 6731 bytes
    std::vector<uint8_t> customer;           // 1355 bytes
    std::vector<std::vector<uint8_t>> lines; // 1007 bytes each
    // Custom values (1188 bytes each) of the order, and of its lines by line index.
    std::vector<std::vector<uint8_t>> values;
    std::vector<std::vector<std::vector<uint8_t>>> lineValues;
};

struct FakeNubrantState {
    // What the program sent.
    std::vector<std::vector<uint8_t>> sessionBlocks;     // as InitQVXOxAPI received them
    std::vector<std::string> identities;                 // "id|id2|short name" per FillInitQVXOxAPI
    std::vector<FakeNubrantRecord> added;                // records of the configuration being built
    std::vector<std::string> removed;                    // "list:code" per AddDel
    std::vector<std::vector<FakeNubrantRecord>> uploads; // records of each uploaded configuration
    std::vector<std::string> savedTo;                    // paths given to EOAFileSaveConfigTo
    std::vector<std::string> pictures;                   // paths given to EOAImageCreateFromFile
    std::vector<std::string> calls;                      // entry points that end or release things
    std::string downloadFrom, downloadTo, readSource;
    int downloadOption = -1;
    int openSessions = 0;
    // What the test asks for.
    bool refuseSession = false;
    int32_t addStatus = 0; // answer of every Add
    bool failUpload = false;
    bool failConfigEnd = false;
    int32_t progressAnswer = -1; // last answer of the progress function (-1: never called)
    std::string lastError = "Erreur de la plateforme";
    std::vector<FakeNubrantOrder> orders;
    size_t nextOrder = 0;

    void Reset() { *this = FakeNubrantState(); }
};

// The state of the module loaded from `path` (it must be loaded already).
inline FakeNubrantState* FakeNubrantAt(const char* path) {
    void* module = ::dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (module == nullptr)
        return nullptr;
    auto state = reinterpret_cast<FakeNubrantState* (*)()>(::dlsym(module, "FakeNubrantState"));
    ::dlclose(module);
    return state != nullptr ? state() : nullptr;
}

} // namespace tx::test
