// A recorded transfer sent again from the transfer history: the history list the menu opens, the
// transfer dialog on the recorded transfer, the file written again from the saved entries.
#include "tests/accounting/AccountingTransferFixture.h"

#include "accounting/transfer/RetransfertCompta.h"
#include "accounting/transfer/TransfertComptaRSDlg.h"
#include "core/Cp1252.h"
#include "dictionary/rec/Codejal.h"
#include "dictionary/rec/LigGrilles.h"
#include "dossier/AppContext.h"
#include "lists/grid/GridData.h"
#include "lists/program/ProgramList.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportPages.h"
#include "print/framework/PrintDoc.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/InstallListWindows.h"
#include "tables/accounting/CAnalytiquesCompta.h"
#include "tables/accounting/CCopiesTransfert.h"
#include "tables/accounting/CHistoTransfertsCompta.h"

#include <algorithm>
#include <cstring>

namespace tx::test {
namespace {

constexpr unsigned kHistoriqueTransferts = 20820, kRelancerTransfert = 20824,
                   kRelancerVersCabinet = 20825;

class TransferHistoryTest : public AccountingTransferTest {
protected:
    void BeforeStart() override {
        AccountingTransferTest::BeforeStart();
        tx::shell::InstallListWindows(*m_app);
    }
    void TearDown() override {
        CTarlenApp::SetListWindows(nullptr);
        AccountingTransferTest::TearDown();
    }

    // The history list the menu opens.
    CBrowseViewTarlen* HistoryList() {
        m_app->GetMainFrame()->OnCmdMsg(kHistoriqueTransferts, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? dynamic_cast<CBrowseViewTarlen*>(child->GetActiveView()) : nullptr;
    }

    struct RecordedEntry {
        const char* account;
        const char* currency;
        double debit, credit;
        const char* grid1 = "";
        const char* grid2 = "";
    };
    // The settings of a transfer of sales.
    static sParamTransfert SalesSettings() {
        sParamTransfert settings;
        settings.options[0] = 1;
        return settings;
    }
    // A transfer of sales recorded in `histo` (opened with the settings) with `entries` in the
    // sales journal.
    static void RecordTransfer(CHistoTransfertsCompta& histo,
                               const std::vector<RecordedEntry>& entries) {
        ASSERT_GE(histo.AddTransfert(SalesSettings()), 0);
        for (const RecordedEntry& e : entries) {
            std::vector<unsigned char> record(tx::rec::Transfert::kBufferLength, 0);
            tx::rec::Transfert entry(record.data());
            entry.SetJournal("VE");
            entry.SetCompte(e.account);
            entry.SetDevise(e.currency);
            entry.SetDebit(e.debit);
            entry.SetCredit(e.credit);
            entry.SetSection1(e.grid1);
            entry.SetSection2(e.grid2);
            ASSERT_GE(CEcrituresCompta().AjouteEcriture(record.data() + 4, histo), 0);
        }
    }
    // The recorded transfer opened from the history list, its entries sent to a PDF; the PDF's
    // text.
    std::string PrintRecordedTransfer() {
        CBrowseViewTarlen* list = HistoryList();
        EXPECT_NE(list, nullptr);
        if (list == nullptr)
            return {};
        list->Grid().GotoRow(0);
        return PrintTransferPdf([list] { list->SendMessage(WM_COMMAND, ID_GRID_OPEN); },
                                [](CWnd&) { QApplication::processEvents(); });
    }
};

bool Checked(CWnd& dialog, UINT id) {
    return dialog.GetDlgItem(int(id))->SendMessage(BM_GETCHECK) == 1;
}

// A run sent again from its history writes the same entries and due dates, to the cent, and
// posts nothing twice: no new history, no new copies, nothing marked, and an invoice entered
// since in the same period is not taken. The invoice left out first leaves a gap in the run's
// numbering of its entries, which the due dates follow.
TEST_F(TransferHistoryTest, ARecordedTransferSentAgainWritesTheSameEntriesAndPostsNothingTwice) {
    m_date = EDate(2, 2, 2026);
    Invoice(9, {{"", "Prestation", 1, 40, 0}});
    m_date = EDate(3, 2, 2026);
    Invoice(1, {{"VIS12", "Vis", 3, 10.335, 1}, {"LIV", "Livre", 2, 12.5, 2}});
    const sPieceKey second = Invoice(2, {{"VIS12", "Vis", 1, 99.99, 1}});
    DueDate(second, EDate(20, 3, 2026), NetTTC(second));
    m_date = EDate(10, 2, 2026);
    Document(tx::documents::kFactureFournisseur, "AC", 7, {{"VIS12", "Vis", 10, 4.125, 1}});
    const std::vector<std::string> sent =
        FileLines(RunTransfer({CTransfertComptaDlg::kVentes, CTransfertComptaDlg::kAchats},
                              "01/02/2026", "28/02/2026", [](CWnd&) { return IDOK; }));
    const auto due = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("\"FC2\"") != std::string::npos &&
                   line.find(",200326,") != std::string::npos;
        });
    };
    EXPECT_EQ(due(sent), 1);
    ASSERT_GT(sent.size(), 2u);
    const int64_t copies = CEcrituresCompta().GetNbDatas(true);
    const sPieceKey since = Invoice(3, {{"VIS12", "Vis", 1, 5, 1}});
    m_boxes.shown.clear();

