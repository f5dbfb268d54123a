// The data purge through the program's start, on a dossier with documents and payments:
// "&Suppression des données..." of the Tools menu saves the dossier into "SAV-..." and archives
// it into "ARCHI-..." before anything is chosen, then deletes only what the wizard chose among
// the documents transferred to accounting (any stock document) dated up to the limit, keeps a
// PDF copy of each in "Epuration....zip", reports and logs it. A purge declined, cancelled or
// whose backup cannot be written or is stopped deletes nothing; the backup is the dossier as it
// was, table by table.
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Connexions.h"
#include "dictionary/rec/EventLog.h"
#include "dictionary/rec/Paiement.h"
#include "documents/DocumentContext.h"
#include "dossier/CFolder.h"
#include "dossier/DossierArchive.h"
#include "dossier/DossierDataCopy.h"
#include "env/AppIdentity.h"
#include "fields/ZipCheck.h"
#include "maintenance/purge/CWizEpuration.h"
#include "maintenance/purge/PurgeBackup.h"
#include "maintenance/purge/PurgeRun.h"
#include "platform/engine/DatabaseCopy.h"
#include "platform/engine/PgConnection.h"
#include "platform/engine/PgLocation.h"
#include "platform/engine/Status.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/InstallBackup.h"
#include "shell/app/InstallDataPurge.h"
#include "tables/company/CConnexions.h"
#include "tables/payments/CPaiement.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/DocListsFixture.h"
#include "tests/support/FileChanges.h"
#include "tests/support/PgCluster.h"
#include "tests/support/RestoreEndedAtStep.h"
#include "tests/support/SmallDisk.h"
#include "tests/support/StepListMarks.h"
#include "tests/support/TableDigests.h"
#include "tests/support/WizardPageControls.h"

#include <sqlite3.h>
#include <zip.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <fstream>
#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;
using tx::ui::ModalScript;

constexpr unsigned kPurgeCommand = 6280;
constexpr UINT kPurgeSheet = 5987;

// The database of the dossier whose file is `dossierFile`.
std::string DatabaseOf(const fs::path& dossierFile) {
    CFolder folder;
    EXPECT_TRUE(folder.Open(tx::core::NativeToProgramPath(dossierFile.string())));
    return (fs::path(tx::core::NativePath(folder.GetDataPath(0))) / "tarlen.db").string();
}

// Presses "Annuler" on the backup's window as soon as it shows.
class BackupCancel {
public:
    BackupCancel() {
        QObject::connect(&m_watch, &QTimer::timeout, [this] { Look(); });
        m_watch.start(0);
    }
    bool Pressed() const { return m_pressed; }

private:
    void Look() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            CWnd* dialog = CWnd::FromHandlePermanent(window);
            if (m_pressed || dialog == nullptr || !window->isVisible() ||
                !window->windowTitle().startsWith("Sauvegarde des donn"))
                continue;
            QAbstractButton* cancel = tx::test::PageBox(*dialog, IDCANCEL);
            ASSERT_NE(cancel, nullptr);
            cancel->click();
            m_pressed = true;
            m_watch.stop();
        }
    }

    QTimer m_watch;
    bool m_pressed = false;
};

class DataPurgeTest : public tx::test::DocListsFixture {
protected:
    void BeforeStart() override {
        DocListsFixture::BeforeStart();
        tx::shell::InstallDataPurge();
    }
    void SetUp() override {
        DocListsFixture::SetUp();
        // Every box is answered by the script, not by the recording handler.
        SetMessageBoxHandler(m_previous);
    }

