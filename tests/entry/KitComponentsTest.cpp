// The components of a kit or composite line, opened from the lines tab of the document window in
// the program started on its demonstration dossier: a kit's components edited with the line
// priced at them, put back on Cancel, checked as entered items, the last one removed taking the
// line with it; a composite's fixed list whose weights alone change; a locked document's
// components only shown.
#include "dictionary/rec/Composant.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/StoreRecord.h"

#include "entry/kits/ComposantsForfaitDlg.h"
#include "entry/kits/PieceComposantsDlg.h"
#include "lists/lookup/BrowseDlg.h"
#include "tables/base/ChoiceList.h"
#include "tables/items/CArticle.h"
#include "tables/items/EcoMobilier.h"

#include <QKeyEvent>
#include <QPalette>
#include <QTableWidget>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <tuple>

namespace tx::test {
namespace {

using tx::rec::Ligne;
using Kit = CComposantsForfaitMsg;

constexpr unsigned kCmdFacture = 6212;

// Tests here follow one path: AddKit stores an item with its components, InvoiceOf puts 3 of it on
// a new invoice, Detail works the dialog on that line, then Line, Components and TotalHT read back
// the document's working copy. A fatal assertion inside a helper ends that helper only, and the
// test goes on.
class KitComponentsTest : public EntryFixture {
protected:
    // An item of `kind` (1 composite, 2 kit) sold 20.00, made of 2 x QUINC003 and 1 x QUINC004.
    static void AddKit(const char* code, int kind) {
        // The item goes in before its components, which refer to it by `code` alone.
        CArticle items;
        items.InitBuffer();
        items.Rec().SetCode(code);
        items.Rec().SetDesignation("Kit quincaillerie");
        items.Rec().SetTypeArticle(uint8_t(kind));
        items.Rec().SetPxVenteHT(0, 20);
        ASSERT_GE(items.Insert(), 0);
        // The first element is spelled as a pair so that the list's type can be deduced; the
        // second then needs only braces.
        for (const auto& [item, quantity] : {std::pair{"QUINC003", 2.0}, {"QUINC004", 1.0}})
            Store<tx::rec::Composant>([&](tx::rec::Composant& c) {
                c.SetCodeArticleCompose(code);
                c.SetCodeArticle(item);
                c.SetQuantite(quantity);
            });
    }
    // A new invoice for C0001 holding 3 of `item`.
    void InvoiceOf(const char* item) {
        // The order matters: the command opens the document, the party is chosen on it, and only
        // then is the line typed. With 3 kits the line holds 6 x QUINC003 and 3 x QUINC004.
        Command(kCmdFacture);
        ASSERT_NE(Doc(), nullptr);
        ChooseParty("C0001");
        AddLine(item, "3");
        ASSERT_EQ(Grid().GetRowCount(), 1);
    }
    // Returns a copy of the record behind a grid row, so the bytes stay valid after the table
    // object is gone and don't follow later changes: call it again after an edit. The check is not
    // a fatal one because a function returning a value can't use those.
    std::vector<unsigned char> Line(int row) const {
        CLigneTemp lines;
        EXPECT_GE(lines.RePos(Grid().GetRowPosition(row)), 0) << "row " << row;
        return std::vector<unsigned char>(lines.GetBuffer(),
                                          lines.GetBuffer() + lines.GetSizeBuffer());
    }
    // The components of the first line: item, quantity, unit price, weight unit.
    using Component = std::tuple<std::string, double, double, int>;
    std::vector<Component> Components() const {
        const std::vector<unsigned char> line = Line(0);
        CLigneCompTemp components;
        std::vector<Component> found;
        for (int32_t pos = components.GetFirstForLigne(line.data()); pos >= 0;
             pos = components.GetNext()) {
            const tx::rec::LigneComp c = components.Rec();
            found.emplace_back(c.CodeArticle(), c.Quantite(), c.PrixUnitaireHT(), c.UnitePoids());
        }
        return found;
    }
    // The composite detail command on the first line, the dialog of `templateId` worked by
    // `act`.
    void Detail(UINT templateId, const std::function<int(CWnd&)>& act) {
        // The command acts on the focused line, hence the focus first. The script must be in place
        // before the command is sent, as the dialog is worked while that call is running. `act`
        // returns the button the dialog is closed with.
        Grid().SetFocusLine(0);
        tx::ui::ModalScript script;
        script.ExpectDialog(templateId, act);
        Tab<CFactureView>()->OnCmdMsg(CFactureView::kCmdDetailCompose, CN_COMMAND, nullptr,
                                      nullptr);
        // Lets events still queued after the dialog run before the test reads the grid or the
        // totals.
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
    }
    // The total as the document keeps it while lines change, with no recalculation asked for here.
    double TotalHT() const { return Doc()->Copie().Rec().TotalHT(); }
    // The document's total excluding tax added up again from its lines.
    double TotalHTFromScratch() const {
        // CalcTotaux writes into the header of the working copy itself. The header's bytes are
        // saved first and put back once the total is read, so that comparing with TotalHT leaves
        // the document unchanged.
        CPieceTemp& copie = Doc()->Copie();
        const std::vector<unsigned char> header(copie.GetBuffer(),
                                                copie.GetBuffer() + copie.GetSizeBuffer());
        copie.CalcTotaux(false);
        const double total = copie.Rec().TotalHT();
        std::copy(header.begin(), header.end(), copie.GetBuffer());
        return total;
    }
    // Reads the company's record before changing it, so that the fields `change` doesn't touch are
    // written back as they were.
    static void SetCompany(const std::function<void(CSociete&)>& change) {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        change(company);
        ASSERT_GE(company.Update(), 0);
    }
};

TEST_F(KitComponentsTest, AKitsComponentsEditedPriceItsLineToTheCent) {
    AddKit("KIT01", 2);
    InvoiceOf("KIT01");
    // Component quantities are for the whole line, not for one kit: 3 kits x 2 = 6.
    EXPECT_EQ(std::get<1>(Components()[0]), 6.0);
    Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = static_cast<CComposantsForfaitDlg&>(wnd);
        EXPECT_NE(dialog.GetWindowText().find("KIT01"), std::string::npos);
        EGrid& grid = dialog.GetGrille();
        EXPECT_EQ(grid.GetRowCount(), 2);
        // Row 0 goes from 6 to 3 pieces; row 1 keeps its 3 (3 kits x 1) and only changes price.
        TypeCell(grid, 0, Kit::kColQuantite, "3");
        TypeCell(grid, 0, Kit::kColPrixHT, "7.45");
        TypeCell(grid, 1, Kit::kColPrixHT, "11.27");
        return IDOK;
    });
    // 3 x 7.45 + 3 x 11.27 = 56.16 for 3 kits: 18.72 each.
    const std::vector<unsigned char> record = Line(0);
    // Ligne reads in place from a non-const pointer, so the cast is needed and `record` must
    // outlive `line`. Nothing is written through it.
    const Ligne line(const_cast<unsigned char*>(record.data()));
    EXPECT_NEAR(line.PrixUnitaireHT(), 18.72, 1e-9);
    EXPECT_NEAR(line.MontantNetHT(), 56.16, 1e-9);
    EXPECT_NEAR(TotalHT(), 56.16, 1e-9);
    // The total kept up by the dialog must equal the one added up again from the lines.
    EXPECT_NEAR(TotalHTFromScratch(), TotalHT(), 1e-9);
    EXPECT_EQ(std::get<1>(Components()[0]), 3.0);
    EXPECT_TRUE(Doc()->IsModified());
}

