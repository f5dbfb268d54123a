// The letters through the program's start: "&Courriers et lettres types" > "&Clients..." opens
// the letter print dialog on the models of the user's letters folder, seeded on first use from
// the shared documents. "Editer" merges every customer into one RTF document, a page break
// between two letters, opened in the desktop's editor; a customer's braces and backslashes
// come out as typed. "Imprimer" prints that document on the current printer, each letter on its
// own page, and opens nothing. "&Envoi par e-mail..." sends each customer with an e-mail address
// its own letter through the local SMTP server; an unreachable server is reported and nothing
// counts as sent. Letters kept in the history become "Courrier" actions of the customers whose
// history is on, with the deal and subject chosen after the history question, and the document
// opened is the copy filed with them.
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/AffecterAffaireDlg.h"
#include "crm/letters/DlgLettreType.h"
#include "crm/letters/LettreTypeMail.h"
#include "crm/letters/NouveauModeleDlgs.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "lists/lookup/BrowseDlg.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EIxIndex.h"
#include "platform/os/RegKey.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/ui/ModalRunner.h"
#include "print/options/OptionPeriodeAnniv.h"
#include "resources/StringIds.h"
#include "shell/app/InstallLetters.h"
#include "shell/app/InstallListWindows.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CHistAction.h"
#include "tables/parties/CStatut.h"
#include "tests/crm/LetterCustomers.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/DossierIdentity.h"
#include "tests/support/HistActionFixture.h"
#include "tests/support/ListSelection.h"
#include "tests/support/MailReader.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SmtpSink.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

// Compared with the order combo's sort variable once a classification leads the order: the
// customer code must still be the variable behind it.
constexpr uint32_t kCustomerCodeVariable = 1196;
// `kLettresClients` goes to the application as the menu sends it, `kListLetters` to the customers'
// list window. `kLettersCustomersList` tells `ListWithSelection` which list to open.
constexpr UINT kLettresClients = 20048, kLettersCustomersList = 5579, kListLetters = 6177;
// A model written as a word processor writes variables: the braces escaped.
constexpr const char* kModel =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Madame, Monsieur "
    "$\\{Client.sCliRaisonSoc\\},\\par Votre code : $\\{Client.sCliCode\\}\\par Le "
    "$\\{Systeme.Date\\}\\par Livraison : $\\{Client.VilleLiv\\}\\par Facturation : "
    "$\\{Client.VilleFact\\}\\par}";

