// The web-shop platform library, loaded by name and bound entry point by entry point.
#include "platform/webshop/EOAWModule.h"

#include "core/ChainePath.h"
#include "platform/os/DynLibrary.h"

#include <dlfcn.h>

namespace tx::webshop {

namespace {

// The entry points in binding order: connection, files, images, orders and configuration, then
// the products and categories lists, the user count, and the users, representatives and grids
// lists (eight each: Begin, End, Add, AddDel, SetFieldToAll, SetSetField, RemSetField,
// IsSetField).
constexpr const char* kEOAEntryNames[67] = {
    "InitQVXOxAPI", "ExitQVXOxAPI", "GetLastEOAErrorCode", "GetLastEOAErrorMsg", "FillInitQVXOxAPI",
    "GetQVXOxAPIParams", "GetOxaLangID", "EOAFileUploadConfig", "EOAFileUploadConfigEx",
    "EOAFileSaveConfigTo", "EOAImageCreateFromFile", "EOAImageCreateFromDIB", "EOAImageFree",
    "EOAOrderBeginDownload2", "EOAOrderEndDownload", "EOAOrderBeginReadFile2",
    "EOAOrderEndReadFile", "EOAOrderGetNextOrder2", "EOAOrderGetNextLine",
    "EOAOrderGetNextVarPerso", "EOAOrderGetSiteInfos", "EOAConfigBegin", "EOAConfigEnd",
    "EOAConfigCancel", "EOAConfigDelete", "EOAConfigFlush",
    // products
    "EOAProductsBegin", "EOAProductsEnd", "EOAProductsAddProduct", "EOAProductsAddDelProduct",
    "EOAProductsSetFieldToAll", "EOAProductsSetSetField", "EOAProductsRemSetField",
    "EOAProductsIsSetField",
    // categories
    "EOAProductCategoriesBegin", "EOAProductCategoriesEnd", "EOAProductsCategoriesAddCategory",
    "EOAProductsCategoriesAddDelCategory", "EOACategoriesSetFieldToAll", "EOACategoriesSetSetField",
    "EOACategoriesRemSetField", "EOACategoriesIsSetField", "EOAUsersSetUserCount",
    // users
    "EOAUsersBegin", "EOAUsersEnd", "EOAUsersAddUser2", "EOAUsersAddDelUser",
    "EOAUsersSetFieldToAll2", "EOAUsersSetSetField2", "EOAUsersRemSetField2", "EOAUsersIsSetField2",
    // sales representatives
    "EOASalesRepsBegin", "EOASalesRepsEnd", "EOASalesRepsAddSalesRep", "EOASalesRepsAddDelSalesRep",
    "EOASalesRepsSetFieldToAll", "EOASalesRepsSetSetField", "EOASalesRepsRemSetField",
    "EOASalesRepsIsSetField",
    // discount grids
    "EOADiscountGridsBegin", "EOADiscountGridsEnd", "EOADiscountGridsAddDiscountGrid",
    "EOADiscountGridsAddDelDiscountGrid", "EOADiscountGridsSetFieldToAll",
    "EOADiscountGridsSetSetField", "EOADiscountGridsRemSetField", "EOADiscountGridsIsSetField"};

enum EOAEntry {
    kInit,
    kExit,
    kErrorCode,
    kErrorMsg,
    kFillInit,
    kParams,
    kLangId,
    kUpload,
    kUploadEx,
    kSaveTo,
    kImageFromFile,
    kImageFromDib,
    kImageFree,
    kBeginDownload,
    kEndDownload,
    kBeginReadFile,
    kEndReadFile,
    kNextOrder,
    kNextLine,
    kNextVarPerso,
    kSiteInfos,
    kConfigBegin,
    kConfigEnd,
    kConfigCancel,
    kConfigDelete,
    kConfigFlush,
    kProductsFirst,
    kSetUserCount = 42
};

// Where the eight entry points of a list start.
int ListFirstEntry(EOAList list) {
    switch (list) {
    case EOAList::Products:
        return kProductsFirst;
    case EOAList::Categories:
        return kProductsFirst + 8;
    case EOAList::Users:
        return kSetUserCount + 1;
    case EOAList::SalesReps:
        return kSetUserCount + 9;
    case EOAList::DiscountGrids:
        return kSetUserCount + 17;
    }
    return kProductsFirst;
}

// Calls the entry point at `address` as a function of the arguments' own types, or answers
// `absent` when it is not bound.
template <class R, class... Args> R CallEntry(void* address, R absent, Args... args) {
    if (address == nullptr)
        return absent;
    return reinterpret_cast<R (*)(Args...)>(address)(args...);
}
template <class... Args> void CallEntry(void* address, Args... args) {
    if (address != nullptr)
        reinterpret_cast<void (*)(Args...)>(address)(args...);
}

std::unique_ptr<CEOAWModule>& TheEOAWModule() {
    static std::unique_ptr<CEOAWModule> module;
    return module;
}

} // namespace

} // namespace tx::webshop

