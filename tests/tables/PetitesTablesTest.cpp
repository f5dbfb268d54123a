// Shipping costs, the rate history, the accounting-transfer history and the connection
// history.
#include "dictionary/rec/AnalytiquesCompta.h"
#include "dictionary/rec/EcheancesCompta.h"
#include "dictionary/rec/EcrituresCompta.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/ReglementsCompta.h"
#include "tables/accounting/CHistoTransfertsCompta.h"
#include "tables/accounting/HistoriqueSupprimable.h"
#include "tables/company/CHistUser.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CFraisPort.h"
#include "tables/reference/CHistDev.h"

#include "tests/support/ReferenceFixture.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Documents by (key, kind, code) with their titles.
class UnusedPieces : public IPiecesUtilisatrices {
public:
    // Notes the kind before looking it up, so a search that finds nothing still leaves its order
    // in asked. On a miss titre is left as it was.
    bool PremierePiece(int key, int kind, const Chaine& code, Chaine& titre) override {
        asked.push_back(kind);
        auto it = pieces.find({key, kind, code.c_str()});
        if (it == pieces.end())
            return false;
        titre = it->second.c_str();
        return true;
    }
    // The lookup needs all three parts of the tuple to match, so a document filed under another
    // key or kind does not answer for the code.
    std::map<std::tuple<int, int, std::string>, std::string> pieces;
    std::vector<int> asked;
};

using PetitesTablesTest = ReferenceFixture;

TEST_F(PetitesTablesTest, ShippingCostLabelsAndVatRate) {
    CFraisPort frais;
    frais.InitBuffer();
    // InitBuffer alone has to bring both accounts and the weight unit over from the company
    // record; nothing was set on frais before these checks.
    EXPECT_EQ(frais.Rec().Compte3A(), societe->Rec().CompteDivers1());
    EXPECT_EQ(frais.Rec().Compte2B(), societe->Rec().CompteDivers2());
    EXPECT_EQ(frais.Rec().UnitePoids(), societe->Rec().UnitePoids());
    struct Case {
        uint8_t mode;
        const char* label;
    } cases[] = {{0, "Pourcentage du Total HT"},
                 {1, "Paliers HT en montant fixe"},
                 {2, "A Saisir"},
                 {3, "Paliers Poids en montant fixe"},
                 {4, "Paliers HT en % du montant HT"},
                 {5, "Paliers Poids en % du montant HT"},
                 {9, "Pourcentage du Total HT"}};
    double rate1;
    // The rate expected for VAT code 1, read from the company's raw buffer. memcpy is used because
    // nothing guarantees that this byte address is aligned for a double.
    std::memcpy(&rate1, societe->GetBuffer() + tx::rec::Societe::kTauxTva0Offset + 73, 8);
    for (const Case& c : cases) {
        frais.InitBuffer();
        // The code is built from the mode ("P0" to "P5", then "P9"), so each case inserts and
        // finds its own record.
        frais.Rec().SetCode(Chaine().Format("P%d", c.mode).c_str());
        frais.Rec().SetMode(c.mode);
        // Mode 9 tests two fallbacks at once: a mode without a label of its own shows the label of
        // mode 0, and VAT code 12 reads as 0 and gives a rate of 0.0.
        frais.Rec().SetCodeTVA(c.mode == 9 ? 12 : 1);
        ASSERT_GE(frais.Insert(), 0);
        // The record is read back by its code, so the label, the VAT code and the rate are checked
        // on what was stored and not on what the setters left in the buffer.
        ASSERT_GE(frais.GetEqual(0, Chaine().Format("P%d", c.mode).c_str(), 7), 0);
        EXPECT_EQ(frais.Rec().LibelleMode(), c.label);
        EXPECT_EQ(frais.Rec().CodeTVA(), c.mode == 9 ? 0 : 1) << "a code above 9 reads as 0";
        EXPECT_DOUBLE_EQ(frais.Rec().TauxTVA(), c.mode == 9 ? 0.0 : rate1);
    }
}

