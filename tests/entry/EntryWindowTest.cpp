// The document window as the program opens it on its demonstration dossier: an invoice entered,
// saved with its number and reopened as saved; a save refused while another workstation holds
// the document; a new document dropped without leaving a record or a used number; a save that
// fails half-way leaving the dossier as it was and the user's work in the window.
#include "documents/ReglementsCopie.h"
#include "entry/EntryHost.h"
#include "entry/PieceTabView.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/StatusBar.h"
#include "print/documents/DlgPrintPieces.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDoc.h"
#include "tables/items/CArticle.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RefuseWrites.h"

#include <cstring>
#include <ostream>

#include <unistd.h>

namespace {

using namespace tx::documents;
using tx::test::EntryFixture;

// What a document window shows of its document: its lines (item code and quantity) and its
// totals on the lines tab.
struct Contenu {
    std::vector<std::string> lines;
    std::string totalHT, totalTTC;
    bool operator==(const Contenu&) const = default;
    friend void PrintTo(const Contenu& c, std::ostream* out) {
        *out << "{";
        for (const std::string& line : c.lines)
            *out << line << "; ";
        *out << "HT " << c.totalHT << ", TTC " << c.totalTTC << "}";
    }
};

class EntryWindowTest : public EntryFixture {
protected:
    // The window in front is the preview of `doc`.
    void ExpectPreviewInFront(CFactureDoc& doc) {
        CMDIChildWnd* preview = m_app->GetMainFrame()->MDIGetActive();
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(Window(), nullptr) << "the preview is in front";
        ASSERT_NE(preview->GetActiveDocument(), nullptr);
        EXPECT_EQ(preview->GetActiveDocument()->GetTitle(), doc.GetTitle());
    }
    Contenu Showing() {
        Contenu shown;
        CFactureView* lines = Tab<CFactureView>();
        if (lines == nullptr)
            return shown;
        const EGrid& grid = lines->GetGrille();
        for (int i = 0; i < grid.GetRowCount(); ++i)
            shown.lines.push_back(
                std::string(grid.GetCellText(i, CFactureMsg::kColArticle).c_str()) + " x " +
                grid.GetCellText(i, CFactureMsg::kColQuantite).c_str());
        shown.totalHT = Shown(*lines, CFactureView::kTotalHT);
        shown.totalTTC = Shown(*lines, CFactureView::kTotalTTC);
        return shown;
    }
    static double SalePrice(const char* item) {
        CArticle items;
        char key[tx::rec::Article::kCodeWidth] = {};
        std::strncpy(key, item, sizeof key - 1);
        return items.GetEqual(0, key, sizeof key) >= 0 ? items.Rec().PxVenteHT(0) : -1;
    }
    // A new invoice for customer C0001 with two item lines, not saved.
    void EnterInvoice() {
        Command(6212);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty("C0001");
        AddLine("QUINC001", "2");
        AddLine("QUINC002", "3");
    }
    // Saves the document in front with the "Valider" command, answering the prompt Yes, then
    // acknowledging the message that contains `then`, when given.
    void Save(tx::ui::ModalScript& script, const char* then = nullptr) {
        script.ExpectMessageBox(IDYES, "nregistrer");
        if (then != nullptr)
            script.ExpectMessageBox(IDOK, then);
        Command(57603);
    }
};

// The lines of a document are headed by captions a user reads, never by the lines' field
// names.
TEST_F(EntryWindowTest, TheLinesAreHeadedByCaptions) {
    Command(6212);
    ASSERT_NE(Doc(), nullptr);
    ChooseParty("C0001");
    CFactureView* lines = Tab<CFactureView>();
    ASSERT_NE(lines, nullptr);
    const EGrid& grid = lines->GetGrille();
    ASSERT_GE(grid.GetColumns().size(), 8u);
    std::vector<std::string> fieldNames;
    for (const uint32_t column : grid.GetColumns()) {
        const std::string title = grid.GetColTitle(column).c_str();
        EXPECT_FALSE(title.empty()) << column;
        // A heading is the column's field name when the dictionary gives that field none.
        for (const auto& variable : grid.GetData()->GetRubric()->GetVariables())
            if (variable->GetAccelerator() == column && title == variable->GetName().c_str())
                fieldNames.push_back(title);
    }
    EXPECT_EQ(fieldNames, std::vector<std::string>{}) << "headed by a field name";
}

// A stored invoice whose net to pay turns negative while it is changed is titled as a credit
// note, and as an invoice again once it is positive; a new invoice keeps its title.
TEST_F(EntryWindowTest, AStoredInvoiceIsRetitledWhenItsNetToPayChangesSign) {
    EnterInvoice();
    CFactureDoc* doc = Doc();
    ASSERT_NE(doc, nullptr);
    AddLine("QUINC001", "-50");
    EXPECT_NE(doc->GetTitle().find("Nouvelle Facture"), std::string::npos) << doc->GetTitle();
    AddLine("QUINC001", "60");
    tx::ui::ModalScript script;
    Save(script);
    ASSERT_TRUE(doc->IsStored());
    const std::string facture = doc->GetTitle();
    AddLine("QUINC001", "-100");
    ASSERT_LT(doc->Copie().Rec().NetAPayer(), 0);
    EXPECT_NE(doc->GetTitle().find("Avoir"), std::string::npos) << doc->GetTitle();
    AddLine("QUINC001", "200");
    EXPECT_EQ(doc->GetTitle(), facture + " *");
    EXPECT_EQ(script.Verify(), "");
    doc->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST_F(EntryWindowTest, AnInvoiceIsSavedWithItsNumberAndReopensAsSaved) {
    const int32_t counter = Counter(tx::documents::kFacture);
    EnterInvoice();
    CFactureDoc* doc = Doc();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsModified());
    const Contenu entered = Showing();
    ASSERT_EQ(entered.lines, (std::vector<std::string>{"QUINC001 x 2,00", "QUINC002 x 3,00"}));
    // Each line at its item's price, the total on the lines tab and the footer alike.
    EXPECT_EQ(
        entered.totalHT,
        tx::entry::TexteMontant(2 * SalePrice("QUINC001") + 3 * SalePrice("QUINC002")).c_str());
    EXPECT_EQ(Shown(*Tab<CPiedTabView>(), PiedPieceView::kTotalHT), entered.totalHT);

    tx::ui::ModalScript script;
    Save(script);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_TRUE(doc->IsStored());
    EXPECT_FALSE(doc->IsModified());
    const sPieceKey key = doc->Stocke().Key();
    EXPECT_EQ(int32_t(key.numero), counter + 1) << "the next invoice number";
    EXPECT_EQ(Counter(tx::documents::kFacture), counter + 1);
    EXPECT_NE(doc->GetTitle().find("Facture"), std::string::npos) << doc->GetTitle();
    EXPECT_EQ(doc->GetTitle().find("Nouvelle"), std::string::npos) << doc->GetTitle();
    EXPECT_EQ(doc->GetTitle().find("  "), std::string::npos) << "one blank after the prefix";
    const std::string title = doc->GetTitle();

    CloseWindow();
    EXPECT_EQ(WindowCount(), 0) << "a saved document closes without a question";
    ASSERT_TRUE(m_app->OpenSalesPiece(&key));
    QApplication::processEvents();
    ASSERT_NE(Doc(), nullptr);
    EXPECT_TRUE(Doc()->IsSamePiece(key));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetTitle(), title) << "reopened, it is titled as when it was saved";
    EXPECT_EQ(Showing(), entered);
    EXPECT_EQ(script.Verify(), "");
}

