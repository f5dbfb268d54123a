// Addresses: numbering, stamps, the default addresses mirrored into the party's record, and
// the contacts that point to an address released when it goes.
#include "tables/parties/CAdresses.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/engine/Status.h"
#include "resources/StringIds.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/PartyKeys.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

using namespace tx::parties;
using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
// Stores the addresses of customers and suppliers and keeps the party records and contacts that
// depend on them in step. Insert and Update stamp the record, then go through WriteNumbered, which
// renumbers once on a duplicate key and copies a default address into its party's record after a
// successful write. DeleteOne works the other way: it blanks the party's copy and the contacts'
// numbers before the address itself goes. A temporary table works with temporary contacts and
// never touches a party record. The searches build key prefixes whose byte order must match the
// key they are used with.
constexpr int kTable = int(tx::rec::Adresses::kTable);
constexpr int kKeyNom = 0, kKeyDefaut = 1, kKeyNumero = 2;
constexpr uint32_t kBlocOffset = tx::rec::Adresses::kAdresseOffset;
// Number of bytes of the address text that the name key holds.
constexpr int kNomWidth = 31;
constexpr int kNumeroMax = 255;

// No is the default button, and any answer other than Yes counts as a refusal.
bool Ask(CWnd* parent, const Chaine& text, const Chaine& content) {
    return TaskMessageBox(parent, text, kTaskYes | kTaskNo, &content, TaskIcon::Information,
                          kTaskNo) == kResultYes;
}

std::unique_ptr<CContacts> ContactsFor(bool temporary) {
    if (temporary)
        return std::make_unique<CContactsTemp>();
    return std::make_unique<CContacts>();
}

// The party record of an address, read and locked; null when absent or held elsewhere.
std::unique_ptr<GDataTable> LockedParty(uint8_t kind, std::string_view code) {
    // A kind with no party table gives 0, and there is then nothing to mirror into.
    const int table = PartyTable(kind);
    if (table == 0)
        return nullptr;
    auto party = std::make_unique<GDataTable>(table);
    auto key = CodeKey(code);
    // The lock is tried only on a record that was found. A non-null result is therefore locked,
    // and the caller must unlock it.
    if (party->GetEqual(0, key.data(), kCodeWidth) < 0 || !party->Lock())
        return nullptr;
    return party;
}
} // namespace

CAdresses::CAdresses() : GDataTable(kTable) {}

