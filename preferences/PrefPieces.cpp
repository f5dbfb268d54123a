/*
 * Builds an option tree from the table kPrefOptions and writes the same table back to the company
 * record, so one line there is enough to show and save an option. FillOptions reads each option's
 * byte and SaveOptions stores the tree's state into it. Between the two, the change handler keeps
 * the options that depend on the shortage warning in step with it. The weight unit is bound
 * straight to its byte, while the two standard texts are edited as names and turned back into
 * numbers on saving.
 */
#include "preferences/PrefPieces.h"

#include "core/ResourceText.h"
#include "fields/ErBuffer.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CTextes.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/LookupDialog.h"

#include <cstring>
#include <map>

IMPLEMENT_DYNAMIC(CNewPrefPieces, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefPieces, PrefPage)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOpenList)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::rec::Societe;

enum PrefOptionKind { kPrefGroup, kPrefCheck, kPrefRadios };

// One line of the tree: a group (`id` names it for the lines under it), a check box, or a pair
// of radio buttons (`id` and `second`) over one byte, 0 for the first and 1 for the second.
struct PrefOption {
    PrefOptionKind kind;
    UINT id;
    // Resource number of the caption; for a pair of radios, that of the first button.
    uint32_t text;
    // Position in the company record of the single byte holding the option. Group lines have no
    // byte and carry 0, so this must not be used for them.
    uint32_t offset;
    // The `id` of a group listed earlier in the table, or 0 for a line at the top level.
    UINT parent = 0;
    UINT second = 0;
    uint32_t secondText = 0;
};

enum : UINT {
    // Numbering starts at 1 because a parent of 0 means none. These ids share the tree with the
    // option ids, which begin at 1104, so the two ranges must stay apart.
    kGroupGeneral = 1,
    kGroupSales,
    kGroupSalesVat,
    kGroupDiscount,
    kGroupSalesWeight,
    kGroupPurchases,
    kGroupPurchasesVat,
    kGroupStock,
    kGroupPurchasesWeight
};