    CBrowseViewTarlen* list = HistoryList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Grid().GetGridData()->GetRowsLoaded(), 1);
    list->Grid().GotoRow(0);
    const std::string again = (m_folder / "encore.txt").string();
    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [](CWnd& dialog) {
        QApplication::processEvents();
        // The recorded period and kinds, shown and fixed.
        EXPECT_EQ(dialog.GetDlgItemText(25265), "01/02/2026");
        EXPECT_EQ(dialog.GetDlgItemText(25267), "28/02/2026");
        EXPECT_FALSE(dialog.GetDlgItem(25265)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(25379)->IsWindowVisible());
        EXPECT_TRUE(Checked(dialog, CTransfertComptaDlg::kVentes));
        EXPECT_TRUE(Checked(dialog, CTransfertComptaDlg::kAchats));
        EXPECT_FALSE(Checked(dialog, CTransfertComptaDlg::kPaiementsClients));
        EXPECT_FALSE(dialog.GetDlgItem(CTransfertComptaDlg::kVentes)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(CTransfertComptaDlg::kRetransfert)->IsWindowEnabled());
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        return IDOK;
    });
    script.ExpectDialog(CFileDialog::kTemplateId, [&again](CWnd& w) {
        dynamic_cast<CFileDialog&>(w).SetPathName(again);
        return IDOK;
    });
    list->SendMessage(WM_COMMAND, kRelancerTransfert);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");

    const std::vector<std::string> resent = FileLines(again);
    EXPECT_EQ(
        std::vector<std::string>(resent.begin() + std::min<size_t>(2, resent.size()), resent.end()),
        std::vector<std::string>(sent.begin() + 2, sent.end()));
    EXPECT_EQ(due(resent), 1);
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{tx::core::Utf8ToCp1252Lossy(
                                 std::to_string(copies) + " écritures générées")});
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1);
    EXPECT_EQ(CEcrituresCompta().GetNbDatas(true), copies);
    EXPECT_EQ(AccountingState(since), 0);
}

