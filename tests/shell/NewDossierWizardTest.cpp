// The new-dossier wizard through the program's start: page by page it gathers the company, its
// folder, identification, address, contact and currency; Finish makes the dossier in its folder
// and opens it, with the identity record and the currency chosen. The folder name follows the
// company name, numbered when taken; page 1 refuses what cannot be made.
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "maintenance/InfosFields.h"
#include "maintenance/NewFileWizard.h"
#include "platform/ui/ModalRunner.h"
#include "shell/app/DemoDossier.h"
#include "shell/app/InstallDashboards.h"
#include "shell/app/InstallListWindows.h"
#include "shell/app/InstallNewDossier.h"
#include "tables/base/AppTables.h"
#include "tables/company/CInfos.h"
#include "tables/company/CSociete.h"
#include "tests/support/DemoAppTest.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

// Chaine texts hold Windows-1252 bytes while the literals of this source are UTF-8, so an accented
// text is converted here before it is compared. Plain ASCII texts are the same in both and are
// compared directly below.
std::string Utf8(const Chaine& text) {
    return tx::core::Cp1252ToUtf8(std::string_view(text.c_str(), size_t(text.GetLength())));
}

class NewDossierWizardTest : public tx::test::DemoAppTest {
protected:
    // The command must be installed before the application starts, since each test that opens the
    // wizard does so by running a command of the program.
    void BeforeStart() override { tx::shell::InstallNewDossier(); }
    // Types into the control as the user does; a letter beyond ASCII comes as the text of a key
    // the keyboard has no code for, as a French keyboard's accented letters do.
    static void TypeInto(CWnd& page, UINT id, const char* text) {
        // A failed ASSERT leaves only this helper: the test is marked failed, but its caller goes
        // on with the next step.
        CWnd* control = page.GetDlgItem(int(id));
        ASSERT_NE(control, nullptr) << id;
        for (const QChar letter : QString::fromUtf8(text)) {
            if (letter.unicode() < 0x80)
                QTest::keyClick(control->GetWidget(), letter.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, control->GetWidget(), Qt::Key_unknown,
                                    QString(letter), Qt::NoModifier);
        }
        // Handles what the keystrokes left pending, so that the caller can at once read what
        // depends on the text, such as the folder path.
        QApplication::processEvents();
    }
};

