// The dossier data copy through the program's start: "Re&copier..." of the File menu, on a new
// dossier, copies from the dossier the program had open before the documents of the chosen
// kinds and period with their lines, the payments of their period, and the master data they
// need, keeps what the open dossier already holds, removes the records the user asked to go
// when nothing uses them, and logs the run. A copy that fails undoes itself whole.
#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/LDEB.h"
#include "dictionary/rec/Objet.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Statut.h"
#include "dictionary/rec/Strat.h"
#include "dossier/CFolder.h"
#include "dossier/CustomFieldsUpdate.h"
#include "dossier/DossierDataCopy.h"
#include "maintenance/copy/CWizCopieDossier.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Status.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/os/EFolder.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/InstallDataCopy.h"
#include "tables/base/AppTables.h"
#include "tables/base/EFilters.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/PgCluster.h"
#include "tests/support/SavedFilters.h"
#include "tests/support/StepListMarks.h"
#include "tests/support/WizardPageControls.h"
#include "windows/controls/EStepCtrl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QTimer>

#include <set>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

constexpr unsigned kCopyCommand = 20072;
constexpr UINT kCopySheet = 5986;

class DataCopyTest : public tx::test::DocListsFixture {
protected:
    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallDataCopy();
    }
    void SetUp() override {
        DocListsFixture::SetUp();
        // Every box is answered by the script, not by the recording handler.
        SetMessageBoxHandler(m_previous);
        m_sourcePath = m_app->GetDossierPath().c_str();
    }

    // The program closes the source and opens a new dossier, the target of the copies.
    void OpenTarget() {
        CFolder folder;
        const fs::path directory = m_folder / "cible";
        fs::create_directories(directory);
        ASSERT_TRUE(
            folder.CreerDossier(directory.c_str(), CTarlenDoc::kExtension, 1, 0, "Atelier Neuf"));
        m_app->OpenDossierFile(
            (directory / (std::string("Atelier Neuf") + CTarlenDoc::kExtension)).c_str());
        ASSERT_NE(std::string(m_app->GetDossierPath().c_str()), m_sourcePath);
    }

    static void Customer(const char* code, const char* representative) {
        CClient customers;
        customers.InitBuffer();
        tx::rec::Client rec = customers.Rec();
        rec.SetsCliCode(code);
        rec.SetsCliRaisonSoc("Boulangerie Martin");
        rec.SetCodeRepresentant(representative);
        rec.SetCodeFamille("BOUL");
        ASSERT_GE(customers.Insert(), 0);
    }
    static void Contact(const char* code, const char* name) {
        GDataTable contacts(tx::rec::Contacts::kTable);
        contacts.InitBuffer();
        tx::rec::Contacts rec(contacts.GetBuffer());
        rec.SetTypeTiers(0);
        rec.SetCodeTiers(code);
        rec.SetNom(name);
        ASSERT_GE(contacts.Insert(), 0);
    }
    static void Item(const char* code, const char* designation, const char* barCode = "") {
        CArticle items;
        items.InitBuffer();
        tx::rec::Article rec = items.Rec();
        rec.SetCode(code);
        rec.SetDesignation(designation);
        rec.SetCodeBarre(barCode);
        ASSERT_GE(items.Insert(), 0);
    }
    static void Payment(int32_t number, EDate date, double amount) {
        CPaiement payments;
        payments.InitBuffer();
        tx::rec::Paiement rec = payments.Rec();
        rec.SetCodeTiers("CLI0042");
        rec.SetNumPaiement(number);
        rec.SetOrdre(number);
        rec.SetDatePaiement(date);
        rec.SetPrefixePaiement("RC");
        rec.SetNumeroPaiement(number);
        rec.SetMontant(amount);
        rec.SetCote(0);
        ASSERT_GE(payments.GDataTable::Insert(), 0);
    }

    // A raw record of `table`, as `fill` makes it.
    static void Write(uint32_t table, const std::function<void(unsigned char*)>& fill) {
        GDataTable records{int(table)};
        records.InitBuffer();
        fill(records.GetBuffer());
        ASSERT_GE(records.EDataTable::Insert(), 0) << table;
    }

    // The due date 9 of invoice FA <invoice> of CLI0042, settled (20) under `matching`.
    static void SettledDueDate(int32_t invoice, int32_t matching) {
        Write(tx::rec::GEcheance::kTable, [=](unsigned char* b) {
            tx::rec::GEcheance r(b);
            r.SetTypePiece(tx::documents::kFacture);
            r.SetPrefixe("FA");
            r.SetNumero(invoice);
            r.SetNumEcheance(9);
            r.SetOrdre(9);
            r.SetCote(0);
            r.SetCodeTiers("CLI0042");
            r.SetNumLettrage(matching);
            r.SetDateEcheance(EDate(10, 7, 2025));
            r.SetMontant(20);
            r.SetRegle(20);
        });
    }
    // A payment of CLI0042 of 12/06/2025 settling a document, assigned in full under its
    // matching number when it has one, and naming its deposit invoice AC <deposit> when not 0.
    struct SourcePayment {
        int32_t number;
        int kind;
        const char* prefix;
        int32_t document, matching, deposit;
        double amount = 20;
    };
    static void WritePayment(const SourcePayment& p) {
        Write(tx::rec::Paiement::kTable, [&](unsigned char* b) {
            tx::rec::Paiement r(b);
            r.SetCote(0);
            r.SetCodeTiers("CLI0042");
            r.SetNumPaiement(p.number);
            r.SetOrdre(p.number);
            r.SetDatePaiement(EDate(12, 6, 2025));
            r.SetTypePiece(int8_t(p.kind));
            r.SetPrefixe(p.prefix);
            r.SetNumero(p.document);
            r.SetMontant(p.amount);
            r.SetNumLettrage(p.matching);
            r.SetMontantAffecte(p.matching != 0 ? p.amount : 0);
            r.SetAcompte(p.deposit != 0 ? 1 : 0);
            r.SetPrefixeAcompte(p.deposit != 0 ? "AC" : "");
            r.SetNumeroAcompte(p.deposit);
        });
    }

    static int64_t Count(EDataTable& records) {
        int64_t count = 0;
        for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext())
            ++count;
        return count;
    }
    // Every record of `table` as the text of the named fields.
    static std::set<std::string> Rows(uint32_t table, std::initializer_list<const char*> fields) {
        std::set<std::string> rows;
        GDataTable records{int(table)};
        for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext()) {
            std::string row;
            for (const char* name : fields) {
                const DVariable* field = records.GetRubric()->FindVariable(name);
                EXPECT_NE(field, nullptr) << name;
                if (field == nullptr)
                    continue;
                const unsigned char* at = records.GetBuffer() + field->GetOffset();
                if (field->GetType() == tx::dico::FieldType::Text)
                    row +=
                        std::string(reinterpret_cast<const char*>(at),
                                    strnlen(reinterpret_cast<const char*>(at), field->GetWidth()));
                else
                    for (uint32_t i = 0; i < field->GetWidth(); ++i)
                        row += std::to_string(at[i]) + ".";
                row += "|";
            }
            rows.insert(row);
        }
        return rows;
    }
    static std::set<std::string> Documents() {
        return Rows(tx::rec::Piece::kTable, {"Prefixe", "Numero", "CodeTiers", "TotalHT"});
    }
    static std::set<std::string> Lines() {
        return Rows(tx::rec::Ligne::kTable,
                    {"Prefixe", "Numero", "NumLigne", "CodeArticle", "Quantite", "PrixUnitaireHT"});
    }
    static std::set<std::string> PaymentRows() {
        return Rows(tx::rec::Paiement::kTable, {"CodeTiers", "NumPaiement", "Montant"});
    }
    static std::vector<std::string> CopyEvents() {
        std::vector<std::string> texts;
        GDataTable log(tx::rec::EventLog::kTable);
        for (int32_t pos = log.GetFirst(); pos >= 0; pos = log.GetNext()) {
            const tx::rec::EventLog rec(log.GetBuffer());
            if (rec.Code() == "RAD")
                texts.push_back(tx::core::Cp1252ToUtf8(std::string(rec.Texte())));
        }
        return texts;
    }

    static QAbstractButton* Box(CWnd& page, int id) { return tx::test::PageBox(page, id); }
    static bool Ticked(CWizCopieDossier& sheet, int id) {
        return Box(*sheet.GetActivePage(), id)->isChecked();
    }
    static bool Enabled(CWizCopieDossier& sheet, int id) {
        return Box(*sheet.GetActivePage(), id)->isEnabled();
    }
    // On the active family page: its box and `kinds` ticked, the period typed.
    static void Choose(CWizCopieDossier& sheet, int familyBox, std::initializer_list<int> kinds,
                       const char* from, const char* to) {
        CPropertyPage& page = *sheet.GetActivePage();
        Box(page, familyBox)->click();
        for (const int id : kinds)
            Box(page, id)->click();
        tx::test::TypePageDate(page, 25265, from);
        tx::test::TypePageDate(page, 25267, to);
    }
    static UINT Active(CWizCopieDossier& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    static void NextTo(CWizCopieDossier& sheet, UINT page) {
        while (Active(sheet) != page && sheet.PressButton(PSBTN_NEXT)) {
        }
        EXPECT_EQ(Active(sheet), page);
    }

    // Runs the copy command through its wizard: `choose` goes through the pages up to the
    // master-data page and ticks what the copy takes; the copy is confirmed and ends on a
    // message holding `summary`.
    void RunCopy(const std::function<void(CWizCopieDossier&)>& choose, const char* summary) {
        ModalScript script;
        script.ExpectDialog(kCopySheet, [&](CWnd& w) {
            auto& sheet = dynamic_cast<CWizCopieDossier&>(w);
            choose(sheet);
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
            return int(ID_WIZFINISH);
        });
        script.ExpectMessageBox(IDYES, "Confirmez");
        script.ExpectMessageBox(IDOK, summary);
        Command(kCopyCommand);
        EXPECT_EQ(script.Verify(), "");
    }

    struct Refusal {
        const char* name;
        std::function<void()> change, undo;
        const char* told;
    };
    // The source page refuses each change with its message and stays; all undone, it goes on.
    void ExpectSourceRefusals(const std::vector<Refusal>& cases) {
        ModalScript script;
        script.ExpectDialog(kCopySheet, [&](CWnd& w) {
            auto& sheet = dynamic_cast<CWizCopieDossier&>(w);
            for (const Refusal& c : cases) {
                c.change();
                sheet.PressButton(PSBTN_NEXT);
                EXPECT_EQ(Active(sheet), UINT(IDD_COPIE_SOURCE)) << c.name;
                c.undo();
            }
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            EXPECT_EQ(Active(sheet), UINT(IDD_COPIE_VENTES));
            return IDCANCEL;
        });
        for (const Refusal& c : cases)
            script.ExpectMessageBox(IDOK, c.told);
        Command(kCopyCommand);
        EXPECT_EQ(script.Verify(), "");
    }

    std::string m_sourcePath;
};

