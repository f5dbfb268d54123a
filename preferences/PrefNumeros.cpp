/*
 * Edits the document counters and the default print models, grouped by category. Two constant
 * tables drive the page: each row of kPrefCounters pairs with an entry of m_edits and m_initial,
 * each row of kPrefModelCombos with one of m_models and m_modelFamilies. Counters are edited
 * directly inside the company record, while chosen models are only collected by ChosenModels.
 * Before storing, TakeTypedCounters should run first, since the checks and CounterChanges read the
 * record and not the edit texts.
 */
#include "preferences/PrefNumeros.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/DocumentContext.h"
#include "documents/NumerosPiecesDossier.h"
#include "dossier/PieceKinds.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/company/NumerosPieces.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"

#include <cstring>
#include <string>

using tx::documents::kFactureAcompte;

IMPLEMENT_DYNAMIC(CNewPrefNumeros, PrefPage)

BEGIN_MESSAGE_MAP(CNewPrefNumeros, PrefPage)
ON_LBN_SELCHANGE(CNewPrefNumeros::kCategoryList, OnCategoryChange)
ON_BN_CLICKED(CNewPrefNumeros::kModelsHT, OnModelVariant)
ON_BN_CLICKED(CNewPrefNumeros::kModelsTTC, OnModelVariant)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::rec::Societe;
using PrefNum = CNewPrefNumeros;

// Row order matters: CheckPaymentCounters reaches the two payment counters by position, 11 and 14,
// counting from 0. Those rows have kind 0 because they cannot be looked up by document kind.
// Inserting a row before them means changing these positions.
const std::array<PrefCounter, PrefNum::kCounterCount> kPrefCounters = {{
    {20, Societe::kPrefixeDevisOffset, 26747, 25874, PrefNum::kSales, ids::kPrefCompteurDevis},
    {22, Societe::kPrefixeBonLivraisonOffset, 26751, 25876, PrefNum::kSales, ids::kPrefCompteurBL},
    {23, Societe::kPrefixeFactureOffset, 26743, 25877, PrefNum::kSales, ids::kPrefCompteurFactures},
    {12, Societe::kPrefixeFactureFournOffset, 26746, 25873, PrefNum::kPurchases,
     ids::kPrefCompteurAchats},
    {21, Societe::kPrefixeCommandeClientOffset, 26748, 25875, PrefNum::kSales,
     ids::kPrefCompteurCommandesClient},
    {10, Societe::kPrefixeCommandeFournOffset, 26745, 25871, PrefNum::kPurchases,
     ids::kPrefCompteurCommandesFourn},
    {13, Societe::kPrefixeBonEntreeOffset, 26962, 25170, PrefNum::kStock,
     ids::kPrefCompteurEntrees},
    {25, Societe::kPrefixeBonSortieOffset, 26965, 25171, PrefNum::kStock,
     ids::kPrefCompteurSorties},
    {11, Societe::kPrefixeBonReceptionOffset, 26750, 25872, PrefNum::kPurchases,
     ids::kPrefCompteurReceptions},
    {26, Societe::kPrefixeOrdreFabricationOffset, 26967, 25878, PrefNum::kStock,
     ids::kPrefCompteurFabrication},
    {27, Societe::kPrefixeTransfertOffset, 26754, 26411, PrefNum::kStock,
     ids::kPrefCompteurTransferts},
    {0, Societe::kPrefixeReglementOffset, 26972, 25885, PrefNum::kOthers,
     ids::kPrefCompteurRemises},
    {9, Societe::kPrefixeInventaireOffset, 26969, 25176, PrefNum::kStock,
     ids::kPrefCompteurInventaires},
    {19, Societe::kPrefixeFactureAcompteOffset, 26753, 26409, PrefNum::kSales,
     ids::kPrefCompteurAcomptes},
    {0, Societe::kPrefixeVirementOffset, 25930, 25931, PrefNum::kOthers,
     ids::kPrefCompteurDecaissements},
}};

