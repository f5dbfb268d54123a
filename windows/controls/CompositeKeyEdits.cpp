/*
 * Looks up a typed or bound text on a composite key by building a blank record, letting the
 * subclass write the host's leading parts, placing the text in the last segment and reading the
 * key back from the record. Compose supplies that value to the GetValueInData overrides, which
 * seek the bound value exactly, and to the SearchText overrides, which seek the window text
 * without moving the caller's record. On focus loss CheckOnLeave uses SearchText to choose between
 * taking a record, opening the list and keeping the text. The leading parts are read from the
 * host's fields at each lookup, so they must be current by then.
 */
#include "windows/controls/CompositeKeyEdits.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Contacts.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(ECompositeKeyEdit, GEditCombo)
IMPLEMENT_DYNAMIC(EPartyKeyEdit, ECompositeKeyEdit)
IMPLEMENT_DYNCREATE(EEditComboAdresse, EPartyKeyEdit)
IMPLEMENT_DYNCREATE(EEditComboContact, EPartyKeyEdit)
IMPLEMENT_DYNAMIC(ECountryKeyEdit, ECompositeKeyEdit)
IMPLEMENT_DYNCREATE(EEditComboCP, ECountryKeyEdit)
IMPLEMENT_DYNCREATE(EEditCP, EEditComboCP)
IMPLEMENT_DYNCREATE(EEditVille, EEditComboCP)
IMPLEMENT_DYNCREATE(EEditComboDepart, ECountryKeyEdit)
IMPLEMENT_DYNCREATE(EEditDepart, EEditComboDepart)

BEGIN_MESSAGE_MAP(ECompositeKeyEdit, GEditCombo)
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

namespace {

// Gives null for a missing table, a negative key number or a key without segments, so callers that
// got a key may use its first and last segment directly.
const DKey* KeyOf(const EDataTable* table, int key) {
    const DRubricTable* rubric = table ? table->GetRubric() : nullptr;
    const DKey* found = rubric && key >= 0 ? rubric->GetKey(key) : nullptr;
    return found && !found->GetSegments().empty() ? found : nullptr;
}

// The sort rubric under which a unique prefix match followed by another record is not taken.
constexpr uint32_t kRubricKeepsListOpen = 14993;

// Contact keys whose layout the contact edit knows: kind and e-mail, owner and name, owner and
// e-mail.
constexpr int kContactKeys[] = {2, 6, 7};

} // namespace

// ----- Composite key -----

ECompositeKeyEdit::KeyValue ECompositeKeyEdit::Compose(int key, const Chaine& text) const {
    // A key that cannot be resolved leaves this value empty with both lengths 0, which
    // SeekBeginning then reports as not found.
    KeyValue value;
    const DKey* dkey = KeyOf(GetTable(), key);
    if (!dkey)
        return value;
    // The zeros matter: a leading part the host does not give and the rest of the last segment are
    // compared as zero bytes.
    std::vector<unsigned char> record(size_t(GetTable()->GetSizeBuffer()), 0);
    FillLeadingParts(record.data(), *dkey);
    const DKeySegment& last = dkey->GetSegments().back();
    // With a 2-byte country and a 10-byte code, "750" gives a whole value of 12 bytes, leading 2
    // and textLength 3, so Searched() is the first 5 bytes. A text of 14 characters is cut to 10.
    value.textLength = std::min(text.GetLength(), int(last.width));
    std::memcpy(record.data() + last.variable->GetOffset(), static_cast<const char*>(text),
                size_t(value.textLength));
    value.whole = KeyValueOf(*GetTable(), key, record.data());
    // Everything before the last segment counts as leading, which holds because the whole value
    // has the key's full width whatever the text's length.
    value.leading = value.whole.GetLength() - int(last.width);
    return value;
}

int32_t ECompositeKeyEdit::SeekBeginning(int key, const Chaine& value) {
    EDataTable* table = GetTable();
    if (!KeyOf(table, key) || value.GetLength() == 0)
        return -1;
    // The seek loads the record it lands on into the table's buffer, and CurrentKeyValue reads it
    // there. The buffer may therefore be restored only after the comparison.
    table->SaveBuffer();
    int32_t pos = table->GetGreaterEqual(key, static_cast<const char*>(value), value.GetLength());
    // A greater-or-equal seek lands on the next record when none matches, possibly one of another
    // owner or country; the prefix test turns that into -1.
    if (pos >= 0 && !KeyBeginsWith(CurrentKeyValue(*table, key), value))
        pos = -1;
    table->RestoreBuffer();
    return pos;
}

