// The item-code lookup edit.
#include "windows/controls/ItemCodeEdit.h"

#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dossier/DossierApp.h"
#include "platform/engine/EDataTable.h"

#include <cstring>

IMPLEMENT_DYNAMIC(ERaccourciCodeArticle, GEditCombo)

namespace {

constexpr int kMasterCodeLength = 8;
constexpr int kItemCodeLength = 17;
constexpr int kItemsByMaster = 8; // items key on their master item's code
// Byte offset, in an item's record buffer, of the code of its master item.
constexpr int kItemMasterField = 144;

} // namespace

void ERaccourciCodeArticle::OnClicked() {
    if (EDataTable* table = GetTable())
        table->SetKeyRange(GetKey(), nullptr, 0, nullptr, 0);
    GEditCombo::OnClicked();
}

// Three stages: find a master code that begins with the text, give up if the text is an item's own
// code, then check the items filed under that master. The switch to the alternate table comes
// last, so a refusal at any stage leaves the edit on the items table.
bool ERaccourciCodeArticle::SwitchToMasterItem() {
    if (IsOnAlternateTable())
        SwitchTable();
    Chaine text;
    GetWindowText(text);
    // Only 1 to 7 characters go on: a text as long as a whole master code is not looked up here.
    if (text.IsEmpty() || text.GetLength() >= kMasterCodeLength)
        return false;
    std::unique_ptr<EDataTable> masters = DossierApp::AllocTable(tx::rec::ArtMaster::kTable);
    // Zero-filled, so that a short text is followed by zeros up to the full key length.
    char master[kMasterCodeLength + 1] = {};
    std::strncpy(master, text.c_str(), kMasterCodeLength);
    // The exact key is tried first, then the next one in order. For "AB" the second search may
    // land on "ABC", which is accepted, or on "AD", which the prefix test below refuses.
    if (masters->GetEqual(0, master, kMasterCodeLength) < 0 &&
        masters->GetGreaterEqual(0, master, kMasterCodeLength) < 0)
        return false;
    // Only a master code that begins with the text: any code after it in order is no match.
    const char* found = reinterpret_cast<const char*>(masters->GetBuffer());
    if (std::strncmp(found, text.c_str(), size_t(text.GetLength())) != 0)
        return false;
    // From here the key is the full master code found, no longer the text typed.
    std::memcpy(master, found, kMasterCodeLength);
    std::unique_ptr<EDataTable> items = DossierApp::AllocTable(tx::rec::Article::kTable);
    char code[kItemCodeLength + 1] = {};
    std::strncpy(code, text.c_str(), kItemCodeLength);
    if (items->GetEqual(0, code, kItemCodeLength) >= 0)
        return false; // an item's own code
    if (!items->SetKeyRange(kItemsByMaster, master, kMasterCodeLength, nullptr, 0) ||
        items->GetFirst() < 0)
        return false;
    // Kept aside because the buffer is read again after GetLast, this time for the last item of
    // the range.
    char first[kMasterCodeLength] = {};
    std::memcpy(first, items->GetBuffer() + kItemMasterField, kMasterCodeLength);
    if (items->GetLast() >= 0 &&
        std::memcmp(first, items->GetBuffer() + kItemMasterField, kMasterCodeLength) != 0)
        return false;
    SwitchTable();
    return true;
}

int32_t ERaccourciCodeArticle::SearchText() {
    if (IsOnAlternateTable())
        SwitchTable();
    const int32_t pos = GEditCombo::SearchText();
    // SwitchToMasterItem changes the edit's table when it succeeds, so it stands last in the
    // condition and runs only when there is no exact match and the lookup check is on.
    if (m_exactMatch || !m_lookupCheck || !SwitchToMasterItem())
        return pos;
    // The table has changed, so the search is run again and its position replaces the one found
    // among the items.
    return GEditCombo::SearchText();
}

void ERaccourciCodeArticle::CheckOnLeave(CWnd* newFocus) {
    if (!m_lookupCheck) {
        if (IsOnAlternateTable())
            SwitchTable();
        return;
    }
    if (LeavesForSameContext(newFocus, false))
        GEditCombo::CheckOnLeave(newFocus);
}

BOOL ERaccourciCodeArticle::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->hwnd == this && IsExecuteMessage(pMsg))
        return TRUE;
    return GEditCombo::PreTranslateMessage(pMsg);
}
