// The import of the quick-quote product's files through the program's start: its menu command
// opens the dialog, whose OK imports the files of the chosen folder in their order through the
// formats saved under their names (or the fields their header names), corrects the records
// (company contacts kept only for owners not in the dossier, addresses merged, VAT codes from
// the rates, supplier links) and lists what each kind of file created and modified.
#include "accounting/masterdata/ImportFormat.h"
#include "accounting/masterdata/ImportQuorvel.h"
#include "accounting/masterdata/ImportQuorvelDlg.h"
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "resources/StringIds.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFamillesTiers.h"
#include "tests/accounting/ImportWizardFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <algorithm>

namespace tx::test {
namespace {

namespace ids = tx::res::ids;

// Runs the import through its menu command and checks what it leaves in the tables. A test first
// saves any formats and existing records it needs and drops CSV files into the folder, then calls
// RunImport, which plays the dialog by script and hands back the summary lines. Only after that
// does it read the tables, through Find for one record by its key or Contacts for a scan by owner.
// The last test handles the dialog itself, because it types into the folder field and never
// presses OK.
class QuorvelImportTest : public ImportWizardFixture {
protected:
    // The base fixture has to run first, since the subfolder is created under the folder it holds.
    // Nothing is put in it here, and the test without files relies on finding it empty.
    void SetUp() override {
        ImportWizardFixture::SetUp();
        std::filesystem::create_directories(m_folder / "qvx");
    }
    // Binary mode writes the bytes as given, so the UTF-8 mark and the mix of CRLF and LF line
    // ends reach the import unchanged. The temporary stream is closed at the end of the statement,
    // before the import can open the file.
    void Drop(const std::string& name, const std::string& text) {
        std::ofstream(m_folder / "qvx" / (name + ".csv"), std::ios::binary) << text;
    }
    bool Dropped(const std::string& name) const {
        return std::filesystem::exists(m_folder / "qvx" / (name + ".csv"));
    }
    // The text of the resource `import` decides which import the format belongs to, so one format
    // name can be saved for two imports. Fields go by position: the first one takes the first
    // column of the file.
    static void SaveFormat(uint32_t import, const char* name, std::vector<Chaine> fields) {
        tx::accounting::ImportFormat format;
        format.nom = name;
        format.champs = std::move(fields);
        tx::accounting::EnregistreFormat(tx::core::ResourceText(import), format);
    }
    // Runs the command: OK pressed once on the test's folder (`keepFiles` unchecks their
    // removal); the summary's lines, and whether OK is left enabled.
    std::vector<std::string> RunImport(bool& okEnabled, bool keepFiles = false) {
        std::vector<std::string> lines;
        tx::ui::ModalScript script;
        script.ExpectDialog(IDD_IMPORT_QUORVEL, [&](CWnd& window) {
            // A cast to a reference throws when another dialog opens, so the script cannot go on
            // with the wrong window.
            auto& dialog = dynamic_cast<CImportQuorvel&>(window);
            // The dialog is given the path in the program's own form, not the native one of the
            // test's folder.
            const std::string folder =
                tx::core::NativeToProgramPath((m_folder / "qvx").string()).c_str();
            dialog.SetDlgItemText(27456, folder.c_str());
            // Otherwise the box keeps its initial state, under which the imported files are
            // removed.
            if (keepFiles)
                dialog.GetDlgItem(27464)->SendMessage(BM_SETCHECK, 0);
            dialog.OnOK();
            // The list is read after OK has run and before the dialog is closed, while its widget
            // still exists. A control of another type gives a null pointer and therefore no lines.
            auto* list = qobject_cast<QListWidget*>(dialog.GetDlgItem(27457)->GetWidget());
            for (int i = 0; list != nullptr && i < list->count(); ++i)
                lines.push_back(list->item(i)->text().toStdString());
            // Set only inside the script. Callers that check it start from the opposite value, so
            // a dialog that never opened cannot pass for the expected result.
            okEnabled = dialog.GetDlgItem(IDOK)->IsWindowEnabled();
            return int(IDCANCEL);
        });
        Run(20384);
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_EQ(script.Verify(), "");
        return lines;
    }
    // Looks the code up on index 0 with a key filled with NUL bytes up to `width`: "QC1" on 11
    // bytes is three letters and eight NULs. A hit leaves the table on the record, which callers
    // then read through Rec().
    template <class Table> static bool Find(Table& table, const char* code, int width) {
        std::string key(size_t(width), '\0');
        key.replace(0, std::strlen(code), code);
        return table.GetEqual(0, key.data(), width) >= 0;
    }
    // The contacts of that owner (kind and code) with their interlocutor.
    static std::vector<std::string> Contacts(uint8_t kind, const char* code) {
        // A table object of its own, so the scan does not move any record the test is standing on.
        // An owner without contacts gives an empty vector.
        CContacts contacts;
        std::vector<std::string> found;
        for (int32_t pos = contacts.GetFirst(); pos >= 0; pos = contacts.GetNext())
            if (contacts.Rec().TypeTiers() == kind && contacts.Rec().CodeTiers() == code)
                found.emplace_back(contacts.Rec().Interlocuteur());
        return found;
    }
};

TEST_F(QuorvelImportTest, PartiesAndFamiliesLandCorrectedAndAreSummarisedByKind) {
    // QEXIST is in the dossier before the import, so its row in the file is a modification and its
    // contacts must not be added.
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("QEXIST");
    customers.Rec().SetsCliRaisonSoc("Ancien");
    ASSERT_GE(customers.Insert(), 0);
    // The same file feeds two tables, so its name is saved once for the customers and once for the
    // contacts, each with its own reading of the four columns.
    SaveFormat(ids::kImportClientTitre, "DevisTarlen-Clients",
               {"sCliCode", "sCliRaisonSoc", "AdresseFact", "AdresseLiv"});
    SaveFormat(ids::kImportContactTitre, "DevisTarlen-Clients", {"CodeTiers", "Nom", "", ""});
    // Two addresses of 60 characters joined by CRLF make 122, more than the 100 kept: the result
    // is the first 60, the line break and 38 of the second.
    const std::string sixty(60, 'x');
    // Written as a spreadsheet writes it: UTF-8 with its mark, quoted fields, CRLF.
    Drop("DevisTarlen-Clients", "\xEF\xBB\xBF"
                                "Code;Nom;Facturation;Livraison\r\n"
                                "QC1;Dupont;\"1 rue Haute; bât. A\";Dépôt Nord\r\n"
                                "QC2;Martin;2 rue Basse;\r\n"
                                "QC3;Long;" +
                                    sixty + ";" + sixty +
                                    "\r\n"
                                    "QEXIST;Déjà là;3 place Neuve;\r\n");
    // FC1 fits the limit of six characters. FCSEPT7 has seven, so it is counted in the refusal
    // line and not among the families created.
    Drop("DevisTarlen-Familleclient", "CodeFam;LibFam\nFC1;Famille un\nFCSEPT7;Trop long\n");
    // Without a saved format: the header names the fields of both tables it goes to.
    Drop("DevisTarlen-Prospects",
         "sCliCode;sCliRaisonSoc;AdresseFact;CodeTiers;Nom\nQP1;Prospect;4 quai Bas;QP1;Petit\n");

    bool okEnabled = true;
    const std::vector<std::string> lines = RunImport(okEnabled);

    // The counts add up over the files: QC1, QC2 and QC3 from the customers and QP1 from the
    // prospects make the four customers created, and QEXIST is the one modified.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Fichier Clients : 4 enregistrements créés.",
                         "Fichier Clients : 1 enregistrements modifiés.",
                         "Fichier Contacts : 4 enregistrements créés.",
                         "Fichier Contacts : 1 enregistrements modifiés.",
                         "Fichier Familleclient : 1 enregistrements créés.",
                         "1 familles clients n'ont pas pu être importées (taille du code >6).",
                     }));
    EXPECT_FALSE(okEnabled) << "one run per dialog";
    EXPECT_FALSE(Dropped("DevisTarlen-Clients")) << "the files go once imported";
    EXPECT_FALSE(Dropped("DevisTarlen-Prospects"));
    CFamCli families;
    EXPECT_TRUE(Find(families, "FC1", 7));

    struct Expected {
        const char* code;
        std::string billing;
    };
    // The delivery address is appended after a CRLF when there is one. QC2 has it empty and QP1
    // has no such column, so their billing address gets no trailing line break.
    const Expected expected[] = {
        {"QC1", "1 rue Haute; bât. A\r\nDépôt Nord"},
        {"QC2", "2 rue Basse"},
        {"QC3", (sixty + "\r\n" + sixty).substr(0, 100)},
        {"QP1", "4 quai Bas"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.code);
        ASSERT_TRUE(Find(customers, e.code, 11));
        // The expected text is UTF-8 in the source while the record holds code page 1252, so it is
        // converted before comparing.
        EXPECT_EQ(customers.Rec().AdresseFact(), tx::core::Utf8ToCp1252Lossy(e.billing));
        EXPECT_EQ(customers.Rec().AdresseLiv(), customers.Rec().AdresseFact());
        EXPECT_EQ(Contacts(0, e.code), std::vector<std::string>{"SOCIETE"});
    }
    EXPECT_TRUE(Contacts(0, "QEXIST").empty()) << "the dossier's customer keeps its contacts";
}