// Kinds 20 to 23 and 10 to 12 have two rows, without and with tax. The stock kinds and kind 19
// have a single row with the flag false.
const std::array<PrefModelCombo, PrefNum::kModelComboCount> kPrefModelCombos = {{
    {20, false, 25572}, {20, true, 25586}, {23, false, 25575}, {23, true, 25590},
    {21, false, 25573}, {21, true, 25587}, {22, false, 25574}, {22, true, 25589},
    {10, false, 25581}, {10, true, 25623}, {11, false, 25576}, {11, true, 25591},
    {12, false, 25577}, {12, true, 25602}, {13, false, 25578}, {25, false, 25579},
    {26, false, 25580}, {9, false, 25584}, {27, false, 25593}, {19, false, 25592},
}};

constexpr UINT kPrefModelIcon = 4075;

// A kind that is not in the table falls under the others category.
int PrefCategoryOfKind(int kind) {
    for (const PrefCounter& counter : kPrefCounters)
        if (counter.kind == kind)
            return counter.category;
    return PrefNum::kOthers;
}

// A model combo is shown with its kind's category; the sales and purchase kinds that print
// without or with tax show the variant the radios choose.
bool PrefModelComboShown(const PrefModelCombo& model, int category, bool withoutTax) {
    if (PrefCategoryOfKind(model.kind) != category)
        return false;
    if (category == PrefNum::kStock || model.kind == kFactureAcompte)
        return true;
    // Exactly one of a kind's two rows passes. With the without-tax radio ticked, the kind 20 row
    // flagged false is shown and the one flagged true is hidden; the other radio reverses this.
    return model.taxIncluded != withoutTax;
}

// The position here is the category number: ShowCategory compares the list's selected index with
// the category of each row, so the order must match the category constants.
constexpr uint32_t kPrefCategoryNames[] = {ids::kBarSales, ids::kBarPurchases, ids::kBarStock,
                                           ids::kTypeTiersAutres};

Chaine CounterText(const sNumeroPiece& counter) {
    // The prefix can fill its field without a terminating zero, so it is copied into a zeroed
    // buffer one byte longer before being formatted as a string.
    char prefix[sizeof counter.prefixe + 1] = {};
    std::memcpy(prefix, counter.prefixe, sizeof counter.prefixe);
    Chaine text;
    // The prefix is padded to three characters: "FA" with number 12 gives "FA 12", and "FAC" gives
    // "FAC12".
    text.Format("%-3s%ld", prefix, long(counter.numero));
    return text;
}

} // namespace