TEST_F(KitComponentsTest, CancelPutsBackTheComponentsAsTheyWere) {
    AddKit("KIT01", 2);
    InvoiceOf("KIT01");
    // Taken before the dialog opens; the comparison at the end covers item, quantity, price and
    // weight unit together.
    const std::vector<Component> before = Components();
    const double total = TotalHT();
    Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = static_cast<CComposantsForfaitDlg&>(wnd);
        EGrid& grid = dialog.GetGrille();
        TypeCell(grid, 0, Kit::kColQuantite, "9");
        // The row numbered GetRowCount() is the new line: with 2 components, typing in row 2
        // starts a third.
        TypeCell(grid, grid.GetRowCount(), Kit::kColArticle, "QUINC005");
        // Writes the new line, so Cancel has a stored component to undo and not just a cell being
        // typed.
        EXPECT_TRUE(grid.SaveCurrent());
        EXPECT_EQ(grid.GetRowCount(), 3);
        // The delete command removes the focused line, here QUINC004. Cancel thus has a changed,
        // an added and a removed component to restore.
        grid.SetFocusLine(1);
        dialog.SendMessage(WM_COMMAND, CComposantsForfaitDlg::kCmdSupprimer);
        EXPECT_EQ(grid.GetRowCount(), 2);
        return IDCANCEL;
    });
    EXPECT_EQ(Components(), before);
    EXPECT_NEAR(TotalHT(), total, 1e-9);
}

