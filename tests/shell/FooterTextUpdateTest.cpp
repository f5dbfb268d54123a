// The footer text update through the program's start: a new dossier never meets it; a dossier
// that has not been offered it meets its dialog once, whatever the user answers.
#include "cards/commerce/CMajTextePieceDlg.h"
#include "dossier/DossierRecord.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CTextes.h"
#include "tests/shell/NewDossierStart.h"

#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using App = tx::test::ShellTestApp;
using tx::dossier::DossierRecordView;
using tx::dossier::RecordFlag;

// Answers the footer text's editing with a fixed wording.
class FixedFooter : public IEditeurTexte {
public:
    explicit FixedFooter(const char* text) : m_text(text) {}
    bool Edite(Chaine& rtf) override {
        rtf = Chaine(m_text).SetRtfFromText(Chaine());
        return true;
    }

private:
    const char* m_text;
};

std::string PlainText(CRichEditCtrl& field) {
    return field.GetTextEdit()->toPlainText().toStdString();
}

class FooterTextUpdateTest : public tx::test::NewDossierStart {
protected:
    // The dossier as an earlier program left it: its own footer wording, never offered the
    // update. No modal comes at the start of the new dossier.
    void MakeOldDossier() {
        tx::ui::ModalScript none;
        std::unique_ptr<App> app = Start();
        EXPECT_EQ(none.Verify(), "");
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        EXPECT_EQ(DossierRecordView(company.GetBuffer()).Get(RecordFlag::MajTextePiedDlg), 1);
        CTextes texts;
        FixedFooter old("Paiement \xE0 30 jours");
        ASSERT_GE(texts.EditTextePied(company, old), 0);
        DossierRecordView(company.GetBuffer()).Set(RecordFlag::MajTextePiedDlg, 0);
        ASSERT_GE(company.Update(-1), 0);
        app->ExitInstance();
    }
    // Opens the dossier with the dialog answered by `act`; then the footer text stored and the
    // marker, and a second opening that shows nothing.
    void OpenAnswering(std::function<int(CWnd&)> act, const std::string& footer) {
        {
            tx::ui::ModalScript script;
            script.ExpectDialog(CMajTextePieceDlg::kTemplate, std::move(act));
            std::unique_ptr<App> app = Start();
            EXPECT_EQ(script.Verify(), "");
            CTextes texts;
            EXPECT_EQ(std::string(texts.GetTexteNom(tx::res::ids::kTextePiedPiece).c_str()),
                      footer);
            CSociete company;
            ASSERT_GE(company.ReadSociete(), 0);
            EXPECT_EQ(DossierRecordView(company.GetBuffer()).Get(RecordFlag::MajTextePiedDlg), 1);
            app->ExitInstance();
        }
        tx::ui::ModalScript none;
        Start()->ExitInstance();
        EXPECT_EQ(none.Verify(), "") << "offered once";
    }
};

TEST_F(FooterTextUpdateTest, TheAcceptedProposalBecomesTheFooterText) {
    MakeOldDossier();
    OpenAnswering(
        [](CWnd& window) {
            auto& dialog = dynamic_cast<CMajTextePieceDlg&>(window);
            EXPECT_EQ(PlainText(dialog.CurrentField()), "Paiement \xC3\xA0 30 jours");
            EXPECT_TRUE(dialog.CurrentField().GetTextEdit()->isReadOnly());
            EXPECT_EQ(PlainText(dialog.ProposalField()).rfind("Escompte pour r", 0), 0u);

            // The read-only field's menu offers no cutting; the proposal's cuts through the
            // dialog.
            dialog.CurrentField().SetSel(0, -1);
            tx::ui::ModalScript readOnly;
            readOnly.ExpectMenu(ID_EDIT_CUT);
            dialog.CurrentField().SendMessage(WM_RBUTTONDOWN, 0, 0);
            EXPECT_NE(readOnly.Verify().find("cannot answer"), std::string::npos);
            dialog.ProposalField().SetSel(0, -1);
            tx::ui::ModalScript cut;
            cut.ExpectMenu(ID_EDIT_CUT);
            dialog.ProposalField().SendMessage(WM_RBUTTONDOWN, 0, 0);
            EXPECT_EQ(cut.Verify(), "");
            EXPECT_EQ(PlainText(dialog.ProposalField()), "");

            // An empty proposal keeps the dialog open.
            dialog.OnOK();
            EXPECT_EQ(dialog.GetModalResult(), -1);
            dialog.ProposalField().GetTextEdit()->insertPlainText("Escompte : n\xC3\xA9"
                                                                  "ant");
            return IDOK;
        },
        "Escompte : n\xE9"
        "ant");
}

TEST_F(FooterTextUpdateTest, IgnoringTheProposalKeepsTheFooterText) {
    MakeOldDossier();
    OpenAnswering([](CWnd&) { return IDCANCEL; }, "Paiement \xE0 30 jours");
}

} // namespace
