// A document's postings into its customer or supplier: adding then taking back is a mirror,
// the last documents follow, foreign currencies are posted in the dossier currency.
#include "documents/CumulsTiers.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/TableauBord.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/TiersEnMemoire.h"
#include "dossier/AppContext.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/stats/CStatCli.h"
#include "tests/support/PartiesFixture.h"

#include <vector>

using namespace tx::documents;

namespace {

// Fixture with one customer, C1, in a dossier kept in EUR. Documents are built as raw records,
// posted, and the party is then read back from its table, so the checks see what was really
// written.
class CumulsTiers : public PartiesTest {
protected:
    void SetUp() override {
        PartiesTest::SetUp();
        // Starts from a default context before choosing the currency, so no option set elsewhere
        // can influence the postings.
        DocumentContext::Get() = DocumentContext();
        DocumentContext::Get().dossierCurrency = "EUR";
        CClient clients;
        ASSERT_GE(NewClient(clients, "C1", "Paris", ""), 0);
    }
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        PartiesTest::TearDown();
    }

    // A document record, stored in the documents table when asked.
    std::vector<unsigned char> Piece(int kind, const char* prefix, int32_t number, EDate date,
                                     double net, double acomptes, bool stored = true) {
        // The table's own buffer serves to build the record, which can then be inserted without
        // another copy.
        GDataTable pieces{int(tx::rec::Piece::kTable)};
        pieces.InitBuffer();
        tx::rec::Piece p(pieces.GetBuffer());
        p.SetTypePiece(int8_t(kind));
        p.SetPrefixe(prefix);
        p.SetNumero(number);
        p.SetDatePiece(date);
        p.SetCodeTiers("C1");
        p.SetCodeDevise("EUR");
        p.SetNetAPayer(net);
        p.SetTotalPaiements(acomptes);
        // The amount before tax assumes 20 % VAT, while the total including tax adds the deposits
        // back. With 120 to pay and 30 already paid, sales are 100 and the invoiced total is 150.
        p.SetNetCommercialHT(net / 1.2);
        p.SetNetTTC(net + acomptes);
        // Storing matters to tests that take an invoice back, since the search for the previous
        // last invoice needs documents in the table.
        if (stored) {
            EXPECT_GE(pieces.Insert(), 0);
        }
        // The caller gets a copy: fields it changes afterwards reach the posting but not the
        // stored document.
        return {pieces.GetBuffer(), pieces.GetBuffer() + tx::rec::Piece::kBufferLength};
    }

    // Reads C1 again on each call and returns its whole stored record, which allows a byte for
    // byte comparison as well as checks on single fields.
    std::vector<unsigned char> Client() {
        CClient clients;
        auto code = tx::parties::CodeKey("C1");
        EXPECT_GE(clients.GetEqualKey(code.data(), 0, tx::parties::kCodeWidth), 0);
        return {clients.GetBuffer(), clients.GetBuffer() + tx::rec::Client::kStoredLength};
    }
    // The returned record works on the vector's bytes, so the vector must live at least as long; a
    // temporary cannot be passed here.
    tx::rec::Client Rec(std::vector<unsigned char>& c) { return tx::rec::Client(c.data()); }

    // Sales of C1 for one month, or 0 when the year has no statistics record. The key holds the
    // code from byte 0 and the year in bytes 11 and 12, low byte first: 2024 is 0x07E8, stored as
    // E8 07.
    double VentesMois(int year, int month) {
        GDataTable stats{int(tx::rec::StatCli::kTable)};
        unsigned char key[13] = {'C', '1'};
        key[11] = uint8_t(year & 0xFF);
        key[12] = uint8_t(year >> 8);
        if (stats.GetEqual(0, key, 13) < 0)
            return 0;
        // Months are counted from 0 in the record, so March is read at index 2.
        return tx::rec::StatCli(stats.GetBuffer()).NetHT(month - 1);
    }
};