TEST_F(NewDossierWizardTest, PageByPageTheWizardMakesAndOpensTheDossier) {
    // The countries and towns the program ships, not the empty model folder of the other tests.
    ::unsetenv("TARLENIX_MODEL_DATA");
    // The currency is added before the wizard opens, with an identifier of its own, 424242, by
    // which the last page's list is searched; its place in that list is not assumed.
    AppTables::Get().ListeDevises.push_back({"CHF", "Franc suisse", 0, "CHF", 1.0, 424242});
    const fs::path base = tx::shell::DossiersFolder();
    ModalScript script;
    // The callback is only recorded here and runs inside Run below, while the wizard is open. It
    // captures by reference, so base and the script have to outlive that call.
    script.ExpectDialog(5990, [&](CWnd& wnd) {
        auto& sheet = static_cast<CNewFileWizard&>(wnd);
        CNewFileSocPage& soc = sheet.m_soc;
        // With no name typed, neither Next nor Back is offered.
        EXPECT_EQ(sheet.GetWizardButtons(), 0u);
        TypeInto(soc, CNewFileSocPage::kNom, "L'Écluse");
        // The path follows each keystroke, with no button pressed: the apostrophe is dropped and
        // the accent kept, so "L'Écluse" gives "LÉcluse".
        EXPECT_EQ(Utf8(sheet.GetFolderPath()), (base / "LÉcluse").string());
        EXPECT_EQ(Utf8(soc.GetDlgItemText(CNewFileSocPage::kChemin).c_str()),
                  (base / "LÉcluse").string());
        // The name alone is enough to go on; as this is the first page, Back stays off.
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));

        CNewFileIdentificationPage& identification = sheet.m_identification;
        EXPECT_EQ(identification.Combo().GetCount(), 4);
        TypeInto(identification, CNewFileIdentificationPage::kSiret, "12345678900011");
        // The SIREN is filled in from the first nine of the SIRET's fourteen digits:
        // 12345678900011 gives 123456789.
        EXPECT_EQ(identification.GetDlgItemText(CNewFileIdentificationPage::kSiren), "123456789");
        // The country is looked up by the code in its first column, as its row depends on the
        // country data loaded.
        CNIIComboPays& countries = identification.Pays();
        for (int item = 0; item < countries.GetCount(); ++item)
            if (std::string(countries.GetColumnText(item, 0).c_str()) == "FR")
                countries.SetCurSel(item);
        EXPECT_GE(countries.GetCurSel(), 0);
        // This key ends up between the country code and the SIREN in the stored VAT number: "FR",
        // "4" and "123456789" become "FR4 123456789".
        TypeInto(identification, CNewFileIdentificationPage::kCle, "4");
        TypeInto(identification, CNewFileIdentificationPage::kCapital, "15000,50");
        TypeInto(identification, tx::maintenance::IdentificationIds::kVilleRcs, "Romans");
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));

        CNewFileAddressPage& address = sheet.m_adresse;
        // The address starts with the company name as typed, apostrophe included, unlike the
        // folder name.
        EXPECT_EQ(Utf8(address.GetDlgItemText(26793).c_str()), "L'Écluse");
        TypeInto(address, 26872, "Valence");
        TypeInto(address, 26824, "0475000000");
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        // The telephone typed on the address page is carried over to the contact page, where it is
        // not typed again.
        EXPECT_EQ(sheet.m_contact.GetDlgItemText(26824), "0475000000");
        TypeInto(sheet.m_contact, 26825, "Marie Durand");
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));

        CNewFileDevisePage& currency = sheet.m_devise;
        // On the last page Finish takes the place of Next.
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
        for (int item = 0; item < currency.Devises().GetCount(); ++item)
            if (currency.Devises().GetItemData(item) == 424242)
                currency.Devises().SetCurSel(item);
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    // The wizard opens and the callback above runs within this call; the checks that follow see
    // the finished dossier.
    Run(57600);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_TRUE(m_app->IsDossierOpen());
    // The folder and its files lie on disk under the names the user typed.
    EXPECT_EQ(Utf8(m_app->GetDossierPath()), (base / "LÉcluse" / "LÉcluse.tdf").string());
    EXPECT_TRUE(fs::is_regular_file(base / "LÉcluse" / "KRWZ.0" / "tarlen.dic"));

    GInfos infos;
    // The record must be found before its buffer is copied, hence an ASSERT rather than an EXPECT.
    ASSERT_GE(infos.RePos(tx::shell::kIdentitePosition), 0);
    sInfos identity;
    // The copy is sized by the destination, and the typed accessors then read it without depending
    // on the table's current buffer.
    std::memcpy(identity.bytes.data(), infos.GetBuffer(), identity.bytes.size());
    EXPECT_EQ(Utf8(identity.Text(infos::kRaisonSociale)), "L'Écluse");
    EXPECT_EQ(std::string(identity.Text(infos::kSiret).c_str()), "12345678900011");
    EXPECT_EQ(std::string(identity.Text(infos::kTvaIntra).c_str()), "FR4 123456789");
    EXPECT_EQ(std::string(identity.Text(infos::kVille).c_str()), "Valence");
    EXPECT_EQ(std::string(identity.Text(infos::kVilleRcs).c_str()), "Romans");
    EXPECT_EQ(std::string(identity.Text(infos::kContactTelephone).c_str()), "0475000000");
    EXPECT_EQ(std::string(identity.Text(infos::kContactNom).c_str()), "Marie Durand");
    // The comma typed in "15000,50" is read as the decimal separator; the next check formats the
    // number back, with its thousands grouped.
    EXPECT_DOUBLE_EQ(identity.Capital(), 15000.50);
    EXPECT_EQ(Utf8(tx::maintenance::CapitalText(identity.Capital())), "15 000,50");
    EXPECT_EQ(std::string(AppTables::Get().societe->Rec().CodeDevise()), "CHF");
}

