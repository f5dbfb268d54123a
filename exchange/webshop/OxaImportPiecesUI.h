// The order download with its progress dialog, its messages, the customer assignment dialog and
// the closing summary (and the print of the documents created, when the user asks for it).
#pragma once

#include "exchange/webshop/OxaImportPieces.h"

#include <memory>

class CProgressClientIcon;
class CWnd;

class COxaImportPiecesUI : public COxaImportPieces {
public:
    explicit COxaImportPiecesUI(CWnd* owner);
    ~COxaImportPiecesUI() override;

    // The download behind its progress dialog; false after a refusal.
    bool Run(const char* source = nullptr);

    bool OnProgress(int step, uint32_t done, uint32_t total) override;
    void OnError(uint32_t messageId, const Chaine& message) override;
    int ChooseCustomer(const uint8_t* order, const uint8_t* buyer, char* code) override;
    void OnEnd(const Counts& counts, const Created& created) override;
    bool ConfirmNewAddresses(const Chaine& question) override;

private:
    CWnd* m_owner;
    std::unique_ptr<CProgressClientIcon> m_progress;
};