// Invoices of 2025 and the customer payments of 2025 copied with their lines, customers and
// items; what the new dossier held stays as it was; an unused customer removed; a second copy
// adds nothing.
TEST_F(DataCopyTest, CopiesDocumentsWithTheirLinesPaymentsAndMasterData) {
    Customer("CLI0042", "REP01");
    Contact("CLI0042", "Martin");
    Item("VIS12", "Vis de 12");
    Make(tx::documents::kFacture, "FA", 1, {10, 6, 2025}, "CLI0042",
         {{"VIS12", "Vis", 2, 10, 1}, {"VIS12", "Vis", 3, 11, 1}});
    Make(tx::documents::kFacture, "FA", 2, {31, 12, 2025}); // the last day: copied
    Make(tx::documents::kFacture, "FA", 3, {1, 1, 2026});   // the day after: not
    Make(tx::documents::kDevis, "DE", 1, {10, 6, 2025});    // quotes not chosen
    Payment(1, {12, 6, 2025}, 22);
    Payment(2, {12, 6, 2024}, 7); // before the period
    const std::set<std::string> sourceLines = Lines();
    const std::set<std::string> sourceDocuments = Documents();

    OpenTarget();
    Item("VIS12", "Vis du nouveau dossier");
    Customer("CLI0077", ""); // used by nothing
    const auto copy = [&](ModalScript& script) {
        script.ExpectDialog(kCopySheet, [&](CWnd& w) {
            auto& sheet = dynamic_cast<CWizCopieDossier&>(w);
            EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            const std::string caption = sheet.GetWindowText();
            EXPECT_EQ(caption.rfind("Recopie de donn", 0), 0u) << caption;
            EXPECT_NE(caption.find(" - Dossier : "), std::string::npos) << caption;
            EXPECT_NE(caption.find("Atelier Dupont"), std::string::npos) << caption;
            // A ticked family without a kind cannot go on; a kind lets it.
            Box(*sheet.GetActivePage(), IDC_COPIE_FAMILLE)->click();
            EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK));
            Box(*sheet.GetActivePage(), IDC_COPIE_FAMILLE)->click();
            Choose(sheet, IDC_COPIE_FAMILLE, {25746}, "01/01/2025", "31/12/2025");
            EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_NEXT));
            NextTo(sheet, IDD_COPIE_REGL_CLIENTS);
            Choose(sheet, IDC_COPIE_FAMILLE, {}, "01/01/2025", "31/12/2025");
            NextTo(sheet, IDD_COPIE_BASE);
            // Sales documents force the customers, the items and what they refer to.
            for (const int id : {25728, 25735, 25730, 25733, 25731})
                EXPECT_TRUE(Ticked(sheet, id) && !Enabled(sheet, id)) << id;
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            Box(*sheet.GetActivePage(), 26350)->click(); // unused customers
            EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
            return int(ID_WIZFINISH);
        });
        script.ExpectMessageBox(IDYES, "Confirmez");
    };
    {
        ModalScript script;
        copy(script);
        script.ExpectMessageBox(IDOK, "2 Facture(s) Client copi");
        Command(kCopyCommand);
        EXPECT_EQ(script.Verify(), "");
    }
    std::set<std::string> copiedLines;
    for (const std::string& line : sourceLines)
        if (line.rfind("FA|", 0) == 0 && line.rfind("FA|3.0.0.0.|", 0) != 0)
            copiedLines.insert(line);
    EXPECT_EQ(Lines(), copiedLines);
    std::set<std::string> copiedDocuments;
    for (const std::string& document : sourceDocuments)
        if (document.rfind("FA|1.", 0) == 0 || document.rfind("FA|2.", 0) == 0)
            copiedDocuments.insert(document);
    EXPECT_EQ(Documents(), copiedDocuments);
    EXPECT_EQ(PaymentRows().size(), 1u);
    // The item the new dossier held is kept; the unused customer went, the copied one stays
    // with its contact.
    EXPECT_EQ(Rows(tx::rec::Article::kTable, {"Code", "Designation"}),
              std::set<std::string>{"VIS12|Vis du nouveau dossier|"});
    EXPECT_EQ(Rows(tx::rec::Client::kTable, {"sCliCode", "CodeRepresentant"}),
              std::set<std::string>{"CLI0042|REP01|"});
    EXPECT_EQ(Rows(tx::rec::Contacts::kTable, {"CodeTiers", "Nom"}),
              std::set<std::string>{"CLI0042|Martin|"});
    const std::vector<std::string> events = CopyEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("Pièces de ventes du 01/01/2025 au 31/12/2025\r\nFacture\r\n"),
              std::string::npos)
        << events[0];
    EXPECT_NE(
        events[0].find("Suppression des fiches non utilisées :\r\nFiches Clients non utilisées"),
        std::string::npos)
        << events[0];

    // Copied again: everything is there already; the tax rates are written again, as always.
    {
        ModalScript script;
        copy(script);
        script.ExpectMessageBox(IDOK, "Taux de taxes copi");
        Command(kCopyCommand);
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(Lines(), copiedLines);
    EXPECT_EQ(PaymentRows().size(), 1u);
}