TEST_F(CumulsTiers, TakingBackTheOnlyInvoiceGivesTheCustomerBackAsItWas) {
    // A changed status would not be undone by the removal and would spoil the comparison of whole
    // records below.
    SetSociete([](tx::rec::Societe s) { s.SetModeStatutsClient(0); }); // statuses stay
    const auto before = Client();
    auto facture = Piece(kFacture, "FA", 7, EDate(12, 3, 2024), 120, 30);
    ASSERT_TRUE(MajClientDepuisPiece(facture.data(), true, true));
    auto posted = Client();
    EXPECT_DOUBLE_EQ(Rec(posted).TotalFacture(), 150);
    EXPECT_DOUBLE_EQ(Rec(posted).TotalRegle(), 30);
    EXPECT_EQ(Rec(posted).NumDerniereFacture(), 7u);
    EXPECT_EQ(Rec(posted).PrefixeDerniereFacture(), "FA");
    // 120 / 1.2 = 100, booked in March, the month of the document's date.
    EXPECT_DOUBLE_EQ(VentesMois(2024, 3), 100);

    ASSERT_TRUE(MajClientDepuisPiece(facture.data(), false, true));
    // Whole records are compared, so the last invoice's number and prefix must be cleared too,
    // although the invoice itself is still stored.
    EXPECT_EQ(Client(), before);
    EXPECT_DOUBLE_EQ(VentesMois(2024, 3), 0);
}

TEST_F(CumulsTiers, LastInvoiceFollowsPostingsAndRemovals) {
    // The last invoice is decided by date, then prefix, then number. FB 1 therefore beats FA 5 on
    // the same day despite its smaller number, and FA 9 loses because it is a day older.
    struct Cas {
        const char* prefix;
        int32_t number;
        EDate date;
    };
    // Posted in this order; the last invoice after each posting.
    const Cas cases[] = {{"FA", 5, EDate(10, 3, 2024)},
                         {"FA", 4, EDate(10, 3, 2024)}, // smaller number, same day: kept 5
                         {"FB", 1, EDate(10, 3, 2024)}, // later prefix, same day: FB 1
                         {"FA", 9, EDate(9, 3, 2024)}}; // earlier day: kept FB 1
    const Cas expected[] = {{"FA", 5, {}}, {"FA", 5, {}}, {"FB", 1, {}}, {"FB", 1, {}}};
    // The records are kept because one of them is taken back after the loop.
    std::vector<std::vector<unsigned char>> pieces;
    for (size_t i = 0; i < std::size(cases); ++i) {
        pieces.push_back(Piece(kFacture, cases[i].prefix, cases[i].number, cases[i].date, 10, 0));
        ASSERT_TRUE(MajClientDepuisPiece(pieces.back().data(), true, false));
        auto c = Client();
        EXPECT_EQ(Rec(c).PrefixeDerniereFacture(), expected[i].prefix) << i;
        EXPECT_EQ(Rec(c).NumDerniereFacture(), uint32_t(expected[i].number)) << i;
    }
    // Taking back FB 1 (still stored while it is being deleted) finds another invoice.
    ASSERT_TRUE(MajClientDepuisPiece(pieces[2].data(), false, false));
    auto c = Client();
    // Which of the three remaining FA or earlier postings is chosen is left open; it only has to
    // be a real invoice other than the one removed.
    EXPECT_NE(Rec(c).NumDerniereFacture(), 0u);
    EXPECT_NE(Rec(c).PrefixeDerniereFacture(), "FB");
    // Four invoices of 10 less the one taken back.
    EXPECT_DOUBLE_EQ(Rec(c).TotalFacture(), 30);
}

TEST_F(CumulsTiers, TillReceiptCountersNeverGoBelowZero) {
    auto ticket = Piece(kTicket, "TK", 3, EDate(1, 2, 2024), 20, 0);
    // This receipt was never added, so taking it back has nothing to subtract from.
    ASSERT_TRUE(MajClientDepuisPiece(ticket.data(), false, false));
    auto c = Client();
    EXPECT_EQ(Rec(c).NbTickets(), 0);
    EXPECT_GE(Rec(c).TotalTickets(), 0);

    ASSERT_TRUE(MajClientDepuisPiece(ticket.data(), true, false));
    c = Client();
    // Exactly 1 shows that the earlier removal left no hidden debt: a counter at -1 would now read
    // 0.
    EXPECT_EQ(Rec(c).NbTickets(), 1);
    EXPECT_DOUBLE_EQ(Rec(c).TotalTickets(), 20);
    EXPECT_EQ(Rec(c).NumDernierTicket(), 3u);
}

TEST_F(CumulsTiers, FlaggedTillReceiptTakesBackWhatItAdded) {
    auto ticket = Piece(kTicket, "TK", 5, EDate(1, 2, 2024), 20, 5);
    // The flag is set on the copy that both calls receive, so adding and taking back follow the
    // same path and must cancel out.
    tx::rec::Piece(ticket.data()).SetEcheancesFigees(1);
    ASSERT_TRUE(MajClientDepuisPiece(ticket.data(), true, true));
    ASSERT_TRUE(MajClientDepuisPiece(ticket.data(), false, true));
    auto c = Client();
    EXPECT_DOUBLE_EQ(Rec(c).TotalFacture(), 0);
    EXPECT_DOUBLE_EQ(Rec(c).TotalRegle(), 0);
}

