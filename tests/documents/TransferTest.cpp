// Carrying one document line over: quantities by kind of source and target, the text line that
// names the source, the stock check, trial runs, negated copies and deleting the source.
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/ModeRegl.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDevises.h"
#include "tests/documents/TransferSupport.h"
#include "tests/support/StoreRecord.h"
#include "tests/support/TablesFixture.h"

#include <cstring>
#include <string>
#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// Carries small documents from one kind to another on real tables and checks what was written to
// the target, the source, the counters and the company settings' effects. `CountingEffects` stands
// in for the stock check, due dates and promotions: it records each call and lets the transfer go
// on unless told to refuse. The fixture installs it, and its `Source` writes a two-line document
// that `Transfer`, or `PrepareTransfert` followed by `TransferePiece`, then carries over. `Lines`
// and `FirstLabel` read the result back through cursors of their own. Recorded calls add up within
// a test, so loops clear them between cases.
class CountingEffects : public DocumentEffects {
public:
    bool CheckRuptureStock(CPiece&, bool) override {
        ++stockChecks;
        return true;
    }
    bool GenereEcheances(CPiece&) override {
        ++dueDates;
        return true;
    }
    bool AppliquePromotion(CLigne& lines, const unsigned char*) override {
        // The code is noted before the answer, so a refused promotion is recorded too.
        promotions.push_back(std::string(lines.Rec().CodeArticle()));
        return !refusePromotion;
    }
    int stockChecks = 0, dueDates = 0;
    std::vector<std::string> promotions;
    bool refusePromotion = false;
};

// GoogleTest builds a new fixture object for each test, so the recorded effects and document
// numbers start afresh.
class TransferTest : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        // Installed by address: the object belongs to the fixture and must be uninstalled before
        // the fixture is destroyed.
        DocumentEffects::Install(&effects);
    }
    void TearDown() override {
        DocumentEffects::Install(nullptr);
        // Some tests change this shared context, for instance the dossier currency; resetting it
        // keeps that from reaching the next test.
        DocumentContext::Get() = DocumentContext();
        TablesFixture::TearDown();
    }
    // A document of `kind` with one item line (quantity, delivered) after a text line.
    void Source(CPiece& pieces, int kind, double quantity, double delivered) {
        // An `ASSERT` failing in here leaves this helper only, not the calling test, which goes on
        // with whatever was written.
        pieces.InitBuffer();
        Piece rec = pieces.Rec();
        rec.SetTypePiece(int8_t(kind));
        rec.SetPrefixe("S");
        // A new number for each call keeps the keys distinct when one test creates several
        // documents.
        rec.SetNumero(++m_number);
        rec.SetDatePiece(EDate(3, 2, 2026));
        // Not zero, so that a negated copy has a header amount whose sign can be checked.
        rec.SetMontantPortHT(12.5);
        ASSERT_GE(pieces.Insert(), 0);
        CLigne* lines = pieces.Lignes();
        for (int n : {1, 2}) {
            lines->InitBuffer();
            // A line record starts with its document's key; copying those bytes attaches the line
            // to the document.
            std::memcpy(lines->GetBuffer(), pieces.GetBuffer(), sizeof(sPieceKey));
            Ligne line = lines->Rec();
            line.SetNumLigne(n);
            line.SetTypeLigne(n == 1 ? CLigne::kTexte : CLigne::kArticle);
            line.SetDesignation(n == 1 ? "texte" : "article");
            line.SetQuantite(n == 1 ? 0 : quantity);
            line.SetQuantiteLivree(n == 1 ? 0 : delivered);
            line.SetQuantiteBase(n == 1 ? 0 : quantity);
            ASSERT_GE(lines->InsertLigne(0), 0);
        }
        // Leaves `pieces` standing on the stored document, where a transfer starts from.
        ASSERT_GE(pieces.GetEqualPiece(pieces.Key()), 0);
    }
    static std::vector<std::vector<double>> Lines(const sPieceKey& key) {
        CLigne lines;
        // The whole document key bounds the range, so only this document's lines are read, and a
        // separate cursor leaves the caller's position alone.
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        std::vector<std::vector<double>> all;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const Ligne l = lines.Rec();
            // Column order matters to the expected tables: kind, quantity, delivered, being passed
            // on, ordered, base.
            all.push_back({double(l.TypeLigne()), l.Quantite(), l.QuantiteLivree(),
                           l.QuantiteALivrer(), l.QuantiteCommandee(), l.QuantiteBase()});
        }
        return all;
    }
    static std::string FirstLabel(const sPieceKey& key) {
        CLigne lines;
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        // A document without lines gives an empty string.
        return lines.GetFirst() >= 0 ? std::string(lines.Rec().Designation()) : std::string();
    }

    CountingEffects effects;
    int32_t m_number = 0;
};