TEST_F(KitComponentsTest, AComponentIsCheckedAsAnEnteredItem) {
    AddKit("KIT01", 2);
    AddKit("KIT02", 2);
    // Each case gives the item typed, three company settings, the answer to the message box, part
    // of its text and whether the line gets written. KIT02, itself a kit, is refused. For
    // OUTIL009, `warn` with `forbid` refuses outright; `warn` alone asks, and the answer decides;
    // `alert` without `warn` only informs, and the line is written even with `forbid` set.
    const struct {
        const char* item;
        bool warn, alert, forbid;
        int answer;
        const char* message;
        bool written;
    } cases[] = {
        {"KIT02", true, false, false, IDOK, "de type  'Compos", false},
        // No stock at all in the demonstration dossier.
        {"OUTIL009", true, false, true, IDOK, "supprimer la ligne", false},
        {"OUTIL009", true, false, false, IDNO, "en rupture de stock", false},
        {"OUTIL009", true, false, false, IDYES, "en rupture de stock", true},
        {"OUTIL009", false, true, true, IDOK, "stock d'alerte", true},
    };
    // The stock is watched once the kit line itself was entered.
    InvoiceOf("KIT01");
    for (const auto& c : cases) {
        // Stored before the dialog is opened, so each case runs under its own settings.
        SetCompany([&](CSociete& company) {
            company.Rec().SetControleRuptureStock(c.warn);
            // These two settings are set as single bytes at fixed places in the record's buffer,
            // so they depend on its layout staying the same.
            company.GetBuffer()[3907] = c.alert;
            company.GetBuffer()[3551] = c.forbid;
        });
        Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
            EGrid& grid = static_cast<CComposantsForfaitDlg&>(wnd).GetGrille();
            TypeCell(grid, grid.GetRowCount(), Kit::kColArticle, c.item);
            // Set up between typing and saving: the message is expected from SaveCurrent, while
            // the script of the outer dialog is still running.
            tx::ui::ModalScript check;
            check.ExpectMessageBox(c.answer, c.message);
            EXPECT_EQ(grid.SaveCurrent(), c.written) << c.item << " " << c.answer;
            EXPECT_EQ(check.Verify(), "") << c.item << " " << c.answer;
            // After a refusal the focus is still on the new row, where the entry can be corrected;
            // once written, the line is no longer the new row.
            EXPECT_EQ(grid.GetFocus() == EGrid::kNewRow, !c.written) << "a refused line stays";
            // `item` is a plain character pointer: the std::string makes this compare the text and
            // not the addresses.
            if (c.item == std::string("KIT02")) {
                QWidget* table = grid.GetWidget();
                EXPECT_EQ(table->window()->focusWidget(), table) << "the focus is back on the grid";
            }
            return IDCANCEL;
        });
        // Holds for the last two cases as well, where the component had been written. Each case
        // therefore starts again from two components.
        EXPECT_EQ(Components().size(), 2u) << "Cancel leaves the kit as it was";
    }
}