using DataCopyVolumeTest = DataCopyTest;

// Three hundred invoices of a year, each with two lines and its payment, copied into the new
// dossier: the same documents, lines and payments arrive; copied again, nothing more. The
// invoices and payments are more than the storage reads ahead at once (256 rows), the lines
// more than twice that: every walk of the copy goes on past its first read-ahead batches.
TEST_F(DataCopyVolumeTest, ThreeHundredInvoicesArriveOnceWithTheirLinesAndPayments) {
    constexpr int32_t kInvoices = 300;
    Customer("CLI0042", "");
    Item("VIS12", "Vis de 12");
    for (int32_t n = 1; n <= kInvoices; ++n) {
        const EDate date(1 + n % 28, 1 + n % 12, 2025);
        Make(tx::documents::kFacture, "FA", n, date, "CLI0042",
             {{"VIS12", "Vis", double(1 + n % 5), 10, 1},
              {"VIS12", "Vis", 2, double(11 + n % 7), 1}});
        Payment(n, date, 10 + n % 13);
    }
    const std::set<std::string> documents = Documents();
    const std::set<std::string> lines = Lines();
    const std::set<std::string> payments = PaymentRows();
    ASSERT_EQ(documents.size(), size_t(kInvoices));

    OpenTarget();
    const auto copy = [&](const char* summary) {
        RunCopy(
            [&](CWizCopieDossier& sheet) {
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                Choose(sheet, IDC_COPIE_FAMILLE, {25746}, "01/01/2025", "31/12/2025");
                NextTo(sheet, IDD_COPIE_REGL_CLIENTS);
                Choose(sheet, IDC_COPIE_FAMILLE, {}, "01/01/2025", "31/12/2025");
                NextTo(sheet, IDD_COPIE_BASE);
            },
            summary);
        EXPECT_EQ(Documents(), documents);
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(PaymentRows(), payments);
    };
    copy("300 Facture(s) Client copi");
    copy("Taux de taxes copi");
}

// Customers alone: their references to tables not copied are emptied; the master-data page
// forces what the chosen families need and nothing more.
TEST_F(DataCopyTest, MasterDataRulesOfThePageAndOfTheCopy) {
    Customer("CLI0042", "REP01");
    OpenTarget();
    RunCopy(
        [&](CWizCopieDossier& sheet) {
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            NextTo(sheet, IDD_COPIE_REGL_FOURN);
            Choose(sheet, IDC_COPIE_FAMILLE, {}, "01/01/2025", "31/12/2025");
            NextTo(sheet, IDD_COPIE_BASE);
            // Supplier payments force the suppliers and their families, not the items.
            for (const int id : {25538, 25743})
                EXPECT_TRUE(Ticked(sheet, id) && !Enabled(sheet, id)) << id;
            EXPECT_TRUE(Enabled(sheet, 25730));
            EXPECT_FALSE(Ticked(sheet, 25730));
            while (Active(sheet) != IDD_COPIE_REGL_FOURN && sheet.PressButton(PSBTN_BACK)) {
            }
            Box(*sheet.GetActivePage(), IDC_COPIE_FAMILLE)->click();
            NextTo(sheet, IDD_COPIE_BASE);
            EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_NEXT));
            // Select all twice leaves every box free and unticked, then only the customers.
            Box(*sheet.GetActivePage(), IDC_COPIE_TOUT)->click();
            EXPECT_TRUE(Ticked(sheet, 25730));
            Box(*sheet.GetActivePage(), IDC_COPIE_TOUT)->click();
            EXPECT_FALSE(Ticked(sheet, 25730));
            EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK));
            Box(*sheet.GetActivePage(), 25728)->click();
            // The customers force their classification.
            EXPECT_TRUE(Ticked(sheet, 26540) && !Enabled(sheet, 26540));
        },
        "1 Fiche(s) Client copi");
    // Neither the representatives nor the customer families came: their codes are emptied.
    EXPECT_EQ(Rows(tx::rec::Client::kTable, {"sCliCode", "CodeRepresentant", "CodeFamille"}),
              std::set<std::string>{"CLI0042|||"});

    // The same customers again: nothing to copy, nothing changed.
    RunCopy(
        [&](CWizCopieDossier& sheet) {
            NextTo(sheet, IDD_COPIE_BASE);
            Box(*sheet.GetActivePage(), 25728)->click();
        },
        "Aucun enregistrement");
    EXPECT_EQ(Rows(tx::rec::Client::kTable, {"sCliCode"}), std::set<std::string>{"CLI0042|"});
}