using namespace tx::webshop;

CEOAWModule::CEOAWModule(const Chaine& path) {
    m_library = tx::os::OpenLibrary(path);
    if (m_library == nullptr)
        return;
    for (int i = 0; i < 67; ++i) {
        m_entries[i] = ::dlsym(m_library, kEOAEntryNames[i]);
        if (m_entries[i] != nullptr)
            continue;
        // One missing entry point makes the whole library count as absent.
        ::dlclose(m_library);
        m_library = nullptr;
        return;
    }
}

CEOAWModule::~CEOAWModule() {
    if (m_library != nullptr)
        ::dlclose(m_library);
}

CEOAWModule& CEOAWModule::Instance() {
    std::unique_ptr<CEOAWModule>& module = TheEOAWModule();
    if (!module)
        module = std::make_unique<CEOAWModule>(
            CombinePath(GetModuleDirectory(), Chaine(kEOALibraryName)));
    return *module;
}

void CEOAWModule::SetInstance(std::unique_ptr<CEOAWModule> module) {
    TheEOAWModule() = std::move(module);
}

EOAHandle CEOAWModule::InitQVXOxAPI(void* block) {
    return CallEntry<EOAHandle>(Entry(kInit), 0, block);
}
int32_t CEOAWModule::ExitQVXOxAPI(EOAHandle session) {
    return CallEntry<int32_t>(Entry(kExit), 0, session);
}
int32_t CEOAWModule::GetLastEOAErrorCode(EOAHandle session) {
    return CallEntry<int32_t>(Entry(kErrorCode), -1, session);
}
const char* CEOAWModule::GetLastEOAErrorMsg(EOAHandle session) {
    return CallEntry<const char*>(Entry(kErrorMsg), "ERRLoadLibraryQVXOxAPI", session);
}
int32_t CEOAWModule::FillInitQVXOxAPI(void* block, const char* id, const char* id2,
                                      const char* shortName) {
    return CallEntry<int32_t>(Entry(kFillInit), 0, block, id, id2, shortName);
}
int32_t CEOAWModule::GetQVXOxAPIParams(EOAHandle session, void* address) {
    return CallEntry<int32_t>(Entry(kParams), 0, session, address);
}
int32_t CEOAWModule::GetOxaLangID(int32_t value) {
    if (Entry(kLangId) == nullptr)
        return -1;
    return int32_t(uint16_t(CallEntry<int32_t>(Entry(kLangId), 0, value)));
}
int32_t CEOAWModule::EOAFileUploadConfig(EOAHandle handle, int32_t a) {
    return CallEntry<int32_t>(Entry(kUpload), 0, handle, a);
}
int32_t CEOAWModule::EOAFileUploadConfigEx(EOAHandle finished, int32_t a, int32_t b) {
    return CallEntry<int32_t>(Entry(kUploadEx), 0, finished, a, b);
}
int32_t CEOAWModule::EOAFileSaveConfigTo(EOAHandle finished, const char* path, int32_t a) {
    return CallEntry<int32_t>(Entry(kSaveTo), 1, finished, path, a);
}
EOAHandle CEOAWModule::EOAImageCreateFromFile(EOAHandle session, const char* path, int32_t a,
                                              int32_t b) {
    return CallEntry<EOAHandle>(Entry(kImageFromFile), 0, session, path, a, b);
}
EOAHandle CEOAWModule::EOAImageCreateFromDIB(EOAHandle session, int32_t a, int32_t b, int32_t c,
                                             int32_t d) {
    return CallEntry<EOAHandle>(Entry(kImageFromDib), 0, session, a, b, c, d);
}
void CEOAWModule::EOAImageFree(EOAHandle image) {
    CallEntry(Entry(kImageFree), image);
}
EOAHandle CEOAWModule::EOAOrderBeginDownload2(EOAHandle session, const char* from, const char* to,
                                              int32_t option, int32_t extra) {
    return CallEntry<EOAHandle>(Entry(kBeginDownload), 0, session, from, to, option, extra);
}
void CEOAWModule::EOAOrderEndDownload(EOAHandle reader) {
    CallEntry(Entry(kEndDownload), reader);
}
EOAHandle CEOAWModule::EOAOrderBeginReadFile2(EOAHandle session, const char* source,
                                              const char* from, const char* to, int32_t option,
                                              int32_t extra) {
    return CallEntry<EOAHandle>(Entry(kBeginReadFile), 0, session, source, from, to, option, extra);
}
void CEOAWModule::EOAOrderEndReadFile(EOAHandle reader) {
    CallEntry(Entry(kEndReadFile), reader);
}
int32_t CEOAWModule::EOAOrderGetNextOrder2(EOAHandle reader, void* order, void* customer) {
    return CallEntry<int32_t>(Entry(kNextOrder), kEOAFailed, reader, order, customer);
}
int32_t CEOAWModule::EOAOrderGetNextLine(EOAHandle reader, void* line) {
    return CallEntry<int32_t>(Entry(kNextLine), kEOAFailed, reader, line);
}
int32_t CEOAWModule::EOAOrderGetNextVarPerso(EOAHandle reader, void* value) {
    return CallEntry<int32_t>(Entry(kNextVarPerso), kEOAFailed, reader, value);
}
int32_t CEOAWModule::EOAOrderGetSiteInfos(EOAHandle reader, void* record) {
    return CallEntry<int32_t>(Entry(kSiteInfos), kEOAFailed, reader, record);
}
EOAHandle CEOAWModule::EOAConfigBegin(EOAHandle session, int32_t mode) {
    return CallEntry<EOAHandle>(Entry(kConfigBegin), 0, session, mode);
}
EOAHandle CEOAWModule::EOAConfigEnd(EOAHandle config) {
    return CallEntry<EOAHandle>(Entry(kConfigEnd), 0, config);
}
int32_t CEOAWModule::EOAConfigCancel(EOAHandle config) {
    return CallEntry<int32_t>(Entry(kConfigCancel), 0, config);
}
int32_t CEOAWModule::EOAConfigDelete(EOAHandle finished) {
    return CallEntry<int32_t>(Entry(kConfigDelete), 0, finished);
}
void CEOAWModule::EOAConfigFlush(EOAHandle config) {
    CallEntry(Entry(kConfigFlush), config);
}
int32_t CEOAWModule::EOAUsersSetUserCount(EOAHandle config, int32_t count) {
    return CallEntry<int32_t>(Entry(kSetUserCount), kEOAFailed, config, count);
}

