// The customer classification as the dossier upgrade sets it up, through the program started
// on a dossier an earlier program left: its first opening introduces the classification, the
// settings follow and their OK classifies every customer; a dossier classified before meets
// nothing; a second opening shows nothing either.
#include "dictionary/rec/Piece.h"
#include "documents/DocumentContext.h"
#include "dossier/DossierRecord.h"
#include "platform/ui/ModalRunner.h"
#include "preferences/strategy/StratTiers.h"
#include "preferences/wizards/WizStatut.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tests/shell/NewDossierStart.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using App = tx::test::ShellTestApp;
using tx::dossier::DossierRecordView;
using tx::dossier::RecordFlag;
using tx::ui::ModalScript;

// ZU1, invoiced today, goes from 50 to 52 when the classification runs; ZU2 has no invoice, so its
// result is only checked as being no longer 50.
constexpr int16_t kAucun = 50, kClient = 52;

// Each test calls MakeOldDossier first, which starts and closes the program once, then starts it
// again to observe the upgrade. The scripts must exist before Start(), since the dialogs open
// while it runs.
class ClassificationUpgradeTest : public tx::test::NewDossierStart {
protected:
    // The dossier as an earlier program left it: customers ZU1 (invoiced today) and ZU2 (never
    // invoiced) without status, the classification step not run; `classified`: the customers
    // were classified once before.
    void MakeOldDossier(bool classified) {
        // With no expectation set, the script checks that this first start shows no dialog or
        // message.
        ModalScript none;
        std::unique_ptr<App> app = Start();
        EXPECT_EQ(none.Verify(), "");
        // Both statuses begin at 50, so a change in either one shows which of the two a later run
        // has written.
        for (const char* code : {"ZU1", "ZU2"}) {
            CClient c;
            c.InitBuffer();
            c.Rec().SetsCliCode(code);
            c.Rec().SetStatut(kAucun);
            c.Rec().SetStatutStrategie(kAucun);
            ASSERT_GE(c.Insert(), 0) << code;
        }
        // The piece record is a view on the table's buffer: the setters fill that buffer and
        // Insert() writes it, so InitBuffer() has to come first.
        GDataTable pieces{int(tx::rec::Piece::kTable)};
        pieces.InitBuffer();
        tx::rec::Piece p(pieces.GetBuffer());
        p.SetTypePiece(23);
        p.SetPrefixe("ZU");
        p.SetNumero(1);
        EDate today;
        today.Today();
        p.SetDatePiece(today);
        p.SetCodeTiers("ZU1");
        p.SetCodeDevise(std::string(DocumentContext::Get().dossierCurrency.c_str()));
        ASSERT_GE(pieces.Insert(), 0);
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        // The flag and the two fields below share the company buffer, so the single Update()
        // stores all three for the next start to read.
        DossierRecordView(company.GetBuffer()).Set(RecordFlag::MajDevises, 0);
        company.Rec().SetModeStatutsClient(classified ? 1 : 0);
        company.Rec().SetStatutsFixesAussi(classified ? 1 : 0);
        ASSERT_GE(company.Update(-1), 0);
        app->ExitInstance();
    }
    // The status and computed status of customer `code`.
    static std::pair<int, int> Status(const char* code) {
        CClient c;
        // The key is built by KeyText at width 11 and looked up on index 0; a negative position
        // means no such customer. ASSERT cannot be used here because the function returns a value.
        const std::string key = KeyText(code, 11);
        EXPECT_GE(c.GetEqual(0, key.data(), int(key.size())), 0) << code;
        return {c.Rec().Statut(), c.Rec().StatutStrategie()};
    }
    // isHidden() tells whether the control itself was hidden, whatever the state of its parents. A
    // control that does not exist counts as not shown.
    static bool Shown(CWnd& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        return control != nullptr && !control->GetWidget()->isHidden();
    }
};

