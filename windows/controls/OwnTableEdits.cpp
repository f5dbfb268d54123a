/*
 * Gives each edit a table object of its own when it is bound, and routes value setting, searching
 * and list opening through it. SetBuffer comes first: the other methods work on the table it
 * adopts and fall back or do nothing without one. Accounting edits also test the link at each use,
 * so one that still holds a table stops using it once the link goes off.
 */
#include "windows/controls/OwnTableEdits.h"

#include "dictionary/rec/Codejal.h"
#include "dossier/AppContext.h"
#include "dossier/DossierApp.h"
#include "platform/engine/EDataTable.h"
#include "windows/CardView.h"
#include "windows/controls/LookupDialog.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(EOwnTableEdit, GEditCombo)
IMPLEMENT_DYNCREATE(EEditCondLiv, EOwnTableEdit)
IMPLEMENT_DYNCREATE(EEditNatureTrans, ENumberCodeEdit)
IMPLEMENT_DYNCREATE(EEditGrilles, EOwnTableEdit)
IMPLEMENT_DYNCREATE(EEditPostes, EOwnTableEdit)
IMPLEMENT_DYNCREATE(EEditModeTrans, ENumberCodeEdit)
IMPLEMENT_DYNCREATE(EEditCodejal, EOwnTableEdit)
IMPLEMENT_DYNCREATE(EEditNoCompta, EOwnTableEdit)

bool EOwnTableEdit::IsLinkOn() const {
    return AppContext::Get().LienCompta != 0;
}

bool EOwnTableEdit::SetBuffer(const DDico& dico, uint32_t number, unsigned char* record) {
    if (!BindVariable(dico, number, record))
        return false;
    std::unique_ptr<EDataTable> table;
    if (!m_accounting || IsLinkOn())
        table = DossierApp::AllocTable(m_tableId);
    // A table that does not open counts as no table, so the later tests on GetTable() cover both
    // cases.
    if (table && !table->IsOpen())
        table.reset();
    // A journal edit without its table means the accounting dossier is out of reach.
    if (!table && m_tableId == tx::rec::Codejal::kTable && IsLinkOn())
        AppContext::Get().LienCompta = 0;
    AdoptTable(std::move(table), 0, 0);
    // The record's first field is what a chosen record gives the bound value.
    SetShownField(0, uint32_t(GetValue()->GetSize()));
    return true;
}

// Without a usable table the position is ignored and the bound value is shown as text; the parent
// is told either way.
void EOwnTableEdit::SetData(int32_t pos) {
    if (GetTable() && (!m_accounting || IsLinkOn()))
        GEditCombo::SetData(pos);
    else
        ValueInString();
    if (CWnd* parent = GetParent())
        parent->SendMessage(tx::windows::kMsgLookupValueSet, WPARAM(GetDlgCtrlID()), LPARAM(this));
}

void EOwnTableEdit::PositionOnValue() {
    EDataTable* table = GetTable();
    if (!table || !IsBound() || (m_accounting && !IsLinkOn()))
        return;
    table->GetEqual(GetKey(), GetValue()->GetData(), GetValue()->GetSize());
}

void EOwnTableEdit::OnClicked() {
    m_listOffered = true;
    OpenListe(GetTable() ? GetTable()->GetCurrent() : -1);
}

// Virtual, so a click on EEditCodejal's button passes its link test before coming here.
void EOwnTableEdit::OpenListe(int32_t pos) {
    m_listPosition = pos;
    PositionOnValue();
    tx::windows::OpenLookupDialog(*this, GetParent());
}

int32_t ENumberCodeEdit::SearchText() {
    EDataTable* table = GetTable();
    if (!table || !IsBound())
        return -1;
    Chaine text;
    GetWindowText(text);
    const LookupMatch match = SearchLookupNumber(*table, GetKey(), text);
    m_exactMatch = match.exact;
    return match.position;
}

// Needs the table from SetBuffer, and must be called again after a new SetBuffer, which puts a
// fresh table in place of the filtered one.
void EEditCodejal::SetFilter(int32_t type, const char* code) {
    EDataTable* table = GetTable();
    if (!table)
        return;
    // The 13 bytes are the 4 of the type, then the code, then at least one zero. A code of 10
    // characters is cut to 13 - 4 - 1 = 8; a shorter one is padded by the zeros set here.
    std::memset(m_filter, 0, sizeof m_filter);
    std::memcpy(m_filter, &type, sizeof type);
    if (code)
        std::memcpy(m_filter + sizeof type, code,
                    std::min(std::strlen(code), sizeof m_filter - sizeof type - 1));
    table->SetFilter(m_filter, 0);
}

void EEditCodejal::OpenListe(int32_t pos) {
    if (!IsLinkOn())
        return; // no list without the accounting dossier
    EOwnTableEdit::OpenListe(pos);
}

void EEditNoCompta::SetFilter(int32_t value) {
    EDataTable* table = GetTable();
    if (!table)
        return;
    m_filterValue = value;
    table->SetFilter(&m_filterValue, 0);
    m_filterSet = true;
}