Chaine ECompositeKeyEdit::BoundText() const {
    if (!IsBound())
        return {};
    return Chaine(static_cast<const char*>(GetField()), GetValue()->GetSize(), true);
}

// Without a shown field the text comes from the table's record buffer, so the table must already
// stand on the chosen record when this is called.
Chaine ECompositeKeyEdit::ChosenValue() const {
    if (HasShownField())
        return ShownFieldValue();
    const DKey* key = KeyOf(GetTable(), GetKey());
    if (!key)
        return GEditCombo::ChosenValue();
    const DKeySegment& last = key->GetSegments().back();
    return Chaine(
        reinterpret_cast<const char*>(GetTable()->GetBuffer() + last.variable->GetOffset()),
        int(last.width));
}

void ECompositeKeyEdit::KeepTypedText() {
    if (IsBound() && TakeWindowText())
        StoreValue();
}

void ECompositeKeyEdit::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    // Cleared at each focus gain, so CheckOnLeave sees only a list offered during the present
    // focus.
    m_listOffered = false;
    OnFocusGained();
}

// ----- Addresses and contacts -----

EPartyKeyEdit::EPartyKeyEdit() {
    SetDefaultRubric(14988);
    m_noInitialSearchText = true;
}

void EPartyKeyEdit::FillLeadingParts(unsigned char* record, const DKey&) const {
    // One function serves both tables by writing at the address offsets, which is right only while
    // contacts keep the owner's kind and code at the same place.
    static_assert(tx::rec::Adresses::kTypeTiersOffset == tx::rec::Contacts::kTypeTiersOffset &&
                  tx::rec::Adresses::kCodeTiersOffset == tx::rec::Contacts::kCodeTiersOffset);
    record[tx::rec::Adresses::kTypeTiersOffset] = m_ownerKind;
    // The code is copied up to one byte less than its field, so the last byte stays zero. The
    // pointer is the host's and must remain valid as long as lookups run; null leaves the code all
    // zeros.
    if (m_ownerCode)
        std::memcpy(
            record + tx::rec::Adresses::kCodeTiersOffset, m_ownerCode,
            std::min(std::strlen(m_ownerCode), size_t(tx::rec::Adresses::kCodeTiersWidth - 1)));
}

void EPartyKeyEdit::ValueInString() {
    // GetValueInData must come first: it sets m_foundPosition and brings in the record that
    // ChosenValue reads.
    GetValueInData();
    if (m_foundPosition >= 0 && IsBound()) {
        PutValue(ChosenValue());
        StoreValue();
    }
    GEditCombo::ValueInString();
}

void EPartyKeyEdit::OnClicked() {
    if (!m_plainList)
        return GEditCombo::OnClicked();
    // Remembers the table's current record before the parent is asked for the list; -1 stands for
    // no table.
    m_listPosition = GetTable() ? GetTable()->GetCurrent() : -1;
    AskParentForList();
}

void EPartyKeyEdit::CheckOnLeave(CWnd* newFocus) {
    if (!m_lookupCheck)
        return ValueInString();
    // An unedited text is left alone, so merely passing through the field neither searches nor
    // changes the bound value.
    if (GetTable() && IsBound() && LeavesForSameContext(newFocus, false) && IsTextEdited()) {
        Chaine text;
        GetWindowText(text);
        if (text.GetLength() == 0)
            SetData(-1);
        else if (const int32_t pos = SearchText(); pos < 0) {
            // A list already offered during this focus is not opened a second time for a text that
            // still finds nothing.
            if (!m_listOffered)
                OpenListeAndResetGrid(-1);
        } else {
            TakeOrOfferPrefixMatch(pos, GetDefaultRubric() != kRubricKeepsListOpen, true);
        }
    }
    m_exactMatch = false;
}

void EEditComboAdresse::FillLeadingParts(unsigned char* record, const DKey& key) const {
    EPartyKeyEdit::FillLeadingParts(record, key);
    // Any level other than 1 is written as 0, so only two values of this byte are ever sought.
    record[tx::rec::Adresses::kTypeAdresseOffset] = m_addressLevel == 1 ? 1 : 0;
}

void EEditComboAdresse::GetValueInData() {
    m_foundPosition = -1;
    if (!GetTable() || !m_lookupCheck || GetSecondKey() != 0 || !IsBound())
        return;
    const KeyValue key = Compose(0, BoundText());
    const int owner = int(tx::rec::Adresses::kTypeTiersWidth + tx::rec::Adresses::kCodeTiersWidth);
    // With a level other than 1, comparing only the kind and code accepts whichever address of the
    // owner the seek returns, whatever the bound text says.
    const int length = m_addressLevel == 1 ? key.whole.GetLength() : owner;
    if (key.whole.GetLength() >= length)
        m_foundPosition = GetTable()->GetEqual(0, static_cast<const char*>(key.whole), length);
}

