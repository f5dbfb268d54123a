// The parameterised exports of the master files through the program's start on the
// demonstration dossier: the selection sheet bounds the records, the wizard writes the fields
// checked into the file chosen, exactly those records (read back); a cancel writes and logs
// nothing; a file that cannot be written is said so and leaves nothing; the customers export
// is logged; the range export bounds the values of the range chosen.
#include "accounting/masterdata/ExportFile.h"
#include "accounting/masterdata/ExportGammes.h"
#include "accounting/masterdata/ExportWizard.h"
#include "accounting/masterdata/MasterExports.h"
#include "core/Cp1252.h"
#include "dictionary/rec/EventLog.h"
#include "fields/ExportSource.h"
#include "fields/SpreadsheetText.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CGamme.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CEtatAffaire.h"
#include "tables/parties/CFourn.h"
#include "tests/accounting/ImportWizardFixture.h"
#include "tests/support/ItemRecords.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tx::test {
namespace {

namespace ids = tx::res::ids;

// Runs the export commands of the master files and compares the bytes written with the records
// inserted before. A command shows a selection dialog, then the export wizard, so a test registers
// a handler for each with the modal script before it calls Run, which returns only when they are
// closed. Wizard handlers return IDCANCEL even after a Finish: the file is written by then. Files
// are read under their native path but typed and logged under the program's form of it, which
// ProgramPath gives.
class MasterExportTest : public ImportWizardFixture {
protected:
    // Hides the fixture's Active of the same name for this class, while the fixture's ChooseFile
    // and Finish go on using their own.
    static UINT Active(CPropertySheet& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    std::string FilePath(const char* name) const { return (m_folder / name).string(); }
    static std::string ProgramPath(const std::string& native) {
        return tx::core::NativeToProgramPath(native).c_str();
    }
    // Binary, so that the CRLF line ends are compared as written. A file that cannot be opened
    // gives an empty string, not an error.
    static std::string ReadFile(const std::string& native) {
        std::ifstream in(native, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The field list of the wizard with only the fields named checked, then Next.
    static void CheckOnly(ExportWizard& wizard, std::initializer_list<const char*> names) {
        ASSERT_EQ(Active(wizard), UINT(IDD_EXPORT_CHAMPS));
        CWnd& page = *wizard.GetActivePage();
        // Button 7758 clears the list first, so that the checks set below are the only ones.
        Click(page, 7758);
        auto* list = dynamic_cast<CCheckListBox*>(page.GetDlgItem(7756));
        ASSERT_NE(list, nullptr);
        // Row i of the list stands for field i of the source, so the position found by name serves
        // as the row to check.
        const ErFieldComposite& fields = wizard.GetSourceTable()->Fields();
        for (const char* name : names) {
            int found = -1;
            for (int i = 0; i < fields.GetCount(); ++i)
                if (fields.GetAt(i).GetName() == Chaine(name))
                    found = i;
            ASSERT_GE(found, 0) << name;
            list->SetCheck(found, 1);
        }
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(wizard), UINT(IDD_EXPORT_FICHIER));
    }
    // Takes the program's form of the path and returns what Finish answers; false means that the
    // wizard did not complete the export.
    static bool FinishInto(ExportWizard& wizard, const std::string& programPath) {
        wizard.GetActivePage()->SetDlgItemText(7759, programPath.c_str());
        return wizard.PressButton(PSBTN_FINISH);
    }
    // The items' export from code `first` to `last`, the fields named checked, into `file`.
    void ExportItems(const std::string& first, const std::string& last,
                     std::initializer_list<const char*> fields, const std::string& file) {
        // Both handlers are registered before Run because the command opens its dialogs from
        // inside that call. They capture the parameters by reference, which live until Run has
        // returned.
        tx::ui::ModalScript script;
        script.ExpectDialog(ids::kExportArticlesFeuille, [&](CWnd& sheet) {
            CWnd& page = *dynamic_cast<CPropertySheet&>(sheet).GetActivePage();
            page.SetDlgItemText(25079, first.c_str());
            page.SetDlgItemText(25080, last.c_str());
            return int(IDOK);
        });
        script.ExpectDialog(ids::kExportArticlesTitre, [&](CWnd& window) {
            auto& wizard = dynamic_cast<ExportWizard&>(window);
            CheckOnly(wizard, fields);
            EXPECT_TRUE(FinishInto(wizard, ProgramPath(file)));
            return int(IDCANCEL);
        });
        Run(20074);
        EXPECT_EQ(script.Verify(), "");
    }
    // The control must exist on the dialog; one that is not a button is passed over in silence, so
    // a wrong number shows up only in the checks that follow.
    static void Click(CWnd& dialog, int id) {
        if (auto* button = qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->GetWidget()))
            button->click();
    }
    static std::pair<std::string, std::string> LastEvent() {
        CEventLog log;
        if (log.GetLast() < 0)
            return {};
        const tx::rec::EventLog e(log.GetBuffer());
        return {std::string(e.Code()), std::string(e.Texte())};
    }
};

// Four items are inserted and the bounds ZX2 and ZX3 take the middle two, both ends included.
// Designation is named first to show that the columns keep the source's order whatever the order
// of checking. ZX2 is quoted for its separator and its own quotes are doubled; ZX3 gets an
// apostrophe before its = sign.
TEST_F(MasterExportTest, ItemsBetweenTheChosenCodesGoOutWithTheCheckedFields) {
    for (auto [code, designation] : {std::pair{"ZX1", "Alpha"},
                                     {"ZX2", "Chaise; \"Louis\""},
                                     {"ZX3", "=1+2"},
                                     {"ZX4", "Delta"}})
        InsertItem(code, designation, "");
    const std::string file = FilePath("articles.csv");
    ExportItems("ZX2", "ZX3", {"Designation", "Code"}, file);
    // The source's order, the two items within the codes, quoted where a spreadsheet needs it.
    EXPECT_EQ(ReadFile(file), "Code;Designation\r\n"
                              "ZX2;\"Chaise; \"\"Louis\"\"\"\r\n"
                              "ZX3;\"'=1+2\"\r\n");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("2 fiche(s)"), std::string::npos) << m_boxes.shown[0];
}

// Texts a spreadsheet would take for formulas, or whose blanks it would drop, a selling price
// and its coefficient (elements of table fields) and a yes-or-no field written in words: the
// export read back by the program's own import gives every record as it was; Python's csv
// reader sees the same texts, the formulas behind the apostrophe that makes them text, and the
// prices with the decimal comma of spreadsheets in French.
TEST_F(MasterExportTest, ExportedItemsReadBackUnchangedThroughTheImport) {
    const std::vector<std::string> designations = {"+33 1 42 00 00 00", "-10 % remise",
                                                   "=SOMME(A1:A9)",     "@cmd",
                                                   "  blancs autour  ", "Chaise; \"Louis\"",
                                                   "'apostrophe",       "-12.5",
                                                   "Cr\xE8me caf\xE9",  "+1-2"};
    std::vector<std::string> codes;
    CArticle items;
    for (size_t i = 0; i < designations.size(); ++i) {
        // ZR10 to ZR19: two digits throughout keep text order and numeric order the same, so the
        // first and last codes bound these ten.
        codes.push_back("ZR" + std::to_string(10 + i));
        InsertItem(codes.back().c_str(), designations[i].c_str(), "");
        // InsertItem does not go through `items`, so the record is fetched into it before its
        // prices are set and updated.
        ASSERT_GE(items.GetEqualCode(codes.back()), 0);
        items.Rec().SetPxAchat(4.75 + double(i));
        items.Rec().SetCoeff(0, 1.6);
        items.Rec().SetPxVenteHT(0, (4.75 + double(i)) * 1.6);
        items.Rec().SetbNonStocke(i % 2);
        ASSERT_GE(items.Update(), 0);
    }
    const std::string file = FilePath("aller-retour.csv");
    ExportItems(codes.front(), codes.back(),
                {"Code", "Designation", "PxAchat", "PxVenteHT[0]", "Coeff[0]", "bNonStocke"}, file);
    // The end of the first item's line: purchase price 4.75, selling price 4.75 x 1.6 = 7.6,
    // coefficient 1.6 and flag 0.
    EXPECT_NE(ReadFile(file).find(";4,75;7,6;1,6;Non\r\n"), std::string::npos)
        << "a decimal comma, a yes-or-no field in words";
    // The items go before the import; otherwise the checks below could pass on the old records
    // without anything having been read back.
    for (const std::string& code : codes) {
        ASSERT_GE(items.GetEqualCode(code), 0) << code;
        ASSERT_TRUE(items.DeleteOne(items.GetCurrent())) << code;
    }

    RunWizard(20045, ids::kImportArticlesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, ProgramPath(file), {}, "Aller-retour");
        // No association is made by hand: the header the export wrote, PxVenteHT[0] and Coeff[0]
        // included, has to be understood as it is.
        EXPECT_TRUE(Finish(wizard));
    });
    for (size_t i = 0; i < codes.size(); ++i) {
        ASSERT_GE(items.GetEqualCode(codes[i]), 0) << codes[i];
        // The apostrophe put before a formula must be gone, while the one that belongs to
        // "'apostrophe" must stay.
        EXPECT_EQ(std::string(items.Rec().Designation()), designations[i]) << codes[i];
        EXPECT_DOUBLE_EQ(items.Rec().PxAchat(), 4.75 + double(i)) << codes[i];
        EXPECT_DOUBLE_EQ(items.Rec().Coeff(0), 1.6) << codes[i];
        EXPECT_NEAR(items.Rec().PxVenteHT(0), (4.75 + double(i)) * 1.6, 1e-9) << codes[i];
        EXPECT_EQ(items.Rec().bNonStocke(), i % 2) << codes[i];
    }

    const std::string seen = (m_folder / "csv.txt").string();
    // The script takes the export and the result file as its two arguments, skips the header row
    // and writes the second and third columns, designation and purchase price, with a tab between
    // them. newline='' leaves the line ends as they are. It needs Python at this very path.
    const std::string command =
        "/usr/bin/python3 -c \"import csv, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8', "
        "newline=''), delimiter=';'))\n"
        "open(sys.argv[2], 'w', encoding='utf-8', newline='')"
        ".write(''.join(r[1] + '\\t' + r[2] + '\\n' for r in rows[1:]))\" '" +
        file + "' '" + seen + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Python wrote UTF-8 and the designations are in code page 1252, so the text is converted
    // before comparing.
    std::istringstream lines(tx::core::Utf8ToCp1252Lossy(ReadFile(seen)));
    for (size_t i = 0; i < designations.size(); ++i) {
        std::string line;
        std::getline(lines, line);
        const std::string& designation = designations[i];
        // The expectation follows the program's own rule for which texts get the apostrophe. For
        // the third, "=SOMME(A1:A9)", the line is that text behind an apostrophe, a tab and 6,75.
        const bool guarded = tx::fields::NeedsFormulaGuard(designation);
        Chaine price;
        price.Format("%d,75", int(4 + i));
        EXPECT_EQ(line, (guarded ? "'" + designation : designation) + "\t" + price.c_str());
    }
}

