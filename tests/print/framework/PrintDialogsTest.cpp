// The print dialog of option pages over the program's own start, scripted as a user: a list
// window's print opens it on the "Général" page, whose order, direction and selection decide
// what the PDF holds; the parameters saved come back the next time and "Réinitialiser" puts
// the dialog's own values back; a list without a model cannot be previewed; the printers'
// set-up binds a printer to a device and asks for the printer before each print; the model
// designer changes a model, refuses a change the reader would refuse, and creates a model.
#include "dictionary/rec/Unite.h"
#include "lists/program/ListPrint.h"
#include "platform/engine/EDataTable.h"
#include "platform/filters/CCondition.h"
#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/ModelReader.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/ModelDesigner.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintFilters.h"
#include "print/framework/PrintServices.h"
#include "print/framework/PrinterSetup.h"
#include "shell/frame/MainFrame.h"
#include "tests/support/ConditionClauses.h"
#include "tests/support/DocumentPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;

// The same number opens the table and looks up its list printer, so the records the fixture
// inserts are the ones the print reads.
constexpr uint32_t kUnits = 2132;
// Serves twice: as the window title the dialog must show and as the registry key under which its
// parameters are kept. The accent is a single CP1252 byte.
constexpr const char* kCaption = "Impression Liste des unit\xE9s";

// Fixture of the print dialog tests. SetUp fills the units table, PrintUnits launches the list
// print on chosen records, and Order reads the resulting PDF back. A test queues its answers in a
// ModalScript first, because PrintUnits runs the dialogs before it returns.
class PrintDialogsTest : public DocumentPrintTest {
protected:
    void SetUp() override {
        DocumentPrintTest::SetUp();
        KeepPdfsInFolder();
        // The literal for "Pièce" is cut after \xE8 because "c" and "e" are hexadecimal digits and
        // would otherwise be read as part of the escape.
        for (const auto& [code, name] : {std::pair{"KG", "Kilogramme"}, std::pair{"L", "Litre"},
                                         std::pair{"PCE", "Pi\xE8"
                                                          "ce"}}) {
            EDataTable units(kUnits);
            units.InitBuffer();
            // The record writes into the table's own buffer, which is what Insert stores, so the
            // fields must be set between InitBuffer and Insert.
            tx::rec::Unite unit(units.GetBuffer());
            unit.SetCodeUnite(code);
            unit.SetNomUnite(name);
            m_units.push_back(units.Insert());
            // A fatal failure here ends SetUp, and GoogleTest then skips the test body, so no test
            // indexes a half-filled m_units.
            ASSERT_GE(m_units.back(), 0);
        }
    }
    // The units list's print, as its "Imprimer" sends the selected records.
    void PrintUnits(const std::vector<int32_t>& selection) {
        const ListPrinter printer = FindListPrinter(kUnits);
        // The assertion leaves this helper, not the calling test: without a printer no dialog
        // opens and the test goes on to its own checks.
        ASSERT_TRUE(printer);
        printer(selection, false);
    }
    fs::path Pdf() const { return m_folder / "Liste des unités.pdf"; }
    // The first page of the dialog the runner hands the script.
    static CWnd& General(CWnd& dialog) { return *dynamic_cast<CPrintDlg&>(dialog).GetPage(0); }
    // The units in the order the PDF shows them.
    std::string Order() {
        const std::string text = PdfText(Pdf());
        std::string order;
        // Looks at what follows each line break, so a code on the very first line of the text is
        // not counted. The space after each code keeps "L " from matching "Litre" or "Liste". For
        // "Liste\nKG Kilogramme\nL Litre" the result is "KG L ", trailing space included.
        for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos; ++at)
            for (const char* code : {"KG ", "L ", "PCE "})
                if (text.compare(at + 1, std::strlen(code), code) == 0)
                    order += std::string(code);
        return order;
    }

    // What Insert returned, in insertion order: 0 is KG, 1 is L, 2 is PCE. The tests pass these
    // values as the selection.
    std::vector<int32_t> m_units;
};

