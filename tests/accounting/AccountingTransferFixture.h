// The accounting transfer through the program's start: a new dossier opened by the program with
// the accounting transfer installed, documents and payments written as the program writes them,
// the transfer run by the menu command through its scripted dialog, and the text file it writes
// read back.
#pragma once

#include "accounting/transfer/PieceNonTransferes.h"
#include "accounting/transfer/TransfertComptaDlg.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WndBridge.h"
#include "shell/app/InstallAccounting.h"
#include "shell/frame/MainFrame.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CBanque.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TransferDialogScript.h"
#include "windows/controls/DateEdits.h"

#include <QApplication>

#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace tx::test {

constexpr unsigned kTransfertCommand = 5755;

// One entry line of the text file, as written.
struct TransferLine {
    std::string date, journal, account, label, reference, sense, currency;
    int64_t cents = 0;
};

class AccountingTransferTest : public DocumentPrintTest {
protected:
    void BeforeStart() override { tx::shell::InstallAccounting(*m_app); }
    void TearDown() override {
        CTarlenApp::SetAccountingCommands(nullptr);
        DocumentPrintTest::TearDown();
    }

    // The user runs the transfer of the period on `sides` (the check boxes) into the file
    // `file`; the dialog's and the file chooser's answers are scripted.
    std::string RunTransfer(std::vector<UINT> sides, const char* start = "01/02/2026",
                            const char* end = "28/02/2026",
                            std::function<int(CWnd&)> leftOut = nullptr) {
        const std::string file =
            m_transferFile.empty() ? (m_folder / "transfert.txt").string() : m_transferFile;
        tx::ui::ModalScript script;
        script.ExpectDialog(CTransfertComptaDlg::IDD, [&](CWnd& dialog) {
            FillTransferDialog(dialog, sides, start, end);
            return IDOK;
        });
        script.ExpectDialog(CFileDialog::kTemplateId, [&file](CWnd& w) {
            dynamic_cast<CFileDialog&>(w).SetPathName(file);
            return IDOK;
        });
        if (leftOut)
            script.ExpectDialog(CPieceNonTransferes::kTitre, leftOut);
        for (const auto& [id, answer] : m_laterDialogs)
            script.ExpectDialog(id, answer);
        // Another format than the first is chosen among all those Ctrl lists.
        tx::ui::SetKeyModifiers(m_transferType >= 0, false, false);
        m_app->GetMainFrame()->OnCmdMsg(kTransfertCommand, CN_COMMAND, nullptr, nullptr);
        tx::ui::SetKeyModifiers(false, false, false);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
        return file;
    }

    // The user sets the period and ticks `sides` in the transfer dialog, and chooses the
    // format m_transferType.
    void FillTransferDialog(CWnd& dialog, const std::vector<UINT>& sides, const char* start,
                            const char* end) {
        tx::test::FillTransferDialog(dialog, sides, start, end, m_transferType);
    }

