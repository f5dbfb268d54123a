// The assembly and disassembly of composed items through the program's start on the
// demonstration dossier ("Assemblage / &Désassemblage...", menu Stock): one manufacturing order
// per run, a line per composed item of the selection (simple items passed over) and a component
// line per component moving the other way, each posted into its item's stock; the stock check
// that stops the run before anything is written; the pages' navigation and texts; the dialog the
// items list opens on the composed items selected.
#include "core/Cp1252.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "entry/stock/StockDoc.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPieceWindows.h"
#include "shell/app/InstallPrints.h"
#include "shell/app/InstallStockWizards.h"
#include "stock/assembly/CAssemblageDlg.h"
#include "stock/assembly/CComposantsNonDispo.h"
#include "stock/assembly/CWizAssemblage.h"
#include "stock/assembly/PrintComposants.h"
#include "stock/replenishment/CWizReappro.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CComposant.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CFourn.h"
#include "tables/stats/SArticleStock.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/bound/EEdit.h"

#include <QAbstractButton>
#include <QApplication>

#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kAssemblageCommand = 6175, kItemsList = 5596, kAssembleSelection = 6168;

// (item or component, line number, component rank, quantity, comment)
using Mouvement = std::tuple<std::string, int32_t, int, double, std::string>;

// Each test starts from two kits and their parts: one ZK1 takes 2 ZC1 and 3 ZC2, one ZK2 takes 1
// ZC1. The stock is 5 ZK1, no ZK2, 100 ZC1 and 25 ZC2. The tests drive the wizard or the items
// list through a script of expected dialogs, then read the orders and the stock back from the
// tables.
class AssemblyWizardTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallStockWizards(*m_app);
        tx::shell::InstallPrints(*m_app);
        tx::shell::InstallPieceWindows(*m_app);
        // The PDF files named after a print's title go to the test's folder.
        tx::print::PrintHost host = tx::print::GetPrintHost();
        // The file is named after the title of the print, cleaned of what a file name cannot hold.
        // LigneImprimee opens the list under that same name, so a change of the title must be
        // carried over there.
        host.tempPdfPath = [this](const Chaine& title) {
            Chaine name = title;
            name.MakeValidFileName(true);
            return Chaine((m_folder.string() + "/").c_str()) + name + ".pdf";
        };
        // With no function to choose a path, the PDF goes straight to the path built above and no
        // file dialog has to be scripted.
        host.choosePdfPath = nullptr;
        tx::print::InstallPrintHost(host);
    }
    void TearDown() override {
        CTarlenApp::SetStockWizardCommands(nullptr);
        ProgramListsTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }
    void SetUp() override {
        ProgramListsTest::SetUp();
        // ZK1 and ZK2 are composed items of family ZAF, ZS1 a simple one of the same family.
        const std::tuple<const char*, int, const char*, double> articles[] = {
            {"ZK1", 1, "ZAF", 5},
            {"ZK2", 1, "ZAF", 0},
            {"ZS1", 0, "ZAF", 0},
            {"ZC1", 0, "ZAG", 100},
            {"ZC2", 0, "ZAG", 25}};
        for (const auto& [code, type, famille, stock] : articles) {
            CArticle article;
            article.InitBuffer();
            // The setters on `rec` write into the buffer of `article`, which is what Insert
            // stores; InitBuffer has to come first or it would wipe the values set.
            tx::rec::Article rec = article.Rec();
            rec.SetCode(code);
            rec.SetDesignation(code);
            rec.SetTypeArticle(uint8_t(type));
            rec.SetCodeFam(famille);
            ASSERT_GE(article.Insert(), 0) << code;
            // The item must already be in its table here, since the posting updates the counters
            // of its record. Items starting at zero get no posting at all.
            if (stock != 0)
                EntreStock(code, stock);
        }
        for (const char* code : {"ZAF", "ZAG"}) {
            CFamille famille;
            famille.InitBuffer();
            famille.Rec().SetCodeFam(code);
            ASSERT_GE(famille.Insert(), 0) << code;
        }
        // Kit, component and quantity for one kit. ZC1 serves in both kits, so a run over both
        // takes it twice and shows whether the movements add up.
        const std::tuple<const char*, const char*, double> composants[] = {
            {"ZK1", "ZC1", 2}, {"ZK1", "ZC2", 3}, {"ZK2", "ZC1", 1}};
        for (const auto& [kit, code, quantite] : composants) {
            CComposant composant;
            composant.InitBuffer();
            composant.Rec().SetCodeArticleCompose(kit);
            composant.Rec().SetCodeArticle(code);
            composant.Rec().SetQuantite(quantite);
            ASSERT_GE(composant.Insert(), 0) << kit << code;
        }
    }

    // The stock comes in by a stock entry line in the default warehouse, posted as the stock
    // window posts it (the item's counters and the warehouse's statistics).
    static void EntreStock(const char* code, double quantite) {
        // The line only carries the values to post: it is never inserted, so the stock changes
        // without leaving a document line behind that a test could later read.
        CLigne lignes;
        lignes.InitBuffer();
        tx::rec::Ligne ligne = lignes.Rec();
        ligne.SetTypePiece(tx::documents::kEntreeStock);
        ligne.SetTypeLigne(CLigne::kArticle);
        ligne.SetCodeArticle(code);
        ligne.SetCodeDepot(AppTables::Get().DepotDefaut().c_str());
        EDate today;
        today.Today();
        ligne.SetDateLigne(today);
        ligne.SetQuantite(quantite);
        tx::stats::SArticleStock stock;
        ASSERT_TRUE(stock.MajStatsLigne(ligne, true)) << code;
    }
    static void Click(CWnd& page, int id) {
        CWnd* item = page.GetDlgItem(id);
        // ASSERT_NE leaves this helper only, not the test that called it: the failure is recorded
        // and the test goes on with its next step.
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
        QApplication::processEvents();
    }
    // A value typed into the edit, then the edit left; a '.' stands for the decimal separator
    // the edit shows.
    static void Type(CWnd& page, int id, const char* text) {
        auto* edit = dynamic_cast<EEdit*>(page.GetDlgItem(id));
        ASSERT_NE(edit, nullptr) << id;
        const std::string shown = edit->GetWindowText().c_str();
        std::string value = text;
        // The separator is taken from the second character shown, which supposes one digit in
        // front of it: an edit showing "0,00" turns "1.5" into "1,5". A text without a point is
        // typed as it stands.
        if (const size_t point = value.find('.'); point != std::string::npos && shown.size() > 1)
            value[point] = shown[1];
        edit->SetWindowText(value.c_str());
        // Setting the text does not leave the field, so the check made on leaving it is run by
        // hand; it must accept the value before the test goes on.
        EXPECT_TRUE(edit->ValidateOnLeave(nullptr)) << id;
        QApplication::processEvents();
    }
    // Window texts are Windows-1252 while the literals of this file are UTF-8; without the
    // conversion every accented text would differ.
    static std::string Texte(CWnd& page, int id) {
        return tx::core::Cp1252ToUtf8(page.GetDlgItemText(id).c_str());
    }
    static UINT Active(CWizAssemblage& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    static bool Next(CWizAssemblage& sheet) { return sheet.GetWizardButtons() & PSWIZB_NEXT; }
    // Gives the record's position in the item table, the value the range fields and the list's
    // rows work with; it is negative when the code is not found.
    static int32_t Article(const char* code) { return CArticle().GetEqualCode(code); }
    // A new CArticle reads the record again at each call, so the value is the one stored after the
    // run and not one kept in an earlier buffer.
    static double Stock(const char* code) {
        CArticle article;
        EXPECT_GE(article.GetEqualCode(code), 0) << code;
        return article.Rec().StockReel();
    }
    // The operation, then the range of item codes or families, then the quantity and the
    // comment: the summary page is shown.
    static void Choisit(CWizAssemblage& sheet, bool assemblage, int selection, const char* de,
                        const char* a, const char* quantite) {
        // Assembling is the choice the wizard opens on, so only the other one is clicked. A test
        // that has already switched to dismantling must switch back itself before it asks for an
        // assembly here.
        if (!assemblage)
            Click(sheet.m_page1, CWizAssemblage2::kDesassemblage);
        Click(sheet.m_page1, selection);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        // Only the item and family selections pass through a range page here. With kTous neither
        // branch applies, and the first Next must already have led to the operation page.
        if (selection == CWizAssemblage2::kArticles) {
            EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_ARTICLES));
            sheet.m_articleDe.SetData(Article(de));
            sheet.m_articleA.SetData(Article(a));
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        } else if (selection == CWizAssemblage2::kFamilles) {
            EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_FAMILLES));
            const std::string key = KeyText(de, 9);
            // The family is looked up by its key in the field's own table, and the position found
            // is given to both ends of the range: a run by family covers exactly one family.
            sheet.m_familleDe.GetTable()->GetEqual(0, key.data(), int(key.size()));
            sheet.m_familleDe.SetData(sheet.m_familleDe.GetTable()->GetCurrent());
            sheet.m_familleA.SetData(sheet.m_familleDe.GetTable()->GetCurrent());
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        }
        EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_OPERATION));
        Type(sheet.m_operation, CWizAssemblage6::kQuantite, quantite);
        Type(sheet.m_operation, CWizAssemblage6::kCommentaire, "Atelier");
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_FIN));
    }
    // `act` works the wizard while it is open, and `after` queues what must appear once it is
    // finished, in that order. The wizard's expectation is therefore set before `after` is called.
    // Run returns only when everything has been answered, so the result of Verify covers the whole
    // run, and the references captured stay valid meanwhile.
    std::string RunWizard(std::function<int(CWizAssemblage&)> act,
                          std::function<void(ModalScript&)> after) {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kAssemblageTitre,
                            [&](CWnd& w) { return act(dynamic_cast<CWizAssemblage&>(w)); });
        after(script);
        Run(kAssemblageCommand);
        return script.Verify();
    }
    // The stock and the quantity to order on the printed list's line of `code`, as printed;
    // empty when the list has no such line.
    std::pair<std::string, std::string> LigneImprimee(const char* code) const {
        const std::string text =
            tx::test::PdfText(m_folder / "Aperçu des articles stock indisponibles.pdf");
        std::istringstream lignes(text);
        for (std::string ligne; std::getline(lignes, ligne);) {
            // The line is cut at blanks and its last two words are taken as the stock and the
            // quantity to order, whatever stands between them and the code. This holds as long as
            // neither number is printed with a blank inside. Fewer than three words means the line
            // does not carry the code and both numbers.
            std::istringstream mots(ligne);
            std::vector<std::string> jetons{std::istream_iterator<std::string>(mots), {}};
            if (jetons.size() >= 3 && jetons.front() == code)
                return {jetons[jetons.size() - 2], jetons.back()};
        }
        return {};
    }
    // The expected numbers go through the report's own formatter, so the tests need not know which
    // decimal separator is printed: 25 and 2 are compared as the list would write them.
    static std::pair<std::string, std::string> Quantites(double stock, double aCommander) {
        return {tx::report::FormatNumber(stock, 2, false),
                tx::report::FormatNumber(aCommander, 2, false)};
    }
    // The manufacturing orders, each as its lines and component lines in key order.
    static std::vector<std::vector<Mouvement>> Ordres() {
        std::vector<std::vector<Mouvement>> ordres;
        CPiece pieces;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            // The dossier holds documents of other types too, so only manufacturing orders are
            // kept. One inner list per order also lets a comparison show that a run made a single
            // order.
            if (pieces.Rec().TypePiece() != tx::documents::kOrdreFabrication)
                continue;
            auto& ordre = ordres.emplace_back();
            CLigne lignes;
            // The document record begins with its key, and the keys of its lines begin with the
            // same bytes. Taking those bytes as the range limits the walk to the lines of this one
            // document.
            lignes.SetKeyRange(0, pieces.GetBuffer(), int(sizeof(sPieceKey)), nullptr, 0);
            for (int32_t l = lignes.GetFirst(); l >= 0; l = lignes.GetNext()) {
                const tx::rec::Ligne r = lignes.Rec();
                // Rank 0 marks an item line; component lines carry their own rank, and the number
                // of the item line they belong to.
                ordre.emplace_back(std::string(TexteChampZ(r.CodeArticle())), r.NumLigne(), 0,
                                   r.Quantite(), std::string(TexteChampZ(r.LibelleMouvement())));
            }
            CLigneComp comps;
            comps.SetKeyRange(0, pieces.GetBuffer(), int(sizeof(sPieceKey)), nullptr, 0);
            // The component lines are added after all the item lines of the order, so expected
            // lists name the kits first, then the components by line number and rank.
            for (int32_t c = comps.GetFirst(); c >= 0; c = comps.GetNext()) {
                const tx::rec::LigneComp r = comps.Rec();
                ordre.emplace_back(std::string(TexteChampZ(r.CodeArticle())), r.NumLigne(),
                                   r.NumComposant(), r.Quantite(),
                                   std::string(TexteChampZ(r.LibelleMouvement())));
            }
        }
        return ordres;
    }
};

