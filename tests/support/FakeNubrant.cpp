// The tests' stand-in for the web-shop platform's library (see FakeNubrant.h).
#include "tests/support/FakeNubrant.h"

#include <cstring>
#include <fstream>
#include <map>

using tx::test::FakeNubrantOrder;
using tx::test::FakeNubrantRecord;

namespace {

using Handle = uint32_t;
using ProgressFn = int32_t (*)(int32_t, uint32_t, uint32_t, uint32_t, uint32_t, uintptr_t);

// Answers the web-shop library's entry points from memory, logging what the program hands over and
// serving the orders a test has put in theState. A start block opens a session, a session opens a
// configuration, and lists opened on that configuration collect records. Ending the configuration
// freezes those records under a new handle, which upload and save then use. Order reading is a
// shared cursor that moves from order to line to custom value. Zero stands for a failed handle and
// is passed down from parent to child. The maps below live outside theState, so Reset leaves them
// and the handle counter as they are.
tx::test::FakeNubrantState theState;
Handle theNextHandle = 1000;
std::map<Handle, std::vector<uint8_t>> theSessions; // session -> its start block
std::map<Handle, Handle> theConfigSessions;         // configuration or finished -> session
std::map<Handle, std::string> theLists;             // list -> its name
std::map<Handle, Handle> theListConfigs;            // list -> configuration
// Holds copies taken by EOAConfigEnd, so clearing theState.added for the next configuration
// doesn't change one already finished.
std::map<Handle, std::vector<FakeNubrantRecord>> theFinished; // finished -> its records
// Counts the lines already served of the current order: 0 means none yet, and the current line is
// at index theLine - 1.
size_t theLine = 0;
size_t theValue = 0; // next custom value of the order or of its current line

// The counter starts above zero and isn't reset between tests, so a handle left from an earlier
// test doesn't match a new one.
Handle NewHandle() {
    return theNextHandle++;
}

// The records carry their own byte size in their first four bytes. The caller must have set it,
// since the copies made here rely on it.
int32_t Size(const void* record) {
    int32_t size = 0;
    std::memcpy(&size, record, 4);
    return size;
}

// Calls the session's progress function as the library reports progress.
void Progress(Handle session, int32_t step) {
    // A handle without an open session, such as one already closed, gets no report.
    auto found = theSessions.find(session);
    if (found == theSessions.end())
        return;
    ProgressFn function = nullptr;
    uintptr_t value = 0;
    // The function pointer and the caller's value are read from the copied start block at fixed
    // byte offsets, so the block's announced size must reach past the pointer at 1608. Both
    // offsets must follow the layout the program fills in.
    std::memcpy(&function, found->second.data() + 1608, sizeof function);
    std::memcpy(&value, found->second.data() + 1584, sizeof value);
    if (function == nullptr)
        return;
    // The answer is only kept for the test to read; the operation under way goes on whatever it
    // is.
    theState.progressAnswer = function(step, 1, 0, 1, 0, value);
}

// A zero parent gives a zero list. A refused configuration thus yields no products list, and that
// in turn no categories list.
Handle BeginList(Handle parent, const char* name) {
    if (parent == 0)
        return 0;
    const Handle list = NewHandle();
    theLists[list] = name;
    theListConfigs[list] = parent;
    return list;
}

int32_t EndList(Handle list) {
    // The log entry uses the name given at Begin, for example "End:products". The name stays in
    // the map after the end.
    theState.calls.push_back("End:" + theLists[list]);
    return 0;
}

// A status set by the test is returned as is and nothing is recorded. Otherwise the record's bytes
// are copied, so the caller may reuse its buffer for the next one.
int32_t AddToList(Handle list, const void* record) {
    if (theState.addStatus != 0)
        return theState.addStatus;
    const auto* bytes = static_cast<const uint8_t*>(record);
    theState.added.push_back({theLists[list], std::vector<uint8_t>(bytes, bytes + Size(record))});
    return 0;
}

// Shares addStatus with AddToList, so a test that makes additions fail makes removals fail too. A
// success is logged as "products:" followed by the code.
int32_t RemoveFromList(Handle list, const char* code) {
    if (theState.addStatus != 0)
        return theState.addStatus;
    theState.removed.push_back(theLists[list] + ":" + code);
    return 0;
}

// The target's announced size must be read before the copy, which overwrites those four bytes. The
// smaller of the two sizes wins: a source of 1355 bytes going into a target announcing 1000 gives
// 1000 bytes, and a shorter source leaves the target's tail untouched.
void CopyInto(void* target, const std::vector<uint8_t>& source) {
    const int32_t size = Size(target);
    std::memcpy(target, source.data(), std::min<size_t>(size_t(size), source.size()));
}

} // namespace