int32_t EEditComboAdresse::SearchText() {
    // Position 0 counts as found for callers that test for a negative result, so with the check
    // off no text is refused.
    if (!m_lookupCheck)
        return 0;
    if (!GetTable())
        return -1;
    Chaine text;
    GetWindowText(text);
    const KeyValue key = Compose(0, text);
    // An empty text would leave just the leading parts and match the first address of the owner,
    // hence the test on textLength.
    return key.textLength > 0 ? SeekBeginning(0, key.Searched()) : -1;
}

bool EEditComboAdresse::IsSameValue() const {
    if (!GetTable() || GetSecondKey() != 0)
        return true;
    Chaine text;
    GetWindowText(text);
    return KeyBeginsWith(CurrentKeyValue(*GetTable(), 0), Compose(0, text).Searched());
}

void EEditComboContact::SetOwner(uint8_t kind, const char* code) {
    m_ownerKind = kind;
    // A null code changes the kind only; a code given earlier and the plain list stay in force.
    if (code) {
        m_ownerCode = code;
        m_plainList = 1;
    }
}

bool EEditComboContact::HasContactLayout() const {
    return GetTable() && std::find(std::begin(kContactKeys), std::end(kContactKeys),
                                   GetSecondKey()) != std::end(kContactKeys);
}

void EEditComboContact::GetValueInData() {
    m_foundPosition = -1;
    if (!HasContactLayout() || !IsBound())
        return;
    const KeyValue key = Compose(GetSecondKey(), BoundText());
    m_foundPosition =
        GetTable()->GetEqual(GetKey(), static_cast<const char*>(key.whole), key.whole.GetLength());
}

int32_t EEditComboContact::SearchText() {
    if (!m_lookupCheck)
        return 0;
    if (!HasContactLayout())
        return -1;
    Chaine text;
    GetWindowText(text);
    const KeyValue key = Compose(GetSecondKey(), text);
    EDataTable& table = *GetTable();
    table.SaveBuffer();
    const Chaine searched = key.Searched();
    // The seek starts at owner plus text, so a text between two contacts returns the later one. A
    // text sorting after the owner's last contact lands on another owner or on nothing and gives
    // -1.
    int32_t pos = table.GetGreaterEqual(GetSecondKey(), static_cast<const char*>(searched),
                                        searched.GetLength());
    // The record found is kept when it belongs to the same owner, whatever its text.
    if (pos >= 0 &&
        !KeyBeginsWith(CurrentKeyValue(table, GetSecondKey()), key.whole.Left(key.leading)))
        pos = -1;
    table.RestoreBuffer();
    return pos;
}

bool EEditComboContact::IsSameValue() const {
    if (!HasContactLayout())
        return false;
    Chaine text;
    GetWindowText(text);
    const KeyValue key = Compose(GetSecondKey(), text);
    // Stricter than SearchText: the leading bytes are dropped and the rest of the current key must
    // begin with the typed text.
    return KeyBeginsWith(CurrentKeyValue(*GetTable(), GetSecondKey()).Mid(key.leading), text);
}

// ----- Towns and departments -----

int16_t ECountryKeyEdit::Country() const {
    int16_t country = 0;
    if (m_country)
        std::memcpy(&country, m_country, sizeof country);
    return country;
}

void ECountryKeyEdit::FillLeadingParts(unsigned char* record, const DKey& key) const {
    const auto& segments = key.GetSegments();
    // A single-segment key, or one whose first segment is not 2 bytes wide, keeps its first bytes
    // zero and is searched on the text alone.
    if (segments.size() < 2 || segments.front().width != sizeof(int16_t))
        return; // no country leads this key
    const int16_t country = Country();
    std::memcpy(record + segments.front().variable->GetOffset(), &country, sizeof country);
}

// Both branches return a value of the main key's full width. For a 12-byte key, a 2-byte segment
// and "75001" make 7 bytes, then 5 zeros are added; a longer value is cut to 12.
Chaine ECountryKeyEdit::MainKeyValue(const Chaine& text, bool segmentLeads) const {
    const KeyValue composed = Compose(GetKey(), text);
    const LookupSegment& segment = GetSegment();
    if (!segmentLeads || segment.bytes.GetLength() == 0)
        return composed.whole;
    // The segment in place of the country: its bytes, the text, zeros to the key's width.
    Chaine value = segment.bytes + text;
    const int width = composed.whole.GetLength();
    if (value.GetLength() < width)
        value += Chaine('\0', width - value.GetLength());
    return value.Left(width);
}