using V = std::vector<std::vector<double>>;

TEST_F(TransferTest, QuantitiesByKindOfSourceAndTarget) {
    struct {
        int from, to;
        double quantity, delivered;
        bool keepZero;
        V target;              // kind, quantity, delivered, transfer, ordered, base of each line
        double afterDelivered; // the source item line's delivered quantity afterwards
    } cases[] = {
        // An order line of 10 with 4 delivered carries 6 (its base quantity too) and ends
        // delivered in full.
        {kCommandeClient,
         kBonLivraison,
         10,
         4,
         false,
         {{2, 0, 0, 0, 0, 0}, {1, 6, 0, 6, 10, 6}},
         10},
        // Delivered beyond its quantity: nothing to carry, written only when kept.
        {kCommandeClient, kBonLivraison, 10, 12, false, {{2, 0, 0, 0, 0, 0}}, 10},
        {kCommandeClient,
         kBonLivraison,
         10,
         12,
         true,
         {{2, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 10, 0}},
         10},
        // Into a quote the order's figures stay and the target starts afresh.
        {kCommandeClient, kDevis, 10, 4, false, {{2, 0, 0, 0, 0, 0}, {1, 10, 0, 0, 0, 10}}, 4},
        // A delivery note is carried whole into its invoice.
        {kBonLivraison, kFacture, 7, 0, false, {{2, 0, 0, 0, 0, 0}, {1, 7, 0, 0, 0, 7}}, 0},
        {kCommandeFournisseur,
         kReception,
         3,
         0,
         false,
         {{2, 0, 0, 0, 0, 0}, {1, 3, 0, 3, 3, 3}},
         3},
    };
    for (const auto& c : cases) {
        CPiece source, target;
        Source(source, c.from, c.quantity, c.delivered);
        sTransfert how = Vers(c.to);
        // Decides whether an item line with nothing left to carry is still written; the text line
        // is carried in both cases.
        how.garderZero = c.keepZero;
        ASSERT_GE(Transfer(source, target, how), 0) << c.from << ">" << c.to;
        EXPECT_EQ(Lines(target.Key()), c.target) << c.from << ">" << c.to;
        // Index 1 is the item line and index 2 its delivered quantity. An order line of 10 with 12
        // delivered ends at 10, so the figure is set to the quantity rather than increased.
        EXPECT_EQ(Lines(source.Key())[1][2], c.afterDelivered) << c.from << ">" << c.to;
        EXPECT_EQ(Lines(source.Key())[1][3], 0) << "nothing left being passed on";
    }
}

TEST_F(TransferTest, TextLineNamesTheSourceOnlyInATransfer) {
    CPiece source, transferred, copied;
    Source(source, kBonLivraison, 1, 0);
    sTransfert how = Vers(kFacture);
    ASSERT_GE(Transfer(source, transferred, how), 0);
    // The literal is cut after \xE8 because a hexadecimal escape takes every hex digit that
    // follows, and the "c" and "e" of "ce" would be read as part of it. The number is 1 since this
    // is the fixture's first document.
    EXPECT_EQ(FirstLabel(transferred.Key()),
              "Pi\xE8"
              "ce d'origine Bon de livraison N\xB0 S   1 du 03/02/2026");
    // The same options now describe a copy; text lines have to be asked for, as a copy without
    // `copierTextes` leaves them out.
    how.copie = true;
    how.copierTextes = true;
    // The first transfer updated the source record, so it is read again before being used as a
    // source once more.
    ASSERT_GE(source.GetEqualPiece(source.Key()), 0);
    ASSERT_GE(Transfer(source, copied, how), 0);
    EXPECT_EQ(FirstLabel(copied.Key()), "texte") << "a copy starts with the source's own lines";
    ASSERT_GE(source.GetEqualPiece(source.Key()), 0);
    EXPECT_EQ(source.Rec().TypePieceSuite(), kFacture) << "the copy did not relink the source";
}