// A quantity changed on a stored document and not yet written (its line still in edition) is
// part of the document: closing asks about it and saves it, the save command writes it.
TEST_F(EntryWindowTest, AQuantityStillBeingTypedIsAskedAboutNeverDropped) {
    EnterInvoice();
    tx::ui::ModalScript saving;
    Save(saving);
    ASSERT_EQ(saving.Verify(), "");
    const sPieceKey key = Doc()->Stocke().Key();
    TypeCell(Grid(), 0, CFactureMsg::kColQuantite, "1");
    ASSERT_TRUE(Grid().IsLineModified());
    tx::ui::ModalScript closing;
    closing.ExpectMessageBox(IDYES, "Enregistrer les modifications");
    CloseWindow();
    EXPECT_EQ(closing.Verify(), "");
    EXPECT_EQ(WindowCount(), 0);
    ASSERT_TRUE(m_app->OpenSalesPiece(&key));
    QApplication::processEvents();
    EXPECT_EQ(Showing().lines, (std::vector<std::string>{"QUINC001 x 1,00", "QUINC002 x 3,00"}));
}

// Codes are typed in capitals, as they are stored; a supplier's own reference keeps its case.
TEST_F(EntryWindowTest, ALinesCodesAreTypedInCapitals) {
    Command(6212);
    ChooseParty("C0001");
    EXPECT_EQ(TypeInEditor(Grid(), 0, CFactureMsg::kColArticle, "quinc001"), "QUINC001");
    EXPECT_STREQ(Grid().GetCellText(0, CFactureMsg::kColArticle).c_str(), "QUINC001");
    EXPECT_STREQ(Grid().GetCellText(0, CFactureMsg::kColDesignation).c_str(),
                 "Quincaillerie Standard");
    EXPECT_FALSE(Grid().IsUpperCaseCol(CFactureMsg::kColRefFournisseur));
    Discard();
}

