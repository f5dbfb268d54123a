// The order reader over the platform's library.
#include "platform/webshop/EOAWOrders.h"

CEOAWOrders::CEOAWOrders(const CEOAWSession& session, const char* from, const char* to,
                         int32_t option, const char* source, int32_t extra)
    : m_readsFile(source != nullptr && *source != '\0') {
    CEOAWModule& module = CEOAWModule::Instance();
    m_handle =
        m_readsFile
            ? module.EOAOrderBeginReadFile2(session.GetHandle(), source, from, to, option, extra)
            : module.EOAOrderBeginDownload2(session.GetHandle(), from, to, option, extra);
}

CEOAWOrders::~CEOAWOrders() {
    if (m_handle == 0)
        return;
    if (m_readsFile)
        CEOAWModule::Instance().EOAOrderEndReadFile(m_handle);
    else
        CEOAWModule::Instance().EOAOrderEndDownload(m_handle);
}

int32_t CEOAWOrders::GetNextOrder(void* order, void* customer) {
    return CEOAWModule::Instance().EOAOrderGetNextOrder2(m_handle, order, customer);
}

int32_t CEOAWOrders::GetNextLine(void* line) {
    return CEOAWModule::Instance().EOAOrderGetNextLine(m_handle, line);
}

int32_t CEOAWOrders::GetNextVarPerso(void* value) {
    return CEOAWModule::Instance().EOAOrderGetNextVarPerso(m_handle, value);
}

int32_t CEOAWOrders::GetSiteInfos(void* record) {
    return CEOAWModule::Instance().EOAOrderGetSiteInfos(m_handle, record);
}