// The saved filters, and the steps after the documents: object labels (known by kind and
// text, renumbered), the subscriptions whose model document the open dossier holds (their
// customer then marked), the contacts attached to no party (unless the same one is there), the
// classification tables and settings, and the ranges of the levels in use with their
// distribution trees and combinations.
TEST_F(DataCopyTest, FiltersLabelsSubscriptionsContactsClassificationAndRanges) {
    Customer("CLI0042", "");
    const auto write = &Write;
    write(tx::rec::Objet::kTable, [](unsigned char* b) {
        tx::rec::Objet r(b);
        r.SetIdObjet(7);
        r.SetTypeAction(1);
        r.SetLibelle("Visite annuelle");
    });
    write(tx::rec::Strat::kTable, [](unsigned char* b) { tx::rec::Strat(b).SetNumStrat(1); });
    write(tx::rec::Statut::kTable, [](unsigned char* b) {
        tx::rec::Statut r(b);
        r.SetValeurStatut(60);
        r.SetLibelle("Grand compte");
    });
    for (const int32_t model : {7, 8})
        write(tx::rec::FactPeriode::kTable, [model](unsigned char* b) {
            tx::rec::FactPeriode r(b);
            r.SetTypeTiers(0);
            r.SetCodeTiers("CLI0042");
            r.SetFrequence(uint8_t(model));
            r.SetTypePiece(20);
            r.SetPiecePrefixe("DE");
            r.SetPieceNumero(model);
        });
    const auto otherContact = [](const char* phone) {
        return [phone](unsigned char* b) {
            tx::rec::Contacts r(b);
            r.SetTypeTiers(3);
            r.SetInterlocuteur("Cabinet Leroy");
            r.SetTelephone(phone);
        };
    };
    write(tx::rec::Contacts::kTable, otherContact("0102030405"));
    write(tx::rec::Contacts::kTable, otherContact("0607080910"));
    Contact("CLI0042", "Martin");
    const auto customerFilters = [] {
        EFilters filters;
        CFilterTableStorage storage(&filters);
        CClient customers;
        std::set<std::string> names;
        for (const auto& filter :
             storage.ListFilters(CFilterTableStorage::TableName(*customers.GetRubric()).c_str()))
            names.insert(filter.name.c_str());
        return names;
    };
    ASSERT_GT(tx::test::SaveCustomerFilter("Clients CLI", EConditionOp::StartsWith, "CLI"), 0);
    const auto purchaseFilters = [] {
        EFiltersAchat filters;
        std::set<std::string> names;
        Chaine name;
        for (int32_t pos = filters.GetFirst(); pos >= 0; pos = filters.GetNext())
            names.insert(filters.GetChaine1(name).c_str());
        return names;
    };
    {
        EFiltersAchat filters;
        filters.InitBuffer();
        filters.SetChaine1("Fournisseurs du Nord");
        ASSERT_GE(filters.Insert(), 0);
    }
    write(tx::rec::Gamme1::kTable, [](unsigned char* b) {
        tx::rec::Gamme1 r(b);
        r.SetCode("ROUGEFONC");
        r.SetLibelle("Rouge");
    });
    write(21606, [](unsigned char* b) { std::memcpy(b, "T1", 2); });
    write(21599, [](unsigned char* b) {
        std::memcpy(b, "T1", 2);
        std::memcpy(b + 5, "ROUGEFONC", 9);
    });
    {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetModeStatutsClient(2);
        company.Rec().SetNbNiveauxGammes(1);
        company.Rec().SetLongueurGamme(0, 9);
        ASSERT_GE(company.Update(), 0);
    }

    OpenTarget();
    // The open dossier holds one of the two model documents and uses one range level.
    write(tx::rec::Piece::kTable, [](unsigned char* b) {
        tx::rec::Piece r(b);
        r.SetTypePiece(20);
        r.SetPrefixe("DE");
        r.SetNumero(7);
    });
    // An "other" contact already there with the same details is not copied again.
    write(tx::rec::Contacts::kTable, otherContact("0102030405"));
    CSociete& target = *AppTables::Get().societe;
    ASSERT_GE(target.ReadSociete(), 0);
    target.Rec().SetNbNiveauxGammes(1);
    target.Rec().SetLongueurGamme(0, 9);
    ASSERT_GE(target.Update(), 0);

    const auto copy = [&](const char* summary) {
        RunCopy(
            [&](CWizCopieDossier& sheet) {
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                NextTo(sheet, IDD_COPIE_BASE);
                for (const int id : {25728, 26484, 27476, 26384, 25921})
                    Box(*sheet.GetActivePage(), id)->click();
            },
            summary);
    };
    copy("Libell");

    // Beside the labels and statuses every dossier starts with.
    EXPECT_TRUE(
        Rows(tx::rec::Objet::kTable, {"TypeAction", "Libelle"}).contains("1.0.|Visite annuelle|"));
    EXPECT_TRUE(Rows(tx::rec::Statut::kTable, {"Libelle"}).contains("Grand compte|"));
    EXPECT_EQ(Rows(tx::rec::Strat::kTable, {"NumStrat"}), std::set<std::string>{"1.0.|"});
    CSociete copied;
    ASSERT_GE(copied.ReadSociete(), 0);
    EXPECT_EQ(copied.Rec().ModeStatutsClient(), 2);
    EXPECT_EQ(Rows(tx::rec::FactPeriode::kTable, {"CodeTiers", "PieceNumero"}),
              std::set<std::string>{"CLI0042|7.0.0.0.|"});
    EXPECT_EQ(Rows(tx::rec::Client::kTable, {"sCliCode", "FactPeriodique"}),
              std::set<std::string>{"CLI0042|1.|"});
    EXPECT_EQ(Rows(tx::rec::Contacts::kTable, {"TypeTiers", "Interlocuteur", "Telephone"}),
              (std::set<std::string>{"0.|Martin||", "3.|Cabinet Leroy|0102030405|",
                                     "3.|Cabinet Leroy|0607080910|"}));
    EXPECT_TRUE(customerFilters().contains("Clients CLI"));
    EXPECT_EQ(purchaseFilters(), std::set<std::string>{"Fournisseurs du Nord"});
    EXPECT_EQ(Rows(tx::rec::Gamme1::kTable, {"Code"}), std::set<std::string>{"ROUGEFONC|"});
    EXPECT_EQ(Rows(21606, {"CodeArbre"}), std::set<std::string>{"T1|"});
    EXPECT_EQ(Rows(21599, {"CodeArbre", "Gamme1"}), std::set<std::string>{"T1|ROUGEFONC|"});

    // Copied again: every step finds its records there and adds none.
    const auto counts = [] {
        EFilters sales;
        EFiltersAchat purchases;
        std::vector<int64_t> counts = {Count(sales), Count(purchases)};
        for (const uint32_t table :
             {tx::rec::Objet::kTable, tx::rec::Strat::kTable, tx::rec::Statut::kTable,
              tx::rec::FactPeriode::kTable, tx::rec::Contacts::kTable, tx::rec::Gamme1::kTable,
              uint32_t(21606), uint32_t(21599)}) {
            GDataTable records{int(table)};
            counts.push_back(Count(records));
        }
        return counts;
    };
    const std::vector<int64_t> once = counts();
    copy("Aucun enregistrement");
    EXPECT_EQ(counts(), once);
}

