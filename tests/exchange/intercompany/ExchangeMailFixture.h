// The exchange mail road through the program's start: a customer with a mail address, four
// March invoices FC 71001 ... 71004 to send, the exchange commands installed and the user's
// exchange settings ("EToE") cleared before and after each test.
#pragma once

#include "documents/CPiece.h"
#include "exchange/intercompany/ProgramExchange.h"
#include "shell/app/InstallExchange.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/MailServerSettings.h"

#include <string>
#include <vector>

namespace tx::test {

class ExchangeMailFixture : public DocListsFixture {
protected:
    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallExchange();
    }
    void SetUp() override {
        DocListsFixture::SetUp();
        ASSERT_GE(AddMailCustomer(), 0);
        for (int32_t number = 71001; number <= 71004; ++number)
            Make(tx::documents::kFacture, "FC", number, {int(number - 71000), 3, 2026});
        ERegKey(kRegAppUser, "EToE").Delete();
    }
    void TearDown() override {
        CTarlenApp::SetExchangeCommands(nullptr);
        CDocListView::SetExchangeSender(nullptr);
        CMainFrame::SetMailCheck(nullptr, nullptr);
        ERegKey(kRegAppUser, "EToE").Delete();
        DocListsFixture::TearDown();
    }

    // The sent-by-exchange flag of each invoice 71001 ... 71004 (-1: not found).
    static std::vector<int> Flags() {
        std::vector<int> flags;
        for (int32_t number = 71001; number <= 71004; ++number) {
            sPieceKey key;
            key.type = tx::documents::kFacture;
            key.SetPrefixe("FC");
            key.numero = number;
            CPiece piece;
            flags.push_back(piece.GetEqualPiece(key) >= 0 ? piece.Rec().EnvoyeEchange() : -1);
        }
        return flags;
    }
    // A value kept under the user's exchange settings.
    static std::string Stored(const char* value) {
        return ERegValue(ERegKey(kRegAppUser, "EToE"), value).Get(Chaine()).c_str();
    }
};

} // namespace tx::test
