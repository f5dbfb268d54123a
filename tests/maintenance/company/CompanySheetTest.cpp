// The company record sheet through the program's start ("&Coordonnées...", 5757): it shows the
// open dossier's identity record page by page, writes back what the shown pages hold on OK (the
// company name into the dossier file too), nothing on Cancel, and changes the dossier's
// password only once the current one was given again.
#include "maintenance/InfosSociete.h"
#include "platform/os/CryptPassword.h"
#include "platform/os/EFolder.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/InstallInfosSociete.h"
#include "shell/app/InstallNewDossier.h"
#include "tables/base/AppTables.h"
#include "tables/company/CInfos.h"
#include "tests/support/DemoAppTest.h"
#include "users/DossierPasswordDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kCoordonnees = 5757;
constexpr unsigned kSheetCaption = 4630;

class CompanySheetTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override { tx::shell::InstallInfosSociete(); }
    // The base SetUp runs first because the tables used here belong to the dossier it opens. The
    // seeded values agree with one another: the VAT number FR12123456789 holds the country FR, the
    // key 12 and the SIREN 123456789, which is also the first nine digits of the SIRET. The tests
    // below expect exactly these parts.
    void SetUp() override {
        DemoAppTest::SetUp();
        AppTables::Get().ListePays.push_back({250, "France", 1, "FR"});
        sInfos record;
        record.SetText(infos::kRaisonSociale, "Atelier Nord");
        record.SetText(infos::kTitre, "SARL");
        record.SetText(infos::kStatut, "Soci\xE9t\xE9 Anonyme (SA)");
        record.SetText(infos::kSiret, "12345678900011");
        record.SetText(infos::kTvaIntra, "FR12123456789");
        record.SetText(infos::kContactNom, "Marie Durand");
        record.SetCapital(15000);
        GInfos table;
        // RePos comes before the copy because it loads the record into the table's buffer and
        // would overwrite what was put there. A negative result means there is no identity record
        // yet, so the record is inserted instead of updated; either way it must end up at
        // kIdentitePosition.
        const bool found = table.RePos(tx::shell::kIdentitePosition) >= 0;
        std::memcpy(table.GetBuffer(), record.bytes.data(), record.bytes.size());
        ASSERT_EQ(found ? table.Update(tx::shell::kIdentitePosition) : table.Insert(),
                  tx::shell::kIdentitePosition);
    }
    // A fresh table is opened at each call, so the result is what is stored and not what an open
    // sheet holds. The check is an EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value.
    static sInfos Stored() {
        sInfos record;
        GInfos table;
        EXPECT_GE(table.RePos(tx::shell::kIdentitePosition), 0);
        std::memcpy(record.bytes.data(), table.GetBuffer(), record.bytes.size());
        return record;
    }
    EFolder Dossier() const {
        EFolder folder;
        EXPECT_TRUE(folder.Open(m_app->GetDossierPath()));
        return folder;
    }
    // An empty result means the dossier has no password. Otherwise it is a hash, to be compared
    // through CCryptPassword and not with the plain text.
    Chaine PasswordHash() {
        Chaine hash;
        Dossier().GetPassword(hash);
        return hash;
    }
    // Runs 5757 with `act` on the sheet, then `more` expectations; the script's problems.
    std::string RunSheet(const std::function<int(CInfosSociete&)>& act,
                         const std::function<void(ModalScript&)>& more = {}) {
        // All expectations are queued before the command runs, since the dialogs are answered
        // while Run is under way. The cast to CInfosSociete is unchecked and relies on
        // kSheetCaption naming that sheet. An empty string returned means that everything went as
        // scripted.
        ModalScript script;
        script.ExpectDialog(kSheetCaption,
                            [&](CWnd& wnd) { return act(static_cast<CInfosSociete&>(wnd)); });
        if (more)
            more(script);
        Run(kCoordonnees);
        return script.Verify();
    }
    // Sends the command so that the sheet's own OK handling runs, then gives the script the
    // matching answer. Use it where OK is expected to succeed; a test of a refusal sends IDOK
    // itself and goes on with the open sheet.
    static int PressOk(CInfosSociete& sheet) {
        sheet.SendMessage(WM_COMMAND, IDOK);
        return IDOK;
    }
    // The ASSERT leaves only this helper, not the calling test. Pending events are processed so
    // that the page has reacted to the click before the caller reads it.
    static void Click(CWnd& page, UINT id) {
        CWnd* control = page.GetDlgItem(int(id));
        ASSERT_NE(control, nullptr) << id;
        qobject_cast<QAbstractButton*>(control->GetWidget())->click();
        QApplication::processEvents();
    }
};