TEST_F(TransferTest, StockCheckedExceptFromDeliveryToInvoice) {
    struct {
        int from, to;
        bool copie;
        int checks;
    } cases[] = {{kBonLivraison, kFacture, false, 0},
                 {kBonLivraison, kFacture, true, 1},
                 {kCommandeClient, kBonLivraison, false, 1},
                 {kCommandeClient, kDevis, false, 0},
                 {kCommandeFournisseur, kReception, false, 0}};
    for (const auto& c : cases) {
        CPiece source, target;
        Source(source, c.from, 1, 0);
        // The counter runs through the whole test, so each case starts it from zero.
        effects.stockChecks = 0;
        sTransfert how = Vers(c.to);
        // Only this flag separates the first two cases: delivery note to invoice goes unchecked as
        // a transfer but is checked once as a copy.
        how.copie = c.copie;
        ASSERT_GE(Transfer(source, target, how), 0);
        EXPECT_EQ(effects.stockChecks, c.checks) << c.from << ">" << c.to << " " << c.copie;
    }
}

TEST_F(TransferTest, TrialRunWritesNothingAndTakesNoNumber) {
    CPiece source, target;
    Source(source, kBonLivraison, 2, 0);
    // Counter and record counts are taken after `Source` has written its own document, so any
    // later difference comes from the trial run.
    const int32_t counter = Counter(kFacture);
    GDataTable all(Piece::kTable), lines(Ligne::kTable);
    const int64_t documents = all.GetNbDatas(false), lineCount = lines.GetNbDatas(false);
    sTransfert how = Vers(kFacture);
    how.essai = true;
    // A trial still returns a successful position, so callers cannot tell from the result that
    // nothing was stored.
    EXPECT_GE(Transfer(source, target, how), 0) << "the result of the target's write";
    EXPECT_EQ(all.GetNbDatas(false), documents);
    EXPECT_EQ(lines.GetNbDatas(false), lineCount);
    EXPECT_EQ(Counter(kFacture), counter);
    EXPECT_EQ(effects.dueDates, 0);
    // Read back from the table, because the state in memory would not show whether the stored
    // record was touched.
    ASSERT_GE(source.GetEqualPiece(source.Key()), 0);
    EXPECT_EQ(source.Rec().EtatTransfert(), 0);
}

TEST_F(TransferTest, NegatedDuplicateAndDeletedSourceWithItsNumberGivenBack) {
    CPiece source, credit;
    Source(source, kFacture, 4, 0);
    sTransfert how = Vers(kFacture);
    how.copie = true;
    how.negatif = true;
    ASSERT_GE(Transfer(source, credit, how), 0);
    // Just the item line comes out, since text lines were not asked for, with quantity and base
    // quantity both negated.
    EXPECT_EQ(Lines(credit.Key()), (V{{1, -4, 0, 0, 0, -4}}));
    EXPECT_EQ(credit.Rec().MontantPortHT(), -12.5);
    EXPECT_EQ(effects.dueDates, 1) << "an invoice gets its due dates";

    CPiece order, delivery;
    Source(order, kCommandeClient, 5, 0);
    // Kept aside because the transfer deletes the order, and the key is needed afterwards to show
    // that it has gone.
    const sPieceKey orderKey = order.Key();
    {
        // The order's number was set by hand, so the counter is brought level with it first: a
        // number can be given back when it is the last one. The order is the second document here,
        // so the counter goes from 2 back to 1.
        CSociete societe;
        ASSERT_GE(societe.ReadSociete(), 0);
        sNumeroPiece next{};
        // Two bytes: the letter and its terminating zero.
        std::memcpy(next.prefixe, "S", 2);
        next.numero = orderKey.numero;
        ASSERT_TRUE(societe.SetCompteurPiece(kCommandeClient, next));
    }
    sTransfert move = Vers(kBonLivraison);
    move.supprimeSource = true;
    move.rembobine = true;
    ASSERT_GE(Transfer(order, delivery, move), 0);
    CPiece check;
    EXPECT_LT(check.GetEqualPiece(orderKey), 0) << "the order went";
    EXPECT_EQ(Counter(kCommandeClient), orderKey.numero - 1) << "its number given back";
    // The delivery note keeps the full quantity although its source no longer exists.
    EXPECT_EQ(Lines(delivery.Key())[1][1], 5);
}

