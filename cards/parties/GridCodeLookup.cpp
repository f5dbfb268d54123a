#include "cards/parties/GridCodeLookup.h"

#include "dossier/DossierApp.h"
#include "fields/ErBuffer.h"
#include "platform/engine/EDataTable.h"
#include "windows/CardView.h"

namespace tx::parties {

namespace {
// The lookup is never shown: its id only tells the card which edit asks for a list.
constexpr UINT kGridLookupId = 7710;
} // namespace

bool GridCodeLookup::CreateIn(CWnd& grid, uint32_t table, Chosen chosen) {
    m_chosen = std::move(chosen);
    if (!Create(nullptr, "", WS_CHILD, CRect(0, 0, 0, 0), &grid, kGridLookupId) ||
        !Bind(kTypeZString, m_code, int(sizeof m_code)))
        return false;
    ShowWindow(SW_HIDE);
    AdoptTable(DossierApp::AllocTable(table), 0, -1);
    return GetTable() != nullptr;
}

void GridCodeLookup::Open(CWnd& card, const Chaine& text) {
    SetWindowText(text);
    m_ids.clear();
    card.SendMessage(tx::windows::kMsgOpenList, kGridLookupId,
                     LPARAM(static_cast<GEditCombo*>(this)));
}

void GridCodeLookup::OnModifyValue() {
    GEditCombo::OnModifyValue();
    if (m_chosen)
        m_chosen(Chaine(m_code));
}

} // namespace tx::parties
