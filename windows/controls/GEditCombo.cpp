/*
 * Checks the text typed in a lookup edit against its table when the focus leaves, and either fills
 * the bound field or asks the host for a list. CheckOnLeave leads: it ends in SetData for an empty
 * text or an exact match, in TakeOrOfferPrefixMatch for a prefix and in OpenListeAndResetGrid for
 * an unknown text. The ambiguity test and the value taken work on the table's current record, so
 * the order of the moves matters.
 */
#include "windows/controls/GEditCombo.h"

#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Frame.h"
#include "platform/ui/WinApp.h"

#include <cstring>

IMPLEMENT_DYNAMIC(GEditCombo, EEditBtn)

BEGIN_MESSAGE_MAP(GEditCombo, EEditBtn)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

GEditCombo::GEditCombo() = default;
GEditCombo::~GEditCombo() = default;

void GEditCombo::AdoptTable(std::unique_ptr<EDataTable> table, int key, int second) {
    // The edit is bound to the new table before the assignment destroys the old owned one, so
    // m_table does not point at a destroyed object in between.
    AttachTable(table.get(), key, second);
    m_ownedTable = std::move(table);
}

void GEditCombo::AttachTable(EDataTable* table, int key, int second) {
    // A table that is already the alternate updates the alternate's binding, so m_main keeps what
    // SwitchTable goes back to; any other table, null included, replaces the main one.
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
    // RePos must come first, as ChosenValue reads the table's current record; a negative or
    // unreachable pos gives an empty value, which PutValue turns into a zeroed field.
    PutValue(pos >= 0 && m_table->RePos(pos) >= 0 ? ChosenValue() : Chaine());
    StoreValue();
    FormatString();
    ShowText(GetText());
    OnModifyValue();
}

void GEditCombo::PutValue(const Chaine& bytes) {
    GetValue()->Zero();
    std::memcpy(GetValue()->GetData(), static_cast<const char*>(bytes),
                size_t(std::min(bytes.GetLength(), GetValue()->GetSize())));
}

Chaine GEditCombo::ShownFieldValue() const {
    // Keeps the read inside the record: offset 95 and width 10 in a 100-byte buffer end at 105, so
    // the result is empty.
    if (m_shownOffset + m_shownWidth > uint32_t(m_table->GetSizeBuffer()))
        return {};
    return Chaine(reinterpret_cast<const char*>(m_table->GetBuffer() + m_shownOffset),
                  int(m_shownWidth));
}

Chaine GEditCombo::ChosenValue() const {
    return HasShownField() ? ShownFieldValue() : CurrentKeyValue(*m_table, m_key);
}

void GEditCombo::OpenListe(int32_t pos) {
    m_listPosition = pos;
    AskParentForList();
}

void GEditCombo::OpenListeAndResetGrid(int32_t pos) {
    OpenListe(pos);
    if (auto* grid = dynamic_cast<ILookupCellHost*>(GetParent()))
        grid->ResetCellAfterLookup();
}

bool GEditCombo::KeepsSortOfLookupLists() {
    return ERegValue(ERegKey(kRegAppUser, "Settings"),
                     "Sauvegarder le tri dans les grilles de recherche")
        .GetBool(false);
}

uint32_t GEditCombo::GetSortRubric() const {
    if (KeepsSortOfLookupLists())
        return 0;
    const DVariable* bound = GetBoundVariable();
    if (bound && bound->GetAccelerator() != 0 && m_table &&
        m_table->GetRubric() == &bound->GetTable())
        return bound->GetAccelerator();
    return m_defaultRubric;
}

void GEditCombo::OnClicked() {
    if (!m_table)
        return AskParentForList();
    // Counts as an offer, so leaving with an unknown text does not open the list a second time.
    m_listOffered = true;
    OpenListe(m_table->GetCurrent());
}

bool GEditCombo::IsSameValue() const {
    Chaine text;
    GetWindowText(text);
    return KeyBeginsWith(CurrentKeyValue(*m_table, m_key), text);
}

bool GEditCombo::LeavesForSameContext(CWnd* newFocus, bool mainFrameToo) const {
    if (LeavesWithinFrame(newFocus))
        return true;
    if (CWnd* parent = GetParent(); parent && parent->IsKindOf(RUNTIME_CLASS(CDialog)))
        return true;
    return mainFrameToo && newFocus->GetParentFrame() == AfxGetMainWnd();
}

bool GEditCombo::IsTextEdited() const {
    Chaine text;
    GetWindowText(text);
    return text != GetText();
}

void GEditCombo::TakeOrOfferPrefixMatch(int32_t pos, bool takeWhenNextDiffers, bool offeredBlocks) {
    if (m_table->GetNext() < 0)
        return SetData(pos);
    // GetNext has moved the table, so this tests the following record: for text AB found at AB1, a
    // next key AC1 leaves the match unique and AB2 makes it ambiguous.
    if (!IsSameValue()) {
        if (takeWhenNextDiffers)
            SetData(pos);
        return;
    }
    m_table->RePos(pos);
    if (!offeredBlocks || !m_listOffered)
        OpenListeAndResetGrid(pos);
    m_listOffered = true;
}

void GEditCombo::CheckOnLeave(CWnd* newFocus) {
    if (!m_lookupCheck || !m_table || !IsBound())
        return;
    if (!LeavesForSameContext(newFocus, true))
        return; // another window's business: nothing is checked
    Chaine text;
    GetWindowText(text);
    if (IsTextEdited()) {
        if (text.GetLength() == 0) {
            SetData(-1);
        } else if (const int32_t pos = SearchText(); pos < 0) {
            if (!m_listOffered)
                OpenListeAndResetGrid(-1);
        } else if (m_exactMatch) {
            SetData(pos);
        } else {
            TakeOrOfferPrefixMatch(pos, true, true);
        }
    } else if (m_listOffered) {
        // The text is as last shown but a list was offered, so it is sought again and the record
        // found gives the field its value.
        if (const int32_t pos = SearchText(); pos >= 0)
            SetData(pos);
    }
    m_exactMatch = false;
}

void GEditCombo::OnKillFocus(CWnd* pNewWnd) {
    CheckOnLeave(pNewWnd);
}
