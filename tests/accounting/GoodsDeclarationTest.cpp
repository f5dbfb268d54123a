// The goods declaration through the program's start: intra-EU invoices written as the program
// writes them, the window opened by its menu command, the lines it gathers, the checks of a
// written line, the INTRACOM file compared with records worked by hand, and the save.
#include "accounting/declaration/CDEBDoc.h"
#include "accounting/declaration/CDEBView.h"
#include "accounting/declaration/CollecteDEB.h"
#include "accounting/declaration/FichierIntracom.h"
#include "accounting/transfer/TransfertServices.h"
#include "core/Cp1252.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/CondLiv.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/Text.h"
#include "print/framework/DlgPrintCopies.h"
#include "print/framework/PrintDefaultPage.h"
#include "resources/StringIds.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/InstallAccounting.h"
#include "shell/frame/MainFrame.h"
#include "tables/accounting/CEDEB.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CPays.h"
#include "tables/reference/PetitesTables.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/DossierIdentity.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

namespace tx::test {
namespace {

using tx::accounting::ContexteIntracom;
using tx::rec::EDEB;
using tx::rec::LDEB;

// Message boxes answered by the start of their text; recorded all the same.
class AnsweringBoxes final : public IMessageBoxHandler {
public:
    // The text is recorded before the lookup, so an unanswered box still shows up in `shown`.
    // Starts are tried in key order, so of two that both fit the shorter wins. A text that fits
    // none gets kResultOk, which lets a plain notice pass without being announced.
    int TaskMessageBox(CWnd*, const Chaine& text, unsigned, const Chaine&, TaskIcon, int) override {
        shown.emplace_back(text.c_str());
        for (const auto& [start, answer] : answers)
            if (shown.back().rfind(start, 0) == 0)
                return answer;
        return kResultOk;
    }
    // Replaced as a whole by a test before the command it concerns; the starts are compared byte
    // for byte with the program's text.
    std::map<std::string, int> answers;
    // Grows over the whole test unless cleared, so `back()` is the latest box and not necessarily
    // one from the last command.
    std::vector<std::string> shown;
};

// The records of a file, without their CR LF.
std::vector<std::string> IntracomRecords(const std::string& path) {
    // Binary mode keeps the CR LF pairs as written, since the search below depends on them.
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> records;
    const std::string text = all.str();
    // Only text closed by CR LF counts: "A\r\nB\r\n" gives A and B, while a last record without
    // its ending would be dropped and fail the callers' size checks. A file that cannot be opened
    // gives an empty list.
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        records.push_back(text.substr(at, end - at));
    return records;
}

// Each test starts the program with accounting installed, seeds the reference tables, writes
// invoices through EuInvoice and then drives the declaration window by its commands. Results are
// read back through table objects of the test's own, so what is checked is what was stored and not
// only what the window shows.
class GoodsDeclarationTest : public DocumentPrintTest {
protected:
    void BeforeStart() override { tx::shell::InstallAccounting(*m_app); }
    void SetUp() override {
        DocumentPrintTest::SetUp();
        // Set after the base set-up, so that the handler saved here is the one in force at that
        // point and TearDown can undo the steps in reverse.
        m_previousAnswers = SetMessageBoxHandler(&m_answers);
        // An ASSERT that fails inside Seed returns from Seed alone, but Google Test then skips the
        // test body because SetUp recorded a fatal failure.
        Seed();
    }
    void TearDown() override {
        // The window must go while the program and the answering handler are still there. Clearing
        // the modified flag first keeps the pending declaration from counting as unsaved work.
        // Tests that opened no window get null here and skip this.
        if (CDEBDoc* doc = Declaration()) {
            doc->SetModifiedFlag(FALSE);
            doc->OnCloseDocument();
        }
        // m_answers is a member of the fixture and dies with it, so the program must stop pointing
        // at it before then.
        SetMessageBoxHandler(m_previousAnswers);
        CTarlenApp::SetAccountingCommands(nullptr);
        DocumentPrintTest::TearDown();
    }