TEST_F(PrintDialogsTest, TheListPrintFollowsTheOrderAndTheSelectionChosenOnItsGeneralPage) {
    ModalScript script;
    script
        .ExpectDialog(CPrintDlg::kTemplate,
                      [](CWnd& dialog) {
                          // Saved values are put back shortly after the dialog opens. Reading or
                          // clicking before that would see the opening state, or have the click
                          // overwritten by the late restore.
                          Pump();
                          EXPECT_EQ(dialog.GetWindowText(), kCaption);
                          CWnd& general = General(dialog);
                          // Launched with a selection: only it prints while the box is ticked.
                          EXPECT_TRUE(IsChecked(general, IDC_PRINT_SELECTION));
                          EXPECT_FALSE(general.GetDlgItem(IDC_SORT_VARIABLE)->IsWindowEnabled());
                          // Drops the button's menu, which the next ExpectMenu step answers. The
                          // command runs inside this call, so the PDF is already written when
                          // IDCANCEL closes the dialog.
                          DropMenu(dialog, IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PDF)
        .ExpectDialog(CPrintDlg::kTemplate,
                      [](CWnd& dialog) {
                          Pump();
                          CWnd& general = General(dialog);
                          // A click toggles. Unticking the selection widens the print to the whole
                          // table, and that is what makes the sort choice available.
                          Click(general, IDC_PRINT_SELECTION);
                          EXPECT_TRUE(general.GetDlgItem(IDC_SORT_VARIABLE)->IsWindowEnabled());
                          // The box starts ticked, so this click asks for descending order.
                          Click(general, IDC_ASCENDING);
                          DropMenu(dialog, IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PDF);
    // Each call uses up one dialog step and the menu step after it. The PDF has one fixed path, so
    // it is checked before the next print replaces it.
    PrintUnits({m_units[1]});
    EXPECT_EQ(Order(), "L ");
    PrintUnits({m_units[1]});
    // The selection passed is the same as before, but its box was unticked: all three units come
    // out, by descending code.
    EXPECT_EQ(Order(), "PCE L KG ") << PdfText(Pdf());
    // The name was stored as CP1252 bytes, while the text read from the PDF is UTF-8.
    EXPECT_NE(PdfText(Pdf()).find("Pièce"), std::string::npos);
    EXPECT_EQ(script.Verify(), "");
    // The direction chosen is the report's from now on.
    EXPECT_EQ(ERegValue(ERegKey(kRegAppUser, kCaption), "DirectionTri").Get(1), 0);
}

// Two pages' filters of one table are read together: a unit is kept when both keep it, each
// "or" of the one with each of the other's; a filter alone (or none) is kept as it is.
TEST_F(PrintDialogsTest, TwoFiltersOfTheTableKeepTheRecordsBothKeep) {
    EDataTable units(kUnits);
    constexpr uint32_t kCode = 2137, kName = 2138;
    // Builds a condition on the units' fields from clauses in order; a clause wrapped in Or is an
    // alternative to those before it.
    const auto condition = [&units](std::vector<SConditionClause> clauses) {
        auto made = std::make_shared<CCondition>(units.GetRubric());
        for (const SConditionClause& clause : clauses)
            made->Add(clause);
        return made;
    };
    const auto kg = Clause(kCode, EConditionOp::Equal, "KG");
    const auto orLitre = Or(Clause(kCode, EConditionOp::Equal, "L"));
    const auto notKg = Clause(kCode, EConditionOp::Different, "KG");
    const auto orPiece = Or(Clause(kName, EConditionOp::StartsWith, "Pi"));
    const auto orKilo = Or(Clause(kName, EConditionOp::StartsWith, "Ki"));
    // Lists the codes a condition keeps, in table order. Evaluate reads the table's buffer, which
    // GetFirst and GetNext fill with the current record, and a negative position ends the scan. A
    // null condition keeps every record.
    const auto kept = [&units](const std::shared_ptr<const CCondition>& both) {
        std::string codes;
        for (int32_t pos = units.GetFirst(); pos >= 0; pos = units.GetNext())
            if (both == nullptr || both->Evaluate(units.GetBuffer()))
                codes += std::string(codes.empty() ? "" : " ") +
                         std::string(tx::rec::Unite(units.GetBuffer()).CodeUnite());
        return codes;
    };
    const auto kgOrLitre = condition({kg, orLitre});
    EXPECT_EQ(kept(BothConditions(kgOrLitre, condition({notKg}))), "L");
    // Shows that the filters are not just strung together: "KG or L and not KG or Pi..." would let
    // PCE in through the last clause. Read as two groups, KG fails the second, PCE fails the
    // first, and L passes both.
    EXPECT_EQ(kept(BothConditions(kgOrLitre, condition({notKg, orPiece}))), "L");
    // Of the four pairs, KG with "Ki" keeps the kilogram and L with "not KG" keeps the litre; the
    // other two match nothing.
    EXPECT_EQ(kept(BothConditions(kgOrLitre, condition({notKg, orKilo}))), "KG L");
    // The same with the "or" in the second filter: KG fails the first, L fails both alternatives
    // of the second, and PCE passes by its name.
    EXPECT_EQ(kept(BothConditions(condition({notKg}), condition({kg, orPiece}))), "PCE");
    EXPECT_EQ(kept(BothConditions(nullptr, kgOrLitre)), "KG L");
    EXPECT_EQ(kept(BothConditions(kgOrLitre, nullptr)), "KG L");
    EXPECT_EQ(kept(BothConditions(nullptr, nullptr)), "KG L PCE");
}

TEST_F(PrintDialogsTest, SavedParametersComeBackAndTheResetPutsTheDialogsOwnValuesBack) {
    ModalScript script;
    script
        .ExpectDialog(CPrintDlg::kTemplate,
                      [](CWnd& dialog) {
                          Pump();
                          Click(General(dialog), IDC_PRINT_SELECTION);
                          // Comes after the box is unticked, since the sort list is disabled while
                          // the selection is ticked.
                          ChooseIndex(General(dialog), IDC_SORT_VARIABLE, 1);
                          DropMenu(dialog, IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_SAVE_PARAMS)
        .ExpectDialog(
            CPrintDlg::kTemplate,
            [](CWnd& dialog) {
                Pump();
                CWnd& general = General(dialog);
                EXPECT_FALSE(IsChecked(general, IDC_PRINT_SELECTION))
                    << "the box comes back as it was saved";
                EXPECT_EQ(
                    dynamic_cast<CComboBox*>(general.GetDlgItem(IDC_SORT_VARIABLE))->GetCurSel(),
                    1);
                DropMenu(dialog, IDC_PREVIEW);
                // No pump is needed here: the reset acts on the open dialog before DropMenu
                // returns.
                EXPECT_TRUE(IsChecked(general, IDC_PRINT_SELECTION))
                    << "the reset puts back what the dialog showed";
                return IDCANCEL;
            })
        .ExpectMenu(IDC_RESET_PARAMS)
        .ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
            Pump();
            // Reopening shows that the reset also dropped the saved values, not just what was on
            // screen.
            EXPECT_TRUE(IsChecked(General(dialog), IDC_PRINT_SELECTION));
            return IDCANCEL;
        });
    // Three runs for the three dialog steps: save, restore and reset, then reopen.
    for (int run = 0; run < 3; ++run)
        PrintUnits({m_units[0]});
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(ERegKey(kRegAppUser, kCaption).HasValue("SaveParamPrint"));
    EXPECT_FALSE(fs::exists(Pdf())) << "nothing was printed";
}

// The dialogs put their saved values back on a short timer; the scripts' pump lets it fire
// however long the thread was held still meanwhile (here by an earlier timer that takes longer
// than the pump, as a loaded machine holds the thread between two turns of the loop).
TEST_F(PrintDialogsTest, TheScriptsPumpFiresATimerDueWhileTheThreadWasHeldStill) {
    bool fired = false;
    QTimer::singleShot(1, Qt::PreciseTimer,
                       [] { std::this_thread::sleep_for(std::chrono::milliseconds(60)); });
    // Due at 15 ms, while the first timer, started at about 1 ms, sleeps until about 61 ms. It can
    // fire only if the pump takes another turn of the loop after the sleep.
    QTimer::singleShot(15, Qt::PreciseTimer, [&fired] { fired = true; });
    Pump();
    EXPECT_TRUE(fired);
}

TEST_F(PrintDialogsTest, WithTheUsersSwitchOnEveryPrintSavesItsParameters) {
    // Must be set before the first print. The script never picks the save command, so anything
    // saved comes from this switch.
    ERegValue(ERegKey(kRegAppUser, "Settings"), "Sauvegarder les param\xE8tres des impressions")
        .SetBool(true);
    ModalScript script;
    script
        .ExpectDialog(CPrintDlg::kTemplate,
                      [](CWnd& dialog) {
                          Pump();
                          Click(General(dialog), IDC_ASCENDING);
                          DropMenu(dialog, IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PDF)
        .ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
            Pump();
            EXPECT_FALSE(IsChecked(General(dialog), IDC_ASCENDING));
            return IDCANCEL;
        });
    PrintUnits({m_units[0]});
    // Checked between the two runs, with false as the default, so an absent value fails too.
    EXPECT_TRUE(ERegValue(ERegKey(kRegAppUser, kCaption), "SaveParamPrint").GetBool(false));
    PrintUnits({m_units[0]});
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(PrintDialogsTest, AListWithoutAModelCannotBePreviewed) {
    ASSERT_NE(GetObjLib(), nullptr);
    fs::remove(fs::path(ModelsFolder().c_str()) / "ListeUnites.xml");
    // The library is told to reread its folder after the file is deleted, so that the dialog does
    // not offer the model loaded earlier.
    GetObjLib()->Refresh();
    ModalScript script;
    script.ExpectDialog(CPrintDlg::kTemplate, [](CWnd& dialog) {
        EXPECT_FALSE(dialog.GetDlgItem(IDC_PREVIEW)->IsWindowEnabled());
        EXPECT_EQ(dynamic_cast<CComboBox*>(General(dialog).GetDlgItem(IDC_MODEL_COMBO))->GetCount(),
                  0);
        return IDCANCEL;
    });
    PrintUnits({m_units[0]});
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(PrintDialogsTest, ThePrintersSetUpBindsADeviceAndAsksForThePrinterBeforeEachPrint) {
    // The device bound to the printer is a PDF file, so what is sent to it can be read back as
    // text.
    const fs::path labels = m_folder / "etiquettes.pdf";
    ModalScript script;
    script
        .ExpectDialog(CPrinterSetupDlg::kTemplate,
                      [&labels](CWnd& dialog) {
                          auto& setup = dynamic_cast<CPrinterSetupDlg&>(dialog);
                          auto* roles = dynamic_cast<CListBox*>(
                              dialog.GetDlgItem(CPrinterSetupDlg::IDC_ROLES));
                          // The role is found by its item data, since its place in the list need
                          // not equal its number.
                          for (int i = 0; i < roles->GetCount(); ++i)
                              if (int(roles->GetItemData(i)) == tx::report::kPrinterEtiquettes)
                                  setup.ChooseRole(i);
                          // Applies to the role chosen just above, so the order of the two calls
                          // matters.
                          setup.SetDevice(labels.string().c_str());
                          Click(dialog, CPrinterSetupDlg::IDC_ASK);
                          return IDOK;
                      })
        .ExpectDialog(CPrintDlg::kTemplate,
                      [](CWnd& dialog) {
                          Pump();
                          DropMenu(dialog, IDC_PREVIEW);
                          return IDCANCEL;
                      })
        .ExpectMenu(IDC_PRINT)
        .ExpectDialog(CPrinterChoiceDlg::kTemplate, [](CWnd& dialog) {
            EXPECT_TRUE(Choose(dialog, CPrinterChoiceDlg::IDC_PRINTER, "Imprimante \xE9tiquettes"));
            return IDOK;
        });
    // Opens the set-up dialog, the first step of the script; the binding and the option must be in
    // place before PrintUnits runs.
    m_app->GetMainFrame()->OnCmdMsg(57606, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(tx::report::QVXPrn::HasOption(2));
    EXPECT_EQ(tx::report::QVXPrn::GetEPrinter(tx::report::kPrinterEtiquettes)->GetDeviceName(),
              labels.string().c_str());
    PrintUnits({m_units[2]});
    EXPECT_EQ(script.Verify(), "");
    // The text is looked for in the bound file, not at the usual PDF path, which shows that the
    // print went to the printer chosen.
    EXPECT_NE(PdfText(labels).find("Pièce"), std::string::npos);
}

TEST_F(PrintDialogsTest, TheDesignerChangesAModelAndRefusesWhatTheReaderWouldRefuse) {
    ASSERT_NE(GetObjLib(), nullptr);
    ModalScript script;
    script.ExpectDialog(CModelDesignerDlg::kTemplate, [](CWnd& dialog) {
        auto& designer = dynamic_cast<CModelDesignerDlg&>(dialog);
        designer.ChooseFamily("Unit\xE9s");
        EXPECT_EQ(designer.GetModelName(), "Standard");
        EXPECT_FALSE(designer.PreviewImage().isNull());
        // The page header's title becomes another text.
        designer.SelectNode(0, 1);
        // Section 0, item 1 is edited here, and the same indexes are checked in the file read back
        // at the end. The text is typed in CP1252 and read back as UTF-8.
        TypeText(dialog, CModelDesignerDlg::IDC_TEXT, "Nos unit\xE9s");
        EXPECT_TRUE(designer.ApplyEdits());
        // A field named without its table is refused, the model unchanged.
        designer.SelectNode(1, 0);
        TypeText(dialog, CModelDesignerDlg::IDC_TEXT, "CodeUnite");
        EXPECT_FALSE(designer.ApplyEdits());
        // The model still holds the qualified name, so the Save that follows writes the new title
        // and the old field.
        EXPECT_EQ(designer.GetModel()->sections[1].items[0].source, "Unite.CodeUnite");
        EXPECT_TRUE(designer.Save());
        EXPECT_TRUE(designer.NewModel("Compacte"));
        EXPECT_FALSE(designer.NewModel("Compacte")) << "the name is taken";
        return IDOK;
    });
    m_app->GetMainFrame()->OnCmdMsg(5629, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(script.Verify(), "");
    // Rereads the folder so that the count of two, "Standard" and "Compacte", reflects what the
    // designer wrote to disk.
    GetObjLib()->Refresh();
    const auto names = GetObjLib()->GetListeModele("Unit\xE9s");
    ASSERT_TRUE(names);
    EXPECT_EQ(names->size(), 2u);
    tx::report::ModelError error;
    auto saved = tx::report::ReadModelFile(
        (fs::path(ModelsFolder().c_str()) / "ListeUnites.xml").string(), error);
    ASSERT_TRUE(saved) << error.detail;
    EXPECT_EQ(saved->sections[0].items[1].text, "Nos unités");
    // One box for the refused field and one for the name already taken, in that order; the edits
    // that succeed show none. The count is asserted because both entries are indexed below.
    ASSERT_EQ(m_boxes.shown.size(), 2u);
    EXPECT_NE(m_boxes.shown[0].find("n'est pas possible"), std::string::npos);
    EXPECT_NE(m_boxes.shown[1].find("existe d\xE9j\xE0"), std::string::npos);
}

} // namespace