TEST_F(CompanySheetTest, OkWritesWhatThePagesShowAndCancelNothing) {
    const sInfos before = Stored();
    // OK at once writes the record back as it was.
    EXPECT_EQ(RunSheet(PressOk), "");
    // Comparing whole records also catches a field altered merely by being shown and read back,
    // such as the capital or the split VAT number.
    EXPECT_EQ(Stored().bytes, before.bytes);

    EXPECT_EQ(RunSheet([](CInfosSociete& sheet) {
                  EXPECT_EQ(sheet.GetPageCount(), 5);
                  CSocieteIndentPage& id = sheet.m_identification;
                  EXPECT_EQ(id.Combo().GetCount(), 4);
                  EXPECT_EQ(id.Combo().GetWindowText(), "Soci\xE9t\xE9 Anonyme (SA)");
                  EXPECT_EQ(id.Pays().GetColumnText(id.Pays().GetCurSel(), 0), Chaine("FR"));
                  EXPECT_EQ(id.GetDlgItemText(CSocieteIndentPage::kCle), "12");
                  EXPECT_EQ(id.GetDlgItemText(CSocieteIndentPage::kSiren), "123456789");
                  // The capital is an amount, read back as it is shown.
                  EXPECT_EQ(id.GetDlgItemText(CSocieteIndentPage::kCapital), "15 000,00");
                  // The SIREN follows the SIRET as soon as it is typed: the first nine digits of
                  // 98765432100022 give 987654321.
                  id.SetDlgItemText(CSocieteIndentPage::kSiret, "98765432100022");
                  EXPECT_EQ(id.GetDlgItemText(CSocieteIndentPage::kSiren), "987654321");
                  id.SetDlgItemText(CSocieteIndentPage::kCle, "4");
                  id.SetDlgItemText(CSocieteIndentPage::kNaf, "62a");

                  sheet.SetActivePage(&sheet.m_adresse);
                  CSocieteAdresse& adresse = sheet.m_adresse;
                  EXPECT_EQ(adresse.Combo().GetCount(), 6);
                  EXPECT_EQ(adresse.GetDlgItemText(26793), "Atelier Nord");
                  adresse.SetDlgItemText(26793, "Atelier Sud");
                  adresse.Combo().SetWindowText("Nom propre");

                  sheet.SetActivePage(&sheet.m_proprietes);
                  // The name typed on the address page is still pending, so this page goes on
                  // showing the stored one.
                  EXPECT_EQ(sheet.m_proprietes.GetDlgItemText(CSocieteProprietes::kNom),
                            "Atelier Nord");
                  return PressOk(sheet);
              }),
              "");
    const sInfos after = Stored();
    EXPECT_EQ(after.Text(infos::kRaisonSociale), Chaine("Atelier Sud"));
    // The title keeps 7 characters, the key is padded, SIRET and NAF are upper case.
    EXPECT_EQ(after.Text(infos::kTitre), Chaine("Nom pro"));
    // The number is put together again from its parts: FR, the key "4" filled with a space to two
    // characters, then the new SIREN.
    EXPECT_EQ(after.Text(infos::kTvaIntra), Chaine("FR4 987654321"));
    EXPECT_EQ(after.Text(infos::kNaf), Chaine("62A"));
    EXPECT_EQ(after.Text(infos::kContactNom), Chaine("Marie Durand"));
    EXPECT_EQ(after.Capital(), 15000);
    // The name is kept in two places, the identity record and the dossier file, and both must
    // change together.
    Chaine name;
    EXPECT_TRUE(Dossier().GetRaisonSociale(name));
    EXPECT_EQ(name, Chaine("Atelier Sud"));

    // Cancel leaves everything as it was.
    EXPECT_EQ(RunSheet([](CInfosSociete& sheet) {
                  sheet.SetActivePage(&sheet.m_adresse);
                  sheet.m_adresse.SetDlgItemText(26793, "Autre nom");
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(Stored().bytes, after.bytes);
    // The success check matters here: name already holds "Atelier Sud" from the earlier read, so a
    // failed read could pass the comparison below.
    EXPECT_TRUE(Dossier().GetRaisonSociale(name));
    EXPECT_EQ(name, Chaine("Atelier Sud"));
}

// The company's name heads the accountant's files: a name emptied or made of blanks is refused,
// the sheet stays open on it, and nothing is written until a name is given.
TEST_F(CompanySheetTest, AnEmptyCompanyNameIsRefused) {
    const sInfos before = Stored();
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(RunSheet(
                      [typed, &before](CInfosSociete& sheet) {
                          sheet.SetActivePage(&sheet.m_adresse);
                          sheet.m_adresse.SetDlgItemText(26793, typed);
                          // The refusal message is answered during this call. The sheet must then
                          // still exist, and the record is read while it is open, before IDCANCEL
                          // closes it.
                          sheet.SendMessage(WM_COMMAND, IDOK);
                          EXPECT_TRUE(sheet.IsWindow());
                          EXPECT_EQ(Stored().bytes, before.bytes);
                          return IDCANCEL;
                      },
                      [](ModalScript& s) { s.ExpectMessageBox(IDOK, "avoir une raison sociale"); }),
                  "");
    }
    EXPECT_EQ(Stored().bytes, before.bytes);
}

// The runs build on one another: no password, then "secret" set, then its removal cancelled, then
// its removal confirmed. Their order cannot change.
TEST_F(CompanySheetTest, TheProtectionChangesOnceTheCurrentPasswordIsGivenAgain) {
    ASSERT_TRUE(PasswordHash().IsEmpty());
    // No password yet: checking the box needs none; the confirmation must match.
    EXPECT_EQ(RunSheet(
                  [](CInfosSociete& sheet) {
                      CSocieteSecurite& page = sheet.m_securite;
                      sheet.SetActivePage(&page);
                      Click(page, CSocieteSecurite::kProtege);
                      EXPECT_TRUE(
                          page.GetDlgItem(CSocieteSecurite::kMotDePasse)->IsWindowEnabled());
                      page.SetDlgItemText(CSocieteSecurite::kMotDePasse, "secret");
                      // Differs from the password only in the case of its last letter, so the
                      // comparison must be case-sensitive.
                      page.SetDlgItemText(CSocieteSecurite::kConfirmation, "secreT");
                      sheet.SendMessage(WM_COMMAND, IDOK);
                      EXPECT_TRUE(sheet.IsWindow());
                      page.SetDlgItemText(CSocieteSecurite::kConfirmation, "secret");
                      return PressOk(sheet);
                  },
                  [](ModalScript& s) { s.ExpectMessageBox(IDOK, "confirmation doivent"); }),
              "");
    EXPECT_TRUE(CCryptPassword(PasswordHash()).Matches("secret"));

    // Unchecking asks for the current password: refused, the change counts for nothing.
    const auto uncheck = [](CInfosSociete& sheet) {
        sheet.SetActivePage(&sheet.m_securite);
        Click(sheet.m_securite, CSocieteSecurite::kProtege);
        return PressOk(sheet);
    };
    // Builds the extra expectation for RunSheet. The values are captured by copy because the
    // returned functions run after giveBack has ended.
    const auto giveBack = [](const char* typed, int answer) {
        return [typed, answer](ModalScript& s) {
            s.ExpectDialog(IDD_DOSSIER_PASSWORD, [typed, answer](CWnd& d) {
                d.SetDlgItemText(IDC_DOSSIER_PASSWORD, typed);
                return answer;
            });
        };
    };
    // The right password is typed but the dialog is cancelled, which shows that the answer decides
    // and not the text. The sheet still closes on OK, with the old password kept.
    EXPECT_EQ(RunSheet(uncheck, giveBack("secret", IDCANCEL)), "");
    EXPECT_TRUE(CCryptPassword(PasswordHash()).Matches("secret"));
    // Given again, the protection goes.
    EXPECT_EQ(RunSheet(uncheck, giveBack("secret", IDOK)), "");
    EXPECT_TRUE(PasswordHash().IsEmpty());
}

} // namespace