    // A German customer of family "UE", the company's expedition defaults, the reference
    // codes, and an item with its NC8 code.
    void Seed() {
        CPays countries;
        countries.InitBuffer();
        // Number 5 is the link: EuInvoice puts it in the invoice address, and the declaration line
        // is expected to show the ISO code "DE" found through it.
        countries.Rec().SetNumPays(5);
        countries.Rec().SetNomPays("ALLEMAGNE");
        countries.Rec().SetCodeIso("DE");
        ASSERT_GE(countries.Insert(), 0);
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        // Rec() gives a view on the table's buffer, so what is set through `s` reaches the record
        // that Update writes. The values differ from the family's below, 21 against 26 and 3
        // against 4, so that a test can tell which source a line took.
        auto s = company.Rec();
        s.SetReglCliNbJours(21);   // regime for a value of zero or more
        s.SetReglCliFinMois(25);   // regime for a negative value
        s.SetReglCliValeur1(1);    // delivery-terms number
        s.SetReglCliJourDuMois(1); // nature of transaction
        s.SetReglCliCode("EXW");
        s.SetDefautClient(3); // transport mode
        // Written as "000007" in the file's line records, then expected to be 8 once the
        // declaration is validated.
        s.SetCompteurIntracom(7);
        // Four characters without a terminator, as the record holds them.
        std::memcpy(company.GetBuffer() + tx::rec::Societe::kCodeEmetteurDEBOffset, "AB12", 4);
        ASSERT_GE(company.Update(), 0);
        CFamCli families;
        families.InitBuffer();
        auto f = families.Rec();
        // The family overrides the regime for positive values and the transport mode. Its delivery
        // terms and its regime for negative values stay unset, which makes the lines fall back on
        // the company's EXW and 25.
        f.SetCodeFam("UE");
        f.SetReglNbJours(26);
        f.SetReglValeur2(4);
        ASSERT_GE(families.Insert(), 0);
        GDataTable customers{int(tx::rec::Client::kTable)};
        customers.InitBuffer();
        tx::rec::Client customer(customers.GetBuffer());
        customer.SetsCliCode(m_party);
        customer.SetCodeFamille("UE");
        // The blanks and dots are deliberate: the declaration line keeps the number as typed,
        // while the file must carry "DE123456789".
        customer.SetNumTVAIntra("DE 123.456.789");
        ASSERT_GE(customers.Insert(), 0);
        GDataTable items{int(tx::rec::Article::kTable)};
        items.InitBuffer();
        tx::rec::Article item(items.GetBuffer());
        item.SetCode("VIS12");
        // The customs code lives in this family text of the item; the gathered lines are expected
        // to carry it as their CodeNC8.
        item.SetTexteFam2("73181595");
        ASSERT_GE(items.Insert(), 0);
        CCondLiv terms;
        terms.InitBuffer();
        terms.Rec().SetCodeCondLiv("EXW");
        // This factor gives the statistical value: a line worth 31 becomes 31 x 1.5 = 46.5, which
        // the file rounds to 47.
        terms.Rec().SetForfaitFraisAccessoires(1.5);
        ASSERT_GE(terms.Insert(), 0);
        CNatTrans natures;
        natures.InitBuffer();
        // These small tables are filled through the raw buffer, so the width must be that of the
        // key: two bytes here, four for the transport modes.
        const int16_t nature = 1;
        std::memcpy(natures.GetBuffer(), &nature, 2);
        ASSERT_GE(natures.Insert(), 0);
        CModeTransport modes;
        // Both defaults must exist, 3 from the company and 4 from the family. Mode 8 is left out
        // so that the line check has something to refuse.
        for (const int32_t mode : {3, 4}) {
            modes.InitBuffer();
            std::memcpy(modes.GetBuffer(), &mode, 4);
            ASSERT_GE(modes.Insert(), 0);
        }
        CCNC8 codes;
        codes.InitBuffer();
        // Exactly eight characters are copied, without the terminating zero.
        std::memcpy(codes.GetBuffer(), "73181595", 8);
        ASSERT_GE(codes.Insert(), 0);
    }

    // Invoice `number` within the EU (`eu`), sent to Germany, its lines changed by `change`.
    sPieceKey EuInvoice(int32_t number, bool eu, const std::vector<LineSpec>& specs,
                        const std::function<void(tx::rec::Ligne, int)>& change = nullptr) {
        // The invoice is first written the ordinary way, then read back and altered, so the fields
        // not touched here hold what the program itself put there.
        const sPieceKey key = Invoice(number, specs);
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        // This flag alone separates the invoices that are gathered from those that are not; the
        // country is set to Germany in both cases.
        pieces.Rec().SetRegimeTVA(eu ? 1 : 0);
        pieces.Rec().SetTiersAdresse1CodePa(5);
        EXPECT_GE(pieces.Update(), 0);
        // Limits the line table to this invoice; without it the loop would also change the lines
        // of invoices written earlier.
        pieces.SetKeyRangeLignes(true);
        CLigne& lines = *pieces.Lignes();
        int n = 0;
        // Without a `change` the loop ends at once and the lines stay as written. Otherwise `n`
        // counts them from 0 in key order, and each is stored back at its own position before
        // moving on.
        for (int32_t pos = lines.GetFirst(); pos >= 0 && change; pos = lines.GetNext()) {
            change(lines.Rec(), n++);
            EXPECT_GE(lines.Update(pos), 0);
        }
        return key;
    }

    // Sends the command as a menu would, then lets Qt deliver the events it left waiting, so that
    // callers can check the result straight away.
    void Command(CWnd& target, UINT id) {
        target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
        QApplication::processEvents();
    }

