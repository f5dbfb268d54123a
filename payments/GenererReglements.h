// "Générer les Prélèvements/Virements des factures échues...": a wizard collects customers or
// suppliers, a due-date period and a currency, ranges of parties, families and a saved filter,
// payment methods and their kind, the payments' date and comment. Finish keeps the choices for
// the remittance windows, lists every matching due date as a candidate payment, lets the user
// tick those to settle, then makes one payment per ticked line, assigned to its due date and
// added to its party's running total, and offers the remittance (or disbursement) window.
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"
#include "platform/ui/PropertySheet.h"
#include "print/framework/PrintFilters.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/IconCombo.h"
#include "windows/controls/PeriodCombo.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CModeRegl;
class CPiece;
class CWizGenererRegl;

// The candidate payments of one run: records of the payments' layout in a working table of
// their own, each carrying its due date's position in its matching number.
class CPaiementTempValidRegl : public CPaiementTemp {
public:
    explicit CPaiementTempValidRegl(CWizGenererRegl& sheet) : m_sheet(sheet) {}
    // The due date the candidate stands for shows in its due-date field.
    void CalcExtensions() override;
    bool m_extensions = true;

private:
    CWizGenererRegl& m_sheet;
};

// 4629: customers or suppliers, the due dates' period and their currency.
class CWizGenererRegl1 : public CPageDeFeuille<CWizGenererRegl> {
public:
    enum : UINT {
        IDD = 4629,
        kClients = 26437,
        kFournisseurs = 25516,
        kPeriode = 25379,
        kDu = 25265,
        kAu = 25267,
        kDevise = 25506,
    };
    explicit CWizGenererRegl1(CWizGenererRegl& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    EComboDefaultDate m_periode;
    CDateEdit m_du, m_au;
    CComboBox m_devises;
    // The currencies' codes, by the combo entries' data.
    std::vector<Chaine> m_codesDevises;
};

// 4630 and 4633: the range of customers (or suppliers), of their families, a saved filter and,
// for the customers, their classification.
class CWizGenererReglTiers : public CPageDeFeuille<CWizGenererRegl> {
public:
    enum : UINT { kFiltre = 25245, kClassification = 26236 };
    CWizGenererReglTiers(CWizGenererRegl& sheet, bool fournisseurs);
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    LRESULT OnLookupChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The chosen saved filter's condition; null for none.
    std::shared_ptr<const CCondition> Condition();
    // The chosen classification; 0 for every one.
    int16_t Classification() const;

    bool m_fournisseurs;
    GEditCombo m_codeDe, m_codeA, m_familleDe, m_familleA;
    tx::windows::BornesPaire m_codes, m_familles;
    CIconCombo m_filtres;
    CComboBox m_classifications;
    tx::print::PrintFilters m_stockFiltres;
};

// 4634: the range of payment methods and their kind.
class CWizGenererRegl5 : public CPageDeFeuille<CWizGenererRegl, CPageBornes> {
public:
    enum : UINT { IDD = 4634, kType = 26135 };
    explicit CWizGenererRegl5(CWizGenererRegl& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

private:
    GEditCombo m_modeDe, m_modeA;
    CComboBox m_types;
    bool m_registreLu = false;
};

// 4631: the payments' date and comment.
class CWizGenererRegl3 : public CPageDeFeuille<CWizGenererRegl> {
public:
    enum : UINT { IDD = 4631, kDate = 28044, kCommentaire = 4558 };
    explicit CWizGenererRegl3(CWizGenererRegl& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardBack() override;

private:
    CDateEdit m_date;
};

class CWizGenererRegl : public CPropertySheet {
    DECLARE_DYNAMIC(CWizGenererRegl)
public:
    // Every kind of payment method.
    static constexpr int32_t kTousTypes = 100;
    enum : UINT { kPageClients = 4630, kPageFournisseurs = 4633 };

    CWizGenererRegl();
    ~CWizGenererRegl() override;

    // The command: the wizard, then the run of its Finish.
    static void Run(CWnd* parent);

    // The settings kept, the candidates listed and ticked, the payments made.
    void Executer();
    // Makes the payments of the ticked candidates; their count, or -1 when the work stopped.
    int32_t CreerPaiements();

    CPaiementTempValidRegl& Candidats() { return m_candidats; }
    CGEcheance& Echeances() { return m_echeances; }
    bool Fournisseurs() const { return m_fournisseurs; }
    int32_t TypeMode() const { return m_typeMode; }
    // The customers' or the suppliers' table, whose saved filters the pages offer.
    const DRubricTable* Rubrique(bool fournisseurs) const {
        return fournisseurs ? m_fournisseursTable.GetRubric() : m_clients.GetRubric();
    }
    // The settings key of the current side ("Générer Règlements/Client" or ".../Fourn").
    ERegKey CleRegistre() const;

    // The whole run's choices.
    sDate m_debut{}, m_fin{}, m_datePaiement{};
    Chaine m_commentaire;
    char m_devise[9] = {};
    bool m_fournisseurs = false;
    int32_t m_typeMode = 2;
    std::string m_modeDe, m_modeA;
    // The parties' page as it was left: codes, families, classification, saved filter.
    std::string m_tiersDe, m_tiersA, m_familleDe, m_familleA;
    int16_t m_classification = 0;
    std::shared_ptr<const CCondition> m_condition;

    CWizGenererRegl1 m_page1;
    CWizGenererReglTiers m_page2, m_page4;
    CWizGenererRegl5 m_page5;
    CWizGenererRegl3 m_page3;

private:
    // The choices kept for the remittance windows.
    void EnregistreChoix();
    // The accepted due dates into the candidates; false when the scan stopped.
    bool Parcourt();
    bool Accepte(CModeRegl& modes);
    void AjouteCandidat(int32_t posEcheance);

    CClient m_clients;
    CFourn m_fournisseursTable;
    sCriteresClient m_filtreClients{};
    FiltreFourn m_filtreFournisseurs{};
    // The documents of the candidates, held locked until the sheet goes.
    std::unique_ptr<CPiece> m_pieces;
    CGEcheance m_echeances;
    CPaiementTempValidRegl m_candidats;
    int32_t m_numeroCandidat = 0;
};