TEST_F(AssemblyWizardTest, AssemblingTenKitsMovesTheComponentsOutAndTheKitsIn) {
    EXPECT_EQ(RunWizard(
                  [](CWizAssemblage& sheet) {
                      // The range from ZK1 to ZS1 also takes in ZS1, a simple item, which must
                      // give neither a line nor a share in the count of the final message.
                      Choisit(sheet, true, CWizAssemblage2::kArticles, "ZK1", "ZS1", "10");
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) {
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      s.ExpectMessageBox(IDOK, tx::core::Utf8ToCp1252Lossy(
                                                   "2 Article(s) Composé(s) ont été assemblés"));
                  }),
              "");
    // For 10 of each kit, ZK1 takes 10 x 2 = 20 ZC1 and 10 x 3 = 30 ZC2, and ZK2 takes 10 x 1 = 10
    // ZC1. Kits come in with a plus sign and components go out with a minus sign.
    const std::vector<std::vector<Mouvement>> attendus{{
        {"ZK1", 1, 0, 10, "Atelier"},
        {"ZK2", 2, 0, 10, "Atelier"},
        {"ZC1", 1, 1, -20, "Atelier"},
        {"ZC2", 1, 2, -30, "Atelier"},
        {"ZC1", 2, 1, -10, "Atelier"},
    }};
    EXPECT_EQ(Ordres(), attendus);
    // ZC1 falls from 100 by 20 and 10 to 70. ZC2 falls from 25 by 30 to -5: a run made without the
    // stock check may take a stock below zero.
    const std::pair<const char*, double> stocks[] = {
        {"ZK1", 15}, {"ZK2", 10}, {"ZS1", 0}, {"ZC1", 70}, {"ZC2", -5}};
    for (const auto& [code, stock] : stocks)
        EXPECT_DOUBLE_EQ(Stock(code), stock) << code;
    // Deleting the order gives every item its stock back.
    CPiece ordre;
    // The loop stops with the order as the current record, which is the one DeleteOne then
    // removes.
    for (int32_t pos = ordre.GetFirst(); pos >= 0; pos = ordre.GetNext())
        if (ordre.Rec().TypePiece() == tx::documents::kOrdreFabrication)
            break;
    ASSERT_TRUE(ordre.DeleteOne());
    const std::pair<const char*, double> avant[] = {
        {"ZK1", 5}, {"ZK2", 0}, {"ZC1", 100}, {"ZC2", 25}};
    for (const auto& [code, stock] : avant)
        EXPECT_DOUBLE_EQ(Stock(code), stock) << code;
}

