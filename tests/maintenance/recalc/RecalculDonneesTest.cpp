// The data recalculation through the program's start, on a dossier whose documents were written
// as the program writes them: the figures they posted (items' stock, ordered and reserved
// quantities and values, customers' and suppliers' balances, document totals) are damaged on
// purpose, then
// "Recalcul des &Données..." (6191) brings every one back to the cent and to the unit, repairs
// what it counts, removes a due date of a vanished document, logs "REC" once and keeps its
// summary. Refused, or cancelled while it runs, it leaves the dossier exactly as it was.
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/TableauBord.h"
#include "documents/CPiece.h"
#include "documents/DocumentEffects.h"
#include "dossier/GDataTable.h"
#include "platform/os/EFolder.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WndBridge.h"
#include "shell/app/InstallRecalcul.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tests/support/DocListsFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kRecalculCommand = 6191;
constexpr int kFactureRecalcTest = 23;

// Every figure the recalculation rebuilds, by record, as text to the unit and the cent.
using Figures = std::map<std::string, std::string>;

template <class Each> void WalkRecalcTable(int table, Each each) {
    GDataTable records(table);
    records.SetReadLinks(false);
    for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext())
        each(records, pos);
}

// The due dates of the documents of one kind, by document and line, with their amounts.
std::vector<std::string> DueDatesOf(int8_t kind) {
    std::vector<std::string> dues;
    WalkRecalcTable(tx::rec::GEcheance::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::GEcheance e(t.GetBuffer());
        if (e.TypePiece() == kind)
            dues.push_back(Chaine()
                               .Format("%s %d/%d %.2f", std::string(e.Prefixe()).c_str(),
                                       e.Numero(), e.NumEcheance(), e.Montant())
                               .c_str());
    });
    return dues;
}

Figures DossierFigures() {
    Figures figures;
    WalkRecalcTable(tx::rec::Article::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::Article a(t.GetBuffer());
        figures["item " + std::string(a.Code())] =
            Chaine()
                .Format("in %.3f/%.2f out %.3f/%.2f cc %.3f/%.2f cf %.3f/%.2f stock %.3f",
                        a.QteEntrees(), a.ValEntrees(), a.QteSorties(), a.ValSorties(),
                        a.QteCdeClient(), a.ValCdeClient(), a.QteCdeFourn(), a.ValCdeFourn(),
                        a.QteStock())
                .c_str();
    });
    WalkRecalcTable(tx::rec::Client::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::Client c(t.GetBuffer());
        figures["customer " + std::string(c.sCliCode())] =
            Chaine()
                .Format("due %.2f paid %.2f tickets %.2f/%d", c.TotalFacture(), c.TotalRegle(),
                        c.TotalTickets(), c.NbTickets())
                .c_str();
    });
    WalkRecalcTable(tx::rec::Fourn::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::Fourn f(t.GetBuffer());
        figures["supplier " + std::string(f.sFrnCode())] =
            Chaine().Format("due %.2f paid %.2f", f.TotalFacture(), f.TotalRegle()).c_str();
    });
    // The dashboard's year of customer sales and of supplier purchases.
    WalkRecalcTable(tx::rec::TableauBord::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::TableauBord d(t.GetBuffer());
        double ht = 0, ttc = 0;
        for (int month = 0; month < 12; ++month) {
            ht += d.MontantHT(month);
            ttc += d.MontantTTC(month);
        }
        figures[Chaine().Format("dashboard %d %d", int(d.TypeEnreg()), int(d.Annee())).c_str()] =
            Chaine().Format("HT %.2f TTC %.2f", ht, ttc).c_str();
    });
    // What customers still owe by day, which the dashboard's overdue and coming amounts add up.
    WalkRecalcTable(tx::rec::StatEch::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::StatEch s(t.GetBuffer());
        figures[Chaine().Format("day %u", s.DateEcheance().Order()).c_str()] =
            Chaine().Format("due %.2f", s.ResteDu()).c_str();
    });
    WalkRecalcTable(tx::rec::Piece::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::Piece p(t.GetBuffer());
        figures[Chaine()
                    .Format("document %d %s %d", int(p.TypePiece()),
                            std::string(p.Prefixe()).c_str(), p.Numero())
                    .c_str()] =
            Chaine().Format("net %.2f to pay %.2f", p.NetTTC(), p.NetAPayer()).c_str();
    });
    return figures;
}