    // Looks the document up afresh on each call instead of keeping a pointer that closing the
    // window would leave dangling. Gives null without a program, a template or an open document,
    // which is how a refused opening is recognised.
    CDEBDoc* Declaration() {
        CDocTemplate* declarations =
            m_app ? m_app->GetDocTemplate(tx::shell::DocTemplateSlot::TradeDeclaration) : nullptr;
        POSITION pos = declarations ? declarations->GetFirstDocPosition() : 0;
        return pos ? dynamic_cast<CDEBDoc*>(declarations->GetNextDoc(pos)) : nullptr;
    }

    // The window opened from the menu, on the period of February 2026.
    CDEBView* OpenForFebruary() {
        Command(*m_app->GetMainFrame(), 4170);
        CDEBDoc* doc = Declaration();
        // The opening can be refused, for instance while the lock is held, so callers must test
        // the result before using it.
        if (doc == nullptr || doc->GetViews().empty())
            return nullptr;
        auto* view = dynamic_cast<CDEBView*>(doc->GetViews().front());
        // Setting the text is not enough: the date counts only once the edit is validated as when
        // the focus leaves it. The start goes in before the end, and events are pumped after each
        // so that the view has reacted before the next one.
        for (const auto& [id, text] : {std::pair{25265u, "01/02/2026"}, {25267u, "28/02/2026"}}) {
            auto* edit = dynamic_cast<CDateEdit*>(view->GetDlgItem(int(id)));
            edit->SetWindowText(text);
            edit->ValidateOnLeave(nullptr);
            Pump();
        }
        return view;
    }

    // The February expeditions above the high threshold validated to the INTRACOM file `file`
    // (native), chosen in the file dialog; the window, null when the menu opened none.
    CDEBView* ValidateLargeExpedition(const std::string& file) {
        CDEBView* view = OpenForFebruary();
        if (view == nullptr)
            return nullptr;
        Click(*view, CDEBView::kExpedition);
        // The high threshold gives the full record; below it most of the fields are left blank.
        Click(*view, CDEBView::kSeuilHaut);
        Pump();
        tx::ui::ModalScript script;
        // The dialog is announced before the command that opens it, because the command returns
        // only after the dialog has closed. The path is converted as the program's texts are in
        // code page 1252, which matters for a folder with accents.
        script.ExpectDialog(CFileDialog::kTemplateId, [&file](CWnd& w) {
            dynamic_cast<CFileDialog&>(w).SetPathName(tx::core::Utf8ToCp1252Lossy(file));
            return IDOK;
        });
        // Two questions come in turn, whether to validate and whether to write the file. Both need
        // an explicit yes, as the default answer is only kResultOk.
        m_answers.answers = {{"Voulez-vous valider", kResultYes}, {"Voulez-vous g", kResultYes}};
        Command(*view, CDEBView::kValiderMenu);
        EXPECT_EQ(script.Verify(), "");
        return view;
    }

    // The pending lines of the flow and number, in key order.
    static std::vector<std::vector<unsigned char>> Lines(uint8_t flow, int32_t number) {
        // Each record is copied, because the next read reuses the table's buffer. An LDEB made on
        // one of these copies is only a view, so the returned list must outlive it.
        CLDEB lines;
        tx::accounting::RestreindreDeclaration(lines, flow, number);
        std::vector<std::vector<unsigned char>> records;
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
            records.emplace_back(lines.GetBuffer(), lines.GetBuffer() + LDEB::kBufferLength);
        return records;
    }