// With "Saisir les coordonnées bancaires", the banks list opens in front of the windows the
// new dossier's opening brings (its dashboard), not behind them.
class NewDossierWindowsTest : public NewDossierWizardTest {
protected:
    // The base step comes first and keeps the wizard installed; the list windows and dashboards
    // are then added to m_app, which must already exist at this point.
    void BeforeStart() override {
        NewDossierWizardTest::BeforeStart();
        tx::shell::InstallListWindows(*m_app);
        tx::shell::InstallDashboards(*m_app);
    }
};

TEST_F(NewDossierWindowsTest, TheBanksListComesInFrontOfTheDashboard) {
    ModalScript script;
    script.ExpectDialog(5990, [&](CWnd& wnd) {
        auto& sheet = static_cast<CNewFileWizard&>(wnd);
        TypeInto(sheet.m_soc, CNewFileSocPage::kNom, "Banques d'abord");
        // Four presses lead from the company page to the currency page; the three pages between
        // accept being left as they are.
        for (int page = 0; page < 4; ++page)
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT)) << page;
        sheet.m_devise.GetDlgItem(int(CNewFileDevisePage::kSaisirBanque))
            ->SendMessage(BM_SETCHECK, 1);
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    Run(57600);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_TRUE(m_app->IsDossierOpen());
    // Lets pending window events run before asking which window is in front.
    QApplication::processEvents();
    CMDIChildWnd* front = m_app->GetMainFrame()->MDIGetActive();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetWindowText(), "Banques");
}

// The naming functions are called directly, without opening the wizard. "LAtelier" and "LAtelier1"
// both exist, so "L'Atelier" gets the first free number, 2.
TEST_F(NewDossierWizardTest, TheFolderNameFollowsTheCompanyNameAndIsNumberedWhenTaken) {
    const fs::path base = m_folder / "base";
    fs::create_directories(base / "LAtelier");
    fs::create_directories(base / "LAtelier1");
    const Chaine b(base.c_str());
    struct Case {
        const char* name;
        const char* folder;
    };
    // Characters a file name cannot hold leave "_" when nothing else remains, whereas an empty
    // name or a lone apostrophe leaves an empty result.
    for (const Case& c : {Case{"L'Atelier", "LAtelier2"}, Case{"Dupont", "Dupont"},
                          Case{"<>|", "_"}, Case{"", ""}, Case{"'", ""}})
        EXPECT_EQ(std::string(CNewFileSocPage::NomRepertoire(b, c.name).c_str()), c.folder)
            << c.name;
    // An empty name gives the base folder itself, with no separator added at the end.
    EXPECT_EQ(std::string(CNewFileSocPage::Chemin(b, "").c_str()), base.string());

    // The page says what the file will be called, and why when that is not the name typed.
    fs::create_directories(base / "Durand");
    // These literals are written in Windows-1252 bytes because the result is compared unconverted.
    // A hexadecimal escape swallows every hex digit after it, so a letter from a to f right behind
    // one needs the literal to be split.
    const std::string cleaned = "Les caract\xE8res qu'un nom de fichier n'admet pas, et les "
                                "apostrophes, en sont retir\xE9s.";
    const auto taken = [](const char* folder) {
        return std::string("Un dossier \xAB ") + folder +
               " \xBB existe d\xE9j\xE0 dans ce r\xE9pertoire : un num\xE9ro est ajout\xE9 au nom.";
    };
    const auto file = [](const char* name) {
        return std::string("Le dossier sera enregistr\xE9 dans le fichier \xAB ") + name + " \xBB.";
    };
    // The order of the lines matters: the file name, then the removed characters, then the folder
    // already taken. That last line names the folder before numbering, so "Durand" is reported
    // while the file is "Durand1.tdf".
    const struct {
        const char* name;
        std::vector<std::string> lines;
    } said[] = {{"Dupont", {file("Dupont.tdf")}},
                {"Durand", {file("Durand1.tdf"), taken("Durand")}},
                {"L'Atelier", {file("LAtelier2.tdf"), cleaned, taken("LAtelier")}},
                {"", {}}};
    // Lines are joined by a newline with none at the end; an empty name therefore expects an empty
    // text.
    for (const auto& c : said) {
        std::string expected;
        for (const std::string& line : c.lines)
            expected += (expected.empty() ? "" : "\n") + line;
        EXPECT_EQ(std::string(CNewFileSocPage::Explication(b, c.name, ".tdf").c_str()), expected)
            << c.name;
    }
}