TEST_F(AssemblyWizardTest, DisassemblingAFamilyBreaksItsComposedItemsOnly) {
    EXPECT_EQ(RunWizard(
                  [](CWizAssemblage& sheet) {
                      // ZS1 belongs to ZAF as well, but being simple it cannot be broken up. The
                      // message and the order therefore count two items, not three.
                      Choisit(sheet, false, CWizAssemblage2::kFamilles, "ZAF", "ZAF", "2");
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) {
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      s.ExpectMessageBox(IDOK, tx::core::Utf8ToCp1252Lossy(
                                                   "2 Article(s) Composé(s) ont été désassemblés"));
                  }),
              "");
    // Dismantling turns the signs round: 2 of each kit go out, and 2 x 2 = 4 ZC1, 2 x 3 = 6 ZC2
    // and 2 x 1 = 2 ZC1 come in.
    const std::vector<std::vector<Mouvement>> attendus{{
        {"ZK1", 1, 0, -2, "Atelier"},
        {"ZK2", 2, 0, -2, "Atelier"},
        {"ZC1", 1, 1, 4, "Atelier"},
        {"ZC2", 1, 2, 6, "Atelier"},
        {"ZC1", 2, 1, 2, "Atelier"},
    }};
    EXPECT_EQ(Ordres(), attendus);
    // 5 less 2 leaves 3 kits, and ZC1 rises from 100 by 4 and 2 to 106.
    EXPECT_DOUBLE_EQ(Stock("ZK1"), 3);
    EXPECT_DOUBLE_EQ(Stock("ZC1"), 106);
}