    sPieceKey Transferred(int kind, const char* prefix, int32_t number, EDate date) {
        const sPieceKey key = Make(kind, prefix, number, date);
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        pieces.Rec().SetEtatTransfert(2);
        EXPECT_GE(pieces.GDataTable::Update(), 0);
        return key;
    }
    static void Payment(const char* prefix, int32_t number, EDate date, bool transferred) {
        CPaiement payments;
        payments.InitBuffer();
        tx::rec::Paiement rec = payments.Rec();
        rec.SetCodeTiers("CLI0042");
        rec.SetNumPaiement(number);
        rec.SetDatePaiement(date);
        rec.SetPrefixePaiement(prefix);
        rec.SetNumeroPaiement(number);
        rec.SetMontant(10);
        rec.SetCote(0);
        rec.SetComptabilise(transferred ? 1 : 0);
        ASSERT_GE(payments.GDataTable::Insert(), 0);
    }
    static std::set<std::string> Documents() {
        std::set<std::string> found;
        CPiece pieces;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            found.insert(std::string(pieces.Rec().Prefixe()) + " " +
                         std::to_string(pieces.Rec().Numero()));
        return found;
    }
    static std::set<std::string> Payments() {
        std::set<std::string> found;
        CPaiement payments;
        for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext())
            found.insert(std::string(payments.Rec().PrefixePaiement()) + " " +
                         std::to_string(payments.Rec().NumeroPaiement()));
        return found;
    }
    std::vector<fs::path> Files(const fs::path& folder, const std::string& start) const {
        std::vector<fs::path> found;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.path().filename().string().rfind(start, 0) == 0)
                found.push_back(entry.path());
        return found;
    }
    static std::set<std::string> ZipNames(const fs::path& zip) {
        std::set<std::string> names;
        int error = 0;
        zip_t* archive = zip_open(zip.c_str(), ZIP_RDONLY, &error);
        for (zip_int64_t i = 0; archive && i < zip_get_num_entries(archive, 0); ++i)
            names.insert(zip_get_name(archive, zip_uint64_t(i), 0));
        if (archive)
            zip_discard(archive);
        return names;
    }
    static std::vector<std::string> PurgeEvents() {
        std::vector<std::string> texts;
        GDataTable log(tx::rec::EventLog::kTable);
        for (int32_t pos = log.GetFirst(); pos >= 0; pos = log.GetNext()) {
            const tx::rec::EventLog rec(log.GetBuffer());
            if (rec.Code() == "SUP")
                texts.push_back(tx::core::Cp1252ToUtf8(std::string(rec.Texte())));
        }
        return texts;
    }

    static QAbstractButton* Box(CWnd& page, int id) { return tx::test::PageBox(page, id); }
    static void TypeDate(CWnd& page, int id, const char* text) {
        tx::test::TypePageDate(page, id, text);
    }
    // On the active section page: the section and `kinds` ticked, the period typed.
    static void Choose(CWizEpuration& sheet, std::initializer_list<int> kinds, const char* from,
                       const char* to) {
        CPropertyPage& page = *sheet.GetActivePage();
        Box(page, IDC_EPURATION_SECTION)->click();
        for (const int id : kinds)
            Box(page, id)->click();
        TypeDate(page, 25265, from);
        TypeDate(page, 25267, to);
    }
    static UINT Active(CWizEpuration& sheet) { return sheet.GetActivePage()->GetTemplateId(); }

    // The run confirmed, its report of the invoices deleted and its PDF copies acknowledged.
    static void ExpectInvoicesPurged(ModalScript& script) {
        script.ExpectMessageBox(IDOK, "Seule une sauvegarde");
        script.ExpectMessageBox(IDYES, "Confirmez");
        script.ExpectMessageBox(IDOK, "Facture(s) Client supprim");
        script.ExpectMessageBox(IDOK, "sous forme de PDF");
    }
    void ExpectBackup(ModalScript& script) {
        script.ExpectMessageBox(IDYES, "sauvegarde et un archivage");
        script.ExpectMessageBox(IDOK, "pertoire de la sauvegarde");
    }
};

