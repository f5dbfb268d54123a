// "Envoi de pièces de vente" through the program's start: the wizard chooses invoices by period
// or by numbers within the period, then they leave by exchange mail to the local SMTP server or
// go into an XML file; the documents that left are flagged, and Cancel sends nothing.
#include "exchange/intercompany/EnvoiEToE.h"
#include "exchange/intercompany/WizEnvoiCommandes.h"
#include "platform/ui/ModalRunner.h"
#include "platform/xml/XmlTree.h"
#include "resources/StringIds.h"
#include "shell/app/InstallExchange.h"
#include "tests/exchange/intercompany/ExchangeMailFixture.h"
#include "tests/support/MailReader.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/RecordingUsageLog.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SmtpSink.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Wizard = CWizEnvoiCommandes;

// Drives the sending wizard page by page inside a scripted modal dialog, then checks what reached
// the SMTP sink or the XML file, the flags, the stored settings and the usage counters. RunWizard
// fires the menu command and hands the open wizard to a callback, whose return value is the button
// that ends it. Inside the callback ChooseKind must come first, since it works page 1, and Prepare
// next, since it takes the wizard from page 2 to page 4. Numbers then reads the exchanged file
// back, so the choice made on screen can be compared with the documents written.
class SendingWizardTest : public tx::test::ExchangeMailFixture {
protected:
    // "&Envoi de pièces de vente..." with the wizard worked by `act`; what the script found amiss.
    std::string RunWizard(std::function<int(Wizard&)> act) {
        // The script has to be armed before the command runs, because the wizard is modal and the
        // callback is called while the command is still on the stack. An empty result from Verify
        // means the dialog came up as expected, which is why the tests compare RunWizard with "".
        tx::ui::ModalScript script;
        script.ExpectDialog(tx::res::ids::kWizEnvoiTitre,
                            [&](CWnd& window) { return act(dynamic_cast<Wizard&>(window)); });
        Command(tx::exchange::kCommandeEnvoiPiecesVente);
        return script.Verify();
    }
    static UINT Active(Wizard& wizard) { return wizard.GetActivePage()->GetTemplateId(); }
    static CWnd& Page(Wizard& wizard) { return *wizard.GetActivePage(); }
    // Page 1: the kind of `title` and the period.
    static void ChooseKind(Wizard& wizard, const char* title, const char* from, const char* to) {
        // A failed ASSERT leaves only this helper, not the calling test. The wizard then stays on
        // page 1, and Prepare reports it with "not on the number page".
        ASSERT_EQ(Active(wizard), UINT(CWizEnvoiCommandes1::IDD));
        auto* kinds = qobject_cast<QComboBox*>(
            Page(wizard).GetDlgItem(CWizEnvoiCommandes1::kType)->GetWidget());
        ASSERT_NE(kinds, nullptr);
        // findText gives -1 when no entry matches, so 0 is the lowest valid index.
        const int index = kinds->findText(QString::fromLatin1(title));
        ASSERT_GE(index, 0) << title;
        kinds->setCurrentIndex(index);
        Page(wizard).SetDlgItemText(CWizEnvoiCommandes1::kDu, from);
        Page(wizard).SetDlgItemText(CWizEnvoiCommandes1::kAu, to);
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
    }
    // Page 2: the numbers (both empty: none), then the preparation of page 3; the text of page 4.
    static std::string Prepare(Wizard& wizard, const char* from, const char* to) {
        // The page errors come back as text because gtest's fatal assertions cannot be used in a
        // function that returns a value. The caller's comparison with the expected text of page 4
        // then fails and shows which page was missed.
        if (Active(wizard) != UINT(CWizEnvoiCommandes2::IDD))
            return "not on the number page";
        // Both fields are written even when the number is empty, so nothing left from an earlier
        // pass over this page can narrow the choice.
        for (const auto& [id, number] :
             {std::pair{CWizEnvoiCommandes2::kDu, from}, std::pair{CWizEnvoiCommandes2::kAu, to}})
            if (auto* edit = dynamic_cast<EEditNoPiece*>(Page(wizard).GetDlgItem(id)))
                edit->SetInputData(number);
        wizard.PressButton(PSBTN_NEXT);
        if (Active(wizard) != UINT(CWizEnvoiCommandes3::IDD))
            return "not on the preparation page";
        wizard.PressButton(PSBTN_NEXT);
        if (Active(wizard) != UINT(CWizEnvoiCommandes4::IDD))
            return "not on the format page";
        return Page(wizard).GetDlgItemText(CWizEnvoiCommandes4::kTexte);
    }
    // The document numbers of an exchanged documents file.
    static std::vector<std::string> Numbers(const std::filesystem::path& file) {
        // A file that cannot be parsed gives one entry holding the parser's error, so the
        // comparison in the test fails with the reason in its output.
        std::string error;
        const auto document = tx::xml::XmlDocument::ParseFile(file, error);
        if (document == nullptr)
            return {"unreadable: " + error};
        std::vector<std::string> numbers;
        // The numbers sit three levels below the root: group, document, field. They are collected
        // in file order, so the tests check the order of the documents as well as their presence.
        const auto root = tx::xml::XmlNode::FromElement(document->Root());
        for (const auto& pieces : root->Children())
            for (const auto& piece : pieces->Children())
                for (const auto& field : piece->Children())
                    if (field->Name() == "Numero")
                        numbers.push_back(field->Text());
        return numbers;
    }
};

