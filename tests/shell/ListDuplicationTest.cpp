// "Dupliquer" in the program's lists over the demonstration dossier: a customer's copy is made
// by the code entry under the code typed, without what a copy must not inherit and with the
// rows that hang on the customer, and its card opens on it; the other tables of the code entry
// copy the rows that hang on their records; a code already taken is refused; a table without a
// code entry opens its card on an unsaved copy.
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CombiGammes.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/RemiseGrille.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/ModalRunner.h"
#include "tables/parties/CContacts.h"
#include "tables/reference/CMemos.h"
#include "tests/shell/ProgramListsTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;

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
        GDataTable customers(int(tx::rec::Client::kTable));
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
    GDataTable customers(int(tx::rec::Client::kTable));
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

// Items have no code entry yet: the card opens on a copy of the record, new and in edit mode.
TEST_F(ListDuplicationTest, WithoutACodeEntryTheCardOpensOnAnUnsavedCopy) {
    CBrowseViewTarlen* list = OpenList(5596);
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
