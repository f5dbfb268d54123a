/*
 * Handles two stores: texts and switches bound in place to the company record, and four options
 * kept in the user's registry settings. The registry options are read once in OnInitDialog and
 * written only by SaveUserOptions. The payment label's controls serve customers and suppliers in
 * turn: BindPaymentSide moves them to the chosen side and enables or disables them from that
 * side's comment switch. Any change on the page, of either kind, raises m_modified.
 */
#include "preferences/PrefDivers.h"

#include "fields/ErBuffer.h"
#include "platform/os/RegKey.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EEdit.h"

IMPLEMENT_DYNAMIC(CNewPrefDivers, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefDivers, PrefPage)
ON_BN_CLICKED(CNewPrefDivers::kClients, OnClients)
ON_BN_CLICKED(CNewPrefDivers::kFournisseurs, OnFournisseurs)
ON_BN_CLICKED(CNewPrefDivers::kTriRecherche, OnUserOption)
ON_BN_CLICKED(CNewPrefDivers::kSansRechercheAuto, OnUserOption)
ON_BN_CLICKED(CNewPrefDivers::kViderRecherche, OnUserOption)
ON_BN_CLICKED(CNewPrefDivers::kParametresImpressions, OnUserOption)
END_MESSAGE_MAP()

using tx::rec::Societe;

namespace {

// Ties a check box to the name of its registry value; loading and saving both walk this table, so
// a new option needs only a new row here and its message map entry.
struct DiversUserOption {
    UINT id;
    const char* value;
};

// Other parts of the program read them under these names ("coontenu" as it always was).
const DiversUserOption kDiversUserOptions[] = {
    {CNewPrefDivers::kTriRecherche, "Sauvegarder le tri dans les grilles de recherche"},
    {CNewPrefDivers::kSansRechercheAuto, "D\xE9sactiver la recherche automatique"},
    {CNewPrefDivers::kViderRecherche, "Supprimer coontenu zone recherche"},
    {CNewPrefDivers::kParametresImpressions, "Sauvegarder les param\xE8tres des impressions"},
};

// Reading and saving both come through here, so they use the same key.
ERegValue DiversUserSetting(const char* name) {
    return ERegValue(ERegKey(kRegAppUser, "Settings"), name);
}

} // namespace

BOOL CNewPrefDivers::OnInitDialog() {
    PrefPage::OnInitDialog();
    BindCompanyEdit(kTexteNumero, kTypeZString, Societe::kLibellePieceOrigineOffset,
                    int(Societe::kLibellePieceOrigineWidth));
    BindCompanyCheck(kInclureNumero, Societe::kOption2546Offset);
    BindCompanyEdit(kTexteDate, kTypeZString, Societe::kLibelleDuOffset,
                    int(Societe::kLibelleDuWidth));
    BindCompanyCheck(kInclureDate, Societe::kOption2547Offset);
    BindCompanyEdit(kLibellePieces, kTypeZString, Societe::kLibelleFactureOffset,
                    int(Societe::kLibelleFactureWidth));
    BindCompanyCheck(kLibellePiecesNumero, Societe::kOption2502Offset);
    BindCompanyCheck(kLibellePiecesNom, Societe::kLibellePieceNomOffset);
    // Only the four payment label controls are kept in members, because only they are rebound
    // later. They start on the customers' offsets.
    m_commentaire =
        BindCompanyCheck(kCommentaireLibelle, Societe::kCommentaireLibelleReglClientOffset);
    m_libelle = BindCompanyEdit(kLibelleReglements, kTypeZString, Societe::kLibelleReglementOffset,
                                int(Societe::kLibelleReglementWidth));
    m_numero = BindCompanyCheck(kLibelleReglementsNumero, Societe::kOption2579Offset);
    m_nom = BindCompanyCheck(kLibelleReglementsNom, Societe::kLibelleReglClientNomOffset);
    BindCompanyCheck(kTableauBordTTC, Societe::kCATableauBordTTCOffset);
    // Passes false as the fallback for a user who has no stored value.
    for (const DiversUserOption& o : kDiversUserOptions)
        SetButtonCheck(o.id, DiversUserSetting(o.value).GetBool(false));
    tx::windows::GroupRadios(*this, {kClients, kFournisseurs});
    ChooseRadio(kClients, kFournisseurs);
    // Besides binding, this sets the enabled state from the stored comment switch, which the
    // bindings above do not do.
    BindPaymentSide(false);
    MarkShown();
    return TRUE;
}