// The invoices of a period leave in one mail to the recipient named, and are flagged; a kind
// without documents offers Finish only, and Back from there returns to the numbers and runs the
// preparation again.
TEST_F(SendingWizardTest, TheDocumentsOfThePeriodLeaveByMailAndAreFlagged) {
    tx::test::RecordingUsageLog usage;
    // The sink must be listening before the settings are written, since the program is pointed at
    // the port the sink reports.
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    EXPECT_EQ(
        RunWizard([&](Wizard& wizard) {
            EXPECT_EQ(Page(wizard).GetDlgItemText(CWizEnvoiCommandes1::kType), "Commande Client")
                << "orders proposed";
            ChooseKind(wizard, "Devis", "02/03/2026", "04/03/2026");
            // The literal is cut after \xe8 because a hex escape takes every hex digit that
            // follows: the c and e of "ce" would otherwise become part of the character.
            EXPECT_EQ(Prepare(wizard, "", ""), "Il n'y a aucune pi\xe8"
                                               "ce \xe0 envoyer.");
            EXPECT_EQ(wizard.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_FINISH));
            // Back from page 4 lands on page 2, passing over the preparation page. A second Back
            // is needed to reach page 1, where ChooseKind expects to start.
            EXPECT_TRUE(wizard.PressButton(PSBTN_BACK));
            EXPECT_EQ(Active(wizard), UINT(CWizEnvoiCommandes2::IDD));
            EXPECT_TRUE(wizard.PressButton(PSBTN_BACK));
            ChooseKind(wizard, "Facture", "02/03/2026", "04/03/2026");
            EXPECT_EQ(Prepare(wizard, "", ""), "Vous avez choisi d'envoyer 3 Factures.\n"
                                               "Appuyez sur suivant pour continuer.");
            EXPECT_EQ(Page(wizard).GetDlgItemText(CWizEnvoiCommandes4::kParMail),
                      "En&voyer les Factures par mail");
            // Next is pressed without touching the choice on page 4 and leads to the mail page, so
            // mail is what the wizard proposes by default.
            EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(wizard), UINT(CWizEnvoiCommandes5::IDD));
            tx::test::TypeText(Page(wizard), CWizEnvoiCommandes5::kNom, "N\xe9goce Bernard");
            tx::test::TypeText(Page(wizard), CWizEnvoiCommandes5::kAdresse, "achats@bernard.test");
            return int(ID_WIZFINISH);
        }),
        "");
    // Any message box shown during the run counts as a failure, with its text as the message.
    for (const std::string& box : m_boxes.shown)
        ADD_FAILURE() << box;
    const auto received = sink.Messages();
    // Fatal, because the first message is read just below.
    ASSERT_EQ(received.size(), 1u);
    const tx::test::ReadMail mail = tx::test::ReadBackMail(received[0], m_folder / "read");
    EXPECT_EQ(mail.headers.at("Subject"), "Factures");
    // The name was typed with é as the single byte \xe9, while the literal here holds the é of the
    // source file. The two spellings are not interchangeable.
    EXPECT_NE(mail.headers.at("To").find("Négoce Bernard <achats@bernard.test>"), std::string::npos)
        << mail.headers.at("To");
    EXPECT_NE(mail.headers.at("From").find("Atelier Dupont"), std::string::npos)
        << "the sending firm";
    ASSERT_EQ(mail.attachments.count("Pieces.xml"), 1u);
    EXPECT_EQ(Numbers(mail.attachments.at("Pieces.xml")),
              (std::vector<std::string>{"71002", "71003", "71004"}));
    // One flag for each of the four invoices, in order. The first invoice lies outside 2 to 4
    // March and keeps 0.
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(Stored("Name"), "N\xe9goce Bernard");
    EXPECT_EQ(Stored("Adress"), "achats@bernard.test");
    // The counter goes up by the number of documents, 3, although a single mail left.
    EXPECT_EQ(usage.counters, (std::map<int, int64_t>{{2010, 3}})) << "the documents mailed";

    // The next run proposes the recipient, and a name validated brings its contacts'
    // addresses; Cancel there sends nothing more.
    for (const char* address : {"paul@martin.test", "SMTP:p.martin@bureau.test"}) {
        CContacts contacts;
        contacts.InitBuffer();
        contacts.Rec().SetCodeTiers("CLI0042");
        contacts.Rec().SetInterlocuteur("Paul Martin");
        contacts.Rec().SetEmail(address);
        ASSERT_GE(contacts.Insert(), 0);
    }
    EXPECT_EQ(
        RunWizard([&](Wizard& wizard) {
            ChooseKind(wizard, "Facture", "01/03/2026", "31/03/2026");
            // The whole month gives 4 although three invoices are already flagged: a flag does not
            // keep a document from being chosen again. The leading space stops a number such as 14
            // from matching.
            EXPECT_NE(Prepare(wizard, "", "").find(" 4 Factures"), std::string::npos);
            EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
            CWnd& page = Page(wizard);
            EXPECT_EQ(page.GetDlgItemText(CWizEnvoiCommandes5::kNom), "N\xe9goce Bernard");
            EXPECT_EQ(page.GetDlgItemText(CWizEnvoiCommandes5::kAdresse), "achats@bernard.test");
            // Typed in lower case while the contacts hold "Paul Martin", so the lookup must ignore
            // case. The addresses are checked after ValidateText has run on the field.
            tx::test::TypeText(page, CWizEnvoiCommandes5::kNom, "paul martin");
            if (auto* name =
                    dynamic_cast<ETarlenMailEdit*>(page.GetDlgItem(CWizEnvoiCommandes5::kNom)))
                name->ValidateText();
            EXPECT_EQ(page.GetDlgItemText(CWizEnvoiCommandes5::kAdresse),
                      "paul@martin.test; p.martin@bureau.test");
            return int(IDCANCEL);
        }),
        "");
    EXPECT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(Stored("Adress"), "achats@bernard.test") << "nothing kept on Cancel";
    EXPECT_EQ(usage.counters, (std::map<int, int64_t>{{2010, 3}})) << "nothing counted on Cancel";
}

