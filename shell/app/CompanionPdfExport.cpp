// The documents step of the companion export (see CompanionPdfExport.h).
#include "shell/app/CompanionPdfExport.h"

#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "platform/report/ModelLibrary.h"
#include "print/documents/ModelCheck.h"
#include "print/documents/PieceModels.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "shell/app/LinkedPieces.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "windows/controls/ProgressDialogs.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <filesystem>
#include <set>
#include <thread>

namespace tx::shell {

namespace {

namespace fs = std::filesystem;
// This kind has a single model family, so the check for a tax-included one is skipped.
constexpr uint8_t kCompanionDepositInvoice = 19;
// The icon of the progress window while the documents are written.
constexpr UINT kCompanionPdfIcon = 4423;

// "Modeles.ini" copied aside for the step's time and put back at its end.
class ModelsIniBackup {
public:
    // Without a file to copy, or when the copy fails, `m_backup` stays empty and the destructor
    // restores nothing.
    explicit ModelsIniBackup(Chaine ini) : m_ini(std::move(ini)) {
        std::error_code error;
        if (m_ini.IsEmpty() || !m_ini.FileExists())
            return;
        m_backup = m_ini + ".zqexport";
        if (!fs::copy_file(tx::core::NativePath(m_ini), tx::core::NativePath(m_backup),
                           fs::copy_options::overwrite_existing, error))
            m_backup.Empty();
    }
    // Overwrites whatever the step changed in the file. The error_code overload keeps a failed
    // copy from throwing out of a destructor.
    ~ModelsIniBackup() {
        std::error_code error;
        if (!m_backup.IsEmpty())
            fs::copy_file(tx::core::NativePath(m_backup), tx::core::NativePath(m_ini),
                          fs::copy_options::overwrite_existing, error);
    }
    // A second owner would put the file back a second time, possibly over later changes.
    ModelsIniBackup(const ModelsIniBackup&) = delete;
    ModelsIniBackup& operator=(const ModelsIniBackup&) = delete;

private:
    Chaine m_ini;
    Chaine m_backup;
};

// Every family of a kind in use gets a model; the first family without one is told.
bool CompanionModelsReady(const std::array<uint8_t, 8>& kinds,
                          const std::function<void(const Chaine&)>& missingModel) {
    const Chaine ini = tx::print::DossierModelsIni();
    CPiece pieces;
    for (const uint8_t kind : tx::print::kCompanionKinds) {
        if (!tx::print::IsCompanionKindChosen(kinds, kind))
            continue;
        // The search on the kind byte alone stops at the first document of that kind or a later
        // one. Another kind there means that this one has no document, so it needs no model.
        if (pieces.GetGreaterEqual(1, &kind, 1) < 0 || pieces.Rec().TypePiece() != kind)
            continue;
        for (const bool taxIncluded : {false, true}) {
            if (taxIncluded && kind == kCompanionDepositInvoice)
                break;
            const Chaine family = tx::print::PieceModelFamily(kind, taxIncluded);
            if (tx::print::UsableFamilyModel(ini, family, true).IsEmpty()) {
                if (missingModel)
                    missingModel(family);
                return false;
            }
        }
    }
    return true;
}

// The documents printed so far, and the way one more is printed.
class CompanionPrinter {
public:
    CompanionPrinter(const Chaine& folder, unsigned pause, CProgressClient& progress)
        : m_folder(folder), m_pause(pause), m_progress(progress) {}

    // The documents of the kind from `from` to its last one, each followed by those tied to it.
    void PrintKind(uint8_t kind, const EDate& from) {
        // Upper bound of the range when no last document of the kind is found.
        EDate last;
        last.Today();
        // Index 1 is ordered by kind, then by four date bytes. For kind 22 the search starts from
        // {23, 0, 0, 0, 0} and steps back to the last document of kind 22, whose date may lie
        // after today.
        unsigned char after[5] = {uint8_t(kind + 1), 0, 0, 0, 0};
        if (m_walk.GetLessEqual(1, after, 5) >= 0 && m_walk.Rec().TypePiece() == kind)
            last = m_walk.Rec().DatePiece();
        unsigned char low[5] = {kind}, high[5] = {kind};
        std::memcpy(low + 1, &from, 4);
        std::memcpy(high + 1, &last, 4);
        m_walk.SetCurKey(1);
        m_walk.SetKeyRange(1, low, 5, high, 5);
        for (int32_t pos = m_walk.GetFirst(); pos >= 0; pos = m_walk.GetNext()) {
            // Already printed as a document tied to an earlier one.
            if (!m_done.insert(pos).second)
                continue;
            Print(m_walk);
            // The key is copied before the tied documents are collected and printed.
            const sPieceKey key = m_walk.Key();
            PrintTied(key);
            // GetNext goes on from the current record, so the walk is first put back on the one it
            // had reached.
            m_walk.RePos(pos);
        }
        // The same table object serves the next kind, which sets its own range.
        m_walk.SetKeyRange(1, nullptr, 0, nullptr, 0);
    }

private:
    // Follows the ties breadth first and transitively: if A is tied to B and B to C, printing A
    // also prints B and C. Neither the start date nor the chosen kinds are tested here.
    void PrintTied(const sPieceKey& key) {
        std::deque<int32_t> work;
        Append(work, CollectLinkedPieces(&key, m_links, m_payments, m_dueDates));
        while (!work.empty()) {
            const int32_t pos = work.front();
            work.pop_front();
            // Recording the position before printing ends cycles: when B leads back to A, A is
            // already in the set. A position that cannot be reached is recorded too and not tried
            // again.
            if (!m_done.insert(pos).second || m_links.RePos(pos) < 0)
                continue;
            Print(m_links);
            // Taken before the collection, which is handed `m_links` itself to search with.
            const sPieceKey tied = m_links.Key();
            Append(work, CollectLinkedPieces(&tied, m_links, m_payments, m_dueDates));
        }
    }