TEST_F(DataPurgeTest, PurgeDeletesWhatItsRulesSayAfterItsBackupAndArchive) {
    // The dossier's folder and the user's documents are named with accents.
    const fs::path documents = m_folder / "Documents de B\xC3\xA9r\xC3\xA9nice";
    std::ofstream(m_folder / "config" / "user-dirs.dirs")
        << "XDG_DOCUMENTS_DIR=\"" << documents.string() << "\"\n";
    RestartOnNewDossier("Dossiers de l'atelier M\xC3\xBCller", "Atelier Dupont");
    // The restart gave the boxes to the recording handler: the script answers them again.
    SetMessageBoxHandler(m_previous);
    // The last transferred invoice puts the limit at 30/03/2020.
    Transferred(tx::documents::kFacture, "FA", 100, {15, 3, 2026});
    Transferred(tx::documents::kFacture, "FA", 1, {10, 6, 2019});
    Make(tx::documents::kFacture, "FA", 2, {10, 6, 2019});        // never transferred
    Transferred(tx::documents::kFacture, "FA", 3, {10, 6, 2020}); // after the limit
    Transferred(tx::documents::kDevis, "DE", 1, {10, 6, 2019});   // quotes not ticked
    Make(tx::documents::kEntreeStock, "EN", 1, {10, 6, 2019});    // stock: no transfer needed
    Payment("RC", 1, {12, 6, 2019}, true);
    Payment("RC", 2, {12, 6, 2019}, false);

    // The boxes name the backup and the zip in the program's text, where the file manager shows
    // them.
    ModalScript script;
    script.ExpectMessageBox(IDYES, "sauvegarde et un archivage");
    script.ExpectMessageBox(IDOK, " " + tx::core::Utf8ToCp1252Lossy(documents.string()) +
                                      "/Sauvegardes/SAV-");
    std::string presentation;
    script.ExpectDialog(kPurgeSheet, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizEpuration&>(w);
        presentation = sheet.GetActivePage()->GetDlgItemText(IDC_EPURATION_PRESENTATION).c_str();
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        // A ticked section without a kind cannot go on; a kind lets it.
        Box(*sheet.GetActivePage(), IDC_EPURATION_SECTION)->click();
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK));
        Box(*sheet.GetActivePage(), IDC_EPURATION_SECTION)->click();
        Choose(sheet, {25746}, "01/01/2019", "31/12/2020");
        EXPECT_EQ(sheet.GetWizardButtons(), DWORD(PSWIZB_BACK | PSWIZB_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_EPURATION_STOCK));
        Choose(sheet, {25751}, "01/01/2019", "31/12/2019");
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        Choose(sheet, {25728}, "01/01/2019", "31/12/2019");
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    script.ExpectMessageBox(IDOK, "Seule une sauvegarde");
    script.ExpectMessageBox(IDYES, "Confirmez");
    script.ExpectMessageBox(IDOK, "Facture(s) Client supprim");
    script.ExpectMessageBox(IDOK, "Dossiers de l'atelier M\xFCller\\Epuration");
    tx::test::StepListMarks steps("Epuration des donn");
    const fs::path dossier = tx::core::NativePath(m_app->GetDossierPath());
    const tx::test::TableDigests before = tx::test::DigestsOf(DatabaseOf(dossier));
    Command(kPurgeCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_NE(presentation.find("31/03/2020"), std::string::npos) << presentation;
    // The progress list ticks the sections run, leaves the purchases waiting and the payments,
    // the last section, in hand.
    using State = EStepCtrl::State;
    namespace ids = tx::res::ids;
    const auto label = [](uint32_t id) { return std::string(tx::core::ResourceText(id).c_str()); };
    ASSERT_TRUE(steps.Followed());
    EXPECT_EQ(steps.Marks(), (std::vector<std::pair<std::string, State>>{
                                 {label(ids::kPurgeStepSales), State::Done},
                                 {label(ids::kPurgeStepPurchases), State::Waiting},
                                 {label(ids::kPiecesDeStock), State::Done},
                                 {label(ids::kLibellePaiements), State::Current}}));

    EXPECT_EQ(Documents(), (std::set<std::string>{"FA 100", "FA 2", "FA 3", "DE 1"}));
    EXPECT_EQ(Payments(), std::set<std::string>{"RC 2"});
    const std::vector<std::string> events = PurgeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], "1 Facture(s) Client supprimée(s)\nDu 01/01/2019 Au 31/12/2020\nFA 1\n\n"
                         "1 Entrée(s) de Stock supprimée(s)\nDu 01/01/2019 Au 31/12/2019\nEN 1\n\n"
                         "1 Paiement(s) Client supprimé(s)\nDu 01/01/2019 Au 31/12/2019\n"
                         "RC 1 (12/06/2019)\n\n");

    // The backup holds the dossier file and its data folder, the archive its tables, the zip
    // of the PDF copies one copy per deleted document.
    const auto backups = Files(documents / "Sauvegardes", "SAV-");
    ASSERT_EQ(backups.size(), 1u);
    const std::set<std::string> saved = ZipNames(backups[0]);
    EXPECT_EQ(saved.count(dossier.filename().string()), 1u);
    EXPECT_GT(saved.size(), 1u);
    const auto archives = Files(documents / "Archives", "ARCHI-");
    ASSERT_EQ(archives.size(), 1u);
    EXPECT_EQ(archives[0].filename().string().substr(5), backups[0].filename().string().substr(3));
    const auto pdfs = Files(dossier.parent_path(), "Epuration");
    ASSERT_EQ(pdfs.size(), 1u);
    EXPECT_EQ(ZipNames(pdfs[0]).size(), 2u);
    for (const fs::path& zip : {backups[0], archives[0], pdfs[0]})
        EXPECT_TRUE(tx::fields::ZipReadsBackWhole(zip)) << zip;

    // The backup, restored beside, is the dossier as it was before the purge, table by table;
    // only the workstations connected differ, the backup being made with the dossier closed.
    const fs::path restored = m_folder / "restored" / dossier.filename();
    fs::create_directories(restored.parent_path());
    tx::dossier::DossierRestore restore;
    ASSERT_TRUE(restore.Prepare(tx::core::NativeToProgramPath(backups[0].string()),
                                tx::core::NativeToProgramPath(restored.string())));
    ASSERT_TRUE(restore.Replace());
    restore.Commit();
    EXPECT_EQ(tx::test::ChangedTables(tx::test::DigestsOf(DatabaseOf(restored)), before),
              std::vector<uint32_t>{tx::rec::Connexions::kTable});
}