// Each test writes its records, queues its dialog handlers on a `ModalScript`, then sends the
// command. The handlers run while the command is still in progress, so they must be queued before
// `RunLetters` or the list's `SendMessage`. What the run leaves is read afterwards, from the
// opener, the message boxes, the printer file or the mail sink.
class LettersTest : public tx::test::DocumentPrintTest {
protected:
    // The shipped files are written here because the user's letters folder is filled from them on
    // first use: a model added after that moment would not reach the dialog.
    void BeforeStart() override {
        tx::shell::InstallLetters();
        // What the program ships: one classeur of customer letters.
        const fs::path shipped = m_folder / "data/tarlenix/Documents/Lettres/Client/Relances";
        // Creates `Client` on the way to `Relances`; the streams below create no folder and would
        // write nothing without it.
        fs::create_directories(shipped);
        // The stream is a temporary, destroyed at the end of the statement, so the model is
        // flushed and closed before anything reads it.
        std::ofstream(shipped / "Rappel.rtf") << kModel;
        // Lies in `Client` itself, next to `Relances`, to show how a file outside a classeur is
        // listed: as a top-level item, without its extension.
        std::ofstream(shipped.parent_path() / "Note.txt") << "texte";
        m_opener = std::make_unique<tx::test::RecordingOpener>(m_folder);
    }
    // The opener was built on `m_folder`, which the base fixture provides, so it is released
    // before the base takes its own state down.
    void TearDown() override {
        m_opener.reset();
        DocumentPrintTest::TearDown();
    }
    // `email` must not be null, as its first character is read. An empty one creates no contact at
    // all, which leaves the customer without an address for the e-mail run. An ASSERT failing in
    // the two helpers ends only the helper, not the test that called it.
    static void Customer(const char* code, const char* name, const char* email) {
        tx::test::AddLetterCustomer(code, name);
        if (*email != 0)
            tx::test::AddMainContact(code, name, email, "");
    }
    // The three customers of the run, one without a contact.
    static void ThreeCustomers() {
        // Names are stored in Windows-1252, where \xE9 is é. The braces and the backslash are
        // RTF's own syntax: left unescaped in a letter, they would open a group or start a control
        // word instead of showing.
        Customer("C001", "Dupont {et} fils \\ associ\xE9s", "dupont@client.test");
        // By name the three sort Dupont, Lefèvre, Martin, or C001, C003, C002. That differs from
        // the order of the codes, so a test can tell which of the two orders was applied.
        Customer("C002", "Martin", "");
        Customer("C003", "Lef\xE8vre", "lefevre@client.test");
    }
    // The letter dialog, with the model `model` of "Relances" chosen, then `act` on it.
    static void ExpectLetters(ModalScript& script, std::function<void(CDlgLettreType&)> act,
                              const QString& model = "Rappel") {
        // The handler runs after this function has returned, so `act` and `model` are captured by
        // value. Without a matching model the tree's selection stays as it is and `act` still
        // runs.
        script.ExpectDialog(CDlgLettreType::kTemplate, [act, model](CWnd& window) {
            auto& dialog = dynamic_cast<CDlgLettreType&>(window);
            tx::test::Pump();
            QTreeWidget* tree = dialog.GetLettersPage().Tree();
            // Models are looked for one level down, under "Relances"; a top-level file such as
            // "Note" is never chosen here.
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                if (QTreeWidgetItem* classeur = tree->topLevelItem(i);
                    classeur->text(0) == "Relances")
                    for (int j = 0; j < classeur->childCount(); ++j)
                        if (classeur->child(j)->text(0) == model)
                            tree->setCurrentItem(classeur->child(j));
            // An ASSERT failing inside `act` returns from `act` only; the dialog is still closed
            // with IDCANCEL, so the command can end.
            act(dialog);
            return IDCANCEL;
        });
    }
    // Sends the same command as the menu entry, with no customer selected beforehand: the dialog's
    // own pages decide which customers get a letter.
    void RunLetters() { m_app->OnCmdMsg(kLettresClients, CN_COMMAND, nullptr, nullptr); }
    // `expected` is what the opener is asked for, not a promise on the result, so callers check
    // the size of the list before they index it.
    std::vector<std::string> Opened(size_t expected) const { return m_opener->Opened(expected); }
    // The text (UTF-8) of the one document opened; empty when not one was.
    std::string OpenedText() const {
        // On a wrong count the result is empty, so each later search for a letter's text fails and
        // reports it, rather than indexing a missing entry.
        const std::vector<std::string> opened = Opened(1);
        if (opened.size() != 1)
            return std::string();
        // The conversion works in place on the Windows-1252 text. The UTF-8 step comes last so
        // that the result can be compared with the accented literals of this source.
        Chaine text(FileText(opened[0]).c_str());
        text.RtfToText();
        return tx::core::Cp1252ToUtf8(text.c_str());
    }
    // Binary mode keeps the line ends as they are in the file, which matters when two files are
    // compared. A file that cannot be opened gives an empty string.
    static std::string FileText(const fs::path& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    // Its record grows over a test: after a second run the first document is still in the list, so
    // a loop over several runs must ask for the running total.
    std::unique_ptr<tx::test::RecordingOpener> m_opener;
};

TEST_F(LettersTest, FirstUseShowsTheShippedModelsInTheirClasseurs) {
    ModalScript script;
    script.ExpectDialog(CDlgLettreType::kTemplate, [](CWnd& window) {
        auto& dialog = dynamic_cast<CDlgLettreType&>(window);
        tx::test::Pump();
        QTreeWidget* tree = dialog.GetLettersPage().Tree();
        // Two entries at the top, one for the loose file and one for the classeur; "Rappel" is
        // counted under "Relances", not here.
        EXPECT_EQ(tree->topLevelItemCount(), 2);
        EXPECT_EQ(tree->topLevelItem(0)->text(0), "Note") << "a file beside the classeurs";
        EXPECT_EQ(tree->topLevelItem(1)->text(0), "Relances");
        EXPECT_EQ(tree->topLevelItem(1)->child(0)->text(0), "Rappel");
        // A classeur is no model: with it selected there is nothing to edit, so "Editer" must be
        // disabled until one of its children is chosen.
        tree->setCurrentItem(tree->topLevelItem(1));
        EXPECT_FALSE(dialog.GetDlgItem(CDlgLettreType::kEditer)->IsWindowEnabled());
        tree->setCurrentItem(tree->topLevelItem(1)->child(0));
        EXPECT_TRUE(dialog.GetDlgItem(CDlgLettreType::kEditer)->IsWindowEnabled());
        return IDCANCEL;
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    // The copy is looked for under the user's `Documents`, not under `data` where the fixture
    // wrote it: this is what proves the folder was filled.
    EXPECT_TRUE(
        fs::exists(m_folder / "Documents/Tarlenix/Documents/Lettres/Client/Relances/Rappel.rtf"));
}

TEST_F(LettersTest, EditerOpensOneDocumentWithALetterPerCustomer) {
    ThreeCustomers();
    // C002 and C003 keep their history off, so a run of three letters must file a single action.
    SetClientHistorise("C001", 1);
    m_boxes.answer = kResultYes; // the letters go into the history
    ModalScript script;
    // The letter dialog is queued first and the deal dialog second, in the order in which the
    // command opens them.
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer);
    });
    // The deal of the actions filed.
    script.ExpectDialog(CAffecterAffaireDlg::kTemplate, [](CWnd& deal) {
        tx::test::TypeText(deal, CAffecterAffaireDlg::kCodeAffaire, "AFF01");
        tx::test::TypeText(deal, CAffecterAffaireDlg::kObjet, "Relance de mars");
        return IDOK;
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    // The history question is the one box of the run; a second would mean that an error was
    // reported.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_EQ(m_boxes.lastContent,
              tx::core::ResourceText(tx::res::ids::kActionCourrierHistorique).c_str());
    // One "Courrier" action, for the customer whose history is kept, filed with the document.
    CHistAction actions;
    std::vector<std::string> filed;
    // The scan ends on a negative position. It covers the whole table, so an action filed for
    // another customer fails on its code here and on the count below.
    for (int32_t at = actions.GetFirst(); at >= 0; at = actions.GetNext()) {
        // Only the four characters of the code are compared, leaving out whatever the field holds
        // after them.
        EXPECT_EQ(std::string(actions.Rec().CodeClient().substr(0, 4)), "C001");
        EXPECT_EQ(actions.Rec().TypeAction(), 6);
        EXPECT_EQ(actions.Rec().CodeAffaire(), "AFF01");
        EXPECT_EQ(actions.Rec().Objet(), "Relance de mars");
        // The path ends at the first NUL of the field. If there is none, `find` gives `npos` and
        // `substr` keeps the whole field.
        filed.emplace_back(actions.Rec().Fichier().substr(0, actions.Rec().Fichier().find('\0')));
    }
    ASSERT_EQ(filed.size(), 1u);
    const std::vector<std::string> opened = Opened(1);
    ASSERT_EQ(opened.size(), 1u);
    // The action holds the path in the program's own form, so it goes through `NativePath` before
    // it can equal the one the opener received.
    EXPECT_EQ(opened[0], tx::core::NativePath(Chaine(filed[0].c_str())));
    const std::string rtf = FileText(opened[0]);
    // Breaks stand between letters, not after each: three letters make two `\page`.
    EXPECT_EQ(tx::test::Count(rtf, "\\page"), 2u);
    EXPECT_EQ(tx::test::Count(rtf, "\\fonttbl"), 1u) << "one header for the whole document";
    Chaine text(rtf.c_str());
    text.RtfToText();
    const std::string plain = tx::core::Cp1252ToUtf8(text.c_str());
    EXPECT_NE(plain.find("Madame, Monsieur Dupont {et} fils \\ associés,"), std::string::npos)
        << plain;
    EXPECT_NE(plain.find("Votre code : C002"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Madame, Monsieur Lefèvre,"), std::string::npos) << plain;
    // The model names the date once, so three letters must show it three times, written by the
    // same `ToText` as here.
    EDate today;
    today.Today();
    EXPECT_EQ(tx::test::Count(plain, tx::core::Cp1252ToUtf8(today.ToText(false).c_str())), 3u);
}

// A model also names the dossier's information and company records; their values go in as text,
// as the customer's do: braces and backslashes come out as typed.
TEST_F(LettersTest, TheDossiersRecordsFillTheirVariablesAsText) {
    // Needs no contact: the document is edited, not mailed.
    Customer("C001", "Dupont", "");
    // In RTF `\b` switches bold on and `\par`, used in the company's name below, ends a paragraph.
    // Copied in raw, both would disappear from the plain text, and the braces with them.
    tx::test::ChangeDossierIdentity(
        [](sInfos& identity) { identity.SetText(infos::kAdresse, "12 {rue} \\b des Lilas"); });
    {
        // The block closes the company table before the letters read the same record.
        CSociete company;
        ASSERT_GE(company.GetFirst(), 0);
        company.Rec().SetNomTarif1("Tarif {A} \\par");
        ASSERT_GE(company.Update(), 0);
    }
    // Goes into the shipped folder, not the user's: no letter dialog has opened yet, so the first
    // use still copies this model along with "Rappel".
    std::ofstream(m_folder / "data/tarlenix/Documents/Lettres/Client/Relances/Dossier.rtf")
        << "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 $\\{Client.sCliCode\\} / "
           "$\\{Infos.TexteInfos\\} / $\\{Societe.NomTarif1\\}.\\par}";
    ModalScript script;
    ExpectLetters(
        script,
        [](CDlgLettreType& dialog) { dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer); },
        "Dossier");
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    const std::string plain = OpenedText();
    // One search covers the three sources in a row: the customer's code, the dossier's address and
    // the company's tariff name, each with its special characters intact.
    EXPECT_NE(plain.find("C001 / 12 {rue} \\b des Lilas / Tarif {A} \\par."), std::string::npos)
        << plain;
}

TEST_F(LettersTest, FromTheMenuTheCustomersPageBoundsTheLetters) {
    ThreeCustomers();
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        // Page 0 holds the models and page 1 the choice of customers. The page is made active and
        // its events are run before its fields are typed into.
        dialog.GetSheet().SetActivePage(1);
        tx::test::Pump();
        CWnd& customers = *dialog.GetPage(1);
        // Both bounds are included: from C002 to C003 leaves two letters, and C001 falls before
        // the first.
        tx::test::TypeText(customers, 25067, "C002");
        tx::test::TypeText(customers, 25068, "C003");
        dialog.GetSheet().SetActivePage(0);
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer);
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    const std::vector<std::string> opened = Opened(1);
    ASSERT_EQ(opened.size(), 1u);
    const std::string rtf = FileText(opened[0]);
    EXPECT_EQ(tx::test::Count(rtf, "\\page"), 1u) << "two letters";
    // The codes are plain ASCII, so they can be searched in the raw RTF without converting it.
    EXPECT_EQ(rtf.find("C001"), std::string::npos);
    EXPECT_NE(rtf.find("C002"), std::string::npos);
    EXPECT_NE(rtf.find("C003"), std::string::npos);
}

TEST_F(LettersTest, AClassificationChosenLeadsTheOrderAndKeepsItsCustomers) {
    ThreeCustomers();
    {
        // The simplified statuses must be set in the company record before the dialog opens, as
        // the index chosen later counts on the list they give: "Tous" at 0, "Client" at 1.
        CSociete company;
        ASSERT_GE(company.GetFirst(), 0);
        company.Rec().SetModeStatutsClient(1);
        ASSERT_GE(company.Update(), 0);
        EDataTable customers{int(tx::rec::Client::kTable)};
        for (int32_t at = customers.GetFirst(); at >= 0; at = customers.GetNext()) {
            tx::rec::Client c(customers.GetBuffer());
            // C002 becomes the one prospect, so choosing "Client" must drop it and keep C001 and
            // C003. The position is passed to `Update` so that the row just read is the one
            // rewritten.
            c.SetStatut(std::string(c.sCliCode()) == "C002" ? CStatut::kProspect
                                                            : CStatut::kClient);
            ASSERT_GE(customers.Update(at), 0);
        }
    }
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        // The orders are on the letters page while the classification is on the customers page.
        // The pointer is kept to watch the first change as the second is used.
        auto* orders = dialog.GetLettersPage().GetSortVariableCombo();
        ASSERT_NE(orders, nullptr);
        dialog.GetSheet().SetActivePage(1);
        tx::test::Pump();
        CWnd& customers = *dialog.GetPage(1);
        // Reads the variable that leads the selected order. It gives 0 when no order is selected,
        // when the order has no segment or when its first segment has no variable, so the checks
        // below never follow a null pointer.
        const auto firstVariable = [orders] {
            const SortKey* order = orders->GetSelectedIndex();
            return order != nullptr && order->Count() > 0 && order->Segments()[0].variable
                       ? order->Segments()[0].variable->GetAccelerator()
                       : 0u;
        };
        // "Tous", then the simplified statuses: "Client" first.
        tx::test::ChooseIndex(customers, COptionClient::IDC_CLASSIFICATION, 1);
        // The status goes in front of the chosen order without replacing it: the order becomes
        // status, then code, and the sort variable reported is still the code.
        EXPECT_EQ(firstVariable(), tx::print::kCustomerStatusVariable);
        EXPECT_EQ(orders->GetSortVariable(), kCustomerCodeVariable) << "the code after it";
        // Back on "Tous" the status must leave the front again; then it is chosen once more, for
        // the run itself.
        tx::test::ChooseIndex(customers, COptionClient::IDC_CLASSIFICATION, 0);
        EXPECT_NE(firstVariable(), tx::print::kCustomerStatusVariable);
        tx::test::ChooseIndex(customers, COptionClient::IDC_CLASSIFICATION, 1);
        dialog.GetSheet().SetActivePage(0);
        // One click turns the ascending order off. With both customers in the same status, the
        // codes then run C003, C001.
        tx::test::Click(dialog.GetLettersPage(), tx::print::IDC_ASCENDING);
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer);
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    // The customers of that status only, by code descending within it.
    const std::string plain = OpenedText();
    const size_t lefevre = plain.find("Votre code : C003"),
                 dupont = plain.find("Votre code : C001");
    EXPECT_EQ(plain.find("Votre code : C002"), std::string::npos) << plain;
    EXPECT_LT(lefevre, dupont) << plain;
    // A text not found gives `npos`, the largest position, so the comparison above would also hold
    // if Dupont's letter were absent. This check rules that out.
    EXPECT_NE(dupont, std::string::npos) << plain;
}

