// Renamed dictionary texts.
#include "dossier/DicoLibelles.h"

#include "platform/dictionary/DDico.h"

namespace {

// The internal flag of a table whose texts (or whose keys' texts) the dossier renamed.
constexpr int kTableRenommee = 25;

} // namespace

// The header is replaced even by an empty text, whereas an empty description leaves the present
// one in place.
void RenommerEntree(DDicoHandler& dico, DDicoBase& item, const Chaine& header,
                    const Chaine& description) {
    item.SetNativeHeader(header);
    if (!description.IsEmpty())
        item.SetNativeDescription(description);
    // Only a table carries the mark itself; for a key, RenommerCle sets it on the owning table.
    if (item.GetKind() == tx::dico::kKindTable)
        item.SetInternalFlag(kTableRenommee, true);
    // Only 0 is raised to 1, so a user version already counting higher is kept.
    if (dico.GetUserVersion() == 0)
        dico.SetUserVersion(1);
}

bool RenommerRubrique(DDicoHandler& dico, uint32_t number, const Chaine& header,
                      const Chaine& description) {
    DDicoBase* item = dico.GetItem(number);
    if (item == nullptr)
        return false;
    RenommerEntree(dico, *item, header, description);
    return true;
}

bool RenommerCle(DDicoHandler& dico, uint32_t table, int key, const Chaine& header,
                 const Chaine& description) {
    DRubricTable* t = dico.GetDico().GetTable(table);
    // A missing table and a missing key both end as a null `k`, so past the test below `t` is
    // valid too.
    DKey* k = t != nullptr ? t->GetKey(key) : nullptr;
    if (k == nullptr)
        return false;
    RenommerEntree(dico, *k, header, description);
    t->SetInternalFlag(kTableRenommee, true);
    return true;
}
