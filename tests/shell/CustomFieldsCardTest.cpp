// Custom fields through the program started on the demonstration dossier: the suppliers' fields
// defined from the card's custom-fields page (the card closes, the definition opens on the
// suppliers), the dossier reopened with them and the change logged; values typed on a new
// supplier's page saved with it, found again after the dossier is reopened and kept, with the
// rest of the record, when another field is removed; the definition refused to a user without
// its right.
#include "cards/items/CArticleView.h"
#include "cards/parties/ChampPersoPage.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/FournView.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/Fourn.h"
#include "env/Date.h"
#include "lists/browse/BrowseView.h"
#include "lists/grid/GridPropData.h"
#include "lists/grid/GridProperty.h"
#include "maintenance/ChampsPersoDlg.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallChampsPerso.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CEtatAffaire.h"
#include "tables/parties/CFourn.h"
#include "tests/support/ChampsPersoScript.h"
#include "tests/support/ProgramListsTest.h"
#include "users/UserLogin.h"
#include "windows/controls/DlgModifVarPerso.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using tx::rec::Fourn;
using tx::ui::ModalScript;

enum : UINT { kCfSupplierCode = 25128, kCfSupplierName = 25130 };

class CustomFieldsCardTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallChampsPerso();
    }
    static CPropertyPage* FieldsPage(CFournView& card) {
        card.ShowPage(CFournView::kCustomFields);
        QApplication::processEvents();
        return card.GetPage(CFournView::kCustomFields);
    }
    static tx::windows::CVarPersoEditor& Editor(CFournView& card) {
        return *static_cast<tx::parties::CChampPerso*>(FieldsPage(card))->Editor();
    }
    static bool Shown(CPropertyPage& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        return control && control->GetWidget()->isVisibleTo(page.GetWidget());
    }
    static int FieldCount(CChampsPersoDlg& dialog) {
        return dynamic_cast<CListBox*>(dialog.GetDlgItem(CChampsPersoDlg::kFields))->GetCount();
    }
    void Reopen() {
        const Chaine path = m_app->GetDossierPath();
        ASSERT_EQ(m_app->CloseDossier(), 1);
        ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    }
    static std::string LastEvent(const char* code) {
        CEventLog log;
        if (log.GetLast() < 0)
            return "(none)";
        const tx::rec::EventLog entry(log.GetBuffer());
        return entry.Code() == code ? std::string(entry.Texte()) : "(other)";
    }
    // The stored supplier `code`'s bytes of custom field `line`.
    static const unsigned char* StoredValue(CFourn& suppliers, const char* code, int line) {
        char key[11] = {};
        std::strncpy(key, code, sizeof key - 1);
        if (suppliers.GetEqual(0, key, sizeof key) < 0)
            return nullptr;
        const DRubricTable* rubric = ESchema::Current()->GetDico()->GetTable(Fourn::kTable);
        return suppliers.GetBuffer() + rubric->GetCustomVariables().at(size_t(line))->GetOffset();
    }
};