// With the check on, a component short of stock stops the run before anything is written, no
// number taken, whatever the user does with the list; the check's choice is kept for the next
// run only once Finish was pressed.
TEST_F(AssemblyWizardTest, AShortComponentStopsTheRunAndNothingIsWritten) {
    ERegValue controle(ERegKey(kRegAppUser, "Assemblage"), "Controle");
    // The wizard takes the state of its check box from this value. Starting from 0 makes the
    // single click below switch the check on, whatever was kept before.
    controle.Set(0);
    EXPECT_EQ(RunWizard(
                  [](CWizAssemblage& sheet) {
                      // 9 is the smallest number of kits that fails: 8 would need 24 of the 25 ZC2
                      // in stock.
                      Choisit(sheet, true, CWizAssemblage2::kArticles, "ZK1", "ZK1", "9");
                      // Choisit stops on the summary, so the test goes one page back to tick the
                      // check and then forward again, which also shows that the summary is rebuilt
                      // from the new choice.
                      EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                      Click(sheet.m_operation, CWizAssemblage6::kControle);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Texte(sheet.m_fin, CWizAssemblage8::kLigne3),
                                "Contrôler la disponibilité des articles composants");
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) {
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      s.ExpectDialog(CComposantsNonDispo::kTemplate, IDCANCEL);
                  }),
              "");
    // The kept setting and the missing order are checked side by side: Finish saves the choice
    // even though the run stops afterwards.
    EXPECT_TRUE(Ordres().empty());
    EXPECT_DOUBLE_EQ(Stock("ZC2"), 25);
    EXPECT_TRUE(controle.GetBool(false));
    // Cancelled, the wizard keeps nothing of what was chosen.
    EXPECT_EQ(RunWizard(
                  [](CWizAssemblage& sheet) {
                      // The box now opens ticked, from the value just kept, so the click below
                      // clears it. As the wizard is cancelled, the kept value must still be on
                      // afterwards.
                      Choisit(sheet, true, CWizAssemblage2::kTous, "", "", "1");
                      EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                      Click(sheet.m_operation, CWizAssemblage6::kControle);
                      return int(IDCANCEL);
                  },
                  [](ModalScript&) {}),
              "");
    EXPECT_TRUE(controle.GetBool(false));
}

