// The device reception wizard's one page: the mode (cradle, or mobile through the platform's
// server when the companion program allows it) and, in the mobile mode, the period of the
// orders. Finish asks for confirmation.
#pragma once

#include "platform/ui/PropertySheet.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CWizPropertyPage.h"

#include <cstdint>

class CWizXMLImportPDA;

class CWizXMLImportPDA1 : public CWizPropertyPage {
public:
    static constexpr UINT kTemplate = 4680;
    enum : UINT {
        kModeMobile = 27429,
        kTexte = 25922,
        kGroupe = 26213,
        kPeriode = 25379,
        kLibelleDu = 25377,
        kDu = 25265,
        kLibelleAu = 25375,
        kAu = 25267,
    };

    explicit CWizXMLImportPDA1(CWizXMLImportPDA& sheet);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ActivePeriode(bool on);

    CWizXMLImportPDA& m_sheet;
    EComboDefaultDate m_periode;
    CDateEdit m_du, m_au;
};

class CWizXMLImportPDA : public CPropertySheet {
public:
    static constexpr uint16_t kModeSocle = 1024, kModeMobile = 512;

    explicit CWizXMLImportPDA(CWnd* parent);

    sDate m_from, m_to;
    uint16_t m_modeAppareil = kModeSocle;

private:
    CWizXMLImportPDA1 m_page;
};