TEST_F(CumulsTiers, PreviousYearSalesAreTheWholeCalendarYear) {
    int32_t number = 0;
    // The first and last day of 2023 count and the first day of 2024 does not. Each invoice brings
    // 12 / 1.2 = 10, hence 20 for the year.
    for (const EDate& d : {EDate(1, 1, 2023), EDate(31, 12, 2023), EDate(1, 1, 2024)}) {
        auto facture = Piece(kFacture, "FA", ++number, d, 12, 0);
        ASSERT_TRUE(MajClientDepuisPiece(facture.data(), true, false));
    }
    auto c = Client();
    // The year comes from the reference date: June 2024 asks for the sales of 2023.
    tx::stats::MajCAAnneePrecedente(Rec(c), EDate(15, 6, 2024));
    EXPECT_DOUBLE_EQ(Rec(c).CAAnneePrecedente(), 20);
    // For 2026 the year looked up is 2025, which has no sales; the old 20 must be replaced by 0
    // and not kept.
    tx::stats::MajCAAnneePrecedente(Rec(c), EDate(15, 6, 2026));
    EXPECT_DOUBLE_EQ(Rec(c).CAAnneePrecedente(), 0);
}

TEST_F(CumulsTiers, TransferredTillReceiptsAndUnknownCustomersChangeNothing) {
    const auto before = Client();
    auto ticket = Piece(kTicket, "TK", 4, EDate(1, 2, 2024), 20, 0);
    // A following document kind marks the receipt as transferred. Posting it reports success and
    // leaves the customer alone.
    tx::rec::Piece(ticket.data()).SetTypePieceSuite(23);
    EXPECT_TRUE(MajClientDepuisPiece(ticket.data(), true, true));
    auto inconnu = Piece(kFacture, "FA", 8, EDate(1, 2, 2024), 20, 0, false);
    tx::rec::Piece(inconnu.data()).SetCodeTiers("NOBODY");
    // An unknown customer is not an error either: the call returns true with nothing to update.
    EXPECT_TRUE(MajClientDepuisPiece(inconnu.data(), true, true));
    EXPECT_EQ(Client(), before);
}

// A foreign-currency invoice is converted at its rate; one without a currency code is in the
// dossier currency, whatever rate it carries.
TEST_F(CumulsTiers, ForeignCurrencyInvoiceIsPostedInTheDossierCurrency) {
    struct Case {
        const char* devise;
        double totalFacture;
    };
    // 150 / 1.5 = 100 for the dollar invoice; the empty code ignores the rate and keeps 150.
    for (const Case& c : {Case{"USD", 100}, Case{"", 150}}) {
        SCOPED_TRACE(c.devise);
        CClient clients;
        auto code = tx::parties::CodeKey("C1");
        ASSERT_GE(clients.GetEqualKey(code.data(), 0, tx::parties::kCodeWidth), 0);
        // Clears the running totals left by the previous case, so the expected figures hold for
        // one invoice alone.
        clients.RazCumuls();
        // The qualified name runs the base table's own update, not one redefined in a derived
        // class.
        ASSERT_GE(clients.EDataTable::Update(-1), 0);
        auto facture = Piece(kFacture, "FA", 11, EDate(5, 6, 2024), 150, 0, false);
        tx::rec::Piece p(facture.data());
        p.SetCodeDevise(c.devise);
        p.SetTauxDevise(1.5);
        const auto handedIn = facture;
        ASSERT_TRUE(MajClientDepuisPiece(facture.data(), true, false));
        // The conversion must not show in the caller's record, which is still the document in its
        // own currency.
        EXPECT_EQ(facture, handedIn);
        auto client = Client();
        EXPECT_DOUBLE_EQ(Rec(client).TotalFacture(), c.totalFacture);
    }
}

