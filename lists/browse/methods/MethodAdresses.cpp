/*
 * Restricts the addresses by party kind, party code and address kind, each held in a member.
 * BuildPrefix names the key segments to fix, and SetFixedSegments gives those segments their
 * values from the same members, so a change to the conditions of one has to be matched in the
 * other. The opening field and the combo both update the members first and rebuild the prefix
 * afterwards.
 */
#include "lists/browse/methods/MethodAdresses.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "lists/browse/PrefixBounds.h"
#include "lists/browse/methods/CodeText.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "windows/controls/CompositeKeyEdits.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

CBrowseGridMethodAdresses::CBrowseGridMethodAdresses(CWnd* owner) : CBrowseGridMethod(owner) {
    ShowFiltres(true);
    SetAnother(0, 0);
}

void CBrowseGridMethodAdresses::FillAnother() {
    CComboBox* combo = GetAnotherCombo();
    if (combo == nullptr)
        return;
    auto joined = [](uint32_t a, uint32_t b) { return ResourceText(a) + " / " + ResourceText(b); };
    Chaine invoicing = joined(ids::kAnotherFacturation, ids::kAnotherCommande);
    Chaine delivery = joined(ids::kAnotherLivraison, ids::kAnotherEnlevement);
    // The generic texts join both readings, invoicing with ordering and delivery with pick-up.
    // They stay when the party kind is neither customer (0) nor supplier (2), as with 255; a known
    // kind narrows each text to its own reading.
    if (m_partyKind == 0) {
        invoicing = ResourceText(ids::kAnotherFacturation);
        delivery = ResourceText(ids::kAnotherLivraison);
    } else if (m_partyKind == 2) {
        invoicing = ResourceText(ids::kAnotherCommande);
        delivery = ResourceText(ids::kAnotherEnlevement);
    }
    combo->ResetContent();
    const Chaine texts[] = {ResourceText(ids::kTousLesDepots), invoicing, delivery};
    // The kinds run 0, 1, 2 in the order of the texts, so an entry's position equals its item
    // data. The selection code relies on this when it passes the address kind as a position; a new
    // kind must keep the two equal.
    for (int kind = kAll; kind <= kDelivery; ++kind)
        combo->SetItemData(combo->AddString(texts[kind].c_str()), DWORD_PTR(kind));
    combo->SetCurSel(m_addressKind <= kDelivery ? m_addressKind : kAll);
}

void CBrowseGridMethodAdresses::SelectAnother() {
    const CComboBox* combo = GetAnotherCombo();
    // Without a combo, or with fewer entries than the kind needs, the first entry is taken, which
    // is the one for all addresses.
    SelectAnotherEntry(combo != nullptr && m_addressKind < combo->GetCount() ? m_addressKind : 0);
}

// A field of another type, or one with a null or empty party code, leaves the members as the owner
// wrote them. The prefix is built in either case, so those values still take effect.
void CBrowseGridMethodAdresses::SetRestriction(GEditCombo* field) {
    const auto* address = dynamic_cast<EEditComboAdresse*>(field);
    if (address != nullptr && address->m_ownerCode != nullptr && *address->m_ownerCode != 0) {
        CopyCodeText(m_partyCode, address->m_ownerCode);
        const bool otherTexts = m_partyKind != address->m_ownerKind;
        m_partyKind = address->m_ownerKind;
        // A level above 2 has no entry in the combo and becomes kAll: 1 stays 1, while 3 gives 0.
        m_addressKind = address->m_addressLevel <= kDelivery ? address->m_addressLevel : kAll;
        // The combo was filled before the field gave its party kind: its texts follow it.
        if (otherTexts)
            FillAnother();
        SelectAnother();
    }
    BuildPrefix();
}

void CBrowseGridMethodAdresses::BuildPrefix() {
    ClearPrefix();
    // A segment is named only when its member really restricts; the values 255, empty code and 0
    // each leave theirs out.
    if (m_partyKind != kAnyParty)
        AddPrefixSegment("TypeTiers");
    if (m_partyCode[0] != 0)
        AddPrefixSegment("CodeTiers");
    if (m_addressKind != kAll)
        AddPrefixSegment("TypeAdresse");
    ApplyPrefix(false);
}

void CBrowseGridMethodAdresses::SetFixedSegments(CPrefixBounds& bounds) {
    const uint32_t partyKind = VariableId("TypeTiers"), partyCode = VariableId("CodeTiers"),
                   addressKind = VariableId("TypeAdresse");
    for (int i = 0; i < bounds.GetCount(); ++i) {
        const uint32_t id = bounds.GetSegmentAccelerator(i);
        // With no party kind chosen the segment gets a range instead of one value: 0 to 2 takes in
        // both customers (0) and suppliers (2).
        if (id == partyKind && m_partyKind == kAnyParty) {
            bounds.SetLow(i, 0);
            bounds.SetHigh(i, 2);
        } else if (id == partyKind) {
            bounds.Set(i, int(m_partyKind));
        } else if (id == partyCode) {
            bounds.Set(i, Chaine(m_partyCode));
        } else if (id == addressKind && m_addressKind != kAll) {
            // The record keeps 1 for an invoicing address, 0 for a delivery one.
            bounds.Set(i, m_addressKind == kInvoicing ? 1 : 0);
        }
    }
}

void CBrowseGridMethodAdresses::OnSelchangeAnother() {
    if (!IsSortAttached())
        return;
    const intptr_t kind = AnotherData(m_addressKind);
    // The range is checked on the wide value, before the cast to one byte: 257 cast first would
    // turn into 1 and pass for an invoicing address. A value out of range keeps the present kind.
    if (kind >= kAll && kind <= kDelivery)
        m_addressKind = uint8_t(kind);
    BuildPrefix();
    RequestIndex();
}

void CBrowseGridMethodAdresses::ShowProperties(CGridSettings* settings,
                                               const std::vector<uint32_t>*,
                                               const std::vector<uint32_t>*, CWnd* parent) {
    // The caller's own variables and tables are ignored. The vector is static, so it is built on
    // the first call and its address stays valid afterwards.
    static const std::vector<uint32_t> kPartyTables = {tx::rec::Client::kTable,
                                                       tx::rec::Fourn::kTable};
    CBrowseGridMethod::ShowProperties(settings, nullptr, &kPartyTables, parent);
}
