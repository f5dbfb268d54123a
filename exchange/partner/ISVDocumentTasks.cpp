// The partner exchange's tasks on one sales document that the partner named by its own
// identifier: its PDF, its transfer into an invoice, and the information request (refused).
#include "exchange/partner/ISVDocumentTasks.h"
#include "core/NativePath.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "exchange/partner/ISVEngine.h"
#include "print/documents/PrintPieces.h"
#include "print/framework/PrintJob.h"

#include <cstring>
#include <filesystem>

namespace {

// Origin marker of the documents the partner exchange created.
constexpr uint8_t kIsvPartnerOrigin = 3;
// The only kind a partner may turn its document into.
constexpr int kIsvTransferKind = tx::documents::kFacture;

Chaine IsvPieceId(const CPiece& pieces) {
    return Chaine(std::to_string(pieces.Rec().IdExterne()).c_str());
}

} // namespace

int32_t FindPieceById(CPiece& pieces, uint64_t id, bool follow) {
    unsigned char key[9];
    key[0] = kIsvPartnerOrigin;
    for (int i = 0; i < 8; ++i)
        key[1 + i] = uint8_t(id >> (8 * i));
    const int32_t first = pieces.GetEqualKey(key, 5, int(sizeof key));
    if (first < 0 || !follow)
        return first;
    const auto header = pieces.Rec();
    if (header.TypePieceSuite() == 0)
        return first;
    sPieceKey next;
    next.type = int8_t(header.TypePieceSuite());
    next.SetPrefixe(header.PrefixeSuite());
    next.numero = header.NumeroSuite();
    const int32_t transferred = pieces.GetEqualPiece(next);
    if (transferred >= 0)
        return transferred;
    pieces.RePos(first);
    return first;
}

int CISVEngine::ExportPiecePDF() {
    if (!m_request->Has("pieceid"))
        return kIsvNoPieceId;
    const std::optional<uint64_t> id = m_request->UInt64("pieceid");
    CPiece pieces;
    if (!id || FindPieceById(pieces, *id, m_request->IsTrue("transfered")) < 0)
        return kIsvNoPiece;
    m_response->Set("qvxpiececode", pieces.GetTitre(false));
    m_response->Set("pieceid", IsvPieceId(pieces));

    Chaine target = m_responsePath.GetPathWithoutExtension() + ".PDF";
    if (m_request->Has("pdffilename") &&
        !ResolveRequestPath(m_request->Text("pdffilename"), m_outFolder, target))
        return kIsvFailure;
    m_response->Set("pdffilename", target);
    // The print writes the file before it returns: no file afterwards means no PDF.
    std::error_code ignored;
    std::filesystem::remove(tx::core::NativePath(target), ignored);
    tx::print::PrintDocument(pieces.Key(), tx::print::kEndPdf, target);
    return target.FileExists() ? kIsvOk : kIsvNoPdf;
}

int CISVEngine::TransfertPiece() {
    if (!m_request->Has("pieceid"))
        return kIsvNoPieceId;
    if (!m_request->Has("destinationtype"))
        return kIsvBadDestination;
    const std::optional<uint64_t> id = m_request->UInt64("pieceid");
    CPiece source;
    if (!id || FindPieceById(source, *id, false) < 0)
        return kIsvNoPiece;
    m_response->Set("sourceqvxpiececode", source.GetTitre(false));
    m_response->Set("sourcepieceid", IsvPieceId(source));
    const int kind = source.Rec().TypePiece();
    const std::optional<int32_t> destination = m_request->Int("destinationtype");
    if (!destination || *destination == kind || *destination != kIsvTransferKind)
        return kIsvBadDestination;
    // A document closed to changes (transferred, validated) goes no further.
    if (!source.IsModifiable() && kind < kIsvTransferKind)
        return kIsvPieceClosed;
    CPiece invoice;
    source.PrepareTransfert(invoice, kIsvTransferKind);
    sTransfert how;
    how.kind = kIsvTransferKind;
    // The whole transfer is one transaction: the invoice, its number and the order's state
    // are written together or not at all.
    if (source.TransferePiece(invoice, how) < 0)
        return kIsvFailure;
    m_response->Set("destinationqvxpiececode", invoice.GetTitre(false));
    return kIsvOk;
}

int CISVEngine::InfoPiece() {
    m_response.reset();
    return kIsvBadPair;
}