// The list of what an assembly lacks, printed: ZC2 alone (25 in stock for 27; ZC1 has 100 for
// 18), with the 2 to order. A disassembly short of composed items asks whether to print them.
TEST_F(AssemblyWizardTest, TheUnavailableComponentsPrintWithTheirStockAndTheQuantityToOrder) {
    // The check is on from the start, so the runs of this test can go straight to Finish without
    // touching the box.
    ERegValue(ERegKey(kRegAppUser, "Assemblage"), "Controle").Set(1);
    const auto avecControle = [](bool assemblage, const char* quantite) {
        // The inner function copies the operation and the quantity, because it is called after
        // avecControle has returned.
        return [=](CWizAssemblage& sheet) {
            Choisit(sheet, assemblage, CWizAssemblage2::kArticles, "ZK1", "ZK1", quantite);
            EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
            return int(ID_WIZFINISH);
        };
    };
    EXPECT_EQ(
        RunWizard(
            avecControle(true, "9"),
            [](ModalScript& s) {
                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                s.ExpectDialog(CComposantsNonDispo::kTemplate, [](CWnd& choix) {
                    // The print is the choice the dialog opens on.
                    CWnd* imprimer = choix.GetDlgItem(CComposantsNonDispo::kImprimer);
                    EXPECT_TRUE(qobject_cast<QAbstractButton*>(imprimer->GetWidget())->isChecked());
                    return int(IDOK);
                });
                s.ExpectDialog(tx::stock::PrintComposants::kTemplate, [](CWnd& dialog) {
                    EXPECT_EQ(dialog.GetWindowText(), "Impression des composants dont le stock est "
                                                      "indisponible");
                    // The preview button opens a menu from inside this dialog, and the PDF entry
                    // is picked by the ExpectMenu queued after it. The file is written from there,
                    // so the dialog itself can then be cancelled.
                    tx::test::DropMenu(dialog, tx::print::IDC_PREVIEW);
                    return IDCANCEL;
                });
                s.ExpectMenu(tx::print::IDC_PDF);
            }),
        "");
    EXPECT_TRUE(Ordres().empty());
    // 9 kits need 9 x 3 = 27 ZC2; with 25 in stock, 2 are left to order.
    EXPECT_EQ(LigneImprimee("ZC2"), Quantites(25, 2));
    // The empty pair means that no line starts with this code.
    EXPECT_EQ(LigneImprimee("ZC1"), (std::pair<std::string, std::string>()));
    // The stock entry instead: a new entry document opens with a line of the 27 ZC2 needed,
    // to be saved; nothing is written.
    EXPECT_EQ(RunWizard(avecControle(true, "9"),
                        [](ModalScript& s) {
                            s.ExpectMessageBox(IDYES, "Confirmez-vous");
                            s.ExpectDialog(CComposantsNonDispo::kTemplate, [](CWnd& choix) {
                                Click(choix, CComposantsNonDispo::kBonEntree);
                                return int(IDOK);
                            });
                        }),
              "");
    // The entry document stays open as the active child window once the wizard has ended. If none
    // opened, the assertion below stops the test before the pointer is used.
    CMDIChildWnd* fenetre = m_app->GetMainFrame()->MDIGetActive();
    auto* entree = fenetre ? dynamic_cast<CStockDoc*>(fenetre->GetActiveDocument()) : nullptr;
    ASSERT_NE(entree, nullptr);
    EXPECT_EQ(entree->GetKind(), tx::documents::kEntreeStock);
    std::vector<std::tuple<std::string, double, std::string>> lignes;
    // These are the lines of the document being edited, read from its own copy and not from the
    // stored lines, since nothing has been saved at this point.
    CLigne& saisies = *entree->Copie().Lignes();
    for (int32_t pos = saisies.GetFirst(); pos >= 0; pos = saisies.GetNext())
        lignes.emplace_back(TexteChampZ(saisies.Rec().CodeArticle()), saisies.Rec().Quantite(),
                            TexteChampZ(saisies.Rec().CodeDepot()));
    const std::string depot(AppTables::Get().DepotDefaut().c_str());
    // The entry proposes the whole need of 27 and not the shortage of 2 that the printed list
    // gives, in the default warehouse.
    EXPECT_EQ(lignes,
              (std::vector<std::tuple<std::string, double, std::string>>{{"ZC2", 27, depot}}));
    EXPECT_TRUE(entree->IsModified());
    EXPECT_TRUE(Ordres().empty());
    // Disassembling 9 of ZK1 (5 in stock): the question, answered No, prints nothing.
    EXPECT_EQ(RunWizard(avecControle(false, "9"),
                        [](ModalScript& s) {
                            s.ExpectMessageBox(IDYES, "Confirmez-vous");
                            // A dismantling short of kits leads to this question instead of the
                            // dialog with its three choices; after No, no print dialog is
                            // expected.
                            s.ExpectMessageBox(
                                IDNO, tx::core::Utf8ToCp1252Lossy("imprimer la liste des articles "
                                                                  "composés non disponibles"));
                        }),
              "");
    EXPECT_TRUE(Ordres().empty());
}

