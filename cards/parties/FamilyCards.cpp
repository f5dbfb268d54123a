/*
 * Runs the cards of customer and supplier families, from their pages to the offer of passing
 * changed settings on to member parties. The pages write straight into the card's record buffer
 * and relay each change to the card. FamilyCard keeps a copy of the record as last shown
 * unmodified; after a save it compares that copy with the saved record, and the derived card opens
 * its dialog if a setting it follows has changed and the family has members. The copy must
 * therefore be taken before the user edits and renewed at each save.
 */
#include "cards/parties/FamilyCards.h"

#include "cards/parties/ClientModelsPage.h"
#include "cards/parties/FamilyPropagationDlg.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/Remise.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/parties/FamilyPropagation.h"
#include "windows/CardView.h"
#include "windows/frames/EPropertySheet.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <cstring>
#include <tuple>

namespace tx::parties {

namespace {

enum : UINT {
    kFamilyCodeId = 25262,
    kFamilyLabelId = 25264,
    kFamilyPagesPlace = 27249,
    kFamilyAccountRoot = 25221,
    kFamilyPriceList = 25309,
    kFamilyExcludingTax = 25582,
    kFamilyIncludingTax = 25583,
};
constexpr int kCustomerFamiliesRight = 72, kSupplierFamiliesRight = 76;
constexpr uint32_t kFamilyAccountRootWidth = 16;
// The controls of the additional discount, usable on prices excluding tax only.
constexpr UINT kFamilyAdditionalDiscount[] = {25789, 28097, 28098};

using tx::rec::FamCli;
using tx::rec::FamilleFourn;

// Customers' families declare dispatches, suppliers' arrivals.
const FamilyDeclarationPage::Layout kCustomerFamilyDeclaration = {
    4349,
    true,
    FamCli::kReglNbJoursOffset,
    FamCli::kReglFinMoisOffset,
    FamCli::kReglValeur1Offset,
    {32226, 32231, 32228, 32229, 32227, 32230}};
const FamilyDeclarationPage::Layout kSupplierFamilyDeclaration = {
    4351,
    false,
    FamilleFourn::kReglNbJoursOffset,
    FamilleFourn::kReglFinMoisOffset,
    FamilleFourn::kReglValeur1Offset,
    {32246, 32251, 32248, 32249, 32247, 32250}};

// The account formation shared by both families: root, root and code, root and name.
FamilyPage::RadioGroup FamilyAccountModeGroup(uint32_t offset) {
    // The values start at 1, so a record holding 0 matches no button and Reload shows the first
    // one, the root alone.
    return {offset, {{26151, 1}, {26155, 2}, {26159, 3}}};
}

// Compares raw bytes, so both buffers must have the same record layout and reach at least to
// offset plus width; OnRecordSaved checks the sizes before any comparison.
bool FamilySettingDiffers(const std::vector<unsigned char>& before, const unsigned char* after,
                          uint32_t offset, uint32_t width) {
    return std::memcmp(before.data() + offset, after + offset, width) != 0;
}

// The main page of a customer family: tax regime, prices with or without tax, account formation,
// discounts and price list. The price list and the additional discount need handling of their own,
// beyond the bound fields and radio groups of FamilyPage.
class CFamCliGeneral : public FamilyPage {
public:
    explicit CFamCliGeneral(CFichiersView& card)
        : FamilyPage(
              card, 4281,
              {{FamCli::kRegimeTaxeOffset, {{25310, 0}, {25311, 1}, {25312, 2}, {25884, 3}}},
               {FamCli::kFactureTTCOffset, {{kFamilyExcludingTax, 0}, {kFamilyIncludingTax, 1}}},
               FamilyAccountModeGroup(FamCli::kModeCompteOffset)}) {}

