// The wizard adding combinations of range values to a combinations tree ("Ajout de
// combinaisons"): the ranges to combine (unless the tree's combinations already fix them), then,
// range after range, the values to combine, each range's list following its saved filters; on
// Finish every combination of the chosen values goes to the tree, which appends one node per
// combination while the last page shows the progress and lets the user stop.
#pragma once

#include "core/AppServices.h"
#include "core/TableauUnique.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/frames/CPageDeFeuille.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CGamme1;
class CWizCombinaisons;
class EFilters;
class GGammeDataTreeCtrl;

enum : UINT {
    IDD_COMBI_GAMMES = 107,
    IDD_COMBI_VALEURS = 4742,
    IDD_COMBI_RESUME = 4743,
};

// The values of one range: each row shows the value's own picture, else the range's.
class EDataGammeListCtrl : public EDataListCtrl {
public:
    void SetGamme(int range) { m_gamme = range; }

protected:
    HICON GetItemIcon(EDataTable* table, bool large) override;

private:
    int m_gamme = 0;
    std::map<std::string, std::unique_ptr<IconObject>> m_icones;
};

// The ranges to combine, all checked at first.
class CWizCombinaisonsChoixGammes : public CPageDeFeuille<CWizCombinaisons> {
public:
    explicit CWizCombinaisonsChoixGammes(CWizCombinaisons& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    enum : unsigned { kListe = 27551 };
    CCheckListBox m_liste;

private:
    void MajBoutons();
};

// The values of each chosen range in turn; the checks of every range shown are kept.
class CWizCombinaisonsGamme : public CPageDeFeuille<CWizCombinaisons> {
public:
    explicit CWizCombinaisonsGamme(CWizCombinaisons& sheet);
    ~CWizCombinaisonsGamme() override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    enum : unsigned {
        kListe = 26388,
        kFiltres = 26241,
        kBoutonFiltre = 27320,
        kToutCocher = 27606,
        kToutDecocher = 27607,
        kLibelleGamme = 27605
    };
    // The range whose values the list shows.
    int GammeCourante() const { return m_gamme; }
    // The checked values (record positions) of each range shown.
    std::map<int, PUniqueT<int>> m_coches;
    EDataGammeListCtrl m_liste;
    CComboBox m_filtres;

private:
    void Rafraichit();
    void RemplitFiltres();
    void AppliqueFiltre();
    void EditeFiltres();
    void MajBoutons();

    std::unique_ptr<CGamme1> m_table;
    std::unique_ptr<IconObject> m_icone;
    std::unique_ptr<EFilters> m_tableFiltres;
    std::unique_ptr<CFilterTableStorage> m_stockage;
    size_t m_index = 0;
    int m_gamme = 0;
    int m_cle = 0;
};

// The number of combinations, then the progress of their generation.
class CWizCombinaisonsResume : public CPageDeFeuille<CWizCombinaisons>, public IProgressDlg {
public:
    explicit CWizCombinaisonsResume(CWizCombinaisons& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnWizardFinish() override;

    bool EnCours() const { return m_enCours; }
    void DemandeArret() { m_arret = true; }

    bool IsCancelled() override;
    void SetRange(int low, int high) override;
    void SetStep(int step) override;
    void SetPos(int position) override;
    void StepIt() override;
    void ShowProgressBar(bool show, int maximum) override;

    enum : unsigned { kTexte = 27620, kProgression = 26029 };

private:
    CProgressCtrl* Barre();

    Chaine m_format;
    bool m_enCours = false;
    bool m_arret = false;
    int m_diviseur = 1;
    int m_pas = 0;
};

class CWizCombinaisons : public CPropertySheet {
    DECLARE_DYNAMIC(CWizCombinaisons)
public:
    // With `gammesFixees` the ranges are those of `masque` (bit n for range n) and their page
    // is not shown.
    CWizCombinaisons(GGammeDataTreeCtrl& arbre, bool gammesFixees, uint32_t masque, int tri);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The tree's wizard: true when it ended with Finish, the combinations handed to the tree.
    static bool Lance(GGammeDataTreeCtrl& arbre, uint32_t masque, bool ajout);

    // The number of combinations of the values checked.
    int64_t NombreCombinaisons() const;
    // Every combination of the checked values, each range's values in the list's order, the
    // first range varying slowest.
    void Genere(std::map<int, std::vector<std::pair<Chaine, Chaine>>>& valeurs) const;

    GGammeDataTreeCtrl& m_arbre;
    bool m_gammesFixees;
    uint32_t m_masque;
    int m_tri;
    std::vector<int> m_gammes;
    CWizCombinaisonsChoixGammes m_choix;
    CWizCombinaisonsGamme m_valeurs;
    CWizCombinaisonsResume m_resume;
};
