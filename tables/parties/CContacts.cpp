// Contacts: display name, modification stamp and the single principal contact of a party.
#include "tables/parties/CContacts.h"

#include "core/Chaine.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>
#include <string>

using namespace tx::parties;

namespace {
// Stores contacts and finds them by party, by name or by principal flag. Insert and Update both
// complete the display name, write the record and then, if the principal check is on, call
// UniquePrincipal to clear the same flag on another contact of that party. That step moves the
// table to other records through the same buffer, so it saves what it needs beforehand and returns
// to the written contact afterwards. Searches by name build a fixed-width key from a contact data
// block.
constexpr int kContactsTable = int(tx::rec::Contacts::kTable);
constexpr int kKeyTiers = 6, kKeyPrincipal1 = 8, kKeyPrincipal2 = 9;
constexpr int kInterlocuteurWidth = int(tx::rec::Contacts::kInterlocuteurWidth);

// Key 6 of the party's contact named as in the data block `block`.
struct NamedContactKey {
    NamedContactKey(const unsigned char* block, uint8_t kind, std::string_view code) {
        PartyPrefix prefix(kind, code);
        std::memcpy(bytes, prefix.bytes, size_t(prefix.length));
        // The field offset counts from the start of the record, while `block` starts at the
        // contact data, so the difference is the place of the name within the block.
        const uint32_t nameInBlock = tx::rec::Contacts::kInterlocuteurOffset - kContactDataOffset;
        std::memcpy(bytes + prefix.length, block + nameInBlock, size_t(kInterlocuteurWidth));
    }
    // Zeroed before the constructor body runs; the layout is one byte of kind, the code at full
    // width, then the name at full width.
    unsigned char bytes[1 + kCodeWidth + kInterlocuteurWidth] = {};
};
} // namespace

CContacts::CContacts() : GDataTable(kContactsTable) {}