// Everything the recalculation rebuilds damaged behind the program's back, and one item given a
// VAT code index out of range; answers the key of an invoice whose stored total was damaged.
void DamageFigures() {
    WalkRecalcTable(tx::rec::Article::kTable, [](GDataTable& t, int32_t pos) {
        tx::rec::Article a(t.GetBuffer());
        a.SetQteEntrees(a.QteEntrees() + 999);
        a.SetValEntrees(1234.5);
        a.SetQteSorties(-5);
        a.SetQteCdeClient(77);
        a.SetQteCdeFourn(0.5);
        a.SetQteStock(42);
        ASSERT_GE(t.Update(pos), 0);
    });
    WalkRecalcTable(tx::rec::Client::kTable, [](GDataTable& t, int32_t pos) {
        tx::rec::Client c(t.GetBuffer());
        c.SetTotalFacture(1e6);
        c.SetTotalRegle(-3);
        c.SetNbTickets(99);
        ASSERT_GE(t.Update(pos), 0);
    });
    WalkRecalcTable(tx::rec::Fourn::kTable, [](GDataTable& t, int32_t pos) {
        tx::rec::Fourn f(t.GetBuffer());
        f.SetTotalFacture(5);
        f.SetTotalRegle(7);
        ASSERT_GE(t.Update(pos), 0);
    });
    GDataTable pieces(tx::rec::Piece::kTable);
    const int8_t kind = kFactureRecalcTest;
    pieces.SetKeyRange(0, &kind, 1, &kind, 1);
    ASSERT_GE(pieces.GetFirst(), 0);
    tx::rec::Piece(pieces.GetBuffer()).SetNetTTC(0.01);
    ASSERT_GE(pieces.Update(pieces.GetCurrent()), 0);
    GDataTable items(tx::rec::Article::kTable);
    ASSERT_GE(items.GetFirst(), 0);
    tx::rec::Article(items.GetBuffer()).SetCodeTVA(0, 12);
    ASSERT_GE(items.Update(items.GetCurrent()), 0);
    // A day's amount due that no due date gives, as a dossier that never kept them shows
    // after its due dates were written again.
    WalkRecalcTable(tx::rec::StatEch::kTable, [](GDataTable& t, int32_t pos) {
        tx::rec::StatEch(t.GetBuffer()).SetResteDu(-10410398);
        ASSERT_GE(t.Update(pos), 0);
    });
}

// A due date of an invoice that does not exist.
void AddOrphanDueDate() {
    GDataTable dueDates(tx::rec::GEcheance::kTable);
    dueDates.InitBuffer();
    tx::rec::GEcheance e(dueDates.GetBuffer());
    e.SetTypePiece(kFactureRecalcTest);
    e.SetPrefixe("ZZ");
    e.SetNumero(999999);
    e.SetNumEcheance(1);
    e.SetCodeTiers("CLI0042");
    e.SetMontant(500);
    ASSERT_GE(dueDates.Insert(), 0);
}

// A copy of the first due date of the documents of `kind`, numbered after it.
void CopyFirstDueDate(int8_t kind) {
    GDataTable dueDates(tx::rec::GEcheance::kTable);
    dueDates.SetKeyRange(0, &kind, 1, &kind, 1);
    ASSERT_GE(dueDates.GetFirst(), 0);
    tx::rec::GEcheance e(dueDates.GetBuffer());
    e.SetNumEcheance(e.NumEcheance() + 100);
    ASSERT_GE(dueDates.Insert(), 0);
}