namespace tx::preferences {

Chaine FormatCounterChange(const Chaine& label, const sNumeroPiece& before,
                           const sNumeroPiece& after) {
    Chaine line;
    line.FormatRes(ids::kPrefLigneCompteur, label.c_str(), CounterText(before).c_str(),
                   CounterText(after).c_str());
    return line;
}

// Returns true when the counter can be stored. `onUsed` is called only when a later document
// already exists, not when the number is too large, and it runs before the message appears so that
// the caller can move the focus first.
bool CheckKindCounter(CWnd* parent, int kind, const sNumeroPiece& counter,
                      const std::function<void()>& onUsed) {
    // The unsigned comparison rejects negative numbers in the same test: -1 becomes 4294967295.
    // The largest number accepted is kNumeroMax - 1, because kNumeroMax itself is refused.
    if (uint32_t(counter.numero) > uint32_t(CSociete::kNumeroMax - 1)) {
        Chaine text;
        text.FormatRes(ids::kNumeroPieceMaximum, (unsigned long)CSociete::kNumeroMax);
        TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    sPieceKey key;
    key.type = int8_t(kind);
    std::memcpy(key.prefixe, counter.prefixe, sizeof key.prefixe);
    // The last byte is forced to zero so that the copied prefix ends within its field whatever the
    // record holds.
    key.prefixe[sizeof key.prefixe - 1] = 0;
    key.numero = counter.numero;
    INumerosPieces* pieces = INumerosPieces::Dossier();
    // With no document numbering service there is nothing to compare with, and the counter is
    // accepted.
    if (pieces == nullptr || !pieces->ExistePieceSuivante(key))
        return true;
    onUsed();
    const Chaine* name = DocumentContext::Get().KindName(kind);
    Chaine text;
    text.FormatRes(ids::kDernierNumeroUtilise, name ? name->c_str() : "",
                   Chaine(key.Prefixe().data(), int(key.Prefixe().size())).c_str(),
                   long(key.numero));
    TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    return false;
}

} // namespace tx::preferences

CNewPrefNumeros::CNewPrefNumeros(unsigned char* company) : PrefPage(IDD, company) {}

const std::array<PrefCounter, CNewPrefNumeros::kCounterCount>& CNewPrefNumeros::Counters() {
    return kPrefCounters;
}

const std::array<PrefModelCombo, CNewPrefNumeros::kModelComboCount>&
CNewPrefNumeros::ModelCombos() {
    return kPrefModelCombos;
}

// The pointer leads into m_company, so a write through it changes the record at once and the page
// has no counter values to copy back. It is valid only as long as that record is.
sNumeroPiece* CNewPrefNumeros::CounterOf(const PrefCounter& counter) const {
    // A counter is a packed 8-byte layout of the record: it is edited where it lies.
    return reinterpret_cast<sNumeroPiece*>(m_company + counter.offset);
}

void CNewPrefNumeros::DoDataExchange(CDataExchange* pDX) {
    PrefPage::DoDataExchange(pDX);
    DDX_Control(pDX, kCategoryList, m_categories);
    // Attaches every model combo, hidden or not, so that FillModelCombos and ShowCategory can
    // treat them all alike.
    for (size_t i = 0; i < kModelComboCount; ++i)
        DDX_Control(pDX, int(kPrefModelCombos[i].combo), m_models[i]);
}

BOOL CNewPrefNumeros::OnInitDialog() {
    PrefPage::OnInitDialog();
    tx::windows::GroupRadios(*this, {kModelsHT, kModelsTTC});
    // One variant must be ticked before ShowCategory runs, since it reads this radio to decide
    // which model combos appear.
    tx::windows::SetRadioCheck(*this, kModelsHT, true);
    for (size_t i = 0; i < kCounterCount; ++i) {
        EEditNoPiece& edit = m_edits[i];
        // The dialog's plain control is replaced by an edit for document numbers, which is then
        // pointed at the counter inside the record.
        tx::windows::CreateInPlaceOf(edit, *this, kPrefCounters[i].edit);
        edit.InitMask();
        edit.SetPieceKey(CounterOf(kPrefCounters[i]));
    }
    FillModelCombos();
    for (uint32_t name : kPrefCategoryNames)
        m_categories.AddString(tx::core::ResourceText(name).c_str());
    // ShowCategory takes the category from this selection, so it is made before the call below.
    m_categories.SetCurSel(kSales);
    BindCompanyCheck(kModelePerParty, Societe::kModeleParPieceOffset);
    ShowCategory();
    MarkShown();
    // Copies the counters as they stand on opening. Edits overwrite the record itself, so
    // CounterChanges has no other source for the earlier values.
    for (size_t i = 0; i < kCounterCount; ++i)
        m_initial[i] = *CounterOf(kPrefCounters[i]);
    return TRUE;
}

// Without a model source the combos stay empty and m_modelsOffered stays false, which tells
// ChosenModels to report nothing.
void CNewPrefNumeros::FillModelCombos() {
    if (!m_modelSource)
        return;
    m_modelsOffered = true;
    for (size_t i = 0; i < kModelComboCount; ++i) {
        const PieceModelChoices choices =
            m_modelSource(kPrefModelCombos[i].kind, kPrefModelCombos[i].taxIncluded);
        // The family is kept per combo because ChosenModels returns it with the selected model's
        // name.
        m_modelFamilies[i] = choices.family;
        CIconCombo& combo = m_models[i];
        for (const Chaine& model : choices.models)
            combo.AddString(model.c_str(), kPrefModelIcon);
        // A current model the library no longer has selects nothing.
        if (combo.GetCount() > 0)
            combo.SetCurSel(combo.FindExact(choices.current.c_str()));
        combo.FitDroppedWidth();
    }
}

// An empty result means that no models were offered. Otherwise there is one pair per combo, in
// table order and whether visible or not; a combo without a selection gives an empty model name.
std::vector<std::pair<Chaine, Chaine>> CNewPrefNumeros::ChosenModels() const {
    std::vector<std::pair<Chaine, Chaine>> chosen;
    if (!m_modelsOffered)
        return chosen;
    for (size_t i = 0; i < kModelComboCount; ++i) {
        const CIconCombo& combo = m_models[i];
        const int selected = combo.GetCurSel();
        chosen.emplace_back(m_modelFamilies[i],
                            Chaine(selected >= 0 ? combo.GetLBText(selected).c_str() : ""));
    }
    return chosen;
}

void CNewPrefNumeros::ShowCategory() {
    // Returns quietly while the list or the radios do not exist yet.
    if (!m_categories.IsWindow() || GetDlgItem(int(kModelsHT)) == nullptr)
        return;
    const int category = m_categories.GetCurSel();
    // Each counter has two controls, its edit and its group, which are shown or hidden together.
    for (const PrefCounter& counter : kPrefCounters) {
        const int show = counter.category == category ? SW_SHOW : SW_HIDE;
        for (UINT id : {counter.edit, counter.group})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(show);
    }
    // The choice between with and without tax has a meaning for sales and purchases only;
    // elsewhere its radios and label are hidden.
    const bool variants = category == kSales || category == kPurchases;
    for (UINT id : {kModelsHT, kModelsTTC, kModelLabel})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(variants ? SW_SHOW : SW_HIDE);
    const bool withoutTax = IsButtonChecked(kModelsHT);
    for (size_t i = 0; i < kModelComboCount; ++i)
        if (m_models[i].IsWindow())
            m_models[i].ShowWindow(
                PrefModelComboShown(kPrefModelCombos[i], category, withoutTax) ? SW_SHOW : SW_HIDE);
}

// Makes edits whose text was changed but not yet taken up process it, so that the record is
// current when the counters are checked, compared or stored. Edits not yet created are skipped.
void CNewPrefNumeros::TakeTypedCounters() {
    for (EEditNoPiece& edit : m_edits)
        if (edit.IsWindow() && edit.IsTextModified())
            edit.OnModifyValue();
}

// Finds the counter by document kind and remembers its edit, so that a number already passed by a
// document puts the focus back on the right field. Kind 0 matches both payment rows; those are
// checked by CheckPaymentCounters instead.
bool CNewPrefNumeros::CheckCounter(int kind) {
    sNumeroPiece counter;
    bool ownEdit = false;
    for (size_t i = 0; i < kCounterCount; ++i)
        if (kPrefCounters[i].kind == kind) {
            m_checkedEdit = &m_edits[i];
            counter = *CounterOf(kPrefCounters[i]);
            ownEdit = true;
        }
    return tx::preferences::CheckKindCounter(this, kind, counter, [&] {
        if (ownEdit)
            m_checkedEdit->SetFocus();
    });
}

// Stops at the first payment counter that lies behind the last payment recorded, so at most one
// message is shown per call.
bool CNewPrefNumeros::CheckPaymentCounters() {
    // The payment counters' places in the table, their side of the payments and message.
    const struct {
        size_t index;
        uint8_t cote;
        uint32_t message;
    } checks[] = {{11, 0, ids::kPrefDerniereRemise}, {14, 2, ids::kPrefDernierDecaissement}};
    for (const auto& check : checks) {
        Chaine prefix;
        int32_t last = 0;
        // No last payment on this side means there is nothing the counter could fall behind.
        if (!tx::documents::DernierPaiement(check.cote, prefix, last))
            continue;
        const sNumeroPiece& counter = *CounterOf(kPrefCounters[check.index]);
        // Numbers are compared only under the same prefix, read over at most three characters. If
        // the last payment is "RE" 15, a counter "RE" 14 is refused, "RE" 15 passes, and "RB" 3
        // passes because it starts another series.
        if (std::string(prefix.c_str()) !=
                std::string(counter.prefixe, strnlen(counter.prefixe, 3)) ||
            counter.numero >= last)
            continue;
        Chaine text;
        text.FormatRes(check.message, prefix.c_str(), long(last));
        TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        // The whole text is selected so that typing replaces the refused number.
        m_edits[check.index].SetSel(0, -1);
        return false;
    }
    return true;
}

// Builds the description of what changed since the page opened, in table order. The result is
// empty when every counter still has its initial bytes, so it also serves as a test for changes.
Chaine CNewPrefNumeros::CounterChanges() const {
    Chaine lines;
    for (size_t i = 0; i < kCounterCount; ++i) {
        const sNumeroPiece& now = *CounterOf(kPrefCounters[i]);
        // The bytes are compared as a whole, so a change of prefix counts as much as a change of
        // number.
        if (std::memcmp(&now, &m_initial[i], sizeof now) != 0)
            lines += tx::preferences::FormatCounterChange(
                tx::core::ResourceText(kPrefCounters[i].label), m_initial[i], now);
    }
    return lines;
}