TEST_F(ClassificationUpgradeTest, TheFirstOpeningIntroducesTheClassificationAndClassifies) {
    MakeOldDossier(false);
    {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kClassementClientsTitre, [](CWnd& w) {
            auto& wizard = dynamic_cast<CWizStatut&>(w);
            EXPECT_EQ(wizard.GetActivePage(), &wizard.m_page0);
            // No statuses of its own yet: the texts of the simplified classification.
            EXPECT_TRUE(Shown(wizard.m_page0, 27043));
            EXPECT_FALSE(Shown(wizard.m_page0, 27671));
            EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_FINISH));
            EXPECT_TRUE(wizard.PressButton(PSBTN_FINISH));
            EXPECT_TRUE(wizard.TermineParIntroduction());
            return int(ID_WIZFINISH);
        });
        // Applied: the settings, whose OK runs the wizard over every customer, for real.
        script.ExpectDialog(tx::res::ids::kAnotherClassificationClients, [](CWnd& w) {
            auto& sheet = dynamic_cast<CStratTiers&>(w);
            CWnd* simplified = sheet.m_def.GetDlgItem(CStratDef::kSimplifiee);
            EXPECT_TRUE(simplified != nullptr && !simplified->GetWidget()->isHidden());
            // EXPECT does not stop the lambda, so the pointer is tested again before the click.
            if (simplified != nullptr)
                qobject_cast<QAbstractButton*>(simplified->GetWidget())->click();
            // The wizard opens from inside the OK of the settings, while their sheet is still
            // running, so its script is nested here and verified before this handler returns.
            ModalScript run;
            run.ExpectDialog(tx::res::ids::kClassementClientsTitre, [](CWnd& wizard) {
                EXPECT_TRUE(dynamic_cast<CWizStatut&>(wizard).PressButton(PSBTN_FINISH));
                return int(ID_WIZFINISH);
            });
            // The count is the two customers added, ZU1 and ZU2.
            run.ExpectMessageBox(IDOK, "2 Fiche(s) Client trait");
            sheet.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(run.Verify(), "");
            return IDOK;
        });
        std::unique_ptr<App> app = Start();
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Status("ZU1"), std::pair(int(kClient), int(kClient)));
        // A run that is not real changes only the computed status, for example 50 and 52; equal
        // values other than 50 show that the customer's own status was written too.
        const auto [statut, calcule] = Status("ZU2");
        EXPECT_NE(calcule, kAucun);
        EXPECT_EQ(statut, calcule) << "the real classification";
        // Read afresh from the table: all three values were stored as 0 by MakeOldDossier(false).
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        EXPECT_EQ(company.Rec().StatutsFixesAussi(), 1);
        EXPECT_EQ(company.Rec().ModeStatutsClient(), 1);
        EXPECT_EQ(DossierRecordView(company.GetBuffer()).Get(RecordFlag::MajDevises), 1);
        app->ExitInstance();
    }
    ModalScript none;
    // The temporary program object lives until the end of this statement, so it has exited and is
    // gone before the script is verified.
    Start()->ExitInstance();
    EXPECT_EQ(none.Verify(), "") << "set up once";
}

TEST_F(ClassificationUpgradeTest, ADossierClassifiedBeforeMeetsNothing) {
    MakeOldDossier(true);
    ModalScript none;
    std::unique_ptr<App> app = Start();
    EXPECT_EQ(none.Verify(), "");
    EXPECT_EQ(Status("ZU1").first, kAucun) << "not classified";
    app->ExitInstance();
}

TEST_F(ClassificationUpgradeTest, CancelledTheIntroductionLeavesTheCustomersAsTheyWere) {
    MakeOldDossier(false);
    ModalScript script;
    // Only the introduction is expected: after Cancel the settings must not follow.
    script.ExpectDialog(tx::res::ids::kClassementClientsTitre, IDCANCEL);
    std::unique_ptr<App> app = Start();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Status("ZU1").first, kAucun) << "not classified";
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    EXPECT_EQ(company.Rec().StatutsFixesAussi(), 0) << "offered again from the customers list";
    app->ExitInstance();
}

} // namespace
