// A catalogue configuration, its lists and its pictures over the platform's library.
#include "platform/webshop/EOAWConfig.h"

using tx::webshop::EOAList;
using tx::webshop::kEOAFailed;

namespace {

CEOAWModule& EOA() {
    return CEOAWModule::Instance();
}

} // namespace

int32_t CEOAWListBase::End() {
    if (m_handle == 0)
        return 0;
    const int32_t status = EOA().ListEnd(m_list, m_handle);
    m_handle = 0;
    return status;
}

int32_t CEOAWListBase::Add(void* record) {
    return m_handle == 0 ? kEOAFailed : EOA().ListAdd(m_list, m_handle, record);
}

int32_t CEOAWListBase::AddDel(const char* code) {
    return m_handle == 0 ? kEOAFailed : EOA().ListAddDel(m_list, m_handle, code);
}

CEOAWProductCategories::CEOAWProductCategories(EOAHandle products, int32_t a, int32_t b)
    : CEOAWList(EOAList::Categories, EOA().ListBegin(EOAList::Categories, products, a, b)) {}

CEOAWProducts::CEOAWProducts(EOAHandle config, int32_t a, int32_t b)
    : CEOAWList(EOAList::Products, EOA().ListBegin(EOAList::Products, config, a, b)) {}

CEOAWProducts::~CEOAWProducts() {
    End();
}

int32_t CEOAWProducts::CloseCategories() {
    if (!m_categories)
        return 0;
    const int32_t status = m_categories->End();
    m_categories.reset();
    return status;
}

CEOAWProductCategories* CEOAWProducts::BeginCategories(int32_t a, int32_t b) {
    if (CloseCategories() != 0)
        return nullptr;
    m_categories = std::make_unique<CEOAWProductCategories>(m_handle, a, b);
    return m_categories.get();
}

int32_t CEOAWProducts::EndCategories(CEOAWProductCategories* list) {
    if (list == nullptr || list != m_categories.get())
        return kEOAFailed;
    return CloseCategories();
}

int32_t CEOAWProducts::End() {
    if (const int32_t status = CloseCategories(); status != 0)
        return status;
    return CEOAWListBase::End();
}

CEOAWUsers::CEOAWUsers(EOAHandle config, int32_t a, int32_t b, int32_t c)
    : CEOAWList(EOAList::Users, EOA().ListBegin(EOAList::Users, config, a, b, c)) {}

CEOAWSalesReps::CEOAWSalesReps(EOAHandle config, int32_t a, int32_t b)
    : CEOAWList(EOAList::SalesReps, EOA().ListBegin(EOAList::SalesReps, config, a, b)) {}

CEOAWDiscountGrids::CEOAWDiscountGrids(EOAHandle config, int32_t a, int32_t b)
    : CEOAWList(EOAList::DiscountGrids, EOA().ListBegin(EOAList::DiscountGrids, config, a, b)) {}

CEOAWConfig::CEOAWConfig(const CEOAWSession& session, int32_t mode)
    : m_handle(EOA().EOAConfigBegin(session.GetHandle(), mode)) {}

CEOAWConfig::~CEOAWConfig() {
    End();
    if (m_handle != 0)
        EOA().EOAConfigCancel(m_handle);
    else if (m_finished != 0)
        EOA().EOAConfigDelete(m_finished);
}

int32_t CEOAWConfig::CloseList() {
    if (!m_list)
        return 0;
    const int32_t status = m_list->End();
    m_list.reset();
    return status;
}

template <class List, class... Options> List* CEOAWConfig::BeginList(Options... options) {
    if (CloseList() != 0)
        return nullptr;
    auto list = std::make_unique<List>(m_handle, options...);
    List* opened = list.get();
    m_list = std::move(list);
    return opened;
}

CEOAWProducts* CEOAWConfig::BeginProducts(int32_t a, int32_t b) {
    return BeginList<CEOAWProducts>(a, b);
}
CEOAWUsers* CEOAWConfig::BeginUsers(int32_t a, int32_t b, int32_t c) {
    return BeginList<CEOAWUsers>(a, b, c);
}
CEOAWSalesReps* CEOAWConfig::BeginSalesReps(int32_t a, int32_t b) {
    return BeginList<CEOAWSalesReps>(a, b);
}
CEOAWDiscountGrids* CEOAWConfig::BeginDiscountGrids(int32_t a, int32_t b) {
    return BeginList<CEOAWDiscountGrids>(a, b);
}

int32_t CEOAWConfig::EndList(CEOAWListBase* list) {
    if (list == nullptr || list != m_list.get())
        return kEOAFailed;
    return CloseList();
}

int32_t CEOAWConfig::SetUserCount(int32_t count) {
    return m_handle == 0 ? kEOAFailed : EOA().EOAUsersSetUserCount(m_handle, count);
}

int32_t CEOAWConfig::End() {
    const int32_t status = CloseList();
    if (m_handle == 0)
        return status;
    m_finished = EOA().EOAConfigEnd(m_handle);
    if (m_finished == 0)
        return kEOAFailed; // still cancellable by the destructor
    m_handle = 0;
    return status;
}

int32_t CEOAWConfig::Upload(int32_t a, int32_t b) {
    if (End() != 0 || m_finished == 0)
        return 0;
    return EOA().EOAFileUploadConfigEx(m_finished, a, b);
}

int32_t CEOAWConfig::SaveTo(const char* path, int32_t a) {
    if (End() != 0 || m_finished == 0)
        return kEOAFailed;
    return EOA().EOAFileSaveConfigTo(m_finished, path, a);
}

void CEOAWConfig::Flush() {
    CloseList();
    EOA().EOAConfigFlush(m_handle);
}

CEOAWImage::~CEOAWImage() {
    Free();
}

void CEOAWImage::Free() {
    if (m_handle != 0)
        EOA().EOAImageFree(m_handle);
    m_handle = 0;
}

CEOAWImage::EOAHandle CEOAWImage::CreateFromFile(const CEOAWSession& session, const char* path,
                                                 int32_t a, int32_t b) {
    Free();
    m_handle = EOA().EOAImageCreateFromFile(session.GetHandle(), path, a, b);
    return m_handle;
}

CEOAWImage::EOAHandle CEOAWImage::CreateFromDIB(const CEOAWSession& session, int32_t a, int32_t b,
                                                int32_t c, int32_t d) {
    Free();
    m_handle = EOA().EOAImageCreateFromDIB(session.GetHandle(), a, b, c, d);
    return m_handle;
}