// From the menu, the "Date anniversaire" page keeps, once shown, the customers whose birthday
// (day and month) falls in its period, which it keeps for the next opening; never shown, it
// keeps every customer.
TEST_F(LettersTest, TheBirthdayPeriodKeepsTheCustomersBornOnItsDays) {
    ThreeCustomers();
    for (const auto& [code, day, month] :
         {std::tuple{"C001", 15, 3}, std::tuple{"C002", 29, 2}, std::tuple{"C003", 20, 12}}) {
        EDataTable customers{int(tx::rec::Client::kTable)};
        // The lookup is made on the full width of the code, so the key is filled with NULs up to
        // that width; four characters alone would not be the whole key.
        std::string key(code);
        key.resize(tx::rec::Client::ksCliCodeWidth, '\0');
        ASSERT_GE(customers.GetEqual(0, key.data(), int(key.size())), 0);
        // The record is a view on the table's buffer: the setters change the row just found, and
        // `Update` writes that buffer back.
        tx::rec::Client customer(customers.GetBuffer());
        customer.SetJourNaissance(int16_t(day));
        customer.SetMoisNaissance(int16_t(month));
        // 1980 is a leap year, so 29 February is a real date for C002. The periods below lie in
        // 2026 and 2027, so a match can come only from the day and the month.
        customer.SetAnneeNaissance(1980);
        ASSERT_GE(customers.Update(), 0);
    }
    // 10 to 20 March keeps C001, born on the 15th. The period of a single day, 28 February 2027,
    // keeps C002. 15 December to 5 January runs over the year's end and keeps C003, born on 20
    // December, although its last month comes before its first.
    const struct {
        const char* start; // none: the page is not shown
        const char* end;
        std::vector<std::string> kept;
    } cases[] = {
        {nullptr, nullptr, {"C001", "C002", "C003"}},
        {"2026-03-10", "2026-03-20", {"C001"}},
        // 29 February falls on the 28th in a common year.
        {"2027-02-28", "2027-02-28", {"C002"}},
        {"2026-12-15", "2027-01-05", {"C003"}},
    };
    size_t runs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start != nullptr ? c.start : "not shown");
        if (c.start != nullptr) {
            // The period is put where the page keeps it between openings, before the dialog is
            // opened, so nothing has to be typed into the page.
            const ERegKey key(kRegAppUser, COptionPeriodeAnniv::kKeyName);
            ERegValue(key, "P\xE9riode").Set(16);
            // The literal is cut in two because a hex escape takes in each hex digit that follows
            // it: with `but` attached, the `b` would become part of the escape.
            ERegValue(key, "Date D\xE9"
                           "but")
                .Set(Chaine(c.start));
            ERegValue(key, "Date Fin").Set(Chaine(c.end));
        }
        ModalScript script;
        const bool show = c.start != nullptr;
        ExpectLetters(script, [show](CDlgLettreType& dialog) {
            ASSERT_EQ(dialog.GetSheet().GetPageCount(), 3);
            auto* birthdays = dynamic_cast<COptionPeriodeAnniv*>(dialog.GetPage(2));
            ASSERT_NE(birthdays, nullptr);
            // Showing the page and coming back is the only difference between the cases in this
            // handler; the period itself comes from the registry.
            if (show) {
                dialog.GetSheet().SetActivePage(2);
                tx::test::Pump();
                dialog.GetSheet().SetActivePage(0);
            }
            dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer);
        });
        RunLetters();
        EXPECT_EQ(script.Verify(), "");
        // The opener still holds the documents of the earlier cases, so the nth run expects n of
        // them and reads the last.
        const std::vector<std::string> opened = Opened(++runs);
        ASSERT_EQ(opened.size(), runs);
        const std::string rtf = FileText(opened.back());
        for (const char* code : {"C001", "C002", "C003"}) {
            // Each of the three codes is checked both ways: present when the case keeps it, absent
            // when it does not.
            const bool kept = std::find(c.kept.begin(), c.kept.end(), code) != c.kept.end();
            EXPECT_EQ(rtf.find(code) != std::string::npos, kept) << code;
        }
    }
}

