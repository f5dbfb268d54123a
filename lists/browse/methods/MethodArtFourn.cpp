/*
 * Lists the items of one supplier or those of all suppliers. The code comes from the field that
 * opened the list and the mode from the combo; BuildPrefix fixes the supplier segment only when
 * the mode asks for it and a code is known, and SetFixedSegments then supplies that code. Without
 * a code both modes therefore build the same empty prefix.
 */
#include "lists/browse/methods/MethodArtFourn.h"

#include "core/ResourceText.h"
#include "lists/browse/PrefixBounds.h"
#include "lists/browse/methods/CodeText.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"
#include "windows/controls/LookupEdits.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

CBrowseGridMethodArtFourn::CBrowseGridMethodArtFourn(CWnd* owner) : CBrowseGridMethod(owner) {
    ShowFiltres(true);
    SetAnother(0, 0);
}

void CBrowseGridMethodArtFourn::FillAnother() {
    CComboBox* combo = GetAnotherCombo();
    if (combo == nullptr)
        return;
    // The entries stand at positions 0 and 1 but carry the modes 2 and 3, so the mode has to be
    // read from the item data and not from the position.
    combo->ResetContent();
    combo->SetItemData(combo->AddString(ResourceText(ids::kAnotherFournisseurActuel).c_str()),
                       kCurrentSupplier);
    combo->SetItemData(combo->AddString(ResourceText(ids::kTousLesDepots).c_str()), kAllSuppliers);
}

void CBrowseGridMethodArtFourn::SetRestriction(GEditCombo* field) {
    const auto* items = dynamic_cast<EEditComboArtFourn*>(field);
    // A null code keeps the one already stored, whereas an empty code replaces it and so lifts the
    // restriction.
    if (items != nullptr && items->m_supplierCode != nullptr) {
        CopyCodeText(m_supplierCode, items->m_supplierCode);
    }
    BuildPrefix();
}

void CBrowseGridMethodArtFourn::BuildPrefix() {
    ClearPrefix();
    if (m_supplierMode != kAllSuppliers && m_supplierCode[0] != 0)
        AddPrefixSegment("CodeFournisseur");
    ApplyPrefix(false);
}

void CBrowseGridMethodArtFourn::SetFixedSegments(CPrefixBounds& bounds) {
    const uint32_t supplier = VariableId("CodeFournisseur");
    for (int i = 0; i < bounds.GetCount(); ++i)
        if (bounds.GetSegmentAccelerator(i) == supplier)
            bounds.Set(i, Chaine(m_supplierCode));
}

void CBrowseGridMethodArtFourn::OnSelchangeAnother() {
    if (!HasGridWindow())
        return;
    // The mode is stored first because BuildPrefix reads it, and the index is requested last, once
    // the new prefix is in place.
    m_supplierMode = uint8_t(AnotherData(m_supplierMode));
    BuildPrefix();
    RequestIndex();
}

Chaine CBrowseGridMethodArtFourn::GetAnotherTitle() const {
    return ResourceText(ids::kAccountsSuppliers);
}

Chaine CBrowseGridMethodArtFourn::GetAnotherTip() const {
    return ResourceText(ids::kAnotherFournisseurTip);
}