TEST_F(CumulsTiers, StatusModeOneMakesAProspectACustomer) {
    SetSociete([](tx::rec::Societe s) { s.SetModeStatutsClient(1); });
    // An invoice or an order turns statuses 53 and 51 into 52, and a quote turns 53 into 51. A
    // quote for a customer already at 52 changes nothing, so the strategy status stays at the 0 it
    // was given.
    struct Cas {
        int kind;
        int16_t statut, statutApres, strategieApres;
    };
    const Cas cases[] = {{kFacture, 53, 52, 52},
                         {kCommandeClient, 51, 52, 52},
                         {kDevis, 53, 51, 51},
                         {kDevis, 52, 52, 0}};
    // Raised for each case, because the documents are stored and need distinct keys.
    int32_t number = 20;
    for (const Cas& k : cases) {
        {
            CClient clients;
            auto code = tx::parties::CodeKey("C1");
            ASSERT_GE(clients.GetEqualKey(code.data(), 0, tx::parties::kCodeWidth), 0);
            // The previous case has changed the customer, so both statuses are set again. Starting
            // the strategy at 0 shows whether the posting wrote it.
            clients.Rec().SetStatut(k.statut);
            clients.Rec().SetStatutStrategie(0);
            ASSERT_GE(clients.Update(), 0);
        }
        // Amounts of zero are enough, as the status depends on the document's kind and not on its
        // value.
        auto piece = Piece(k.kind, "X", ++number, EDate(1, 1, 2024), 0, 0);
        ASSERT_TRUE(MajClientDepuisPiece(piece.data(), true, false));
        auto c = Client();
        EXPECT_EQ(Rec(c).Statut(), k.statutApres) << k.kind << " " << k.statut;
        EXPECT_EQ(Rec(c).StatutStrategie(), k.strategieApres) << k.kind << " " << k.statut;
    }
}

TEST_F(CumulsTiers, SupplierInvoiceMirrorsAndReactivatesTheSupplier) {
    CFourn fournisseurs;
    fournisseurs.InitBuffer();
    // The supplier shares the code C1 with the customer because Piece puts that code on its
    // documents; the two live in different tables.
    fournisseurs.Rec().SetsFrnCode("C1");
    fournisseurs.Rec().SetEtat(1);
    ASSERT_GE(fournisseurs.Insert(), 0);
    auto facture = Piece(kFactureFournisseur, "FF", 2, EDate(3, 4, 2024), 60, 40);
    ASSERT_TRUE(MajFournDepuisPiece(facture.data(), true, true));
    auto code = tx::parties::CodeKey("C1");
    // The posting wrote through another object, so the supplier is read again before its fields
    // are checked.
    ASSERT_GE(fournisseurs.GetEqual(0, code.data(), tx::parties::kCodeWidth), 0);
    // The invoice brings the supplier back from state 1 to 0.
    EXPECT_EQ(fournisseurs.Rec().Etat(), 0);
    // 60 to pay plus the 40 already paid.
    EXPECT_DOUBLE_EQ(fournisseurs.Rec().TotalFacture(), 100);
    EXPECT_DOUBLE_EQ(fournisseurs.Rec().TotalRegle(), 40);
    EXPECT_EQ(fournisseurs.Rec().NumDerniereFacture(), 2);

    ASSERT_TRUE(MajFournDepuisPiece(facture.data(), false, true));
    ASSERT_GE(fournisseurs.GetEqual(0, code.data(), tx::parties::kCodeWidth), 0);
    EXPECT_DOUBLE_EQ(fournisseurs.Rec().TotalFacture(), 0);
    EXPECT_DOUBLE_EQ(fournisseurs.Rec().TotalRegle(), 0);
    // The invoice taken back is still stored but must not be found as its own replacement, so the
    // number returns to 0.
    EXPECT_EQ(fournisseurs.Rec().NumDerniereFacture(), 0);
}