// The same dossier with its tables on a database server, moved there as a site moves it; the
// program's "Restauration" is installed too.
class ServerDataPurgeTest : public DataPurgeTest {
protected:
    void BeforeStart() override {
        DataPurgeTest::BeforeStart();
        tx::shell::InstallBackup();
    }
    void TearDown() override {
        CTarlenApp::SetDossierBackup(nullptr);
        DataPurgeTest::TearDown();
    }
    // Copies the open dossier's data into a new schema of the test cluster, names it in the
    // dossier file and opens the dossier again from there; the data folder keeps no database.
    void MoveToServer() {
        const Chaine dossier = m_app->GetDossierPath();
        ASSERT_EQ(m_app->CloseDossier(), 1);
        // Started with no database open: the cluster's watchdog, a fork of this process, would
        // hold the locks of those open.
        ASSERT_EQ(tx::test::StartPgCluster(), "");
        m_location = tx::test::NewPgLocation();
        CFolder folder;
        ASSERT_TRUE(folder.Open(dossier));
        m_data = folder.GetDataPath(-1).c_str();
        std::vector<tx::engine::TableCopy> copied;
        ASSERT_EQ(tx::dossier::CopyDossierDatabases(m_data.string(), m_location, copied),
                  tx::engine::kOk);
        folder.OpenFolderParams().SetText(EFolder::kSection, "Serveur", m_location.c_str());
        ASSERT_TRUE(folder.CloseFolderParams());
        for (const char* suffix : {"", "-wal", "-shm"})
            fs::remove(m_data / (std::string("tarlen.db") + suffix));
        ASSERT_NE(m_app->OpenDocumentFile(dossier.c_str()), nullptr);
    }
    // The dossier's tables on the server, as they stand, table by table.
    tx::test::TableDigests ServerDigests() {
        const fs::path copy = m_folder / ("server-" + std::to_string(++m_copies) + ".db");
        std::vector<tx::engine::TableCopy> copied;
        EXPECT_EQ(tx::engine::CopyDatabase(m_location, copy.string(), copied), tx::engine::kOk);
        return tx::test::DigestsOf(copy.string());
    }
    // The schemas of the cluster that a restore makes on its way.
    static std::vector<std::string> RestoreSchemas() {
        tx::engine::PgConnection connection;
        tx::engine::PgResult found;
        std::vector<std::string> names;
        if (connection.Connect(tx::test::kPgService) == tx::engine::kOk &&
            connection.Query("SELECT nspname FROM pg_namespace WHERE nspname LIKE 'tx\\_%'", {},
                             found) == tx::engine::kOk)
            for (int i = 0; i < found.Rows(); ++i)
                names.emplace_back(found.Bytes(i, 0));
        return names;
    }

    std::string m_location;
    fs::path m_data;
    int m_copies = 0;
};