bool ECountryKeyEdit::CountryHasRecords() {
    const KeyValue key = Compose(GetKey(), Chaine());
    // Seeks the country's bytes alone, so one town of that country is enough. The order of the
    // test avoids a search when nothing leads the key.
    return key.leading <= 0 || SeekBeginning(GetKey(), key.whole.Left(key.leading)) >= 0;
}

void ECountryKeyEdit::GetValueInData() {
    m_foundPosition = -1;
    if (!KeyOf(GetTable(), GetKey()) || !IsBound())
        return;
    const Chaine value = MainKeyValue(BoundText(), GetSegment().leadsFirstPass);
    m_foundPosition =
        GetTable()->GetEqual(GetKey(), static_cast<const char*>(value), value.GetLength());
}

void ECountryKeyEdit::ValueInString() {
    GetValueInData();
    GEditCombo::ValueInString();
}

int32_t ECountryKeyEdit::SearchText() {
    if (!GetTable())
        return -1;
    Chaine text;
    GetWindowText(text);
    int32_t pos = -1;
    if (GetSecondKey() >= 0) {
        m_searchKey = GetSecondKey();
        // The whole zero-padded value is sought rather than Searched(), so "750" does not find
        // "75001".
        pos = SeekBeginning(m_searchKey, Compose(m_searchKey, text).whole);
    }
    // The main key is tried only after the second key fails, and not at all when both are the same
    // key. m_searchKey records the key used last, which IsSameValue needs to rebuild the same
    // value.
    if (pos < 0 && GetKey() != GetSecondKey()) {
        m_searchKey = GetKey();
        pos = SeekBeginning(m_searchKey, MainKeyValue(text, GetSegment().leadsFallbackPass));
    }
    return pos;
}

// Expects a table and an earlier SearchText, since m_searchKey decides which key the current
// record is compared on.
bool ECountryKeyEdit::IsSameValue() const {
    Chaine text;
    GetWindowText(text);
    const Chaine value = m_searchKey == GetSecondKey()
                             ? Compose(m_searchKey, text).whole
                             : MainKeyValue(text, GetSegment().leadsFallbackPass);
    return KeyBeginsWith(CurrentKeyValue(*GetTable(), m_searchKey), value);
}

void ECountryKeyEdit::SetData(int32_t pos) {
    GEditCombo::SetData(pos);
    // Lets the postcode edit's CheckOnLeave recognise a text that leads back to the record already
    // taken.
    m_foundPosition = pos;
}

void EEditComboCP::CheckOnLeave(CWnd* newFocus) {
    if (!IsBound() || !LeavesForSameContext(newFocus, false))
        return;
    Chaine text;
    GetWindowText(text);
    if (!GetTable()) {
        KeepTypedText();
    } else if (IsTextEdited()) {
        if (text.GetLength() == 0) {
            KeepTypedText();
        } else if (const int32_t pos = SearchText(); pos < 0) {
            // A postcode the towns do not know is kept as typed; an empty list of a country
            // whose towns the dossier lacks would offer nothing to choose.
            if (m_focusCounter != 0 || !CountryHasRecords()) {
                KeepTypedText();
            } else {
                OpenListeAndResetGrid(-1);
                m_listOffered = true;
            }
        } else if (pos != m_foundPosition) {
            TakeOrOfferPrefixMatch(pos, true, false);
        }
    } else if (m_listOffered) {
        // The text is unchanged since the list was offered, so the table is only put back on the
        // record it names; SearchText itself restores the buffer and does not leave it there.
        if (const int32_t pos = SearchText(); pos >= 0)
            GetTable()->RePos(pos);
    } else {
        KeepTypedText();
    }
    m_exactMatch = false;
}

void EEditComboDepart::CheckOnLeave(CWnd* newFocus) {
    if (!IsBound() || !LeavesForSameContext(newFocus, false))
        return;
    Chaine text;
    GetWindowText(text);
    if (IsTextEdited()) {
        // The counter is 0 during the first focus, so from the second one on this test keeps the
        // text without searching.
        if (!GetTable() || text.GetLength() == 0 || m_focusCounter != 0) {
            KeepTypedText();
        } else if (const int32_t pos = SearchText(); pos < 0) {
            OpenListeAndResetGrid(-1);
            m_listOffered = true;
        } else {
            TakeOrOfferPrefixMatch(pos, true, false);
        }
    } else if (m_listOffered && GetTable()) {
        if (const int32_t pos = SearchText(); pos >= 0) {
            GetTable()->RePos(pos);
            // Unlike the postcode edit, the record is also taken here, which updates the found
            // position.
            SetData(pos);
        }
    }
    m_exactMatch = false;
}