// Assembling 9 of ZK1 lacks ZC2 (25 in stock for 27): the replenishment chosen instead opens on
// its options alone and orders ZC2 only, up to its minimum of 10 from the 25 less the 27 the
// assembly takes: 12. ZC1, below its own alert level but not lacking, is not ordered.
TEST_F(AssemblyWizardTest, ReplenishingWhatAnAssemblyLacksOrdersTheLackingComponentsOnly) {
    ERegValue(ERegKey(kRegAppUser, "Assemblage"), "Controle").Set(1);
    CFourn fournisseur;
    fournisseur.InitBuffer();
    fournisseur.Rec().SetsFrnCode("ZAS");
    ASSERT_GE(fournisseur.Insert(), 0);
    // The alert level goes into StockMini, and the level to order up to into StockMaxi. With 18
    // taken, ZC1 would stand at 82 under its alert of 150, so choosing by stock level would order
    // it too: that is what makes the test tell the two rules apart.
    for (const auto& [code, alerte, minimum] :
         {std::tuple{"ZC1", 150.f, 200.f}, {"ZC2", 5.f, 10.f}}) {
        CArticle article;
        ASSERT_GE(article.GetEqualCode(code), 0);
        article.Rec().SetStockMini(alerte);
        article.Rec().SetStockMaxi(minimum);
        article.Rec().SetOption(0, 1);
        ASSERT_GE(article.Update(), 0) << code;
        // The link between item and supplier lets the replenishment find whom to order from. Both
        // components get one, so a missing ZC1 in the result cannot be due to a missing supplier.
        CArtFourn lien;
        lien.InitBuffer();
        lien.Rec().SetCodeArticle(code);
        lien.Rec().SetCodeFournisseur("ZAS");
        ASSERT_GE(lien.Insert(), 0) << code;
    }
    // Filled inside the dialog's handler and checked after the run, which is why it lives outside
    // and is captured by reference.
    size_t listees = 0;
    EXPECT_EQ(RunWizard(
                  [](CWizAssemblage& sheet) {
                      Choisit(sheet, true, CWizAssemblage2::kArticles, "ZK1", "ZK1", "9");
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [&listees](ModalScript& s) {
                      // Two confirmations come up in this run: this one for the assembly, which
                      // then stops on the shortage, and a second one for the replenishment after
                      // its own wizard is finished.
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      s.ExpectDialog(CComposantsNonDispo::kTemplate, [](CWnd& choix) {
                          Click(choix, CComposantsNonDispo::kReappro);
                          return int(IDOK);
                      });
                      s.ExpectDialog(tx::res::ids::kReapproTitre, [](CWnd& w) {
                          auto& reappro = dynamic_cast<CWizReappro&>(w);
                          // The items are already settled by the shortage, so the pages that would
                          // select them are left out and the single page offers Finish alone, with
                          // neither Back nor Next.
                          EXPECT_EQ(reappro.GetPageCount(), 1);
                          EXPECT_EQ(reappro.GetActivePage()->GetTemplateId(),
                                    UINT(IDD_REAPPRO_OPTIONS));
                          EXPECT_EQ(reappro.GetWizardButtons(), DWORD(PSWIZB_FINISH));
                          EXPECT_TRUE(reappro.PressButton(PSBTN_FINISH));
                          return int(ID_WIZFINISH);
                      });
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      s.ExpectDialog(4262, [&listees](CWnd& w) {
                          listees = size_t(dynamic_cast<CPiecesGenereesDlg&>(w).List().GetCount());
                          return IDCANCEL;
                      });
                  }),
              "");
    EXPECT_EQ(listees, 1u);
    EXPECT_TRUE(Ordres().empty());
    std::vector<std::pair<std::string, double>> commandees;
    CPiece pieces;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
        // Only orders to ZAS, the supplier created by this test, are read, so supplier orders
        // already in the dossier do not count.
        if (pieces.Rec().TypePiece() != tx::documents::kCommandeFournisseur ||
            TexteChampZ(pieces.Rec().CodeTiers()) != "ZAS")
            continue;
        CLigne lignes;
        lignes.SetKeyRange(0, pieces.GetBuffer(), int(sizeof(sPieceKey)), nullptr, 0);
        for (int32_t l = lignes.GetFirst(); l >= 0; l = lignes.GetNext())
            commandees.emplace_back(TexteChampZ(lignes.Rec().CodeArticle()),
                                    lignes.Rec().Quantite());
    }
    // The assembly would leave 25 - 27 = -2, and reaching 10 from there takes 12.
    EXPECT_EQ(commandees, (std::vector<std::pair<std::string, double>>{{"ZC2", 12}}));
}