// In the order the tree is built; the purchases' weight group comes after the stock group.
const PrefOption kPrefOptions[] = {
    {kPrefGroup, kGroupGeneral, ids::kOptPiecesGenerales, 0},
    {kPrefCheck, 1104, ids::kOptRuptureStock, Societe::kControleRuptureStockOffset, kGroupGeneral},
    {kPrefCheck, 1139, ids::kOptTransfertsRupture, Societe::kDispoParDepotOffset, kGroupGeneral},
    {kPrefCheck, 1142, ids::kOptInterditStockInsuffisant, Societe::kInterditStockInsuffisantOffset,
     kGroupGeneral},
    {kPrefCheck, 1146, ids::kOptStockAlerte, Societe::kAlerteStockMinimumOffset, kGroupGeneral},
    {kPrefCheck, 1105, ids::kOptFacturesPeriodiques, Societe::kFacturesPeriodiquesAutoOffset,
     kGroupGeneral},
    {kPrefCheck, 1130, ids::kOptAlertesPeriodiques, Societe::kAlertesPeriodiquesOuvertureOffset,
     kGroupGeneral},
    {kPrefCheck, 1106, ids::kOptAvoirsNegatifs, Societe::kAvoirsNegatifsOffset, kGroupGeneral},
    {kPrefGroup, kGroupSales, ids::kBarSales, 0},
    {kPrefCheck, 1107, ids::kOptModeTTC, Societe::kArrondiTTCDefautOffset, kGroupSales},
    {kPrefGroup, kGroupSalesVat, ids::kAccountsVat, 0, kGroupSales},
    {kPrefRadios, 1108, ids::kOptTvaDebits, Societe::kTvaEncaissementVenteOffset, kGroupSalesVat,
     1109, ids::kOptTvaEncaissements},
    {kPrefGroup, kGroupDiscount, ids::kOptPrioriteRemise, 0, kGroupSales},
    {kPrefRadios, 1122, ids::kOptRemiseArticle, Societe::kRemiseClientPrioritaireOffset,
     kGroupDiscount, 1123, ids::kOptRemiseClient},
    {kPrefCheck, 1124, ids::kOptTarifComposants, Societe::kbVentilationComposesOffset, kGroupSales},
    {kPrefCheck, 1113, ids::kOptNumeroVentes, Societe::kNumeroteAvantClientOffset, kGroupSales},
    {kPrefCheck, 1114, ids::kOptRaisonSociale, Societe::kRaisonSocialeVenteOffset, kGroupSales},
    {kPrefCheck, 1118, ids::kOptVentePerte, Societe::kAlerteVentePerteOffset, kGroupSales},
    {kPrefCheck, 1128, ids::kOptValidationFactures, Societe::kValidationFacturesOffset,
     kGroupSales},
    {kPrefCheck, 1129, ids::kOptValidationAuto, Societe::kValidationAutoFacturesOffset,
     kGroupSales},
    {kPrefCheck, 1131, ids::kOptSansControleDate, Societe::kModeChronologieOffset, kGroupSales},
    {kPrefCheck, 7811, ids::kOptDateFactureModifiable, Societe::kDateFactureModifiableOffset,
     kGroupSales},
    {kPrefCheck, 1127, ids::kOptHorsDEEE, Societe::kDefautPiecesClientOffset, kGroupSales},
    {kPrefCheck, 1144, ids::kOptHorsEcoMobilier, Societe::kDefautBooleenClientOffset, kGroupSales},
    {kPrefCheck, 1133, ids::kOptArticlesLies, Societe::kInsertionArticlesLiesOffset, kGroupSales},
    {kPrefCheck, 1134, ids::kOptPortPremiereLivraison, Societe::kPortPremiereLivraisonOffset,
     kGroupSales},
    {kPrefCheck, 1136, ids::kOptPortHorsCommissions, Societe::kPortHorsCommissionsOffset,
     kGroupSales},
    {kPrefGroup, kGroupSalesWeight, ids::kOptPortPoids, 0, kGroupSales},
    {kPrefRadios, 1137, ids::kOptPoidsBrut, Societe::kFraisPortPoidsNetClientOffset,
     kGroupSalesWeight, 1138, ids::kOptPoidsNet},
    {kPrefGroup, kGroupPurchases, ids::kBarPurchases, 0},
    {kPrefCheck, 1110, ids::kOptModeTTC, Societe::kTTCDefautSelectionOffset, kGroupPurchases},
    {kPrefGroup, kGroupPurchasesVat, ids::kAccountsVat, 0, kGroupPurchases},
    {kPrefRadios, 1111, ids::kOptTvaDebits, Societe::kTvaEncaissementAchatOffset,
     kGroupPurchasesVat, 1112, ids::kOptTvaEncaissements},
    {kPrefCheck, 1115, ids::kOptNumeroAchats, Societe::kNumeroteAvantFournOffset, kGroupPurchases},
    {kPrefCheck, 1116, ids::kOptRaisonSociale, Societe::kRaisonSocialeAchatOffset, kGroupPurchases},
    {kPrefCheck, 1117, ids::kOptFraisApproche, Societe::kAchatsPrixRevientOffset, kGroupPurchases},
    {kPrefCheck, 1132, ids::kOptHorsDEEE, Societe::kDefautPiecesAutresOffset, kGroupPurchases},
    {kPrefCheck, 1135, ids::kOptPortPremiereReception, Societe::kPortPremiereReceptionOffset,
     kGroupPurchases},
    {kPrefGroup, kGroupStock, ids::kBarStock, 0},
    {kPrefCheck, 1125, ids::kOptStockSommeil, Societe::kStockAvecSommeilOffset, kGroupStock},
    {kPrefCheck, 1126, ids::kOptStockNonFacturables, Societe::kStockAvecNonFacturablesOffset,
     kGroupStock},
    {kPrefGroup, kGroupPurchasesWeight, ids::kOptPortPoids, 0, kGroupPurchases},
    {kPrefRadios, 1140, ids::kOptPoidsBrut, Societe::kFraisPortPoidsNetFournOffset,
     kGroupPurchasesWeight, 1141, ids::kOptPoidsNet},
};

