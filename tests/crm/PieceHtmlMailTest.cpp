// A document e-mailed the older way, through the program's start: Ctrl with "En&voi par
// e-mail..." of the sales list switches to it (and says so), and each selected document is then
// rendered from a model of the user's documents (seeded from the program's delivered models)
// in the format chosen, HTML, Word (RTF) or text, and sent to the local SMTP server as the
// file attached. The lines are repeated between the markers, the totals come out to the cent,
// and a customer name with markup or RTF groups arrives as plain text in every format.
#include "crm/letters/GenererPieceHtml.h"
#include "crm/letters/PieceRendering.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/WndBridge.h"
#include "shell/app/InstallLetters.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyKeys.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/DossierIdentity.h"
#include "tests/support/MailReader.h"
#include "tests/support/MailServerSettings.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SmtpSink.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

constexpr unsigned kPieceMailInvoices = 6217;
// The name is hostile to two formats at once: the b tags and the ampersand must be escaped in
// HTML, the braces and the backslash in RTF, and the text format must leave it as it stands.
constexpr const char* kPieceMailHostileName = "Dupont <b>&</b> {\\b Fils}";

// The title is what the dialog's list of models shows for this file. The newline before -Fin- is
// cut off with the marker, so the repeated row ends at its closing tr tag and the last row runs
// straight into the end of the table.
constexpr const char* kPieceMailHtmlModel =
    "<html><head><title>Facture d\xE9taill\xE9"
    "e</title></head><body><p>${Piece.NomTiers}</p><table>\n"
    "-Debut-<tr><td>${Ligne.Designation}</td><td>${Ligne.MontantNetHT}</td></tr>\n"
    "-Fin-</table><p>Net ${Piece.NetAPayer}</p></body></html>";
// Here a blank line stands before -Fin-: the split takes one newline away and the other stays in
// the repeated part, so each line of the document ends its own line of text. With a single newline
// the output would read "Vis = 20,00Ecrou = 4,50".
constexpr const char* kPieceMailTextModel =
    "${Infos.TexteInfos}\n"
    "Client ${Piece.NomTiers}\n"
    "-Debut-${Ligne.Designation} = ${Ligne.MontantNetHT}\n\n"
    "-Fin-Net ${Piece.NetAPayer}\n";
// Braces group text in RTF, so the fields are written with escaped braces, $\{Piece.NomTiers\},
// and have to be recognised in that form.
constexpr const char* kPieceMailRtfModel = "{\\rtf1\\ansi Client $\\{Piece.NomTiers\\}\\par\n"
                                           "-Debut-$\\{Ligne.Designation\\}\\par\n\n"
                                           "-Fin-Net $\\{Piece.NetAPayer\\}\\par}";

std::string PieceMailFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A control that is missing gives an empty list, so the comparison in the test fails instead of
// the helper dereferencing null.
std::vector<std::string> PieceMailComboItems(CWnd& dialog, int id) {
    std::vector<std::string> items;
    if (auto* combo = static_cast<CComboBox*>(dialog.GetDlgItem(id)))
        for (int i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetLBText(i));
    return items;
}