extern "C" {

// C linkage keeps the name unmangled, which lets the tests find it with dlsym. The pointer stays
// valid while the module is loaded, and Reset changes the contents, not the address.
__attribute__((visibility("default"))) tx::test::FakeNubrantState* FakeNubrantState() {
    return &theState;
}

#define FAKE_EXPORT __attribute__((visibility("default")))

FAKE_EXPORT Handle InitQVXOxAPI(void* block) {
    const auto* bytes = static_cast<const uint8_t*>(block);
    // The block is recorded before the refusal is tested, so a test can still inspect what a
    // refused session sent.
    theState.sessionBlocks.emplace_back(bytes, bytes + Size(block));
    if (theState.refuseSession)
        return 0;
    const Handle session = NewHandle();
    // The session keeps its own copy of the block, so progress still works after the test resets
    // theState.
    theSessions[session] = theState.sessionBlocks.back();
    ++theState.openSessions;
    return session;
}
FAKE_EXPORT int32_t ExitQVXOxAPI(Handle session) {
    theSessions.erase(session);
    // The count goes down without looking the handle up, so one close too many shows as a number
    // below zero.
    --theState.openSessions;
    return 0;
}
FAKE_EXPORT int32_t GetLastEOAErrorCode(Handle) {
    return 42;
}
FAKE_EXPORT const char* GetLastEOAErrorMsg(Handle) {
    // The pointer refers to the string in theState and lasts only until the test changes or resets
    // it.
    return theState.lastError.c_str();
}
FAKE_EXPORT int32_t FillInitQVXOxAPI(void*, const char* id, const char* id2, const char* name) {
    theState.identities.push_back(std::string(id) + "|" + id2 + "|" + name);
    return 0;
}
FAKE_EXPORT int32_t GetQVXOxAPIParams(Handle, void*) {
    return 0;
}
FAKE_EXPORT int32_t GetOxaLangID(int32_t value) {
    // For 0 the answer is 0x1000C, whose low 16 bits are 0x000C; the other answer, 0x40C, already
    // fits in 16 bits.
    return value == 0 ? 0x1000C : 0x40C; // more than 16 bits: the binding keeps the low half
}
FAKE_EXPORT int32_t EOAFileUploadConfig(Handle, int32_t) {
    return 0;
}
FAKE_EXPORT int32_t EOAFileUploadConfigEx(Handle finished, int32_t, int32_t) {
    // Progress is reported before the failure is tested, so a failed upload also calls the
    // function. The session is found through the finished handle, which EOAConfigEnd linked to it.
    Progress(theConfigSessions[finished], 10);
    if (theState.failUpload)
        return 0;
    theState.uploads.push_back(theFinished[finished]);
    // Success is 1 and failure 0 here, the reverse of the Add entry points, where 0 is success.
    return 1;
}
FAKE_EXPORT int32_t EOAFileSaveConfigTo(Handle finished, const char* path, int32_t) {
    theState.savedTo.push_back(path);
    // Writes a short text instead of a real configuration: three records give "3 records".
    std::ofstream(path) << theFinished[finished].size() << " records\n";
    return 0;
}
FAKE_EXPORT Handle EOAImageCreateFromFile(Handle session, const char* path, int32_t, int32_t) {
    if (session == 0)
        return 0;
    // Only the path is noted; the picture isn't opened, so it need not exist.
    theState.pictures.push_back(path);
    return NewHandle();
}
FAKE_EXPORT Handle EOAImageCreateFromDIB(Handle, int32_t, int32_t, int32_t, int32_t) {
    return 0;
}
FAKE_EXPORT void EOAImageFree(Handle) {
    theState.calls.push_back("EOAImageFree");
}
FAKE_EXPORT Handle EOAOrderBeginDownload2(Handle session, const char* from, const char* to,
                                          int32_t option, int32_t) {
    if (session == 0)
        return 0;
    theState.downloadFrom = from;
    theState.downloadTo = to;
    theState.downloadOption = option;
    // Rewinds to the first order, so a second download serves the same orders again. The line and
    // value positions are reset later, when an order is fetched.
    theState.nextOrder = 0;
    Progress(session, 12);
    return NewHandle();
}
FAKE_EXPORT void EOAOrderEndDownload(Handle) {
    theState.calls.push_back("EOAOrderEndDownload");
}
FAKE_EXPORT Handle EOAOrderBeginReadFile2(Handle session, const char* source, const char* from,
                                          const char* to, int32_t option, int32_t extra) {
    // The source is noted even when the session is zero; the remaining arguments are recorded by
    // the download entry point, so both ways of reading share the same cursor.
    theState.readSource = source;
    return EOAOrderBeginDownload2(session, from, to, option, extra);
}
FAKE_EXPORT void EOAOrderEndReadFile(Handle) {
    theState.calls.push_back("EOAOrderEndReadFile");
}
// Answers 0 for an order served, -1 when none is left and 1 for a zero reader. The reader is only
// tested against zero: two readers open at once would advance the same position.
FAKE_EXPORT int32_t EOAOrderGetNextOrder2(Handle reader, void* order, void* customer) {
    if (reader == 0)
        return 1;
    if (theState.nextOrder >= theState.orders.size())
        return -1;
    const FakeNubrantOrder& next = theState.orders[theState.nextOrder++];
    CopyInto(order, next.order);
    CopyInto(customer, next.customer);
    // A new order starts at its first line and first custom value, whatever was left unread of the
    // previous one.
    theLine = 0;
    theValue = 0;
    return 0;
}
FAKE_EXPORT int32_t EOAOrderGetNextLine(Handle reader, void* line) {
    // Before the first order is fetched, nextOrder is 0 and nextOrder - 1 would have no order to
    // point at.
    if (reader == 0 || theState.nextOrder == 0)
        return 1;
    const FakeNubrantOrder& current = theState.orders[theState.nextOrder - 1];
    if (theLine >= current.lines.size())
        return -1;
    CopyInto(line, current.lines[theLine++]);
    // The values of the line just served start from the first again.
    theValue = 0;
    return 0;
}
FAKE_EXPORT int32_t EOAOrderGetNextVarPerso(Handle reader, void* value) {
    if (reader == 0 || theState.nextOrder == 0)
        return 1;
    const FakeNubrantOrder& current = theState.orders[theState.nextOrder - 1];
    const std::vector<std::vector<uint8_t>>* values = &current.values;
    // With no line read yet, the values are the order's own; afterwards they are those of the
    // current line. After two lines theLine is 2 and lineValues[1] is used. The order's values
    // must therefore be read before its first line. A line beyond the end of lineValues has none,
    // and the answer is -1.
    if (theLine > 0)
        values = theLine <= current.lineValues.size() ? &current.lineValues[theLine - 1] : nullptr;
    if (values == nullptr || theValue >= values->size())
        return -1;
    CopyInto(value, (*values)[theValue++]);
    return 0;
}
FAKE_EXPORT int32_t EOAOrderGetSiteInfos(Handle, void*) {
    return 1;
}
FAKE_EXPORT Handle EOAConfigBegin(Handle session, int32_t) {
    if (session == 0)
        return 0;
    // The records and removals belong to one configuration at a time, so opening another discards
    // them. Uploads already recorded stay.
    theState.added.clear();
    theState.removed.clear();
    const Handle config = NewHandle();
    theConfigSessions[config] = session;
    return config;
}
FAKE_EXPORT Handle EOAConfigEnd(Handle config) {
    // A failure asked for by the test leaves no finished configuration, but the records remain in
    // theState.added.
    if (theState.failConfigEnd)
        return 0;
    const Handle finished = NewHandle();
    // Carries the session over to the new handle; without it the upload would find no progress
    // function.
    theConfigSessions[finished] = theConfigSessions[config];
    theFinished[finished] = theState.added;
    return finished;
}
FAKE_EXPORT int32_t EOAConfigCancel(Handle) {
    theState.calls.push_back("EOAConfigCancel");
    return 0;
}
FAKE_EXPORT int32_t EOAConfigDelete(Handle finished) {
    // Drops the frozen records only; an upload made earlier has its own copy in theState.uploads.
    theFinished.erase(finished);
    theState.calls.push_back("EOAConfigDelete");
    return 0;
}
FAKE_EXPORT void EOAConfigFlush(Handle) {
    theState.calls.push_back("EOAConfigFlush");
}
FAKE_EXPORT int32_t EOAUsersSetUserCount(Handle config, int32_t count) {
    // Logged with the count even when the configuration is zero and the answer is 1.
    theState.calls.push_back("EOAUsersSetUserCount:" + std::to_string(count));
    return config == 0 ? 1 : 0;
}

// The five lists: Begin, End, Add, AddDel, and the field-set entry points.
#define FAKE_LIST(End, Add, AddDel, ToAll, Set, Rem)                                               \
    FAKE_EXPORT int32_t End(Handle list) {                                                         \
        return EndList(list);                                                                      \
    }                                                                                              \
    FAKE_EXPORT int32_t Add(Handle list, void* record) {                                           \
        return AddToList(list, record);                                                            \
    }                                                                                              \
    FAKE_EXPORT int32_t AddDel(Handle list, const char* code) {                                    \
        return RemoveFromList(list, code);                                                         \
    }                                                                                              \
    FAKE_EXPORT void ToAll(Handle) {}                                                              \
    FAKE_EXPORT void Set(Handle, int32_t) {}                                                       \
    FAKE_EXPORT void Rem(Handle, int32_t) {}
// Answers 0 whatever was set before, since the field-set entry points keep nothing.
#define FAKE_IS_SET(Is)                                                                            \
    FAKE_EXPORT int32_t Is(Handle, int32_t) {                                                      \
        return 0;                                                                                  \
    }

// The exported names are spelled out because they follow no single pattern, as with
// EOAProductCategoriesEnd and EOACategoriesSetSetField. The bodies are shared: the list's name
// comes from its handle.
FAKE_LIST(EOAProductsEnd, EOAProductsAddProduct, EOAProductsAddDelProduct, EOAProductsSetFieldToAll,
          EOAProductsSetSetField, EOAProductsRemSetField)
FAKE_IS_SET(EOAProductsIsSetField)
FAKE_LIST(EOAProductCategoriesEnd, EOAProductsCategoriesAddCategory,
          EOAProductsCategoriesAddDelCategory, EOACategoriesSetFieldToAll, EOACategoriesSetSetField,
          EOACategoriesRemSetField)
FAKE_IS_SET(EOACategoriesIsSetField)
FAKE_LIST(EOAUsersEnd, EOAUsersAddUser2, EOAUsersAddDelUser, EOAUsersSetFieldToAll2,
          EOAUsersSetSetField2, EOAUsersRemSetField2)
FAKE_IS_SET(EOAUsersIsSetField2)
FAKE_LIST(EOASalesRepsEnd, EOASalesRepsAddSalesRep, EOASalesRepsAddDelSalesRep,
          EOASalesRepsSetFieldToAll, EOASalesRepsSetSetField, EOASalesRepsRemSetField)
FAKE_IS_SET(EOASalesRepsIsSetField)
FAKE_LIST(EOADiscountGridsEnd, EOADiscountGridsAddDiscountGrid, EOADiscountGridsAddDelDiscountGrid,
          EOADiscountGridsSetFieldToAll, EOADiscountGridsSetSetField, EOADiscountGridsRemSetField)
// A second build of the module lacks the last entry point bound, as an incomplete library.
#ifndef FAKE_NUBRANT_INCOMPLETE
FAKE_IS_SET(EOADiscountGridsIsSetField)
#endif

FAKE_EXPORT Handle EOAProductsBegin(Handle config, int32_t mode, int32_t middle, int32_t) {
    // Mode 1 and middle 0 are logged as "EOAProductsBegin:1,0", before the configuration is
    // tested, so a call with a zero configuration is logged too.
    theState.calls.push_back("EOAProductsBegin:" + std::to_string(mode) + "," +
                             std::to_string(middle));
    return BeginList(config, "products");
}
FAKE_EXPORT Handle EOAProductCategoriesBegin(Handle products, int32_t, int32_t) {
    // The parent is the products list, not the configuration, so the products must be opened
    // first.
    return BeginList(products, "categories");
}
FAKE_EXPORT Handle EOAUsersBegin(Handle config, int32_t, int32_t, int32_t) {
    return BeginList(config, "users");
}
FAKE_EXPORT Handle EOASalesRepsBegin(Handle config, int32_t, int32_t) {
    return BeginList(config, "salesreps");
}
FAKE_EXPORT Handle EOADiscountGridsBegin(Handle config, int32_t, int32_t) {
    return BeginList(config, "grids");
}

} // extern "C"
