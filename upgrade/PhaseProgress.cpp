// Progress of a step over its tables.
#include "upgrade/StepSupport.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/TitrePiece.h"
#include "tables/company/TitresPieces.h"

namespace tx::upgrade {

// Any key range must be set on the table before this call, because the range decides which count
// becomes the bar's maximum.
void PhaseProgress::Begin(int phase, EDataTable& table) {
    if (m_dialog == nullptr)
        return;
    // The engine's count, read without reading a record: a table class's own count walks
    // every record, the whole walk again on a large table.
    m_dialog->ShowProgressBar(true, int(table.HasRange() ? table.GetNbRangeDatas()
                                                         : table.EDataTable::GetNbDatas(false)));
    // On a resumed step the bar starts from the work done before this phase instead of from zero.
    if (m_reprise != nullptr)
        m_dialog->SetPos(m_reprise->DoneBefore(phase));
    // Phase 2 of 6 adds " 2/6" to the caption; without a phase count the caption stands alone, and
    // an empty one leaves the window's title untouched.
    if (m_phases > 0)
        m_dialog->SetCaption((m_caption + Chaine().Format(" %d/%d", phase, m_phases)).c_str());
    else if (!m_caption.IsEmpty())
        m_dialog->SetCaption(m_caption.c_str());
}

// Moves the bar by one, so a walk calls it for skipped records too, or the bar stops short of the
// maximum set in Begin.
void PhaseProgress::Step(const Chaine& operation, const Chaine& detail) {
    if (m_dialog == nullptr)
        return;
    m_dialog->SetTexts(operation.c_str(), detail.c_str());
    m_dialog->StepIt();
}

// Reads the record the table currently stands on, so position it first.
std::pair<Chaine, Chaine> TextesPiece(CPiece& pieces) {
    return {pieces.GetTitre(false), DateTexte(pieces.Rec().DatePiece())};
}

// Needs only the record, so a walk through a plain EDataTable can use it without a CPiece.
std::pair<Chaine, Chaine> TextesPiece(const tx::rec::Piece& piece) {
    return {tx::pieces::TitrePiece(piece.TypePiece(), piece.Prefixe(), piece.Numero(),
                                   piece.TotalHT(), false),
            DateTexte(piece.DatePiece())};
}

std::pair<Chaine, Chaine> TextesFacture(const tx::rec::FactPeriode& facture) {
    return {
        TexteChamp(facture.CodeTiers()),
        tx::tables::TitrePiece(facture.TypePiece(), facture.PiecePrefixe(), facture.PieceNumero())};
}

Chaine CaptionTraitement() {
    return tx::core::ResourceText(tx::res::ids::kProcessing);
}

} // namespace tx::upgrade
