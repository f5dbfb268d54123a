// Representatives in lists: the filter modes, the status lists, and the deletion that takes the
// representative's formulas, departments and rights along.
#include "tables/parties/CRepresentant.h"

#include "tables/base/Transaction.h"
#include "tables/parties/CFormule.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CCondLiv.h"

#include <cstring>
#include <string_view>

using tx::parties::WithinBounds;

namespace {

constexpr int kModePDA = 2, kModeActifs = 3, kModeActifsBis = 4, kModeAvecFormules = 5;

// Stops at the first zero byte or at the field's width, so a field filled to its last byte needs
// no terminator.
std::string_view ChampTexte(const char* field, size_t width) {
    return {field, strnlen(field, width)};
}

} // namespace

// Modes 2 to 5 decide alone and return before the attached filter is looked at; that filter counts
// only in the other modes.
bool CRepresentant::IsInFilter() {
    const tx::rec::Representant r = Rec();
    switch (GetFilterKind()) {
    case kModePDA:
        return r.DisponiblePDA() != 0;
    case kModeActifs:
    case kModeActifsBis:
        return r.HorsFiltre() == 0 && r.Statut() == 0;
    case kModeAvecFormules: {
        const char* exclu = static_cast<const char*>(GetFilterValue());
        if (exclu != nullptr &&
            r.CodeRepresentant() ==
                ChampTexte(exclu, tx::rec::Representant::kCodeRepresentantWidth))
            return false;
        // A separate table object does the search, so this table's position and buffer stay on the
        // record being tested. One formula is enough, hence the single read.
        CFormule formules;
        formules.SetReadLinks(false);
        formules.SetRangeCode(r.CodeRepresentant());
        return formules.GetFirst() >= 0;
    }
    default:
        break;
    }
    if (m_filtre == nullptr)
        return true;
    const sFiltreRepresentant& f = *m_filtre;
    if (f.statut != 2 && f.statut != r.Statut())
        return false;
    if (!WithinBounds(r.CodeRepresentant(), f.codeDu, sizeof f.codeDu, f.codeAu, sizeof f.codeAu,
                      true))
        return false;
    // Name bounds given the wrong way round are taken the other way, byte for byte.
    const std::string_view du = ChampTexte(f.nomDu, sizeof f.nomDu),
                           au = ChampTexte(f.nomAu, sizeof f.nomAu);
    // Bounds "Martin" to "Dupont" are read as "Dupont" to "Martin". An empty bound is open, so it
    // takes no part in the swap.
    if (!du.empty() && !au.empty() && du.compare(au) > 0)
        return WithinBounds(r.Nom(), f.nomAu, sizeof f.nomAu, f.nomDu, sizeof f.nomDu, false);
    return WithinBounds(r.Nom(), f.nomDu, sizeof f.nomDu, f.nomAu, sizeof f.nomAu, true);
}

bool CRepresentant::DeleteOne(int32_t pos) {
    if (pos == -1)
        pos = GetCurrent();
    // Loads the record as well as checking it: the code and the key of the rights are read from
    // the buffer below.
    if (pos < 0 || RePos(pos) < 0)
        return false;
    // A copy, because the record's own text changes with the buffer.
    const std::string code(Rec().CodeRepresentant());
    return EnUneTransaction(*this, [&] {
        CFormule formules;
        formules.SetRangeCode(code);
        CDeptCom departements;
        departements.SetCurKey(0);
        departements.SetRangeRepresentant(Chaine(code.c_str()));
        CRepresentantDroits droits;
        droits.SetKeyRangeCode(GetBuffer());
        // The representative goes last, after the records that carry its code. The first failure
        // skips the remaining steps and makes the whole transaction fail. RePos brings the table
        // back to the representative just before the deletion.
        return formules.DeleteLoop() && departements.DeleteLoop() && droits.DeleteLoop() &&
               RePos(pos) >= 0 && GDataTable::DeleteOne(pos);
    });
}

void CRepresentant::FillComboStatut(ChoiceList& list, bool tous, int16_t statut) {
    // The same list as the suppliers' status.
    FillComboEtatFourn(list, tous, statut);
}

// The texts and their order come from FillComboStatut through a temporary list. Entries are added
// one for one, so the selected index can be copied as it is.
void CRepresentant::FillComboStatutIcones(ChoiceList& list, bool tous, int16_t statut) {
    ChoiceList statuts;
    FillComboStatut(statuts, tous, statut);
    list.Clear();
    for (const ChoiceList::Item& item : statuts.Items())
        list.AddItem(item.text, item.data,
                     item.data == 0   ? kImageActif
                     : item.data == 1 ? kImageInactif
                                      : kImageTous);
    list.SetCurSel(statuts.GetCurSel());
}

CRepresentantDroits::CRepresentantDroits() : GDataTable(kTable) {
    ReadBlobs(true);
}

// The key is taken from the first bytes of the record, so the code must be the representative's
// first field.
void CRepresentantDroits::SetKeyRangeCode(const unsigned char* representant) {
    SetCurKey(0);
    SetKeyRange(0, representant, tx::rec::Representant::kCodeRepresentantWidth, nullptr, 0);
}