TEST_F(LettersTest, TheOrderChosenOrdersTheLettersEitherWay) {
    ThreeCustomers();
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        CLettreTypeDlg& page = dialog.GetLettersPage();
        auto* orders = dynamic_cast<CComboBox*>(page.GetDlgItem(tx::print::IDC_SORT_VARIABLE));
        ASSERT_NE(orders, nullptr);
        int byName = -1;
        // The order is found by its label, so its place in the combo does not matter; `byName`
        // stays at -1, and the test stops, when no label matches.
        for (int i = 0; i < orders->GetCount() && byName < 0; ++i)
            if (orders->GetLBText(i) == "Raison sociale")
                byName = i;
        ASSERT_GE(byName, 0);
        tx::test::ChooseIndex(page, tx::print::IDC_SORT_VARIABLE, byName);
        tx::test::Click(page, tx::print::IDC_ASCENDING);
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer);
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    // By company name, descending: Martin, Lefèvre, Dupont.
    const std::string plain = OpenedText();
    const size_t martin = plain.find("Votre code : C002"),
                 lefevre = plain.find("Votre code : C003"),
                 dupont = plain.find("Votre code : C001");
    // The sequence C002, C003, C001 can come only from the names: by code, descending, it would be
    // C003, C002, C001.
    EXPECT_LT(martin, lefevre) << plain;
    EXPECT_LT(lefevre, dupont) << plain;
    EXPECT_NE(dupont, std::string::npos) << plain;
}

