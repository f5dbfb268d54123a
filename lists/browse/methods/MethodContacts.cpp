/*
 * Lists contacts by party kind and, when a code is known, by one party. The owner may write the
 * kind beforehand and the combo may change it, while the code comes from the contact field that
 * opened the list. BuildPrefix turns both members into key segments and SetFixedSegments fills in
 * their values, so the members must be up to date before either runs.
 */
#include "lists/browse/methods/MethodContacts.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "lists/browse/PrefixBounds.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "lists/browse/methods/CodeText.h"
#include "resources/StringIds.h"
#include "tables/reference/ChoixListes.h"
#include "windows/controls/CompositeKeyEdits.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

CBrowseGridMethodContacts::CBrowseGridMethodContacts(CWnd* owner) : CBrowseGridMethod(owner) {
    ShowFiltres(true);
    SetAnother(0, 0);
    SetExtraMenu(4887);
}

void CBrowseGridMethodContacts::FillAnother() {
    ChoiceList kinds;
    FillComboTypeTiers(kinds);
    FillAnotherCombo(GetAnotherCombo(), kinds);
}

void CBrowseGridMethodContacts::SelectAnother() {
    // The kind is looked up by item data, not by position, because the kinds 0, 2 and 3 are not
    // consecutive.
    if (!SelectAnotherData(m_partyKind))
        CBrowseGridMethod::SelectAnother();
}

void CBrowseGridMethodContacts::SetRestriction(GEditCombo* field) {
    const auto* contact = dynamic_cast<EEditComboContact*>(field);
    // A null code leaves the stored one, an empty code clears it. The prefix is rebuilt even for a
    // field of another type, so the kind restricts the list in any case.
    if (contact != nullptr && contact->m_ownerCode != nullptr) {
        CopyCodeText(m_partyCode, contact->m_ownerCode);
    }
    BuildPrefix();
}

void CBrowseGridMethodContacts::BuildPrefix() {
    ClearPrefix();
    // The kind is added without a test, since m_partyKind has no value that stands for any party;
    // 0 already means customers. Only the party code is optional.
    AddPrefixSegment("TypeTiers");
    if (m_partyCode[0] != 0)
        AddPrefixSegment("CodeTiers");
    ApplyPrefix(false);
}

void CBrowseGridMethodContacts::SetFixedSegments(CPrefixBounds& bounds) {
    const uint32_t partyKind = VariableId("TypeTiers"), partyCode = VariableId("CodeTiers");
    for (int i = 0; i < bounds.GetCount(); ++i) {
        const uint32_t id = bounds.GetSegmentAccelerator(i);
        if (id == partyKind)
            bounds.Set(i, int(m_partyKind));
        else if (id == partyCode)
            bounds.Set(i, Chaine(m_partyCode));
    }
}

void CBrowseGridMethodContacts::OnSelchangeAnother() {
    if (!IsSortAttached())
        return;
    // The kind must change before BuildPrefix and RequestIndex, so that the new index is asked for
    // with the prefix of the new choice.
    m_partyKind = uint8_t(AnotherData(m_partyKind));
    BuildPrefix();
    RequestIndex();
}

void CBrowseGridMethodContacts::ShowProperties(CGridSettings* settings,
                                               const std::vector<uint32_t>*,
                                               const std::vector<uint32_t>*, CWnd* parent) {
    // The table to leave out depends on the kind at the time of the call: kind 0 gives the
    // suppliers table, 2 and 3 give the customers table. The vector is therefore built anew each
    // time, and its address is valid only until this method returns.
    const std::vector<uint32_t> otherParties = {m_partyKind == 0 ? tx::rec::Fourn::kTable
                                                                 : tx::rec::Client::kTable};
    CBrowseGridMethod::ShowProperties(settings, nullptr, &otherParties, parent);
}

Chaine CBrowseGridMethodContacts::GetAnotherTitle() const {
    return ResourceText(ids::kAnotherTypeTiers);
}

Chaine CBrowseGridMethodContacts::GetAnotherTip() const {
    return ResourceText(ids::kAnotherTypeTiersTip);
}