TEST_F(EntryWindowTest, TwoNewDocumentsAreEnteredSideBySide) {
    Command(6212);
    ChooseParty("C0001");
    AddLine("QUINC001", "1");
    CFactureMDIChildWnd* first = Window();
    const Contenu firstShown = Showing();
    Command(6212);
    ASSERT_NE(Window(), first);
    ChooseParty("C0002");
    AddLine("QUINC002", "2");
    tx::ui::ModalScript script;
    Save(script);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_TRUE(Doc()->IsStored());
    // The number the second one took is no key of the first one's work.
    first->MDIActivate();
    QApplication::processEvents();
    ASSERT_EQ(Window(), first);
    EXPECT_EQ(Showing(), firstShown);
    Save(script);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Showing(), firstShown);
}

// With numbering at creation a quote reserves its number when it is made and keeps it at its
// save; when another workstation has used that number meanwhile, the user chooses the next one
// or keeps the quote unsaved.
TEST_F(EntryWindowTest, AQuoteNumberedAtCreationKeepsItsNumberOrAsksForTheNext) {
    CSociete company;
    ASSERT_GE(company.ReadSociete(), 0);
    company.Rec().SetNumeroteAvantClient(1);
    ASSERT_GE(company.Update(), 0);
    struct Case {
        bool taken; // another workstation saved a quote with the reserved number
        int answer; // to the question 5571
        int offset; // the quote's number, from the reserved one; -1: not saved
    };
    const Case cases[] = {{false, 0, 0}, {true, IDYES, 1}, {true, IDNO, -1}};
    for (const Case& c : cases) {
        Command(6218);
        ASSERT_NE(Doc(), nullptr);
        const sNumeroPiece reserved = Doc()->GetReservedNumber();
        ASSERT_NE(reserved.numero, 0) << "reserved at creation";
        ChooseParty("C0001");
        AddLine("QUINC001", "1");
        if (c.taken) {
            CPiece other;
            other.InitBuffer();
            sPieceKey key;
            key.type = kDevis;
            std::memcpy(key.prefixe, reserved.prefixe, sizeof key.prefixe);
            key.numero = reserved.numero;
            std::memcpy(other.GetBuffer(), &key, sizeof key);
            ASSERT_GE(other.GDataTable::Insert(), 0);
        }
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDYES, "nregistrer");
        if (c.taken)
            script.ExpectMessageBox(c.answer, "existe d\xE9j\xE0");
        Command(57603);
        EXPECT_EQ(script.Verify(), "") << c.taken << c.answer;
        if (c.offset < 0) {
            EXPECT_FALSE(Doc()->IsStored());
            EXPECT_TRUE(Doc()->IsModified());
            Doc()->SetModifiedFlag(FALSE);
        } else {
            ASSERT_TRUE(Doc()->IsStored());
            EXPECT_EQ(int32_t(Doc()->Stocke().Key().numero), reserved.numero + c.offset);
        }
        CloseWindow();
    }
}

TEST_F(EntryWindowTest, TheInvoicesListOpensItsRowsInTheDocumentWindow) {
    EnterInvoice();
    tx::ui::ModalScript script;
    Save(script);
    const sPieceKey key = Doc()->Stocke().Key();
    CloseWindow();
    Command(6217); // Ventes > Factures
    CMDIChildWnd* list = m_app->GetMainFrame()->MDIGetActive();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(Window(), nullptr) << "the list is in front";
    list->GetActiveView()->SendMessage(WM_COMMAND, 5581); // the row opened
    QApplication::processEvents();
    ASSERT_NE(Doc(), nullptr);
    EXPECT_TRUE(Doc()->IsSamePiece(key));
    EXPECT_EQ(script.Verify(), "");
}