    BOOL OnInitDialog() override {
        FamilyPage::OnInitDialog();
        BindRecordEdit(kFamilyAccountRoot, 4773);
        BindRecordEdit(25789, 7647);
        BindRecordEdit(25507, 7646);
        BindRecordCheck(26464, 16174);
        BindRecordCheck(28373, 28870);
        // "Remise Article :" and "Grille de tarifs :", each opening the card of its code.
        for (auto [link, lookup, variable, table] :
             {std::tuple{26528u, 26070u, 2110u, uint32_t(tx::rec::Remise::kTable)},
              std::tuple{26529u, 25039u, 16661u, uint32_t(tx::rec::GrilleTarifs::kTable)}})
            if (auto codes = MakeCardLink(*this, Dico(), m_view.GetRecordBuffer(), link, lookup,
                                          variable, table))
                m_controls.push_back(std::move(codes));
        // The price list is not a bound field: its position in the list is the value stored, so
        // the third entry writes 2 and a stored 2 selects the third entry. The order in which
        // FillComboTarifs adds the names must therefore match the stored numbers.
        if (QComboBox* lists = FormCombo(*this, kFamilyPriceList);
            lists && AppTables::Get().societe) {
            ChoiceList names;
            AppTables::Get().societe->FillComboTarifs(names);
            FillFormCombo(*lists, names);
            // Qt emits activated on a user's choice only, so the selection made by Reload does not
            // mark the card as modified.
            QObject::connect(lists, &QComboBox::activated, lists, [this](int index) {
                FamCli(m_view.GetRecordBuffer()).SetNumTarif(uint8_t(index));
                RelayToCard(tx::windows::kMsgFieldModified, kFamilyPriceList, 0);
            });
        }
        // The controls bound above were not there when the base class initialised the page, so the
        // record is shown again now.
        Reload();
        return TRUE;
    }
    void Reload() override {
        FamilyPage::Reload();
        // The base Reload may have returned early for want of a window or a record, so both are
        // tested again here.
        if (QComboBox* lists = FormCombo(*this, kFamilyPriceList);
            lists && m_view.GetRecordBuffer())
            lists->setCurrentIndex(FamCli(m_view.GetRecordBuffer()).NumTarif());
        // Buttons checked by the program send no click, so the discount controls are brought into
        // line with the record here.
        OnRadioChosen();
    }

protected:
    void OnRadioChosen() override {
        // Reads the button and not the record, so it has to run after the buttons are set.
        const bool excludingTax = IsButtonChecked(kFamilyExcludingTax);
        for (UINT id : kFamilyAdditionalDiscount)
            if (CWnd* control = GetDlgItem(int(id)))
                control->EnableWindow(excludingTax);
    }
};

// The supplier counterpart has three tax regimes where customers have four, and no price list or
// discount, so the base Reload is enough for it.
class CFamFrnComptes : public FamilyPage {
public:
    explicit CFamFrnComptes(CFichiersView& card)
        : FamilyPage(card, 4350,
                     {{FamilleFourn::kRegimeTaxeOffset, {{25310, 0}, {25311, 1}, {25312, 2}}},
                      FamilyAccountModeGroup(FamilleFourn::kModeCompteOffset)}) {}

    BOOL OnInitDialog() override {
        FamilyPage::OnInitDialog();
        BindRecordEdit(kFamilyAccountRoot, 10067);
        Reload();
        return TRUE;
    }
};

} // namespace

FamilyPage::FamilyPage(CFichiersView& card, UINT templateId, std::vector<RadioGroup> groups)
    : RecordPage(card, templateId), m_groups(std::move(groups)) {}

BOOL FamilyPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    for (const RadioGroup& group : m_groups) {
        // Qt makes radio buttons with the same parent exclude one another unless they are grouped.
        // Without a group for each setting, choosing a tax regime would uncheck the account
        // formation. The page's widget owns the groups.
        auto* buttons = new QButtonGroup(GetWidget());
        for (auto [id, value] : group.buttons)
            if (CWnd* radio = GetDlgItem(int(id)))
                if (auto* button = qobject_cast<QAbstractButton*>(radio->GetWidget()))
                    buttons->addButton(button);
    }
    return TRUE;
}

// The record may have changed while another page was in front, so the page is read again each time
// it comes forward.
BOOL FamilyPage::OnSetActive() {
    Reload();
    return RecordPage::OnSetActive();
}

void FamilyPage::Reload() {
    const unsigned char* record = m_view.GetRecordBuffer();
    // The card reloads its pages whether or not their windows exist yet; a page skipped here
    // catches up when it is activated.
    if (!IsWindow() || !record)
        return;
    Redisplay();
    for (const RadioGroup& group : m_groups) {
        // A value of no button checks the group's first one.
        UINT checked = group.buttons.front().first;
        for (auto [id, value] : group.buttons)
            if (record[group.offset] == value)
                checked = id;
        // Every button is set, checked or not, so that none keeps the state of the record shown
        // before. The record byte is left as it is, even when it matched no button.
        for (auto [id, value] : group.buttons)
            CheckButton(id, id == checked);
    }
}

BOOL FamilyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    unsigned char* record = m_view.GetRecordBuffer();
    if (HIWORD(wParam) == BN_CLICKED && record)
        for (const RadioGroup& group : m_groups)
            for (auto [button, value] : group.buttons)
                if (button == id) {
                    // The byte is written first, then the dependent controls follow, and the card
                    // is told last, when record and page already agree.
                    record[group.offset] = value;
                    OnRadioChosen();
                    RelayToCard(tx::windows::kMsgFieldModified, id, 0);
                    return TRUE;
                }
    return RecordPage::OnCommand(wParam, lParam);
}