// Numbers given: the invoices in the range whose date also lies in the period, written into the
// XML file named, which the next run proposes; a file that cannot be written keeps the wizard
// on its page.
TEST_F(SendingWizardTest, ANumberRangeWithinThePeriodGoesIntoTheFileNamed) {
    tx::test::RecordingUsageLog usage;
    const std::filesystem::path file = m_folder / "envoi.xml";
    // The folder "absent" is never created, so this path cannot be opened for writing.
    const std::filesystem::path badFile = m_folder / "absent" / "envoi.xml";
    EXPECT_EQ(
        RunWizard([&](Wizard& wizard) {
            ChooseKind(wizard, "Facture", "01/03/2026", "03/03/2026");
            // Both limits apply together: 71002 to 71004 covers three invoices, but 71004 falls
            // outside 1 to 3 March, which leaves 2.
            EXPECT_NE(Prepare(wizard, "FC 71002", "FC 71004").find(" 2 Factures"),
                      std::string::npos);
            tx::test::Click(Page(wizard), CWizEnvoiCommandes4::kParFichier);
            EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(wizard), UINT(CWizEnvoiCommandes6::IDD));
            // Four names are refused: an empty one, a file in a missing folder, an existing
            // folder, and a bare file name without a folder.
            for (const std::string& refused :
                 {std::string(), badFile.string(), m_folder.string(), std::string("envoi.xml")}) {
                tx::test::TypeText(Page(wizard), CWizEnvoiCommandes6::kFichier, refused.c_str());
                EXPECT_FALSE(wizard.PressButton(PSBTN_FINISH)) << refused;
            }
            // One box for each refused name. The count is taken before the valid name is typed.
            EXPECT_EQ(m_boxes.shown.size(), 4u);
            tx::test::TypeText(Page(wizard), CWizEnvoiCommandes6::kFichier, file.string().c_str());
            return int(ID_WIZFINISH);
        }),
        "");
    EXPECT_EQ(Numbers(file), (std::vector<std::string>{"71002", "71003"}));
    // 71004 keeps 0 although its number was in the range: only the documents written are flagged.
    EXPECT_EQ(Flags(), (std::vector<int>{0, 1, 1, 0}));
    EXPECT_FALSE(std::filesystem::exists(badFile));
    EXPECT_EQ(Stored("LastExportXML"), file.string());
    EXPECT_EQ(usage.counters, (std::map<int, int64_t>{{2012, 2}})) << "the documents written";

    // This run covers the whole month and is cancelled on the file page. Had it written anything,
    // the file would hold four numbers instead of the two checked at the end.
    EXPECT_EQ(RunWizard([&](Wizard& wizard) {
                  ChooseKind(wizard, "Facture", "01/03/2026", "31/03/2026");
                  Prepare(wizard, "", "");
                  tx::test::Click(Page(wizard), CWizEnvoiCommandes4::kParFichier);
                  EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
                  EXPECT_EQ(Page(wizard).GetDlgItemText(CWizEnvoiCommandes6::kFichier),
                            file.string());
                  return int(IDCANCEL);
              }),
              "");
    EXPECT_EQ(Numbers(file), (std::vector<std::string>{"71002", "71003"})) << "left as written";
}

} // namespace