// A first bound alone runs to the end of the table's order; both bounds keep what lies between.
TEST_F(MasterExportTest, SuppliersFamiliesAndGenericItemsWithinTheirBounds) {
    // Suppliers are bounded by name and the ZZ names sort last, so that a lower bound alone
    // catches ZF2 and ZF3 and nothing else of the dossier. The families reuse the same codes.
    for (auto [code, name] :
         {std::pair{"ZF1", "ZZA Alpha"}, {"ZF2", "ZZB Beta"}, {"ZF3", "ZZC Gamma"}}) {
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(code);
        suppliers.Rec().SetsFrnRaisonSoc(name);
        ASSERT_GE(suppliers.Insert(), 0);
        InsertFamily(code, name, false);
    }
    for (const char* code : {"ZMA0001", "ZMA0002", "ZMA0003"}) {
        CArtMaster masters;
        masters.InitBuffer();
        masters.Rec().SetCodeMaster(code);
        masters.Rec().SetLibelleMaster(code);
        ASSERT_GE(masters.Insert(), 0);
    }
    // The generic items' command waits for a dossier with ranges.
    CSociete& company = *AppTables::Get().societe;
    // Read first, so that Update changes the number of ranges and leaves the rest of the record as
    // it was.
    ASSERT_GE(company.ReadSociete(), 0);
    company.Rec().SetNbNiveauxGammes(1);
    ASSERT_GE(company.Update(), 0);
    struct Case {
        unsigned command;
        // Titles by which the script recognises the two dialogs; for the generic items they are
        // the same, and order alone tells them apart.
        UINT sheet, wizard;
        int fromControl, toControl;
        const char *from, *to, *field, *expected;
    };
    for (const Case& c :
         {Case{20075, ids::kExportFournisseursFeuille, ids::kExportFournisseurTitre, 25070, 25073,
               "ZZB Beta", nullptr, "sFrnCode", "sFrnCode\r\nZF2\r\nZF3\r\n"},
          Case{20551, ids::kExportFamillesFeuille, ids::kExportArticlesTitre, 25678, 25679, "ZF1",
               "ZF2", "CodeFam", "CodeFam\r\nZF1\r\nZF2\r\n"},
          Case{20432, ids::kExportDesTable, ids::kExportDesTable, 27481, 27482, "ZMA0002",
               "ZMA0003", "CodeMaster", "CodeMaster\r\nZMA0002\r\nZMA0003\r\n"}}) {
        SCOPED_TRACE(c.command);
        const std::string file = FilePath("bornes.csv");
        tx::ui::ModalScript script;
        script.ExpectDialog(c.sheet, [&](CWnd& sheet) {
            CWnd& page = *dynamic_cast<CPropertySheet&>(sheet).GetActivePage();
            page.SetDlgItemText(c.fromControl, c.from);
            if (c.to != nullptr)
                page.SetDlgItemText(c.toControl, c.to);
            return int(IDOK);
        });
        script.ExpectDialog(c.wizard, [&](CWnd& window) {
            auto& wizard = dynamic_cast<ExportWizard&>(window);
            CheckOnly(wizard, {c.field});
            EXPECT_TRUE(FinishInto(wizard, ProgramPath(file)));
            return int(IDCANCEL);
        });
        Run(c.command);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(ReadFile(file), c.expected);
    }
}