// A dossier on a server is saved from the server before its purge: the backup holds the tables
// as the server had them, and restoring it over the dossier puts them back there.
TEST_F(ServerDataPurgeTest, TheBackupComesFromTheServerAndRestoresTheDossierThere) {
    Transferred(tx::documents::kFacture, "FA", 100, {15, 3, 2026});
    Transferred(tx::documents::kFacture, "FA", 1, {10, 6, 2019});
    Make(tx::documents::kFacture, "FA", 2, {10, 6, 2019});
    MoveToServer();
    ASSERT_TRUE(m_app->IsDossierOpen());
    const tx::test::TableDigests before = ServerDigests();
    ASSERT_GT(before.size(), 20u);

    ModalScript script;
    ExpectBackup(script);
    script.ExpectDialog(kPurgeSheet, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizEpuration&>(w);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        Choose(sheet, {25746}, "01/01/2019", "31/12/2019");
        for (int page = 0; page < 4; ++page)
            EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    ExpectInvoicesPurged(script);
    Command(kPurgeCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Documents(), (std::set<std::string>{"FA 100", "FA 2"}));
    EXPECT_FALSE(fs::exists(m_data / "tarlen.db"));

    const auto backups = Files(m_folder / "Documents" / "Sauvegardes", "SAV-");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ZipNames(backups[0]).count(m_data.filename().string() + "/tarlen.db"), 1u);

    // Restored elsewhere than over its dossier, the backup is refused: it would replace the
    // server's data of a dossier that is not the one restored.
    {
        fs::create_directories(m_folder / "other");
        tx::dossier::DossierRestore elsewhere;
        EXPECT_FALSE(elsewhere.Prepare(Chaine(backups[0].c_str()),
                                       Chaine((m_folder / "other" / "Autre.tdf").c_str())));
        EXPECT_EQ(elsewhere.Fault(), tx::dossier::ArchiveFault::ServerTarget);
    }

    // The restore of the backup, the replacement of the dossier's data confirmed when `asked`.
    const auto restore = [&](const char* told, bool asked) {
        ModalScript script;
        script.ExpectDialog(CFileDialog::kTemplateId, [&](CWnd& dialog) {
            static_cast<CFileDialog&>(dialog).SetPathName(backups[0].string());
            return IDOK;
        });
        if (asked)
            script.ExpectMessageBox(IDYES, "vont \xEAtre remplac\xE9"
                                           "es");
        script.ExpectMessageBox(IDOK, told);
        Command(6198);
        EXPECT_EQ(script.Verify(), "");
    };
    // Another workstation has the dossier open (it registered as its program does, and runs as
    // long as this one): its data are not replaced under it.
    const auto ownName = CConnexions::NomOrdinateur;
    const auto asNeighbour = [&](const std::function<void()>& work) {
        CConnexions::NomOrdinateur = [] { return std::string("POSTE-VOISIN"); };
        work();
        CConnexions::NomOrdinateur = ownName;
    };
    asNeighbour([] { ASSERT_GE(CConnexions().RegisterConnexion(), 0); });
    restore("ouvert sur un autre poste", false);
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Documents(), (std::set<std::string>{"FA 100", "FA 2"}));
    asNeighbour([] { ASSERT_GE(CConnexions().UnregisterConnexion(), 0); });
    restore("Le dossier a ", true);
    ASSERT_TRUE(m_app->IsDossierOpen());
    EXPECT_EQ(Documents(), (std::set<std::string>{"FA 100", "FA 1", "FA 2"}));
    // The data came back to the server, not to the data folder; only the workstations'
    // connections differ, each opening writing its own.
    EXPECT_FALSE(fs::exists(m_data / "tarlen.db"));
    EXPECT_EQ(tx::test::ChangedTables(ServerDigests(), before),
              std::vector<uint32_t>{tx::rec::Connexions::kTable});
    EXPECT_EQ(RestoreSchemas(), std::vector<std::string>{});
}

// The restore of a dossier on a server ended before each change its swap makes, on disk and on
// the server, in turn: the next opening finds one whole dossier, the replaced one until the
// restored one was kept, the restored one after, and nothing of the restore on either side.
TEST_F(ServerDataPurgeTest, ARestoreEndedAtAnyStepLeavesOneWholeDossierOnTheServer) {
    Make(tx::documents::kFacture, "FA", 1, {10, 6, 2026});
    MoveToServer();
    const std::string dossier = m_app->GetDossierPath().c_str();
    ASSERT_EQ(m_app->CloseDossier(), 1);
    const fs::path archive = m_folder / "server.zip";
    tx::dossier::ArchiveFault fault = tx::dossier::ArchiveFault::None;
    ASSERT_TRUE(tx::dossier::BackupDossierArchive(dossier.c_str(), archive.c_str(), fault));
    const std::set<std::string> restored{"FA 1"}, current{"FA 1", "FA 2"};
    const auto changeTheDossier = [&] {
        ASSERT_NE(m_app->OpenDocumentFile(dossier.c_str()), nullptr);
        Make(tx::documents::kFacture, "FA", 2, {11, 6, 2026});
        ASSERT_EQ(Documents(), current);
        ASSERT_EQ(m_app->CloseDossier(), 1);
    };
    changeTheDossier();
    const fs::path folder = fs::path(dossier).parent_path();
    int kills = 0;
    bool keptSeen = false;
    for (int step = 1;; ++step) {
        const int exit =
            tx::test::RunRestoreEndedAtStep(Chaine(archive.c_str()), Chaine(dossier.c_str()), step);
        if (exit == 0)
            break;
        ASSERT_EQ(exit, tx::test::kRestoreEnded) << step;
        ++kills;
        ASSERT_NE(m_app->OpenDocumentFile(dossier.c_str()), nullptr) << step;
        const std::set<std::string> opened = Documents();
        EXPECT_TRUE(opened == restored || opened == current) << step;
        EXPECT_FALSE(keptSeen && opened != restored) << step;
        keptSeen = keptSeen || opened == restored;
        ASSERT_EQ(m_app->CloseDossier(), 1);
        EXPECT_EQ(RestoreSchemas(), std::vector<std::string>{}) << step;
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename().string().find(".tarlenix-"), std::string::npos)
                << step << " " << entry.path();
        if (opened == restored)
            changeTheDossier();
    }
    tx::dossier::WatchRestoreSteps(nullptr);
    EXPECT_TRUE(keptSeen);
    // The steps on disk, and on the server the load, the swap and the replaced schemas' drop.
    EXPECT_EQ(kills, 12);
    EXPECT_EQ(RestoreSchemas(), std::vector<std::string>{});
}

