// The binding of the web-shop platform's library: the library is not linked but loaded from the
// program's folder on first use, and its entry points are bound by name. Every forwarding
// operation answers the entry point's fixed "absent" value when the library is missing or lacks
// one of its entry points, so callers never need to ask whether the link is installed.
//
// The library's objects are opaque 32-bit handles (0: none). Records passed to it are zero-filled
// and begin with their own size as a 32-bit integer. Results: creations answer a handle (0 on
// failure); operations answer 0 success, 1 failure, -1 no more records, -2 cancelled.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <memory>

namespace tx::webshop {

using EOAHandle = uint32_t;

// The file name of the library, looked for in the program's folder only.
inline constexpr const char* kEOALibraryName = "Nubrant.so";

// Operation results.
inline constexpr int32_t kEOAOk = 0;
inline constexpr int32_t kEOAFailed = 1;
inline constexpr int32_t kEOANoMore = -1;
inline constexpr int32_t kEOACancelled = -2;

// The five lists of a catalogue configuration; each has the same eight entry points.
enum class EOAList { Products, Categories, Users, SalesReps, DiscountGrids };

// The progress function the library calls: step, done (low, high), total (low, high), the
// caller's value; answering 0 asks the library to stop.
using EOAProgressFn = int32_t (*)(int32_t step, uint32_t doneLow, uint32_t doneHigh,
                                  uint32_t totalLow, uint32_t totalHigh, uintptr_t value);

} // namespace tx::webshop

class CEOAWModule {
public:
    using EOAHandle = tx::webshop::EOAHandle;
    using EOAList = tx::webshop::EOAList;

    // Loads the library at `path` and binds its entry points; a missing file or entry point
    // leaves the module absent.
    explicit CEOAWModule(const Chaine& path);
    virtual ~CEOAWModule();
    CEOAWModule(const CEOAWModule&) = delete;
    CEOAWModule& operator=(const CEOAWModule&) = delete;

    // The one module of the process, over the library of the program's folder, created on first
    // use and never reloaded.
    static CEOAWModule& Instance();
    // Replaces the process's module (tests that stand a library of their own in); null returns
    // to the program's library on the next Instance.
    static void SetInstance(std::unique_ptr<CEOAWModule> module);

    bool IsLoaded() const { return m_library != nullptr; }

    EOAHandle InitQVXOxAPI(void* block);
    int32_t ExitQVXOxAPI(EOAHandle session);
    int32_t GetLastEOAErrorCode(EOAHandle session);
    const char* GetLastEOAErrorMsg(EOAHandle session);
    int32_t FillInitQVXOxAPI(void* block, const char* id, const char* id2, const char* shortName);
    int32_t GetQVXOxAPIParams(EOAHandle session, void* address);
    int32_t GetOxaLangID(int32_t value);
    int32_t EOAFileUploadConfig(EOAHandle handle, int32_t a);
    int32_t EOAFileUploadConfigEx(EOAHandle finished, int32_t a, int32_t b);
    int32_t EOAFileSaveConfigTo(EOAHandle finished, const char* path, int32_t a);
    EOAHandle EOAImageCreateFromFile(EOAHandle session, const char* path, int32_t a, int32_t b);
    EOAHandle EOAImageCreateFromDIB(EOAHandle session, int32_t a, int32_t b, int32_t c, int32_t d);
    void EOAImageFree(EOAHandle image);
    EOAHandle EOAOrderBeginDownload2(EOAHandle session, const char* from, const char* to,
                                     int32_t option, int32_t extra);
    void EOAOrderEndDownload(EOAHandle reader);
    EOAHandle EOAOrderBeginReadFile2(EOAHandle session, const char* source, const char* from,
                                     const char* to, int32_t option, int32_t extra);
    void EOAOrderEndReadFile(EOAHandle reader);
    int32_t EOAOrderGetNextOrder2(EOAHandle reader, void* order, void* customer);
    int32_t EOAOrderGetNextLine(EOAHandle reader, void* line);
    int32_t EOAOrderGetNextVarPerso(EOAHandle reader, void* value);
    int32_t EOAOrderGetSiteInfos(EOAHandle reader, void* record);
    EOAHandle EOAConfigBegin(EOAHandle session, int32_t mode);
    EOAHandle EOAConfigEnd(EOAHandle config);
    int32_t EOAConfigCancel(EOAHandle config);
    int32_t EOAConfigDelete(EOAHandle finished);
    void EOAConfigFlush(EOAHandle config);
    int32_t EOAUsersSetUserCount(EOAHandle config, int32_t count);

    // The eight entry points of each list. Begin takes the parent handle (the configuration; the
    // products list for the categories) and its options: products (a, b) reach the library as
    // (a, 0, b); users take three, the others two (c is then not passed).
    EOAHandle ListBegin(EOAList list, EOAHandle parent, int32_t a, int32_t b, int32_t c = 0);
    int32_t ListEnd(EOAList list, EOAHandle handle);
    int32_t ListAdd(EOAList list, EOAHandle handle, void* record);
    int32_t ListAddDel(EOAList list, EOAHandle handle, const char* code);
    void ListSetFieldToAll(EOAList list, EOAHandle handle);
    void ListSetSetField(EOAList list, EOAHandle handle, int32_t field);
    void ListRemSetField(EOAList list, EOAHandle handle, int32_t field);
    int32_t ListIsSetField(EOAList list, EOAHandle handle, int32_t field);

private:
    void* Entry(int index) const { return m_library != nullptr ? m_entries[index] : nullptr; }

    void* m_library = nullptr;
    void* m_entries[67] = {};
};

// Free forms over the process's module.
int32_t FillInitQVXOxAPI(void* block, const char* id, const char* id2, const char* shortName);
int32_t GetOxaLangID(int32_t value);