// Customer payments with what they reach: the due date each settles, when the open dossier
// holds it, with the payment's links to it; the deposit invoice a payment produced, when the
// open dossier holds the document the payment settles. A second copy adds nothing.
TEST_F(DataCopyTest, PaymentsBringTheirDueDatesLinksAndDepositInvoices) {
    Customer("CLI0042", "");
    Item("VIS12", "Vis de 12");
    Make(tx::documents::kFacture, "FA", 1, {10, 6, 2025});
    Make(tx::documents::kFacture, "FA", 3, {1, 1, 2026}); // after the period: not copied
    Make(tx::documents::kCommandeClient, "BC", 5, {2, 6, 2025});
    Make(tx::documents::kCommandeClient, "BC", 6, {2, 6, 2024}); // before the period
    const auto deposit = [](const char* prefix, int32_t number, const char* customer) {
        Write(tx::rec::Piece::kTable, [=](unsigned char* b) {
            tx::rec::Piece r(b);
            r.SetTypePiece(19);
            r.SetPrefixe(prefix);
            r.SetNumero(number);
            r.SetCodeTiers(customer);
            r.SetDatePiece(EDate(3, 6, 2025));
        });
    };
    for (const int32_t number : {1, 2, 3})
        deposit("AC", number, "CLI0042");
    // The due dates of FA 1 and FA 3, settled under matching numbers 10 and 11, and linked to
    // the payments 1 and 2.
    for (const int32_t invoice : {1, 3}) {
        const int32_t matching = invoice == 1 ? 10 : 11;
        SettledDueDate(invoice, matching);
        Write(tx::rec::EchLink::kTable, [=](unsigned char* b) {
            tx::rec::EchLink r(b);
            r.SetTypeTiers(0);
            r.SetCodeTiers("CLI0042");
            r.SetNumPaiement(invoice == 1 ? 1 : 2);
            r.SetOrdre(invoice == 1 ? 1 : 2);
            r.SetNumEcheance(9);
            r.SetOrdreEcheance(9);
            std::memcpy(b + tx::rec::EchLink::kPrefixePieceOffset, "FA", 2);
            r.SetNumPiece(invoice);
            r.SetMontant(20);
        });
    }
    const SourcePayment payments[] = {
        {1, tx::documents::kFacture, "FA", 1, 10, 0},
        {2, tx::documents::kFacture, "FA", 3, 11, 0}, // its due date stays behind
        {3, tx::documents::kCommandeClient, "BC", 5, 0, 1},
        {4, tx::documents::kCommandeClient, "BC", 5, 0, 2}, // AC 2 is another document there
        {5, tx::documents::kCommandeClient, "BC", 6, 0, 3}, // its order stays behind
    };
    for (const SourcePayment& p : payments)
        WritePayment(p);

    OpenTarget();
    deposit("AC", 2, "CLI0099");
    const auto copy = [&](const char* summary) {
        RunCopy(
            [&](CWizCopieDossier& sheet) {
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                Choose(sheet, IDC_COPIE_FAMILLE, {25722, 25746}, "01/01/2025", "31/12/2025");
                NextTo(sheet, IDD_COPIE_REGL_CLIENTS);
                Choose(sheet, IDC_COPIE_FAMILLE, {}, "01/01/2025", "31/12/2025");
                NextTo(sheet, IDD_COPIE_BASE);
            },
            summary);
    };
    copy("5 Paiement(s) Client");

    // Number | matching number | assigned amount | due date | deposit flag, prefix, number.
    const auto paymentRows = [] {
        return Rows(tx::rec::Paiement::kTable,
                    {"NumPaiement", "NumLettrage", "MontantAffecte", "DateEcheance", "Acompte",
                     "PrefixeAcompte", "NumeroAcompte"});
    };
    const auto row = [](int32_t number, int32_t matching, double assigned, EDate due, int deposit,
                        const char* prefix, int32_t depositNumber) {
        std::string text;
        const auto bytes = [&text](const void* data, size_t size) {
            for (size_t i = 0; i < size; ++i)
                text += std::to_string(static_cast<const unsigned char*>(data)[i]) + ".";
            text += "|";
        };
        bytes(&number, 4);
        bytes(&matching, 4);
        bytes(&assigned, 8);
        bytes(&due, 4);
        const uint8_t flag = uint8_t(deposit);
        bytes(&flag, 1);
        text += std::string(prefix) + "|";
        bytes(&depositNumber, 4);
        return text;
    };
    const std::set<std::string> expected = {
        row(1, 10, 20, EDate(10, 7, 2025), 0, "", 0),
        row(2, 0, 0, EDate(), 0, "", 0),
        row(3, 0, 0, EDate(), 1, "AC", 1),
        row(4, 0, 0, EDate(), 0, "", 0),
        row(5, 0, 0, EDate(), 1, "AC", 3),
    };
    EXPECT_EQ(paymentRows(), expected);
    // Only the link of the due date that came, under the copy's payment.
    EXPECT_EQ(Rows(tx::rec::EchLink::kTable, {"NumPaiement", "NumPiece"}),
              std::set<std::string>{"1.0.0.0.|1.0.0.0.|"});
    EXPECT_TRUE(Rows(tx::rec::GEcheance::kTable, {"Numero", "NumLettrage"})
                    .contains("1.0.0.0.|10.0.0.0.|"));
    // AC 1 came for its order and knows its payment; the open dossier's AC 2 stays its own.
    const auto deposits = [] {
        std::set<std::string> found;
        GDataTable documents{int(tx::rec::Piece::kTable)};
        for (int32_t pos = documents.GetFirst(); pos >= 0; pos = documents.GetNext()) {
            const tx::rec::Piece r(documents.GetBuffer());
            if (r.TypePiece() == 19)
                found.insert(std::string(r.Prefixe()) + std::to_string(r.Numero()) + " " +
                             std::string(r.CodeTiers()));
        }
        return found;
    };
    EXPECT_EQ(deposits(), (std::set<std::string>{"AC1 CLI0042", "AC2 CLI0099"}));
    int32_t thirdId = 0;
    GDataTable copied{int(tx::rec::Paiement::kTable)};
    for (int32_t pos = copied.GetFirst(); pos >= 0; pos = copied.GetNext())
        if (tx::rec::Paiement(copied.GetBuffer()).NumPaiement() == 3)
            thirdId = tx::rec::Paiement(copied.GetBuffer()).IdPaiement();
    ASSERT_NE(thirdId, 0);
    CPiece depositInvoice;
    sPieceKey ac1;
    ac1.type = 19;
    ac1.SetPrefixe("AC");
    ac1.numero = 1;
    ASSERT_GE(depositInvoice.GetEqualPiece(ac1), 0);
    EXPECT_EQ(depositInvoice.Rec().IdPaiementAcompte(), thirdId);

    // Copied again: every payment is there already.
    copy("Taux de taxes copi");
    EXPECT_EQ(paymentRows(), expected);
    EXPECT_EQ(Rows(tx::rec::EchLink::kTable, {"NumPaiement"}).size(), 1u);
    EXPECT_EQ(deposits().size(), 2u);
}