TEST_F(CustomFieldsCardTest, FieldsDefinedFromTheCardKeepTheirValuesThroughReopeningAndRemovals) {
    // A supplier stored before any field exists keeps its data through every definition.
    {
        CFournView* card = NewCard<CFournView>(5595, Fourn::kTable);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Editor(*card).GetFieldCount(), 0);
        EXPECT_FALSE(Shown(*FieldsPage(*card), tx::windows::CVarPersoEditor::kTextValue));
        Type(card->GetDlgItem(kCfSupplierCode), "OLD");
        Type(card->GetDlgItem(kCfSupplierName), "Ancien fournisseur");
        ASSERT_EQ(Save(*card), "");
    }
    CFournView* card = NewCard<CFournView>(5595, Fourn::kTable);
    ASSERT_NE(card, nullptr);
    ModalScript script;
    script.ExpectDialog(CChampsPersoDlg::IDD, [&](CWnd& wnd) {
        auto& dialog = static_cast<CChampsPersoDlg&>(wnd);
        EXPECT_EQ(
            dynamic_cast<CComboBox*>(dialog.GetDlgItem(CChampsPersoDlg::kTable))->GetLBText(2),
            "Fournisseurs");
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "", 0, "20"), "told") << "a label is required";
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Couleur", 0, "0"), "told")
            << "a text has a length";
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Couleur", 0, "20"), "");
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "couleur", 3), "told") << "labels are unique";
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Rang", 1, "", "50", "9"), "told")
            << "bounds in order";
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Rang", 1, "", "1", "99"), "");
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Agr\xE9\xE9", 5), "");
        EXPECT_EQ(FieldCount(dialog), 3);
        return IDOK;
    });
    Click(FieldsPage(*card)->GetDlgItem(tx::windows::CVarPersoEditor::kAddButton));
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(LastEvent("CCP"), "Champ ajout\xE9 : Fournisseurs / Couleur\n"
                                "Champ ajout\xE9 : Fournisseurs / Rang\n"
                                "Champ ajout\xE9 : Fournisseurs / Agr\xE9\xE9\n");

    card = NewCard<CFournView>(5595, Fourn::kTable);
    ASSERT_NE(card, nullptr);
    tx::windows::CVarPersoEditor& editor = Editor(*card);
    CPropertyPage& page = *FieldsPage(*card);
    ASSERT_EQ(editor.GetFieldCount(), 3);
    Type(card->GetDlgItem(kCfSupplierCode), "ATL");
    Type(card->GetDlgItem(kCfSupplierName), "Ateliers du Nord");
    editor.SelectField(0);
    EXPECT_TRUE(Shown(page, tx::windows::CVarPersoEditor::kTextValue));
    EXPECT_FALSE(Shown(page, tx::windows::CVarPersoEditor::kYesNoValue));
    EXPECT_EQ(Text(page.GetDlgItem(tx::windows::CVarPersoEditor::kLabelGroup)), "Couleur");
    Type(page.GetDlgItem(tx::windows::CVarPersoEditor::kTextValue), "Bleu");
    editor.SelectField(2);
    EXPECT_FALSE(Shown(page, tx::windows::CVarPersoEditor::kTextValue));
    EXPECT_TRUE(Shown(page, tx::windows::CVarPersoEditor::kYesNoValue));
    Click(page.GetDlgItem(tx::windows::CVarPersoEditor::kYesNoValue));
    editor.SelectField(1);
    Type(page.GetDlgItem(tx::windows::CVarPersoEditor::kTextValue), "7");
    editor.SelectField(0);
    EXPECT_EQ(tx::test::ChampPersoValue(page, 0), "Bleu");
    EXPECT_TRUE(card->IsModified());
    ASSERT_EQ(Save(*card), "");

    Reopen();
    card = StoredCard<CFournView>(5595, Fourn::kTable, "ATL");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(tx::test::ChampPersoValue(*FieldsPage(*card), 0), "Bleu");
    EXPECT_EQ(tx::test::ChampPersoValue(*FieldsPage(*card), 1), "7");

    // The rank goes; the colour and the approval stay with the rest of the supplier.
    script.ExpectDialog(CChampsPersoDlg::IDD, [&](CWnd& wnd) {
        auto& dialog = static_cast<CChampsPersoDlg&>(wnd);
        auto* tables = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CChampsPersoDlg::kTable));
        tables->SetCurSel(2);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(CChampsPersoDlg::kTable), WORD(CBN_SELCHANGE)),
                           LPARAM(tables));
        EXPECT_EQ(FieldCount(dialog), 3);
        dynamic_cast<CListBox*>(dialog.GetDlgItem(CChampsPersoDlg::kFields))->SetCurSel(1);
        dialog.SendMessage(WM_COMMAND, CChampsPersoDlg::kRemove);
        EXPECT_EQ(FieldCount(dialog), 2);
        return IDOK;
    });
    Run(6253);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(LastEvent("CCP"), "Champ supprim\xE9 : Fournisseurs / Rang\n");
    CFourn suppliers;
    const unsigned char* colour = StoredValue(suppliers, "ATL", 0);
    ASSERT_NE(colour, nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(colour), "Bleu");
    EXPECT_EQ(*StoredValue(suppliers, "ATL", 1), 1) << "approved";
    EXPECT_EQ(std::string(Fourn(suppliers.GetBuffer()).sFrnRaisonSoc()), "Ateliers du Nord");
    ASSERT_NE(StoredValue(suppliers, "OLD", 0), nullptr);
    EXPECT_EQ(std::string(Fourn(suppliers.GetBuffer()).sFrnRaisonSoc()), "Ancien fournisseur");
    EXPECT_EQ(*StoredValue(suppliers, "OLD", 0), 0);
}

