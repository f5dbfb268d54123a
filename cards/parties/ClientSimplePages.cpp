/*
 * Keeps the two pages in step with the card's record buffer, of which neither page holds a copy.
 * Plain edits, check boxes and lookups are bound to dictionary variables once, in OnInitDialog,
 * whereas radio buttons, drop-downs and labels are filled by hand from the record. The handlers of
 * those hand-filled choices write into the buffer through tx::rec::Client, then relay
 * kMsgFieldModified so that the card hears of the change. In the other direction, OnSetActive and
 * Reload show the record again through ShowChoices on one page and ShowClassification on the
 * other.
 */
#include "cards/parties/ClientSimplePages.h"

#include "cards/parties/CardLinks.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/PartyChoices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Representant.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/EDate.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CStatut.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"

#include <QComboBox>
#include <algorithm>

using tx::documents::kFacture;

namespace tx::parties {

namespace {

// The two levies (27573, 27574) and the two bases (25582, 25583) must keep consecutive numbers,
// because the message map takes each pair as one range.
enum : UINT {
    kNational = 26719,
    kEuropean = 26983,
    kInternational = 26720,
    kExempt = 25884,
    kWasteLevy = 27573,
    kFurnitureLevy = 27574,
    kVatNumber = 26800,
    kExcludingTax = 25582,
    kIncludingTax = 25583,
    kReverseCharge = 28357,
    kDiscountLink = 26528,
    kDiscountCode = 26865,
    kSolvencyLinks = 27320,
    kCopies = 26736,
    kCopiesSpin = 26782,
    kPriceList = 26739,
    kCurrency = 25506,
    kWarehouse = 26241,
    kWarehouseGroup = 28073,
};
enum : UINT {
    kTheoreticalStatus = 26457,
    kRealStatus = 26236,
    kLastPieceNumber = 26309,
    kLastPieceDate = 26328,
    kLastChange = 25703,
    kCustomerRelations = 26464,
    kWebAccount = 26521,
    kActivity = 26078,
    kActivityLabel = 26156,
};
// The birthday's day, month and year, each with its spin and its bounds (0: the current year).
struct BirthdayPart {
    UINT edit, spin;
    uint32_t variable;
    int lowest, highest;
};
// Day and month go down to 0 so that a birthday can be blank: the card's CheckBirthday takes 0/0/0
// as no birthday.
constexpr BirthdayPart kBirthday[] = {
    {26693, 25709, 25470, 0, 31}, {26694, 25710, 25471, 0, 12}, {26695, 25711, 25472, 1900, 0}};
// Opening a sales document from a card takes its right; the last one kept is an invoice.
constexpr int kSalesPieceRight = 169;
// The label and the edit of the additional discount.
constexpr UINT kAdditionalDiscount[] = {27041, 26738};
constexpr int kMostPrintedCopies = 99;

// The link buttons of the page, each with the lookup beside it, its record variable and the
// table whose card it opens.
struct CodeLink {
    UINT link, lookup;
    uint32_t variable, table;
};
constexpr CodeLink kCodeLinks[] = {
    {kDiscountLink, kDiscountCode, 14016, tx::rec::Remise::kTable},
    {26532, 26982, 2416, tx::rec::Representant::kTable},
    {26531, 26863, 1210, tx::rec::FraisPort::kTable},
    {26529, 26869, 16695, tx::rec::GrilleTarifs::kTable},
};

} // namespace

// The regimes use ranges of a single id because a range handler receives the id of the button,
// which ON_BN_CLICKED does not pass on. OnRegime needs that id to know which regime to write.
BEGIN_MESSAGE_MAP(CCliVente, ClientPage)
ON_COMMAND_RANGE(kInternational, kInternational, OnRegime)
ON_COMMAND_RANGE(kNational, kNational, OnRegime)
ON_COMMAND_RANGE(kEuropean, kEuropean, OnRegime)
ON_COMMAND_RANGE(kExempt, kExempt, OnRegime)
ON_COMMAND_RANGE(kWasteLevy, kFurnitureLevy, OnLevy)
ON_COMMAND_RANGE(kExcludingTax, kIncludingTax, OnBasis)
ON_BN_CLICKED(kSolvencyLinks, OnSolvencyLinks)
ON_CBN_SELCHANGE(kCurrency, OnCurrencyChosen)
ON_CBN_SELCHANGE(kWarehouse, OnWarehouseChosen)
END_MESSAGE_MAP()

void CCliVente::DoDataExchange(CDataExchange* pDX) {
    ClientPage::DoDataExchange(pDX);
    // MFC runs this exchange from the base OnInitDialog, so the spin is attached by the time
    // CCliVente::OnInitDialog pairs it with the copies edit.
    DDX_Control(pDX, kCopiesSpin, m_copiesSpin);
}

BOOL CCliVente::OnInitDialog() {
    ClientPage::OnInitDialog();
    // Two choices of their own: the VAT regime and the basis of the discounts.
    GroupRadios(*this, {kNational, kEuropean, kInternational, kExempt});
    GroupRadios(*this, {kExcludingTax, kIncludingTax});
    // A row whose lookup cannot be made is skipped. The others are handed to m_controls, which
    // owns them for as long as the page lives.
    for (const CodeLink& code : kCodeLinks)
        if (auto lookup = MakeCardLink(*this, Dico(), m_card.GetRecordBuffer(), code.link,
                                       code.lookup, code.variable, code.table))
            m_controls.push_back(std::move(lookup));
    BindRecordEdit(kVatNumber, 1209);
    BindRecordEdit(26737, 1213);
    BindRecordEdit(26740, 26678);
    // The edit has to exist first, since the spin is paired with its widget; without it the spin
    // is left unpaired and without a range.
    if (PageEdit* copies = BindRecordEdit(kCopies, 1216)) {
        tx::ui::SetSpinBuddy(m_copiesSpin.GetWidget(), copies->GetWidget());
        m_copiesSpin.SetRange(0, kMostPrintedCopies);
    }
    BindRecordCheck(kReverseCharge, 31045);
    // The price list is stored as its position in this drop-down: choosing the third entry writes
    // 2, and ShowChoices selects entry 2 again from the record. The order given by FillComboTarifs
    // is therefore part of what the record means. Qt emits `activated` for a choice of the user
    // and not for setCurrentIndex, so this handler needs no test of m_showing.
    if (QComboBox* lists = FormCombo(*this, kPriceList); lists && AppTables::Get().societe) {
        ChoiceList names;
        AppTables::Get().societe->FillComboTarifs(names);
        FillFormCombo(*lists, names);
        QObject::connect(lists, &QComboBox::activated, lists, [this](int index) {
            tx::rec::Client(m_card.GetRecordBuffer()).SetNumTarif(uint8_t(index));
            RelayToCard(tx::windows::kMsgFieldModified, kPriceList, 0);
        });
    }
    // A single warehouse leaves nothing to choose.
    if (!AppTables::Get().PlusieursDepots())
        for (UINT id : {kWarehouse, kWarehouseGroup})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
    ShowChoices();
    return TRUE;
}

// These choices are not bound controls, so they are read from the record again each time the page
// comes to the front.
BOOL CCliVente::OnSetActive() {
    ShowChoices();
    return ClientPage::OnSetActive();
}

void CCliVente::Reload() {
    ClientPage::Reload();
    ShowChoices();
}

void CCliVente::EnableAdditionalDiscount(bool excludingTax) {
    for (UINT id : kAdditionalDiscount)
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(excludingTax);
}

void CCliVente::ShowChoices() {
    // The card reloads its pages whether or not they have been opened, so the page may have no
    // window yet.
    if (!IsWindow() || !m_card.GetRecordBuffer())
        return;
    const tx::rec::Client record(m_card.GetRecordBuffer());
    // Raised while the drop-downs are set from the record. OnCurrencyChosen and OnWarehouseChosen
    // return at once when they see it, so showing a customer does not mark it as modified.
    m_showing = true;
    if (QComboBox* lists = FormCombo(*this, kPriceList))
        lists->setCurrentIndex(record.NumTarif());
    ShowCurrencies(*this, kCurrency, record.CodeDevise());
    ShowWarehouses(*this, kWarehouse, record.CodeDepot());
    m_showing = false;
    // Regimes 0, 1 and 2 each have their own radio button; all other values fall under the exempt
    // one. The levies are coded in the same number: 3 is exempt without levy, 4 with the waste
    // levy, 5 with the furniture levy and 6 with both. A regime of 6 thus checks kExempt and both
    // boxes, while a regime of 1 checks kEuropean and leaves both boxes unchecked and disabled.
    const uint8_t regime = record.RegimeTaxe();
    const UINT radio = regime == 0   ? kNational
                       : regime == 1 ? kEuropean
                       : regime == 2 ? kInternational
                                     : kExempt;
    for (UINT id : {kNational, kEuropean, kInternational, kExempt})
        CheckButton(id, id == radio);
    CheckButton(kWasteLevy, regime == 4 || regime == 6);
    CheckButton(kFurnitureLevy, regime == 5 || regime == 6);
    for (UINT id : {kWasteLevy, kFurnitureLevy})
        if (CWnd* box = GetDlgItem(id))
            box->EnableWindow(radio == kExempt);
    CheckOne({kExcludingTax, kIncludingTax}, record.FactureTTC() ? kIncludingTax : kExcludingTax);
    EnableAdditionalDiscount(!record.FactureTTC());
}

// The inverse of the decoding in ShowChoices, so the two must change together. It reads the boxes
// and not the record: waste alone gives 4, furniture alone 5, both 6, neither 3.
void CCliVente::RegimeFromLevies() {
    const bool waste = IsButtonChecked(kWasteLevy), furniture = IsButtonChecked(kFurnitureLevy);
    tx::rec::Client(m_card.GetRecordBuffer())
        .SetRegimeTaxe(waste && furniture ? 6
                       : waste            ? 4
                       : furniture        ? 5
                                          : 3);
}

// Leaving the exempt regime disables the levy boxes but keeps their ticks. With the waste box
// ticked, choosing national writes 0, and going straight back to exempt writes 4 again. The ticks
// are lost once ShowChoices runs, as it sets them from the regime.
void CCliVente::OnRegime(UINT id) {
    tx::rec::Client record(m_card.GetRecordBuffer());
    if (id == kExempt)
        RegimeFromLevies();
    else
        record.SetRegimeTaxe(id == kNational ? 0 : id == kEuropean ? 1 : 2);
    for (UINT box : {kWasteLevy, kFurnitureLevy})
        if (CWnd* control = GetDlgItem(box))
            control->EnableWindow(id == kExempt);
    RelayToCard(tx::windows::kMsgFieldModified, id, 0);
}

// The boxes are enabled under the exempt regime alone, so the new regime can be worked out from
// them without looking at the radio buttons.
void CCliVente::OnLevy(UINT id) {
    RegimeFromLevies();
    RelayToCard(tx::windows::kMsgFieldModified, id, 0);
}

void CCliVente::OnSolvencyLinks() {
    if (CWnd* button = GetDlgItem(int(kSolvencyLinks)))
        m_card.ShowLinks(*button, tx::windows::LinkKind::Solvency);
}

void CCliVente::OnBasis(UINT id) {
    tx::rec::Client(m_card.GetRecordBuffer()).SetFactureTTC(id == kIncludingTax ? 1 : 0);
    // The handler sets the enabled state itself, because ShowChoices does not run after a click.
    EnableAdditionalDiscount(id == kExcludingTax);
    RelayToCard(tx::windows::kMsgFieldModified, id, 0);
}

void CCliVente::OnCurrencyChosen() {
    CDevises currency;
    if (m_showing || !ChosenCurrency(*this, kCurrency, currency))
        return;
    // The currency is written and the card told before the warning appears, so the choice stands
    // whatever the warning says.
    tx::rec::Client(m_card.GetRecordBuffer()).SetCodeDevise(std::string(currency.Rec().Code()));
    RelayToCard(tx::windows::kMsgFieldModified, kCurrency, 0);
    // A legacy euro-zone currency is kept, with a warning.
    currency.CheckDeviseEuro(this);
}

void CCliVente::OnWarehouseChosen() {
    // Choosing the warehouse the record already has changes nothing and does not put the card in
    // edit mode.
    const std::optional<std::string> code = ChosenWarehouse(*this, kWarehouse);
    tx::rec::Client customer(m_card.GetRecordBuffer());
    if (m_showing || !code || *code == customer.CodeDepot())
        return;
    customer.SetCodeDepot(*code);
    RelayToCard(tx::windows::kMsgFieldModified, kWarehouse, 0);
}

LRESULT CCliVente::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The base class goes first and its result is what the caller gets, whatever is done to the
    // record afterwards.
    const LRESULT result = ClientPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == kVatNumber) {
        // The VAT number is kept without blanks.
        tx::rec::Client record(m_card.GetRecordBuffer());
        std::string number(record.NumTVAIntra());
        // std::remove moves the kept characters to the front and returns their new end: "FR 12 34"
        // becomes "FR1234" once the tail is erased. When that end is the old one there was no
        // blank, and both the write and the redisplay of the page's controls are skipped, which
        // matters as this can run at each key.
        const auto end = std::remove(number.begin(), number.end(), ' ');
        if (end != number.end()) {
            number.erase(end, number.end());
            record.SetNumTVAIntra(number);
            Redisplay();
        }
    }
    return result;
}

