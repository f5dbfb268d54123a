/*
 * Keeps the position AddString returned for the added entry and recognises or selects it by that
 * number; while it is -1, selecting does nothing and each period goes to the base combo.
 */
#include "crm/PeriodeToutes.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

void CPeriodeToutes::AddToutes() {
    m_toutes = AddString(tx::core::ResourceText(tx::res::ids::kPeriodAll));
}

void CPeriodeToutes::SelectToutes() {
    if (m_toutes >= 0)
        SetCurSel(m_toutes);
}

void CPeriodeToutes::SelectPersonnalisee() {
    const int custom = FindStringExact(-1, tx::core::ResourceText(tx::res::ids::kPeriodCustom));
    if (custom >= 0)
        SetCurSel(custom);
}

bool CPeriodeToutes::ApplyPeriod() {
    if (!EstToutes())
        return EComboDefaultDate::ApplyPeriod();
    m_start->SetNull();
    m_end->SetNull();
    ShowDates();
    return true;
}