class PieceHtmlMailTest : public tx::test::DocListsFixture {
protected:
    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallLetters();
        // The models the program delivers; the user's folders are made from them.
        const fs::path html = m_folder / "data/tarlenix/Html/Client";
        const fs::path pieces = m_folder / "data/tarlenix/Pieces/Client";
        fs::create_directories(html);
        fs::create_directories(pieces);
        // Two of the four HTML models are expected in the invoice's list: this one under its
        // title, and Facture-vide.htm under its file name, its title being empty.
        // Facture-brute.htm, which has a title but no field, and Devis-simple.htm must not appear.
        std::ofstream(html / "Facture-detail.htm") << kPieceMailHtmlModel;
        std::ofstream(html / "Facture-vide.htm") << "<title></title>${Piece.Numero}";
        std::ofstream(html / "Facture-brute.htm") << "<TITLE>Brute</TITLE>";
        std::ofstream(html / "Devis-simple.htm") << "<title>Devis</title>";
        std::ofstream(pieces / "Facture.txt") << kPieceMailTextModel;
        std::ofstream(pieces / "Facture.rtf") << kPieceMailRtfModel;
    }
    void SetUp() override {
        DocListsFixture::SetUp();
        ASSERT_GE(tx::test::AddMailContact(), 0);
        // The dossier's address, which the text model shows first.
        tx::test::ChangeDossierIdentity(
            [](sInfos& identity) { identity.SetText(infos::kAdresse, "12 rue des Lilas"); });
        // Both invoices carry 2 x 10 = 20,00 and 3 x 1,5 = 4,50, together 24,50; the net of 29,40
        // that the renderings must show is 1,2 times that. Their date lies in the March period
        // that SendByMail types.
        for (const int32_t number : {71001, 71002}) {
            const sPieceKey key =
                Make(tx::documents::kFacture, "FC", number, {3, 3, 2026}, "CLI0042",
                     {{"VIS12", "Vis", 2, 10, 1}, {"ECR4", "Ecrou", 3, 1.5, 1}});
            // The name is changed on the stored document, not on the customer: the record is read
            // first so that the rest of it is kept, then recalculated and written.
            CPiece pieces;
            ASSERT_GE(pieces.GetEqualPiece(key), 0);
            pieces.Rec().SetNomTiers(kPieceMailHostileName);
            ASSERT_GE(pieces.CalcAndWrite(false, true, nullptr, 0), 0);
        }
    }
    // "En&voi par e-mail..." on `documents` of March (Ctrl held with `ctrl`), each dialog of the
    // run worked by the next of `acts`.
    std::string SendByMail(const std::vector<std::string>& documents,
                           std::vector<std::function<int(CWnd&)>> acts, bool ctrl = false) {
        CDocListView* list = ActiveList();
        if (list == nullptr)
            list = OpenList(kPieceMailInvoices);
        if (list == nullptr)
            return "no list";
        TypePeriod(*list, "01/03/2026", "31/03/2026");
        Select(*list, documents);
        ModalScript script;
        // The dialogs are queued before the command runs, one for each act and in that order, so
        // the number of acts is also the number of dialogs the caller expects.
        for (auto& act : acts)
            script.ExpectDialog(CGenererPieceHtml::kTemplate, [act](CWnd& dialog) {
                tx::test::Pump();
                return act(dialog);
            });
        // SendMessage returns only once the command has been handled, dialogs included, so Ctrl is
        // down for the whole run and released before the next one.
        tx::ui::SetKeyModifiers(ctrl, false, false);
        list->SendMessage(WM_COMMAND, CDocListView::ID_SEND_MAIL);
        tx::ui::SetKeyModifiers(false, false, false);
        return script.Verify();
    }
};

