/*
 * Lists customers by status and remembers the status for each kind of document in the user's
 * settings. SetRestriction learns the document kind from the opening field and selects the status
 * saved for it; OnSelchangeAnother saves a new choice under the same name and restricts the list.
 * With kind 0 the choice still restricts but is not saved. The combo is set up only when the
 * company's status mode is not 0.
 */
#include "lists/browse/methods/MethodClients.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/parties/CStatut.h"
#include "windows/controls/LookupEdits.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace {
ERegValue StatusValue(uint8_t pieceKind) {
    return ERegValue(ERegKey(kRegAppUser, "Settings"),
                     CBrowseGridMethodClients::StatusSetting(pieceKind));
}
} // namespace

CBrowseGridMethodClients::CBrowseGridMethodClients(CWnd* owner)
    : CBrowseGridMethodOneValue(owner, {"Statut", 0, true}, 0) {
    ShowFiltres(true);
    if (ModeStatuts::Societe().mode != 0)
        SetAnother(0, 0);
    SetExtraMenu(4475);
}

// These texts name stored values, so changing one loses the choices saved under it. Any kind other
// than 20, 21 and 22 gets the invoice name, 0 included, which is why the callers test for 0
// beforehand.
const char* CBrowseGridMethodClients::StatusSetting(uint8_t pieceKind) {
    switch (pieceKind) {
    case 20:
        return "Statut Devis";
    case 21:
        return "Statut Commande";
    case 22:
        return "Statut BL";
    default:
        return "Statut Facture";
    }
}

void CBrowseGridMethodClients::FillAnother() {
    ChoiceList statuses;
    CStatut table;
    for (const CStatut::Entree& entry : table.EntreesCombo(ModeStatuts::Societe(), true))
        statuses.AddItem(entry.libelle, entry.valeur);
    // The first entry is preselected; an empty list takes -1, since position 0 would not exist.
    statuses.SetCurSel(statuses.Items().empty() ? -1 : 0);
    FillAnotherWith(statuses);
}

void CBrowseGridMethodClients::SetRestriction(GEditCombo* field) {
    const auto* customer = dynamic_cast<EEditComboClientPiece*>(field);
    if (!IsAnother() || customer == nullptr || customer->GetPieceKind() == 0)
        return;
    // The kind is stored before the selection because it names the setting to read. When no entry
    // carries the saved status, the first entry is selected instead.
    m_pieceKind = customer->GetPieceKind();
    if (!SelectAnotherData(StatusValue(m_pieceKind).Get(int32_t(0))))
        SelectAnotherEntry(0);
}

void CBrowseGridMethodClients::OnSelchangeAnother() {
    if (!HasGridWindow())
        return;
    const int status = int(AnotherData(GetValue()));
    if (m_pieceKind != 0)
        StatusValue(m_pieceKind).Set(int32_t(status));
    Restrict();
}

Chaine CBrowseGridMethodClients::GetAnotherTitle() const {
    return ResourceText(ids::kAnotherClassificationClients);
}

Chaine CBrowseGridMethodClients::GetAnotherTip() const {
    return ResourceText(ids::kAnotherStatutTip);
}