TEST_F(PetitesTablesTest, CodesUsedByDocumentsCannotBeDeleted) {
    UnusedPieces pieces;
    // Only kind 10 holds a document for PORT; the four kinds asked before it must come back empty.
    pieces.pieces[{7, 10, "PORT"}] = "Commande N\xB0 CF12";
    CFraisPort frais;
    frais.InitBuffer();
    frais.Rec().SetCode("PORT");
    // The pointer only has to be non-null, which is what makes the refusal show its message. No
    // window lies behind it, so the code under test must not use it as one.
    CWnd* parent = reinterpret_cast<CWnd*>(&pieces);
    EXPECT_FALSE(frais.IsSupprimable(parent, true, pieces));
    // The search stops at the first document found: 20, 21, 22 and 23 give nothing, 10 answers,
    // and no further kind is asked.
    EXPECT_EQ(pieces.asked, (std::vector<int>{20, 21, 22, 23, 10}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0], "Suppression impossible !");
    // The literal is cut after \xE8 and \xE9 because a hex escape takes every hex digit that
    // follows: "\xE8ce" would be read as one oversized character.
    EXPECT_NE(boxes.lastContent.find("(Premi\xE8re Pi\xE8"
                                     "ce trouv\xE9"
                                     "e : Commande N\xB0 CF12)"),
              std::string::npos);
    // No document uses this code, so the same check now runs through its kinds without a hit and
    // allows the deletion.
    frais.Rec().SetCode("AUTRE");
    EXPECT_TRUE(frais.IsSupprimable(parent, true, pieces));

    CDevises devises;
    devises.InitBuffer();
    devises.Rec().SetCode("USD");
    pieces.pieces[{8, 24, "USD"}] = "Ticket";
    // Emptied so that the last kind seen below comes from the currency's search and not from the
    // shipping cost's.
    pieces.asked.clear();
    EXPECT_FALSE(devises.IsSupprimable(nullptr, true, pieces));
    EXPECT_EQ(pieces.asked.back(), 24);
    // The one box is still the shipping cost's refusal; the currency was refused without adding
    // another.
    EXPECT_EQ(boxes.shown.size(), 1u) << "no parent: no message";
}

// The documents of the dossier answer for a currency or a shipping cost a deletion asks about:
// the first document using the code is named in the refusal.
TEST_F(PetitesTablesTest, TheDossiersDocumentsKeepTheCodesTheyUse) {
    {
        // The inner block ends the life of this table object before the checks start, so they find
        // the document through the dossier's own table.
        GDataTable pieces(tx::rec::Piece::kTable);
        pieces.InitBuffer();
        tx::rec::Piece piece(pieces.GetBuffer());
        // Type 22 is the document kind that the refusal names "Bon de livraison" in the checks
        // below.
        piece.SetTypePiece(22);
        piece.SetPrefixe("BL");
        piece.SetNumero(7);
        // One document carries both codes, so it must block the currency and the shipping cost
        // alike.
        piece.SetCodeDevise("USD");
        piece.SetCodeFraisPort("PORT");
        ASSERT_GE(pieces.Insert(), 0);
    }
    CWnd* parent = reinterpret_cast<CWnd*>(this);
    CDevises devises;
    devises.InitBuffer();
    CFraisPort frais;
    frais.InitBuffer();
    // The cases hold the tables as GDataTable references, so the deletion is asked through
    // CanDeleteRecord, with no IPiecesUtilisatrices handed in by the test.
    const struct {
        GDataTable& table;
        const char* code;
        bool deletable;
    } cases[] = {{devises, "USD", false},
                 {devises, "CHF", true},
                 {frais, "PORT", false},
                 {frais, "POSTE", true}};
    for (const auto& c : cases) {
        // Emptied for each case, so the count below is 0 or 1 for that case alone.
        boxes.shown.clear();
        // Both tables keep their code in the first bytes of the record. Clearing 7 bytes first
        // pads the new code with zeros and removes what the previous case left there.
        std::memset(c.table.GetBuffer(), 0, 7);
        std::memcpy(c.table.GetBuffer(), c.code, std::strlen(c.code));
        Chaine reason;
        EXPECT_EQ(c.table.CanDeleteRecord(parent, &reason), c.deletable) << c.code;
        EXPECT_EQ(boxes.shown.size(), c.deletable ? 0u : 1u) << c.code;
        if (!c.deletable) {
            EXPECT_NE(boxes.lastContent.find("Bon de livraison"), std::string::npos)
                << c.code << ": " << boxes.lastContent;
        }
    }
}

TEST_F(PetitesTablesTest, RateHistoryInitAndSet) {
    CHistDev h;
    const Chaine usd("USD");
    ASSERT_GE(h.SetTaux(usd, EDate(1, 1, 2024), 2.0), 0);
    // The same currency and date a second time: the rate 2.5 replaces 2.0 instead of adding a
    // second row.
    ASSERT_GE(h.SetTaux(usd, EDate(1, 1, 2024), 2.5), 0);
    // USD already has a rate, so InitTaux succeeds without writing; the count of 1 and the rate of
    // 2.5 below both depend on that.
    ASSERT_GE(h.InitTaux(usd), 0);
    h.SetRangeDevise(usd);
    EXPECT_EQ(h.GetNbRangeDatas(), 1) << "same date rewritten, InitTaux adds nothing";
    ASSERT_GE(h.GetEqualDate(usd, EDate(1, 1, 2024)), 0);
    EXPECT_DOUBLE_EQ(h.Rec().Taux(), 2.5);
    // SetTaux was not given the dossier's currency; the row takes it from the company record.
    EXPECT_EQ(h.Rec().CodeDossier(), societe->Rec().CodeDevise());

    const Chaine gbp("GBP");
    // GBP has no history yet, so here InitTaux does add a row: rate 1.0, dated today.
    ASSERT_GE(h.InitTaux(gbp), 0);
    h.SetRangeDevise(gbp);
    ASSERT_GE(h.GetFirst(), 0);
    EXPECT_DOUBLE_EQ(h.Rec().Taux(), 1.0);
    EDate today;
    today.Today();
    EXPECT_EQ(h.Rec().DateTaux(), today);
}

