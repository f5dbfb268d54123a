// Furniture eco-participation scales and item codes.
#include "tables/items/EcoMobilier.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/RecordCache.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>
#include <string>

namespace {

// The organisation's name into a 31-byte label; another value leaves the label.
template <class Rec> void LibelleOrganisme(Rec r) {
    if (r.Organisme() > 1)
        return;
    r.SetLibelleOrganisme(tx::core::ResourceText(r.Organisme() == 1
                                                     ? tx::res::ids::kOrganismeEcoMobilier
                                                     : tx::res::ids::kOrganismeValdelia)
                              .c_str());
}

// Item codes hold their scale's amount in their computed part: a changed scale changes them.
void EcoModifie() {
    RecordCache::Modifie(tx::rec::EcoMobilier::kTable);
}

} // namespace

void CBaremeEcoMobilier::CalcExtensions() {
    LibelleOrganisme(Rec());
}

// The organisation is passed on only after a successful write, while the cache is told in either
// case.
int32_t CBaremeEcoMobilier::Insert() {
    int32_t pos = GDataTable::Insert();
    if (pos >= 0)
        PropageOrganisme();
    EcoModifie();
    return pos;
}

int32_t CBaremeEcoMobilier::Update(int32_t pos) {
    int32_t result = GDataTable::Update(pos);
    if (result >= 0)
        PropageOrganisme();
    EcoModifie();
    return result;
}

void CBaremeEcoMobilier::FillComboOrganismes(ChoiceList& list) {
    list.Clear();
    list.AddItem(tx::core::ResourceText(tx::res::ids::kOrganismeValdelia), 0);
    list.AddItem(tx::core::ResourceText(tx::res::ids::kOrganismeEcoMobilier), 1);
    list.SetCurSel(0);
}

// Works from the scale in this table's buffer, which must be the one just written. Its code is
// filled with zeros to the four bytes that begin key 2 of the item codes: "E1" searches for E, 1,
// 0, 0.
void CBaremeEcoMobilier::PropageOrganisme() {
    CEcoMobilier codes;
    std::string bareme(Rec().CodeBareme());
    bareme.resize(4, '\0');
    codes.SetKeyRange(2, bareme.data(), 4, nullptr, 0);
    codes.SetCurKey(2);
    for (int32_t pos = codes.GetFirst(); pos >= 0; pos = codes.GetNext()) {
        // A code that cannot be locked is passed over and keeps its organisation; the loop goes on
        // with the next one.
        if (!codes.Lock(pos))
            continue;
        codes.Rec().SetOrganisme(Rec().Organisme());
        // This goes through CEcoMobilier::Update, so each rewritten code also notifies the cache.
        codes.Update(pos);
        codes.Unlock();
    }
}

// Scales are found by organisation (1 byte) then scale code (4 bytes), which is why a code must
// carry the same organisation as its scale. The lookup uses the member table, so this table's own
// position does not move.
void CEcoMobilier::CalcExtensions() {
    tx::rec::EcoMobilier r = Rec();
    LibelleOrganisme(r);
    unsigned char key[5] = {};
    key[0] = r.Organisme();
    std::string_view bareme = r.CodeBareme();
    std::memcpy(key + 1, bareme.data(), bareme.size());
    if (m_baremes.GetEqual(0, key, 5) >= 0) {
        r.SetMontantBareme(m_baremes.Rec().MontantBareme());
        r.SetbBaremeAuPoids(m_baremes.Rec().bBaremeAuPoids());
    } else {
        // Without this reset the buffer could keep the amount and flag of another scale when the
        // code's own is not found.
        r.SetMontantBareme(0);
        r.SetbBaremeAuPoids(0);
    }
}

// The cache is told before the write, and so even when the write fails.
int32_t CEcoMobilier::Insert() {
    EcoModifie();
    return GDataTable::Insert();
}

int32_t CEcoMobilier::Update(int32_t pos) {
    EcoModifie();
    return GDataTable::Update(pos);
}

bool CEcoMobilier::IsSupprimable(CWnd* parent, bool bSignaler) {
    // Items (key 14), item-supplier links (key 7), document lines (key 16) and component lines
    // (key 7) all begin a key with the code's number.
    static constexpr struct {
        uint32_t table;
        int key;
    } kUsers[] = {{tx::rec::Article::kTable, 14},
                  {tx::rec::ArtFourn::kTable, 7},
                  {tx::rec::Ligne::kTable, 16},
                  {tx::rec::LigneComp::kTable, 7}};
    // The number is held in a 16-bit variable because its two bytes are themselves the key prefix
    // handed to the search.
    const int16_t number = Rec().CodeEcoMobilier();
    // The search stops at the first table with a user, so at most one message appears.
    for (const auto& user : kUsers) {
        GDataTable table(int(user.table));
        if (!tx::parties::RangeHasRecord(table, user.key, &number, int(sizeof number)))
            continue;
        if (bSignaler && parent != nullptr)
            tx::parties::MessageCode(parent, tx::res::ids::kEcoMobilierUtilise, Rec().CodeEco(),
                                     tx::res::ids::kSuppressionImpossible);
        return false;
    }
    return true;
}

bool CEcoMobilier::DeleteOne(int32_t pos) {
    EcoModifie();
    return GDataTable::DeleteOne(pos);
}
