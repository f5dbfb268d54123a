#include "cards/parties/ClientSimplePages.h"

#include "cards/parties/CardLinks.h"
#include "cards/parties/ClientView.h"
#include "dictionary/rec/Client.h"
#include "windows/CardView.h"

#include <algorithm>

namespace tx::parties {

namespace {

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
};

} // namespace

BEGIN_MESSAGE_MAP(CCliVente, ClientPage)
ON_COMMAND_RANGE(kInternational, kInternational, OnRegime)
ON_COMMAND_RANGE(kNational, kNational, OnRegime)
ON_COMMAND_RANGE(kEuropean, kEuropean, OnRegime)
ON_COMMAND_RANGE(kExempt, kExempt, OnRegime)
ON_COMMAND_RANGE(kWasteLevy, kFurnitureLevy, OnLevy)
ON_COMMAND_RANGE(kExcludingTax, kIncludingTax, OnBasis)
ON_BN_CLICKED(kSolvencyLinks, OnSolvencyLinks)
END_MESSAGE_MAP()

BOOL CCliVente::OnInitDialog() {
    ClientPage::OnInitDialog();
    if (auto discounts = MakeDiscountLink(*this, Dico(), m_card.GetRecordBuffer(), kDiscountLink,
                                          kDiscountCode, 14016))
        m_controls.push_back(std::move(discounts));
    BindRecordEdit(kVatNumber, 1209);
    BindRecordEdit(26737, 1213);
    BindRecordEdit(26740, 26678);
    BindRecordEdit(26736, 1216);
    BindRecordCheck(kReverseCharge, 31045);
    ShowRegime();
    return TRUE;
}

BOOL CCliVente::OnSetActive() {
    ShowRegime();
    return ClientPage::OnSetActive();
}

void CCliVente::Reload() {
    ClientPage::Reload();
    ShowRegime();
}

void CCliVente::ShowRegime() {
    if (!IsWindow() || !m_card.GetRecordBuffer())
        return;
    const tx::rec::Client record(m_card.GetRecordBuffer());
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
}

void CCliVente::RegimeFromLevies() {
    const bool waste = IsButtonChecked(kWasteLevy), furniture = IsButtonChecked(kFurnitureLevy);
    tx::rec::Client(m_card.GetRecordBuffer())
        .SetRegimeTaxe(waste && furniture ? 6
                       : waste            ? 4
                       : furniture        ? 5
                                          : 3);
}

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
    RelayToCard(tx::windows::kMsgFieldModified, id, 0);
}

LRESULT CCliVente::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = ClientPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == kVatNumber) {
        // The VAT number is kept without blanks.
        tx::rec::Client record(m_card.GetRecordBuffer());
        std::string number(record.NumTVAIntra());
        const auto end = std::remove(number.begin(), number.end(), ' ');
        if (end != number.end()) {
            number.erase(end, number.end());
            record.SetNumTVAIntra(number);
            Redisplay();
        }
    }
    return result;
}

BOOL CCliDivers::OnInitDialog() {
    ClientPage::OnInitDialog();
    BindRecordEdit(28269, 26945);
    BindRecordEdit(26693, 25470);
    BindRecordEdit(26694, 25471);
    BindRecordEdit(26695, 25472);
    return TRUE;
}

} // namespace tx::parties