TEST_F(LettersTest, ImprimerPrintsEachLetterOnItsOwnPage) {
    ThreeCustomers();
    const fs::path printer = m_folder / "imprimante.pdf";
    // The default printer is given a file as its device, so the pages land in a PDF whose text can
    // be read back.
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterDefault, printer.string().c_str());
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kImprimer);
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    // Zero documents are expected here: the merged document is printed without being shown to the
    // user.
    EXPECT_TRUE(m_opener->Opened(0).empty()) << "printed, not opened";
    const std::string text = tx::test::PdfText(printer);
    // pdftotext ends every page with a form feed.
    EXPECT_EQ(tx::test::Count(text, "\f"), 3u) << text;
    const size_t firstPageEnd = text.find('\f');
    // The printer's font may join "fi" into one glyph.
    EXPECT_LT(text.find("Madame, Monsieur Dupont {et} "), firstPageEnd) << text;
    // The name is searched in two pieces, around the "fi" of "fils", so that a joined glyph breaks
    // neither.
    EXPECT_LT(text.find("ls \\ associ\xC3\xA9s,"), firstPageEnd) << text;
    EXPECT_NE(text.find("Votre code : C002", firstPageEnd), std::string::npos) << text;
    // The inner search starts one past the first form feed to find the second, and the name must
    // come after that, on the third page. Without a second form feed the search starts at `npos`
    // and fails.
    EXPECT_NE(text.find("Lef\xC3\xA8vre", text.find('\f', firstPageEnd + 1)), std::string::npos)
        << text;
}

TEST_F(LettersTest, EmailSendsEachCustomerItsOwnLetter) {
    ThreeCustomers();
    // The sink must be running before the mail settings are written, as its port is known only
    // then.
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    const fs::path conditions = m_folder / "Conditions.txt";
    std::ofstream(conditions) << "Conditions de vente";
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEnvoiMail);
    });
    // `conditions` is captured by reference: the handler runs within `RunLetters`, while the
    // variable is still alive.
    script.ExpectDialog(CLettreTypeMail::kTemplate, [&conditions](CWnd& mail) {
        tx::test::TypeText(mail, CLettreTypeMail::kSujet, "Rappel");
        tx::test::TypeText(mail, CLettreTypeMail::kMessage, "Bonjour");
        dynamic_cast<CLettreTypeMail&>(mail).GetAttachments().AddFile(Chaine(conditions.c_str()));
        return IDOK;
    });
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_boxes.shown.size(), 1u) << "the history question only: " << m_boxes.shown.back();
    const auto received = sink.Messages();
    ASSERT_EQ(received.size(), 2u) << "the customer without a contact gets nothing";
    std::set<std::string> recipients;
    for (size_t i = 0; i < received.size(); ++i) {
        // Each message is unpacked in a folder of its own, "read0" then "read1": both carry a
        // `Conditions.txt`, and one would otherwise overwrite the other.
        const tx::test::ReadMail mail =
            tx::test::ReadBackMail(received[i], m_folder / ("read" + std::to_string(i)));
        recipients.insert(mail.headers.at("To"));
        EXPECT_EQ(mail.headers.at("Subject"), "Rappel");
        // Trailing line ends are cut before comparing. For a body made only of them, `npos + 1`
        // wraps to 0 and leaves an empty string.
        EXPECT_EQ(mail.body.substr(0, mail.body.find_last_not_of("\r\n") + 1), "Bonjour");
        // One is the file added in the mail dialog, the other the customer's letter, named after
        // the model and the code.
        ASSERT_EQ(mail.attachments.size(), 2u);
        EXPECT_EQ(FileText(mail.attachments.at("Conditions.txt")), "Conditions de vente");
        // The messages may arrive in either order, so the recipient decides which letter is
        // expected, not the index.
        const bool dupont = mail.headers.at("To").find("dupont@") != std::string::npos;
        const std::string letter =
            FileText(mail.attachments.at(dupont ? "Rappel-C001.rtf" : "Rappel-C003.rtf"));
        // A letter sent alone has no neighbour to be separated from, so a page break would show
        // that the merged document was sent.
        EXPECT_EQ(tx::test::Count(letter, "\\page"), 0u);
        EXPECT_NE(letter.find(dupont ? "C001" : "C003"), std::string::npos);
    }
    // A set of two means two different recipients, not the same customer written to twice.
    EXPECT_EQ(recipients.size(), 2u);
}