// "Imprimer..." goes through the document print dialog; a new document is saved first, so
// that the preview shows it with the number it took.
TEST_F(EntryWindowTest, ThePrintSavesTheNewDocumentAndPreviewsIt) {
    EnterInvoice();
    CFactureDoc* doc = Doc();
    ASSERT_NE(doc, nullptr);
    tx::ui::ModalScript script;
    script.ExpectDialog(CDlgPrintPieces::kTemplate, tx::print::IDC_PREVIEW);
    Command(57607);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(doc->IsStored());
    EXPECT_FALSE(doc->IsModified());
    ExpectPreviewInFront(*doc);
}

// "Aperçu avant impression" goes straight to the preview of the document, saved first, with
// no dialog on the way.
TEST_F(EntryWindowTest, ThePrintPreviewShowsTheDocumentWithoutADialog) {
    EnterInvoice();
    CFactureDoc* doc = Doc();
    ASSERT_NE(doc, nullptr);
    tx::ui::ModalScript script;
    Command(57609);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(doc->IsStored());
    ExpectPreviewInFront(*doc);
    // While the preview is in front the status bar shows its page and scale; once it closed,
    // no more.
    CStatusBar* bar = m_app->GetMainFrame()->GetMessageBar();
    ASSERT_NE(bar, nullptr);
    const int page = bar->CommandToIndex(CTarlenAPView::kPanePage);
    ASSERT_GE(page, 0);
    EXPECT_EQ(bar->GetPaneText(page), "Page 1 / 1");
    EXPECT_GE(bar->CommandToIndex(CTarlenAPView::kPaneScale), 0);
    // The document's window taken in front: the preview's panes go; the preview taken again:
    // they are back.
    CMDIChildWnd* preview = m_app->GetMainFrame()->MDIGetActive();
    ASSERT_FALSE(doc->GetViews().empty());
    m_app->GetMainFrame()->MDIActivate(doc->GetViews().front()->GetParentFrame());
    QApplication::processEvents();
    EXPECT_NE(Window(), nullptr) << "the document is in front";
    EXPECT_LT(bar->CommandToIndex(CTarlenAPView::kPanePage), 0);
    EXPECT_LT(bar->CommandToIndex(CTarlenAPView::kPaneScale), 0);
    m_app->GetMainFrame()->MDIActivate(preview);
    QApplication::processEvents();
    EXPECT_GE(bar->CommandToIndex(CTarlenAPView::kPaneScale), 0);
    EXPECT_EQ(bar->GetPaneText(bar->CommandToIndex(CTarlenAPView::kPanePage)), "Page 1 / 1");
    m_app->GetMainFrame()->MDIGetActive()->SendMessage(WM_CLOSE);
    EXPECT_LT(bar->CommandToIndex(CTarlenAPView::kPanePage), 0);
    EXPECT_LT(bar->CommandToIndex(CTarlenAPView::kPaneScale), 0);
}

TEST_F(EntryWindowTest, ASaveIsRefusedWhileAnotherWorkstationHoldsTheDocument) {
    EnterInvoice();
    {
        tx::ui::ModalScript script;
        Save(script);
        ASSERT_EQ(script.Verify(), "");
    }
    const sPieceKey key = Doc()->Stocke().Key();
    const int32_t pos = CPiece().GetEqualPiece(key);
    CloseWindow();
    ChildProcess other([pos](const std::function<void()>& ready) {
        setsid();
        CPiece pieces;
        if (pieces.IsPieceLocked(nullptr, pos, false, false))
            return 1;
        ready();
        WaitToBeKilled();
    });
    ASSERT_TRUE(other.WaitReady());
    // Opened where the user does not go through the list's check (from another window).
    ASSERT_NE(m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Piece)
                  ->OpenDocumentFile(reinterpret_cast<const char*>(&key)),
              nullptr);
    QApplication::processEvents();
    AddLine("QUINC003", "1");
    ASSERT_TRUE(Doc()->IsModified());
    {
        tx::ui::ModalScript script;
        Save(script, "verrouill");
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_TRUE(Doc()->IsModified()) << "the user's work stays in the window";
    CPiece stored;
    ASSERT_GE(stored.GetEqualPiece(key), 0);
    stored.SetKeyRangeLignes(true);
    int lines = 0;
    for (int32_t at = stored.Lignes()->GetFirst(); at >= 0; at = stored.Lignes()->GetNext())
        ++lines;
    EXPECT_EQ(lines, 2) << "the stored document is as it was";

    other.Kill();
    other.Wait();
    tx::ui::ModalScript script;
    Save(script);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(Doc()->IsModified()) << "saved once its holder let it go";
}

