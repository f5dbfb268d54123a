// Comment texts of quote statuses.
#include "tables/reference/CDetailsEtatDevis.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

CDetailsEtatDevis::CDetailsEtatDevis() : GDataTable(kTable) {}

int32_t CDetailsEtatDevis::AddDetail(const Chaine& text) {
    InitBuffer();
    Rec().SetDetail(text.c_str());
    return Insert();
}

void CDetailsEtatDevis::FillComboDetails(ChoiceList& list, const Chaine& text) {
    RangeWholeKey(*this, 0);
    list.Clear();
    // The last match is selected after the walk. A text that differs only in case, such as "Trop
    // cher" and "TROP CHER", counts as present and is not added a second time.
    int found = -1;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        const Chaine detail = TexteChamp(Rec().Detail());
        // Each entry carries its record position as item data; the -1 below marks a text that has
        // no record.
        const int index = list.AddItem(detail, pos);
        if (detail.CompareNoCase(text) == 0)
            found = index;
    }
    if (found >= 0)
        list.SetCurSel(found);
    else if (!text.IsEmpty())
        list.SetCurSel(list.AddItem(text, -1));
}

void CDetailsEtatDevis::FillComboEtats(ChoiceList& list, int first, bool withAll) {
    constexpr uint32_t kEtats[] = {ids::kEtatDevisPreparation, ids::kEtatDevisEnCours,
                                   ids::kEtatDevisAccepte, ids::kEtatDevisRefuse};
    list.Clear();
    if (withAll) {
        first = 0;
        list.AddItem(ResourceText(ids::kTousLesDevis), -1);
    }
    // The loop value both indexes kEtats and becomes the item data, so `first` must not be
    // negative. Starting at 2 lists the accepted and refused statuses; above 3 adds none.
    for (int etat = first; etat <= 3; ++etat)
        list.AddItem(ResourceText(kEtats[etat]), etat);
    list.SetCurSel(0);
}