    static void Append(std::deque<int32_t>& work, const PTableau<int32_t>& positions) {
        for (int i = 0; i < positions.GetSize(); ++i)
            work.push_back(positions[i]);
    }

    void Print(CPiece& piece) {
        Chaine title = piece.GetTitreTexte();
        m_progress.SetOperationText(title.c_str());
        // Done after the progress text is set, so the window shows the real title and only the
        // file name is altered.
        title.MakeValidFileName(true);
        // The report engine turns the program's path into the file system's.
        tx::print::PrintDocument(piece.Key(), tx::print::kEndPdf,
                                 m_folder.GetResolvedPath(title + ".pdf"));
        if (m_pause != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(m_pause));
    }

    Chaine m_folder;
    unsigned m_pause;
    CProgressClient& m_progress;
    CPiece m_walk;
    CPiece m_links;
    CPaiement m_payments;
    CGEcheance m_dueDates;
    // Record positions printed so far, shared by the walk, the ties and all kinds, so that a
    // document is printed once per export.
    std::set<int32_t> m_done;
};

} // namespace

// Returns milliseconds, and 0 for anything but plain digits: " 250\r\n" gives 250, while "-5",
// "1.5" or a missing file give 0.
unsigned CompanionPdfPause(const Chaine& dossierFolder) {
    Chaine text;
    if (dossierFolder.IsEmpty() ||
        !text.ReadFromFile(dossierFolder.GetResolvedPath("Sleep.zqexport")))
        return 0;
    text.RemoveChars(Chaine(" \t\r\n"));
    // At most nine digits, so the largest value, 999999999, fits an unsigned and the conversion
    // below cannot throw.
    if (text.IsEmpty() || text.GetLength() > 9 || text.FindOneOf(Chaine("-+.")) >= 0)
        return 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text.GetAt(i) < '0' || text.GetAt(i) > '9')
            return 0;
    return unsigned(std::stoul(text.c_str()));
}

// The order matters: the folder is emptied before the models are checked, so a false return leaves
// it without the previous export's files.
bool ExportPiecesPDF(const Chaine& folder, const EDate& from, const std::array<uint8_t, 8>& kinds,
                     const std::function<void(const Chaine& family)>& missingModel) {
    std::error_code error;
    const fs::path native = tx::core::NativePath(folder);
    fs::create_directories(native, error);
    for (const fs::directory_entry& entry : fs::directory_iterator(native, error))
        fs::remove_all(entry.path(), error);
    const auto& host = tx::print::GetPrintHost();
    const unsigned pause = CompanionPdfPause(host.dossierFolder ? host.dossierFolder() : Chaine());
    if (tx::report::ObjLib* library = tx::print::GetObjLib())
        library->Refresh();
    // Declared before the model check and destroyed after the printing, so the file is put back on
    // both ways out.
    const ModelsIniBackup backup(tx::print::DossierModelsIni());
    if (!CompanionModelsReady(kinds, missingModel))
        return false;
    CProgressClientIcon progress(kCompanionPdfIcon);
    // The export goes on without a window if it cannot be created.
    const bool shown = progress.Create(nullptr);
    if (shown) {
        progress.SetCaption(tx::core::ResourceText(tx::res::ids::kZQExportPdfEnCours).c_str());
        progress.ShowProgressBar(false, 0);
    }
    {
        // The block ends the printer, which refers to `progress`, before the window is destroyed.
        CompanionPrinter printer(folder, pause, progress);
        for (const uint8_t kind : tx::print::kCompanionKinds)
            if (tx::print::IsCompanionKindChosen(kinds, kind))
                printer.PrintKind(kind, from);
    }
    if (shown)
        progress.DestroyWindow();
    // Also reached when no kind was chosen: nothing is then checked or printed.
    return true;
}

} // namespace tx::shell