TEST_F(LettersTest, UnreachableServerIsReported) {
    ThreeCustomers();
    // No sink is started in this test, so nothing of its own answers on this port.
    tx::test::UseMailServer(tx::test::SmtpSink::FreePort());
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEnvoiMail);
    });
    script.ExpectDialog(CLettreTypeMail::kTemplate, IDOK);
    RunLetters();
    EXPECT_EQ(script.Verify(), "");
    // Stops the test when the second box is missing, as it is indexed just below.
    ASSERT_EQ(m_boxes.shown.size(), 2u) << "the history question, then the failure";
    const std::string& told = m_boxes.shown[1];
    // The message must give the count sent, a customer who was not reached and the server tried,
    // so the user can tell what failed.
    EXPECT_NE(told.find("0 e-mail"), std::string::npos) << told;
    EXPECT_NE(told.find("C001"), std::string::npos) << told;
    EXPECT_NE(told.find("127.0.0.1"), std::string::npos) << told;
}

// "Courriers et &Lettres Types..." of the customers' list: the letters of the customers
// selected there only.
class ListLettersTest : public LettersTest {
protected:
    // The shipped letters are put in place first, by the base; the list windows are then added to
    // the application, which already exists at this point.
    void BeforeStart() override {
        LettersTest::BeforeStart();
        tx::shell::InstallListWindows(*m_app);
    }
};

TEST_F(ListLettersTest, TheLettersOfTheSelectedCustomersOnly) {
    ThreeCustomers();
    // C002 lies between the two codes selected, so a run from the first to the last of them would
    // wrongly include it.
    CBrowseViewTarlen* list =
        tx::test::ListWithSelection(*m_app, kLettersCustomersList, {"C001", "C003"});
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(tx::test::ListOffers(*list, kListLetters));
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer);
    });
    // The command goes to the list's window, not to the application as in `RunLetters`: this is
    // what limits the letters to the rows selected.
    list->SendMessage(WM_COMMAND, kListLetters);
    EXPECT_EQ(script.Verify(), "");
    const std::string plain = OpenedText();
    EXPECT_NE(plain.find("Votre code : C001"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Votre code : C003"), std::string::npos) << plain;
    EXPECT_EQ(plain.find("Votre code : C002"), std::string::npos) << plain;
}

// One customer alone: its letter may show another of its delivery addresses, chosen for this
// run; its billing address stays its own.
TEST_F(ListLettersTest, OneCustomerAloneMayTakeOtherAddressesOfItsOwn) {
    ThreeCustomers();
    // Adds one more address to C001. It opens a table of its own at each call, apart from the
    // customer's record, which holds the addresses used by default.
    const auto address = [](uint8_t kind, uint8_t number, const char* text, const char* city) {
        EDataTable addresses{int(tx::rec::Adresses::kTable)};
        addresses.InitBuffer();
        tx::rec::Adresses a(addresses.GetBuffer());
        a.SetTypeTiers(0);
        a.SetCodeTiers("C001");
        a.SetTypeAdresse(kind);
        a.SetNumAdresse(number);
        a.SetAdresse(text);
        a.SetVille(city);
        ASSERT_GE(addresses.Insert(), 0);
    };
    {
        EDataTable customers{int(tx::rec::Client::kTable)};
        // The rest of the array is zero-filled, so the key passed is "C001" followed by seven
        // NULs, 11 bytes in all.
        char key[11] = "C001";
        ASSERT_GE(customers.GetEqual(0, key, sizeof key), 0);
        tx::rec::Client c(customers.GetBuffer());
        c.SetAdresseLiv("1 rue de Lyon");
        c.SetVilleLiv("Lyon");
        c.SetVilleFact("Paris");
        ASSERT_GE(customers.Update(), 0);
        // Delivery addresses are of kind 0, billing ones of kind 1.
        address(0, 2, "9 quai des Docks", "Nantes");
        address(1, 3, "12 rue du Port", "Brest");
    }
    CBrowseViewTarlen* list = tx::test::ListWithSelection(*m_app, kLettersCustomersList, {"C001"});
    ASSERT_NE(list, nullptr);
    ModalScript script;
    ExpectLetters(script, [](CDlgLettreType& dialog) {
        CLettreTypeDlg& page = dialog.GetLettersPage();
        tx::test::Pump();
        auto* delivery = dynamic_cast<GEditCombo*>(page.GetDlgItem(CLettreTypeDlg::kLivraison));
        auto* billing = dynamic_cast<GEditCombo*>(page.GetDlgItem(CLettreTypeDlg::kFacturation));
        ASSERT_NE(delivery, nullptr);
        ASSERT_NE(billing, nullptr);
        // The address fields are offered because a single customer is selected.
        ASSERT_FALSE(delivery->GetWidget()->isHidden());
        EXPECT_EQ(page.GetDlgItemText(CLettreTypeDlg::kLivraison), "1 rue de Lyon") << "its own";
        // Typed, the text finds the delivery address it begins.
        delivery->SetWindowText("9 quai");
        delivery->SetData(delivery->SearchText());
        EXPECT_EQ(page.GetDlgItemText(CLettreTypeDlg::kLivraison), "9 quai des Docks");
        // The button lists the customer's billing addresses only.
        page.SendMessage(tx::windows::kMsgOpenList, CLettreTypeDlg::kFacturation, LPARAM(billing));
        EXPECT_EQ(page.GetDlgItemText(CLettreTypeDlg::kFacturation), "12 rue du Port");
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kEditer);
    });
    script.ExpectDialog(IDD_BROWSE, [](CWnd& window) {
        auto& lookup = dynamic_cast<CBrowseDlg&>(window);
        CGridCtrl& rows = lookup.Grid();
        // The rows arrive while events are processed. The wait is bounded at 200 rounds, so an
        // empty list fails the test instead of hanging it.
        for (int wait = 0; wait < 200 && rows.GetNumberRows() < 1; ++wait)
            tx::test::Pump();
        // One row: the address of Brest. The delivery address of Nantes belongs to the same
        // customer but must not be listed.
        EXPECT_EQ(rows.GetNumberRows(), 1);
        rows.GotoRow(0);
        lookup.OnOK();
        return IDOK;
    });
    list->SendMessage(WM_COMMAND, kListLetters);
    EXPECT_EQ(script.Verify(), "");
    const std::string plain = OpenedText();
    // Both choices reach the letter: Nantes replaces Lyon, and Brest replaces Paris.
    EXPECT_NE(plain.find("Livraison : Nantes"), std::string::npos) << plain;
    EXPECT_NE(plain.find("Facturation : Brest"), std::string::npos) << plain;
    // Only the letters of the run: the customer keeps its own addresses.
    EDataTable customers{int(tx::rec::Client::kTable)};
    char key[11] = "C001";
    // The record is read again from the table, as the copy used to set it up could not show a
    // change made by the run.
    ASSERT_GE(customers.GetEqual(0, key, sizeof key), 0);
    EXPECT_EQ(tx::rec::Client(customers.GetBuffer()).VilleLiv(), "Lyon");
    EXPECT_EQ(tx::rec::Client(customers.GetBuffer()).VilleFact(), "Paris");
}