TEST_F(NewDossierWizardTest, PageOneRefusesAnEmptyNameAndATakenFolderAndCancelAsksFirst) {
    ModalScript script;
    script.ExpectDialog(5990, [&](CWnd& wnd) {
        auto& sheet = static_cast<CNewFileWizard&>(wnd);
        // The page's handler is called directly, as Next is not enabled without a name; -1 keeps
        // the wizard on the page.
        EXPECT_EQ(sheet.m_soc.OnWizardNext(), LRESULT(-1));
        TypeInto(sheet.m_soc, CNewFileSocPage::kNom, "Dupont");
        // The folder is created after the name was typed. Created earlier, it would have led the
        // wizard to propose a numbered name, and the refusal would not be reached.
        fs::create_directories(sheet.GetFolderPath().c_str());
        EXPECT_EQ(sheet.m_soc.OnWizardNext(), LRESULT(-1));
        // Escape asks first: No keeps the wizard and what was typed, Yes drops it.
        sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
        EXPECT_EQ(sheet.m_soc.GetDlgItemText(CNewFileSocPage::kNom), "Dupont");
        return IDCANCEL;
    });
    // The boxes are answered in this order: empty name, folder taken, No to the cancel sent inside
    // the callback, Yes to the one its return value causes. The texts stop before an accented
    // letter, so they match whatever the encoding.
    script.ExpectMessageBox(IDOK, "raison sociale");
    script.ExpectMessageBox(IDOK, "Il existe d");
    script.ExpectMessageBox(IDNO, "abandonner la cr");
    script.ExpectMessageBox(IDYES, "abandonner la cr");
    const Chaine before = m_app->GetDossierPath();
    Run(57600);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_app->GetDossierPath(), before);
}

TEST_F(NewDossierWizardTest, ADossierThatCannotBeMadeIsSaidAndTheOpenDossierStaysOpen) {
    const Chaine before = m_app->GetDossierPath();
    ModalScript script;
    script.ExpectDialog(5990, [&](CWnd& wnd) {
        auto& sheet = static_cast<CNewFileWizard&>(wnd);
        TypeInto(sheet.m_soc, CNewFileSocPage::kNom, "Bloqué");
        // Page 1 accepts the folder here because it is still free; the obstacle appears only once
        // the last page is reached.
        for (int page = 1; page < 5; ++page)
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT)) << page;
        // Meanwhile something else took the folder's place.
        std::ofstream(tx::core::NativePath(sheet.GetFolderPath())) << "not a folder";
        // Finish itself is still accepted; the failure is told by the message box expected below.
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    script.ExpectMessageBox(IDOK, "Impossible de cr");
    Run(57600);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(m_app->IsDossierOpen());
    // The same path as before the command shows that the failed creation did not replace the open
    // dossier.
    EXPECT_EQ(m_app->GetDossierPath(), before);
}

} // namespace