TEST_F(CustomFieldsCardTest, NothingChangedClosesNothingAndAUserWithoutTheRightGetsNoDefinition) {
    const void* before = ESchema::Current();
    ModalScript script;
    script.ExpectDialog(CChampsPersoDlg::IDD, IDOK);
    Run(6253);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(ESchema::Current(), before) << "the dossier stayed open";
    EXPECT_EQ(LastEvent("CCP").find("Champ"), std::string::npos) << "nothing logged";

    LoggedUser user("Commis");
    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("Commis", "6253"));
    script.ExpectMessageBox(IDOK);
    Run(2332);
    EXPECT_EQ(script.Verify(), "") << "told, and no definition dialog";
}

// The item and customer cards list the fields of their own tables only.
TEST_F(CustomFieldsCardTest, TheItemAndCustomerCardsListTheFieldsOfTheirTables) {
    ModalScript script;
    script.ExpectDialog(CChampsPersoDlg::IDD, [](CWnd& wnd) {
        auto& dialog = static_cast<CChampsPersoDlg&>(wnd);
        auto* tables = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CChampsPersoDlg::kTable));
        for (const auto& [line, label] : {std::pair{0, "Garantie"}, std::pair{1, "Secteur"}}) {
            tables->SetCurSel(line);
            dialog.SendMessage(WM_COMMAND,
                               MAKELONG(WORD(CChampsPersoDlg::kTable), WORD(CBN_SELCHANGE)),
                               LPARAM(tables));
            EXPECT_EQ(tx::test::AddChampPerso(dialog, label, 0, "10"), "");
        }
        return IDOK;
    });
    Run(6253);
    EXPECT_EQ(script.Verify(), "");
    CArticleView* item = NewCard<CArticleView>(5596, tx::rec::Article::kTable);
    ASSERT_NE(item, nullptr);
    item->Sheet()->SetActivePage(&item->CustomFieldsPage());
    QApplication::processEvents();
    ASSERT_NE(item->CustomFieldsPage().Editor(), nullptr);
    EXPECT_EQ(item->CustomFieldsPage().Editor()->GetFieldCount(), 1);
    EXPECT_EQ(Text(item->CustomFieldsPage().GetDlgItem(tx::windows::CVarPersoEditor::kLabelGroup)),
              "Garantie");
    CClientView* customer = NewCard<CClientView>(5579, tx::rec::Client::kTable);
    ASSERT_NE(customer, nullptr);
    customer->ShowPage(CClientView::kCustomFields);
    QApplication::processEvents();
    auto* page =
        static_cast<tx::parties::CChampPerso*>(customer->GetPage(CClientView::kCustomFields));
    EXPECT_EQ(page->Editor()->GetFieldCount(), 1);
    EXPECT_EQ(Text(page->GetDlgItem(tx::windows::CVarPersoEditor::kLabelGroup)), "Secteur");
}

// A field added to the customers is offered among the columns of the customers list, which
// then shows each customer's value under the field's label.
TEST_F(CustomFieldsCardTest, ACustomersFieldBecomesAColumnOfTheCustomersList) {
    ModalScript script;
    script.ExpectDialog(CChampsPersoDlg::IDD, [](CWnd& wnd) {
        auto& dialog = static_cast<CChampsPersoDlg&>(wnd);
        auto* tables = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CChampsPersoDlg::kTable));
        tables->SetCurSel(1);
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(CChampsPersoDlg::kTable), WORD(CBN_SELCHANGE)),
                           LPARAM(tables));
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Secteur", 0, "10"), "");
        return IDOK;
    });
    Run(6253);
    ASSERT_EQ(script.Verify(), "");
    const DRubricTable* rubric = ESchema::Current()->GetDico()->GetTable(tx::rec::Client::kTable);
    ASSERT_EQ(rubric->GetCustomVariables().size(), 1u);
    const DVariable& secteur = *rubric->GetCustomVariables()[0];
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("ZSECT");
        std::strcpy(reinterpret_cast<char*>(customers.GetBuffer() + secteur.GetOffset()), "Nord");
        ASSERT_GE(customers.Insert(), 0);
    }
    CBrowseViewTarlen* list = OpenList(5579);
    ASSERT_NE(list, nullptr);
    script.ExpectDialog(UINT(4740), [&](CWnd& wnd) {
        auto& sheet = dynamic_cast<CGridProperty&>(wnd);
        CGridPropData& page = *sheet.GetFieldsPage();
        sheet.SetActivePage(&page);
        QTreeWidgetItem* field = page.FindField(secteur.GetAccelerator(), {});
        EXPECT_NE(field, nullptr) << "offered with the table's own fields";
        if (field == nullptr)
            return IDCANCEL;
        page.SelectTreeItem(field);
        page.OnAdd();
        return IDOK;
    });
    list->SendMessage(WM_COMMAND, ID_GRID_PROPERTIES);
    ASSERT_EQ(script.Verify(), "");
    CGridData& data = *list->Grid().GetGridData();
    const int column = data.FindColumn(secteur.GetAccelerator());
    ASSERT_GE(column, 0);
    EXPECT_EQ(std::string(data.GetColName(column).c_str()), "Secteur");
    data.RefreshRows(CGridData::kPlaceholder, true);
    const long row = RowOf(*list, PositionOf(tx::rec::Client::kTable, "ZSECT"));
    ASSERT_GE(row, 0);
    CUGCell cell;
    data.GetCell(column, row, cell);
    EXPECT_EQ(std::string(cell.text.c_str()), "Nord");
}

