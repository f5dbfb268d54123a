// Picking a document of a list for another window: the window's request waits in the list
// until the user picks a document (the command or a row opened); the list then hands it over
// and closes.
#include "doclists/lists/DocListView.h"

#include "documents/CPiece.h"
#include "entry/EntryHost.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"

#include <utility>

using namespace tx::documents;

void CDocListView::RequestPiece(PieceRequest request) {
    m_pieceRequest = std::move(request);
    if (m_pieceRequest)
        SetPickHandler([this](int32_t) { OnPickPiece(); });
    else
        SetPickHandler(nullptr);
}

void CDocListView::OnPickPiece() {
    const std::vector<int32_t> selection = Selection();
    CPiece piece;
    if (!m_pieceRequest || selection.empty() || piece.RePos(selection.front()) < 0)
        return;
    // The request ends before it is answered: the window answered may close the list.
    const PieceRequest request = std::move(m_pieceRequest);
    RequestPiece(nullptr);
    request(piece);
    if (CFrameWnd* frame = GetParentFrame())
        frame->PostMessage(WM_CLOSE);
}

void CDocListView::OnUpdatePickPiece(CCmdUI* pCmdUI) {
    pCmdUI->Enable(static_cast<bool>(m_pieceRequest));
}

namespace tx::doclists {

namespace {
// The main window's commands that list the quotes, orders, delivery notes and invoices.
constexpr UINT kListeDevis = 6214;
} // namespace

bool PickSalesPiece(uint8_t kind, CDocListView::PieceRequest request) {
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (main == nullptr)
        return false;
    const uint8_t shown = kind >= kDevis && kind <= kFacture ? kind : uint8_t(kDevis);
    tx::entry::Host().SetCurrentKind(shown);
    main->SendMessage(WM_COMMAND, WPARAM(kListeDevis + (shown - kDevis)));
    CMDIChildWnd* child = main->MDIGetActive();
    auto* list =
        child != nullptr ? dynamic_cast<COuvrirPiecesView*>(child->GetActiveView()) : nullptr;
    if (list == nullptr)
        return false;
    list->RequestPiece(std::move(request));
    return true;
}

} // namespace tx::doclists