EOAHandle CEOAWModule::ListBegin(EOAList list, EOAHandle parent, int32_t a, int32_t b, int32_t c) {
    void* begin = Entry(ListFirstEntry(list));
    switch (list) {
    case EOAList::Products:
        return CallEntry<EOAHandle>(begin, 0, parent, a, int32_t(0), b);
    case EOAList::Users:
        return CallEntry<EOAHandle>(begin, 0, parent, a, b, c);
    default:
        return CallEntry<EOAHandle>(begin, 0, parent, a, b);
    }
}
int32_t CEOAWModule::ListEnd(EOAList list, EOAHandle handle) {
    return CallEntry<int32_t>(Entry(ListFirstEntry(list) + 1), kEOAFailed, handle);
}
int32_t CEOAWModule::ListAdd(EOAList list, EOAHandle handle, void* record) {
    return CallEntry<int32_t>(Entry(ListFirstEntry(list) + 2), kEOAFailed, handle, record);
}
int32_t CEOAWModule::ListAddDel(EOAList list, EOAHandle handle, const char* code) {
    return CallEntry<int32_t>(Entry(ListFirstEntry(list) + 3), kEOAFailed, handle, code);
}
void CEOAWModule::ListSetFieldToAll(EOAList list, EOAHandle handle) {
    CallEntry(Entry(ListFirstEntry(list) + 4), handle);
}
void CEOAWModule::ListSetSetField(EOAList list, EOAHandle handle, int32_t field) {
    CallEntry(Entry(ListFirstEntry(list) + 5), handle, field);
}
void CEOAWModule::ListRemSetField(EOAList list, EOAHandle handle, int32_t field) {
    CallEntry(Entry(ListFirstEntry(list) + 6), handle, field);
}
int32_t CEOAWModule::ListIsSetField(EOAList list, EOAHandle handle, int32_t field) {
    return CallEntry<int32_t>(Entry(ListFirstEntry(list) + 7), 0, handle, field);
}

int32_t FillInitQVXOxAPI(void* block, const char* id, const char* id2, const char* shortName) {
    return CEOAWModule::Instance().FillInitQVXOxAPI(block, id, id2, shortName);
}

int32_t GetOxaLangID(int32_t value) {
    return CEOAWModule::Instance().GetOxaLangID(value);
}