// The number and the date of the last document are two buttons for the same action.
BEGIN_MESSAGE_MAP(CCliDivers, ClientPage)
ON_BN_CLICKED(kLastPieceNumber, OnShowPiece)
ON_BN_CLICKED(kLastPieceDate, OnShowPiece)
END_MESSAGE_MAP()

void CCliDivers::DoDataExchange(CDataExchange* pDX) {
    ClientPage::DoDataExchange(pDX);
    for (size_t i = 0; i < std::size(kBirthday); ++i)
        DDX_Control(pDX, kBirthday[i].spin, m_birthdaySpins[i]);
}

BOOL CCliDivers::OnInitDialog() {
    ClientPage::OnInitDialog();
    BindRecordEdit(28269, 26945);
    // Customer relations: the customer's documents and actions are kept in its history.
    BindRecordCheck(kCustomerRelations, 31037);
    BindRecordCheck(kWebAccount, 16535);
    PlaceLookup(*this, m_controls, kActivity, Dico(), 14106, m_card.GetRecordBuffer(),
                tx::rec::NAF::kTable);
    EDate today;
    today.Today();
    // A part whose edit is missing keeps its spin unpaired, without stopping the others. The upper
    // bound of the year is the year in which the page was built.
    for (size_t i = 0; i < std::size(kBirthday); ++i)
        if (PageEdit* part = BindRecordEdit(kBirthday[i].edit, kBirthday[i].variable)) {
            tx::ui::SetSpinBuddy(m_birthdaySpins[i].GetWidget(), part->GetWidget());
            m_birthdaySpins[i].SetRange(kBirthday[i].lowest,
                                        kBirthday[i].highest ? kBirthday[i].highest : today.year);
        }
    const ModeStatuts statuses = ModeStatuts::Societe();
    if (QComboBox* real = FormCombo(*this, kRealStatus)) {
        ChoiceList list;
        for (const CStatut::Entree& entry : CStatut().EntreesECombo(statuses, false))
            list.AddItem(entry.libelle, entry.valeur);
        FillFormCombo(*real, list);
        // Unlike the price list, a status is stored by the value held in the item's data, not by
        // its position, so the entries can be reordered without touching the records.
        QObject::connect(real, &QComboBox::activated, real, [this, real](int index) {
            if (index < 0)
                return;
            tx::rec::Client(m_card.GetRecordBuffer())
                .SetStatut(int16_t(real->itemData(index).toInt()));
            RelayToCard(tx::windows::kMsgFieldModified, kRealStatus, 0);
        });
    }
    // Without statuses in the dossier there is none to show or choose.
    for (UINT id : {kTheoreticalStatus, kRealStatus})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(statuses.mode != 0);
    ShowClassification();
    return TRUE;
}

