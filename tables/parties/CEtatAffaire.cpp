// Deal states and the event log.
#include "tables/parties/CEtatAffaire.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"

#include <cstring>

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {
using tx::rec::EtatAffaire;
// Gives deals their states: a starting set, lookup or creation by label, and the texts shown in
// windows and lists. Key 0 finds a state by number and key 1 by label, and each method selects the
// key it needs before searching. Number 0 stands for no state throughout.
constexpr int kEtatKeyNumero = 0, kEtatKeyLibelle = 1;
} // namespace

CEtatAffaire::CEtatAffaire() : GDataTable(int(EtatAffaire::kTable)) {}

void CEtatAffaire::CreeEtatsDefaut() {
    if (GetNbDatas(false) != 0)
        return;
    for (uint32_t id : {ids::kEtatEnCours, ids::kEtatGagnee, ids::kEtatPerdue}) {
        // The buffer still holds the state just inserted, so it is emptied before each label.
        std::memset(GetBuffer(), 0, EtatAffaire::kBufferLength);
        Rec().SetLibelleEtat(ResourceText(id).c_str());
        if (Insert() < 0)
            return;
    }
}

int32_t CEtatAffaire::GetOrCreate(std::string_view libelle) {
    char key[EtatAffaire::kLibelleEtatWidth] = {};
    // The zero-filled key is searched at full width, with its last byte kept as terminator.
    std::memcpy(key, libelle.data(), std::min(libelle.size(), sizeof key - 1));
    SetCurKey(kEtatKeyLibelle);
    const int32_t found = GetEqual(kEtatKeyLibelle, key, int(sizeof key));
    if (found >= 0)
        return found;
    InitBuffer();
    Rec().SetLibelleEtat(libelle);
    return Insert();
}

Chaine CEtatAffaire::AfficheEtat(int16_t numero) {
    SetCurKey(kEtatKeyNumero);
    // Zero is never looked up; it and an unknown number both give the "no state" text.
    if (numero != 0 && GetEqual(kEtatKeyNumero, &numero, int(sizeof numero)) >= 0)
        return Chaine(std::string(Rec().LibelleEtat()).c_str());
    return ResourceText(ids::kEtatAucun);
}

void CEtatAffaire::RemplitCombo(ChoiceList& combo) {
    combo.Clear();
    combo.SetCurSel(combo.AddItem(ResourceText(ids::kEtatAucun), 0));
    SetCurKey(kEtatKeyLibelle);
    // A range without bounds replaces any earlier one, so the walk covers the whole table.
    SetKeyRange(kEtatKeyLibelle, nullptr, 0, nullptr, 0);
    for (int32_t p = GetFirst(); p >= 0; p = GetNext())
        combo.AddItem(Chaine(std::string(Rec().LibelleEtat()).c_str()), Rec().NumEtat());
}

CEventLog::CEventLog() : GDataTable(int(tx::rec::EventLog::kTable)) {}
