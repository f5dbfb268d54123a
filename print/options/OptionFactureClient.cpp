/*
 * Adds an invoice date filter to the customer ranges. OnInitDialog reads the switch and its two
 * dates from the settings and binds the controls to them, a click on the switch greys or enables
 * the period, and confirmation writes everything back under the same key. InvoicePeriod gives the
 * result to the caller.
 */
#include "print/options/OptionFactureClient.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "print/options/OptionPeriode.h"
#include "resources/StringIds.h"

BEGIN_MESSAGE_MAP(COptionFactureClient, COptionClient)
ON_BN_CLICKED(IDC_INVOICE_FILTER, OnInvoiceFilter)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyInvoiceFilter)
END_MESSAGE_MAP()

namespace {
constexpr const char* kInvoiceFilterValue = "Filtre Date";
} // namespace

Chaine COptionFactureClient::KeyName() const {
    return tx::core::ResourceText(tx::res::ids::kSelectionDateFacturation);
}

std::optional<std::pair<sDate, sDate>> COptionFactureClient::InvoicePeriod() const {
    if (!m_filterOn)
        return std::nullopt;
    return std::pair{m_start, m_end};
}

void COptionFactureClient::DoDataExchange(CDataExchange* pDX) {
    COptionClient::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_INVOICE_FILTER, m_filter);
    DDX_Control(pDX, IDC_PERIOD, m_periodCombo);
    DDX_Control(pDX, IDC_START, m_startEdit);
    DDX_Control(pDX, IDC_END, m_endEdit);
}

BOOL COptionFactureClient::OnInitDialog() {
    COptionClient::OnInitDialog();
    const Chaine key = KeyName();
    // Kept as text: only "0", also the default when nothing was kept, means off.
    m_filterOn = ERegValue(ERegKey(kRegAppUser, key), kInvoiceFilterValue).Get("0") != "0";
    m_filter.SetCheck(m_filterOn ? 1 : 0);
    // Dates never kept are today's.
    sDate today;
    today.Today();
    if (!EComboDefaultDate::ReadSavedDate(key,
                                          "Date D\xE9"
                                          "but",
                                          m_start))
        m_start = today;
    if (!EComboDefaultDate::ReadSavedDate(key, "Date Fin", m_end))
        m_end = today;
    // The controls get the addresses of m_start and m_end, so both need their values first.
    BindPeriodControls(m_startEdit, m_endEdit, m_periodCombo, &m_start, &m_end, key, false);
    // Greys the period at once when the kept switch is off; it reads the box, which is therefore
    // set above.
    OnInvoiceFilter();
    return TRUE;
}

void COptionFactureClient::OnInvoiceFilter() {
    m_filterOn = m_filter.GetCheck() != 0;
    for (CWnd* control : {static_cast<CWnd*>(&m_periodCombo), static_cast<CWnd*>(&m_startEdit),
                          static_cast<CWnd*>(&m_endEdit)})
        control->EnableWindow(m_filterOn);
}

LRESULT COptionFactureClient::OnApplyInvoiceFilter(WPARAM wParam, LPARAM lParam) {
    // The map entry for this message replaces the base page's, so its work is called by hand.
    OnApplyOptions(wParam, lParam);
    m_filterOn = m_filter.GetCheck() != 0;
    m_periodCombo.SaveSettings();
    ERegValue(ERegKey(kRegAppUser, KeyName()), kInvoiceFilterValue)
        .Set(Chaine(m_filterOn ? "1" : "0"));
    return 0;
}