// Accounting tables that delete for real (rows of a table of the same dossier stand for a
// transfer's entries), and fail on request.
class FakeCompta : public IComptaTransferee {
public:
    // Every call is noted, then only the entries' call deletes anything, and the result is decided
    // last. A call can thus fail after rows have gone, which is what a rollback has to undo.
    bool SupprimeTransfert(Table table, int32_t) override {
        done.push_back(table);
        if (table == kEcritures) {
            CHistUser entries;
            // Null bounds on key 0 leave the range open, so the loop takes every row of the table.
            entries.SetKeyRange(0, nullptr, 0, nullptr, 0);
            if (!entries.DeleteLoop())
                return false;
        }
        return table != failing;
    }
    // The value -1 matches none of the tables 0 to 3 that are asked, so by default every call
    // succeeds.
    int failing = -1;
    std::vector<int> done;
};

class TransfertsTest : public ReferenceFixture {
protected:
    // The base fixture goes first because the rows added here need its dossier. Afterwards there
    // is one connection event, standing for the transfer's entries, and one recorded transfer at
    // pos.
    void SetUp() override {
        ReferenceFixture::SetUp();
        unsigned char connexion[200] = {};
        // AddEvent refuses a connection without a user name, so the name is written at its offset
        // in the zeroed block.
        std::strcpy(reinterpret_cast<char*>(connexion + CHistUser::kConnexionUtilisateur), "ADMIN");
        ASSERT_GE(CHistUser().AddEvent(connexion, 1), 0);
        settings.parametre1 = 11;
        // The options count from 0 while the record's fields count from 1: options[2] is read back
        // as Option3.
        settings.options[2] = 3;
        histo = std::make_unique<CHistoTransfertsCompta>(settings);
        // histo is given a pointer to the fixture's compta, so setting compta.failing later in a
        // test affects its next deletion.
        histo->SetCompta(&compta);
        pos = histo->AddTransfert(settings);
        ASSERT_GE(pos, 0);
    }
    // A new table object for each call counts the stored rows, whatever position or buffer another
    // object holds.
    int64_t Entries() { return CHistUser().GetNbDatas(false); }
    // Asks through a separate object, so a record still sitting in histo's buffer cannot pass for
    // one that exists.
    bool TransferExists() { return CHistoTransfertsCompta().RePos(pos) >= 0; }

    sParamTransfert settings;
    // Declared before histo and therefore destroyed after it, so the pointer given to SetCompta
    // stays valid for as long as histo lives.
    FakeCompta compta;
    std::unique_ptr<CHistoTransfertsCompta> histo;
    int32_t pos = -1;
};