// Declining the backup, cancelling the wizard after it, stopping the backup, an archive or a
// backup that cannot be written: every document and payment stays.
TEST_F(DataPurgeTest, ADeclinedCancelledOrUnsavedPurgeDeletesNothing) {
    ModalScript none;
    none.ExpectMessageBox(IDOK, "transfert comptable auparavant");
    Command(kPurgeCommand);
    EXPECT_EQ(none.Verify(), "");

    Transferred(tx::documents::kFacture, "FA", 100, {15, 3, 2026});
    Transferred(tx::documents::kFacture, "FA", 1, {10, 6, 2019});
    Payment("RC", 1, {12, 6, 2019}, true);
    const std::set<std::string> documents = Documents();
    {
        ModalScript declined;
        declined.ExpectMessageBox(IDNO, "sauvegarde et un archivage");
        Command(kPurgeCommand);
        EXPECT_EQ(declined.Verify(), "");
    }
    {
        ModalScript cancelled;
        ExpectBackup(cancelled);
        cancelled.ExpectDialog(kPurgeSheet, IDCANCEL);
        Command(kPurgeCommand);
        EXPECT_EQ(cancelled.Verify(), "");
    }
    EXPECT_EQ(Files(m_folder / "Documents" / "Sauvegardes", "SAV-").size(), 1u);
    {
        // "Annuler" on the backup's window stops it: no backup is left, the dossier is open
        // again and the purge stops before its wizard.
        BackupCancel cancel;
        ModalScript stopped;
        stopped.ExpectMessageBox(IDYES, "sauvegarde et un archivage");
        stopped.ExpectMessageBox(IDOK, "La sauvegarde a");
        Command(kPurgeCommand);
        EXPECT_EQ(stopped.Verify(), "");
        EXPECT_TRUE(cancel.Pressed());
        EXPECT_TRUE(m_app->IsDossierOpen());
    }
    EXPECT_EQ(Files(m_folder / "Documents" / "Sauvegardes", "SAV-").size(), 1u);
    {
        // The archive cannot be written (its folder is a disk too small for it): the purge
        // stops before its wizard; the backup made stays, beside the cancelled purge's above
        // although both are named to the same second.
        const fs::path archives = m_folder / "Documents" / "Archives";
        fs::create_directories(archives);
        ASSERT_TRUE(tx::test::MountSmallDisk(archives, "size=4k"));
        ModalScript unarchived;
        unarchived.ExpectMessageBox(IDYES, "sauvegarde et un archivage");
        unarchived.ExpectMessageBox(IDOK, "L'archivage a");
        Command(kPurgeCommand);
        EXPECT_EQ(unarchived.Verify(), "");
        EXPECT_EQ(::umount(archives.c_str()), 0);
        fs::remove_all(archives);
    }
    EXPECT_EQ(Files(m_folder / "Documents" / "Sauvegardes", "SAV-").size(), 2u);
    {
        // The backups folder cannot be made: the purge stops before its wizard.
        fs::remove_all(m_folder / "Documents" / "Sauvegardes");
        std::ofstream(m_folder / "Documents" / "Sauvegardes") << "not a folder";
        ModalScript unsaved;
        unsaved.ExpectMessageBox(IDYES, "sauvegarde et un archivage");
        unsaved.ExpectMessageBox(IDOK, "La sauvegarde a");
        Command(kPurgeCommand);
        EXPECT_EQ(unsaved.Verify(), "");
    }
    EXPECT_EQ(Documents(), documents);
    EXPECT_EQ(Payments(), std::set<std::string>{"RC 1"});
    EXPECT_TRUE(PurgeEvents().empty());
}

// Every page shows the wizard's header picture and answers F1 with its own help topic.
// Two purges within one second: the second's backup and archive take names of their own.
TEST(PurgeBackupNamesTest, ANameTakenInTheSameSecondIsNeverReplaced) {
    const fs::path root = fs::temp_directory_path() / ("purge-names-" + std::to_string(getpid()));
    const fs::path backups = root / "Sauvegardes", archives = root / "Archives";
    fs::create_directories(backups);
    fs::create_directories(archives);
    const std::time_t moment = std::time(nullptr);
    const auto names = [&] {
        return MakePurgeBackupNames("TX", "Soci\xE9t\xE9", moment, backups, archives);
    };
    const PurgeBackupNames first = names();
    std::ofstream(first.backup) << "first backup";
    const PurgeBackupNames second = names();
    EXPECT_NE(second.backup, first.backup);
    EXPECT_EQ(second.backup.filename().string().find(first.backup.stem().string() + "-2"), 0u)
        << second.backup;
    std::ofstream(second.archive) << "second archive, its backup gone";
    const PurgeBackupNames third = names();
    EXPECT_NE(third.backup, second.backup);
    EXPECT_NE(third.archive, second.archive);
    EXPECT_FALSE(fs::exists(third.backup) || fs::exists(third.archive));
    fs::remove_all(root);
}

