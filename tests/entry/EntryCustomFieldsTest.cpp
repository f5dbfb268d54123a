// The custom-fields tab of a document window, through the program started on the demonstration
// dossier: without fields for the documents the tab lists none and shows no value editor; the
// documents' fields defined from the tab (command 2354) reopen the dossier with them; a value
// entered on a new invoice's tab marks it modified, is saved with it and is shown again when the
// invoice is opened after the dossier was reopened; the tab's controls follow whether the
// document may change.
#include "documents/CPiece.h"
#include "entry/FactureTabbedView.h"
#include "entry/tabs/OngletsSimples.h"
#include "shell/app/InstallChampsPerso.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/ChampsPersoScript.h"

#include <gtest/gtest.h>

namespace {

using tx::ui::ModalScript;
using tx::windows::CVarPersoEditor;

class EntryCustomFieldsTest : public tx::test::EntryFixture {
protected:
    void BeforeStart() override {
        EntryFixture::BeforeStart();
        tx::shell::InstallChampsPerso();
    }
    void NewInvoice() {
        m_app->m_bAskSalesKind = m_app->m_bAskPurchaseKind = false;
        m_app->SetCurrentPieceKind(uint8_t(tx::documents::kFacture));
        ASSERT_TRUE(m_app->OpenSalesPiece(nullptr));
        QApplication::processEvents();
        ChooseParty("C0001");
        AddLine("QUINC001", "2");
    }
    // A text field "Chantier" and a date field "Livraison" defined for the documents through
    // the tab's command, which reopens the dossier with them.
    void DefineFields() {
        ModalScript script;
        script.ExpectDialog(CChampsPersoDlg::IDD, [](CWnd& wnd) {
            auto& dialog = static_cast<CChampsPersoDlg&>(wnd);
            EXPECT_EQ(
                dynamic_cast<CComboBox*>(dialog.GetDlgItem(CChampsPersoDlg::kTable))->GetCurSel(),
                4)
                << "opened on the documents";
            EXPECT_EQ(tx::test::AddChampPerso(dialog, "Chantier", 0, "30"), "");
            EXPECT_EQ(tx::test::AddChampPerso(dialog, "Livraison", 3), "");
            return IDOK;
        });
        Run(2354);
        EXPECT_EQ(script.Verify(), "");
    }
    // Types `text` as the value of the selected field.
    static void TypeValue(CPieceVarPersoView& tab, const char* text) {
        CWnd* value = tab.GetDlgItem(CVarPersoEditor::kTextValue);
        value->SetWindowText(text);
        value->SendMessage(WM_KILLFOCUS, 0);
        QApplication::processEvents();
    }
    void Save() {
        ModalScript save;
        save.ExpectMessageBox(IDYES, "nregistrer");
        Command(57603);
        ASSERT_TRUE(Doc()->IsStored());
        EXPECT_EQ(save.Verify(), "");
    }
    static bool Enabled(CWnd& tab, UINT id) {
        CWnd* control = tab.GetDlgItem(int(id));
        return control && control->IsWindowEnabled();
    }
    static bool Shown(CWnd& tab, UINT id) {
        CWnd* control = tab.GetDlgItem(int(id));
        return control && control->GetWidget()->isVisibleTo(tab.GetWidget());
    }
};

TEST_F(EntryCustomFieldsTest, AValueEnteredOnTheTabIsSavedWithTheDocumentAndShownAfterReopening) {
    NewInvoice();
    CPieceVarPersoView* tab = Tab<CPieceVarPersoView>();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->Editor(), nullptr);
    EXPECT_EQ(tab->Editor()->GetFieldCount(), 0);
    EXPECT_FALSE(Shown(*tab, CVarPersoEditor::kTextValue));
    EXPECT_FALSE(Shown(*tab, CVarPersoEditor::kDateValue));
    {
        ModalScript dropped;
        dropped.ExpectMessageBox(IDNO, "enregistrer");
        CloseWindow();
        EXPECT_EQ(dropped.Verify(), "");
    }