IMPLEMENT_DYNAMIC(FamilyCard, ReferenceCard)

FamilyCard::FamilyCard(UINT templateId, int right, uint32_t codeVariable, uint32_t labelVariable,
                       uint32_t accountRoot, PartyStats stats,
                       const FamilyDeclarationPage::Layout& declaration)
    : ReferenceCard(templateId, kFamilyCodeId, right), m_codeVariable(codeVariable),
      m_labelVariable(labelVariable), m_accountRoot(accountRoot), m_statsKind(stats),
      m_declarationLayout(declaration) {}

FamilyCard::~FamilyCard() = default;

// The window has to exist before the code and label can be bound to its controls; a failure of
// either ends the creation before any page is made.
BOOL FamilyCard::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kFamilyCodeId, m_codeVariable) ||
        !Bind(*this, kFamilyLabelId, m_labelVariable))
        return FALSE;
    // The pages are made here and not in the constructor, where a virtual call would not reach the
    // derived card's MakePage and MakeModelsPage.
    m_page = MakePage();
    m_models = MakeModelsPage();
    m_stats = MakeStatsPage(*this, m_statsKind);
    m_declaration = std::make_unique<FamilyDeclarationPage>(*this, m_declarationLayout);
    // The order of this list is the order given to the page tree; the general page comes first,
    // and a page that was not made is left out.
    std::vector<RecordPage*> pages{m_page.get()};
    for (RecordPage* page :
         {m_models.get(), m_stats.get(), static_cast<RecordPage*>(m_declaration.get())})
        if (page)
            pages.push_back(page);
    m_sheet = MakePageTree(*this, kFamilyPagesPlace, pages);
    return m_sheet != nullptr;
}

void FamilyCard::RefreshControls() {
    ReferenceCard::RefreshControls();
    const unsigned char* record = GetRecordBuffer();
    if (!record)
        return;
    for (RecordPage* page : {static_cast<RecordPage*>(m_page.get()), m_models.get(), m_stats.get(),
                             static_cast<RecordPage*>(m_declaration.get())})
        if (page)
            page->Reload();
    // Only an unmodified record becomes the basis of comparison. If price list 2 is shown and the
    // user picks 3, a refresh before the save keeps the copy with 2, so the change is still found
    // afterwards.
    if (!IsModified())
        m_shown.assign(record, record + GetTable()->GetSizeBuffer());
}

BOOL FamilyCard::ValidateRecord() {
    // The checks stop at the first refusal: the code, then the account root, then the declaration
    // page, which is given the sheet for its check.
    if (!CheckCode())
        return FALSE;
    // A root that fills all 16 bytes has no terminating zero, so its length is bounded by the
    // field's width.
    const char* root = reinterpret_cast<const char*>(GetRecordBuffer() + m_accountRoot);
    if (!AccountAccepted(Chaine(root, int(strnlen(root, kFamilyAccountRootWidth)), true)))
        return FALSE;
    return m_declaration->CheckRecord(*m_sheet);
}

void FamilyCard::OnRecordSaved() {
    // The old copy is taken out and the new one stored before the offer, so a second save compares
    // with this one and does not offer the same changes again.
    const std::vector<unsigned char> before = std::move(m_shown);
    const unsigned char* record = GetRecordBuffer();
    m_shown.assign(record, record + GetTable()->GetSizeBuffer());
    // With no earlier copy the sizes differ, and nothing can be compared or offered.
    if (before.size() == m_shown.size())
        OfferPropagation(before);
}

} // namespace tx::parties

IMPLEMENT_DYNCREATE(CFamCliView, tx::parties::FamilyCard)

CFamCliView::CFamCliView()
    : FamilyCard(4009, tx::parties::kCustomerFamiliesRight, 4771, 4772,
                 tx::rec::FamCli::kRacineCompteOffset, tx::parties::PartyStats::CustomerFamily,
                 tx::parties::kCustomerFamilyDeclaration) {}

std::unique_ptr<tx::parties::FamilyPage> CFamCliView::MakePage() {
    return std::make_unique<tx::parties::CFamCliGeneral>(*this);
}

std::unique_ptr<tx::parties::RecordPage> CFamCliView::MakeModelsPage() {
    // Without a company record, or when the company keeps no model per document, the card has no
    // models page; Create and RefreshControls both accept the null.
    const CSociete* company = AppTables::Get().societe;
    if (!company || company->Rec().ModeleParPiece() == 0)
        return nullptr;
    return std::make_unique<tx::parties::CFamCliModeles>(*this);
}

