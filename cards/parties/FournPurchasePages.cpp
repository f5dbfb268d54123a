// The supplier card's purchase, information and miscellaneous pages.
#include "cards/parties/FournPages.h"
#include "cards/parties/FournView.h"
#include "cards/parties/PartyChoices.h"
#include "cards/parties/ReferenceCard.h"
#include "core/FieldText.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Representant.h"
#include "dossier/PieceKinds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/PieceKey.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"

#include <QComboBox>
#include <algorithm>

using tx::documents::kFactureFournisseur;

namespace tx::parties {

namespace {

using tx::rec::Fourn;

// The trade radios take consecutive ids, with the unnamed 25504 in the middle, and the stored tax
// regime is the distance from kFrnNational: a click on 25504 stores 1, and a stored 2 checks
// 25505. Renumbering one of them changes what is written to the record.
enum : UINT {
    kFrnNational = 25503,
    kFrnInternational = 25505,
    kFrnCurrency = 25506,
    kFrnExcludingTax = 25582,
    kFrnIncludingTax = 25583,
    kFrnWarehouse = 26241,
    kFrnWarehouseGroup = 28073,
    kFrnSolvency = 27320,
    kFrnState = 26236,
    kFrnActivity = 26078,
    kFrnActivityLabel = 26156,
    kFrnInvoiceNumber = 26309,
    kFrnInvoiceDate = 26328,
    kFrnLastChange = 25703,
};
// The controls of the additional discount, usable on prices excluding tax only.
constexpr UINT kFrnAdditionalDiscount[] = {25789, 28097, 28098};
constexpr int kFrnInvoiceRight = 170;

} // namespace

BEGIN_MESSAGE_MAP(CFrnAchat, FournPage)
ON_COMMAND_RANGE(kFrnNational, kFrnInternational, OnTradeType)
ON_COMMAND_RANGE(kFrnExcludingTax, kFrnIncludingTax, OnBasis)
ON_CBN_SELCHANGE(kFrnCurrency, OnCurrencyChosen)
ON_CBN_SELCHANGE(kFrnWarehouse, OnWarehouseChosen)
ON_BN_CLICKED(kFrnSolvency, OnSolvencyLinks)
END_MESSAGE_MAP()

CFrnAchat::~CFrnAchat() = default;

// The edits, the check box and the lookups are tied to record fields here. The radios and the two
// combos are not: ShowChoices fills them from the record, through the closing Reload, and their
// own handlers write back.
BOOL CFrnAchat::OnInitDialog() {
    FournPage::OnInitDialog();
    BindRecordEdit(26800, 1446);
    BindRecordEdit(25497, 7433);
    BindRecordEdit(25507, 1450);
    BindRecordEdit(25789, 1449);
    BindRecordEdit(25508, 1453);
    BindRecordCheck(27574, 28000);
    unsigned char* record = m_card.GetRecordBuffer();
    PlaceLookup(*this, m_controls, 28338, Dico(), 2417, record, tx::rec::Representant::kTable);
    PlaceLookup(*this, m_controls, 26141, Dico(), 1447, record, tx::rec::FraisPort::kTable);
    GroupRadios(*this, {kFrnNational, 25504, kFrnInternational});
    GroupRadios(*this, {kFrnExcludingTax, kFrnIncludingTax});
    // A single warehouse leaves nothing to choose.
    if (!AppTables::Get().PlusieursDepots())
        for (UINT id : {kFrnWarehouse, kFrnWarehouseGroup})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
    Reload();
    return TRUE;
}

// The choices are read from the record again at each activation, so a value changed elsewhere on
// the card while another page was in front shows here.
BOOL CFrnAchat::OnSetActive() {
    ShowChoices();
    return FournPage::OnSetActive();
}

void CFrnAchat::Reload() {
    FournPage::Reload();
    ShowChoices();
}

// Does nothing before the page has its window or while the card has no record, so Reload can be
// called at any time; OnInitDialog shows the choices once the window exists.
void CFrnAchat::ShowChoices() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || !record)
        return;
    // While this is raised, the currency and warehouse handlers return at once and the radio
    // handlers do not report a change. Without it, filling the combos could mark an untouched
    // supplier as modified.
    m_showing = true;
    const Fourn supplier(record);
    const uint8_t trade = supplier.RegimeTaxe();
    // A regime above 2 is shown as international: a stored 5 gives 25503 + 2 = 25505. The record
    // keeps its 5 until a radio is clicked.
    CheckOne({kFrnNational, 25504, kFrnInternational},
             UINT(kFrnNational + std::min<int>(trade, 2)));
    const bool taxIncluded = supplier.FactureTTC() != 0;
    CheckOne({kFrnExcludingTax, kFrnIncludingTax},
             taxIncluded ? kFrnIncludingTax : kFrnExcludingTax);
    for (UINT id : kFrnAdditionalDiscount)
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!taxIncluded);
    ShowCurrencies(*this, kFrnCurrency, supplier.CodeDevise());
    ShowWarehouses(*this, kFrnWarehouse, supplier.CodeDepot());
    m_showing = false;
}

void CFrnAchat::OnTradeType(UINT id) {
    Fourn(m_card.GetRecordBuffer()).SetRegimeTaxe(uint8_t(id - kFrnNational));
    if (!m_showing)
        RelayToCard(tx::windows::kMsgFieldModified, id, 0);
}

