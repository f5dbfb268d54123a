// The custom-fields tab of a document window, through the program started on the demonstration
// dossier: without fields for the documents the tab lists none and shows no value editor; the
// documents' fields defined from the tab (command 2354) reopen the dossier with them; a value
// entered on a new invoice's tab marks it modified, is saved with it and is shown again when the
// invoice is opened after the dossier was reopened.
#include "documents/CPiece.h"
#include "entry/tabs/OngletsSimples.h"
#include "shell/app/ProgramChampsPerso.h"
#include "tests/entry/EntryFixture.h"
#include "tests/shell/ChampsPersoScript.h"

#include <gtest/gtest.h>

namespace {

using tx::ui::ModalScript;
using tx::windows::CVarPersoEditor;

class EntryCustomFieldsTest : public tx::test::EntryFixture {
protected:
    void BeforeStart() override {
        EntryFixture::BeforeStart();
        tx::shell::InstallProgramChampsPerso();
    }
    void NewInvoice() {
        m_app->m_bAskSalesKind = m_app->m_bAskPurchaseKind = false;
        m_app->SetCurrentPieceKind(uint8_t(tx::documents::kFacture));
        ASSERT_TRUE(m_app->OpenSalesPiece(nullptr));
        QApplication::processEvents();
        ChooseParty("C0001");
        AddLine("QUINC001", "2");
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

    ModalScript script;
    script.ExpectDialog(CChampsPersoDlg::IDD, [](CWnd& wnd) {
        auto& dialog = static_cast<CChampsPersoDlg&>(wnd);
        EXPECT_EQ(dynamic_cast<CComboBox*>(dialog.GetDlgItem(CChampsPersoDlg::kTable))->GetCurSel(),
                  4)
            << "opened on the documents";
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Chantier", 0, "30"), "");
        EXPECT_EQ(tx::test::AddChampPerso(dialog, "Livraison", 3), "");
        return IDOK;
    });
    Run(2354);
    EXPECT_EQ(script.Verify(), "");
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
    CWnd* value = tab->GetDlgItem(CVarPersoEditor::kTextValue);
    value->SetWindowText("Lyon 3");
    value->SendMessage(WM_KILLFOCUS, 0);
    QApplication::processEvents();
    EXPECT_TRUE(Doc()->IsModified()) << "a value typed marks the document modified";
    EXPECT_EQ(tx::test::ChampPersoValue(*tab, 0), "Lyon 3");
    ModalScript save;
    save.ExpectMessageBox(IDYES, "nregistrer");
    Command(57603);
    ASSERT_TRUE(Doc()->IsStored());
    EXPECT_EQ(save.Verify(), "");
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