// Without the ranges an item of a range stays behind with its master item; a warehouse marked
// as the default arrives unmarked when the open dossier has its own default warehouse.
TEST_F(DataCopyTest, RangedItemsAndTheDefaultWarehouse) {
    const auto item = [](const char* code, const char* range, const char* master) {
        Write(tx::rec::Article::kTable, [=](unsigned char* b) {
            tx::rec::Article r(b);
            r.SetCode(code);
            r.SetDesignation(code);
            r.SetGamme1(range);
            r.SetCodeArtMaster(master);
        });
        Write(tx::rec::ArtMaster::kTable,
              [=](unsigned char* b) { tx::rec::ArtMaster(b).SetCodeMaster(master); });
    };
    item("PLAIN", "", "M100000");
    item("RANGED", "ROUGE", "M200000");
    const auto warehouse = [](const char* code) {
        Write(tx::rec::Depot::kTable, [=](unsigned char* b) {
            tx::rec::Depot r(b);
            r.SetCode(code);
            r.SetbPrincipal(1);
        });
    };
    warehouse("DEP2");
    OpenTarget();
    const auto defaults = [] {
        int count = 0;
        GDataTable records{int(tx::rec::Depot::kTable)};
        for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext())
            count += tx::rec::Depot(records.GetBuffer()).bPrincipal() != 0 ? 1 : 0;
        return count;
    };
    ASSERT_EQ(defaults(), 1); // the new dossier's own

    RunCopy(
        [&](CWizCopieDossier& sheet) {
            NextTo(sheet, IDD_COPIE_BASE);
            for (const int id : {25730, 27578}) // items, warehouses
                Box(*sheet.GetActivePage(), id)->click();
        },
        "1 Fiche(s) Article copi");

    EXPECT_EQ(Rows(tx::rec::Article::kTable, {"Code"}), std::set<std::string>{"PLAIN|"});
    EXPECT_EQ(Rows(tx::rec::ArtMaster::kTable, {"CodeMaster"}), std::set<std::string>{"M100000|"});
    EXPECT_TRUE(Rows(tx::rec::Depot::kTable, {"Code", "bPrincipal"}).contains("DEP2|0.|"));
    EXPECT_EQ(defaults(), 1);
}

// Invoices copied without their payments arrive with their due dates unsettled; payments copied
// without their documents settle nothing and name no document; a payment that differs from the
// open dossier's under the same number comes under its party's next number.
TEST_F(DataCopyTest, PaymentsAndInvoicesCopiedApart) {
    Customer("CLI0042", "");
    Item("VIS12", "Vis de 12");
    Make(tx::documents::kFacture, "FA", 1, {10, 6, 2025});
    SettledDueDate(1, 10);
    WritePayment({1, tx::documents::kFacture, "FA", 1, 10, 0});
    WritePayment({2, tx::documents::kFacture, "FA", 1, 0, 0, 30});
    OpenTarget();
    WritePayment({2, tx::documents::kFacture, "FA", 1, 0, 0, 15}); // the open dossier's own
    const auto copy = [&](bool invoices, const char* summary) {
        RunCopy(
            [&](CWizCopieDossier& sheet) {
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                if (invoices) {
                    Choose(sheet, IDC_COPIE_FAMILLE, {25746}, "01/01/2025", "31/12/2025");
                } else {
                    NextTo(sheet, IDD_COPIE_REGL_CLIENTS);
                    Choose(sheet, IDC_COPIE_FAMILLE, {}, "01/01/2025", "31/12/2025");
                }
                NextTo(sheet, IDD_COPIE_BASE);
            },
            summary);
    };

    copy(true, "1 Facture(s) Client copi");
    int settledDues = 0;
    GDataTable dues{int(tx::rec::GEcheance::kTable)};
    for (int32_t pos = dues.GetFirst(); pos >= 0; pos = dues.GetNext()) {
        const tx::rec::GEcheance due(dues.GetBuffer());
        if (due.NumEcheance() != 9)
            continue;
        ++settledDues;
        EXPECT_EQ(due.NumLettrage(), 0);
        EXPECT_EQ(due.Regle(), 0);
        EXPECT_EQ(due.Montant(), 20);
    }
    EXPECT_EQ(settledDues, 1);

    copy(false, "2 Paiement(s) Client");
    // Number, settled document, matching number, assigned amount / amount.
    std::set<std::string> payments;
    GDataTable records{int(tx::rec::Paiement::kTable)};
    for (int32_t pos = records.GetFirst(); pos >= 0; pos = records.GetNext()) {
        const tx::rec::Paiement r(records.GetBuffer());
        payments.insert(Chaine()
                            .Format("%d %d %s%d %d %.2f/%.2f", r.NumPaiement(), r.TypePiece(),
                                    std::string(r.Prefixe()).c_str(), r.Numero(), r.NumLettrage(),
                                    r.MontantAffecte(), r.Montant())
                            .c_str());
    }
    EXPECT_EQ(payments, (std::set<std::string>{"1 0 0 0 0.00/20.00", "2 23 FA1 0 0.00/15.00",
                                               "3 0 0 0 0.00/30.00"}));
}

// Trade declarations with their lines and the action history, each of its period: what the
// period leaves out stays behind, and a second copy adds nothing.
TEST_F(DataCopyTest, DeclarationsAndActionsOfTheirPeriods) {
    Customer("CLI0042", "");
    for (const int32_t year : {2024, 2025}) {
        const int32_t number = year - 2000;
        Write(tx::rec::EDEB::kTable, [=](unsigned char* b) {
            tx::rec::EDEB r(b);
            r.SetFlux(1);
            r.SetNumeroDEB(number);
            r.SetDateDeclaration(EDate(31, 3, year));
        });
        for (const int32_t line : {1, 2})
            Write(tx::rec::LDEB::kTable, [=](unsigned char* b) {
                tx::rec::LDEB r(b);
                r.SetFlux(1);
                r.SetNumDeclaration(number);
                r.SetNumLigne(line);
            });
        Write(tx::rec::HistAction::kTable, [=](unsigned char* b) {
            tx::rec::HistAction r(b);
            r.SetCodeClient("CLI0042");
            r.SetNumAction(number);
            r.SetOrdre(number);
            r.SetTypeAction(2);
            r.SetDateAction(EDate(15, 5, year));
            r.SetObjet("Relance devis");
        });
    }

    OpenTarget();
    const auto copy = [&](const char* summary) {
        RunCopy(
            [&](CWizCopieDossier& sheet) {
                EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                NextTo(sheet, IDD_COPIE_ACTIONS);
                Choose(sheet, IDC_COPIE_ACTIONS, {}, "01/01/2025", "31/12/2025");
                NextTo(sheet, IDD_COPIE_DEB);
                Choose(sheet, IDC_COPIE_DEB, {}, "01/01/2025", "31/12/2025");
                NextTo(sheet, IDD_COPIE_BASE);
                Box(*sheet.GetActivePage(), 25728)->click(); // the actions' customers
            },
            summary);
    };
    const auto copied = [] {
        return std::vector<std::set<std::string>>{
            Rows(tx::rec::EDEB::kTable, {"NumeroDEB"}),
            Rows(tx::rec::LDEB::kTable, {"NumDeclaration", "NumLigne"}),
            Rows(tx::rec::HistAction::kTable, {"NumAction", "Objet"}),
        };
    };
    const std::vector<std::set<std::string>> expected = {
        {"25.0.0.0.|"},
        {"25.0.0.0.|1.0.0.0.|", "25.0.0.0.|2.0.0.0.|"},
        {"25.0.0.0.|Relance devis|"},
    };
    copy("1 ligne(s) de l'historique Relation Client");
    EXPECT_EQ(copied(), expected);
    copy("Aucun enregistrement");
    EXPECT_EQ(copied(), expected);
}

