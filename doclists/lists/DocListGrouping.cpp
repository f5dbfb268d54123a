// Grouping the selected documents of a list into documents of the next kind: the grouping
// wizard shows its last page only, over the selected documents that may still be grouped. The
// selected documents stay locked from the moment they are taken until the wizard has ended.
#include "doclists/lists/DocListView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "doclists/grouping/CWizRegroupementBL.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::doclists::Side;
using namespace tx::documents;

namespace {

constexpr uint8_t kDevisRefuseListe = 3;

// The menu command whose right grouping the documents of `kind` asks; 0 for a kind that is
// not grouped (deposit invoices, invoices, supplier invoices, receipts).
unsigned GroupingCommandOf(uint8_t kind) {
    switch (kind) {
    case kDevis:
        return 6320;
    case kCommandeClient:
        return 20133;
    case kBonLivraison:
        return 20132;
    case kCommandeFournisseur:
        return 20135;
    case kReception:
        return 20134;
    default:
        return 0;
    }
}

// The selected documents the list holds for the wizard's time.
class HeldSelection {
public:
    explicit HeldSelection(CWnd* parent) : m_parent(parent) {}
    ~HeldSelection() {
        for (const int32_t pos : m_held)
            if (m_piece.RePos(pos) >= 0)
                m_piece.Unlock();
    }
    HeldSelection(const HeldSelection&) = delete;
    HeldSelection& operator=(const HeldSelection&) = delete;

    // Takes the document at `pos`, read into Piece(); false when another station holds it
    // (said).
    bool Take(int32_t pos) {
        if (m_piece.IsPieceLocked(m_parent, pos, true, true))
            return false;
        m_held.push_back(pos);
        return true;
    }
    CPiece& Piece() { return m_piece; }

private:
    CWnd* m_parent;
    CPiece m_piece;
    std::vector<int32_t> m_held;
};

} // namespace

void CDocListView::GroupPieces() {
    const unsigned command = GroupingCommandOf(m_kind);
    if (command == 0 || !HasRightOrSay(int(command)))
        return;
    const std::vector<int32_t> selection = Selection();
    if (selection.size() < 2) {
        TaskMessageBox(this, ResourceText(ids::kSelectionnezPlusieurs), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return;
    }
    CWizRegroupementBL wizard(m_kind, uint8_t(m_kind + 1), true);
    CPieceOrigineTemp& sources = *wizard.Selection();
    bool refused = false, processed = false, taken = false;
    {
        HeldSelection held(this);
        CPiece& piece = held.Piece();
        for (const int32_t pos : selection) {
            if (piece.RePos(pos) < 0)
                continue;
            if (!held.Take(pos))
                return;
            if (piece.Rec().TypePiece() == kDevis && piece.Rec().EtatDevis() == kDevisRefuseListe) {
                refused = true;
                continue;
            }
            // A link to a document that is gone is dropped here: such a document is grouped.
            if (piece.VerifiePieceLiee(pos, true) && piece.Rec().EtatTransfert() != 0) {
                processed = true;
                continue;
            }
            sources.InitBuffer();
            std::memcpy(sources.GetBuffer(), piece.GetBuffer(),
                        size_t(std::min(piece.GetSizeBuffer(), sources.GetSizeBuffer())));
            taken = sources.GDataTable::Insert() >= 0 || taken;
        }
        if (!taken) {
            const uint32_t why =
                refused && !processed ? ids::kDevisRefuses : ids::kPiecesDejaTraitees;
            TaskMessageBox(this, ResourceText(why), kTaskOk, nullptr, TaskIcon::Information, 0);
            return;
        }
        if (wizard.DoModal() != ID_WIZFINISH)
            return;
        wizard.Regrouper();
    }
    Refresh();
}

void CDocListView::OnUpdateGroupPieces(CCmdUI* pCmdUI) {
    pCmdUI->Enable(Grid().GetNumberRows() > 0 && GroupingCommandOf(m_kind) != 0);
}
