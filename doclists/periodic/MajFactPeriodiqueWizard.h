// "Mise à jour des facturations périodiques": the wizard that chooses the option to switch, on
// or off, and the periodic invoices it applies to (customers or families, all or a range), sums
// the choices up and, once confirmed, lets the command run the update.
#pragma once

#include "doclists/periodic/MajFactPeriodique.h"
#include "platform/ui/PropertySheet.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/frames/CPageAssistant.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

class CMajFactPeriodique;

enum : UINT {
    IDD_MAJFP_OPERATION = 4745,
    IDD_MAJFP_OPTION = 4746,
    IDD_MAJFP_CIBLE = 4747,
    IDD_MAJFP_PORTEE = 4750,
    IDD_MAJFP_CLIENTS = 4748,
    IDD_MAJFP_FAMILLES = 4749,
    IDD_MAJFP_RECAP = 4751,
};

using CPageMajFP = CPageDeFeuille<CMajFactPeriodique>;

// A page of two radio buttons (28138 and 26554, or 25933 and 26114) over one choice.
class CWizChoixFP : public CPageMajFP {
public:
    CWizChoixFP(CMajFactPeriodique& sheet, UINT templateId, UINT title, UINT subtitle, bool& choice,
                UINT yes, UINT no, UINT back, UINT next);
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override { return m_next; }
    LRESULT OnWizardBack() override { return m_back; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool& m_choice;
    UINT m_yes, m_no, m_back, m_next;
};

class CWizSelectFP2 : public CPageMajFP {
public:
    explicit CWizSelectFP2(CMajFactPeriodique& sheet);
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override { return IDD_MAJFP_CIBLE; }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The radios of the target, checked as the choices say.
    void Affiche();
};

// The customer or family bounds.
class CWizBornesFP : public CPageDeFeuille<CMajFactPeriodique, CPageBornes> {
public:
    CWizBornesFP(CMajFactPeriodique& sheet, UINT templateId, UINT subtitle,
                 const tx::windows::BornesPaire& bornes);
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CWizFinishFP : public CPageMajFP {
public:
    explicit CWizFinishFP(CMajFactPeriodique& sheet);
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override { return Confirme(); }
};

class CMajFactPeriodique : public CPropertySheet {
    DECLARE_DYNAMIC(CMajFactPeriodique)
public:
    static constexpr UINT kCaption = 69120;
    explicit CMajFactPeriodique(CWnd* parent = nullptr);

    // The choices with the bounds given on the range pages.
    tx::doclists::MajFactPeriodiqueChoix Choix() const;

    tx::doclists::MajFactPeriodiqueChoix m_choix;
    GEditCombo m_clientDe, m_clientA, m_familleDe, m_familleA;
    CWizChoixFP m_operation, m_option, m_cible;
    CWizSelectFP2 m_portee;
    CWizBornesFP m_clients, m_familles;
    CWizFinishFP m_recap;
};

namespace tx::doclists {
// The application's command: the wizard, then the update.
void RunMajFactPeriodique(CWnd* parent);
} // namespace tx::doclists