// Three runs of one command: cancelled on the sheet, cancelled in the wizard, finished. The log
// and the message boxes are looked at after the two cancels, before the finished run adds its own
// entry.
TEST_F(MasterExportTest, CustomersCancelWritesNothingAndAFinishedExportIsLogged) {
    const std::string file = FilePath("clients.csv");
    const auto before = LastEvent();
    // Cancel on the sheet: no wizard at all (the script refuses any other dialog).
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(ids::kExportClientsFeuille, int(IDCANCEL));
        Run(20073);
        EXPECT_EQ(script.Verify(), "");
    }
    // Cancel in the wizard once the file is named.
    {
        tx::ui::ModalScript script;
        script.ExpectDialog(ids::kExportClientsFeuille, int(IDOK));
        script.ExpectDialog(ids::kExportClientTitre, [&](CWnd& window) {
            auto& wizard = dynamic_cast<ExportWizard&>(window);
            CheckOnly(wizard, {"sCliCode"});
            wizard.GetActivePage()->SetDlgItemText(7759, ProgramPath(file).c_str());
            return int(IDCANCEL);
        });
        Run(20073);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(LastEvent(), before) << "nothing logged";
    EXPECT_TRUE(m_boxes.shown.empty());
    // Finished: every customer, the event log names the file (no user while the login is off).
    CClient customers;
    const int64_t count = customers.GetNbDatas(true);
    tx::ui::ModalScript script;
    script.ExpectDialog(ids::kExportClientsFeuille, int(IDOK));
    script.ExpectDialog(ids::kExportClientTitre, [&](CWnd& window) {
        auto& wizard = dynamic_cast<ExportWizard&>(window);
        CheckOnly(wizard, {"sCliCode"});
        // Button 7761 turns the header line off, so that lines and customers can be counted one
        // for one. The count also relies on codes without line breaks.
        Click(*wizard.GetActivePage(), 7761);
        EXPECT_TRUE(FinishInto(wizard, ProgramPath(file)));
        return int(IDCANCEL);
    });
    Run(20073);
    EXPECT_EQ(script.Verify(), "");
    std::istringstream lines(ReadFile(file));
    int64_t written = 0;
    for (std::string line; std::getline(lines, line);)
        ++written;
    EXPECT_EQ(written, count) << "no header line: every customer, one a line";
    EXPECT_EQ(LastEvent(), std::make_pair(std::string("CLI"), ProgramPath(file)));
}

