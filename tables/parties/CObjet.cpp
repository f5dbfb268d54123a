// Objects of customer-relation actions.
#include "tables/parties/CObjet.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

#include <cstring>

using tx::core::ResourceText;
namespace ids = tx::res::ids;
using tx::rec::Objet;

namespace {

// Indexed by action type minus one, so the order is part of the data: type 1 takes the first label
// and type 7 the last.
constexpr uint32_t kLibellesTypes[CObjet::kNbTypes] = {
    ids::kTypeActionAppel,        ids::kTypeActionTaches,       ids::kTypeActionNotes,
    ids::kTypeActionEmailSortant, ids::kTypeActionEmailEntrant, ids::kTypeActionCourrier,
    ids::kTypeActionVente};

struct ObjetDefaut {
    uint32_t label;
    int16_t type;
};
constexpr ObjetDefaut kObjetsDefaut[] = {{ids::kObjetAppelSimple, 1},
                                         {ids::kObjetProgrammerRdv, 1},
                                         {ids::kObjetRepasTravail, 2},
                                         {ids::kObjetPresentationProduits, 2},
                                         {ids::kObjetNegociationContrat, 2},
                                         {ids::kObjetSalonProfessionnel, 2},
                                         {ids::kObjetVisite, 2}};

} // namespace

// GetNbDatas keeps this to a table without records. The buffer is cleared for each default so that
// nothing of the previous one stays in it, and the first failed insert ends the filling.
CObjet::CObjet() : GDataTable(kTable) {
    if (GetNbDatas(false) != 0)
        return;
    for (const ObjetDefaut& o : kObjetsDefaut) {
        std::memset(GetBuffer(), 0, Objet::kStoredLength);
        Rec().SetTypeAction(o.type);
        Rec().SetLibelle(ResourceText(o.label).c_str());
        if (Insert() < 0)
            break;
    }
}

// The search key is cut out of a zeroed record image, from the type onwards, so the label must
// directly follow the type in the record. The zeroes also pad a short label. A new object goes
// through InitBuffer before its two fields are set.
int32_t CObjet::FindOrInsert(int16_t type, const Chaine& label) {
    if (label.IsEmpty())
        return -1;
    unsigned char key[Objet::kStoredLength] = {};
    Objet k(key);
    k.SetTypeAction(type);
    k.SetLibelle(label.c_str());
    const int keyLength = Objet::kTypeActionWidth + Objet::kLibelleWidth - 2;
    if (int32_t pos = GetEqual(2, key + Objet::kTypeActionOffset, keyLength); pos >= 0)
        return pos;
    InitBuffer();
    Rec().SetTypeAction(type);
    Rec().SetLibelle(label.c_str());
    return Insert();
}

void CObjet::FillCombo(int16_t type, ChoiceList& list) {
    list.Clear();
    // Key 1 begins with the type: a range on it gives one type's objects in list order.
    if (type == 0)
        RangeWholeKey(*this, 1);
    else
        SetKeyRange(1, &type, sizeof type, nullptr, 0);
    // The walk reads through the table's own buffer, so a record being edited there is lost. Each
    // entry carries the object's identifier, not its record position.
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        list.AddItem(TexteChamp(Rec().Libelle()), Rec().IdObjet());
}

void CObjet::CalcExtensions() {
    GDataTable::CalcExtensions();
    const int16_t type = Rec().TypeAction();
    // The test guards the array index: type 3 reads entry 2, while 0 or 8 gets no label here.
    if (type >= 1 && type <= kNbTypes)
        Rec().SetLibelleType(ResourceText(kLibellesTypes[type - 1]).c_str());
}
