// The catalogue publication with its progress dialog, its messages and the final question.
#pragma once

#include "exchange/webshop/OxaExportConfig.h"

#include <memory>

class CProgressClientIcon;
class CWnd;

class COxaExportConfigUI : public COxaExportConfig {
public:
    COxaExportConfigUI(CWnd* owner, uint16_t mode = 0);
    ~COxaExportConfigUI() override;

    // The whole publication; true when the data were sent.
    bool Run();

    bool OnRecord(int kind, const Chaine& code, const Chaine& label, int index, int total) override;
    bool OnProgress(int step, uint32_t done, uint32_t total) override;
    void OnError(uint32_t messageId, const Chaine& text) override;
    bool ConfirmSend(const Counts& counts) override;
    bool OnSent() override { return true; }

private:
    // The summary of what would be sent, and whether there is anything to ask about.
    Chaine Summary(const Counts& counts) const;

    CWnd* m_owner;
    std::unique_ptr<CProgressClientIcon> m_progress;
};
