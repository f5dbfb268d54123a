// A reader of the orders of the web-shop platform: downloaded for a period, or read from a file
// (the source) by the file variants of the download.
#pragma once

#include "platform/webshop/EOAWSession.h"

namespace tx::webshop {
inline constexpr int kOrderRecordSize = 6731;
inline constexpr int kOrderCustomerSize = 1355;
inline constexpr int kOrderLineSize = 1007;
inline constexpr int kOrderValueSize = 1188;
} // namespace tx::webshop

class CEOAWOrders {
public:
    using EOAHandle = tx::webshop::EOAHandle;

    // Without a source (null or empty) the orders of the period are downloaded.
    CEOAWOrders(const CEOAWSession& session, const char* from, const char* to, int32_t option,
                const char* source, int32_t extra);
    ~CEOAWOrders();
    CEOAWOrders(const CEOAWOrders&) = delete;
    CEOAWOrders& operator=(const CEOAWOrders&) = delete;

    EOAHandle GetHandle() const { return m_handle; }
    // 0 a record was read, -1 no more, -2 cancelled, anything else a failure.
    int32_t GetNextOrder(void* order, void* customer);
    int32_t GetNextLine(void* line);
    int32_t GetNextVarPerso(void* value);
    int32_t GetSiteInfos(void* record);

private:
    EOAHandle m_handle = 0;
    bool m_readsFile = false;
};
