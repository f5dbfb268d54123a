// The import of one exchanged documents file: reading, the checks of each document, the dating
// of received invoices against the dossier's invoice chronology, and the log.
#include "exchange/intercompany/ImportEToE.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "doclists/periodic/ChangerDateFactPerDlg.h"
#include "documents/CPiece.h"
#include "exchange/intercompany/EToEElement.h"
#include "exchange/intercompany/ImportPieceEToE.h"
#include "exchange/intercompany/ImportPieces.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/company/NumerosPieces.h"

#include <cstring>
#include <filesystem>
#include <system_error>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// A received file is outside input: one this large is no exchange of documents.
constexpr uintmax_t kTailleMaxFichierEToE = 64u * 1024 * 1024;
// The log's dates: "03/02/2026".
constexpr int kFormatDateJournal = 1;
constexpr const char* kJournalImport = "ErreurImport.log";

// What holds from one received invoice to the next within one file.
struct DatationFactures {
    // These answers are given once and serve the later invoices of the file. A chosen date is
    // looked at first, then an accepted warning, then a refusal. A refusal rejects only invoices
    // dated before the dossier's last one; the others still go in.
    bool dateChoisie = false;
    EDate date;
    bool avertissementAccepte = false;
    bool refus = false;
};

bool IsKindImportable(int kind) {
    return kind == tx::documents::kDevis || kind == tx::documents::kCommandeClient ||
           kind == tx::documents::kBonLivraison || kind == tx::documents::kFacture;
}

// False when the invoice is not to be imported: it comes before the dossier's last invoice and
// the user neither accepted that nor gave it a later date.
bool DateFactureRecue(CPiece& received, DatationFactures& state) {
    CSociete company;
    company.ReadSociete();
    tx::rec::Piece piece = received.Rec();
    const sPieceKey key = received.Key();
    // Each pass compares the invoice with the dossier's last one again, so a date set in one pass
    // is judged by the next.
    for (bool handled = false;;) {
        sPieceKey lastKey;
        EDate lastDate;
        Chaine lastTitle;
        INumerosPieces* numbers = INumerosPieces::Dossier();
        // True when the received invoice comes too early: the dossier has a last invoice, its date
        // is strictly later, and it is not this same invoice. With a last invoice on the 10th, one
        // of the 10th passes and one of the 9th needs an answer. A dossier without invoices lets
        // everything through.
        const bool after =
            numbers != nullptr &&
            numbers->DernierePieceParDate(tx::documents::kFacture, lastKey, lastDate, lastTitle) &&
            piece.DatePiece() < lastDate && std::memcmp(&lastKey, &key, sizeof key) != 0;
        // A handled invoice goes in as it stands: asking again would give the same answer.
        if (!after || handled)
            return true;
        if (state.dateChoisie) {
            piece.SetDatePiece(state.date);
            continue;
        }
        sPieceChrono chrono;
        chrono.key = key;
        chrono.titre = received.GetTitre(false);
        // The warning was accepted for an earlier invoice, so the check is called with this
        // invoice's key and title and its result is not used.
        if (state.avertissementAccepte) {
            company.CheckChronologiePiece(nullptr, tx::documents::kFacture, piece.DatePiece(),
                                          "IMP", &chrono, true);
            handled = true;
            continue;
        }
        if (state.refus)
            return false;
        // This first call, made without the invoice's details, decides. If it accepts, the check
        // is called again with them, as it will be for each later early invoice.
        if (company.CheckChronologiePiece(nullptr, tx::documents::kFacture, piece.DatePiece(),
                                          "IMP", nullptr, false)) {
            state.avertissementAccepte = true;
            company.CheckChronologiePiece(nullptr, tx::documents::kFacture, piece.DatePiece(),
                                          "IMP", &chrono, true);
            handled = true;
            continue;
        }
        // The warning was not accepted, so another date is asked for. Cancelling rejects this
        // invoice and is remembered, which spares the user the same dialog for the next ones.
        CChangerDateFactPerDlg dialog(AfxGetMainWnd());
        if (dialog.DoModal() != IDOK) {
            state.refus = true;
            return false;
        }
        state.dateChoisie = true;
        state.date = dialog.Date();
    }
}

// Reads the file as outside input: a missing, oversized or malformed file gives no tree.
std::unique_ptr<tx::xml::XmlNode> LitFichierEToE(const Chaine& path, std::string& why) {
    const std::string native = tx::core::NativePath(path);
    std::error_code error;
    // The size is asked for before parsing, so an oversized file is never loaded. The error code
    // form reports a missing file through `why` instead of throwing.
    const uintmax_t size = std::filesystem::file_size(native, error);
    if (error) {
        why = error.message();
        return nullptr;
    }
    if (size > kTailleMaxFichierEToE) {
        why = "taille " + std::to_string(size);
        return nullptr;
    }
    std::unique_ptr<tx::xml::XmlDocument> document = tx::xml::XmlDocument::ParseFile(native, why);
    if (document == nullptr || !document->Root())
        return nullptr;
    return tx::xml::XmlNode::FromElement(document->Root());
}

} // namespace