BOOL CCliDivers::OnSetActive() {
    ShowClassification();
    return ClientPage::OnSetActive();
}

void CCliDivers::Reload() {
    ClientPage::Reload();
    ShowClassification();
}

LRESULT CCliDivers::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ClientPage::RelayToCardView(wParam, lParam);
    // The label is not bound to the record, so it is looked up again whenever the activity code
    // changes.
    if (UINT(wParam) == kActivity)
        ShowActivityLabel(*this, kActivityLabel,
                          tx::rec::Client(m_card.GetRecordBuffer()).CodeNAF());
    return result;
}

void CCliDivers::ShowClassification() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || record == nullptr)
        return;
    const tx::rec::Client customer(record);
    if (CWnd* theoretical = GetDlgItem(int(kTheoreticalStatus))) {
        // The text is chosen in three steps: 0 shows the "none" text, a value found in the status
        // table shows that row's label, and any other value falls back on LibelleStatutFixe.
        const uint16_t value = uint16_t(customer.StatutStrategie());
        CStatut statuses;
        theoretical->SetWindowText((value == 0 ? tx::core::ResourceText(tx::res::ids::kEtatAucun)
                                    : statuses.GetEqual(0, &value, int(sizeof value)) >= 0
                                        ? Chaine(std::string(statuses.Rec().Libelle()).c_str())
                                        : LibelleStatutFixe(value))
                                       .c_str());
    }
    if (QComboBox* real = FormCombo(*this, kRealStatus)) {
        // A status absent from the list gives -1 from findData, which leaves the drop-down with
        // nothing selected; the record keeps its value.
        const QSignalBlocker quiet(real);
        real->setCurrentIndex(real->findData(int(customer.Statut())));
    }
    ShowLastPiece(*this, kLastPieceNumber, kLastPieceDate, LastInvoice(),
                  customer.DateDerniereFacture());
    ShowDate(*this, kLastChange, customer.DateModif());
    ShowActivityLabel(*this, kActivityLabel, customer.CodeNAF());
}

// Both the display and OnShowPiece take their key from here, so the document opened is the one
// shown.
sPieceKey CCliDivers::LastInvoice() const {
    const tx::rec::Client customer(m_card.GetRecordBuffer());
    sPieceKey key;
    key.type = kFacture;
    key.SetPrefixe(customer.PrefixeDerniereFacture());
    key.numero = int32_t(customer.NumDerniereFacture());
    return key;
}

void CCliDivers::OnShowPiece() {
    OpenLastPiece(*this, kSalesPieceRight, LastInvoice());
}

} // namespace tx::parties