TEST_F(KitComponentsTest, APurchaseTakesOnlyPurchasableComponents) {
    AddKit("KIT01", 2);
    {
        CArticle items;
        ASSERT_GE(items.GetEqualCode("QUINC005"), 0);
        // With this option at 0 the purchase order refuses QUINC005; QUINC004 is left as it is and
        // gets accepted.
        items.Rec().SetOption(0, 0);
        ASSERT_GE(items.Update(), 0);
    }
    OpenNewDocument(tx::documents::kCommandeFournisseur, "F0001");
    ASSERT_NE(Doc(), nullptr);
    // A kit line is never typed on a purchase: one of this order's line records, made here.
    std::vector<unsigned char> record(Ligne::kBufferLength);
    // `line` is a view on `record`: the setters below fill the bytes handed to the dialog. Type,
    // prefix and number are taken from the open order so that the line belongs to it.
    Ligne line(record.data());
    const tx::rec::Piece order = Doc()->Copie().Rec();
    line.SetTypePiece(order.TypePiece());
    line.SetPrefixe(order.Prefixe());
    line.SetNumero(order.Numero());
    line.SetNumLigne(1);
    line.SetCodeArticle("KIT01");
    // Built directly and not through Detail, which needs a line in the grid.
    CComposantsForfaitDlg kit(*Doc(), record.data(), Tab<CFactureView>());
    tx::ui::ModalScript script;
    script.ExpectDialog(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        EGrid& grid = static_cast<CComposantsForfaitDlg&>(wnd).GetGrille();
        for (const auto& [item, message] :
             {std::pair{"QUINC005", "non facturable pour l'achat"}, std::pair{"QUINC004", ""}}) {
            TypeCell(grid, grid.GetRowCount(), Kit::kColArticle, item);
            tx::ui::ModalScript check;
            if (*message != 0)
                check.ExpectMessageBox(IDOK, message);
            // An empty message in the list stands for an accepted item: no box is expected and the
            // save must succeed.
            EXPECT_EQ(grid.SaveCurrent(), *message == 0) << item;
            EXPECT_EQ(check.Verify(), "") << item;
            // The refused line is still being edited; it is given up so that the next item is
            // typed on a fresh new row.
            if (*message != 0)
                grid.OnCancel();
        }
        // Only QUINC004 counts. The grid began empty, since the line made above has no components
        // of its own.
        EXPECT_EQ(grid.GetRowCount(), 1);
        return IDCANCEL;
    });
    kit.DoModal();
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(KitComponentsTest, AKitsFurnitureContributionIsItsComponents) {
    AddKit("KIT01", 2);
    // A furniture scale of 1.50 a unit on both components.
    constexpr int16_t kScale = 77;
    {
        // Stored in the order of their links: the amount, the scale naming it by code, then the
        // items naming the scale. All of it precedes the invoice, whose line must already carry
        // the contribution when entered.
        CBaremeEcoMobilier amounts;
        amounts.InitBuffer();
        amounts.Rec().SetCodeBareme("B77");
        amounts.Rec().SetMontantBareme(1.5);
        ASSERT_GE(amounts.Insert(), 0);
        CEcoMobilier scales;
        scales.InitBuffer();
        scales.Rec().SetCodeEcoMobilier(kScale);
        scales.Rec().SetCodeEco("MEUBLE");
        scales.Rec().SetCodeBareme("B77");
        ASSERT_GE(scales.Insert(), 0);
        CArticle items;
        for (const char* code : {"QUINC003", "QUINC004"}) {
            ASSERT_GE(items.GetEqualCode(code), 0);
            items.Rec().SetCodeEcoMobilier(kScale);
            ASSERT_GE(items.Update(), 0);
        }
    }
    InvoiceOf("KIT01");
    // Reads the line again at each call, so that it can be used before and after the edit. The
    // line keeps the contribution per kit: 4.50 x 3 kits = 13.50.
    const auto contribution = [&] {
        std::vector<unsigned char> record = Line(0);
        const Ligne line(record.data());
        return line.EcoMobilierUnitaireHT() * line.Quantite();
    };
    // 3 kits of 2 x QUINC003 and 1 x QUINC004: 9 units at 1.50.
    EXPECT_NEAR(contribution(), 13.5, 1e-9);
    Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        EGrid& grid = static_cast<CComposantsForfaitDlg&>(wnd).GetGrille();
        // QUINC003 drops from 6 to 3 pieces, leaving 3 + 3 = 6 units at 1.50: 9.00 for the line.
        TypeCell(grid, 0, Kit::kColQuantite, "3");
        TypeCell(grid, 0, Kit::kColPrixHT, "1");
        return IDOK;
    });
    EXPECT_NEAR(contribution(), 9.0, 1e-9);
    CPieceTemp& copie = Doc()->Copie();
    const std::vector<unsigned char> kept(copie.GetBuffer(),
                                          copie.GetBuffer() + copie.GetSizeBuffer());
    // The header splits the contribution over ten amounts, so they are summed. This must be done
    // before CalcTotaux, which rewrites them; the saved header is put back afterwards.
    double total = 0;
    for (int code = 0; code < 10; ++code)
        total += copie.Rec().EcoMobilierHT(code);
    copie.CalcTotaux(false);
    double fromScratch = 0;
    for (int code = 0; code < 10; ++code)
        fromScratch += copie.Rec().EcoMobilierHT(code);
    std::copy(kept.begin(), kept.end(), copie.GetBuffer());
    EXPECT_NEAR(total, 9.0, 1e-9) << "the document's totals follow the line";
    EXPECT_NEAR(fromScratch, total, 1e-9);
}