// A model is the file named after it: a name no file may carry (a colon, a slash, a question
// mark) is refused, the dialog waiting for another name, and the letters of the name taken
// then go to the customer.
TEST_F(ListLettersTest, AModelNameNoFileMayCarryIsRefused) {
    // The user's letters folder already exists, so "Relances" and "Note" are not copied into it;
    // the check at the end can then expect the new model to be alone in `Client`.
    fs::create_directories(m_folder / "Documents/Tarlenix/Documents/Lettres");
    tx::test::AddLetterCustomer("C001", "Boulangerie L'\xC9pi d'Or");
    CBrowseViewTarlen* list = tx::test::ListWithSelection(*m_app, kLettersCustomersList, {"C001"});
    ASSERT_NE(list, nullptr);
    ModalScript script;
    script.ExpectDialog(CDlgLettreType::kTemplate, [](CWnd& window) {
        CLettreTypeDlg& page = dynamic_cast<CDlgLettreType&>(window).GetLettersPage();
        tx::test::Pump();
        // Returns once the name dialog scripted below has closed, after its three refusals; the
        // new model must then be the current item of the tree.
        page.SendMessage(WM_COMMAND, CLettreTypeDlg::kCreer);
        QTreeWidget* tree = page.Tree();
        EXPECT_EQ(tree->currentItem() ? tree->currentItem()->text(0) : QString(),
                  QString::fromUtf8("V\xC5\x93ux d'\xC3\xA9t\xC3\xA9"));
        return IDCANCEL;
    });
    script.ExpectDialog(CNouvelleLettreTypeDlg::kTemplate, [this](CWnd& dialog) {
        // One name for each forbidden character: a colon, a slash and a question mark. The dialog
        // must survive each OK, since the next name is typed into the same window.
        for (const char* refused : {"V\x9Cux : \xE9t\xE9", "Remise 5/10", "Quoi ?"}) {
            // Cleared for each name, so that the count of one stands for this refusal alone.
            m_boxes.shown.clear();
            tx::test::TypeText(dialog, CNouvelleLettreTypeDlg::kNom, refused);
            dialog.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(m_boxes.shown.size(), 1u) << refused;
            // A loop, not an index: the count above does not stop the test, and the list may be
            // empty.
            for (const std::string& box : m_boxes.shown)
                EXPECT_NE(box.find("ne peut contenir"), std::string::npos) << box;
        }
        tx::test::TypeText(dialog, CNouvelleLettreTypeDlg::kNom, "V\x9Cux d'\xE9t\xE9");
        return IDOK;
    });
    list->SendMessage(WM_COMMAND, kListLetters);
    EXPECT_EQ(script.Verify(), "");
    std::vector<std::string> models;
    for (const auto& entry :
         fs::directory_iterator(m_folder / "Documents/Tarlenix/Documents/Lettres/Client"))
        models.push_back(entry.path().filename().string());
    // The name typed in Windows-1252 is written to disk in UTF-8: \x9C, the œ, becomes \xC5\x93,
    // and \xE9 becomes \xC3\xA9.
    EXPECT_EQ(models, std::vector<std::string>{"V\xC5\x93ux d'\xC3\xA9t\xC3\xA9.rtf"});
}

