// "Dupliquer" in the program's lists over the demonstration dossier: a customer's copy is made
// by the code entry under the code typed, without what a copy must not inherit and with the
// rows that hang on the customer, and its card opens on it; the other tables of the code entry
// copy the rows that hang on their records; a code already taken is refused; a table without a
// code entry opens its card on an unsaved copy. An item's copy enters stock with the quantities
// typed and takes the item's memo and picture; a master item's copy takes its variants.
#include "cards/items/SaisirCodeArt.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/ModalRunner.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/company/DossierTables.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CContacts.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tests/shell/Warehouses.h"
#include "tests/support/MasterItem.h"
#include "tests/support/ProgramListsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;
using Strings = std::vector<std::string>;

constexpr unsigned kItemsToDuplicate = 5596, kMastersToDuplicate = 20383,
                   kPaymentModesToDuplicate = 5588;

class ListDuplicationTest : public tx::test::ProgramListsTest {
protected:
    // Duplicates the record at `position` of `list`.
    static void Duplicate(CBrowseViewTarlen& list, int32_t position) {
        list.Grid().GotoRow(RowOf(list, position));
        list.SendMessage(WM_COMMAND, ID_LIST_DUPLICATE);
        QApplication::processEvents();
    }
    // The code entry's answer: `code` typed, then OK.
    static std::function<int(CWnd&)> Types(const char* code) {
        return [code](CWnd& dialog) {
            dialog.SetDlgItemText(25262, code);
            return IDOK;
        };
    }
    // `code` typed, OK refused, then Cancel.
    static std::function<int(CWnd&)> TypesRefused(const char* code) {
        return [code](CWnd& dialog) {
            dialog.SetDlgItemText(25262, code);
            dialog.SendMessage(WM_COMMAND, IDOK);
            return IDCANCEL;
        };
    }
    // The stock lines of item `code`, each as "<quantity> <date>", with its warehouse first when
    // asked.
    static Strings StockLines(const char* code, bool warehouse = false) {
        GDataTable lines{int(tx::rec::Ligne::kTable)};
        Strings found;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            const tx::rec::Ligne line(lines.GetBuffer());
            if (line.CodeArticle() != code)
                continue;
            const EDate day = line.DateLigne();
            char date[16];
            std::snprintf(date, sizeof date, "%02d/%02d/%04d", day.day, day.month, day.year);
            found.push_back((warehouse ? std::string(line.CodeDepot()) + " " : std::string()) +
                            std::to_string(line.Quantite()) + " " + date);
        }
        return found;
    }
    static long Contacts(const char* customer) {
        CContacts contacts;
        long count = 0;
        for (int32_t pos = contacts.GetFirst(); pos >= 0; pos = contacts.GetNext())
            count += contacts.Rec().CodeTiers() == customer ? 1 : 0;
        return count;
    }
};

TEST_F(ListDuplicationTest, ACustomersCopyTakesTheTypedCodeAndWhatHangsOnIt) {
    const int32_t source = PositionOf(tx::rec::Client::kTable, "C0001");
    ASSERT_GE(source, 0);
    {
        // The source has a running total, a contact and a memo.
        GDataTable customers{int(tx::rec::Client::kTable)};
        ASSERT_GE(customers.RePos(source, true), 0);
        tx::rec::Client(customers.GetBuffer()).SetTotalFacture(1500);
        ASSERT_GE(customers.GDataTable::Update(source), 0);
        CContacts contacts;
        contacts.InitBuffer();
        contacts.Rec().SetTypeTiers(0);
        contacts.Rec().SetCodeTiers("C0001");
        contacts.Rec().SetNom("Martin");
        ASSERT_GE(contacts.GDataTable::Insert(), 0);
        CMemos memos;
        memos.InitBuffer();
        memos.SetBlob(0, std::string("Livrer le matin"));
        ASSERT_GE(memos.WriteMemo(0, "C0001", false), 0);
    }
    CBrowseViewTarlen* list = OpenList(5579);
    ASSERT_NE(list, nullptr);
    ModalScript script;
    script.ExpectDialog(4059, Types("c0009"));
    Duplicate(*list, source);
    EXPECT_EQ(script.Verify(), "");

    const int32_t copy = PositionOf(tx::rec::Client::kTable, "C0009");
    ASSERT_GE(copy, 0) << "the code is taken in upper case";
    GDataTable customers{int(tx::rec::Client::kTable)};
    ASSERT_GE(customers.RePos(copy), 0);
    const tx::rec::Client record(customers.GetBuffer());
    EXPECT_EQ(record.sCliRaisonSoc(), "Boulangerie Marchand");
    EXPECT_EQ(record.TotalFacture(), 0) << "a copy starts without totals";
    EXPECT_EQ(Contacts("C0009"), 1);
    EXPECT_GE(CMemos().GetEqualMemo(0, "C0009"), 0);
    // The list shows the copy and its card opens on it.
    CFichiersView* card = CardBeside(*list);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPosition(), copy);
    EXPECT_FALSE(card->IsModified());
}