TEST_F(KitComponentsTest, ItemsPickedInTheListBecomeComponents) {
    AddKit("KIT01", 2);
    InvoiceOf("KIT01");
    std::vector<std::string> picked;
    Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        EGrid& grid = static_cast<CComposantsForfaitDlg&>(wnd).GetGrille();
        {
            // F4 in the code column opens the list.
            tx::ui::ModalScript lookup;
            // This first lookup has its own scope, so its script is gone before the next one is
            // set up. Cancelling picks nothing and leaves the kit's two components.
            lookup.ExpectDialog(IDD_BROWSE, IDCANCEL);
            PressF4(grid, grid.GetRowCount(), Kit::kColArticle);
            EXPECT_EQ(lookup.Verify(), "");
        }
        tx::ui::ModalScript lookup;
        // Must be ready before the typing below, because entering an unknown code is what opens
        // the list.
        lookup.ExpectDialog(IDD_BROWSE, [&](CWnd& list) {
            // The list of the items whose code begins with what was typed: the first two.
            picked = PickItems(list, 2);
            return IDOK;
        });
        // A code that is no item opens the list on it.
        TypeCell(grid, grid.GetRowCount(), Kit::kColArticle, "QUINC00");
        EXPECT_EQ(lookup.Verify(), "");
        // 2 components + 2 picked = 4; a fifth row would mean that the typed code had stayed as a
        // line.
        EXPECT_EQ(grid.GetRowCount(), 4) << "the line typed gave way to the items picked";
        return IDOK;
    });
    // Fatal, because both entries are indexed below.
    ASSERT_EQ(picked.size(), 2u);
    // A search backwards from position 0 can only match at the start: this tests the prefix.
    EXPECT_EQ(picked[0].rfind("QUINC00", 0), 0u) << picked[0];
    std::vector<std::string> codes;
    for (const Component& c : Components())
        codes.push_back(std::get<0>(c));
    // New components are numbered after the others: they follow them.
    EXPECT_EQ(codes, (std::vector<std::string>{"QUINC003", "QUINC004", picked[0], picked[1]}));
}