TEST_F(PieceHtmlMailTest, EachFormatRendersTheLinesAndTotalsWithValuesAsText) {
    tx::test::SmtpSink sink(m_folder / "maildir");
    ASSERT_TRUE(sink.Running());
    tx::test::UseMailServer(sink.Port());
    struct Case {
        int radio;
        const char* extension;
        std::vector<std::string> models;
        std::vector<std::string> present;
        const char* absent;
    };
    // The last text of each case must be absent. The escaped RTF name holds \{\\b, where two
    // backslashes follow the brace, so a search for {\b finds it only if the name went in raw. In
    // the text format, ${ would be a field left unreplaced.
    const std::vector<Case> cases = {
        {CGenererPieceHtml::kHtml,
         ".htm",
         {"Facture d\xE9taill\xE9"
          "e",
          "Facture-vide.htm"},
         {"<html><head><meta charset=\"windows-1252\"><title>",
          "<p>Dupont &lt;b&gt;&amp;&lt;/b&gt; {\\b Fils}</p>",
          "<tr><td>Vis</td><td>20,00</td></tr>", "<tr><td>Ecrou</td><td>4,50</td></tr></table>",
          "<p>Net 29,40</p>"},
         "<b>"},
        {CGenererPieceHtml::kWord,
         ".rtf",
         {"Facture"},
         {"Client Dupont <b>&</b> \\{\\\\b Fils\\}\\par", "Vis\\par\nEcrou\\par\n", "Net 29,40"},
         "{\\b"},
        {CGenererPieceHtml::kTexte,
         ".txt",
         {"Facture"},
         {"12 rue des Lilas\nClient Dupont <b>&</b> {\\b Fils}\nVis = 20,00\nEcrou = 4,50\n"
          "Net 29,40\n"},
         "${"},
    };
    std::set<std::string> seen;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.extension);
        EXPECT_EQ(SendByMail({"FC 71001"}, {[&](CWnd& dialog) {
                                 EXPECT_EQ(dialog.GetDlgItemText(CGenererPieceHtml::kDestinataire),
                                           "paul@martin.test");
                                 tx::test::Click(dialog, c.radio);
                                 EXPECT_EQ(PieceMailComboItems(dialog, CGenererPieceHtml::kModeles),
                                           c.models);
                                 tx::test::TypeText(dialog, CGenererPieceHtml::kSujet,
                                                    "Votre facture");
                                 // The click on OK sends the mail, as the count of messages below
                                 // checks; the IDCANCEL returned afterwards does not take it back.
                                 tx::test::Click(dialog, IDOK);
                                 return IDCANCEL;
                             }},
                             i == 0),
                  "");
        // The maildir lists its messages in no order: the new one is the one not seen yet.
        std::vector<std::string> received = sink.Messages();
        // Each run adds one message: after the second, two are there, the first is struck out by
        // its full text and one remains.
        ASSERT_EQ(received.size(), i + 1);
        std::erase_if(received, [&](const std::string& m) { return seen.count(m) != 0; });
        ASSERT_EQ(received.size(), 1u);
        seen.insert(received[0]);
        const tx::test::ReadMail mail =
            tx::test::ReadBackMail(received[0], m_folder / ("read" + std::to_string(i)));
        EXPECT_NE(mail.headers.at("To").find("Paul Martin <paul@martin.test>"), std::string::npos);
        EXPECT_EQ(mail.headers.at("Subject"), "Votre facture");
        ASSERT_EQ(mail.attachments.size(), 1u);
        const auto& [name, file] = *mail.attachments.begin();
        EXPECT_TRUE(name.ends_with(c.extension)) << name;
        EXPECT_NE(name.find("71001"), std::string::npos) << name;
        const std::string rendered = PieceMailFileText(file);
        for (const std::string& part : c.present)
            EXPECT_NE(rendered.find(part), std::string::npos) << part << "\n in \n" << rendered;
        EXPECT_EQ(rendered.find(c.absent), std::string::npos) << rendered;
    }
    // The switch was told once and is kept; the boxes say nothing else.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("basculer"), std::string::npos);
    EXPECT_TRUE(ERegValue(ERegKey(kRegAppUser, "Settings"),
                          "Envoyer les mails par l'anci\xE8nne m\xE9thode")
                    .GetBool(false));
    // The user's folders were made from the delivered ones, and the last choices come back.
    EXPECT_TRUE(fs::exists(m_folder / "Documents/Tarlenix/Html/Client/Facture-detail.htm"));
    // The last case was the text format, so that button and the typed subject must come back in a
    // new dialog. It is cancelled, and the count of messages stays at three.
    EXPECT_EQ(SendByMail({"FC 71002"}, {[](CWnd& dialog) {
                             EXPECT_TRUE(tx::test::IsChecked(dialog, CGenererPieceHtml::kTexte));
                             EXPECT_FALSE(tx::test::IsChecked(dialog, CGenererPieceHtml::kHtml));
                             EXPECT_EQ(dialog.GetDlgItemText(CGenererPieceHtml::kSujet),
                                       "Votre facture");
                             return IDCANCEL;
                         }}),
              "");
    EXPECT_EQ(sink.Messages().size(), cases.size());
}