// The list's lines as the report plays them: an item deleted since the check has none; a line
// needing no quantity of its own takes the operation's.
TEST_F(AssemblyWizardTest, TheListSkipsDeletedItemsAndFallsBackOnTheOperationsQuantity) {
    // Each entry holds a code, the operation's quantity and the quantity needed. ZC2 needs 0 of
    // its own, so the 30 of the operation counts. ZC1 needs 130, and the 1 beside it must be
    // ignored. ZGONE was never created, which stands for an item deleted since.
    const std::vector<tx::stock::ComposantIndisponible> liste{
        {"ZC2", 30, 0, ""}, {"ZGONE", 4, 4, ""}, {"ZC1", 1, 130, ""}};
    ModalScript script;
    script.ExpectDialog(tx::stock::PrintComposants::kTemplate, [](CWnd& dialog) {
        // A disassembly lacks composed items.
        EXPECT_EQ(tx::core::Cp1252ToUtf8(dialog.GetWindowText().c_str()),
                  "Impression des composés dont le stock est indisponible");
        tx::test::DropMenu(dialog, tx::print::IDC_PREVIEW);
        return IDCANCEL;
    });
    script.ExpectMenu(tx::print::IDC_PDF);
    // The second argument tells that composed items are lacking, and gives the print its other
    // title.
    EXPECT_TRUE(tx::stock::ImprimeComposants(liste, true));
    EXPECT_EQ(script.Verify(), "");
    // 30 wanted with 25 in stock leaves 5 to order; for ZC1, 130 against 100 leaves 30.
    EXPECT_EQ(LigneImprimee("ZC2"), Quantites(25, 5));
    EXPECT_EQ(LigneImprimee("ZC1"), Quantites(100, 30));
    EXPECT_EQ(LigneImprimee("ZGONE"), (std::pair<std::string, std::string>()));
}

TEST_F(AssemblyWizardTest, PagesFollowTheChoicesAndASelectionWithoutComposedItemSaysSo) {
    EXPECT_EQ(RunWizard(
                  [](CWizAssemblage& sheet) {
                      EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_CHOIX));
                      // All composed items lead straight to the operation page, and back.
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_OPERATION));
                      // Next stays off until the quantity is above zero: 3 switches it on, and
                      // going back to 0 switches it off again.
                      EXPECT_FALSE(Next(sheet));
                      EXPECT_EQ(Texte(sheet.m_operation, CWizAssemblage6::kControle),
                                "Contrôler la disponibilité des articles composants");
                      Type(sheet.m_operation, CWizAssemblage6::kQuantite, "3");
                      EXPECT_TRUE(Next(sheet));
                      Type(sheet.m_operation, CWizAssemblage6::kQuantite, "0");
                      EXPECT_FALSE(Next(sheet));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                      EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_CHOIX));
                      // A disassembly by supplier: back from the operation to the supplier page;
                      // the texts follow the operation.
                      Click(sheet.m_page1, CWizAssemblage2::kDesassemblage);
                      Click(sheet.m_page1, CWizAssemblage2::kFournisseurs);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_FOURNISSEURS));
                      // The supplier page lets the user go on without a range being entered.
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Texte(sheet.m_operation, CWizAssemblage6::kControle),
                                "Contrôler la disponibilité des articles composés");
                      EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                      EXPECT_EQ(Active(sheet), UINT(IDD_ASSEMBLAGE_FOURNISSEURS));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                      // A range of simple items only.
                      Click(sheet.m_page1, CWizAssemblage2::kAssemblage);
                      // Choisit does not click the assembly button itself, so the click above is
                      // what brings the wizard back from the dismantling chosen earlier. The range
                      // holds ZS1 alone, so the run has nothing to assemble.
                      Choisit(sheet, true, CWizAssemblage2::kArticles, "ZS1", "ZS1", "1.5");
                      EXPECT_EQ(Texte(sheet.m_fin, CWizAssemblage8::kLigne1),
                                "L'assemblage des articles composés dont le code est compris entre "
                                "ZS1 et ZS1");
                      // rfind from position 0 finds the text only at the very start of the line,
                      // so the rest of the sentence is left open. The typed 1.5 is shown with two
                      // decimals and padded on the left.
                      EXPECT_EQ(Texte(sheet.m_fin, CWizAssemblage8::kLigne2)
                                    .rfind("L'assemblage d'une quantité =     1.50 pour chacun", 0),
                                0u);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) {
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      // The expected text stops before the accented letter, so it needs no
                      // conversion to Windows-1252.
                      s.ExpectMessageBox(IDOK, "Aucun article trouv");
                  }),
              "");
    // A selection without any composed item must not leave an empty order behind.
    EXPECT_TRUE(Ordres().empty());
}