// A field of the current record of `table`, by name: its text written or read.
void PutField(GDataTable& table, const char* name, const char* text) {
    const DVariable* field = table.GetRubric()->FindVariable(name);
    ASSERT_NE(field, nullptr) << name;
    std::strncpy(reinterpret_cast<char*>(table.GetBuffer()) + field->GetOffset(), text,
                 field->GetWidth() - 1);
}
std::string FieldText(const GDataTable& table, const char* name) {
    const DVariable* field = table.GetRubric()->FindVariable(name);
    const char* at = reinterpret_cast<const char*>(table.GetBuffer()) + field->GetOffset();
    return std::string(at, strnlen(at, field->GetWidth()));
}

// Customer families, discounts, price grids and combination trees: the copy is written under the
// typed code with the rows that hang on its source (periodic invoices, discount grids, price-grid
// lines, range combinations), which keeps them too.
TEST_F(ListDuplicationTest, TheCopyOfAReferenceTakesTheRowsThatHangOnIt) {
    struct Case {
        unsigned list;
        uint32_t table;
        int keyWidth;
        const char *codeField, *source, *copy;
        uint32_t rows;
        const char *rowCode, *rowOther, *rowOtherValue;
    };
    const Case cases[] = {
        {6166, tx::rec::FamCli::kTable, 7, "CodeFam", "FDUP", "FDUP2", tx::rec::FactPeriode::kTable,
         "CodeTiers", "TypeTiers", nullptr},
        {20010, tx::rec::Remise::kTable, 5, "CodeRemise", "RDUP", "RDU2",
         tx::rec::RemiseGrille::kTable, "CodeRemise", "CodeGrille", "G1"},
        {20266, tx::rec::GrilleTarifs::kTable, 7, "CodeGrille", "GDUP", "GDUP2",
         tx::rec::GTArtFam::kTable, "CodeGrille", "Code", "ARTDUP"},
        {20421, tx::rec::ArbreRepartition::kTable, 5, "CodeArbre", "TDUP", "TDU2",
         tx::rec::CombiGammes::kTable, "CodeArbre", "Gamme1", "G1"},
    };
    auto rowsOf = [](const Case& c, const char* code) {
        GDataTable rows(int(c.rows));
        std::vector<std::string> found;
        for (int32_t pos = rows.GetFirst(); pos >= 0; pos = rows.GetNext())
            if (FieldText(rows, c.rowCode) == code)
                found.push_back(c.rowOtherValue ? FieldText(rows, c.rowOther)
                                                : std::to_string(rows.GetBuffer()[0]));
        return found;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        GDataTable records(int(c.table));
        records.InitBuffer();
        PutField(records, c.codeField, c.source);
        ASSERT_GE(records.Insert(), 0);
        GDataTable rows(int(c.rows));
        rows.InitBuffer();
        PutField(rows, c.rowCode, c.source);
        if (c.rowOtherValue)
            PutField(rows, c.rowOther, c.rowOtherValue);
        else
            rows.GetBuffer()[0] = 1; // a family's periodic invoices are of the family kind
        ASSERT_GE(rows.Insert(), 0);

        CBrowseViewTarlen* list = OpenList(c.list);
        ASSERT_NE(list, nullptr);
        ModalScript script;
        script.ExpectDialog(4059, Types(c.copy));
        Duplicate(*list, PositionOf(c.table, c.source, c.keyWidth));
        EXPECT_EQ(script.Verify(), "");
        const int32_t copy = PositionOf(c.table, c.copy, c.keyWidth);
        ASSERT_GE(copy, 0);
        EXPECT_EQ(rowsOf(c, c.copy), rowsOf(c, c.source));
        EXPECT_EQ(rowsOf(c, c.copy).size(), 1u);
        CFichiersView* card = CardBeside(*list);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetPosition(), copy);
    }
}

TEST_F(ListDuplicationTest, ACodeAlreadyTakenIsRefusedAndNothingIsWritten) {
    CBrowseViewTarlen* list = OpenList(5579);
    ASSERT_NE(list, nullptr);
    const long customers = list->Grid().GetGridData()->GetRowsLoaded();
    ModalScript script;
    script.ExpectDialog(4059, TypesRefused("C0002"));
    script.ExpectMessageBox(IDOK, "Ce code existe d");
    Duplicate(*list, PositionOf(tx::rec::Client::kTable, "C0001"));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(GDataTable(int(tx::rec::Client::kTable)).GetNbDatas(true), customers);
    EXPECT_EQ(CardBeside(*list), nullptr);
}