TEST_F(QuorvelImportTest, ItemsTakeTheCodeOfTheirRateAndTheirSuppliersLink) {
    const auto& rates = ArticleSociete::Get().tauxTva;
    // The first rate above zero is taken from the program's own table, so the test does not depend
    // on particular rates.
    const auto known = std::find_if(rates.begin(), rates.end(), [](double r) { return r > 0; });
    ASSERT_NE(known, rates.end());
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.2f", *known);
    // QA1 carries a known rate and the code 9, QA2 a rate meant to match nothing and the code 4.
    // The two rows thus tell a code found from the rate from one kept from the file.
    Drop("DevisTarlen-Articles",
         std::string("Code;Designation;CodeFourn;PxAchat;WebFraisLivraison;CodeTVA0;Coeff1\n") +
             "QA1;Article un;QFOURN;10;" + rate + ";9;2\nQA2;Article deux;;5;99.99;4;2\n");

    bool okEnabled = false;
    const std::vector<std::string> lines = RunImport(okEnabled, true);

    EXPECT_EQ(lines, std::vector<std::string>{"Fichier Articles : 2 enregistrements créés."});
    EXPECT_TRUE(Dropped("DevisTarlen-Articles")) << "kept when asked";
    CArticle items;
    ASSERT_TRUE(Find(items, "QA1", 17));
    // A VAT code is the position of its rate in the table.
    EXPECT_EQ(items.Rec().CodeTVA(0), known - rates.begin()) << "the rate's code";
    // This column only carried the rate into the import, and it is reset to zero once the code is
    // found.
    EXPECT_EQ(items.Rec().WebFraisLivraison(), 0);
    EXPECT_EQ(items.Rec().Coeff(1), 0) << "only the first price list is kept";
    // Copied now because the next Find moves `items` to QA2.
    const double cost = items.Rec().PxRevient();
    ASSERT_TRUE(Find(items, "QA2", 17));
    EXPECT_EQ(items.Rec().CodeTVA(0), 4) << "no rate matches: the file's code";
    CArtFourn links;
    // The link's key is the item code on 17 bytes followed by the supplier code on 11, hence 28
    // bytes and the supplier placed at 17.
    std::string key(28, '\0');
    key.replace(0, 3, "QA1");
    key.replace(17, 6, "QFOURN");
    ASSERT_GE(links.GetEqual(0, key.data(), 28), 0);
    EXPECT_EQ(links.Rec().FournPrincipal(), 1);
    EXPECT_EQ(links.Rec().PxAchatFourn(), cost);
}