// "Créer" on a letters folder made before the program shipped its letters: the new model is
// the shipped blank model of the customers, opened for the user to write it, and a letter of
// it to one customer prints with the customer's name and billing address. A model that cannot
// be written is told, naming it, and stays out of the list.
TEST_F(ListLettersTest, AModelCreatedFromTheShippedBlankPrintsTheCustomersAddress) {
    const fs::path letters = m_folder / "Documents/Tarlenix/Documents/Lettres";
    fs::create_directories(letters);
    tx::test::AddLetterCustomer("C001", "Boulangerie L'\xC9pi d'Or");
    {
        EDataTable customers{int(tx::rec::Client::kTable)};
        char key[11] = "C001";
        ASSERT_GE(customers.GetEqual(0, key, sizeof key), 0);
        tx::rec::Client c(customers.GetBuffer());
        // The line break inside the address must give two printed lines, checked separately below.
        c.SetAdresseFact("12 rue de la Paix\r\nB\xE2timent B");
        c.SetCodePostalFact("69002");
        c.SetVilleFact("Lyon");
        ASSERT_GE(customers.Update(), 0);
    }
    const fs::path printer = m_folder / "imprimante.pdf";
    tx::report::QVXPrn::SetDevice(tx::report::kPrinterDefault, printer.string().c_str());
    // Queues the name dialog on the script it is given, after the letter dialog that opens it. It
    // takes the script as a parameter because the second part of the test uses another one.
    const auto create = [](ModalScript& script, const char* name) {
        script.ExpectDialog(CNouvelleLettreTypeDlg::kTemplate, [name](CWnd& dialog) {
            tx::test::TypeText(dialog, CNouvelleLettreTypeDlg::kNom, name);
            return IDOK;
        });
    };
    CBrowseViewTarlen* list = tx::test::ListWithSelection(*m_app, kLettersCustomersList, {"C001"});
    ASSERT_NE(list, nullptr);
    ModalScript script;
    script.ExpectDialog(CDlgLettreType::kTemplate, [](CWnd& window) {
        auto& dialog = dynamic_cast<CDlgLettreType&>(window);
        CLettreTypeDlg& page = dialog.GetLettersPage();
        tx::test::Pump();
        page.SendMessage(WM_COMMAND, CLettreTypeDlg::kCreer);
        QTreeWidget* tree = page.Tree();
        EXPECT_EQ(tree->currentItem() ? tree->currentItem()->text(0) : QString(),
                  QString("Relance d'avril"));
        // Prints without choosing a model first: the one just created is already current.
        dialog.SendMessage(WM_COMMAND, CDlgLettreType::kImprimer);
        return IDOK;
    });
    create(script, "Relance d'avril");
    list->SendMessage(WM_COMMAND, kListLetters);
    EXPECT_EQ(script.Verify(), "");
    const fs::path model = letters / "Client/Relance d'avril.rtf";
    // The new model is an exact copy of the blank `Client.rtf` of the letters folder, its
    // variables still unfilled.
    EXPECT_EQ(FileText(model), FileText(letters / "Client.rtf"));
    const std::vector<std::string> opened = Opened(1);
    // The one document opened is the model, at its creation; printing the letter adds none.
    ASSERT_EQ(opened.size(), 1u) << "the new model, for the user to write";
    EXPECT_EQ(opened[0], model.string());
    const std::string text = tx::test::PdfText(printer);
    // Most of the texts end with a line feed, which checks that nothing follows them on their
    // line: the postcode and the town share one, the two parts of the address do not.
    for (const char* line : {"Boulangerie L'\xC3\x89pi d'Or\n", "12 rue de la Paix\n",
                             "B\xC3\xA2timent B\n", "69002 Lyon\n", "Madame, Monsieur,"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

    // A blank model that cannot be read leaves the list as it was.
    m_boxes.shown.clear();
    fs::remove(letters / "Client.rtf");
    // A folder takes the file's name: the path still exists, but it cannot be read as a model.
    fs::create_directory(letters / "Client.rtf");
    ModalScript refused;
    refused.ExpectDialog(CDlgLettreType::kTemplate, [](CWnd& window) {
        CLettreTypeDlg& page = dynamic_cast<CDlgLettreType&>(window).GetLettersPage();
        tx::test::Pump();
        // Counted before and after the failed creation, so the check does not depend on how many
        // entries the tree already has.
        const int before = page.Tree()->topLevelItemCount();
        page.SendMessage(WM_COMMAND, CLettreTypeDlg::kCreer);
        EXPECT_EQ(page.Tree()->topLevelItemCount(), before);
        return IDCANCEL;
    });
    create(refused, "Relance de mai");
    list->SendMessage(WM_COMMAND, kListLetters);
    EXPECT_EQ(refused.Verify(), "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    // The message is in Windows-1252, and the literal is cut after \xE9 because the `c` of "crite"
    // is a hex digit that the escape would take in.
    EXPECT_NE(m_boxes.shown[0].find("Relance de mai.rtf n'a pas pu \xEAtre \xE9"
                                    "crite"),
              std::string::npos)
        << m_boxes.shown[0];
    // The failure must leave no empty or partial file, which would otherwise be listed as a model
    // at the next opening.
    EXPECT_FALSE(fs::exists(letters / "Client/Relance de mai.rtf"));
}

} // namespace