TEST_F(KitComponentsTest, ACodeThatIsNoItemOpensTheListOnIt) {
    AddKit("KIT01", 2);
    InvoiceOf("KIT01");
    std::string picked;
    Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        EGrid& grid = static_cast<CComposantsForfaitDlg&>(wnd).GetGrille();
        // On the first component and on a new line: the list opens on the code typed, and the
        // item picked there, or none, takes its place.
        const struct {
            int row;
            bool pick;
            int rows;
        } cases[] = {{0, false, 2}, {0, true, 2}, {2, true, 3}};
        // The cases run in order in one dialog, each on the result of the one before: cancelling
        // puts QUINC003 back in row 0, picking replaces it, and picking in row 2, the new line,
        // brings the rows to 3.
        for (const auto& c : cases) {
            tx::ui::ModalScript lookup;
            lookup.ExpectDialog(IDD_BROWSE, [&](CWnd& list) {
                if (!c.pick)
                    return IDCANCEL;
                const std::vector<std::string> codes = PickItems(list, 1);
                // An empty list gives an empty code, which the prefix check after the dialog then
                // reports.
                picked = codes.empty() ? "" : codes.front();
                return IDOK;
            });
            TypeCell(grid, c.row, Kit::kColArticle, "QUINC0");
            EXPECT_EQ(lookup.Verify(), "") << "row " << c.row;
            const std::string code = grid.GetCellText(c.row, Kit::kColArticle).c_str();
            EXPECT_EQ(code, c.pick ? picked : std::string("QUINC003")) << "row " << c.row;
            // The line must be fit to write after a cancelled list too, with its former code back
            // in place.
            EXPECT_TRUE(grid.SaveCurrent()) << "row " << c.row;
            EXPECT_EQ(grid.GetRowCount(), c.rows);
        }
        return IDOK;
    });
    ASSERT_EQ(picked.rfind("QUINC0", 0), 0u) << picked;
    std::vector<std::string> codes;
    for (const Component& c : Components())
        codes.push_back(std::get<0>(c));
    // The same item is picked in both rows, so it appears twice: a kit may hold an item more than
    // once.
    EXPECT_EQ(codes, (std::vector<std::string>{picked, "QUINC004", picked}));
}

TEST_F(KitComponentsTest, TheLastComponentRemovedTakesTheLineWithIt) {
    AddKit("KIT01", 2);
    InvoiceOf("KIT01");
    Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = static_cast<CComposantsForfaitDlg&>(wnd);
        EGrid& grid = dialog.GetGrille();
        // Row 0 is removed each time, as the rows after it move up: 2, 1, 0.
        while (grid.GetRowCount() > 0) {
            grid.SetFocusLine(0);
            dialog.SendMessage(WM_COMMAND, CComposantsForfaitDlg::kCmdSupprimer);
        }
        // Closed with OK: it is confirming an empty kit that removes its line from the invoice.
        return IDOK;
    });
    EXPECT_EQ(Grid().GetRowCount(), 0);
    EXPECT_NEAR(TotalHT(), 0, 1e-9);
    // Counts the whole component table and not one line's records, so nothing may be left behind
    // by the line that went.
    EXPECT_EQ(CLigneCompTemp().GetNbDatas(true), 0);
}