// Each choice is set when its setting differs from the copy taken before the save, so the dialog
// starts from what was changed. A change of the account formation alone sets none of them.
void CFamCliView::OfferPropagation(const std::vector<unsigned char>& before) {
    const unsigned char* record = GetRecordBuffer();
    using tx::parties::FamilySettingDiffers;
    tx::parties::CModifParamsClients dialog(record, this);
    CClient::ChoixFamille& choices = dialog.choices;
    choices.regime = FamilySettingDiffers(before, record, tx::rec::FamCli::kRegimeTaxeOffset, 1);
    choices.tarif = FamilySettingDiffers(before, record, tx::rec::FamCli::kNumTarifOffset, 1);
    choices.code2 = FamilySettingDiffers(before, record, tx::rec::FamCli::kCodeIssu2Offset,
                                         tx::rec::FamCli::kCodeIssu2Width);
    choices.escompte =
        FamilySettingDiffers(before, record, tx::rec::FamCli::kTauxEscompteOffset, 8);
    choices.remise = FamilySettingDiffers(before, record, tx::rec::FamCli::kTauxRemiseOffset, 8);
    choices.compte = FamilySettingDiffers(before, record, tx::rec::FamCli::kRacineCompteOffset, 16);
    choices.code1 = FamilySettingDiffers(before, record, tx::rec::FamCli::kCodeIssu1Offset,
                                         tx::rec::FamCli::kCodeIssu1Width);
    choices.historique =
        FamilySettingDiffers(before, record, tx::rec::FamCli::kHistoriserPiecesOffset, 1);
    choices.option = FamilySettingDiffers(before, record, tx::rec::FamCli::kOptionIssue2Offset, 1);
    // One comparison spans everything from the start of the models to the end of the two bytes at
    // kNbExemplairesOffset, so a change anywhere between them counts as a change of models.
    choices.modeles = FamilySettingDiffers(before, record, tx::rec::FamCli::kModelesPiecesOffset,
                                           tx::rec::FamCli::kNbExemplairesOffset + 2 -
                                               tx::rec::FamCli::kModelesPiecesOffset);
    choices.ttc = FamilySettingDiffers(before, record, tx::rec::FamCli::kFactureTTCOffset, 1);
    dialog.autoLiquidation =
        FamilySettingDiffers(before, record, tx::rec::FamCli::kAutoLiquidationOffset, 1);
    // A setting added above has to be added here too, or a change of it alone would open no
    // dialog.
    const bool any = choices.regime || choices.tarif || choices.code2 || choices.escompte ||
                     choices.remise || choices.compte || choices.code1 || choices.historique ||
                     choices.option || choices.modeles || choices.ttc || dialog.autoLiquidation;
    // Members are counted only when something changed. The cast is there because the record
    // accessor takes a writable buffer; only the family's code is read.
    if (any && tx::parties::CustomerFamilyMembers(
                   tx::rec::FamCli(const_cast<unsigned char*>(record)).CodeFam()) > 0)
        dialog.DoModal();
}

IMPLEMENT_DYNCREATE(CFamilleFournView, tx::parties::FamilyCard)

CFamilleFournView::CFamilleFournView()
    : FamilyCard(4336, tx::parties::kSupplierFamiliesRight, 10065, 10066,
                 tx::rec::FamilleFourn::kRacineCompteOffset,
                 tx::parties::PartyStats::SupplierFamily, tx::parties::kSupplierFamilyDeclaration) {
}

std::unique_ptr<tx::parties::FamilyPage> CFamilleFournView::MakePage() {
    return std::make_unique<tx::parties::CFamFrnComptes>(*this);
}

// Works as for customers, but follows two settings only: the 16 bytes of the account root and the
// tax regime. Other changes to a supplier family are saved without any offer.
void CFamilleFournView::OfferPropagation(const std::vector<unsigned char>& before) {
    const unsigned char* record = GetRecordBuffer();
    tx::parties::CModifParamsFourn dialog(record, this);
    dialog.account = tx::parties::FamilySettingDiffers(
        before, record, tx::rec::FamilleFourn::kRacineCompteOffset, 16);
    dialog.type = tx::parties::FamilySettingDiffers(before, record,
                                                    tx::rec::FamilleFourn::kRegimeTaxeOffset, 1);
    // With neither setting changed the members are not counted, and a family without members opens
    // no dialog.
    if ((dialog.account || dialog.type) &&
        tx::parties::SupplierFamilyMembers(
            tx::rec::FamilleFourn(const_cast<unsigned char*>(record)).CodeFam()) > 0)
        dialog.DoModal();
}