CContacts::CContacts(const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(kContactsTable, fileName, placement, openMode, flag) {}

CContactsTemp::CContactsTemp() : CContacts(nullptr, -1, 0, false) {
    m_workCopy = true;
}

// Nom "AB" and Prenom "CD" give "AB CD"; with an empty Nom the result is "CD" without a leading
// space, and with both empty it stays empty.
void CContacts::SetInterlocuteur() {
    auto r = Rec();
    if (!r.Interlocuteur().empty())
        return;
    std::string text(r.Nom());
    if (!r.Prenom().empty()) {
        if (!text.empty())
            text += ' ';
        text += r.Prenom();
    }
    // One byte of the field is left for the terminating zero.
    r.SetInterlocuteur(std::string_view(text).substr(0, size_t(kInterlocuteurWidth - 1)));
}

int32_t CContacts::Insert() {
    auto r = Rec();
    // A valid date already in the buffer is kept on insertion, whereas Update stamps the record
    // again each time unless it is a work copy.
    if (!r.DateModif().IsValid() && !m_workCopy)
        StampNow(r.Data() + r.kDateModifOffset, r.Data() + r.kHeureModifOffset);
    SetInterlocuteur();
    int32_t pos = GDataTable::Insert();
    if (m_checkPrincipal && pos >= 0)
        UniquePrincipal(pos);
    return pos;
}

int32_t CContacts::Update(int32_t pos) {
    auto r = Rec();
    if (!m_workCopy)
        StampNow(r.Data() + r.kDateModifOffset, r.Data() + r.kHeureModifOffset);
    // The name is part of key 6, so it has to be complete before the record is written.
    SetInterlocuteur();
    int32_t result = GDataTable::Update(pos);
    if (m_checkPrincipal && result >= 0)
        UniquePrincipal(result);
    return result;
}

void CContacts::SetRangeTiers(uint8_t kind, std::string_view code) {
    PartyPrefix prefix(kind, code);
    SetCurKey(kKeyTiers);
    SetKeyRange(kKeyTiers, prefix.bytes, prefix.length, nullptr, 0);
}

void CContacts::SetRangeClient(std::string_view code) {
    SetRangeTiers(kClient, code);
}
void CContacts::SetRangeFourn(std::string_view code) {
    SetRangeTiers(kFourn, code);
}

void CContacts::SetRangeClients(int key) {
    const unsigned char kind = kClient;
    SetCurKey(key);
    SetKeyRange(key, &kind, 1, nullptr, 0);
}

// The flag value 1 ends the key prefix, so contacts without the flag stay outside the range. The
// table remains in this range, and ClearOtherPrincipal continues from there with GetNext.
int32_t CContacts::GetFirstPrincipal(int key, uint8_t kind, std::string_view code) {
    PartyPrefix prefix(kind, code, 1);
    return RangeHasRecord(*this, key, prefix.bytes, prefix.length) ? GetCurrent() : -1;
}

int32_t CContacts::GetFirstClientIndex8(std::string_view code) {
    return GetFirstPrincipal(kKeyPrincipal1, kClient, code);
}
int32_t CContacts::GetFirstClientIndex9(std::string_view code) {
    return GetFirstPrincipal(kKeyPrincipal2, kClient, code);
}
int32_t CContacts::GetFirstFournIndex8(std::string_view code) {
    return GetFirstPrincipal(kKeyPrincipal1, kFourn, code);
}
int32_t CContacts::GetFirstFournIndex9(std::string_view code) {
    return GetFirstPrincipal(kKeyPrincipal2, kFourn, code);
}

int32_t CContacts::GetEqualNamed(const unsigned char* block, uint8_t kind, std::string_view code) {
    const NamedContactKey key(block, kind, code);
    SetCurKey(kKeyTiers);
    return GetEqual(kKeyTiers, key.bytes, int(sizeof key.bytes));
}

int32_t CContacts::FindContact(const unsigned char* block, uint8_t kind, std::string_view code) {
    const NamedContactKey key(block, kind, code);
    SetCurKey(kKeyTiers);
    SetKeyRange(kKeyTiers, key.bytes, int(sizeof key.bytes), nullptr, 0);
    // Several contacts of a party can share a name, so each one is compared on its whole block; on
    // success the buffer holds the match.
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (std::memcmp(GetBuffer() + kContactDataOffset, block, size_t(kContactDataWidth)) == 0)
            return pos;
    return -1;
}

// Stops after one cleared contact, which is enough as long as the party had a single principal
// before the write. If position 12 was just written and 7 held the flag, 7 is cleared and the
// result is true.
bool CContacts::ClearOtherPrincipal(int key, uint8_t kind, std::string_view code, int32_t pos) {
    for (int32_t other = GetFirstPrincipal(key, kind, code); other >= 0; other = GetNext()) {
        if (other == pos)
            continue;
        auto r = Rec();
        if (key == kKeyPrincipal1)
            r.SetbPrincipal1(0);
        else
            r.SetbPrincipal2(0);
        // The rewritten contact must not in turn clear the flags of the one just written.
        m_checkPrincipal = false;
        // This goes through the class's own Update, so the contact that loses its flag also gets a
        // new modification stamp.
        Update(-1);
        m_checkPrincipal = true;
        return true;
    }
    return false;
}

void CContacts::UniquePrincipal(int32_t pos) {
    const uint8_t kind = Rec().TypeTiers();
    if (kind != kClient && kind != kFourn)
        return;
    // Code and second flag are copied now because ClearOtherPrincipal loads other contacts into
    // the buffer they are read from.
    const std::string code(Rec().CodeTiers());
    const bool principal2 = kind == kClient && Rec().bPrincipal2() != 0;
    bool changed = false;
    // Only the first principal of a supplier is kept single.
    if (Rec().bPrincipal1() != 0)
        changed = ClearOtherPrincipal(kKeyPrincipal1, kind, code, pos);
    // The call stands to the left of ||, so the second flag is handled even when the first one
    // already changed a record.
    if (principal2)
        changed = ClearOtherPrincipal(kKeyPrincipal2, kind, code, pos) || changed;
    // Brings the written contact back into the buffer for the caller of Insert or Update.
    if (changed)
        RePos(pos);
}