    // The entries of the transfer dialog that `open` opens, sent to `command` of OK's
    // drop-down once `fill` set the dialog.
    void PrintTransfer(const std::function<void()>& open, const std::function<void(CWnd&)>& fill,
                       UINT command) {
        tx::ui::ModalScript script;
        script
            .ExpectDialog(CTransfertComptaDlg::IDD,
                          [&fill](CWnd& dialog) {
                              fill(dialog);
                              DropMenu(dialog, IDOK);
                              return IDCANCEL;
                          })
            .ExpectMenu(command);
        open();
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    // The same sent to a PDF; the PDF's text.
    std::string PrintTransferPdf(const std::function<void()>& open,
                                 const std::function<void(CWnd&)>& fill) {
        KeepPdfsInFolder();
        const std::filesystem::path pdf = m_folder / "Aper\xC3\xA7u du transfert comptable.pdf";
        std::filesystem::remove(pdf);
        PrintTransfer(open, fill, CTransfertComptaDlg::kPdf);
        return PdfText(pdf);
    }

    // Whether `text` holds `steps` in that order (a failure names the first missing).
    static ::testing::AssertionResult InOrder(const std::string& text,
                                              const std::vector<std::string>& steps) {
        size_t at = 0;
        for (const std::string& step : steps) {
            const size_t found = text.find(step, at);
            if (found == std::string::npos)
                return ::testing::AssertionFailure() << step << " missing after " << at;
            at = found + step.size();
        }
        return ::testing::AssertionSuccess();
    }
    // The line of `text` from the first `start` to its end.
    static std::string LineFrom(const std::string& text, const std::string& start) {
        const size_t from = text.find(start);
        return from == std::string::npos ? std::string()
                                         : text.substr(from, text.find('\n', from) - from);
    }

    // The file the user chooses; empty: transfert.txt in the test's folder.
    std::string m_transferFile;
    // The transfer type chosen; -1: the first listed.
    int m_transferType = -1;
    // The dialogs expected after the transfer's own, with their answers.
    std::vector<std::pair<UINT, std::function<int(CWnd&)>>> m_laterDialogs;

    static std::vector<std::string> FileLines(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> lines;
        const std::string all = text.str();
        for (size_t at = 0, next; at < all.size(); at = next + 2) {
            next = all.find("\r\n", at);
            if (next == std::string::npos)
                break;
            lines.push_back(all.substr(at, next - at));
        }
        return lines;
    }

    // The entry lines of the file (after its two information lines).
    static std::vector<TransferLine> Entries(const std::string& file) {
        std::vector<TransferLine> entries;
        const std::vector<std::string> lines = FileLines(file);
        for (size_t i = 2; i < lines.size(); ++i) {
            std::vector<std::string> fields;
            std::string field;
            bool quoted = false;
            for (const char c : lines[i]) {
                if (c == '"')
                    quoted = !quoted;
                else if (c == ',' && !quoted) {
                    fields.push_back(field);
                    field.clear();
                } else
                    field += c;
            }
            fields.push_back(field);
            EXPECT_EQ(fields.size(), 11u) << lines[i];
            if (fields.size() != 11)
                continue;
            TransferLine e{fields[1], fields[2], fields[3], fields[5],
                           fields[6], fields[8], fields[10]};
            e.cents = std::llround(std::stod(fields[7]) * 100);
            entries.push_back(e);
        }
        return entries;
    }

    // A customer payment of `amount` by `method`, in remittance RB3 of 6 February when
    // `remitted`; its position.
    static int32_t Payment(int32_t number, const char* method, double amount, bool remitted) {
        CPaiement payments;
        payments.InitBuffer();
        tx::rec::Paiement p = payments.Rec();
        p.SetCote(0);
        p.SetCodeTiers("CLI0042");
        p.SetNumPaiement(number);
        p.SetCodeModeRegl(method);
        p.SetDatePaiement(EDate(5, 2, 2026));
        p.SetLibelle("Cheque");
        p.SetMontant(amount);
        p.SetMontantDevise(amount);
        p.SetCodeDevise("EUR");
        p.SetCodeDeviseRef("EUR");
        if (remitted) {
            p.SetRemisEnBanque(1);
            p.SetDate2(EDate(6, 2, 2026));
            p.SetPrefixePaiement("RB");
            p.SetNumeroPaiement(3);
            p.SetCodeBanqueRemise("BNP");
        }
        return payments.GDataTable::Insert();
    }
    // A down payment of `net` and `vat` (VAT code `code` at `rate`) on the document `key`, from
    // which the down-payment invoice FA<10 + its number> was made; the document's totals then
    // take it.
    static void DownPayment(const sPieceKey& key, int code, double rate, double net, double vat) {
        CPaiement payments;
        payments.InitBuffer();
        tx::rec::Paiement p = payments.Rec();
        p.SetCodeTiers("CLI0042");
        p.SetNumPaiement(1000 + key.numero);
        p.SetTypePiece(key.type);
        p.SetPrefixe(key.Prefixe());
        p.SetNumero(key.numero);
        p.SetDatePaiement(EDate(1, 2, 2026));
        p.SetMontant(net + vat);
        p.SetMontantDevise(net + vat);
        p.SetAcompte(1);
        p.SetPrefixeAcompte("FA");
        p.SetNumeroAcompte(10 + key.numero);
        p.SetCodeTVAAcompte(uint8_t(code));
        p.SetTauxTVAAcompte(rate);
        p.SetAcompteHT(net);
        p.SetTVAAcompte(vat);
        ASSERT_GE(payments.GDataTable::Insert(), 0);
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(key), 0);
        ASSERT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
    }
    // The company record, changed by `change` and written.
    template <class Change> static void ChangeCompany(Change change) {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        change(company.Rec());
        ASSERT_GE(company.GDataTable::Update(), 0);
    }
    // Customer CLI0042 on its account 411martin; methods CHQ (journal CH) and VIR (no journal)
    // on account 5112; bank BNP (journal BQ, account 512000).
    static void CustomerMethodsAndBank() {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("CLI0042");
        customers.Rec().SetsCliRaisonSoc("Boulangerie Martin");
        customers.Rec().SetCompteComptable("411martin");
        ASSERT_GE(customers.GDataTable::Insert(), 0);
        CModeRegl methods;
        for (const auto& [code, journal] : {std::pair{"CHQ", "CH"}, std::pair{"VIR", ""}}) {
            methods.InitBuffer();
            methods.Rec().SetCodeModeRegl(code);
            methods.Rec().SetLibelle(code);
            methods.Rec().SetCompteEncaissement("5112");
            methods.Rec().SetJournalEncaissement(journal);
            ASSERT_GE(methods.GDataTable::Insert(), 0);
        }
        CBanque banks;
        banks.InitBuffer();
        banks.Rec().SetCodeBanque("BNP");
        banks.Rec().SetCodeJournal("BQ");
        banks.Rec().SetCompteComptable("512000");
        ASSERT_GE(banks.GDataTable::Insert(), 0);
    }
    // A due date of `amount` at `date` for the document `key`.
    static void DueDate(const sPieceKey& key, EDate date, double amount) {
        CGEcheance dueDates;
        dueDates.InitBuffer();
        tx::rec::GEcheance e = dueDates.Rec();
        std::memcpy(e.Data(), &key, sizeof key);
        e.SetCodeTiers("CLI0042");
        e.SetDateEcheance(date);
        e.SetMontant(amount);
        e.SetMontantDevise(amount);
        dueDates.SetNextNumLigne(key.type, false);
        EXPECT_GE(dueDates.Insert(), 0);
    }
    static uint8_t PaymentState(int32_t pos) {
        CPaiement payments;
        return payments.RePos(pos) >= 0 ? payments.Rec().Comptabilise() : 255;
    }
    static uint8_t AccountingState(const sPieceKey& key) {
        CPiece pieces;
        return pieces.GetEqualPiece(key) >= 0 ? pieces.Rec().EtatTransfert() : 255;
    }
    static double NetTTC(const sPieceKey& key) {
        CPiece pieces;
        return pieces.GetEqualPiece(key) >= 0 ? pieces.Rec().NetTTC() : 0;
    }
    // Debits less credits of each document reference, in cents.
    static std::map<std::string, int64_t> Balances(const std::vector<TransferLine>& entries) {
        std::map<std::string, int64_t> balances;
        for (const TransferLine& e : entries)
            balances[e.reference] += e.sense == "D" ? e.cents : -e.cents;
        return balances;
    }
};

} // namespace tx::test