TEST_F(CustomFieldsCardTest, AFieldShowsItsValueInTheFormatChosenForIt) {
    CFournView* card = NewCard<CFournView>(5595, Fourn::kTable);
    ASSERT_NE(card, nullptr);
    ModalScript script;
    script.ExpectDialog(CChampsPersoDlg::IDD, [&](CWnd& wnd) {
        auto& dialog = static_cast<CChampsPersoDlg&>(wnd);
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Plafond", 2), "");
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Audit", 3), "");
        return IDOK;
    });
    Click(FieldsPage(*card)->GetDlgItem(tx::windows::CVarPersoEditor::kAddButton));
    QApplication::processEvents();
    ASSERT_EQ(script.Verify(), "");

    card = NewCard<CFournView>(5595, Fourn::kTable);
    ASSERT_NE(card, nullptr);
    tx::windows::CVarPersoEditor& editor = Editor(*card);
    CPropertyPage& page = *FieldsPage(*card);
    ASSERT_EQ(editor.GetFieldCount(), 2);
    const DRubricTable* rubric = ESchema::Current()->GetDico()->GetTable(Fourn::kTable);
    unsigned char* record = card->GetRecordBuffer();
    const double plafond = -1234.5;
    std::memcpy(record + rubric->GetCustomVariables().at(0)->GetOffset(), &plafond, 8);
    const sDate audit(14, 7, 2026);
    std::memcpy(record + rubric->GetCustomVariables().at(1)->GetOffset(), &audit, 4);
    editor.Refresh();
    EXPECT_EQ(tx::test::ChampPersoValue(page, 0), "-1234,5") << "the type's default format";
    EXPECT_EQ(tx::test::ChampPersoValue(page, 1), "14/07/2026");

    // The format dialog offers the formats of the field's type, the current one selected.
    const auto choose = [&](int line, const char* format, int answer) {
        editor.SelectField(line);
        script.ExpectDialog(CDlgModifVarPerso::IDD, [&](CWnd& wnd) {
            QTreeWidget* tree = static_cast<CDlgModifVarPerso&>(wnd).Tree();
            EXPECT_EQ(tree->currentItem()->text(0).toStdString(),
                      line == 0 ? "Nombre" : "Date courte");
            const auto found = tree->findItems(QString::fromUtf8(format), Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1) << format;
            if (!found.empty())
                tree->setCurrentItem(found.front());
            return answer;
        });
        Click(page.GetDlgItem(tx::windows::CVarPersoEditor::kFormatButton));
        EXPECT_EQ(script.Verify(), "");
    };
    choose(0, "Montant", IDCANCEL);
    EXPECT_EQ(tx::test::ChampPersoValue(page, 0), "-1234,5") << "Cancel changes nothing";
    choose(0, "Montant", IDOK);
    choose(1, "Date longue", IDOK);
    EXPECT_EQ(tx::test::ChampPersoValue(page, 0), "-1 234,50");
    EXPECT_EQ(tx::test::ChampPersoValue(page, 1), "mardi 14 juillet 2026");
    const ERegKey settings(kRegAppUser, "VarPerso/Fourn");
    EXPECT_EQ(std::string(ERegValue(settings, "Plafond").Get("").c_str()), "Montant");

    // A stored format that does not suit the field's type gives way to the type's default.
    ERegValue(settings, "Audit").Set("Montant");
    editor.Refresh();
    EXPECT_EQ(tx::test::ChampPersoValue(page, 1), "14/07/2026");
}

} // namespace