// The automatic transfers are offered with several warehouses only.
bool PrefSeveralWarehouses() {
    return AppTables::Get().PlusieursDepots();
}

} // namespace

BOOL CNewPrefPieces::OnInitDialog() {
    PrefPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_weightUnit, *this, kWeightUnit);
    ChoiceList units;
    CSociete::FillComboUnitesPoids(units);
    // The texts go in before the value is shown, so the list is already filled when ValueInString
    // runs.
    for (const ChoiceList::Item& unit : units.Items())
        m_weightUnit.AddString(unit.text.c_str());
    if (m_weightUnit.Bind(kTypeUInt8, m_company + Societe::kUnitePoidsOffset, 1))
        m_weightUnit.ValueInString();
    InitTextChoice(m_footerText, kFooterText, Societe::kIdTextePiedOffset);
    InitTextChoice(m_reverseChargeText, kReverseChargeText, Societe::kIdTexteAutoLiquidationOffset);
    tx::windows::CreateInPlaceOf(m_options, *this, kOptionTree);
    FillOptions();
    // Installed after the tree is filled, so the checks set by FillOptions do not come back
    // through OnOptionChanged.
    m_options.SetChangeHandler([this](UINT id) { OnOptionChanged(id); });
    MarkShown();
    return TRUE;
}

// Turns the stored number into the name shown. The edit works on choice.name and not on the
// record, which changes only in SaveTextChoice. A number of 0, or one that finds no text, leaves
// the name empty.
void CNewPrefPieces::InitTextChoice(TextChoice& choice, UINT id, uint32_t offset) {
    choice.offset = offset;
    int32_t number = 0;
    // The number is copied out bytewise, as its place in the record need not be aligned for an
    // int32_t.
    std::memcpy(&number, m_company + offset, sizeof number);
    CTextes texts;
    // Key 0 searches the texts by number, key 1 (in SaveTextChoice) by name; a negative result
    // means not found. The copy stops one byte short of the zeroed buffer, which keeps the name
    // terminated.
    if (number != 0 && texts.GetEqual(0, &number, sizeof number) >= 0)
        std::strncpy(choice.name, std::string(texts.Rec().NomTexte()).c_str(),
                     sizeof choice.name - 1);
    tx::windows::CreateInPlaceOf(choice.edit, *this, id);
    if (choice.edit.IsWindow() &&
        choice.edit.Bind(kTypeZString, choice.name, int(sizeof choice.name) - 1) &&
        BindLookup(choice.edit, LookupRef::LibTextes))
        choice.edit.ValueInString();
}

void CNewPrefPieces::SaveTextChoice(TextChoice& choice) {
    // An emptied edit chooses no text; a name no text bears any more keeps the earlier choice.
    int32_t number = 0;
    if (choice.name[0] != 0) {
        CTextes texts;
        // The search is given the whole buffer as key, so the bytes after the name must be zero
        // and not leftovers of a longer name.
        char key[sizeof choice.name] = {};
        std::strncpy(key, choice.name, sizeof key - 1);
        if (texts.GetEqual(1, key, int(sizeof key)) < 0)
            return;
        number = texts.Rec().IdTexte();
    }
    std::memcpy(m_company + choice.offset, &number, sizeof number);
}

LRESULT CNewPrefPieces::OnOpenList(WPARAM, LPARAM lParam) {
    if (auto* edit = reinterpret_cast<GEditCombo*>(lParam))
        tx::windows::OpenLookupDialog(*edit, this);
    return 0;
}