// Runs in three stages: read the whole tree, take each document through its checks and its import,
// then write the log. A document is checked for its kind, then for a valid date, then, for an
// invoice, against the chronology; the first check that fails adds a log line, counts a rejection
// and moves on to the next document. One bad document thus never stops the others, and what was
// imported before it stays.
bool ImporteFichierEToE(const Chaine& path, CImportPieces* progress, ImportEToERun& run) {
    using namespace tx::exchange;
    std::string why;
    std::unique_ptr<tx::xml::XmlNode> root = LitFichierEToE(path, why);
    // The file is refused as a whole: the user is told why and ErreurImport.log is not written.
    if (root == nullptr) {
        Chaine text;
        text.FormatRes(ids::kImportEToEFichierRefuse, path.c_str(),
                       tx::core::Utf8ToCp1252Lossy(why).c_str());
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    // These pointers belong to the tree under root, which must stay alive until the loop ends.
    // Children of another name are ignored, and a file without the list gives n = 0: the log is
    // still written and the result is true.
    std::vector<tx::xml::XmlNode*> received;
    if (tx::xml::XmlNode* list = root->FindChild(kPieces))
        for (const auto& child : list->Children())
            if (child->Name() == kPiece)
                received.push_back(child.get());
    const int n = int(received.size());
    if (progress != nullptr) {
        progress->SetPieces(0, n);
        progress->SetLignes(0, 0);
    }
    EDate today;
    today.Today();
    Chaine log;
    log.FormatRes(ids::kImportEToEDebut, today.DateToString(kFormatDateJournal).c_str(),
                  path.c_str());
    int rejected = 0;
    DatationFactures dating;
    CPiece header;
    for (int i = 0; i < n; ++i) {
        if (progress != nullptr) {
            progress->SetPiece(i);
            progress->SetLigne(0);
        }
        EtoESaisie document;
        document.Attach(*received[size_t(i)]);
        header.InitBuffer();
        // The one header buffer serves every document. It is zeroed so that a field missing from
        // this document does not keep the value of the one before.
        std::memset(header.GetBuffer(), 0, tx::rec::Piece::kBufferLength);
        document.ReadRecord(header.GetBuffer());
        tx::rec::Piece piece = header.Rec();
        // The kind is read as a signed byte, so a stored 200 becomes -56; it is refused below and
        // logged as that number.
        const int kind = int8_t(piece.TypePiece());
        if (!IsKindImportable(kind)) {
            log += Chaine().FormatRes(ids::kImportEToETypeInvalide, std::to_string(kind).c_str());
            ++rejected;
            continue;
        }
        // Tested before the chronology, which compares this date with that of the last invoice.
        if (!piece.DatePiece().IsValid()) {
            log += Chaine().FormatRes(ids::kImportEToEDateInvalide,
                                      std::string(piece.Titre()).c_str()) +
                   "\n";
            ++rejected;
            continue;
        }
        // Quotes, orders and delivery notes skip the chronology; an invoice may open dialogs here.
        const bool dated = kind != tx::documents::kFacture || DateFactureRecue(header, dating);
        const Chaine title = header.GetTitre(false);
        if (progress != nullptr)
            progress->SetTitrePiece(title);
        if (!dated) {
            log += Chaine().FormatRes(ids::kImportEToEDateInvalide, title.c_str()) + "\n";
            ++rejected;
            continue;
        }
        // -1 stands for no document made. The position is looked at apart from the result, and
        // those kept in `run` add up over the files of the whole import.
        int32_t created = -1;
        const int result = ImportePieceEToE(document, header.GetBuffer(), progress, run, created);
        // A document the dossier already has counts as a rejection, so importing the same file
        // twice reports it as incomplete.
        if (result == kImportEToEExistante) {
            log += Chaine().FormatRes(ids::kImportEToEExistante, title.c_str());
            ++rejected;
        }
        if (created != -1)
            run.created.push_back(created);
    }
    log += ResourceText(ids::kImportEToEFin);
    // Written even when nothing was rejected, with at least its opening and closing lines.
    log.WriteToFile(kJournalImport);
    // The log travels with the message as its details.
    if (rejected > 0)
        TaskMessageBox(nullptr, ResourceText(ids::kImportEToEIncomplet), kTaskOk, &log,
                       TaskIcon::Error, 0);
    // The loop stops at n - 1, so this last step brings the progress to its end.
    if (progress != nullptr)
        progress->SetPiece(n);
    return rejected == 0;
}
