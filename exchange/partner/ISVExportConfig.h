// The catalogue publication run for a partner program: no window, its questions answered by
// itself, its messages turned into the request's result codes, and the finished configuration
// saved into the response file instead of being uploaded to the shop.
#pragma once

#include "exchange/webshop/OxaExportConfig.h"

class COxaExportConfigISV : public COxaExportConfig {
public:
    explicit COxaExportConfigISV(const Chaine& responsePath);

    bool OnRecord(int, const Chaine&, const Chaine&, int, int) override { return true; }
    bool OnProgress(int, uint32_t, uint32_t) override { return true; }
    // The message of `messageId` kept, and its result code.
    void OnError(uint32_t messageId, const Chaine& text) override;
    // The summary of what goes; false (code 70) when nothing does.
    bool ConfirmSend(const Counts& counts) override;
    bool OnSent() override { return true; }
    bool Send(CEOAWSession& session, CEOAWConfig& config) override;

    const Chaine& GetSummary() const { return m_summary; }
    int32_t GetErrorCode() const { return m_errorCode; }

private:
    Chaine m_responsePath;
    Chaine m_summary;
    int32_t m_errorCode = 0;
};
