// Deleting a record from its list and from its card, in the program started on the
// demonstration dossier: a customer an invoice names, or the invoice's currency, is refused by
// its table's own check, with its message, wherever the deletion comes from, and stays with its
// invoice; a customer nothing uses goes. An item a document line names stays; one nothing uses
// goes with everything the dossier keeps under its code.
#include "cards/generic/ProgramCards.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/StatArt.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/DocTemplates.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/reference/CRaccourcis.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/frames/CFichiersDocTemplate.h"

#include <gtest/gtest.h>

namespace {

using tx::ui::ModalScript;

// "Le client %s est rattaché à une ou plusieurs pièces..."
constexpr const char* kRefusal = " est rattach";

class RecordDeletionTest : public tx::test::ProgramListsTest {
protected:
    static int32_t CustomerPosition(const char* code) {
        return PositionOf(tx::rec::Client::kTable, code);
    }
    // An invoice of `customer` in `currency`, stored as it is, without its effects.
    static void AddInvoice(const char* customer, const char* currency = "") {
        GDataTable pieces(tx::rec::Piece::kTable);
        pieces.InitBuffer();
        tx::rec::Piece piece(pieces.GetBuffer());
        piece.SetTypePiece(23);
        piece.SetPrefixe("FA");
        piece.SetNumero(1);
        piece.SetCodeTiers(customer);
        piece.SetCodeDevise(currency);
        ASSERT_GE(pieces.GDataTable::Insert(), 0);
    }
    static long InvoiceCount() { return long(GDataTable(tx::rec::Piece::kTable).GetNbDatas(true)); }
    // The card the list opened beside it on the record at `position`.
    static CFichiersView* OpenCardBeside(CBrowseViewTarlen& list, int32_t position) {
        list.Grid().GotoRow(RowOf(list, position));
        list.SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
        return CardBeside(list);
    }
    CFichiersDocTemplate& MasterFiles() const {
        return *dynamic_cast<CFichiersDocTemplate*>(
            m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Fichiers));
    }
};