int64_t RecordCount(int table) {
    GDataTable records(table);
    return records.GetNbDatas(true);
}

std::vector<std::string> RecalcEvents() {
    std::vector<std::string> events;
    WalkRecalcTable(tx::rec::EventLog::kTable, [&](GDataTable& t, int32_t) {
        const tx::rec::EventLog e(t.GetBuffer());
        if (e.Code() == "REC")
            events.push_back(std::string(e.Texte()));
    });
    return events;
}

class RecalculDonneesTest : public tx::test::DocListsFixture {
protected:
    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallRecalcul();
    }
    // Two stock items, their customer and supplier, and a month of documents, each written as
    // the program writes it, invoices with their due dates: what they posted is what the
    // recalculation must give back.
    void SetUp() override {
        DocListsFixture::SetUp();
        // Every box is answered by the script, not by the recording handler.
        SetMessageBoxHandler(m_previous);
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("CLI0042");
        ASSERT_GE(customers.Insert(), 0);
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode("F0001");
        ASSERT_GE(suppliers.Insert(), 0);
        for (const char* code : {"VIS12", "ECROU8"}) {
            CArticle items;
            items.InitBuffer();
            items.Rec().SetCode(code);
            items.Rec().SetDesignation(code);
            ASSERT_GE(items.Insert(), 0);
        }
        using namespace tx::documents;
        Make(kReception, "BR", 1, {2, 2, 2026}, "F0001", {{"VIS12", "Vis", 10, 5, 1, 5}});
        Make(kCommandeFournisseur, "CF", 1, {3, 2, 2026}, "F0001", {{"VIS12", "Vis", 6, 5, 1, 5}});
        Make(kCommandeClient, "CC", 1, {4, 2, 2026}, "CLI0042", {{"VIS12", "Vis", 4, 10, 1}});
        WithDueDates(Make(kFacture, "FC", 1, {5, 2, 2026}, "CLI0042",
                          {{"VIS12", "Vis", 2, 10, 1}, {"ECROU8", "Ecrou", 1, 3.33, 1}}));
        Make(kSortieStock, "SS", 1, {6, 2, 2026}, "", {{"VIS12", "Vis", 1, 0, 0}});
        Make(kEntreeStock, "ES", 1, {7, 2, 2026}, "", {{"ECROU8", "Ecrou", 5, 1, 0, 1}});
        WithDueDates(Make(kFactureFournisseur, "FF", 1, {9, 2, 2026}, "F0001",
                          {{"ECROU8", "Ecrou", 3, 1.1, 1, 1.1}}));
    }
    static void WithDueDates(const sPieceKey& key) {
        CPiece piece;
        ASSERT_GE(piece.GetEqualPiece(key), 0);
        ASSERT_TRUE(DocumentEffects::Get().GenereEcheances(piece));
    }

    Chaine Company() const {
        EFolder folder;
        Chaine name;
        EXPECT_TRUE(folder.Open(m_app->GetDossierPath()));
        EXPECT_TRUE(folder.GetRaisonSociale(name));
        return name;
    }
    ERegKey Summary(int n) const {
        return ERegKey(kRegAppUser, Chaine("Recalcul\\") + Company() +
                                        Chaine().Format("\\Recalcul N\xB0%02d", n));
    }
    std::filesystem::path DossierFolder() const {
        return std::filesystem::path(m_app->GetDossierPath().c_str()).parent_path();
    }
    // 6191 refused with Ctrl held, then the due-date control answered `answer`; the script's
    // problems.
    std::string RunControl(int answer) {
        ModalScript script;
        script.ExpectShownMessageBox(IDCANCEL, "statistiques Articles",
                                     [](QWidget&) { tx::ui::SetKeyModifiers(true, false, false); });
        script.ExpectMessageBox(answer, "Contr");
        Command(kRecalculCommand);
        tx::ui::SetKeyModifiers(false, false, false);
        return script.Verify();
    }
    // 6191 answered OK; the script's problems, empty when the run asked nothing else.
    std::string RunConfirmed(ModalScript& script) {
        script.ExpectMessageBox(IDOK, "statistiques Articles");
        Command(kRecalculCommand);
        return script.Verify();
    }
};

