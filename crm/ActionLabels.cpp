#include "crm/ActionLabels.h"

#include "core/ResourceText.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "tables/parties/CHistAction.h"

#include <initializer_list>

namespace {
namespace ids = tx::res::ids;
} // namespace

void CTypeAction::GetLabel(uint16_t type, Chaine& label) const {
    label = CHistAction::LibelleType(type);
}

uint16_t CTypeAction::FromLabel(const Chaine& label) {
    for (uint16_t kind = 1; kind <= 10; ++kind)
        if (CHistAction::LibelleType(kind).CompareNoCase(label) == 0)
            return kind;
    return 0;
}

void CPrioriteAction::GetLabel(uint16_t priorite, Chaine& label) const {
    static constexpr uint32_t kPrioriteLabels[] = {ids::kPrioriteHaute, ids::kPrioriteNormale,
                                                   ids::kPrioriteFaible};
    label = tx::core::ResourceText(priorite >= 1 && priorite <= 3 ? kPrioriteLabels[priorite - 1]
                                                                  : ids::kPrioriteAucune);
}

void CPrioriteAction::FillCombo(CComboBox& combo) const {
    combo.ResetContent();
    for (uint16_t priorite : {0, 3, 2, 1}) {
        Chaine label;
        GetLabel(priorite, label);
        combo.SetItemData(combo.AddString(label.c_str()), priorite);
    }
    combo.SetCurSel(0);
}