// Applies the same rule to the additional discount as ShowChoices, at once, so its controls follow
// the click without waiting for the page to be shown again.
void CFrnAchat::OnBasis(UINT id) {
    const bool taxIncluded = id == kFrnIncludingTax;
    Fourn(m_card.GetRecordBuffer()).SetFactureTTC(taxIncluded ? 1 : 0);
    for (UINT control : kFrnAdditionalDiscount)
        if (CWnd* window = GetDlgItem(int(control)))
            window->EnableWindow(!taxIncluded);
    if (!m_showing)
        RelayToCard(tx::windows::kMsgFieldModified, id, 0);
}

void CFrnAchat::OnSolvencyLinks() {
    if (CWnd* button = GetDlgItem(int(kFrnSolvency)))
        m_card.ShowLinks(*button, tx::windows::LinkKind::Solvency);
}

// The new code is in the record before the card is told, since the card reads the record when it
// handles the message. The euro check comes last and does not undo the choice.
void CFrnAchat::OnCurrencyChosen() {
    CDevises currency;
    if (m_showing || !ChosenCurrency(*this, kFrnCurrency, currency))
        return;
    Fourn(m_card.GetRecordBuffer()).SetCodeDevise(std::string(currency.Rec().Code()));
    RelayToCard(tx::windows::kMsgFieldModified, kFrnCurrency, 0);
    // A legacy euro-zone currency is kept, with a warning.
    currency.CheckDeviseEuro(this);
}

// Picking the warehouse the supplier already has changes nothing and does not mark the card as
// modified; neither does a selection that yields no code.
void CFrnAchat::OnWarehouseChosen() {
    const std::optional<std::string> code = ChosenWarehouse(*this, kFrnWarehouse);
    Fourn supplier(m_card.GetRecordBuffer());
    if (m_showing || !code || *code == supplier.CodeDepot())
        return;
    supplier.SetCodeDepot(*code);
    RelayToCard(tx::windows::kMsgFieldModified, kFrnWarehouse, 0);
}

BEGIN_MESSAGE_MAP(CFrnDivers, FournPage)
ON_CBN_SELCHANGE(kFrnState, OnStateChosen)
ON_BN_CLICKED(kFrnInvoiceNumber, OnShowInvoice)
ON_BN_CLICKED(kFrnInvoiceDate, OnShowInvoice)
END_MESSAGE_MAP()

BOOL CFrnDivers::OnInitDialog() {
    FournPage::OnInitDialog();
    BindRecordEdit(28269, 26950);
    PlaceLookup(*this, m_controls, kFrnActivity, Dico(), 14107, m_card.GetRecordBuffer(),
                tx::rec::NAF::kTable);
    // The list must be filled before Reload, which picks the entry by its data value and would
    // find none in an empty combo.
    if (QComboBox* states = FormCombo(*this, kFrnState)) {
        ChoiceList list;
        FillComboEtatFourn(list, false, 0);
        FillFormCombo(*states, list);
    }
    Reload();
    return TRUE;
}

// The whole page is reloaded at each activation, since its invoice, dates and activity label are
// plain displays of the record.
BOOL CFrnDivers::OnSetActive() {
    Reload();
    return FournPage::OnSetActive();
}

void CFrnDivers::Reload() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || !record)
        return;
    FournPage::Reload();
    const Fourn supplier(record);
    ShowLastPiece(*this, kFrnInvoiceNumber, kFrnInvoiceDate, LastInvoice(),
                  supplier.DateDerniereFacture());
    ShowDate(*this, kFrnLastChange, supplier.DateModif());
    ShowActivityLabel(*this, kFrnActivityLabel, supplier.CodeNAF());
    if (QComboBox* states = FormCombo(*this, kFrnState)) {
        // Setting the index would otherwise emit the combo's change signals, and showing a record
        // could pass for a choice by the user. A state other than 1 selects entry 0, so a stored 3
        // is shown as 0 and stays 3 in the record until a choice is made.
        const QSignalBlocker quiet(states);
        states->setCurrentIndex(states->findData(supplier.Etat() == 1 ? 1 : 0));
    }
}

// The label is refreshed after the base has relayed the message, and for the activity lookup
// alone; other controls leave it as it is.
LRESULT CFrnDivers::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = FournPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == kFrnActivity)
        ShowActivityLabel(*this, kFrnActivityLabel, Fourn(m_card.GetRecordBuffer()).CodeNAF());
    return result;
}

// An index below 0 means that no entry is selected, and the stored state is then left alone.
// Otherwise 0 or 1 is written, before the card is told.
void CFrnDivers::OnStateChosen() {
    QComboBox* states = FormCombo(*this, kFrnState);
    if (!states || states->currentIndex() < 0)
        return;
    Fourn(m_card.GetRecordBuffer()).SetEtat(int16_t(states->currentData().toInt() == 1 ? 1 : 0));
    RelayToCard(tx::windows::kMsgFieldModified, kFrnState, 0);
}

// Builds the key from the type, prefix and number held in the supplier record, without reading the
// invoice itself. Reload uses it for the display and OnShowInvoice for opening, so both point to
// the same piece.
sPieceKey CFrnDivers::LastInvoice() const {
    const Fourn supplier(m_card.GetRecordBuffer());
    sPieceKey key;
    key.type = kFactureFournisseur;
    key.SetPrefixe(supplier.PrefixeDerniereFacture());
    key.numero = int32_t(supplier.NumDerniereFacture());
    return key;
}

// Reached from both the number and the date. The key is built again at the click, so it follows
// the record currently on the card.
void CFrnDivers::OnShowInvoice() {
    OpenLastPiece(*this, kFrnInvoiceRight, LastInvoice());
}

} // namespace tx::parties