// The company record: its rate tables alone, its preferences alone (the open dossier keeps its
// own rates), or both.
TEST_F(DataCopyTest, CompanyRatesAndPreferences) {
    const auto settle = [](double rate, const char* journal) {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetTauxTva0(rate);
        company.Rec().SetJlVente(journal);
        ASSERT_GE(company.Update(), 0);
    };
    settle(19.6, "VTSRC");
    OpenTarget();
    constexpr int kRatesBox = 25738, kPreferencesBox = 25723;
    const struct {
        std::vector<int> boxes;
        const char* summary;
        double rate;
        const char* journal;
    } cases[] = {
        {{kRatesBox}, "Taux de taxes copi", 19.6, "VTCIB"},
        {{kPreferencesBox}, "du dossier copi", 20, "VTSRC"},
        {{kRatesBox, kPreferencesBox}, "du dossier copi", 19.6, "VTSRC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes.size() == 2 ? "both" : c.summary);
        settle(20, "VTCIB");
        RunCopy(
            [&](CWizCopieDossier& sheet) {
                NextTo(sheet, IDD_COPIE_BASE);
                for (const int id : c.boxes)
                    Box(*sheet.GetActivePage(), id)->click();
            },
            c.summary);
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        EXPECT_EQ(company.Rec().TauxTva0(), c.rate);
        EXPECT_EQ(company.Rec().JlVente(), c.journal);
    }
}

// The source page refuses a dossier whose currency, or the size of one of whose ranges, differs
// from the open dossier's, and stays; once they agree it goes on.
TEST_F(DataCopyTest, TheSourcePageRefusesAnotherCurrencyOrOtherRanges) {
    using Change = std::function<void(tx::rec::Societe)>;
    const auto company = [](const Change& change) {
        CSociete open;
        ASSERT_GE(open.ReadSociete(), 0);
        change(open.Rec());
        ASSERT_GE(open.Update(), 0);
    };
    // Two ranges whose sizes add up to nine, as a dossier's ranges must.
    const auto ranges = [](int first, int second) {
        return [=](tx::rec::Societe r) {
            r.SetNbNiveauxGammes(2);
            r.SetLongueurGamme(0, int16_t(first));
            r.SetLongueurGamme(1, int16_t(second));
        };
    };
    const Change agree = [&](tx::rec::Societe r) {
        r.SetCodeDevise("EUR");
        ranges(5, 4)(r);
    };
    company(agree);
    OpenTarget();
    company(agree);
    ExpectSourceRefusals({
        {"another currency", [&] { company([](tx::rec::Societe r) { r.SetCodeDevise("XYZ"); }); },
         [&] { company(agree); }, "devise du dossier source"},
        {"ranges of other sizes", [&] { company(ranges(6, 3)); }, [&] { company(agree); },
         "nombre de gammes ou la taille"},
    });
}

// The source page refuses a dossier whose dictionary is of another version, or whose customers
// lack a custom field of the open dossier's (or have it of another size), and stays; once they
// agree it goes on, and the copied customer brings its custom value.
TEST_F(DataCopyTest, TheSourcePageRefusesAnotherDictionaryVersionOrOtherCustomFields) {
    using tx::dossier::CustomFieldsPlan;
    CustomFieldsPlan plan = tx::dossier::ReadCustomFields(*ESchema::Current()->GetDico());
    tx::dico::CustomFieldDef colour;
    colour.length = 12;
    colour.label = "Couleur";
    ASSERT_TRUE(plan.Add(tx::rec::Client::kTable, colour));
    CustomFieldsPlan wider = plan;
    wider.tables[tx::rec::Client::kTable][0].length = 20;
    // The plan written into a closed dossier's dictionary, the dossier opened again.
    const auto define = [&](const CustomFieldsPlan& fields) {
        const Chaine dossier = m_app->GetDossierPath();
        ASSERT_EQ(m_app->CloseDossier(), 1);
        CFolder folder;
        ASSERT_TRUE(folder.Open(dossier));
        ASSERT_TRUE(tx::dossier::WriteCustomFields(folder.GetDataPath(-1) + "/tarlen.dic", fields));
        m_app->OpenDossierFile(dossier);
        ASSERT_TRUE(m_app->IsDossierOpen());
    };
    CFolder source;
    ASSERT_TRUE(source.Open(Chaine(m_sourcePath.c_str())));
    const Chaine sourceDic = source.GetDataPath(-1) + "/tarlen.dic";
    const auto colourOf = [](EDataTable& customers) {
        return customers.GetBuffer() +
               customers.GetRubric()->GetCustomVariables().at(0)->GetOffset();
    };
    define(plan);
    {
        CClient customers;
        customers.InitBuffer();
        customers.Rec().SetsCliCode("CLI0042");
        std::memcpy(colourOf(customers), "Rouge", 5);
        ASSERT_GE(customers.Insert(), 0);
    }
    OpenTarget();
    define(plan);
    const auto version = [&](int step) {
        std::unique_ptr<DDicoHandler> dico = DDicoHandler::Load(sourceDic, 1);
        ASSERT_NE(dico, nullptr);
        dico->GetDico().SetVersion(uint32_t(int(dico->GetVersion()) + step));
        ASSERT_TRUE(dico->Save());
    };
    ExpectSourceRefusals({
        {"another dictionary version", [&] { version(1); }, [&] { version(-1); },
         "version du dictionnaire"},
        {"a custom field of another size",
         [&] { ASSERT_TRUE(tx::dossier::WriteCustomFields(sourceDic, wider)); },
         [&] { ASSERT_TRUE(tx::dossier::WriteCustomFields(sourceDic, plan)); },
         "champs personnalis"},
    });

    RunCopy(
        [&](CWizCopieDossier& sheet) {
            NextTo(sheet, IDD_COPIE_BASE);
            Box(*sheet.GetActivePage(), 25728)->click();
        },
        "1 Fiche(s) Client copi");
    CClient copied;
    ASSERT_GE(copied.GetFirst(), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(colourOf(copied)), 5), "Rouge");
}

