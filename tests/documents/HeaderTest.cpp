// Header services of a document: quote statuses, whether it may change, rates from the
// dossier, the lists of its rates and the total of its discounts.
#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

// Tests that change the shared DocumentContext rely on TearDown to restore it. The lists of
// AppTables are not covered: a test that fills one empties it itself.
class HeaderTest : public TablesFixture {
protected:
    void TearDown() override {
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // Dossier VAT rates: code 1 20 %, code 2 5.5 %, code 3 10 %.
    static void DossierRates(uint8_t devisModifiables) {
        // Rewrites the company record in place, the rates and the quote option together, so one
        // call prepares both. It returns void because the ASSERT macros leave the function with a
        // bare return.
        CSociete societe;
        ASSERT_GE(societe.ReadSociete(), 0);
        const double rates[] = {0, 20, 5.5, 10};
        for (int k = 0; k < 4; ++k)
            std::memcpy(societe.GetBuffer() + tx::rec::Societe::kTauxTva0Offset + 73 * k, &rates[k],
                        sizeof(double));
        societe.Rec().SetDevisModifiables(devisModifiables);
        ASSERT_GE(societe.Update(), 0);
    }
};

// From status 0 a quote may go to 1 or 2, and from 1 to 3. Asking for the current status again (1
// to 1), leaving 2 for 3, going back from 3 to 0, or asking it of an order is refused.
TEST_F(HeaderTest, QuoteStatusRequestsFollowTheQuoteLife) {
    struct {
        int kind;
        uint8_t from, to;
        bool accepted;
    } cases[] = {{kDevis, 0, 1, true},          {kDevis, 1, 1, false}, {kDevis, 2, 3, false},
                 {kDevis, 1, 3, true},          {kDevis, 0, 2, true},  {kDevis, 3, 0, false},
                 {kCommandeClient, 0, 1, false}};
    for (const auto& c : cases) {
        CPiece pieces;
        pieces.Rec().SetTypePiece(uint8_t(c.kind));
        pieces.Rec().SetEtatDevis(c.from);
        EXPECT_EQ(pieces.SetEtatDevisCommentaire(c.to, "Vu avec le client"), c.accepted)
            << int(c.from) << "->" << int(c.to);
        // A refusal must leave no trace: the status stays what it was, and the comment passed with
        // the request is not stored either.
        EXPECT_EQ(pieces.Rec().EtatDevis(), c.accepted ? c.to : c.from);
        EXPECT_EQ(pieces.Rec().CommentaireEtatDevis() == "Vu avec le client", c.accepted);
    }
}

// The dossier option decides for a quote at status 1 only: at 0 it may change without the option,
// at 2 it may not even with it. Validation locks an invoice but not a delivery note, which is
// locked once transferred.
TEST_F(HeaderTest, ModifiableDocuments) {
    struct {
        int kind;
        uint8_t etat, validee, transfert, option;
        bool modifiable;
    } cases[] = {{kDevis, 1, 0, 0, 1, true},        {kDevis, 1, 0, 0, 0, false},
                 {kDevis, 2, 0, 0, 1, false},       {kDevis, 0, 0, 0, 0, true},
                 {kFacture, 0, 1, 0, 1, false},     {kBonLivraison, 0, 1, 0, 1, true},
                 {kBonLivraison, 0, 0, 1, 1, false}};
    for (const auto& c : cases) {
        // Called for the quote option, which differs from case to case; the rates written with it
        // play no part here.
        DossierRates(c.option);
        CPiece pieces;
        Piece h = pieces.Rec();
        h.SetTypePiece(uint8_t(c.kind));
        h.SetEtatDevis(c.etat);
        h.SetValidee(c.validee);
        h.SetEtatTransfert(c.transfert);
        EXPECT_EQ(pieces.IsModifiable(), c.modifiable) << c.kind << " " << int(c.etat);
    }
}

TEST_F(HeaderTest, RatesFromTheDossier) {
    DossierRates(0);
    CPiece pieces;
    Piece h = pieces.Rec();
    h.SetTauxTVA(1, 19.6); // an older rate kept by the document
    // Fills the slots that are empty and leaves the others: code 1 keeps its 19.6 although the
    // dossier says 20, while codes 2 and 3 receive 5.5 and 10.
    pieces.CompleteTauxTVATPF();
    EXPECT_EQ(h.TauxTVA(1), 19.6);
    EXPECT_EQ(h.TauxTVA(2), 5.5);
    EXPECT_EQ(h.TauxTVA(3), 10);

    // 20 % has no slot: its own code's slot holds 19.6.
    EXPECT_FALSE(pieces.CompleteTauxTVA());
    // Slot 1 is now free, so 20 % could be put there. It stays at 0 because the rate is looked for
    // under every code first and is found under code 4.
    h.SetTauxTVA(1, 0);
    h.SetTauxTVA(4, 20);
    EXPECT_TRUE(pieces.CompleteTauxTVA()) << "20 % already present under code 4";
    EXPECT_EQ(h.TauxTVA(1), 0.0);
}

TEST_F(HeaderTest, RateLists) {
    // The list is shared by all tests. The currency entry is there for the fixed tax, whose text
    // ends with the currency code.
    AppTables::Get().ListeDevises.push_back({"EUR", "Euro", 0, "EUR", 1, -1});
    DocumentContext::Get().dossierCurrency = "EUR";
    CPiece pieces;
    Piece h = pieces.Rec();
    h.SetTauxTVA(1, 20);
    h.SetTauxTVA(2, 5.5);
    // A fixed tax is held in hundredths, so 150 reads as 1.500 EUR. The flag on the next line sets
    // it apart from code 2, a percentage shown as 0.37 %.
    h.SetTauxTPF(1, 150);
    h.SetTPFForfaitaire(1, 1);
    h.SetTauxTPF(2, 0.37);
    ChoiceList vat, tpf;
    pieces.FillComboTaux(vat, 0);
    pieces.FillComboTaux(tpf, 1);
    // Emptied before the first ASSERT, which would leave the test on failure and keep the entry
    // for the following ones.
    AppTables::Get().ListeDevises.clear();
    // Three entries are the exempt one and the two rates set above. The data of an entry is its
    // VAT code, and numbers are padded to six characters.
    ASSERT_EQ(vat.Items().size(), 3u) << "code 3 at 0 % has no entry";
    EXPECT_STREQ(vat.Items()[0].text.c_str(), "Exo.");
    EXPECT_STREQ(vat.Items()[2].text.c_str(), "  5.50");
    EXPECT_EQ(vat.Items()[2].data, 2);
    ASSERT_EQ(tpf.Items().size(), 3u);
    EXPECT_STREQ(tpf.Items()[1].text.c_str(), " 1.500 EUR") << "weight decimals";
    EXPECT_STREQ(tpf.Items()[2].text.c_str(), "  0.37 %");
}

TEST_F(HeaderTest, TotalOfTheDiscounts) {
    CPiece pieces;
    pieces.InitBuffer();
    Piece h = pieces.Rec();
    h.SetTypePiece(kFacture);
    h.SetPrefixe("FC");
    h.SetNumero(1);
    h.SetRemise1(10);
    // The totals are given, not calculated: 90 is the line's 2 x 50 less its 10 %, and 108 is 90
    // plus 20 %. The footer discount is taken on these two figures.
    h.SetTotalHT(90);
    h.SetTotalTTCBrut(108);
    ASSERT_GE(pieces.Insert(), 0);
    CLigne& lines = *pieces.Lignes();
    lines.InitBuffer();
    // Copies the start of the document's key into the line, which makes it one of the document's
    // lines. Both records are inserted so that the calculation finds the line in the table.
    std::memcpy(lines.GetBuffer(), pieces.GetBuffer(), 9);
    tx::rec::Ligne l = lines.Rec();
    l.SetNumLigne(1);
    l.SetQuantite(2);
    l.SetPrixUnitaireHT(50);
    l.SetTauxRemise(10);
    ASSERT_GE(lines.Insert(), 0);
    pieces.CalcTotalRemises();
    EXPECT_DOUBLE_EQ(h.TotalRemises(), 9 + 10); // footer 10 % of 90, line 10 % of 100
    // Footer 10 % of 108; line 10 % of 100 (at VAT code 0 its price including tax is 50).
    EXPECT_DOUBLE_EQ(h.TotalRemisesTTC(), 10.8 + 10);
}

// What a read computes: the status text of an invoice (accounted wins over validated), a
// price list out of range read as 0.
TEST_F(HeaderTest, ComputedAfterRead) {
    using namespace tx::res::ids;
    // A validated invoice shows the accounted text once it is transferred as well. One not
    // validated is called provisional if the company uses validation, and has no status text if it
    // does not.
    struct {
        uint8_t transfert, validee, validation; // the last: the company's validation option
        int statut;                             // string id, 0 for none
    } cases[] = {{1, 1, 1, kDocumentComptabilise},
                 {0, 1, 1, kDocumentValide},
                 {0, 0, 1, kDocumentProvisoire},
                 {0, 0, 0, 0}};
    int32_t number = 0;
    for (const auto& c : cases) {
        {
            // The option is saved before the document is created and read, as the status text
            // depends on it. The block ends the life of the company object first.
            CSociete societe;
            ASSERT_GE(societe.ReadSociete(), 0);
            societe.Rec().SetValidationFactures(c.validation);
            ASSERT_GE(societe.Update(), 0);
        }
        CPiece pieces;
        pieces.InitBuffer();
        Piece h = pieces.Rec();
        h.SetTypePiece(kFacture);
        h.SetPrefixe("FC");
        // The documents of earlier cases stay in the table, so each case takes a new number to
        // have its own key.
        h.SetNumero(++number);
        h.SetEtatTransfert(c.transfert);
        h.SetValidee(c.validee);
        h.SetCategoriePrix(7);
        ASSERT_GE(pieces.Insert(), 0);
        // The values are computed by reading, so they are checked on a second object filled from
        // the table rather than on the one that was inserted.
        CPiece read;
        ASSERT_GE(read.GetEqualPiece(pieces.Key()), 0);
        const Chaine expected = c.statut != 0 ? tx::core::ResourceText(c.statut) : Chaine();
        EXPECT_EQ(read.Rec().StatutTexte(), std::string_view(expected.c_str()));
        EXPECT_EQ(read.Rec().CategoriePrix(), 0);
    }
}

// What a document's status says of the document it went into: an order delivered names its
// delivery note; a deposit invoice, which keeps there the order whose down payment it invoices,
// names none.
TEST_F(HeaderTest, TheStatusNamesTheDocumentTransferredInto) {
    const struct {
        int8_t kind;
        const char* prefix;
        int8_t into;
        const char* intoPrefix;
        bool named;
    } cases[] = {{kCommandeClient, "CC", kBonLivraison, "BL", true},
                 {kFactureAcompte, "FA", kCommandeClient, "CC", false}};
    int32_t number = 0;
    for (const auto& c : cases) {
        CPiece pieces;
        pieces.InitBuffer();
        Piece h = pieces.Rec();
        h.SetTypePiece(c.kind);
        h.SetPrefixe(c.prefix);
        h.SetNumero(++number);
        h.SetTypePieceSuite(c.into);
        h.SetPrefixeSuite(c.intoPrefix);
        h.SetNumeroSuite(7);
        ASSERT_GE(pieces.Insert(), 0);
        CPiece read;
        ASSERT_GE(read.GetEqualPiece(pieces.Key()), 0);
        const std::string status(read.Rec().StatutTexte());
        // The document is looked for as prefix, space and number, "BL 7" for the order. The
        // deposit invoice has the same fields filled in, with CC 7, and must not show them.
        EXPECT_EQ(status.find(std::string(c.intoPrefix) + " 7") != std::string::npos, c.named)
            << c.prefix << ": " << status;
        // Missing the name would not be enough: the whole status of the deposit invoice is
        // expected to be empty.
        if (!c.named) {
            EXPECT_EQ(status, "") << c.prefix;
        }
    }
}

// The addresses shown in three lines each, whatever the record read before left: the street
// lines, then the postcode and town of the block on the last line used.
TEST_F(HeaderTest, AddressDisplayLines) {
    // Three street lines and a town make four, so the second and third are joined with a comma. A
    // town already on the last line is not repeated. In the accented texts the letter after \xE9
    // or \xE8 is escaped too: e and d are hexadecimal digits and would be read as part of the
    // escape before them.
    const struct {
        const char* first;
        const char* codePostal;
        const char* ville;
        const char* second;
        std::vector<std::string> lines; // three of the first, then three of the second
    } cases[] = {
        {"12 rue Haute\r\nBat. B\r\n75001 PARIS",
         "",
         "",
         "ZI Nord\r\n69000 LYON",
         {"12 rue Haute", "Bat. B", "75001 PARIS", "ZI Nord", "69000 LYON", ""}},
        {"12 avenue Foch", "69006", "Lyon", "", {"12 avenue Foch", "69006 Lyon", "", "", "", ""}},
        {"Bat. A\r\nLes Pins\r\n3 all\xE9\x65 des C\xE8\x64res",
         "13100",
         "Aix",
         "",
         {"Bat. A", "Les Pins, 3 all\xE9\x65 des C\xE8\x64res", "13100 Aix", "", "", ""}},
        {"1 quai Nord\r\n75001 PARIS",
         "75001",
         "PARIS",
         "",
         {"1 quai Nord", "75001 PARIS", "", "", "", ""}},
        {"", "", "Lyon", "", {"Lyon", "", "", "", "", ""}},
        {"", "", "", "", {"", "", "", "", "", ""}},
    };
    using tx::rec::Adresses;
    // The field offsets are those of the address table, while the block inside the document begins
    // at the address itself. Subtracting kAdresseOffset turns one into the other.
    const auto put = [](unsigned char* block, uint32_t offset, const char* text) {
        std::strcpy(reinterpret_cast<char*>(block + offset - Adresses::kAdresseOffset), text);
    };
    int32_t number = 0;
    // Declared outside the loop on purpose: every read reuses a buffer that still holds the
    // previous addresses, so the shorter cases and the empty last one show that old lines are
    // cleared.
    CPiece read;
    for (const auto& c : cases) {
        CPiece pieces;
        pieces.InitBuffer();
        Piece h = pieces.Rec();
        h.SetTypePiece(kDevis);
        h.SetPrefixe("DV");
        h.SetNumero(++number);
        h.SetAdresse1(c.first);
        put(h.Data() + Piece::kAdresse1Offset, Adresses::kCodePostalOffset, c.codePostal);
        put(h.Data() + Piece::kAdresse1Offset, Adresses::kVilleOffset, c.ville);
        h.SetAdresse2(c.second);
        ASSERT_GE(pieces.Insert(), 0);
        ASSERT_GE(read.GetEqualPiece(pieces.Key()), 0);
        std::vector<std::string> lines;
        for (int i = 0; i < 3; ++i)
            lines.emplace_back(read.Rec().Adresse1Lignes(i));
        for (int i = 0; i < 3; ++i)
            lines.emplace_back(read.Rec().Adresse2Lignes(i));
        EXPECT_EQ(lines, c.lines) << c.first;
    }
}

// A new document: the company's default country in both addresses, dated no earlier than the
// last inventory of its warehouse.
TEST_F(HeaderTest, NewDocumentDefaults) {
    {
        CSociete societe;
        ASSERT_GE(societe.ReadSociete(), 0);
        societe.Rec().SetPaysDefaut(41);
        ASSERT_GE(societe.Update(), 0);
    }
    // Far enough ahead to stay later than the day the test is run, which is what makes the
    // inventory date win for D2.
    const EDate future(15, 6, 2199);
    std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    // Entry 0 is left blank and the warehouses start at 1. D1 was last counted in 2001, so a new
    // document there keeps today's date; D2 pushes it to 2199.
    depots.assign(3, InfoDepot{});
    depots[1].code = "D1";
    depots[1].dateDernierInventaire = EDate(2, 1, 2001);
    depots[2].code = "D2";
    depots[2].dateDernierInventaire = future;
    EDate today;
    today.Today();
    for (const auto& [depot, expected] : {std::pair{"D1", today}, std::pair{"D2", future}}) {
        // Must be set before the buffer is initialised, since the warehouse decides the date of
        // the new document. Nothing is assigned to the record afterwards, so all the values
        // checked are defaults.
        DocumentContext::Get().defaultWarehouse = depot;
        CPiece pieces;
        pieces.InitBuffer();
        const Piece h = pieces.Rec();
        EXPECT_EQ(h.TiersAdresse1CodePa(), 41);
        EXPECT_EQ(h.TiersAdresse2CodePa(), 41);
        EXPECT_EQ(h.DatePiece(), expected) << depot;
        EXPECT_EQ(h.DateSeconde(), expected) << depot;
    }
    // TearDown resets the context but not this shared list, so the invented warehouses are removed
    // here.
    depots.clear();
}

} // namespace