TEST_F(TransfertsTest, DeleteRemovesTheTransferAndWhatItProduced) {
    // Rec() reads the current buffer, so the transfer is loaded from its position before its
    // fields are compared.
    ASSERT_TRUE(histo->RePos(pos) >= 0);
    EXPECT_EQ(histo->Rec().Parametre1(), 11);
    EXPECT_EQ(histo->Rec().Option3(), 3);
    EXPECT_TRUE(histo->DeleteOne(pos));
    EXPECT_EQ(histo->GetEchec(), CHistoTransfertsCompta::kAucun);
    // All four accounting tables were asked once each, in this order, before the transfer itself
    // went.
    EXPECT_EQ(compta.done, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(TransferExists());
    EXPECT_EQ(Entries(), 0);
}

TEST_F(TransfertsTest, AFailureIsReportedAndNothingIsDeleted) {
    struct Case {
        int failing;
        CHistoTransfertsCompta::Echec echec;
    } cases[] = {{IComptaTransferee::kAnalytiques, CHistoTransfertsCompta::kAnalytiques},
                 {IComptaTransferee::kReglements, CHistoTransfertsCompta::kReglements}};
    // Both failures use the same transfer and the same entry: the second case can only start
    // because the first was rolled back completely.
    for (const Case& c : cases) {
        compta.failing = c.failing;
        EXPECT_FALSE(histo->DeleteOne(pos));
        EXPECT_EQ(histo->GetEchec(), c.echec);
        EXPECT_TRUE(TransferExists());
        EXPECT_EQ(Entries(), 1) << "the entries' delete is rolled back";
    }
}

TEST_F(TransfertsTest, WithoutCascadeNothingIsDeletedAndThatIsReported) {
    // Built without settings, which leaves the cascade off: it can neither record a transfer nor
    // delete one, even with the accounting tables attached.
    CHistoTransfertsCompta plain;
    plain.SetCompta(&compta);
    EXPECT_EQ(plain.AddTransfert(settings), -1);
    EXPECT_FALSE(plain.DeleteOne(pos));
    EXPECT_EQ(plain.GetEchec(), CHistoTransfertsCompta::kCascadeInactive);
    EXPECT_TRUE(TransferExists());
    // The refusal comes before any table is asked, so there is nothing to undo.
    EXPECT_TRUE(compta.done.empty());
}

// The history that the list of transfers deletes from: a recorded transfer goes with its
// entries, analytic lines, due dates and settlements; another transfer keeps its own.
TEST_F(TransfertsTest, TheDossiersTablesLoseOnlyTheDeletedTransfersRecords) {
    // Recorded with the same settings as the first, so only its identifier tells the two transfers
    // apart.
    const int32_t other = histo->AddTransfert(settings);
    ASSERT_GE(other, 0);
    std::vector<int32_t> ids;
    for (const int32_t at : {pos, other}) {
        ASSERT_GE(histo->RePos(at), 0);
        // The related rows refer to the transfer's identifier, while RePos and DeleteOne work with
        // its position; both are needed here.
        ids.push_back(histo->IdentifiantCourant());
    }
    // Each table keeps the transfer's identifier at its own place.
    const std::pair<uint32_t, uint32_t> tables[] = {{tx::rec::EcrituresCompta::kTable, 4},
                                                    {tx::rec::AnalytiquesCompta::kTable, 0},
                                                    {tx::rec::EcheancesCompta::kTable, 0},
                                                    {tx::rec::ReglementsCompta::kTable, 0}};
    // Walks the whole table and returns the identifier found at offset at in each row, so a row
    // too many shows as clearly as one missing.
    const auto left = [](uint32_t number, uint32_t at) {
        EDataTable table{int(number)};
        std::vector<int32_t> transfers;
        for (int32_t p = table.GetFirst(); p >= 0; p = table.GetNext()) {
            int32_t id = 0;
            std::memcpy(&id, table.GetBuffer() + at, sizeof id);
            transfers.push_back(id);
        }
        return transfers;
    };
    // Each of the four tables gets one row per transfer, filled only with the identifier, which is
    // enough for the deletion to find it.
    for (const auto& [number, at] : tables) {
        EDataTable table{int(number)};
        for (const int32_t id : ids) {
            table.InitBuffer();
            std::memcpy(table.GetBuffer() + at, &id, sizeof id);
            ASSERT_GE(table.Insert(), 0) << number;
        }
    }
    // Needs neither SetCompta nor settings: this class deletes from the dossier's own accounting
    // tables.
    CHistoTransfertsSupprimables history;
    ASSERT_TRUE(history.DeleteOne(pos));
    EXPECT_EQ(history.GetEchec(), CHistoTransfertsCompta::kAucun);
    EXPECT_FALSE(TransferExists());
    // ids[1] belongs to the other transfer; each table must be down from two rows to that single
    // one.
    for (const auto& [number, at] : tables)
        EXPECT_EQ(left(number, at), std::vector<int32_t>{ids[1]}) << number;
}

TEST_F(PetitesTablesTest, ConnectionEventsNeedAUser) {
    unsigned char connexion[200] = {};
    std::strcpy(reinterpret_cast<char*>(connexion), "POSTE-7");
    CHistUser users;
    // The block holds a computer name at its start but no user yet, so nothing is recorded and -1
    // comes back.
    EXPECT_EQ(users.AddEvent(connexion, 1), -1);
    std::strcpy(reinterpret_cast<char*>(connexion + CHistUser::kConnexionUtilisateur), "MARIE");
    // Event 0 is a valid event: only the missing user name caused the refusal above.
    ASSERT_GE(users.AddEvent(connexion, 0), 0);
    ASSERT_GE(users.GetFirst(), 0);
    EXPECT_EQ(users.Rec().CodeUtilisateur(), "MARIE");
    EXPECT_EQ(users.Rec().NomOrdinateur(), "POSTE-7");
    EXPECT_EQ(users.Rec().Evenement(), 0);
}

} // namespace