TEST_F(TransferTest, ComponentsAndTextFollowAndGoWithTheDocument) {
    CPiece source, target;
    Source(source, kBonLivraison, 2, 0);
    CLigne lines;
    lines.SetKeyRange(0, source.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    // The item line was inserted second, so the last line is the one that gets the component.
    ASSERT_GE(lines.GetLast(), 0);
    CLigneComp comps;
    comps.InitBuffer();
    // A component record starts with the full key of its line, which is how `GetFirstForLigne`
    // finds it.
    std::memcpy(comps.GetBuffer(), lines.GetBuffer(), CLigne::kKeyLength);
    comps.Rec().SetQuantite(3);
    // Given a value so that the transferred component can be seen to start again at zero while its
    // quantity of 3 is kept.
    comps.Rec().SetQuantiteLivree(1);
    ASSERT_GE(comps.Insert(), 0);
    CPieceTxt texts;
    texts.SetBlob(0, "Livrer au quai 3");
    ASSERT_GE(texts.UpdateOrInsertPiece(source.Key()), 0);

    sTransfert how = Vers(kFacture);
    ASSERT_GE(Transfer(source, target, how), 0);
    CLigne targetLines;
    targetLines.SetKeyRange(0, target.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    ASSERT_GE(targetLines.GetLast(), 0);
    CLigneComp copied;
    ASSERT_GE(copied.GetFirstForLigne(targetLines.GetBuffer()), 0);
    EXPECT_EQ(copied.Rec().Quantite(), 3);
    EXPECT_EQ(copied.Rec().QuantiteLivree(), 0);
    ASSERT_GE(texts.GetEqualPiece(target.Key()), 0);
    EXPECT_EQ(std::string(texts.GetBlob(0).GetData(), texts.GetBlob(0).GetSize()),
              "Livrer au quai 3");

    ASSERT_GE(target.GetEqualPiece(target.Key()), 0);
    ASSERT_TRUE(target.DeleteOne());
    // `targetLines` still holds the deleted line's key in its buffer, which is enough to look for
    // components left behind.
    EXPECT_LT(copied.GetFirstForLigne(targetLines.GetBuffer()), 0);
    EXPECT_LT(texts.GetEqualPiece(target.Key()), 0);
    EXPECT_GE(texts.GetEqualPiece(source.Key()), 0) << "the source keeps its own";
}

TEST_F(TransferTest, WorkingCopyDeletesOnlyItsOwnRecords) {
    CPiece order, delivery;
    Source(order, kCommandeClient, 5, 0);
    sTransfert how = Vers(kBonLivraison);
    ASSERT_GE(Transfer(order, delivery, how), 0);
    // The working copy receives the delivery note's whole record, its links included, so deleting
    // it could reach back to the order if it acted on the dossier's tables.
    CPieceTemp copy;
    copy.InitBuffer();
    std::memcpy(copy.GetBuffer(), delivery.GetBuffer(), size_t(delivery.GetSizeBuffer()));
    ASSERT_GE(copy.Insert(), 0);
    ASSERT_TRUE(copy.DeleteOne());
    // Read again so that the checks see the stored order and not the copy in memory.
    ASSERT_GE(order.GetEqualPiece(order.Key()), 0);
    EXPECT_EQ(order.Rec().EtatTransfert(), 1) << "the dossier's order is left alone";
    EXPECT_EQ(Lines(order.Key())[1][2], 5);
}

} // namespace

namespace {

// Movement dates from the target's date, the warehouse of the target's customer, who must
// exist when the transfer asks for them.
TEST_F(TransferTest, MovementDatesAndWarehouseTakenFromTheTarget) {
    Store<tx::rec::Client>([](tx::rec::Client& c) {
        c.SetsCliCode("T1");
        c.SetCodeDepot("D9");
    });
    const EDate seconde(5, 2, 2026), cibleDate(10, 3, 2026);
    // The target's date plus the 7 days of delay set on the source.
    const EDate semaineApres(17, 3, 2026);
    // Filled by position; `delai` comes last with a default, so just the rows that ask for the
    // delay name it. Asked for without `datesCible`, it changes nothing: the last row keeps the
    // source's second date.
    struct Case {
        bool datesCible, depotTiers;
        const char* tiers;
        bool ok;
        const char *depot, *depotLignes;
        EDate mouvement;
        bool delai = false; // the supplier's delay of 7 days asked for
    } cases[] = {
        // Lines keep their own warehouse (the default one when they have none).
        {false, false, "T1", true, "S1", "", seconde},
        {true, true, "T1", true, "D9", "D9", cibleDate},
        {false, true, "ABSENT", false, "", "", EDate()},
        {true, false, "ABSENT", true, "S1", "", cibleDate},
        {true, false, "T1", true, "S1", "", semaineApres, true},
        {false, false, "T1", true, "S1", "", seconde, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.datesCible << c.depotTiers << c.tiers << c.delai);
        CPiece source, target;
        Source(source, kCommandeClient, 10, 0);
        source.Rec().SetCodeDepot("S1");
        source.Rec().SetDateSeconde(seconde);
        source.Rec().SetDelaiLivraison(7);
        // The header was already stored by `Source`, so these changes must be written before the
        // transfer.
        ASSERT_GE(source.Update(source.GetCurrent()), 0);
        sTransfert how = Vers(kBonLivraison);
        how.datesCible = c.datesCible;
        how.depotTiers = c.depotTiers;
        how.delaiFournisseur = c.delai;
        // The two steps are called separately because the target's customer and date are changed
        // between them; the `Transfer` helper leaves no room for that.
        source.PrepareTransfert(target, how.kind);
        target.Rec().SetCodeTiers(c.tiers);
        target.Rec().SetDatePiece(cibleDate);
        const int32_t pos = source.TransferePiece(target, how);
        // An unknown customer fails the transfer only when its warehouse is wanted; the row
        // without `depotTiers` succeeds with the same customer.
        ASSERT_EQ(pos >= 0, c.ok);
        if (!c.ok) {
            // A refusal must leave the source's delivered quantity at zero, as if no transfer had
            // been tried.
            EXPECT_EQ(Lines(source.Key()), (V{{2, 0, 0, 0, 0, 0}, {1, 10, 0, 0, 0, 10}}))
                << "nothing carried over";
            continue;
        }
        EXPECT_EQ(std::string(target.Rec().CodeDepot()), c.depot);
        CLigne lines;
        const sPieceKey key = target.Key();
        lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        for (int32_t p = lines.GetFirst(); p >= 0; p = lines.GetNext()) {
            if (lines.Rec().TypeLigne() != CLigne::kArticle)
                continue;
            EXPECT_EQ(std::string(lines.Rec().CodeDepot()), c.depotLignes);
            EXPECT_TRUE(lines.Rec().DateLivraison() == c.mouvement);
        }
    }
}

// Repricing takes the item's price of the document's list; a copied quote gets its validity;
// with automatic validation an invoice made by transfer is validated.
TEST_F(TransferTest, RepricedValidatedAndValidUntil) {
    Store<tx::rec::Article>([](tx::rec::Article& a) {
        a.SetCode("A");
        // The list price of 12 differs from the 5 on the source line, so the result shows which
        // one was used.
        a.SetPxVenteHT(0, 12);
    });
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    societe.Rec().SetValidationAutoFactures(1);
    societe.Rec().SetOption3372(30);
    ASSERT_GE(societe.Update(societe.GetCurrent()), 0);

    // The same currency as the document and its lines, so no conversion can alter the price being
    // checked.
    DocumentContext::Get().dossierCurrency = "EUR";
    CPiece source, invoice, quote;
    Source(source, kBonLivraison, 2, 0);
    source.Rec().SetCodeDevise("EUR");
    ASSERT_GE(source.Update(source.GetCurrent()), 0);
    CLigne* lines = source.Lignes();
    for (int32_t p = lines->GetFirst(); p >= 0; p = lines->GetNext()) {
        lines->Rec().SetCodeArticle("A");
        lines->Rec().SetCodeDevise("EUR");
        lines->Rec().SetPrixUnitaireHT(5);
        ASSERT_GE(lines->Update(p), 0);
    }
    // Brings the document back to its stored state after its lines were changed through its own
    // cursor.
    ASSERT_GE(source.GetEqualPiece(source.Key()), 0);
    sTransfert how = Vers(kFacture);
    how.repriser = true;
    ASSERT_GE(Transfer(source, invoice, how), 0);
    EXPECT_EQ(invoice.Rec().Validee(), 1);
    CLigne read;
    const sPieceKey key = invoice.Key();
    read.SetKeyRange(0, &key, sizeof key, nullptr, 0);
    // Without this flag the loop would pass on an invoice that has no item line.
    bool seen = false;
    for (int32_t p = read.GetFirst(); p >= 0; p = read.GetNext()) {
        if (read.Rec().TypeLigne() != CLigne::kArticle)
            continue;
        seen = true;
        EXPECT_DOUBLE_EQ(read.Rec().PrixUnitaireHT(), 12);
        EXPECT_DOUBLE_EQ(read.Rec().Quantite(), 2);
    }
    EXPECT_TRUE(seen);

    ASSERT_GE(source.GetEqualPiece(source.Key()), 0);
    sTransfert copy = Vers(kDevis);
    copy.copie = true;
    ASSERT_GE(Transfer(source, quote, copy), 0);
    // Automatic validation is still switched on, yet it concerns the invoice and not the quote.
    EXPECT_EQ(quote.Rec().Validee(), 0);
    // February 2026 has 28 days: 25 days lead to the 28th and 5 more to 5 March.
    EXPECT_TRUE(quote.Rec().DateValidite() == EDate(5, 3, 2026)) << "30 days after 3 February";
}

// Reloading the same customer gives the target the payment method of the customer's own
// condition; the one the caller chose stays as the condition's method when it differs.
TEST_F(TransferTest, SameCustomerReloadedTakesItsOwnPaymentMethod) {
    Store<tx::rec::Client>([](tx::rec::Client& c) {
        c.SetsCliCode("T1");
        c.SetModeReglement("CHQ");
        c.SetModeReglementCond("CHQ");
    });
    for (const char* mode : {"VIR", "CHQ"})
        Store<tx::rec::ModeRegl>([&](tx::rec::ModeRegl& m) { m.SetCodeModeRegl(mode); });
    // "VIR" differs from the customer's method and is kept. "chq" matches it apart from case, so
    // it counts as the same method and comes back in the customer's spelling, "CHQ".
    for (const char* choisi : {"VIR", "chq"}) {
        SCOPED_TRACE(choisi);
        CPiece source, target;
        Source(source, kCommandeClient, 10, 0);
        // The target is prepared from this header and so has the same customer, which is the
        // situation being tested.
        source.Rec().SetCodeTiers("T1");
        ASSERT_GE(source.Update(source.GetCurrent()), 0);
        sTransfert how = Vers(kBonLivraison);
        how.rechargerTiers = true;
        source.PrepareTransfert(target, how.kind);
        target.Rec().SetCodeModeRegl(choisi);
        target.Rec().SetCodeModeReglCond("");
        // A leftover first payment method, which the reload must clear.
        target.Rec().SetCodeModeReglPremier("ESP");
        ASSERT_GE(source.TransferePiece(target, how), 0);
        EXPECT_EQ(target.Rec().CodeModeReglPremier(), "");
        const std::string attendu = std::string(choisi) == "VIR" ? "VIR" : "CHQ";
        EXPECT_EQ(target.Rec().CodeModeRegl(), attendu);
    }
}

// A target in another currency than its source takes that currency's rate on its date, its
// lines are converted into it and its header amounts follow.
TEST_F(TransferTest, TargetInAnotherCurrencyIsConverted) {
    CDevises devises;
    devises.InitBuffer();
    devises.Rec().SetCode("USD");
    ASSERT_GE(devises.Insert(), 0);
    const EDate cibleDate(10, 3, 2026);
    // The rate is stored for the very date the target will bear; the 1.5 expected later can only
    // come from this history.
    ASSERT_GE(devises.Historique().SetTaux(Chaine("USD"), cibleDate, 1.5), 0);
    Store<tx::rec::Article>([](tx::rec::Article& a) {
        a.SetCode("A");
        a.SetPxVenteHT(0, 12);
    });
    CPiece source, target;
    Source(source, kBonLivraison, 2, 0);
    CLigne* items = source.Lignes();
    for (int32_t p = items->GetFirst(); p >= 0; p = items->GetNext()) {
        items->Rec().SetCodeArticle("A");
        ASSERT_GE(items->Update(p), 0);
    }
    ASSERT_GE(source.GetEqualPiece(source.Key()), 0);
    sTransfert how = Vers(kFacture);
    source.PrepareTransfert(target, how.kind);
    // Changed after the preparation, so the target's currency now differs from that of its source
    // and its lines.
    target.Rec().SetCodeDevise("USD");
    target.Rec().SetDatePiece(cibleDate);
    ASSERT_GE(source.TransferePiece(target, how), 0);
    EXPECT_DOUBLE_EQ(target.Rec().TauxDevise(), 1.5);
    CLigne lines;
    const sPieceKey key = target.Key();
    lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
    int converted = 0;
    for (int32_t p = lines.GetFirst(); p >= 0; p = lines.GetNext()) {
        if (lines.Rec().TypeLigne() == CLigne::kArticle) {
            EXPECT_EQ(lines.Rec().CodeDevise(), "USD");
            ++converted;
        }
    }
    // An exact count, so the test fails if the item line is missing or appears twice.
    EXPECT_EQ(converted, 1);
}

// Promotions are asked for the item lines whose item exists, only when the transfer says so;
// a promotion that cannot be applied fails the transfer.
TEST_F(TransferTest, PromotionsAskedForItemLinesOfKnownItems) {
    Store<tx::rec::Article>([](tx::rec::Article& a) { a.SetCode("A"); });
    // A delivery note whose item line is of `code`, carried to an invoice.
    auto transfer = [&](const char* code, bool promotions) {
        CPiece source, target;
        Source(source, kBonLivraison, 2, 0);
        CLigne* lines = source.Lignes();
        for (int32_t p = lines->GetFirst(); p >= 0; p = lines->GetNext()) {
            lines->Rec().SetCodeArticle(code);
            // `EXPECT` and not `ASSERT`: an `ASSERT` returns without a value, which a lambda
            // giving back the transfer's result does not allow.
            EXPECT_GE(lines->Update(p), 0);
        }
        EXPECT_GE(source.GetEqualPiece(source.Key()), 0);
        sTransfert how = Vers(kFacture);
        how.promotions = promotions;
        return Transfer(source, target, how);
    };
    for (const char* code : {"A", "INCONNU"})
        for (bool flag : {false, true}) {
            SCOPED_TRACE(testing::Message() << code << flag);
            // Codes recorded for the previous combination would otherwise add to this one.
            effects.promotions.clear();
            ASSERT_GE(transfer(code, flag), 0);
            // Both conditions are needed: the option set on the transfer and a code that exists
            // among the items.
            const bool asked = flag && std::string(code) == "A";
            EXPECT_EQ(effects.promotions,
                      asked ? std::vector<std::string>{"A"} : std::vector<std::string>{});
        }
    // Set after the loop, since from here on every promotion asked for is refused and the transfer
    // must return a negative result.
    effects.refusePromotion = true;
    EXPECT_LT(transfer("A", true), 0);
}

} // namespace
