/*
 * Turns action kinds and priorities into the labels shown on screen, and fills lists whose items
 * carry the value as their data. Both classes build their lists through their own GetLabel, so an
 * item reads the same as a label asked for alone. The CComboBox form fills a temporary ChoiceList,
 * then copies its items and its selection to the control.
 */
#include "crm/ActionLabels.h"

#include "core/ResourceText.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "tables/parties/CHistAction.h"
#include "windows/controls/ChoixSociete.h"

#include <initializer_list>
#include <span>

namespace {
namespace ids = tx::res::ids;
} // namespace

void CTypeAction::GetLabel(uint16_t type, Chaine& label) const {
    label = CHistAction::LibelleType(type);
}

uint16_t CTypeAction::FromLabel(const Chaine& label) {
    // The first match wins. 0 is left out of the search because it is the answer for a label that
    // matches no kind.
    for (uint16_t type = 1; type <= 10; ++type)
        if (CHistAction::LibelleType(type).CompareNoCase(label) == 0)
            return type;
    return 0;
}

void CTypeAction::FillCombo(ChoiceList& list, bool emailsOnly) const {
    list.Clear();
    static constexpr uint16_t kEmails[] = {4, 5};
    static constexpr uint16_t kTous[] = {0, 1, 3, 2, 4, 5, 6, 7, 8};
    for (uint16_t type :
         emailsOnly ? std::span<const uint16_t>(kEmails) : std::span<const uint16_t>(kTous)) {
        Chaine label;
        GetLabel(type, label);
        list.AddItem(label, type);
    }
    list.SetCurSel(0);
}

void CPrioriteAction::GetLabel(uint16_t priorite, Chaine& label) const {
    static constexpr uint32_t kPrioriteLabels[] = {ids::kPrioriteHaute, ids::kPrioriteNormale,
                                                   ids::kPrioriteFaible};
    // Priority 1 reads index 0 and priority 3 reads index 2. The range test comes first, so 0 or 4
    // takes kPrioriteAucune and never indexes the array.
    label = tx::core::ResourceText(priorite >= 1 && priorite <= 3 ? kPrioriteLabels[priorite - 1]
                                                                  : ids::kPrioriteAucune);
}

void CPrioriteAction::FillCombo(CComboBox& combo) const {
    ChoiceList list;
    FillCombo(list);
    tx::windows::Remplit(combo, list);
    combo.SetCurSel(list.GetCurSel());
}

void CPrioriteAction::FillCombo(ChoiceList& list) const {
    list.Clear();
    for (uint16_t priorite : {0, 3, 2, 1}) {
        Chaine label;
        GetLabel(priorite, label);
        list.AddItem(label, priorite);
    }
    list.SetCurSel(0);
}