    DefineFields();
    ASSERT_TRUE(m_app->IsDossierOpen());

    NewInvoice();
    tab = Tab<CPieceVarPersoView>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Editor()->GetFieldCount(), 2);
    tab->Editor()->SelectField(1);
    EXPECT_TRUE(Shown(*tab, CVarPersoEditor::kDateValue));
    EXPECT_FALSE(Shown(*tab, CVarPersoEditor::kTextValue));
    tab->Editor()->SelectField(0);
    EXPECT_TRUE(Shown(*tab, CVarPersoEditor::kTextValue));
    Doc()->SetModifiedFlag(FALSE);
    TypeValue(*tab, "Lyon 3");
    EXPECT_TRUE(Doc()->IsModified()) << "a value typed marks the document modified";
    EXPECT_EQ(tx::test::ChampPersoValue(*tab, 0), "Lyon 3");
    Save();
    const sPieceKey key = Doc()->Copie().Key();
    CloseWindow();

    const Chaine path = m_app->GetDossierPath();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    ASSERT_NE(m_app->OpenDocumentFile(path.c_str()), nullptr);
    ASSERT_TRUE(m_app->OpenSalesPiece(&key));
    QApplication::processEvents();
    tab = Tab<CPieceVarPersoView>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tx::test::ChampPersoValue(*tab, 0), "Lyon 3");
    EXPECT_EQ(tx::test::ChampPersoValue(*tab, 1), "");
}

} // namespace

// The value editors follow the document's state whichever field is chosen: open on a new
// invoice once its customer is known, and closed, with the list and the buttons, on an invoice
// passed to the accounts. A save declined from the tab leaves the new invoice's window open.
TEST_F(EntryCustomFieldsTest, TheTabFollowsTheDocumentsStateAndItsDeclinedSaveKeepsTheWindow) {
    DefineFields();
    NewInvoice();
    CPieceVarPersoView* tab = Tab<CPieceVarPersoView>();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Editor()->GetFieldCount(), 2);
    tab->Editor()->SelectField(1);
    EXPECT_TRUE(Enabled(*tab, CVarPersoEditor::kDateValue));
    tab->Editor()->SelectField(0);
    EXPECT_TRUE(Enabled(*tab, CVarPersoEditor::kTextValue));
    auto* tabbed = Tab<CFactureTabbedView>();
    ASSERT_NE(tabbed, nullptr);
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabChampsPerso));
    {
        ModalScript declined;
        declined.ExpectMessageBox(IDNO, "nregistrer");
        Command(57603);
        EXPECT_EQ(declined.Verify(), "");
    }
    EXPECT_EQ(WindowCount(), 1);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_FALSE(Doc()->IsStored());
    TypeValue(*tab, "Quai 4");
    Save();
    const sPieceKey key = Doc()->Copie().Key();
    CloseWindow();

    CPiece pieces;
    ASSERT_GE(pieces.GetEqualPiece(key), 0);
    pieces.Rec().SetEtatTransfert(1);
    ASSERT_GE(pieces.GDataTable::Update(), 0);
    ASSERT_TRUE(m_app->OpenSalesPiece(&key));
    QApplication::processEvents();
    tab = Tab<CPieceVarPersoView>();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tx::test::ChampPersoValue(*tab, 0), "Quai 4");
    for (const int field : {1, 0}) {
        tab->Editor()->SelectField(field);
        for (const UINT id : {CVarPersoEditor::kFieldList, CVarPersoEditor::kTextValue,
                              CVarPersoEditor::kDateValue, CVarPersoEditor::kYesNoValue,
                              CVarPersoEditor::kAddButton, CVarPersoEditor::kFormatButton})
            EXPECT_FALSE(Enabled(*tab, id)) << "control " << id << " after field " << field;
    }
}