TEST_F(KitComponentsTest, ACompositesListIsFixedAndOnlyItsWeightsChange) {
    AddKit("COMP01", 1);
    InvoiceOf("COMP01");
    const double total = TotalHT();
    // An item of kind 1 opens a different dialog from a kit's, through the same command.
    Detail(CPieceComposantsDlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = static_cast<CPieceComposantsDlg&>(wnd);
        EGrid& grid = dialog.GetGrille();
        EXPECT_EQ(grid.GetRowCount(), 2);
        // The weight unit is not among the columns shown at first, hence the AddCol further down.
        EXPECT_EQ(grid.GetColumns(), (std::vector<uint32_t>{CPieceComposantsDlg::kColArticle,
                                                            CPieceComposantsDlg::kColDesignation,
                                                            CPieceComposantsDlg::kColQuantite}));
        EXPECT_TRUE(grid.SetFocusLine(0));
        // The quantity cell refuses the text, and a refused change must not mark the dialog as
        // modified.
        EXPECT_FALSE(grid.SetCellText(CPieceComposantsDlg::kColQuantite, "7"));
        EXPECT_FALSE(dialog.IsModifie());
        EXPECT_TRUE(grid.AddCol(CPieceComposantsDlg::kColUnitePoids));
        ChoiceList units;
        CSociete::FillComboUnitesPoids(units);
        grid.SetColChoices(CPieceComposantsDlg::kColUnitePoids, units);
        // The second choice of the list; it reaches the component as weight unit 1, checked below.
        EXPECT_TRUE(grid.SetCellText(CPieceComposantsDlg::kColUnitePoids, units.Items()[1].text));
        EXPECT_TRUE(dialog.IsModifie());
        // Unlike in a kit's dialog, closing with Cancel doesn't undo the change: the new weight
        // unit is expected in the line afterwards.
        return IDCANCEL;
    });
    const std::vector<Component> after = Components();
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(std::get<1>(after[0]), 6.0) << "quantities stay";
    EXPECT_EQ(std::get<3>(after[0]), 1) << "the weight unit changed";
    EXPECT_NEAR(TotalHT(), total, 1e-9);
}

TEST_F(KitComponentsTest, ALockedDocumentsComponentsAreOnlyShown) {
    AddKit("KIT01", 2);
    InvoiceOf("KIT01");
    {
        tx::ui::ModalScript save;
        save.ExpectMessageBox(IDYES, "nregistrer");
        Command(57603);
        ASSERT_EQ(save.Verify(), "");
    }
    // Copied out while the document is open, since the window is closed next and the key is needed
    // to find the record and to reopen it.
    const sPieceKey key = Doc()->Stocke().Key();
    CloseWindow();
    {
        // Transferred to a later document: no longer to be changed.
        const int32_t pos = CPiece().GetEqualPiece(key);
        GDataTable stored(tx::rec::Piece::kTable);
        ASSERT_GE(stored.RePos(pos), 0);
        // The Piece is a view on the table's own buffer, so the setter changes the record that
        // Update then writes.
        tx::rec::Piece(stored.GetBuffer()).SetEtatTransfert(1);
        ASSERT_GE(stored.Update(pos), 0);
    }
    // The template is handed the address of the key where a file name would go, so `key` must stay
    // alive during the call.
    ASSERT_NE(m_app->GetDocTemplate(tx::shell::DocTemplateSlot::Piece)
                  ->OpenDocumentFile(reinterpret_cast<const char*>(&key)),
              nullptr);
    QApplication::processEvents();
    ASSERT_NE(Doc(), nullptr);
    // Read after reopening, so that it describes the document now in the window.
    const std::vector<Component> before = Components();
    Detail(CComposantsForfaitDlg::kTemplate, [&](CWnd& wnd) {
        auto& dialog = static_cast<CComposantsForfaitDlg&>(wnd);
        EGrid& grid = dialog.GetGrille();
        EXPECT_EQ(grid.GetRowCount(), 2);
        // The invoice saved took the first component's 6 out of an empty stock: shown in red.
        EXPECT_EQ(dialog.GetStock(), -6);
        EXPECT_EQ(dialog.GetDlgItem(CComposantsForfaitDlg::kStock)
                      ->GetWidget()
                      ->palette()
                      .color(QPalette::WindowText),
                  QColor(255, 0, 0));
        EXPECT_TRUE(grid.IsReadOnly());
        EXPECT_FALSE(grid.SetCellText(Kit::kColQuantite, "1"));
        // Closed with OK and not Cancel, so the unchanged components can't be put down to Cancel
        // restoring them.
        return IDOK;
    });
    EXPECT_EQ(Components(), before);
    EXPECT_FALSE(Doc()->IsModified());
}

} // namespace
} // namespace tx::test