TEST_F(RecordDeletionTest, ACustomerWithAnInvoiceStaysWhenItsListOrItsCardDeletesIt) {
    AddInvoice("C0001");
    const int32_t customer = CustomerPosition("C0001");
    ASSERT_GE(customer, 0);
    CBrowseViewTarlen* list = OpenList(5579);
    ASSERT_NE(list, nullptr);

    // From the list: the selection is confirmed, then the customers table refuses.
    list->Grid().GotoRow(RowOf(*list, customer));
    {
        ModalScript script;
        script.ExpectMessageBox(IDYES, "C0001");
        script.ExpectMessageBox(IDOK, std::string("C0001") + kRefusal);
        list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(CustomerPosition("C0001"), customer);

    // From its card beside the list: the refusal comes before any question.
    CFichiersView* card = OpenCardBeside(*list, customer);
    ASSERT_NE(card, nullptr);
    {
        ModalScript script;
        script.ExpectMessageBox(IDOK, std::string("C0001") + kRefusal);
        card->SendMessage(WM_COMMAND, ID_CARD_DELETE);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(CustomerPosition("C0001"), customer);
    EXPECT_EQ(InvoiceCount(), 1);
}

// A card opened on its own, as another window opens one, over the table the dossier's factory
// gives: the customers' own check, a customer nothing uses goes after the question, and the
// currency card's delete is its rate history's, never the currency's.
TEST_F(RecordDeletionTest, ACardOfItsOwnAsksItsTableToo) {
    {
        GDataTable currencies{int(tx::rec::Devises::kTable)};
        currencies.InitBuffer();
        tx::rec::Devises(currencies.GetBuffer()).SetCode("USD");
        ASSERT_GE(currencies.GDataTable::Insert(), 0);
    }
    AddInvoice("C0001", "USD");
    const struct {
        uint32_t table;
        const char* code;
        int width;
        const char* message;
        int answer;
        bool stays;
    } cases[] = {
        {tx::rec::Client::kTable, "C0001", 11, " est rattach", IDOK, true},
        {tx::rec::Devises::kTable, "USD", 9, nullptr, 0, true},
        {tx::rec::Client::kTable, "C0002", 11, "Confirmez-vous la suppression", IDYES, false},
    };
    for (const auto& c : cases) {
        const int32_t position = PositionOf(c.table, c.code, c.width);
        ASSERT_GE(position, 0) << c.code;
        CFichiersView* card = tx::cards::OpenRecordCard(MasterFiles(), c.table, position);
        ASSERT_NE(card, nullptr) << c.code;
        ModalScript script;
        if (c.message)
            script.ExpectMessageBox(c.answer, c.message);
        card->SendMessage(WM_COMMAND, ID_CARD_DELETE);
        EXPECT_EQ(script.Verify(), "") << c.code;
        EXPECT_EQ(PositionOf(c.table, c.code, c.width) >= 0, c.stays) << c.code;
    }
    EXPECT_EQ(InvoiceCount(), 1);
}

// An item the demonstration's documents do not name, with a memo, a picture, statistics in the
// default warehouse, a till shortcut, a price-grid line and a promotion target.
void AddItemWithSatellites(const char* code) {
    CArticle items;
    items.InitBuffer();
    items.Rec().SetCode(code);
    items.Rec().SetDesignation("Article d'essai");
    ASSERT_GE(items.Insert(), 0);
    CMemos memos;
    memos.InitBuffer();
    memos.SetBlob(0, std::string("Note"));
    ASSERT_GE(memos.WriteMemo(4, code, false), 0);
    CImages images;
    images.InitBuffer();
    images.SetBlob(0, std::string("BM picture"));
    ASSERT_GE(images.ReplaceImage(4, code), 0);
    GDataTable stats(tx::rec::StatArt::kTable);
    stats.InitBuffer();
    tx::rec::StatArt stat(stats.GetBuffer());
    stat.SetCodeArticle(code);
    stat.SetCodeDepot(ArticleSociete::Get().depotDefaut.c_str());
    stat.SetAnnee(2026);
    ASSERT_GE(stats.GDataTable::Insert(), 0);
    ASSERT_GE(CRaccourcis().SetArticleCode(0x241, code), 0);
    GDataTable grids(tx::rec::GTArtFam::kTable);
    grids.InitBuffer();
    tx::rec::GTArtFam(grids.GetBuffer()).SetCodeGrille("G1");
    tx::rec::GTArtFam(grids.GetBuffer()).SetCode(code);
    ASSERT_GE(grids.GDataTable::Insert(), 0);
    GDataTable promotions(tx::rec::PromItem::kTable);
    promotions.InitBuffer();
    tx::rec::PromItem(promotions.GetBuffer()).SetCodePromo("P1");
    tx::rec::PromItem(promotions.GetBuffer()).SetCodeCible(code);
    ASSERT_GE(promotions.GDataTable::Insert(), 0);
}

// How many records of each kind the dossier keeps under the item's code.
std::vector<int> SatellitesOf(const char* code) {
    const auto count = [code](uint32_t table, auto codeOf) {
        GDataTable records{int(table)};
        int found = 0;
        for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext())
            found += codeOf(records.GetBuffer()) == code ? 1 : 0;
        return found;
    };
    return {CMemos().GetEqualMemo(4, code) >= 0,
            CImages().GetEqualImage(4, code) >= 0,
            count(tx::rec::StatArt::kTable,
                  [](unsigned char* r) { return tx::rec::StatArt(r).CodeArticle(); }),
            CRaccourcis().GetEqualArticle(code) >= 0,
            count(tx::rec::GTArtFam::kTable,
                  [](unsigned char* r) { return tx::rec::GTArtFam(r).Code(); }),
            count(tx::rec::PromItem::kTable,
                  [](unsigned char* r) { return tx::rec::PromItem(r).CodeCible(); })};
}

TEST_F(RecordDeletionTest, AnItemALineNamesStaysAndAnUnusedOneGoesWithWhatHangsOnIt) {
    AddItemWithSatellites("ZUSED");
    AddItemWithSatellites("ZFREE");
    {
        GDataTable lines(tx::rec::Ligne::kTable);
        lines.InitBuffer();
        tx::rec::Ligne line(lines.GetBuffer());
        line.SetTypePiece(23);
        line.SetPrefixe("FA");
        line.SetNumero(9);
        line.SetCodeArticle("ZUSED");
        ASSERT_GE(lines.GDataTable::Insert(), 0);
    }
    const std::vector<int> all{1, 1, 1, 1, 1, 1}, none{0, 0, 0, 0, 0, 0};
    ASSERT_EQ(SatellitesOf("ZFREE"), all);
    CBrowseViewTarlen* list = OpenList(5596);
    ASSERT_NE(list, nullptr);
    const auto remove = [&](const char* code, bool refused) {
        list->Grid().GotoRow(RowOf(*list, PositionOf(tx::rec::Article::kTable, code, 17)));
        ModalScript script;
        script.ExpectMessageBox(IDYES, code);
        if (refused)
            script.ExpectMessageBox(IDOK, std::string("L'article ") + code +
                                              " a \xE9t\xE9 mouvement\xE9");
        list->SendMessage(WM_COMMAND, ID_GRID_DELETE);
        EXPECT_EQ(script.Verify(), "") << code;
    };
    remove("ZUSED", true);
    EXPECT_GE(PositionOf(tx::rec::Article::kTable, "ZUSED", 17), 0);
    EXPECT_EQ(SatellitesOf("ZUSED"), all);
    remove("ZFREE", false);
    EXPECT_LT(PositionOf(tx::rec::Article::kTable, "ZFREE", 17), 0);
    EXPECT_EQ(SatellitesOf("ZFREE"), none);
}

} // namespace
