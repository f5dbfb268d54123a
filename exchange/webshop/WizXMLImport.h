// The order download's one-page wizard: the period of the orders, which of their dates the
// period applies to, the warehouse of the orders, and a link to the shop account's settings.
// Finish asks for confirmation.
#pragma once

#include "exchange/webshop/WizBoutique.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CWizPropertyPage.h"

class CWizXMLImport;

class CWizXMLImport1 : public CWizPropertyPage {
public:
    static constexpr UINT kTemplate = 4414;
    enum : UINT {
        kParametres = 27320,
        kPeriode = 25379,
        kDu = 25265,
        kAu = 25267,
        kFiltre = 26507,
        kGroupeDepot = CWizChoixDepot::kGroupe,
        kDepot = CWizChoixDepot::kCombo,
    };

    explicit CWizXMLImport1(CWizXMLImport& sheet);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CWizXMLImport& m_sheet;
    EComboDefaultDate m_periode;
    CDateEdit m_du, m_au;
    CComboBox m_filtre;
    CWizChoixDepot m_depot;
};

class CWizXMLImport : public CPropertySheet {
public:
    // Titled with the shop's address.
    explicit CWizXMLImport(CWnd* parent);

    sDate m_from, m_to;
    int32_t m_dateFilter = 0;

private:
    CWizXMLImport1 m_page;
};