TEST_F(PieceHtmlMailTest, TheRecipientIsTheContactTheDocumentNames) {
    CContacts contacts;
    contacts.InitBuffer();
    contacts.Rec().SetCodeTiers("CLI0042");
    contacts.Rec().SetInterlocuteur("Anne Martin");
    contacts.Rec().SetEmail("anne@martin.test");
    ASSERT_GE(contacts.Insert(), 0);
    sPieceKey key;
    key.type = int8_t(tx::documents::kFacture);
    key.SetPrefixe("FC");
    key.numero = 71002;
    CPiece pieces;
    ASSERT_GE(pieces.GetEqualPiece(key), 0);
    // The document holds a copy of the contact's data block in its own record, taken here from the
    // contact table's buffer, which must still hold Anne Martin. Update then stores it, so that
    // the list's command reads the changed document.
    std::memcpy(pieces.Rec().Contact1(), contacts.GetBuffer() + tx::parties::kContactDataOffset,
                tx::parties::kContactDataWidth);
    ASSERT_GE(pieces.Update(), 0);

    // Ctrl switches to the older way at the first run; it is kept for the second.
    const auto recipient = [this](const char* document, bool ctrl) {
        std::string shown;
        EXPECT_EQ(SendByMail({document}, {[&](CWnd& dialog) {
                                 shown = dialog.GetDlgItemText(CGenererPieceHtml::kDestinataire);
                                 return IDCANCEL;
                             }},
                             ctrl),
                  "");
        return shown;
    };
    EXPECT_EQ(recipient("FC 71002", true), "anne@martin.test");
    // Invoice 71001 was not given the new contact, so Paul Martin is expected again: the address
    // follows the document and is not carried over from the previous dialog.
    EXPECT_EQ(recipient("FC 71001", false), "paul@martin.test");
}

TEST_F(PieceHtmlMailTest, CancellingOneOfSeveralAsksWhetherToStop) {
    // The setting is written directly, so no Ctrl is needed and the box announcing the switch does
    // not add to the count below.
    ERegValue(ERegKey(kRegAppUser, "Settings"), "Envoyer les mails par l'anci\xE8nne m\xE9thode")
        .Set(1);
    const auto cancel = [](CWnd&) { return IDCANCEL; };
    // No: the next document's dialog comes; Yes: the run stops at the first.
    m_boxes.answer = kResultNo;
    EXPECT_EQ(SendByMail({"FC 71001", "FC 71002"}, {cancel, cancel}), "");
    m_boxes.answer = kResultYes;
    EXPECT_EQ(SendByMail({"FC 71001", "FC 71002"}, {cancel}), "");
    // Two questions come from the first run, one for each cancelled document, the last included,
    // and one from the second run.
    ASSERT_EQ(m_boxes.shown.size(), 3u);
    EXPECT_EQ(m_boxes.shown[2], "Voulez-vous arr\xEAter l'envoi des pi\xE8"
                                "ces par mail ?");
}

TEST(PieceModelSplit, MarkersCutTheModelAsTheLinesAreRepeated) {
    struct Case {
        const char* model;
        bool walks;
        const char* header;
        const char* lines;
        const char* components;
        const char* footer;
    };
    // Walking the lines needs a header, lines and a footer: an empty one of the three gives false,
    // while the components may be empty. The lines part ends at the newline before -Fin-, so in
    // H-Debut-X-Fin-F, which has none, X is dropped; so is the X between -Fin- and -DebutLC-. In
    // the last case the markers are found independently of their order: the header runs up to
    // -Debut- and the footer begins after -Fin-, so L is in both.
    const Case cases[] = {
        {"H-Debut-L\n-Fin-F", true, "H", "L", "", "F"},
        {"H-Debut-L\n-Fin-X-DebutLC-C\n-FinLC-F", true, "H", "L", "C", "F"},
        {"No markers ${Piece.Numero}", false, "No markers ${Piece.Numero}", "", "", ""},
        {"-Debut-L\n-Fin-F", false, "", "L", "", "F"},
        {"H-Debut-L\n-Fin-", false, "H", "L", "", ""},
        {"H-Debut-X-Fin-F", false, "H", "", "", "F"},
        {"H-Debut--Fin-F", false, "H", "", "", "F"},
        {"H-Fin-L-Debut-F", false, "H-Fin-L", "", "", "L-Debut-F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const tx::crm::PieceModelParts parts = tx::crm::SplitPieceModel(Chaine(c.model));
        EXPECT_EQ(parts.WalksLines(), c.walks);
        EXPECT_STREQ(parts.header.c_str(), c.header);
        EXPECT_STREQ(parts.lines.c_str(), c.lines);
        EXPECT_STREQ(parts.components.c_str(), c.components);
        EXPECT_STREQ(parts.footer.c_str(), c.footer);
    }
}

} // namespace