TEST_F(DataPurgeTest, WizardPagesShowTheHeaderPictureAndAnswerF1WithTheirTopic) {
    Transferred(tx::documents::kFacture, "FA", 100, {15, 3, 2026});
    std::vector<DWORD_PTR> asked;
    ModalScript script;
    ExpectBackup(script);
    script.ExpectDialog(kPurgeSheet, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizEpuration&>(w);
        for (;;) {
            CPropertyPage& page = *sheet.GetActivePage();
            const UINT id = page.GetTemplateId();
            EXPECT_TRUE(tx::test::SheetShowsImage(sheet, IDB_EPURATION_BANDEAU, {48, 48})) << id;
            tx::test::PressPageHelp(page, m_app->helpTopics, asked);
            if (id == IDD_EPURATION_PAIEMENTS) // something to purge, so that Next goes on
                Choose(sheet, {25728}, "01/01/2019", "31/12/2019");
            if (id == IDD_EPURATION_AVERTISSEMENT || !sheet.PressButton(PSBTN_NEXT))
                break;
        }
        EXPECT_EQ(Active(sheet), UINT(IDD_EPURATION_AVERTISSEMENT));
        return IDCANCEL;
    });
    Command(kPurgeCommand);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(asked,
              (std::vector<DWORD_PTR>{IDD_EPURATION_PRESENTATION, IDD_EPURATION_VENTES,
                                      IDD_EPURATION_ACHATS, IDD_EPURATION_STOCK,
                                      IDD_EPURATION_PAIEMENTS, IDD_EPURATION_AVERTISSEMENT}));
}

// The limit is the day before the last day of the month, six years before the month of the
// most recent transferred invoice, customer or supplier.
TEST_F(DataPurgeTest, LimitDateComesFromTheLastTransferredInvoice) {
    struct Case {
        int kind;
        EDate invoice;
        sDate limit;
    };
    const Case cases[] = {
        {tx::documents::kFacture, {15, 3, 2011}, {30, 3, 2005}},
        {tx::documents::kFacture, {10, 2, 2008}, {27, 2, 2002}},
        {tx::documents::kFactureFournisseur, {1, 2, 2010}, {28, 2, 2004}},
    };
    int32_t number = 0;
    for (const Case& c : cases) {
        Transferred(c.kind, "LI", ++number, c.invoice);
        PurgeSelection selection;
        ASSERT_TRUE(selection.CalcDateLimite());
        EXPECT_EQ(selection.dateLimite, c.limit) << c.invoice.DateToString(kPurgeDateStyle).c_str();
        // The next case's invoice is the most recent one: this one is taken out of the way.
        CPiece pieces;
        pieces.SetKeyRange(0, nullptr, 0, nullptr, 0);
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            if (pieces.Rec().Numero() == number)
                pieces.DeleteOne(pos);
    }
}

// The run without a window: nothing printed.
class SilentPurgeView : public PurgeRunView {
public:
    void SetCurrentStep(Step) override {}
    void StepDone() override {}
    void SetInfoText(const Chaine&) override {}
    void PrintPdf(CPiece&, const Chaine&) override {}
    IProgressDlg* ItemProgress() override { return nullptr; }
};

// The count of changes to the dossier's files as each document is gone.
class ChangesPerDocument final : public SilentPurgeView {
public:
    std::vector<long> ends;
    void SetInfoText(const Chaine&) override { ends.push_back(tx::test::FileChanges()); }
};

class DataPurgeCrashTest : public DataPurgeTest {
protected:
    static constexpr int kDocuments = 4;

