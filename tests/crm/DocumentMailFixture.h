// The sales list's documents sent by e-mail through the program's start, as a user sends them:
// "En&voi par e-mail..." on an invoice of March, the send dialog worked by the test. Two
// invoices of March for Boulangerie Martin, whose first contact has an e-mail address.
#pragma once

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "crm/letters/FaxPiecesDlg.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallLetters.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tx::test {

class DocumentMailFixture : public DocListsFixture {
protected:
    static constexpr unsigned kInvoices = 6217;

    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallLetters();
    }
    void SetUp() override {
        DocListsFixture::SetUp();
        ASSERT_GE(AddMailCustomer(), 0);
        ASSERT_GE(AddMailContact(), 0);
        m_march = {Make(tx::documents::kFacture, "FC", 71001, {3, 3, 2026}),
                   Make(tx::documents::kFacture, "FC", 71002, {4, 3, 2026})};
    }
    // "En&voi par e-mail..." on `document` of the invoices of March, the send dialog worked by
    // `act` before "&Envoyer"; `nested` expects the modals `act` opens.
    std::string SendByMail(const char* document, std::function<void(CWnd&)> act,
                           std::function<void(tx::ui::ModalScript&)> nested = {}) {
        CDocListView* list = ActiveList();
        if (list == nullptr)
            list = OpenList(kInvoices);
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return "no list";
        TypePeriod(*list, "01/03/2026", "31/03/2026");
        Select(*list, {document});
        tx::ui::ModalScript script;
        script.ExpectDialog(CFaxPiecesDlg::kTemplate, [act](CWnd& dialog) {
            Pump();
            act(dialog);
            Click(dialog, CFaxPiecesDlg::kEnvoyer);
            return IDCANCEL;
        });
        if (nested)
            nested(script);
        list->SendMessage(WM_COMMAND, CDocListView::ID_SEND_MAIL);
        return script.Verify();
    }
    // The invoice's file made for the e-mail, sent or not, does not stay in the temporary
    // folder.
    static void ExpectNoDocumentLeft() {
        for (const auto& entry :
             std::filesystem::directory_iterator(tx::core::NativePath(GetTempDirectory())))
            EXPECT_EQ(entry.path().filename().string().find("71001"), std::string::npos)
                << entry.path();
    }

    // FC 71001 and FC 71002.
    std::vector<sPieceKey> m_march;
};

} // namespace tx::test