namespace {

// The payment label of one side: the comment switch, the label, the number and name switches.
struct DiversPaymentSide {
    // Offsets in the company record, not values.
    uint32_t commentaire, libelle, numero, nom;
};

// Index 0 is customers and index 1 suppliers, as BindPaymentSide picks them.
constexpr DiversPaymentSide kDiversPaymentSides[] = {
    {Societe::kCommentaireLibelleReglClientOffset, Societe::kLibelleReglementOffset,
     Societe::kOption2579Offset, Societe::kLibelleReglClientNomOffset},
    {Societe::kCommentaireLibelleReglFournOffset, Societe::kLibelleReglementFournOffset,
     Societe::kLibelleReglFournNumeroOffset, Societe::kLibelleReglFournNomOffset},
};
// BindPaymentSide uses a single width for both labels; the build stops if the two ever differ.
static_assert(Societe::kLibelleReglementWidth == Societe::kLibelleReglementFournWidth);

} // namespace

// The switch is rebound first, then its byte is read from the record. With suppliers shown and
// their comment byte at 1, the label, number and name are disabled; going back to customers with a
// byte of 0 enables them again.
void CNewPrefDivers::BindPaymentSide(bool suppliers) {
    const DiversPaymentSide& side = kDiversPaymentSides[suppliers ? 1 : 0];
    if (m_commentaire)
        RebindCompany(*m_commentaire, kTypeUInt8, side.commentaire, 1);
    if (m_libelle)
        RebindCompany(*m_libelle, kTypeZString, side.libelle, int(Societe::kLibelleReglementWidth));
    if (m_numero)
        RebindCompany(*m_numero, kTypeUInt8, side.numero, 1);
    if (m_nom)
        RebindCompany(*m_nom, kTypeUInt8, side.nom, 1);
    // The comment in place of the label leaves nothing of the label to set.
    const bool enable = m_company[side.commentaire] == 0;
    // The casts give the list one element type, which edits and buttons do not share by
    // themselves.
    for (CWnd* control :
         {static_cast<CWnd*>(m_libelle), static_cast<CWnd*>(m_numero), static_cast<CWnd*>(m_nom)})
        if (control)
            control->EnableWindow(enable);
    if (m_libelle)
        m_libelle->Invalidate();
}

void CNewPrefDivers::OnClients() {
    BindPaymentSide(false);
}

void CNewPrefDivers::OnFournisseurs() {
    BindPaymentSide(true);
}

void CNewPrefDivers::OnCompanyFieldChanged(CWnd& control) {
    // Raised for every bound field; only the comment switch needs more.
    m_modified = true;
    // The comment switch has just gone into the record: the label follows it.
    if (&control == static_cast<CWnd*>(m_commentaire))
        BindPaymentSide(IsButtonChecked(kFournisseurs));
}

void CNewPrefDivers::OnUserOption() {
    // These boxes are not in the company record, so their click is what marks the page as
    // modified.
    m_modified = true;
}

// Writes all four options, changed or not, from the state of the boxes. The object keeps no copy
// of them, so the page's controls must exist when this is called.
void CNewPrefDivers::SaveUserOptions() {
    for (const DiversUserOption& o : kDiversUserOptions)
        DiversUserSetting(o.value).SetBool(IsButtonChecked(o.id));
}