// Opening a recorded transfer (Enter, a double click) prints it as it was: every format is
// listed and the recorded one, offered only with Ctrl, is shown fixed, and OK reads "Aperçu".
// "Relancer le transfert en comptabilité" lets the format be chosen among those offered;
// "Relancer le transfert vers l'expert-comptable" opens the accountant exchange's dialog on it,
// once the exchange is installed.
TEST_F(TransferHistoryTest, TheRelaunchModesKeepOrOfferTheRecordedFormat) {
    constexpr int kCoala = 7; // a format listed only with Ctrl held
    sParamTransfert settings;
    settings.parametre3 = kCoala;
    settings.options[0] = 1;
    CHistoTransfertsCompta histo(settings);
    ASSERT_GE(histo.AddTransfert(settings), 0);
    CBrowseViewTarlen* list = HistoryList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Grid().GetGridData()->GetRowsLoaded(), 1);
    list->Grid().GotoRow(0);

    const struct {
        UINT command;
        bool printOnly;
        int format;
    } cases[] = {{ID_GRID_OPEN, true, kCoala}, {kRelancerTransfert, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        tx::ui::ModalScript script;
        script.ExpectDialog(CTransfertComptaDlg::IDD, [&c](CWnd& dialog) {
            QApplication::processEvents();
            auto* formats =
                dynamic_cast<CComboBox*>(dialog.GetDlgItem(CTransfertComptaDlg::kTypes));
            EXPECT_NE(formats, nullptr);
            if (formats == nullptr)
                return IDCANCEL;
            EXPECT_EQ(int(formats->GetItemData(formats->GetCurSel())), c.format);
            EXPECT_EQ(formats->IsWindowEnabled() == FALSE, c.printOnly);
            EXPECT_EQ(dialog.GetDlgItemText(IDOK) == "Aper\xe7u", c.printOnly)
                << dialog.GetDlgItemText(IDOK).c_str();
            EXPECT_TRUE(Checked(dialog, CTransfertComptaDlg::kVentes));
            return IDCANCEL;
        });
        list->SendMessage(WM_COMMAND, c.command);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    m_boxes.shown.clear();
    list->SendMessage(WM_COMMAND, kRelancerVersCabinet);
    QApplication::processEvents();
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find(tx::core::Utf8ToCp1252Lossy("n'est pas installé")),
              std::string::npos);

    std::filesystem::create_directories(m_folder / "cabinet");
    ERegKey key(kRegLocalMachine, "Corvalis");
    key.Create();
    ERegValue(key, "DossierEchange").Set(Chaine((m_folder / "cabinet").c_str()));
    tx::ui::ModalScript installed;
    installed.ExpectDialog(CTransfertComptaRSDlg::IDD, [](CWnd& dialog) {
        QApplication::processEvents();
        EXPECT_TRUE(Checked(dialog, CTransfertComptaDlg::kVentes));
        EXPECT_FALSE(dialog.GetDlgItem(CTransfertComptaDlg::kVentes)->IsWindowEnabled());
        return IDCANCEL;
    });
    list->SendMessage(WM_COMMAND, kRelancerVersCabinet);
    QApplication::processEvents();
    EXPECT_EQ(installed.Verify(), "");
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1) << "nothing sent, nothing recorded";
}

// OK of a recorded transfer opened from the list previews its entries as they were recorded,
// with their totals to the cent; nothing is sent, recorded or reloaded into the history.
TEST_F(TransferHistoryTest, OpeningARecordedTransferPreviewsItsEntriesAndSendsNothing) {
    CHistoTransfertsCompta histo(SalesSettings());
    RecordTransfer(histo, {{"411MARTIN", "EUR", 120.45, 0}, {"706", "EUR", 0, 120.45}});
    const int64_t copies = CEcrituresCompta().GetNbDatas(true);
    CBrowseViewTarlen* list = HistoryList();
    ASSERT_NE(list, nullptr);
    list->Grid().GotoRow(0);

    tx::ui::ModalScript script;
    script.ExpectDialog(CTransfertComptaDlg::IDD, [](CWnd& dialog) {
        QApplication::processEvents();
        dialog.SendMessage(WM_COMMAND, IDOK);
        // The preview OK asked for, once the dialog's queue runs.
        QApplication::processEvents();
        return IDCANCEL;
    });
    list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");

    CDocTemplate* previews = m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Print);
    ASSERT_NE(previews, nullptr);
    ASSERT_EQ(previews->GetDocuments().size(), 1u);
    auto* preview = dynamic_cast<CPrintDoc*>(previews->GetDocuments().front());
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->GetPages(), nullptr);
    const std::string text = preview->GetPages()->AllText();
    EXPECT_TRUE(InOrder(text, {"Journal VE", "411MARTIN", "120,45", "706", "120,45",
                               "Total journal VE", "120,45", "120,45", "Total devise EUR"}))
        << text;
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{});
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1);
    EXPECT_EQ(CEcrituresCompta().GetNbDatas(true), copies);
}