TEST_F(QuorvelImportTest, AFolderWithoutTheFilesIsSaidAndLeavesTheDialogReady) {
    // Starts false so that the check below proves OK was seen enabled after the failed run.
    bool okEnabled = false;
    EXPECT_TRUE(RunImport(okEnabled).empty());
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(m_boxes.shown, std::vector<std::string>{tx::core::Utf8ToCp1252Lossy(
                                 "Aucun fichier pour l'importation Palvero n'a été trouvé.")});
}

// The folder typed by the user stops at 260 characters; the folder the program proposes stays
// whole.
TEST_F(QuorvelImportTest, TheTypedFolderStopsAt260Characters) {
    std::string proposed, typed;
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_IMPORT_QUORVEL, [&](CWnd& dialog) {
        auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(27456)->GetWidget());
        EXPECT_NE(edit, nullptr);
        // The lambda returns an int, so ASSERT cannot stop it; the test leaves by hand before
        // using a null pointer.
        if (edit == nullptr)
            return int(IDCANCEL);
        // Read before the field is cleared, as this is the only moment the proposed folder is
        // there.
        proposed = edit->text().toStdString();
        edit->clear();
        // 300 keystrokes into an emptied field, so the 260 characters that remain come from the
        // limit alone.
        QTest::keyClicks(edit, QString(300, QChar('d')));
        typed = dialog.GetDlgItemText(27456).c_str();
        return int(IDCANCEL);
    });
    Run(20384);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(proposed, tx::accounting::QuorvelImport::DefaultFolder().c_str());
    EXPECT_EQ(typed, std::string(260, 'd'));
}

} // namespace
} // namespace tx::test
