/*
 * Turns one chosen value into a prefix segment and a pair of bounds. BuildPrefix adds the variable
 * unless the value means "all", and SetFixedSegments holds that segment between the value and
 * HighValue, so a subclass widens the range by overriding HighValue.
 */
#include "lists/browse/methods/OneValueMethod.h"

#include "lists/browse/PrefixBounds.h"
#include "lists/browse/methods/AnotherChoices.h"

CBrowseGridMethodOneValue::CBrowseGridMethodOneValue(CWnd* owner, Restriction restriction,
                                                     int value)
    : CBrowseGridMethod(owner), m_restriction(restriction), m_value(value) {}

void CBrowseGridMethodOneValue::BuildPrefix() {
    ClearPrefix();
    if (m_value != m_restriction.all)
        AddPrefixSegment(m_restriction.variable);
    ApplyPrefix(m_restriction.firstOnly);
}

void CBrowseGridMethodOneValue::SetFixedSegments(CPrefixBounds& bounds) {
    const uint32_t id = VariableId(m_restriction.variable);
    for (int i = 0; i < bounds.GetCount(); ++i)
        if (bounds.GetSegmentAccelerator(i) == id) {
            bounds.SetLow(i, m_value);
            bounds.SetHigh(i, HighValue());
        }
}

void CBrowseGridMethodOneValue::Restrict() {
    // BuildPrefix tests m_value, so the new value must be stored first.
    m_value = int(AnotherData(m_value));
    BuildPrefix();
    RequestIndex();
}

void CBrowseGridMethodOneValue::FillAnotherWith(const ChoiceList& choices) {
    FillAnotherCombo(GetAnotherCombo(), choices);
}
