/*
 * Gives a grid cell the code of a record picked through a hidden, zero-sized child combo. After
 * CreateIn succeeds, Open or OpenDialog puts the cell's text in the combo, and OnModifyValue hands
 * the picked code to the callback.
 */
#include "cards/parties/GridCodeLookup.h"

#include "dossier/DossierApp.h"
#include "fields/ErBuffer.h"
#include "platform/engine/EDataTable.h"
#include "windows/CardView.h"
#include "windows/controls/LookupDialog.h"

namespace tx::parties {

namespace {
// The lookup is never shown: its id only tells the card which edit asks for a list.
constexpr UINT kGridLookupId = 7710;
} // namespace

bool GridCodeLookup::CreateIn(CWnd& grid, uint32_t table, Chosen chosen, int key, CodeOf codeOf) {
    m_chosen = std::move(chosen);
    m_codeOf = std::move(codeOf);
    if (!Create(nullptr, "", WS_CHILD, CRect(0, 0, 0, 0), &grid, kGridLookupId) ||
        !Bind(kTypeZString, m_code, int(sizeof m_code)))
        return false;
    ShowWindow(SW_HIDE);
    AdoptTable(DossierApp::AllocTable(table), key, -1);
    return GetTable() != nullptr;
}

void GridCodeLookup::Open(CWnd& card, const Chaine& text) {
    SetWindowText(text);
    m_ids.clear();
    // LPARAM carries a bare address, so with two base classes the cast picks the GEditCombo part.
    card.SendMessage(tx::windows::kMsgOpenList, kGridLookupId,
                     LPARAM(static_cast<GEditCombo*>(this)));
}

void GridCodeLookup::OpenDialog(CWnd& parent, const Chaine& text) {
    SetWindowText(text);
    m_ids.clear();
    tx::windows::OpenLookupDialog(*this, &parent);
}

void GridCodeLookup::OnModifyValue() {
    GEditCombo::OnModifyValue();
    if (!m_chosen)
        return;
    // With m_codeOf set, the code is made from the table's current record, so the table must still
    // stand on the pick.
    if (!m_codeOf)
        m_chosen(Chaine(m_code));
    else if (GetTable() != nullptr)
        m_chosen(m_codeOf(GetTable()->GetBuffer()));
}

} // namespace tx::parties
