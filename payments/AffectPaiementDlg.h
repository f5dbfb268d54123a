// "Affectation du paiement Client..." / "Affectation du paiement Fournisseur...": one payment of
// a payments window (or none) against its third party's due dates. On the left the open due
// dates (for a customer, those due in the chosen period), on the right those assigned to the
// payment; "Pointer" assigns the selected open due dates, "Dépointer" takes the selected assigned
// ones off; a double click on a due date, or dragging due dates to the other list, does the
// same. Every action is written at once; "Fermer" keeps what was done. The lists' context menus
// also change a due date's date and, for a customer, ignore open due dates; each list keeps its
// columns, which its "Propriétés" choose.
#pragma once

#include "core/Chaine.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "lists/grid/GridSettings.h"
#include "payments/PeriodeSaisie.h"
#include "platform/os/RegKey.h"
#include "tables/payments/AffectationPaiement.h"
#include "windows/frames/GDialog.h"

#include <memory>
#include <set>
#include <string>

class CBrowseGridMethod;

// The due dates a list of the dialog shows: those at a set of positions. They are known by their
// document key (kind, prefix, number, line number and order), as the filter sees the record
// being read before the table stands on it.
class CEcheancesListees : public CGEcheance {
public:
    void SetPositions(const std::vector<int32_t>& positions);
    bool IsInFilter() override;

private:
    std::set<std::string> m_cles;
};

// One list of the dialog: its grid over the due dates it shows, with its columns kept under its
// name.
struct ListeEcheances {
    ListeEcheances();
    ~ListeEcheances();
    CEcheancesListees table;
    CGridCtrl grille;
    CGridData donnees;
    CGridSettings colonnes;
    std::unique_ptr<CBrowseGridMethod> methode;
};

class CAffectPaiementDlg : public GDialog {
    DECLARE_DYNAMIC(CAffectPaiementDlg)
public:
    enum : UINT {
        kClient = 4048,
        kFournisseur = 4378,
        kEntete = 25275,
        kTotalEchu = 25782,
        kSelection = 25191,
        kTotalPointe = 25778,
        kReste = 25194,
        kGauche = 25183,
        kDroite = 25777,
        kPointer = 4603,
        kDepointer = 4602,
        kAide = 25628,
        // The lists' context menus and their commands.
        kMenuAffectees = 4629,
        kMenuOuvertes = 4216,
        kMenuOuvertesInterne = 20640,
        kCmdPointer = 6513,
        kCmdDepointer = 6520,
        kModifDate = 6296,
        kModifDateAffectee = 6297,
        kIgnorerSelection = 20535,
        kIgnorerPeriode = 20541,
        kProprietes = 5584,
        kProprietesAffectees = 6288,
    };

    // The payment at `posPaiement` (-1: none) of the window's third party.
    CAffectPaiementDlg(const sFenetreReglements& fenetre, int32_t posPaiement, CWnd* parent);

    BOOL OnInitDialog() override;

    AffectationPaiement& Affectation() { return m_affectation; }
    CGridCtrl& Ouvertes() { return m_gauche.grille; }
    CGridCtrl& Affectees() { return m_droite.grille; }

protected:
    void OnPointer();
    void OnDepointer();
    void OnUpdateDepointer(CCmdUI* pCmdUI);
    // The selected open due dates assigned, the selected assigned ones taken off, each only
    // when its button is open: by a double click on a due date of that list, or by a drop of
    // them on the other list.
    void PointeSelection();
    void DepointeSelection();
    // The due date of the one due date selected in its list.
    void OnModifDate();
    void OnModifDateAffectee();
    void OnUpdateModifDate(CCmdUI* pCmdUI);
    void OnUpdateModifDateAffectee(CCmdUI* pCmdUI);
    // Customers: the selected open due dates, or all those listed, ignored (or restored).
    void OnIgnorerSelection();
    void OnIgnorerPeriode();
    void OnUpdateIgnorer(CCmdUI* pCmdUI);
    // The columns of the open or of the assigned due dates.
    void OnProprietes();
    void OnProprietesAffectees();
    LRESULT OnMenuGrille(WPARAM wParam, LPARAM lParam);
    LRESULT OnDoubleClic(WPARAM wParam, LPARAM lParam);
    LRESULT OnModificationControle(WPARAM wParam, LPARAM lParam);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Lists both sides again and shows the totals.
    void Actualise();
    static std::vector<int32_t> Selection(ListeEcheances& liste);
    bool BoutonActif(UINT id) const;
    void AfficheTotaux();
    void ModifieDate(ListeEcheances& liste);
    void Proprietes(ListeEcheances& liste);

    sFenetreReglements m_fenetre;
    AffectationPaiement m_affectation;
    // The caption names the dialog's settings: its placement and the customer dialog's period.
    Chaine m_caption;
    ERegKey m_cle;
    ListeEcheances m_gauche, m_droite;
    PeriodeSaisie m_periode;
};