// The folder "absent" does not exist. Finish is refused, the wizard stays on the file page and the
// error is shown once; the folder must not have been created along the way either.
TEST_F(MasterExportTest, AFileThatCannotBeWrittenIsSaidAndLeavesNothing) {
    const std::string file = FilePath("absent/articles.csv");
    tx::ui::ModalScript script;
    script.ExpectDialog(ids::kExportArticlesFeuille, int(IDOK));
    script.ExpectDialog(ids::kExportArticlesTitre, [&](CWnd& window) {
        auto& wizard = dynamic_cast<ExportWizard&>(window);
        CheckOnly(wizard, {"Code"});
        EXPECT_FALSE(FinishInto(wizard, ProgramPath(file)));
        EXPECT_EQ(Active(wizard), UINT(IDD_EXPORT_FICHIER)) << "the user may choose another";
        return int(IDCANCEL);
    });
    Run(20074);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("ne peut pas \xEAtre"), std::string::npos) << m_boxes.shown[0];
    EXPECT_EQ(m_boxes.lastIcon, TaskIcon::Error);
    EXPECT_FALSE(std::filesystem::exists(m_folder / "absent"));
}

// Calls the writer without a command or a wizard, to stop it at a chosen moment through the
// progress callback.
TEST_F(MasterExportTest, AnExportStoppedFromItsProgressLeavesNoFile) {
    InsertFamily("ZF1", "Un", false);
    InsertFamily("ZF2", "Deux", false);
    CFamille families;
    ExportEData source(&families);
    const std::string file = FilePath("stop.csv");
    int calls = 0;
    const tx::accounting::ExportFileResult result = tx::accounting::WriteExportFile(
        source, {0}, true, Chaine(ProgramPath(file).c_str()), [&](int percent) {
            EXPECT_GE(percent, 0);
            // True goes on, false stops: the first call gives 1 < 2, the second 2 < 2. A third
            // call would show up in the count below.
            return ++calls < 2;
        });
    EXPECT_TRUE(result.cancelled);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(calls, 2) << "stopped at once";
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

// Three contacts of suppliers and one of a customer are inserted. The customer's has code ZF2,
// which lies within the bounds, so only the kind can keep it out; ZF1 is of the right kind and is
// kept out by the lower bound.
TEST_F(MasterExportTest, ContactsOfTheChosenKindBetweenItsPartyCodes) {
    for (const char* code : {"ZF1", "ZF2", "ZF3"}) {
        CFourn suppliers;
        suppliers.InitBuffer();
        suppliers.Rec().SetsFrnCode(code);
        ASSERT_GE(suppliers.Insert(), 0);
    }
    // A customer's contact under a supplier's code stays out: the kind bounds first.
    for (auto [kind, code, name] : {std::tuple{2, "ZF1", "Un"},
                                    {2, "ZF2", "Deux"},
                                    {2, "ZF3", "Trois"},
                                    {0, "ZF2", "Client"}}) {
        CContacts contacts;
        contacts.InitBuffer();
        contacts.Rec().SetTypeTiers(uint8_t(kind));
        contacts.Rec().SetCodeTiers(code);
        contacts.Rec().SetNom(name);
        ASSERT_GE(contacts.Insert(), 0);
    }
    const std::string file = FilePath("contacts.csv");
    tx::ui::ModalScript script;
    script.ExpectDialog(ids::kExportContactsFeuille, [](CWnd& sheet) {
        CWnd& page = *dynamic_cast<CPropertySheet&>(sheet).GetActivePage();
        auto* kinds = dynamic_cast<CComboBox*>(page.GetDlgItem(26135));
        EXPECT_EQ(kinds->GetCurSel(), 0) << "customers first";
        // Row 1 of the list is suppliers, stored in the records as kind 2: the row is not the
        // value. The kind is chosen before the codes are typed.
        kinds->SetCurSel(1);
        page.SetDlgItemText(28162, "ZF2");
        page.SetDlgItemText(28163, "ZF3");
        return int(IDOK);
    });
    script.ExpectDialog(ids::kExportContactTitre, [&](CWnd& window) {
        auto& wizard = dynamic_cast<ExportWizard&>(window);
        CheckOnly(wizard, {"TypeTiers", "CodeTiers", "Nom"});
        EXPECT_TRUE(FinishInto(wizard, ProgramPath(file)));
        return int(IDCANCEL);
    });
    Run(20587);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(ReadFile(file), "TypeTiers;CodeTiers;Nom\r\n2;ZF2;Deux\r\n2;ZF3;Trois\r\n");
}

// Range 1 gets R1 and R2, range 2 gets T1 to T3. The dialog opens on range 1, is switched to range
// 2 and given T2 as its lower bound, so T2 and T3 go out.
TEST_F(MasterExportTest, RangeExportTakesTheChosenRangeBetweenItsCodes) {
    // The program's company record: the range codes take their length from it.
    CSociete& company = *AppTables::Get().societe;
    ASSERT_GE(company.ReadSociete(), 0);
    company.Rec().SetNbNiveauxGammes(2);
    company.Rec().SetLongueurGamme(0, 2);
    company.Rec().SetLongueurGamme(1, 2);
    ASSERT_GE(company.Update(), 0);
    // Codes already in the dossier are removed, as the test expects R2 and T3 to be the last ones.
    DeleteAllRecords<CGamme1>();
    DeleteAllRecords<CGamme2>();
    for (auto [range, code] : {std::pair{1, "R1"}, {1, "R2"}, {2, "T1"}, {2, "T2"}, {2, "T3"}}) {
        // CGamme2 derives from CGamme1, so one pointer type fills either table.
        std::unique_ptr<CGamme1> values =
            range == 1 ? std::make_unique<CGamme1>() : std::make_unique<CGamme2>();
        values->InitBuffer();
        values->Rec().SetCode(code);
        values->Rec().SetLibelle(code);
        ASSERT_GE(values->Insert(), 0);
    }
    const std::string file = FilePath("gammes.csv");
    tx::ui::ModalScript script;
    script.ExpectDialog(CExportGammes::IDD, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(26368), GetLibelleGamme(2).c_str());
        EXPECT_EQ(dialog.GetDlgItemText(27567), "");
        EXPECT_EQ(dialog.GetDlgItemText(27568), "R2") << "the last code of range 1";
        // Choosing the range sets the bounds anew, so the lower code is typed only afterwards.
        Click(dialog, 26368);
        EXPECT_EQ(dialog.GetDlgItemText(27567), "");
        EXPECT_EQ(dialog.GetDlgItemText(27568), "T3") << "the new table's last code";
        dialog.SetDlgItemText(27567, "T2");
        return int(IDOK);
    });
    script.ExpectDialog(ids::kExportGammesTitre, [&](CWnd& window) {
        auto& wizard = dynamic_cast<ExportWizard&>(window);
        CheckOnly(wizard, {"Code"});
        EXPECT_TRUE(FinishInto(wizard, ProgramPath(file)));
        return int(IDCANCEL);
    });
    Run(20433);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(ReadFile(file), "Code\r\nT2\r\nT3\r\n");
}

// Needs no dossier, so it is a plain TEST. With no user the text is the file alone, without an
// empty first line; with one, the name and the file are joined by CRLF. The File# prefix is
// removed whatever its case.
TEST(MasterExportJournal, UserAndFileWithoutItsPrefix) {
    using tx::accounting::ExportJournalText;
    EXPECT_EQ(ExportJournalText(Chaine(), Chaine("File#Z:\\x.csv")), Chaine("Z:\\x.csv"));
    EXPECT_EQ(ExportJournalText(Chaine("Anne"), Chaine("fILE#Z:\\x.csv")),
              Chaine("Anne\r\nZ:\\x.csv"));
}

} // namespace
} // namespace tx::test