// An item's copy enters stock with the quantity typed, on the day typed; an item that moves no
// stock (a package) is asked neither, and its copy enters nothing. The copy is a plain item with
// the source's designation, and its card opens on it.
TEST_F(ListDuplicationTest, AnItemsCopyEntersStockWithTheQuantityTyped) {
    struct Case {
        const char *source, *copy;
        uint8_t kind;
        double entered;
    };
    for (const Case& c : {Case{"ZSRC1", "ZCOPY1", 0, 4}, Case{"ZSRC2", "ZCOPY2", 2, 0}}) {
        SCOPED_TRACE(c.source);
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(c.source);
        items.Rec().SetDesignation("Vis inox");
        items.Rec().SetTypeArticle(c.kind);
        ASSERT_GE(items.Insert(), 0);
        CMemos memos;
        memos.InitBuffer();
        memos.SetBlob(0, std::string("Note de ") + c.source);
        ASSERT_GE(memos.WriteMemo(4, c.source, false), 0);
        CImages images;
        images.InitBuffer();
        images.SetBlob(0, std::string("BM picture"));
        ASSERT_GE(images.ReplaceImage(4, c.source), 0);
        CBrowseViewTarlen* list = OpenList(kItemsToDuplicate);
        ASSERT_NE(list, nullptr);
        ModalScript script;
        script.ExpectDialog(4448, [&](CWnd& dialog) {
            EXPECT_EQ(std::string(dialog.GetWindowText()),
                      std::string("Dupliquer le code  ") + c.source);
            EXPECT_EQ(dialog.GetDlgItem(25431)->GetWidget()->isHidden(), c.kind != 0);
            dialog.SetDlgItemText(25262, c.copy);
            dialog.SetDlgItemText(25431, "4");
            dialog.SetDlgItemText(26841, "02/03/2026");
            return IDOK;
        });
        Duplicate(*list, PositionOf(tx::rec::Article::kTable, c.source, 17));
        EXPECT_EQ(script.Verify(), "");
        const int32_t copy = PositionOf(tx::rec::Article::kTable, c.copy, 17);
        ASSERT_GE(copy, 0);
        ASSERT_GE(items.RePos(copy), 0);
        EXPECT_EQ(items.Rec().Designation(), "Vis inox");
        ASSERT_GE(memos.GetEqualMemo(4, c.copy), 0);
        const EBlobValue& memo = memos.GetBlob(0);
        EXPECT_EQ(std::string(memo.GetData(), memo.GetSize()), std::string("Note de ") + c.source);
        ASSERT_GE(images.GetEqualImage(4, c.copy), 0);
        EXPECT_EQ(images.Bytes(), "BM picture");
        EXPECT_EQ(StockLines(c.copy), c.entered ? Strings{"4.000000 02/03/2026"} : Strings{});
        CFichiersView* card = CardBeside(*list);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetPosition(), copy);
    }
}