TEST_F(RecalculDonneesTest, DamagedFiguresComeBackToWhatTheDocumentsPosted) {
    const Figures posted = DossierFigures();
    const int64_t stats = RecordCount(tx::rec::StatArt::kTable);
    const int64_t dueDates = RecordCount(tx::rec::GEcheance::kTable);
    ASSERT_GT(stats, 0);
    DamageFigures();
    AddOrphanDueDate();
    ASSERT_NE(DossierFigures(), posted);
    // 10 received, 2 invoiced, 1 taken out.
    ASSERT_NE(posted.at("item VIS12").find("stock 7.000"), std::string::npos)
        << posted.at("item VIS12");
    // The invoice is due by its customer, the supplier invoice to its supplier.
    for (const char* party : {"customer CLI0042", "supplier F0001"})
        ASSERT_NE(posted.at(party).rfind("due 0.00", 0), 0U) << posted.at(party);
    // Both posted into the dashboard: the customers' sales and the suppliers' purchases.
    for (const char* dashboard : {"dashboard 20 2026", "dashboard 9 2026"})
        ASSERT_NE(posted.at(dashboard).rfind("HT 0.00", 0), 0U) << posted.at(dashboard);
    // The invoice's due date owes on its day.
    ASSERT_TRUE(std::any_of(posted.begin(), posted.end(), [](const auto& figure) {
        return figure.first.rfind("day ", 0) == 0 && figure.second != "due 0.00";
    }));

    ModalScript script;
    EXPECT_EQ(RunConfirmed(script), "");

    const Figures recalculated = DossierFigures();
    for (const auto& [record, figures] : posted)
        EXPECT_EQ(recalculated.at(record), figures) << record;
    // No day owes what no due date gives (the vanished invoice's due date taken off included).
    for (const auto& [record, figures] : recalculated)
        if (record.rfind("day ", 0) == 0) {
            EXPECT_EQ(posted.count(record), 1U) << record << ": " << figures;
        }
    EXPECT_EQ(RecordCount(tx::rec::StatArt::kTable), stats);
    EXPECT_EQ(RecordCount(tx::rec::GEcheance::kTable), dueDates);
    GDataTable items(tx::rec::Article::kTable);
    ASSERT_GE(items.GetFirst(), 0);
    EXPECT_EQ(tx::rec::Article(items.GetBuffer()).CodeTVA(0), 0);

    EXPECT_EQ(RecalcEvents(), std::vector<std::string>{"Recalcul des donn\xE9"
                                                       "es"});
    const ERegKey summary = Summary(1);
    ASSERT_TRUE(summary.Exists());
    EXPECT_NE(std::string(ERegValue(summary, "Erreurs").Get("").c_str()).find("TVA:1 "),
              std::string::npos);
    EXPECT_NE(
        std::string(ERegValue(summary, "Identification").Get("").c_str()).find(Company().c_str()),
        std::string::npos);

    // A second run finds nothing more to repair and keeps its own summary.
    ModalScript again;
    EXPECT_EQ(RunConfirmed(again), "");
    EXPECT_EQ(DossierFigures(), recalculated);
    EXPECT_EQ(RecalcEvents().size(), 2U);
    ASSERT_TRUE(Summary(2).Exists());
    EXPECT_NE(std::string(ERegValue(Summary(2), "Erreurs").Get("").c_str()).find("TVA:0 "),
              std::string::npos);
}