void CNewPrefPieces::FillOptions() {
    // Tree handles of the groups added so far, by group id. A group must come before its children
    // in kPrefOptions, otherwise operator[] yields a null handle and the child lands at the top
    // level.
    std::map<UINT, CCheckOptionTreeCtrl::HTREEITEM> groups;
    const bool warning = m_company[Societe::kControleRuptureStockOffset] != 0;
    // Forbidding a document short of stock needs the shortage warning.
    if (!warning)
        m_company[Societe::kInterditStockInsuffisantOffset] = 0;
    for (const PrefOption& o : kPrefOptions) {
        CCheckOptionTreeCtrl::HTREEITEM parent = o.parent ? groups[o.parent] : nullptr;
        const Chaine text = tx::core::ResourceText(o.text);
        if (o.kind == kPrefGroup) {
            groups[o.id] = m_options.AddGroup(o.id, text.c_str(), parent, TRUE, nullptr);
            continue;
        }
        // With a single warehouse this option has no item in the tree; SaveOptions skips it by the
        // same test and clears its byte separately.
        if (o.id == kAutoTransfers && !PrefSeveralWarehouses())
            continue;
        const bool set = m_company[o.offset] != 0;
        if (o.kind == kPrefCheck) {
            m_options.AddCheckItem(o.id, text.c_str(), parent, -1, -1, nullptr,
                                   CCheckOptionTreeCtrl::kCheckBox);
            m_options.SetCheck(o.id, set);
            continue;
        }
        m_options.AddCheckItem(o.id, text.c_str(), parent, -1, -1, nullptr,
                               CCheckOptionTreeCtrl::kRadio);
        m_options.AddCheckItem(o.second, tx::core::ResourceText(o.secondText).c_str(), parent, -1,
                               -1, nullptr, CCheckOptionTreeCtrl::kRadio);
        // For the pair 1108 and 1109, a byte of 0 checks 1108 and a nonzero byte checks 1109.
        m_options.SetCheck(set ? o.second : o.id, true);
    }
    // Done after the loop, since the dependent items must exist before they can be disabled.
    if (!warning)
        EnableShortageOptions(false);
}

// Turning the options off also unchecks them, so SaveOptions then stores 0 for them. Turning them
// on again only makes them available: earlier checks are not restored.
void CNewPrefPieces::EnableShortageOptions(bool on) {
    for (UINT id : {kAutoTransfers, kForbidShortage}) {
        m_options.SetEnabled(id, on);
        if (!on)
            m_options.SetCheck(id, false);
    }
}

// Receives the id of each changed option, but only the shortage warning has dependents to update.
void CNewPrefPieces::OnOptionChanged(UINT id) {
    if (id == kStockWarning)
        EnableShortageOptions(m_options.GetCheck(kStockWarning));
}

// Reads the tree, so FillOptions must have run first; on an unfilled tree there would be no checks
// to read.
void CNewPrefPieces::SaveOptions() {
    for (const PrefOption& o : kPrefOptions) {
        // Groups must be skipped: their offset of 0 would send the write to the first byte of the
        // record.
        if (o.kind == kPrefGroup || (o.id == kAutoTransfers && !PrefSeveralWarehouses()))
            continue;
        // Of a pair, the byte says whether the second button is the one chosen.
        m_company[o.offset] = m_options.GetCheck(o.kind == kPrefCheck ? o.id : o.second) ? 1 : 0;
    }
    // Runs after the loop because it tests the warning byte just stored. It also covers the single
    // warehouse case, where the loop left the transfer byte untouched and an earlier 1 would
    // survive.
    if (!PrefSeveralWarehouses() || m_company[Societe::kControleRuptureStockOffset] == 0)
        m_company[Societe::kDispoParDepotOffset] = 0;
    SaveTextChoice(m_footerText);
    SaveTextChoice(m_reverseChargeText);
}