// With several warehouses the copy takes a quantity and a date per warehouse: a row left at 0
// enters nothing. The grid keeps its widths for the next copy.
TEST_F(ListDuplicationTest, WithSeveralWarehousesTheCopyEntersEachWarehouseTyped) {
    tx::test::AddWarehouses({"ZW1", "ZW2"});
    CSociete company;
    ASSERT_GE(tx::tables::LitDossierRecord(company), 0);
    ASSERT_TRUE(ArticleSociete::Get().MultiDepot());
    CArticle items;
    items.InitBuffer();
    items.Rec().SetCode("ZSRC3");
    items.Rec().SetDesignation("Ecrou");
    ASSERT_GE(items.Insert(), 0);
    CBrowseViewTarlen* list = OpenList(kItemsToDuplicate);
    ASSERT_NE(list, nullptr);
    const auto& warehouses = AppTables::Get().ListeDepots;
    ASSERT_EQ(warehouses.size(), 4u);
    ModalScript script;
    script.ExpectDialog(4642, [](CWnd& dialog) {
        auto* asked = dynamic_cast<tx::cards::items::CSaisirCodeArtMultiDepot*>(&dialog);
        if (asked == nullptr)
            return IDCANCEL;
        EGrid& grid = asked->Grid();
        EXPECT_EQ(grid.GetRowCount(), 3);
        const std::vector<uint32_t> columns = grid.GetColumns();
        EXPECT_EQ(columns.size(), 2u);
        EXPECT_EQ(grid.GetSelectorWidth(), 140) << "the warehouses' names";
        grid.SetColWidth(columns[0], 77);
        EXPECT_TRUE(grid.SetFocusLine(2));
        EXPECT_TRUE(grid.SetCellText(columns[0], "7"));
        EXPECT_TRUE(grid.SetCellText(columns[1], "05/03/2026"));
        dialog.SetDlgItemText(25262, "ZCOPY3");
        return IDOK;
    });
    Duplicate(*list, PositionOf(tx::rec::Article::kTable, "ZSRC3", 17));
    EXPECT_EQ(script.Verify(), "");
    ASSERT_GE(PositionOf(tx::rec::Article::kTable, "ZCOPY3", 17), 0);
    EXPECT_EQ(StockLines("ZCOPY3", true),
              Strings{std::string(warehouses[3].code.c_str()) + " 7.000000 05/03/2026"});

    // The next copy's grid has the widths the last one was left with.
    ModalScript again;
    again.ExpectDialog(4642, [](CWnd& dialog) {
        EGrid& grid = dynamic_cast<tx::cards::items::CSaisirCodeArtMultiDepot&>(dialog).Grid();
        EXPECT_EQ(grid.GetColWidth(grid.GetColumns().at(0)), 77);
        EXPECT_EQ(grid.GetSelectorWidth(), 140);
        return IDCANCEL;
    });
    Duplicate(*list, PositionOf(tx::rec::Article::kTable, "ZSRC3", 17));
    EXPECT_EQ(again.Verify(), "");
}

// A master item's copy takes a copy of each of its variants, whose codes are made from the new
// master code.
TEST_F(ListDuplicationTest, AMasterItemsCopyTakesItsVariants) {
    tx::test::AddMasterItem();
    // Ranges wide enough for the variants' values ("Rouge"), still nine characters in all.
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    company.Rec().SetLongueurGamme(0, 4);
    company.Rec().SetLongueurGamme(1, 5);
    ASSERT_GE(company.Update(), 0);
    tx::tables::ChargeArticleSociete(company);
    // The ranges of the master's variants, or their codes.
    auto variants = [](const std::string& master, bool codes = false) {
        Strings ranges;
        CArticle items;
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext())
            if (items.Rec().CodeArtMaster() == master)
                ranges.push_back(codes ? std::string(items.Rec().Code())
                                       : std::string(items.Rec().Gamme1()) + "/" +
                                             std::string(items.Rec().Gamme2()));
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    };
    ASSERT_EQ(variants(tx::test::kMaster), (Strings{"M/Rouge", "S/Bleu", "S/Rouge"}));
    CBrowseViewTarlen* list = OpenList(kMastersToDuplicate);
    ASSERT_NE(list, nullptr);
    ModalScript script;
    script.ExpectDialog(4059, Types("zshirts"));
    Duplicate(*list, PositionOf(tx::rec::ArtMaster::kTable, tx::test::kMaster, 8));
    EXPECT_EQ(script.Verify(), "");
    ASSERT_GE(PositionOf(tx::rec::ArtMaster::kTable, "ZSHIRTS", 8), 0);
    EXPECT_EQ(variants("ZSHIRTS"), variants(tx::test::kMaster));
    EXPECT_EQ(variants("ZSHIRTS", true),
              (Strings{"ZSHIRTSM000Rouge", "ZSHIRTSS000Bleu0", "ZSHIRTSS000Rouge"}));
}

// A table without a code entry (the payment modes) opens its card on a copy of the record, new
// and in edit mode.
TEST_F(ListDuplicationTest, WithoutACodeEntryTheCardOpensOnAnUnsavedCopy) {
    CModeRegl modes;
    modes.InitBuffer();
    modes.Rec().SetCodeModeRegl("CHQ");
    modes.Rec().SetTypeModeRegl(CModeRegl::kCheque);
    ASSERT_GE(modes.Insert(), 0);
    CBrowseViewTarlen* list = OpenList(kPaymentModesToDuplicate);
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->Grid().GetGridData()->GetRowsLoaded(), 0);
    ModalScript script;
    Duplicate(*list, list->Grid().GetGridData()->GetPosition(0));
    EXPECT_EQ(script.Verify(), "");
    CFichiersView* card = CardBeside(*list);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetPosition(), -1);
    EXPECT_TRUE(card->IsModified());
    EXPECT_TRUE(card->IsDuplicating());
    EXPECT_FALSE(static_cast<CFichiersDoc*>(list->GetDocument())->duplicateRequested);
}

} // namespace