TEST_F(RecalculDonneesTest, ARefusedOrCancelledRunLeavesTheDossierAsItWas) {
    DamageFigures();
    const Figures damaged = DossierFigures();
    const int64_t stats = RecordCount(tx::rec::StatArt::kTable);

    ModalScript refused;
    refused.ExpectMessageBox(IDCANCEL, "statistiques Articles");
    Command(kRecalculCommand);
    EXPECT_EQ(refused.Verify(), "");
    EXPECT_EQ(DossierFigures(), damaged);

    // Escape on the progress window once it shows: the run stops and nothing it did stays.
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&escape] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle().startsWith("Recalcul des donn")) {
                QApplication::postEvent(
                    window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                escape.stop();
            }
    });
    escape.start(0);
    ModalScript cancelled;
    cancelled.ExpectMessageBox(IDOK, "statistiques Articles");
    cancelled.ExpectMessageBox(IDOK, "interrompu");
    Command(kRecalculCommand);
    EXPECT_EQ(cancelled.Verify(), "");
    EXPECT_FALSE(escape.isActive());
    EXPECT_EQ(DossierFigures(), damaged);
    EXPECT_EQ(RecordCount(tx::rec::StatArt::kTable), stats);
    EXPECT_TRUE(RecalcEvents().empty());
    EXPECT_FALSE(Summary(1).Exists());
}

TEST_F(RecalculDonneesTest, CtrlOnTheRefusalRunsTheDueDateControl) {
    const std::vector<std::string> invoiceDues = DueDatesOf(kFactureRecalcTest);
    ASSERT_FALSE(invoiceDues.empty());
    CopyFirstDueDate(kFactureRecalcTest);
    const std::vector<std::string> copied = DueDatesOf(kFactureRecalcTest);
    ASSERT_EQ(copied.size(), invoiceDues.size() + 1);
    const std::filesystem::path log = DossierFolder() / "Echeancesv12.log";
    const std::filesystem::path detail = DossierFolder() / "Echeancesv12_detail.log";

    // The control's own confirmation refused, and the recalculation refused without Ctrl:
    // nothing at all.
    EXPECT_EQ(RunControl(IDCANCEL), "");
    ModalScript refused;
    refused.ExpectMessageBox(IDCANCEL, "statistiques Articles");
    Command(kRecalculCommand);
    EXPECT_EQ(refused.Verify(), "");
    EXPECT_EQ(DueDatesOf(kFactureRecalcTest), copied);
    EXPECT_FALSE(std::filesystem::exists(log));
    EXPECT_TRUE(RecalcEvents().empty());

    // Accepted: the copy goes as a surplus, the rest of the dossier keeps its due dates, the
    // recalculation runs after it and one "REC" event tells the control apart.
    const std::vector<std::string> supplierDues = DueDatesOf(tx::documents::kFactureFournisseur);
    EXPECT_EQ(RunControl(IDOK), "");
    EXPECT_EQ(DueDatesOf(kFactureRecalcTest), invoiceDues);
    EXPECT_EQ(DueDatesOf(tx::documents::kFactureFournisseur), supplierDues);
    EXPECT_EQ(RecalcEvents(), std::vector<std::string>{"Recalcul des donn\xE9"
                                                       "es 2"});
    EXPECT_TRUE(Summary(1).Exists());

    std::ifstream in(log, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("Pi\xE8"
                         "ce\tDate\tTotal Pi\xE8"
                         "ce\tTotal Paiements\t",
                         0),
              0U);
    // The invoice's row: its verdict, one due date deleted and the others left.
    const std::string verdict = Chaine()
                                    .Format("\tLes \xE9"
                                            "ch\xE9"
                                            "ances sont corrig\xE9"
                                            "es\t1\t%d\t\r\n",
                                            int(invoiceDues.size()))
                                    .c_str();
    EXPECT_NE(text.find(verdict), std::string::npos) << text;
    EXPECT_NE(text.find("\tEch\xE9"
                        "ance supprim\xE9"
                        "es:\t1\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("\tPi\xE8"
                        "ces trait\xE9"
                        "es avec succ\xE8s (\xE9"
                        "ch\xE9"
                        "ances en "
                        "trop supprim\xE9"
                        "es):\t1\r\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(std::filesystem::exists(detail));
}

} // namespace