CAdresses::CAdresses(const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(kTable, fileName, placement, openMode, flag) {}

CAdressesTemp::CAdressesTemp() : CAdresses(nullptr, -1, 0, false) {
    // Makes the numbering and the contact searches use temporary tables, and turns off the
    // mirroring and the stamps of Insert and Update.
    m_temporary = true;
}

void CAdresses::CalcExtensions() {
    Rec().SetEstClient(Rec().TypeTiers() == kClient ? 1 : 0);
}

bool CAdresses::IsDefault() const {
    return Rec().Defaut() != 0;
}

uint32_t CAdresses::PartyBlock() const {
    // An address type other than 0 uses the party's billing block, and type 0 its delivery block.
    return Rec().TypeAdresse() != 0 ? kBlocFact : kBlocLiv;
}

// Gives the address the number after the highest one its party has. The search runs on a second
// table object, so the record being prepared in this buffer is not overwritten.
bool CAdresses::NumeroteAdresse() {
    std::unique_ptr<CAdresses> other;
    if (m_temporary)
        other = std::make_unique<CAdressesTemp>();
    else
        other = std::make_unique<CAdresses>();
    auto r = Rec();
    const std::string code(r.CodeTiers());
    auto key = CodeKey(code);
    // This key starts with the code and then the kind; the number follows, so the last record of
    // the range has the highest number. An empty range counts as 0 and the first address gets 1;
    // after 7 comes 8.
    unsigned char prefix[kCodeWidth + 1];
    std::memcpy(prefix, key.data(), key.size());
    prefix[kCodeWidth] = r.TypeTiers();
    other->SetCurKey(kKeyNumero);
    other->SetKeyRange(kKeyNumero, prefix, int(sizeof prefix), nullptr, 0);
    const int last = other->GetLast() >= 0 ? other->Rec().NumAdresse() : 0;
    // A byte holds the number: past 255 it would wrap onto an existing address.
    if (last >= kNumeroMax)
        return Fail(tx::engine::kDuplicateKey);
    r.SetNumAdresse(uint8_t(last + 1));
    return true;
}

// EngineInsert and EngineUpdate share one signature so that WriteNumbered can take either as a
// member pointer. They call the base class by name; going through Insert or Update would lead back
// into WriteNumbered.
int32_t CAdresses::EngineInsert(int32_t) {
    return GDataTable::Insert();
}
int32_t CAdresses::EngineUpdate(int32_t pos) {
    return GDataTable::Update(pos);
}

int32_t CAdresses::WriteNumbered(int32_t (CAdresses::*write)(int32_t), int32_t pos) {
    int32_t result = (this->*write)(pos);
    // A duplicate key is treated as a number already taken: the address gets a fresh one and is
    // written once more. A second failure is returned as it is.
    if (result < 0 && IsError() == tx::engine::kDuplicateKey) {
        if (!NumeroteAdresse())
            return -1;
        result = (this->*write)(pos);
    }
    // The party's copy changes only once the address is really stored.
    if (result >= 0)
        PropageTiers();
    return result;
}

int32_t CAdresses::Insert() {
    auto r = Rec();
    // A date already present is kept, such as the one CreeAdresseDefaut has just set; Update, by
    // contrast, stamps every time outside temporary tables.
    if (!r.DateModif().IsValid() && !m_temporary)
        StampNow(r.Data() + r.kDateModifOffset, r.Data() + r.kHeureModifOffset);
    // Number 0 means not numbered yet.
    if (r.NumAdresse() == 0 && !NumeroteAdresse())
        return -1;
    return WriteNumbered(&CAdresses::EngineInsert, -1);
}

int32_t CAdresses::Update(int32_t pos) {
    auto r = Rec();
    if (!m_temporary)
        StampNow(r.Data() + r.kDateModifOffset, r.Data() + r.kHeureModifOffset);
    return WriteNumbered(&CAdresses::EngineUpdate, pos);
}

void CAdresses::PropageTiers() {
    if (m_temporary || !m_propagation || !IsDefault())
        return;
    auto party = LockedParty(Rec().TypeTiers(), Rec().CodeTiers());
    // When the party is absent or locked elsewhere the copy is skipped, and the address stays
    // written all the same.
    if (!party)
        return;
    unsigned char* block = party->GetBuffer() + PartyBlock();
    const unsigned char* mine = GetBuffer() + kBlocOffset;
    // The party is written only when its block differs, but the lock is released in both cases.
    if (std::memcmp(block, mine, kBlocWidth) != 0) {
        std::memcpy(block, mine, kBlocWidth);
        party->Update();
    }
    party->Unlock();
}

void CAdresses::ClearContactsNumber(uint8_t kind, std::string_view code, uint8_t number) {
    auto contacts = ContactsFor(m_temporary);
    PartyPrefix prefix(kind, code);
    contacts->SetCurKey(0);
    contacts->SetKeyRange(0, prefix.bytes, prefix.length, nullptr, 0);
    for (int32_t pos = contacts->GetFirst(); pos >= 0; pos = contacts->GetNext()) {
        auto c = contacts->Rec();
        // One contact may use the address for billing, for delivery or for both, so each number is
        // tested and cleared on its own; 0 means no address.
        if (c.NumAdresseFact() != number && c.NumAdresseLiv() != number)
            continue;
        if (!contacts->Lock(pos))
            continue;
        if (c.NumAdresseFact() == number)
            c.SetNumAdresseFact(0);
        if (c.NumAdresseLiv() == number)
            c.SetNumAdresseLiv(0);
        contacts->Update(pos);
        contacts->Unlock();
    }
}

bool CAdresses::DeleteOne(int32_t pos) {
    // -1 stands for the current record.
    if (pos == -1)
        pos = GetCurrent();
    if (pos >= 0 && RePos(pos) >= 0) {
        // The kind, code and number are needed to find the party and the contacts, so this
        // cleaning up comes before the deletion.
        const uint8_t kind = Rec().TypeTiers();
        const std::string code(Rec().CodeTiers());
        if (!m_temporary && m_propagation && IsDefault()) {
            if (auto party = LockedParty(kind, code)) {
                std::memset(party->GetBuffer() + PartyBlock(), 0, kBlocWidth);
                party->Update();
                party->Unlock();
            }
        }
        ClearContactsNumber(kind, code, Rec().NumAdresse());
        // Positions on the address again before the base class deletes it.
        RePos(pos);
    }
    return GDataTable::DeleteOne(pos);
}

// Asks at most two questions: one for a default address, then either the one about linked contacts
// or the plain confirmation. The first refusal ends it with false.
bool CAdresses::IsSupprimable(CWnd* parent, bool warnDefault, bool confirm) {
    auto r = Rec();
    const Chaine content =
        Chaine().FormatRes(ids::kAdresseContenu, std::string(r.Adresse()).c_str());
    const bool fourn = r.TypeTiers() == kFourn;
    bool asked = false;
    if (IsDefault() && warnDefault && parent != nullptr) {
        // The wording depends on both type and party: a type other than 0 is the order address of
        // a supplier or the billing address of a customer, and type 0 the pickup or the delivery
        // address.
        uint32_t text =
            r.TypeAdresse() != 0
                ? (fourn ? ids::kAdresseDefautCommande : ids::kAdresseDefautFacturation)
                : (fourn ? ids::kAdresseDefautEnlevement : ids::kAdresseDefautLivraison);
        if (!Ask(parent, ResourceText(text), content))
            return false;
        asked = true;
    }
    auto contacts = ContactsFor(m_temporary);
    contacts->SetRangeTiers(r.TypeTiers(), r.CodeTiers());
    for (int32_t pos = contacts->GetFirst(); pos >= 0; pos = contacts->GetNext()) {
        auto c = contacts->Rec();
        // One linked contact is enough to ask, even when `confirm` is false or the default address
        // was already confirmed. The answer is final.
        if (c.NumAdresseFact() == r.NumAdresse() || c.NumAdresseLiv() == r.NumAdresse())
            return Ask(parent, ResourceText(ids::kAdresseContactsLies), content);
    }
    // A user who has already agreed about the default address is not asked again.
    if (asked || !confirm)
        return true;
    return Ask(parent, ResourceText(ids::kConfirmeSuppression), content);
}

// Builds an address from the block in the party's record, the reverse of what PropageTiers does,
// and inserts it as the default of its type.
int32_t CAdresses::CreeAdresseDefaut(const unsigned char* party, uint8_t kind, bool billing) {
    InitBuffer();
    auto r = Rec();
    // The code opens the party record and may fill its whole width with no final zero, so its
    // length is bounded by kCodeWidth.
    r.SetCodeTiers(std::string_view(reinterpret_cast<const char*>(party),
                                    strnlen(reinterpret_cast<const char*>(party), kCodeWidth)));
    r.SetTypeTiers(kind);
    r.SetTypeAdresse(billing ? 1 : 0);
    r.SetDefaut(1);
    std::memcpy(GetBuffer() + kBlocOffset, party + (billing ? kBlocFact : kBlocLiv), kBlocWidth);
    // Stamped here because Insert does not stamp in a temporary table.
    StampNow(r.Data() + r.kDateModifOffset, r.Data() + r.kHeureModifOffset);
    return Insert();
}

// Returns the number of the party's default address, creating the address when there is none. The
// result is 0 when the party's block is empty or the insertion fails.
uint8_t CAdresses::AssureDefaut(const unsigned char* party, uint8_t kind, bool billing) {
    if (!BlocPresent(party + (billing ? kBlocFact : kBlocLiv)))
        return 0;
    const std::string_view code(reinterpret_cast<const char*>(party),
                                strnlen(reinterpret_cast<const char*>(party), kCodeWidth));
    if (GetFirstDefaut(code, kind, billing ? 1 : 0) < 0 &&
        CreeAdresseDefaut(party, kind, billing) < 0)
        return 0;
    // Whether found or just inserted, the address is now in the buffer.
    return Rec().NumAdresse();
}

uint8_t CAdresses::AssureDefautClient1(const unsigned char* c) {
    return AssureDefaut(c, kClient, true);
}
uint8_t CAdresses::AssureDefautClient0(const unsigned char* c) {
    return AssureDefaut(c, kClient, false);
}
uint8_t CAdresses::AssureDefautFourn1(const unsigned char* f) {
    return AssureDefaut(f, kFourn, true);
}
uint8_t CAdresses::AssureDefautFourn0(const unsigned char* f) {
    return AssureDefaut(f, kFourn, false);
}

void CAdresses::SetRangeTiers(std::string_view code, uint8_t kind) {
    // This prefix has no address type, so the range holds both billing and delivery addresses;
    // SetRangeType narrows it to one.
    PartyPrefix prefix(kind, code);
    SetCurKey(kKeyNom);
    SetKeyRange(kKeyNom, prefix.bytes, prefix.length, nullptr, 0);
}

void CAdresses::SetRangeClient(std::string_view code) {
    SetRangeTiers(code, kClient);
}
void CAdresses::SetRangeFourn(std::string_view code) {
    SetRangeTiers(code, kFourn);
}

void CAdresses::SetRangeType(std::string_view code, uint8_t kind, uint8_t addressKind) {
    PartyPrefix prefix(kind, code, addressKind);
    SetCurKey(kKeyNom);
    SetKeyRange(kKeyNom, prefix.bytes, prefix.length, nullptr, 0);
}

int32_t CAdresses::GetFirstDefaut(std::string_view code, uint8_t kind, uint8_t addressKind) {
    // The key is the party and address type prefix followed by the default flag, set to 1 so that
    // only default addresses match.
    unsigned char key[1 + kCodeWidth + 2];
    PartyPrefix prefix(kind, code, addressKind);
    std::memcpy(key, prefix.bytes, size_t(prefix.length));
    key[prefix.length] = 1;
    return RangeHasRecord(*this, kKeyDefaut, key, int(sizeof key)) ? GetCurrent() : -1;
}

int32_t CAdresses::GetDefautClient1(std::string_view code) {
    return GetFirstDefaut(code, kClient, 1);
}
int32_t CAdresses::GetDefautClient0(std::string_view code) {
    return GetFirstDefaut(code, kClient, 0);
}
int32_t CAdresses::GetDefautFourn1(std::string_view code) {
    return GetFirstDefaut(code, kFourn, 1);
}
int32_t CAdresses::GetDefautFourn0(std::string_view code) {
    return GetFirstDefaut(code, kFourn, 0);
}

int32_t CAdresses::GetFirstNumero(std::string_view code, uint8_t number, uint8_t kind) {
    // The code comes before the kind here, unlike in the prefixes of the name key, because the
    // number key is ordered that way.
    unsigned char key[kCodeWidth + 2];
    auto codeKey = CodeKey(code);
    std::memcpy(key, codeKey.data(), codeKey.size());
    key[kCodeWidth] = kind;
    key[kCodeWidth + 1] = number;
    return RangeHasRecord(*this, kKeyNumero, key, int(sizeof key)) ? GetCurrent() : -1;
}

int32_t CAdresses::GetFirstFromRecord(const unsigned char* contact) {
    // The record view takes a pointer it could write through, hence the cast; the contact is only
    // read.
    tx::rec::Contacts c(const_cast<unsigned char*>(contact));
    return GetFirstNumero(c.CodeTiers(), c.NumAdresseFact(), c.TypeTiers());
}

// Same search as GetFirstFromRecord, but by the contact's delivery number instead of its billing
// number.
int32_t CAdresses::GetFirstFromRecordLiv(const unsigned char* contact) {
    tx::rec::Contacts c(const_cast<unsigned char*>(contact));
    return GetFirstNumero(c.CodeTiers(), c.NumAdresseLiv(), c.TypeTiers());
}

int32_t CAdresses::FindNom(std::string_view code, uint8_t kind, std::string_view text,
                           uint8_t addressKind) {
    // The key holds the text's first bytes: a text longer than that is told apart by the
    // comparison of whole texts below.
    unsigned char key[1 + kCodeWidth + 1 + kNomWidth] = {};
    PartyPrefix prefix(kind, code, addressKind);
    std::memcpy(key, prefix.bytes, size_t(prefix.length));
    // A text of 40 bytes puts only its first 31 in the key; a shorter one puts all of its bytes.
    const size_t textBytes = std::min(text.size(), size_t(kNomWidth));
    std::memcpy(key + prefix.length, text.data(), textBytes);
    SetCurKey(kKeyNom);
    // The range covers every text that starts with these bytes: searching "Rue" also brings "Rue
    // Haute", which the comparison in the loop then passes over.
    SetKeyRange(kKeyNom, key, prefix.length + int(textBytes), nullptr, 0);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (Rec().Adresse() == text)
            return pos;
    return -1;
}