// The items list offers the assembly for a composed item that moves stock; two kits selected
// and assembled by 3 give one order: a line of +3 for each kit, its components going out.
TEST_F(AssemblyWizardTest, TheItemsListAssemblesTheSelectedKitsIntoOneOrder) {
    {
        CArticle item;
        ASSERT_GE(item.GetEqualCode("ZK2"), 0);
        // ZK2 becomes a kit that moves no stock, so that the list has all three cases: a simple
        // item, a kit without stock and a kit with stock. Only the last one is offered the
        // command.
        item.Rec().SetbNonStocke(1);
        ASSERT_GE(item.Update(), 0);
    }
    m_list = OpenList(kItemsList);
    ASSERT_NE(m_list, nullptr);
    const auto row = [&](const char* code) { return RowOf(*m_list, Article(code)); };
    for (const auto& [code, offered] : {std::pair{"ZS1", false}, {"ZK2", false}, {"ZK1", true}}) {
        m_list->Grid().GotoRow(row(code));
        EXPECT_EQ(Enabled(*m_list, kAssembleSelection), offered) << code;
    }
    // The second argument keeps the row already selected, so ZK1 and ZK2 are now selected
    // together.
    m_list->Grid().GotoRow(row("ZK2"), false);
    ModalScript script;
    script.ExpectDialog(CAssemblageDlg::IDD, [](CWnd& dialog) {
        CWnd* ok = dialog.GetDlgItem(IDOK);
        // The dialog follows the same rule as the wizard's operation page: it cannot be confirmed
        // before a quantity is typed.
        EXPECT_FALSE(ok->IsWindowEnabled()) << "no quantity yet";
        EXPECT_EQ(Texte(dialog, CAssemblageDlg::kCode), "") << "two kits";
        Type(dialog, CAssemblageDlg::kQuantite, "3");
        EXPECT_TRUE(ok->IsWindowEnabled());
        Type(dialog, CAssemblageDlg::kCommentaire, "Atelier");
        return IDOK;
    });
    script.ExpectMessageBox(IDYES, "Confirmez-vous");
    m_list->SendMessage(WM_COMMAND, kAssembleSelection);
    EXPECT_EQ(script.Verify(), "");
    // For 3 of each kit, ZK1 takes 3 x 2 = 6 ZC1 and 3 x 3 = 9 ZC2, and ZK2 takes 3 ZC1. ZK2 gets
    // its line like ZK1 although the command is not offered on it alone.
    const std::vector<std::vector<Mouvement>> attendus{{
        {"ZK1", 1, 0, 3, "Atelier"},
        {"ZK2", 2, 0, 3, "Atelier"},
        {"ZC1", 1, 1, -6, "Atelier"},
        {"ZC2", 1, 2, -9, "Atelier"},
        {"ZC1", 2, 1, -3, "Atelier"},
    }};
    EXPECT_EQ(Ordres(), attendus);
    // The 5 kits in stock and the 3 assembled make 8.
    EXPECT_DOUBLE_EQ(Stock("ZK1"), 8);
}

// One kit dismantled with the check on: its code is shown, the check speaks of composed items,
// and a kit short of stock stops everything once the print is declined.
TEST_F(AssemblyWizardTest, TheItemsListsDismantlingOfAKitShortOfStockWritesNothing) {
    m_list = OpenList(kItemsList);
    ASSERT_NE(m_list, nullptr);
    // ZK2 has no stock, so dismantling even one is already a shortage.
    m_list->Grid().GotoRow(RowOf(*m_list, Article("ZK2")));
    ModalScript script;
    script.ExpectDialog(CAssemblageDlg::IDD, [](CWnd& dialog) {
        EXPECT_EQ(Texte(dialog, CAssemblageDlg::kCode), "ZK2");
        Click(dialog, CAssemblageDlg::kDesassemblage);
        EXPECT_EQ(Texte(dialog, CAssemblageDlg::kControle),
                  "Contrôler la disponibilité des articles composés");
        // The box may open ticked or not, depending on the choice kept from before. It is clicked
        // only when clear, since a click on a ticked box would switch the check off and let the
        // run go through.
        if (dialog.GetDlgItem(CAssemblageDlg::kControle)->SendMessage(BM_GETCHECK) == 0)
            Click(dialog, CAssemblageDlg::kControle);
        Type(dialog, CAssemblageDlg::kQuantite, "1");
        return IDOK;
    });
    script.ExpectMessageBox(IDYES, "Confirmez-vous");
    // The question about printing the missing items, recognised by a part that ends before its
    // accented letter. Answered No, it must be the last thing shown.
    script.ExpectMessageBox(IDNO, "articles compos");
    m_list->SendMessage(WM_COMMAND, kAssembleSelection);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(Ordres().empty());
    // Dismantling one would have posted -1 on ZK2, so a stock still at 0 shows that nothing was
    // posted.
    EXPECT_DOUBLE_EQ(Stock("ZK2"), 0);
}

} // namespace
