// "Clients" of the customers list: the customers' ranges (codes, company names, postcodes,
// representatives, families, classification), and the switch that keeps only the
// customers invoiced within a period ("Activer le filtre par date de facture"), with the period
// combo and its two dates. The switch and the period are kept under the page's settings key
// ("Sélection de la date de facturation").
#pragma once

#include "env/Date.h"
#include "print/options/SelectionPages.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

#include <optional>
#include <utility>

class COptionFactureClient : public COptionClient {
public:
    static constexpr UINT kTemplate = 9196;
    enum : UINT {
        IDC_INVOICE_FILTER = 28395,
        IDC_PERIOD = 25379,
        IDC_START = 25265,
        IDC_END = 25267
    };
    COptionFactureClient() : COptionClient(kTemplate) {}

    // The invoice dates chosen; none when the switch is off.
    std::optional<std::pair<sDate, sDate>> InvoicePeriod() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnInvoiceFilter();
    LRESULT OnApplyInvoiceFilter(WPARAM wParam, LPARAM lParam);
    Chaine KeyName() const;
    DECLARE_MESSAGE_MAP()

    CButton m_filter;
    CDateEdit m_startEdit, m_endEdit;
    EComboDefaultDate m_periodCombo;
    sDate m_start{}, m_end{};
    bool m_filterOn = false;
};