// A recorded transfer printed from the dialog its history opens: one journal in two
// currencies closes the first currency with the journal's and the currency's totals and heads
// the journal again; an entry's analytic lines give a sub-total per analytic account, its axes
// apart, to the cent; an entry without analytic lines has no breakdown.
TEST_F(TransferHistoryTest, ARecordedTransferPrintsItsCurrenciesAndAnalyticBreakdown) {
    CHistoTransfertsCompta histo(SalesSettings());
    RecordTransfer(histo, {{"411MARTIN", "EUR", 100, 0},
                           {"706", "EUR", 0, 100},
                           {"411MARTIN", "USD", 50.25, 0},
                           {"706", "USD", 0, 50.25}});
    // The sales entry of euros (the second recorded) is spread over two analytic accounts.
    const struct {
        int axis;
        const char* section;
        double amount;
    } lines[] = {{1, "ATL", 60}, {1, "PAR", 40}, {2, "PAR", 15.5}};
    for (const auto& l : lines) {
        std::vector<unsigned char> record(tx::rec::TransAna::kBufferLength, 0);
        tx::rec::TransAna line(record.data());
        line.SetNumEcriture(2);
        line.SetAxe(l.axis);
        line.SetSection(l.section);
        line.SetMontant(l.amount);
        ASSERT_GE(CAnalytiquesCompta().Ajoute(record.data(), histo), 0);
    }
    const std::string pdf = PrintRecordedTransfer();

    const std::vector<std::string> order = {"Journal VE",  "Analytique",       "Section ATL",
                                            "Section PAR", "Total journal VE", "Total devise EUR",
                                            "Journal VE",  "Total journal VE", "Total devise USD"};
    ASSERT_TRUE(InOrder(pdf, order)) << pdf;
    const auto line = [&pdf](const std::string& start) { return LineFrom(pdf, start); };
    EXPECT_NE(line("Section ATL").find("Axe 1 : 60,00"), std::string::npos) << pdf;
    EXPECT_NE(line("Section PAR").find("Axe 1 : 40,00"), std::string::npos) << pdf;
    EXPECT_NE(line("Section PAR").find("Axe 2 : 15,50"), std::string::npos) << pdf;
    EXPECT_EQ(Count(pdf, "Analytique"), 1u) << pdf;
    EXPECT_EQ(Count(line("Total devise EUR"), "100,00"), 2u) << pdf;
    EXPECT_EQ(Count(line("Total devise USD"), "50,25"), 2u) << pdf;
    EXPECT_EQ(CHistoTransfertsCompta().GetNbDatas(true), 1) << "nothing recorded again";
}

// Linked to an accounting dossier, a journal is headed with its label there, and an entry's
// amount is distributed over the lines of the analytic grid of each axis it names, to the cent;
// an entry that names no grid has none.
TEST_F(TransferHistoryTest, ALinkedDossierDistributesTheEntriesOverTheirGrids) {
    const std::string compta = std::string(ESchema::Current()->GetPath(0).c_str()) + "/compta";
    std::filesystem::create_directories(compta);
    ESchema::Current()->InsertPath(1, compta.c_str());
    AppContext::Get().LienCompta = 1;
    struct Unlink {
        ~Unlink() { AppContext::Get().LienCompta = 0; }
    } unlink;
    for (const auto& [grid, percent] :
         {std::pair{"G30", 30.0}, std::pair{"G30", 70.0}, std::pair{"GAX2", 100.0}}) {
        GDataTable lines(int(tx::rec::LigGrilles::kTable), nullptr, 1, 0, false);
        lines.InitBuffer();
        tx::rec::LigGrilles line(lines.GetBuffer());
        line.SetCodeGrille(grid);
        line.SetPourcentage(percent);
        ASSERT_GE(lines.Insert(), 0);
    }
    GDataTable journals(int(tx::rec::Codejal::kTable), nullptr, 1, 0, false);
    journals.InitBuffer();
    tx::rec::Codejal journal(journals.GetBuffer());
    journal.SetCodeJournal("VE");
    journal.SetLibelle("Ventes marchandises");
    ASSERT_GE(journals.Insert(), 0);
    CHistoTransfertsCompta histo(SalesSettings());
    RecordTransfer(histo, {{"411MARTIN", "EUR", 0, 500}, {"706", "EUR", 500, 0, "G30", "GAX2"}});

    const std::string pdf = PrintRecordedTransfer();

    // The journal is headed with the label the accounting dossier gives it.
    EXPECT_NE(LineFrom(pdf, "Journal VE").find("Ventes marchandises"), std::string::npos) << pdf;

    EXPECT_EQ(Count(pdf, "R\xC3\xA9partition par grille"), 1u) << pdf;
    const auto line = [&pdf](const std::string& start) { return LineFrom(pdf, start); };
    EXPECT_TRUE(InOrder(pdf, {"Axe 1 G30", "Axe 1 G30", "Axe 2 GAX2", "Total journal VE"})) << pdf;
    EXPECT_NE(line("Axe 1 G30").find("150,00"), std::string::npos) << pdf;
    EXPECT_NE(LineFrom(pdf.substr(pdf.find("Axe 1 G30") + 1), "Axe 1 G30").find("350,00"),
              std::string::npos)
        << pdf;
    EXPECT_NE(line("Axe 2 GAX2").find("500,00"), std::string::npos) << pdf;
}