// A source dossier whose data lie on a server is read there, not in its data folder (which
// holds none); while that server is down, the source page refuses it and says why.
TEST_F(DataCopyTest, ASourceOnAServerIsReadOnTheServer) {
    ASSERT_EQ(tx::test::StartPgCluster(), "");
    Customer("CLI0042", "");
    Item("VIS12", "Vis de 12");
    Make(tx::documents::kFacture, "FA", 1, {10, 6, 2025});
    OpenTarget();
    // The source moved to the server, as the README tells a site to do it.
    const std::string location = tx::test::NewPgLocation();
    {
        EFolder source;
        ASSERT_TRUE(source.Open(m_sourcePath.c_str()));
        const fs::path data = source.GetDataPath(-1).c_str();
        std::vector<tx::engine::TableCopy> copied;
        ASSERT_EQ(tx::dossier::CopyDossierDatabases(data.string(), location, copied),
                  tx::engine::kOk);
        source.OpenFolderParams().SetText(EFolder::kSection, "Serveur", location.c_str());
        ASSERT_TRUE(source.CloseFolderParams());
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(data / (std::string("tarlen.db") + suffix));
    }
    const auto invoices = [](CWizCopieDossier& sheet) {
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        Choose(sheet, IDC_COPIE_FAMILLE, {25746}, "01/01/2025", "31/12/2025");
        NextTo(sheet, IDD_COPIE_BASE);
    };
    RunCopy(invoices, "1 Facture(s) Client copi");
    EXPECT_EQ(Documents().size(), 1u);

    ASSERT_TRUE(tx::test::HaltPgCluster());
    ModalScript script;
    script.ExpectDialog(kCopySheet, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizCopieDossier&>(w);
        sheet.PressButton(PSBTN_NEXT);
        EXPECT_EQ(Active(sheet), UINT(IDD_COPIE_SOURCE)) << "the page stays";
        return IDCANCEL;
    });
    script.ExpectMessageBox(IDOK, "Le dossier source est sur un serveur de donn");
    Command(kCopyCommand);
    const bool resumed = tx::test::ResumePgCluster();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(resumed);
}

// One dossier alone: nothing to copy from. A copy the user stops once the customers are in
// leaves the open dossier as it was, those customers included.
TEST_F(DataCopyTest, ALoneDossierOrAStoppedCopyChangesNothing) {
    {
        ModalScript alone;
        alone.ExpectMessageBox(IDOK, "il n'existe qu'un seul dossier");
        Command(kCopyCommand);
        EXPECT_EQ(alone.Verify(), "");
    }
    Customer("CLI0042", "");
    Item("BOULON", "Boulon");
    OpenTarget();
    Item("ECROU", "Ecrou");
    const std::set<std::string> items = Rows(tx::rec::Article::kTable, {"Code"});
    // Escape on the progress window as soon as the copied customer is in the open dossier.
    bool stopped = false;
    QTimer escape;
    QObject::connect(&escape, &QTimer::timeout, [&] {
        if (stopped || Rows(tx::rec::Client::kTable, {"sCliCode"}).empty())
            return;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(window);
                dialog && dialog->isVisible() && dialog->windowTitle().startsWith("Copie des")) {
                dialog->reject();
                stopped = true;
            }
    });
    escape.start(0);
    RunCopy(
        [&](CWizCopieDossier& sheet) {
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
            NextTo(sheet, IDD_COPIE_BASE);
            Box(*sheet.GetActivePage(), 25728)->click();
            Box(*sheet.GetActivePage(), 25730)->click();
        },
        "le dossier est rest");
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(Rows(tx::rec::Client::kTable, {"sCliCode"}).empty());
    EXPECT_EQ(Rows(tx::rec::Article::kTable, {"Code"}), items);
    EXPECT_TRUE(CopyEvents().empty());
}

// Each page but the last answers F1 with its own help topic; the pages without a header (the
// first and the last) show the wizard's watermark, the others its header picture.
TEST_F(DataCopyTest, WizardPagesShowThePicturesAndAnswerF1WithTheirTopic) {
    OpenTarget();
    const auto shows = tx::test::SheetShowsImage;
    std::vector<DWORD_PTR> asked;
    ModalScript script;
    script.ExpectDialog(kCopySheet, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizCopieDossier&>(w);
        for (;;) {
            CPropertyPage& page = *sheet.GetActivePage();
            const UINT id = page.GetTemplateId();
            const bool exterior = id == IDD_COPIE_SOURCE || id == IDD_COPIE_SUPPRESSION;
            EXPECT_TRUE(exterior ? shows(sheet, IDB_COPIE_FILIGRANE, {164, 314})
                                 : shows(sheet, IDB_COPIE_BANDEAU, {48, 48}))
                << id;
            tx::test::PressPageHelp(page, m_app->helpTopics, asked);
            if (id == IDD_COPIE_BASE)
                Box(page, 25728)->click(); // something to copy, so that Next goes on
            if (id == IDD_COPIE_SUPPRESSION || !sheet.PressButton(PSBTN_NEXT))
                break;
        }
        EXPECT_EQ(Active(sheet), UINT(IDD_COPIE_SUPPRESSION));
        return IDCANCEL;
    });
    Command(kCopyCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(asked,
              (std::vector<DWORD_PTR>{IDD_COPIE_SOURCE, IDD_COPIE_VENTES, IDD_COPIE_ACHATS,
                                      IDD_COPIE_STOCK, IDD_COPIE_REGL_CLIENTS, IDD_COPIE_REGL_FOURN,
                                      IDD_COPIE_ACTIONS, IDD_COPIE_DEB, IDD_COPIE_BASE}));
}

// The progress window's step list ticks every step once it is done: the chosen ones (the
// periodic invoicing goes with the customers) and the removal steps, which always run; the
// steps not chosen keep their waiting look.
TEST_F(DataCopyTest, TheProgressListTicksTheStepsDone) {
    Customer("CLI0042", "");
    OpenTarget();
    tx::test::StepListMarks steps("Copie des");
    RunCopy(
        [&](CWizCopieDossier& sheet) {
            NextTo(sheet, IDD_COPIE_BASE);
            Box(*sheet.GetActivePage(), 25728)->click(); // customers, forcing their classification
            Box(*sheet.GetActivePage(), 25730)->click(); // items, forcing the warehouses
        },
        "Fiche(s) Client copi");
    ASSERT_TRUE(steps.Followed());
    namespace ids = tx::res::ids;
    std::set<std::string> done;
    for (const uint32_t id :
         {ids::kCopyStepCustomers, ids::kCopyStepItems, ids::kCopyStepPeriodicInvoicing,
          ids::kCopyStepClassification, ids::kCopyStepWarehouses, ids::kCopyStepUnusedItems,
          ids::kCopyStepUnusedCustomers, ids::kCopyStepUnusedSuppliers,
          ids::kCopyStepUnusedRepresentatives, ids::kCopyStepUnusedItemFamilies,
          ids::kCopyStepUnusedCustomerFamilies, ids::kCopyStepUnusedSupplierFamilies})
        done.insert(tx::core::ResourceText(id).c_str());
    ASSERT_EQ(steps.Marks().size(), 44u);
    for (const auto& [label, state] : steps.Marks())
        EXPECT_EQ(state, done.count(label) ? EStepCtrl::State::Done : EStepCtrl::State::Waiting)
            << label;
}

} // namespace