    static sPieceKey EntryKey(int32_t number) {
        sPieceKey key;
        key.type = tx::documents::kEntreeStock;
        key.SetPrefixe("EN");
        key.numero = number;
        return key;
    }
    static int LineCount(int32_t number) {
        CLigne all;
        int count = 0;
        for (int32_t pos = all.GetFirst(); pos >= 0; pos = all.GetNext())
            count += all.Rec().TypePiece() == tx::documents::kEntreeStock &&
                     all.Rec().Numero() == number;
        return count;
    }
    // The stock entries of 2019 the runs delete, made again where a run deleted them.
    void MakeEntries() {
        for (int32_t n = 1; n <= kDocuments; ++n) {
            CPiece pieces;
            if (pieces.GetEqualPiece(EntryKey(n)) < 0 && LineCount(n) == 0)
                Make(tx::documents::kEntreeStock, "EN", n, {10, 6, 2019}, "CLI0042",
                     {{"VIS12", "Vis", 2, 10, 1}, {"VIS14", "Vis", 1, 12, 1}});
        }
    }
    // Each entry's header with its two lines, or neither: the documents deleted, and those torn
    // added to `torn`.
    static int Deleted(int& torn) {
        int deleted = 0;
        for (int32_t n = 1; n <= kDocuments; ++n) {
            CPiece pieces;
            const bool header = pieces.GetEqualPiece(EntryKey(n)) >= 0;
            const int count = LineCount(n);
            torn += header ? count != 2 : count != 0;
            deleted += !header;
        }
        return deleted;
    }
    // The write-ahead logs of the dossier's databases folded into them and emptied: each run
    // starts from the same files, so it makes the changes the counted run made.
    void FoldLogs() {
        const fs::path folder = fs::path(DatabaseOf(m_app->GetDossierPath().c_str())).parent_path();
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            if (file.path().extension() != ".db")
                continue;
            sqlite3* db = nullptr;
            std::string busy;
            if (sqlite3_open(file.path().c_str(), &db) == SQLITE_OK)
                sqlite3_exec(
                    db, "PRAGMA wal_checkpoint(TRUNCATE)",
                    [](void* out, int, char** values, char**) {
                        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
                        return 0;
                    },
                    &busy, nullptr);
            sqlite3_close(db);
            EXPECT_EQ(busy, "0") << file.path();
        }
    }
    // The purge of 2019's stock entries.
    static bool Purge(PurgeRunView& view) {
        PurgeSelection selection;
        selection.CalcDateLimite();
        selection.stock = selection.entrees = 1;
        selection.debutStock = sDate(1, 1, 2019);
        selection.finStock = sDate(31, 12, 2019);
        PurgeRun run(selection, view, PurgeRun::DefaultFolder());
        return run.Run();
    }
    // The purge in a child killed just before its `killAt`-th change to the dossier's files:
    // the child's exit code, -1 when it was killed.
    static int PurgeKilledAt(long killAt) {
        ChildProcess child([&](const std::function<void()>& ready) {
            // A forked child has none of Qt's painting threads: it shows no window.
            for (QWidget* window : QApplication::topLevelWidgets())
                window->setUpdatesEnabled(false);
            DocumentContext::Get().ouvreProgression = nullptr;
            ready();
            if (!tx::test::WatchFileChanges(killAt))
                return 2;
            SilentPurgeView view;
            return Purge(view) ? 0 : 1;
        });
        EXPECT_TRUE(child.WaitReady());
        return child.Wait();
    }
};

// A run killed at any moment leaves every document whole (its header with all its lines) or
// gone with all its lines, never torn. A run in the test's own process counts the changes the
// purge makes to the dossier's files up to each document's end; then runs in a child are
// killed just before the first, a middle and the last change of each document's deletion (a
// child's count may differ from the counted run's by a change or two: a kill meant for a
// document's first change may fall on the previous one's last), and one runs to its end.
TEST_F(DataPurgeCrashTest, AKilledRunLeavesEveryDocumentWholeOrGone) {
    Transferred(tx::documents::kFacture, "FA", 100, {15, 3, 2026});
    MakeEntries();
    FoldLogs();
    ChangesPerDocument counted;
    ASSERT_TRUE(tx::test::WatchFileChanges());
    const bool purged = Purge(counted);
    tx::test::StopWatchingFileChanges();
    ASSERT_TRUE(purged);
    ASSERT_EQ(counted.ends.size(), size_t(kDocuments));

    int torn = 0;
    std::set<int> deletedCounts;
    long begin = 0;
    for (const long end : counted.ends) {
        ASSERT_GT(end, begin);
        for (const long killAt : {begin + 1, (begin + 1 + end) / 2, end}) {
            MakeEntries();
            FoldLogs();
            // Killed, or through when its count fell short of the counted run's.
            const int code = PurgeKilledAt(killAt);
            EXPECT_TRUE(code == -1 || code == 0) << killAt << ": " << code;
            deletedCounts.insert(Deleted(torn));
        }
        begin = end;
    }
    MakeEntries();
    EXPECT_EQ(PurgeKilledAt(0), 0);
    deletedCounts.insert(Deleted(torn));
    EXPECT_EQ(torn, 0);
    // Kills fell inside the deletion of each document, the last run went through.
    EXPECT_EQ(deletedCounts, (std::set<int>{0, 1, 2, 3, 4}));
}

} // namespace