// The figures a recalculation posts, document by document through the tables or through a pass
// that holds the parties in memory and writes each once: the same customers, suppliers and
// statistics to the byte.
TEST_F(CumulsTiers, APassHoldingThePartiesInMemoryPostsAsDocumentByDocument) {
    // With this mode the postings change statuses too, which brings them into the comparison.
    SetSociete([](tx::rec::Societe s) { s.SetModeStatutsClient(1); });
    struct Document {
        int kind;
        const char* code;
        int32_t number;
        EDate date;
        double net, acomptes;
        const char* devise;
    };
    // Parties alternate, so a party held in memory is met again after others. The list also has a
    // foreign invoice, an unknown customer and invoices older than one already posted, for a
    // customer and for a supplier.
    const Document documents[] = {
        {kFacture, "C1", 1, EDate(12, 3, 2024), 120, 30, "EUR"},
        {kCommandeClient, "C2", 2, EDate(13, 3, 2024), 50, 0, "EUR"},
        {kFacture, "C2", 3, EDate(14, 3, 2024), 80, 0, "USD"},
        {kTicket, "C1", 4, EDate(15, 3, 2024), 12, 0, "EUR"},
        {kFacture, "C1", 5, EDate(2, 1, 2024), 40, 10, "EUR"}, // older: not the last invoice
        {kTicket, "C1", 6, EDate(16, 4, 2024), 8, 0, "EUR"},
        {kFacture, "NOBODY", 7, EDate(16, 4, 2024), 99, 0, "EUR"},
        {kCommandeFournisseur, "F1", 8, EDate(1, 2, 2024), 70, 0, "EUR"},
        {kFactureFournisseur, "F1", 9, EDate(2, 2, 2024), 60, 40, "EUR"},
        {kFactureFournisseur, "F1", 10, EDate(3, 5, 2023), 25, 0, "EUR"},
    };
    const int tables[] = {tx::rec::Client::kTable,  tx::rec::Fourn::kTable,
                          tx::rec::StatCli::kTable, tx::rec::StatFrn::kTable,
                          tx::rec::StatEch::kTable, tx::rec::TableauBord::kTable};
    // The parties as they stand before the postings; the statistics empty.
    const auto parties = [&] {
        for (const int table : tables) {
            GDataTable records(table);
            // A range without bounds covers the whole table. The customer created by the fixture
            // goes too and is created again below, which gives both runs the same start.
            records.SetKeyRange(0, nullptr, 0, nullptr, 0);
            ASSERT_TRUE(records.DeleteLoop());
        }
        CClient clients;
        for (const char* code : {"C1", "C2"})
            ASSERT_GE(NewClient(clients, code, "Paris", ""), 0);
        CFourn fournisseurs;
        fournisseurs.InitBuffer();
        fournisseurs.Rec().SetsFrnCode("F1");
        fournisseurs.Rec().SetEtat(1);
        ASSERT_GE(fournisseurs.Insert(), 0);
    };
    const auto poste = [&] {
        for (const Document& d : documents) {
            // The documents are only handed over, never stored, so the second run finds the
            // documents table as the first one did.
            auto piece = Piece(d.kind, "P", d.number, d.date, d.net, d.acomptes, false);
            tx::rec::Piece p(piece.data());
            p.SetCodeTiers(d.code);
            p.SetCodeDevise(d.devise);
            // For the dollar invoice the amount becomes 80 / 1.25 = 64.
            p.SetTauxDevise(1.25);
            ASSERT_TRUE(CPiece::MajTiers(piece.data(), true, true)) << d.number;
        }
    };
    // Joins the bytes of the six tables in a fixed order, and within a table in the order of its
    // walk. A missing, extra or different record therefore makes the two results unequal.
    const auto stored = [&] {
        std::vector<unsigned char> all;
        for (const int table : tables) {
            GDataTable records(table);
            for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext())
                all.insert(all.end(), records.GetBuffer(),
                           records.GetBuffer() + records.GetSizeBuffer());
        }
        return all;
    };
    const uint8_t before = AppContext::Get().RecalculEnCours;
    // Both runs are made with the recalculation flag on, so holding the parties in memory is the
    // only difference between them.
    AppContext::Get().RecalculEnCours = 1;
    parties();
    poste();
    const auto documentByDocument = stored();
    // Back to the same starting point; otherwise the second run would add to the totals of the
    // first.
    parties();
    {
        // The pass is not handed to the postings: it takes effect by existing while they run, so
        // it is created before them.
        TiersEnMemoire pass;
        poste();
        // Nothing is written to the parties before the pass writes them.
        CClient clients;
        const auto code = tx::parties::CodeKey("C1");
        ASSERT_GE(clients.GetEqualKey(code.data(), 0, tx::parties::kCodeWidth), 0);
        // Both receipts of C1 have been posted by now, yet its stored record still shows none.
        EXPECT_EQ(clients.Rec().NbTickets(), 0);
        // Writes the held parties; the comparison after this block would fail without it.
        ASSERT_TRUE(pass.Ecrit());
    }
    AppContext::Get().RecalculEnCours = before;
    EXPECT_EQ(stored(), documentByDocument);
    auto c = Client();
    EXPECT_EQ(Rec(c).NbTickets(), 2);
    // Invoice 5 was posted later and has the higher number, but it is dated January, so invoice 1
    // of March stays the last.
    EXPECT_EQ(Rec(c).NumDerniereFacture(), 1u);
}

} // namespace
