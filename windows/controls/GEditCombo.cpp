#include "windows/controls/GEditCombo.h"

#include "platform/engine/EDataTable.h"

#include <cstring>

IMPLEMENT_DYNAMIC(GEditCombo, EEditBtn)

BEGIN_MESSAGE_MAP(GEditCombo, EEditBtn)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

GEditCombo::GEditCombo() = default;
GEditCombo::~GEditCombo() = default;

void GEditCombo::AdoptTable(std::unique_ptr<EDataTable> table, int key, int second) {
    AttachTable(table.get(), key, second);
    m_ownedTable = std::move(table);
}

void GEditCombo::AttachTable(EDataTable* table, int key, int second) {
    Binding& kept = table && table == m_alternate.table ? m_alternate : m_main;
    kept = {table, key, second};
    m_table = table;
    m_key = key;
    m_second = second;
}

void GEditCombo::SetAlternateTable(EDataTable* table, int key, int second) {
    m_alternate = {table, key, second};
}

void GEditCombo::SwitchTable() {
    if (m_alternate.table && m_table == m_alternate.table)
        AttachTable(m_main.table, m_main.key, m_main.second);
    else if (m_alternate.table)
        AttachTable(m_alternate.table, m_alternate.key, m_alternate.second);
}

int32_t GEditCombo::SearchText() {
    if (!m_lookupCheck)
        return 0;
    Chaine text;
    GetWindowText(text);
    const LookupMatch match = SearchLookupText(*m_table, m_key, m_second, text, m_segment);
    m_exactMatch = match.exact;
    return match.position;
}

void GEditCombo::SetData(int32_t pos) {
    if (!IsBound())
        return;
    if (pos >= 0 && m_table->RePos(pos) >= 0) {
        GetValue()->Zero();
        if (m_shownWidth > 0 && m_shownOffset + m_shownWidth <= uint32_t(m_table->GetSizeBuffer())) {
            std::memcpy(GetValue()->GetData(), m_table->GetBuffer() + m_shownOffset,
                        size_t(std::min(int(m_shownWidth), GetValue()->GetSize())));
        } else {
            const Chaine key = CurrentKeyValue(*m_table, m_key);
            std::memcpy(GetValue()->GetData(), static_cast<const char*>(key),
                        size_t(std::min(key.GetLength(), GetValue()->GetSize())));
        }
    } else {
        GetValue()->Zero();
    }
    StoreValue();
    FormatString();
    ShowText(GetText());
    OnModifyValue();
}

void GEditCombo::OpenListe(int32_t pos) {
    m_listPosition = pos;
    AskParentForList();
}

void GEditCombo::OnClicked() {
    if (!m_table)
        return AskParentForList();
    m_listOffered = true;
    OpenListe(m_table->GetCurrent());
}

bool GEditCombo::IsSameValue() const {
    Chaine text;
    GetWindowText(text);
    return KeyBeginsWith(CurrentKeyValue(*m_table, m_key), text);
}

void GEditCombo::CheckOnLeave(CWnd* newFocus) {
    if (!m_lookupCheck || !m_table || !IsBound())
        return;
    if (newFocus && newFocus->GetParentFrame() != GetParentFrame())
        return; // another window's business: nothing is checked
    Chaine text;
    GetWindowText(text);
    if (text != GetText()) {
        if (text.GetLength() == 0) {
            SetData(-1);
        } else if (const int32_t pos = SearchText(); pos < 0) {
            if (!m_listOffered)
                OpenListe(-1);
        } else if (m_exactMatch || m_table->GetNext() < 0 || !IsSameValue()) {
            SetData(pos);
        } else {
            m_table->RePos(pos);
            if (!m_listOffered)
                OpenListe(pos);
            m_listOffered = true;
        }
    } else if (m_listOffered) {
        if (const int32_t pos = SearchText(); pos >= 0)
            SetData(pos);
    }
    m_exactMatch = false;
}

void GEditCombo::OnKillFocus(CWnd* pNewWnd) {
    CheckOnLeave(pNewWnd);
}
