// The accounting entries of a customer's or supplier's account in the linked accounting
// dossier, from the first one to the end of a chosen month: the balance before the period
// (from the monthly totals), the totals of the matched, unmatched or all entries listed, the
// balance at the end of the period and the unmatched balance split into overdue and not yet
// due. It writes nothing but the running balance it stores in each entry listed. It opens beside
// the customers' and suppliers' lists (6173) and follows the list to another record.
#pragma once

#include "cards/consult/ComboPeriodeCompta.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "lists/grid/GridSettings.h"
#include "tables/accounting/CCompte.h"
#include "tables/accounting/CCumul.h"
#include "tables/accounting/CDossierCompta.h"
#include "tables/accounting/CEcriture.h"
#include "windows/frames/CFichiersView.h"

#include <string>

class CConsulteCptaView : public CFichiersView, public IListeEcritures {
    DECLARE_DYNCREATE(CConsulteCptaView)
public:
    static constexpr UINT kTemplate = 4204;
    enum : UINT {
        kCompte = 27217,
        kDe = 27218,
        kA = 27219,
        kRadioLettrees = 27220,
        kRadioNonLettrees = 27221,
        kRadioToutes = 27222,
        kGrille = 27207,
        kGroupeOuverture = 27223,
        kLibelleOuverture = 27227,
        kDebitOuverture = 27228,
        kCreditOuverture = 27229,
        kSoldeOuverture = 27230,
        kLibelleTotaux = 27233,
        kDebitTotaux = 27235,
        kCreditTotaux = 27234,
        kSoldeTotaux = 27236,
        kLibelleFin = 27241,
        kDebitFin = 27244,
        kCreditFin = 27245,
        kSoldeFin = 27246,
        kEchu = 25342,
        kAEchoir = 25343,
        kTotalEcheances = 25344,
        kProprietes = 5584,
        kMenuGrille = 4466,
    };

    CConsulteCptaView();
    ~CConsulteCptaView() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void UpdateTitle() override;

    // Lists the entries again up to the end of the period and computes the totals; with
    // `ouverture`, the balance before the period too.
    void Recalc(bool ouverture);

    CGridCtrl& Grid() { return m_grid; }
    // The entries listed (the grid's table, its range and filter set).
    CEcriture& Ecritures() { return m_ecritures; }
    const TotalCumul& Ouverture() const { return m_ouverture; }
    // All the entries listed, the matched ones and the unmatched ones.
    const TotauxEcritures& Toutes() const { return m_toutes; }
    const TotauxEcritures& Lettrees() const { return m_lettrees; }
    const TotauxEcritures& NonLettrees() const { return m_nonLettrees; }
    // The unmatched entries listed whose due date is past, and those due today or later.
    double Echu() const { return m_echu; }
    double AEchoir() const { return m_aEchoir; }

    // IListeEcritures: the entries' filter asks the view.
    Genre GenreListe() const override { return kConsultation; }
    CDossier& Dossier() override { return m_dossier; }
    CCompte& Compte() override { return m_compte; }
    bool& AnterieurListe() override { return m_anterieur; }
    Lettrage ChoixLettrage() const override { return m_lettrage; }

protected:
    void OnChoixEcritures(UINT id);
    void OnCompteTape();
    void OnChangeDe();
    void OnChangeA();
    void OnProperties();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ReadTiers();
    void InitGrid();
    void CalcSoldes();
    // Adds one entry's figures to the totals, the running balance and the due split.
    void Cumule(const tx::rec::Ecriture& e, bool repete, const EDate& today);
    void AfficheTotaux();
    void ShowAmount(UINT id, double amount);
    void ShowBalance(UINT id, double balance);
    void ShowControl(UINT id, bool show);

    std::string m_compteTiers, m_code, m_nom, m_title;
    bool m_anterieur = false;
    Lettrage m_lettrage = kToutes;
    EDate m_debut, m_fin;
    TotalCumul m_ouverture;
    TotauxEcritures m_lettrees, m_nonLettrees, m_toutes;
    double m_soldeProgressif = 0, m_echu = 0, m_aEchoir = 0;

    CEcriture m_ecritures;
    CDossier m_dossier;
    CCompte m_compte;
    CCumul m_cumul;
    CGridData m_data;
    CGridCtrl m_grid;
    CGridSettings m_settings;
    CComboPeriode m_de, m_a;
};