    AnsweringBoxes m_answers;
    IMessageBoxHandler* m_previousAnswers = nullptr;
};

// Six source lines are written and two must be gathered: the sale with a quantity and the credit
// note. The other four each fail for one reason only, namely no quantity, a text line, already
// declared or an invoice outside the EU, so a wrong count points at one rule.
TEST_F(GoodsDeclarationTest, TheMenuOpensTheWindowThatGathersTheUndeclaredEuItemLines) {
    // Line 0 is taken (2400 g), line 1 has no quantity, line 2 is a text line, line 3 was
    // declared already.
    EuInvoice(1, true,
              {{"VIS12", "Vis", 3, 10.335, 1},
               {"VIS12", "Vis", 0, 5, 1},
               {"VIS12", "Texte", 1, 5, 1},
               {"VIS12", "Vis", 1, 8, 1}},
              [](tx::rec::Ligne l, int n) {
                  if (n == 0) { // 800 g a unit
                      l.SetPoidsNetUnitaire(800);
                      l.SetPoidsNet(2400);
                      l.SetUnitePoids(0);
                  }
                  if (n == 2)
                      l.SetTypeLigne(3);
                  if (n == 3)
                      l.SetDeclareDEB(1);
              });
    EuInvoice(2, false, {{"VIS12", "Vis", 1, 99, 1}});   // not within the EU
    EuInvoice(3, true, {{"VIS12", "Vis", -1, 50.4, 1}}); // a credit note
    CDEBView* view = OpenForFebruary();
    ASSERT_NE(view, nullptr);
    Click(*view, CDEBView::kExpedition);
    Pump();

    auto lines = Lines(tx::accounting::kExpedition, 1);
    // Fatal, since the checks below index both records.
    ASSERT_EQ(lines.size(), 2u);
    const LDEB sale(lines[0].data());
    EXPECT_EQ(sale.NumLigne(), 1);
    EXPECT_EQ(sale.CodeNC8(), "73181595");
    EXPECT_EQ(sale.Pays(), "DE");
    EXPECT_DOUBLE_EQ(sale.Valeur(), 31); // 31.005 rounded
    EXPECT_EQ(sale.Regime(), 26) << "the family's";
    EXPECT_EQ(sale.NumTVA(), "DE 123.456.789");
    EXPECT_EQ(sale.CondLivraison(), "EXW") << "the company's: the family has none";
    EXPECT_EQ(sale.NumCondLivraison(), 1);
    EXPECT_EQ(sale.NatureTransaction(), 1);
    EXPECT_EQ(sale.ModeTransport(), 4) << "the family's: the document has none";
    // The rounded value is what is multiplied: 31 x 1.5 = 46.5. From 31.005 it would be 46.5075.
    EXPECT_DOUBLE_EQ(sale.ValeurStatistique(), 46.5);
    // 2400 g is 2.4 kg, brought to whole kilograms.
    EXPECT_DOUBLE_EQ(sale.MasseNette(), 2);
    EXPECT_EQ(sale.PrefixePiece(), "FC");
    EXPECT_EQ(sale.NumeroPiece(), 1);
    const LDEB credit(lines[1].data());
    EXPECT_EQ(credit.NumLigne(), 2);
    EXPECT_EQ(credit.Regime(), 25) << "the company's regime for a negative value";
    // The credit note is worth -1 x 50.4, rounded to 50 units and stripped of its sign.
    EXPECT_DOUBLE_EQ(credit.Valeur(), 50) << "regime 25 declares the value positive";
    EXPECT_EQ(view->Grille().GetRowCount(), 2);

    // Back and forth between the flows: each source line once in the pending declaration.
    Click(*view, CDEBView::kIntroduction);
    Pump();
    // Sales invoices feed the expedition flow alone, so the other one has nothing to show.
    EXPECT_EQ(view->Grille().GetRowCount(), 0);
    Click(*view, CDEBView::kExpedition);
    Pump();
    EXPECT_EQ(Lines(tx::accounting::kExpedition, 1).size(), 2u);
    // The columns follow the obligation: 5 are enough below the threshold, 12 are needed above it,
    // where the header's level becomes 3.
    EXPECT_EQ(view->Grille().GetColumns().size(), 5u) << "an expedition below 460 000";
    Click(*view, CDEBView::kSeuilHaut);
    Pump();
    EXPECT_EQ(view->Grille().GetColumns().size(), 12u);
    EXPECT_EQ(EDEB(Declaration()->Entete()).NiveauObligation(), 3);
    // The columns carry their French headings whole; the level edit stays out of sight.
    const QFontMetrics metrics =
        qobject_cast<QTableWidget*>(view->Grille().GetWidget())->horizontalHeader()->fontMetrics();
    for (uint32_t column : view->Grille().GetColumns()) {
        const QString title = tx::ui::FromCp1252(view->Grille().GetColTitle(column).c_str());
        // The pattern catches a title made of joined capitalised words, such as "NumLigne", which
        // would mean that the heading fell back on the field's name. A title with a blank in it
        // does not match.
        EXPECT_FALSE(title.contains(QRegularExpression("^[A-Za-z]+[A-Z][a-z]+$")))
            << title.toStdString() << " is a field name";
        EXPECT_GE(view->Grille().GetColWidth(column), metrics.horizontalAdvance(title))
            << title.toStdString();
    }
    EXPECT_TRUE(view->GetDlgItem(int(CDEBView::kNiveau))->GetWidget()->isHidden());

    // Deleting the first line numbers the others from 1 again.
    ASSERT_TRUE(view->Grille().SetFocusLine(0));
    Command(*view, CDEBView::kSupprimer);
    lines = Lines(tx::accounting::kExpedition, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(LDEB(lines[0].data()).NumLigne(), 1);

    // A second opening brings the same window to the front.
    Command(*m_app->GetMainFrame(), 4170);
    // Counts by walking the template's documents; GetNextDoc moves `pos` on and sets it to zero
    // after the last.
    size_t documents = 0;
    CDocTemplate* declarations =
        m_app->GetDocTemplate(tx::shell::DocTemplateSlot::TradeDeclaration);
    for (POSITION pos = declarations->GetFirstDocPosition(); pos != 0; ++documents)
        declarations->GetNextDoc(pos);
    EXPECT_EQ(documents, 1u);
}

// The window's print command: the declaration shown, under the number it is to be saved with,
// and the lines the grid shows, with the model of its kind, to a PDF; more than 99 copies are
// refused; nothing is saved.
TEST_F(GoodsDeclarationTest, ThePrintCommandPrintsTheDeclarationShownWithItsLines) {
    // One line of 31 and one of 50 give the total of 81 looked for in the PDF.
    EuInvoice(1, true, {{"VIS12", "Vis", 3, 10.335, 1}});
    EuInvoice(3, true, {{"VIS12", "Vis", -1, 50.4, 1}}); // a credit note
    CDEBView* view = OpenForFebruary();
    ASSERT_NE(view, nullptr);
    Click(*view, CDEBView::kExpedition);
    Pump();
    ASSERT_EQ(view->Grille().GetRowCount(), 2);
    KeepPdfsInFolder();
    tx::ui::ModalScript script;
    // The expected steps nest: the message box and the menu both appear while the handler of
    // dialog 4305 is still running, in the order listed. The first PDF attempt must therefore stop
    // at the box, and only the second, with 2 copies, goes through the button's menu to the PDF.
    script
        .ExpectDialog(4305,
                      [](CWnd& dialog) {
                          Pump();
                          EXPECT_EQ(dialog.GetDlgItemText(CDlgPrintCopies::kCopies), "1");
                          // 100 copies are refused; the dialog stays.
                          dialog.SetDlgItemText(CDlgPrintCopies::kCopies, "100");
                          dialog.SendMessage(WM_COMMAND, tx::print::IDC_PDF);
                          dialog.SetDlgItemText(CDlgPrintCopies::kCopies, "2");
                          DropMenu(dialog, tx::print::IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMessageBox(IDOK, "compris entre 0 et 99")
        .ExpectMenu(tx::print::IDC_PDF);
    Command(*view, CDEBView::kImprimer);
    EXPECT_EQ(script.Verify(), "");

    // Named after the print's title, without its closing dot.
    const std::string pdf = PdfText(m_folder / "Impression de la D.E.B.pdf");
    EXPECT_NE(pdf.find("Déclaration d'échanges de biens simpli"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Expédition"), std::string::npos);
    EXPECT_NE(pdf.find("N° 1"), std::string::npos);
    // One code for each line, although two copies were asked for: the PDF holds the declaration
    // once.
    EXPECT_EQ(Count(pdf, "73181595"), 2u);
    EXPECT_EQ(Count(pdf, "31,00"), 1u);
    EXPECT_EQ(Count(pdf, "50,00"), 1u);
    EXPECT_EQ(Count(pdf, "81,00"), 1u) << "the declaration's total";
    // The window goes on with its pending declaration.
    EXPECT_EQ(view->Grille().GetRowCount(), 2);
    // No header record exists yet, so number 1 on the printout was only the number to come.
    EXPECT_EQ(CEDEB().GetNbDatas(true), 0);
}

// No invoice is written, so the grid starts empty and the one line comes from typing alone. It
// shows that a refused line is not stored, that its cells keep what was typed, and in which order
// the checks run.
TEST_F(GoodsDeclarationTest, AWrittenLineIsCheckedAgainstTheFlowAndTheReferenceTables) {
    CDEBView* view = OpenForFebruary();
    ASSERT_NE(view, nullptr);
    Click(*view, CDEBView::kExpedition);
    Click(*view, CDEBView::kSeuilHaut);
    Pump();
    EGrid& grid = view->Grille();
    // The grid knows its columns by the dictionary's number for the field, so a column is found by
    // the field's name and not by its place on screen.
    const auto column = [](const char* field) {
        return ESchema::Current()
            ->GetDico()
            ->FindVariable(std::string("LDEB.") + field)
            ->GetAccelerator();
    };
    struct Case {
        const char* field;
        const char* value;
        const char* message; // the start of the refusal, or null when the line is written
    };
    // Each case types one more cell of the same new line, then writes it.
    const Case cases[] = {
        {"Regime", "11", "Les régimes autorisés à l'expédition"},
        {"Regime", "21", nullptr},
        {"NatureTransaction", "9", "Vérifiez la nature de la transaction"},
        {"NatureTransaction", "1", nullptr},
        {"CondLivraison", "FOB", "Vérifiez le code de condition de livraison"},
        {"ModeTransport", "8", "Vérifiez le mode de transport"},
        {"ModeTransport", "3", "Vérifiez le code de condition de livraison"},
        {"CondLivraison", "EXW", nullptr},
    };
    for (const char* field : {"CondLivraison", "NatureTransaction", "ModeTransport"})
        grid.AddCol(column(field));
    for (const Case& c : cases) {
        // Cleared so that `back()` can only be a message of this case.
        m_answers.shown.clear();
        ASSERT_TRUE(grid.SetCellText(column(c.field), Chaine(c.value))) << c.field;
        EXPECT_EQ(grid.SaveCurrent(), c.message == nullptr) << c.field << " " << c.value;
        if (c.message != nullptr) {
            ASSERT_FALSE(m_answers.shown.empty()) << c.field << " " << c.value;
            // The program's text is in code page 1252 and the expected one in UTF-8, so it is
            // converted before the accented starts are compared.
            EXPECT_EQ(tx::core::Cp1252ToUtf8(m_answers.shown.back()).rfind(c.message, 0), 0u)
                << tx::core::Cp1252ToUtf8(m_answers.shown.back());
        }
        if (c.message == nullptr) {
            // Once written, the line has to be focused again so that the next case edits that same
            // record. The single line counted at the end depends on it.
            ASSERT_TRUE(grid.SetFocusLine(0));
        }
    }
    auto lines = Lines(tx::accounting::kExpedition, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(LDEB(lines[0].data()).NumLigne(), 1) << "the first line typed is number 1";
}

TEST_F(GoodsDeclarationTest, ValidateWritesTheFileMarksTheLinesAndStartsTheNextDeclaration) {
    EuInvoice(1, true, {{"VIS12", "Vis", 3, 10.335, 1}}, [](tx::rec::Ligne l, int) {
        l.SetPoidsNetUnitaire(800);
        l.SetPoidsNet(2400);
    });
    // In a folder named with accents.
    const std::filesystem::path folder = m_folder / "D\xC3\xA9"
                                                    "clarations de f\xC3\xA9vrier";
    std::filesystem::create_directories(folder);
    // The name holds an accent as the folder does, given as UTF-8 bytes. Here the escape can run
    // into the word because 'v' is not a hexadecimal digit; a 'c' is one, hence the split literal
    // of the folder.
    const std::string file = (folder / "f\xC3\xA9vrier.sdf").string();
    CDEBView* view = ValidateLargeExpedition(file);
    ASSERT_NE(view, nullptr);

    // Worked by hand from the layout: header, then the line of a large expedition.
    const std::vector<std::string> records = IntracomRecords(file);
    ASSERT_EQ(records.size(), 2u);
    EDate today;
    today.Today();
    char todayText[8];
    // The declaration is dated the day of the run, month before day: 5 March gives "0305".
    std::snprintf(todayText, sizeof todayText, "%02d%02d", today.month, today.day);
    // After the sender's four characters come the month of the period, 2 for an expedition and
    // level 3. The identity fields, 14 + 20 + 20 + 20 characters, are blank because this dossier
    // has none, and 35 blanks fill the record to 136.
    EXPECT_EQ(records[0], "INTRACOMAB12"
                          "02"
                          "2"
                          "3" +
                              std::string(7, ' ') + todayText +
                              std::string(14 + 20 + 20 + 20 + 35, ' '));
    // The pieces follow the columns: counter, line number, blank SIREN, transport 4, country,
    // nature, then the value in 11 digits. The statistical value of 46.5 is written as 47, and the
    // VAT number loses its blank and dots and is filled to 14.
    EXPECT_EQ(records[1], std::string("    2 ") + "000007" + "000001" + std::string(6, ' ') +
                              std::string(9, ' ') + std::string(5, ' ') + "  " + "4" + "DE " +
                              "1 " + "00000000031" + "EXW1" + "26" + "1" + "73181595" + " " +
                              "0000000002" + "00000000047" + "0000000000" + "DE" + " " +
                              "DE123456789   " + "  " + "022026" + std::string(7, ' '));
    for (const std::string& r : records)
        EXPECT_EQ(r.size(), 136u) << r;

    // Saved: the header under number 1, the source line declared, the counter moved on and
    // nothing left to declare.
    CEDEB headers;
    ASSERT_GE(headers.GetFirst(), 0);
    EXPECT_EQ(headers.Rec().Flux(), 1);
    EXPECT_EQ(headers.Rec().NumeroDEB(), 1);
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    EXPECT_EQ(company.Rec().CompteurIntracom(), 8);
    // The window has moved on to declaration 2, while the lines of number 1 stay in the table
    // under their old number.
    EXPECT_EQ(Declaration()->Numero(tx::accounting::kExpedition), 2);
    EXPECT_EQ(view->Grille().GetRowCount(), 0);
    EXPECT_EQ(Lines(tx::accounting::kExpedition, 1).size(), 1u) << "the declaration keeps its line";
    CLigne sources;
    ASSERT_GE(sources.GetFirst(), 0);
    // This mark is what keeps the line out of the next gathering, as for the fourth line of the
    // first test.
    EXPECT_EQ(sources.Rec().DeclareDEB(), 1);
    // The chosen path is remembered for the user, in the program's code page, hence the conversion
    // of the expected text.
    ERegKey key(kRegAppUser, "Transfert DEB");
    EXPECT_EQ(std::string(ERegValue(key, "Nom du fichier").Get("").c_str()),
              tx::core::Utf8ToCp1252Lossy(file));
}

TEST_F(GoodsDeclarationTest, TheFileCarriesTheDossiersIdentity) {
    // Changed before the window opens, so that the validation finds the new identity. The VAT
    // number is given with blanks to show that they are removed.
    ChangeDossierIdentity([](sInfos& identity) {
        identity.SetText(infos::kSiret, "34567890100017");
        identity.SetText(infos::kTelephone, "04 72 00 00 01");
        identity.SetText(infos::kFax, "04 72 00 00 02");
        identity.SetText(infos::kTvaIntra, "FR 12 345 678 901");
        identity.SetText(infos::kContactNom, "Jeanne Dupont");
    });
    EuInvoice(1, true, {{"VIS12", "Vis", 3, 10, 1}});
    const std::string file = (m_folder / "identite.sdf").string();
    ASSERT_NE(ValidateLargeExpedition(file), nullptr);

    const std::vector<std::string> records = IntracomRecords(file);
    ASSERT_EQ(records.size(), 2u);
    // The SIRET, the fax then the telephone text, and the declarant's name, each to the right
    // of its room.
    EXPECT_EQ(records[0].substr(27, 74), "34567890100017" + std::string(6, ' ') + "04 72 00 00 02" +
                                             std::string(6, ' ') + "04 72 00 00 01" +
                                             std::string(7, ' ') + "Jeanne Dupont");
    // The SIREN from the VAT number, which the record now keeps without its blanks.
    EXPECT_EQ(records[1].substr(24, 9), "345678901");
    EXPECT_EQ(std::string(LitIdentiteDossier().Text(infos::kTvaIntra).c_str()), "FR12345678901");
}

TEST_F(GoodsDeclarationTest, CancelAtTheFileQuestionSavesNothing) {
    EuInvoice(1, true, {{"VIS12", "Vis", 3, 10, 1}});
    CDEBView* view = OpenForFebruary();
    ASSERT_NE(view, nullptr);
    Click(*view, CDEBView::kExpedition);
    Pump();
    // The validation is accepted but the file question is cancelled, which must abandon the whole
    // of it: no header stored, and the line still waiting in the grid.
    m_answers.answers = {{"Voulez-vous valider", kResultYes}, {"Voulez-vous g", IDCANCEL}};
    Command(*view, CDEBView::kValiderMenu);
    CEDEB headers;
    EXPECT_LT(headers.GetFirst(), 0);
    EXPECT_EQ(view->Grille().GetRowCount(), 1);
    // No is not the same as cancel: the declaration is saved, only without a file. The same window
    // is used again, which also shows that the cancelled attempt left it usable.
    m_answers.answers = {{"Voulez-vous valider", kResultYes}, {"Voulez-vous g", IDNO}};
    Command(*view, CDEBView::kValiderMenu);
    EXPECT_GE(headers.GetFirst(), 0) << "saved without a file";
}

TEST_F(GoodsDeclarationTest, ASecondStationIsRefusedWhileTheLockIsHeld) {
    // `held` must live to the end of the test, as the lock lasts no longer than this object.
    const auto held =
        tx::accounting::GetTransfertServices().verrou(0, tx::res::ids::kLockTradeDeclaration);
    ASSERT_NE(held, nullptr);
    // The lock file is held by this process: another opening must find it taken.
    Command(*m_app->GetMainFrame(), 4170);
    EXPECT_EQ(Declaration(), nullptr);
    ASSERT_FALSE(m_answers.shown.empty());
    // The refusal has to be told to the user and not merely leave the window closed.
    EXPECT_EQ(m_answers.shown.back().rfind("Op", 0), 0u) << m_answers.shown.back();
}

// ---- the records and the mass, without the window ----

TEST(IntracomRecords, EachFlowWritesItsFieldsInTheirColumns) {
    // Zeroed buffers stand in for table records: EDEB and LDEB are views on them, so the setters
    // write straight into these bytes and fields left unset read as empty.
    unsigned char header[EDEB::kBufferLength] = {};
    unsigned char line[LDEB::kBufferLength] = {};
    EDEB h(header);
    LDEB l(line);
    // Longer than its room of 20, so the header record must cut it to "Atelier Dupont et fi".
    h.SetNomDeclarant("Atelier Dupont et fils associes");
    h.SetNiveauObligation(3);
    h.SetDateDebut(EDate(1, 3, 2026));
    h.SetDateDeclaration(EDate(9, 4, 2026));
    l.SetNumLigne(12);
    // Ten digits where the record has room for eight: "84713000" is expected.
    l.SetCodeNC8("8471300000");
    // The sign takes one of the eleven places, giving "-0000000123"; the decimals are rounded
    // away.
    l.SetValeur(-123.4);
    l.SetValeurStatistique(130.6);
    l.SetPays("IT");
    l.SetPaysOrigine("CN");
    l.SetRegime(11);
    l.SetMasseNette(3);
    l.SetUnitesSupplementaires(2);
    l.SetNatureTransaction(5);
    l.SetCondLivraison("CIF");
    l.SetNumCondLivraison(2);
    l.SetModeTransport(3);
    l.SetDepartement("75");
    l.SetNumTVA("IT 0012.3456");
    ContexteIntracom c;
    c.emetteur = "X1";
    c.compteur = 42;
    // The blanks go first, leaving "FR12345678901", from which the nine digits "345678901" are
    // taken.
    c.siren = tx::accounting::SirenDeclarant(tx::accounting::GarderAlphaNum("FR 12 345 678 901"));
    c.identite.siret = "34567890100017";
    c.identite.texte236 = "Lyon";
    c.identite.texte216 = "69001";
    // Only month and year reach the record, "032026"; the day is there to show that it has no
    // effect.
    const EDate period(15, 3, 2026);
    struct Case {
        uint8_t flow, large;
        std::string record;
    };
    const std::string start = "    1 000042000012      345678901     ";
    const std::string detail = "753IT 5 -0000000123CIF211184713000 0000000003000000001310000000002";
    const std::string end = " IT00123456      032026       ";
    std::string dispatch = start;
    // The fifth character tells the flow: 1 for an introduction, 2 for an expedition. The rest of
    // the start is common to both.
    dispatch[4] = '2';
    // An introduction names the country of origin, CN, near the end, whereas a large expedition
    // repeats the partner country, IT. Below the threshold only the value and the regime remain,
    // and the digit after the regime turns from 1 to 4. The blanks keep every later field in its
    // column.
    const Case cases[] = {
        {0, 0, start + detail + "CN" + end},
        {1, 1, dispatch + detail + "IT" + end},
        {1, 0,
         dispatch + std::string(8, ' ') + "-0000000123" + std::string(4, ' ') + "114" +
             std::string(8 + 1 + 10 + 11 + 10 + 2, ' ') + end},
    };
    for (const Case& t : cases) {
        h.SetFlux(t.flow);
        h.SetbSeuilExpedition(t.large);
        const std::string record = tx::accounting::LigneIntracom(h, l, c, period);
        EXPECT_EQ(record, t.record) << int(t.flow) << int(t.large);
        EXPECT_EQ(record.size(), 136u);
    }
    h.SetFlux(0);
    // The month comes from the start date, "03", and "0409" from the declaration date. The sender
    // "X1" and the two identity texts are set to the right of their rooms, the name to the left.
    EXPECT_EQ(tx::accounting::EnteteIntracom(h, c),
              "INTRACOM  X10313" + std::string(7, ' ') + "0409" + "34567890100017" +
                  std::string(16, ' ') + "Lyon" + std::string(15, ' ') + "69001" +
                  "Atelier Dupont et fi" + std::string(35, ' '));
    // The fields at their other widths: a nature of two digits fills its room, so "11" runs
    // straight into the value, and a regime of one digit is preceded by a blank, not a zero.
    l.SetValeur(1250);
    l.SetNatureTransaction(11);
    l.SetRegime(1);
    h.SetFlux(0);
    const std::string record = tx::accounting::LigneIntracom(h, l, c, period);
    EXPECT_EQ(record.substr(44, 13), "1100000001250");
    EXPECT_EQ(record.substr(61, 2), " 1");
}

TEST(IntracomRecords, TheNetMassIsInWholeKilograms) {
    struct Case {
        double weight;
        uint8_t unit;
        double mass;
    };
    // Units 0 to 3 act as grams, kilograms, tonnes and milligrams: 1,500,000 mg is 1.5 kg, hence
    // 2. Halves round up, so 0.5 kg gives 1 where rounding to the even number would give 0. A
    // negative weight gives 0.
    for (const Case& c : {Case{250, 0, 0}, Case{0.5, 1, 1}, Case{2.4, 2, 2400}, Case{-3, 1, 0},
                          Case{1500000, 3, 2}, Case{0, 1, 0}})
        EXPECT_DOUBLE_EQ(tx::accounting::MasseNetteDEB(c.weight, c.unit), c.mass)
            << c.weight << " " << int(c.unit);
}

} // namespace
} // namespace tx::test
