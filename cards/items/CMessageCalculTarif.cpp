/*
 * Builds a task dialog with OK and Cancel whose two radio buttons carry the mode values as
 * identifiers, which IncludingVat() compares.
 */
#include "cards/items/CMessageCalculTarif.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace tx::cards::items {

namespace ids = tx::res::ids;

CMessageCalculTarif::CMessageCalculTarif(bool includingVat, CWnd* parent) : CXTPTaskDialog(parent) {
    SetWindowTitle(tx::core::ResourceText(ids::kAppTitle).c_str());
    SetContent(tx::core::ResourceText(ids::kModeCalculTarifs).c_str());
    SetMainIcon(TD_INFORMATION_ICON);
    SetCommonButtons(TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON);
    // IncludingVat() reads the radio buttons alone, so the caller has to tell Cancel from OK
    // itself.
    EnableCancellation();
    AddRadioButton(tx::core::ResourceText(ids::kColonnePrixVenteHT).c_str(), kExcludingVat);
    AddRadioButton(tx::core::ResourceText(ids::kColonnePrixVenteTTC).c_str(), kIncludingVat);
    SetDefaultRadioButton(includingVat ? kIncludingVat : kExcludingVat);
}

} // namespace tx::cards::items