// Another station (here another table object) changes a stored document while a window has it
// open: the window's save is refused before it writes anything, the other's change stays and
// the user's work stays in the window; once reopened, the document saves again.
TEST_F(EntryWindowTest, ASaveNeverWritesOverAChangeMadeSinceTheDocumentWasRead) {
    struct Case {
        const char* name;
        bool head, line;
        const char* part;
    };
    for (const Case& c : {Case{"line", false, true, "ailleurs : les lignes"},
                          Case{"head", true, false, "ailleurs : l'en-t\xEAte de"},
                          Case{"both", true, true, "ailleurs : l'en-t\xEAte et les lignes"}}) {
        SCOPED_TRACE(c.name);
        EnterInvoice();
        {
            tx::ui::ModalScript script;
            Save(script);
            ASSERT_EQ(script.Verify(), "");
        }
        const sPieceKey key = Doc()->Stocke().Key();
        const int32_t counter = Counter(tx::documents::kFacture);
        CPiece other;
        ASSERT_GE(other.GetEqualPiece(key), 0);
        if (c.head) {
            other.Rec().SetReference("Chang\xE9 ailleurs");
            ASSERT_GE(other.Update(), 0);
        }
        if (c.line) {
            CLigne lines;
            lines.SetKeyRange(0, &key, sizeof key, nullptr, 0);
            ASSERT_GE(lines.GetFirst(), 0);
            lines.Rec().SetQuantite(7);
            ASSERT_GE(lines.Update(), 0);
        }
        AddLine("QUINC003", "1");
        {
            tx::ui::ModalScript script;
            script.ExpectMessageBox(IDYES, "nregistrer");
            script.ExpectMessageBox(IDOK, c.part);
            Command(57603);
            EXPECT_EQ(script.Verify(), "");
        }
        ASSERT_NE(Doc(), nullptr);
        EXPECT_TRUE(Doc()->IsModified()) << "the user's work stays in the window";
        EXPECT_EQ(Counter(tx::documents::kFacture), counter);
        CPiece stored;
        ASSERT_GE(stored.GetEqualPiece(key), 0);
        EXPECT_EQ(TexteChamp(stored.Rec().Reference()) == "Chang\xE9 ailleurs", c.head);
        stored.SetKeyRangeLignes(true);
        std::vector<double> quantities;
        for (int32_t at = stored.Lignes()->GetFirst(); at >= 0; at = stored.Lignes()->GetNext())
            quantities.push_back(stored.Lignes()->Rec().Quantite());
        EXPECT_EQ(quantities, (std::vector<double>{c.line ? 7.0 : 2.0, 3.0}))
            << "the other's change is kept, nothing of the refused save written";
        Discard();
        ASSERT_TRUE(m_app->OpenSalesPiece(&key));
        QApplication::processEvents();
        AddLine("QUINC003", "1");
        tx::ui::ModalScript script;
        Save(script);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_FALSE(Doc()->IsModified()) << "reopened, it saves";
        CloseWindow();
    }
}

TEST_F(EntryWindowTest, ANewDocumentDroppedLeavesNoRecordAndNoUsedNumber) {
    const int32_t counter = Counter(tx::documents::kFacture);
    const int64_t documents = Documents();
    EnterInvoice();
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDNO, "Voulez-vous enregistrer la pi");
    CloseWindow();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(Documents(), documents);
    EXPECT_EQ(Counter(tx::documents::kFacture), counter);
    EXPECT_EQ(CPieceTemp().GetNbDatas(true), 0) << "no working copy is left behind";
}

TEST_F(EntryWindowTest, ASaveFailingHalfWayLeavesTheDossierAsItWas) {
    const int32_t counter = Counter(tx::documents::kFacture);
    const int64_t documents = Documents();
    EnterInvoice();
    const Contenu entered = Showing();
    // The lines file refuses every new line, as a full disk would.
    ASSERT_TRUE(RefuseWritesIn(CLigne().GetPathFileName().c_str(), 1818, "INSERT"));
    tx::ui::ModalScript script;
    Save(script, "rien n'a \xE9t\xE9 \xE9"
                 "crit");
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Documents(), documents) << "no document without its lines";
    EXPECT_EQ(Counter(tx::documents::kFacture), counter) << "and no number used";
    ASSERT_NE(Doc(), nullptr);
    EXPECT_FALSE(Doc()->IsStored());
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Showing(), entered) << "the user's work is still in the window";
}

} // namespace