// The reload takes only the chosen transfer's entries, due dates, payments and analytic lines,
// and counts its entries; a transfer whose entries were all deleted reloads none.
TEST_F(TransferHistoryTest, TheReloadTakesOnlyTheChosenTransfersRecords) {
    sParamTransfert settings;
    CHistoTransfertsCompta histo(settings);
    std::vector<int32_t> transfers;
    for (int n = 1; n <= 3; ++n) {
        ASSERT_GE(histo.AddTransfert(settings), 0);
        transfers.push_back(histo.IdentifiantCourant());
        unsigned char image[CEcrituresCompta::kImage] = {};
        std::snprintf(reinterpret_cast<char*>(image), 9, "T%d", n);
        CEcrituresCompta entries;
        // The third transfer keeps no entry.
        for (int i = 0; n != 3 && i < n; ++i)
            ASSERT_GE(entries.AjouteEcriture(image, histo), 0);
        // Its due date is on its first entry, as the history numbers them.
        unsigned char dueDate[CEcheancesCompta::kImage] = {};
        tx::rec::TransEch(dueDate).SetNumEcriture(1);
        tx::rec::TransEch(dueDate).SetMontant(n);
        CEcheancesCompta dueDates;
        ASSERT_GE(dueDates.AjouteEcheance(dueDate, histo), 0);
        CReglementsCompta payments;
        ASSERT_GE(payments.AddReglement({n, 10 * n, 1.5 * n}, histo), 0);
        CAnalytiquesCompta lines;
        ASSERT_GE(lines.Ajoute(image, histo), 0);
    }
    const struct {
        int transfer;
        int entries;
    } cases[] = {{2, 2}, {1, 1}, {3, 0}};
    for (const auto& c : cases) {
        tx::accounting::TablesTransfert tables;
        tx::accounting::CParamTransfertComptaAvecRetransfert param(
            tables, transfers[size_t(c.transfer - 1)]);
        tx::accounting::CTransfertComptaAvecRetransfert reload;
        reload.SetParam(&param);
        EXPECT_EQ(reload.Execute(), c.entries) << c.transfer;
        EXPECT_EQ(tables.ecritures.GetNbDatas(true), c.entries);
        const std::string origin = "T" + std::to_string(c.transfer);
        int32_t first = 0;
        for (int32_t pos = tables.ecritures.GetFirst(); pos >= 0;
             pos = tables.ecritures.GetNext()) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(tables.ecritures.GetBuffer() + 4)),
                      origin);
            if (first == 0)
                first = tx::rec::Transfert(tables.ecritures.GetBuffer()).NumEcriture();
        }
        // The due date follows its entry to the number the reload gave it (none without entry).
        ASSERT_EQ(tables.echeances.GetNbDatas(true), 1);
        ASSERT_GE(tables.echeances.GetFirst(), 0);
        const tx::rec::TransEch dueDate(tables.echeances.GetBuffer());
        EXPECT_EQ(dueDate.Montant(), c.transfer);
        EXPECT_EQ(dueDate.NumEcriture(), first);
        ASSERT_EQ(tables.analytiques.GetNbDatas(true), 1);
        ASSERT_GE(tables.analytiques.GetFirst(), 0);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(tables.analytiques.GetBuffer())),
                  origin);
        ASSERT_EQ(tables.reglements.GetNbDatas(true), 1);
        ASSERT_GE(tables.reglements.GetFirst(), 0);
        sReglementCompta payment;
        std::memcpy(&payment, tables.reglements.GetBuffer(), sizeof payment);
        EXPECT_EQ(payment.paiement, 10 * c.transfer);
        EXPECT_EQ(payment.montant, 1.5 * c.transfer);
    }
}

} // namespace
} // namespace tx::test
