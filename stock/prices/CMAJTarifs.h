// The price update wizard: a sheet of pages that collects the operation, the price field, the
// price list, the items and the calculation of a price update into its run object. Each page
// keeps its choices in its own members (a page not shown keeps its start values), names its
// next and previous pages by template id, and the sheet copies the choices into the run at
// Finish.
#pragma once

#include "stock/prices/CMAJTarifsTraitement.h"
#include "windows/bound/EDateEdit.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

#include <string>

class CMAJTarifs;

// Template ids of the pages.
enum : UINT {
    IDD_MAJTARIFS_OPERATION = 4164,
    IDD_MAJTARIFS_TARIF = 4165,
    IDD_MAJTARIFS_COPIE = 4166,
    IDD_MAJTARIFS_SELECTION = 4167,
    IDD_MAJTARIFS_ARTICLES = 4168,
    IDD_MAJTARIFS_FAMILLES = 4169,
    IDD_MAJTARIFS_CALCUL = 4170,
    IDD_MAJTARIFS_ZONE = 4171,
    IDD_MAJTARIFS_FIN = 4172,
    IDD_MAJTARIFS_FOURNISSEURS = 4173,
    IDD_MAJTARIFS_GAMME2 = 4730,
    IDD_MAJTARIFS_GAMME3 = 4731,
    IDD_MAJTARIFS_MASTERS = 4732,
    IDD_MAJTARIFS_GAMME1 = 4733,
};

using CPageMajTarifs = CPageDeFeuille<CMAJTarifs>;

class CWizMajTarifs : public CPageMajTarifs {
public:
    enum Operation { kMaj, kComposes, kRecopie };
    explicit CWizMajTarifs(CMAJTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    Operation m_operation = kMaj;
    EDateEdit m_date;

protected:
    void OnOperation(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CWizSelectZone : public CPageMajTarifs {
public:
    explicit CWizSelectZone(CMAJTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    unsigned m_zone;
    bool m_recopieFourn = false;

protected:
    void OnZone(UINT id);
    void OnRecopie();
    DECLARE_MESSAGE_MAP()
};

class CWizSelectionTarif : public CPageMajTarifs {
public:
    explicit CWizSelectionTarif(CMAJTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    CComboBox m_tarifs;
    CComboBox m_tva;
    int m_tarif = 1; // 0 "TOUS", 1 to 5 a list
};

class CWizCopieTarifs : public CPageMajTarifs {
public:
    explicit CWizCopieTarifs(CMAJTarifs& sheet);
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    CComboBox m_source;
    CComboBox m_cible;
    int m_nSource = 0;
    int m_nCible = 1;

protected:
    void OnSource();
    void OnCible();
    // Both combos on one list: the other combo moves to the first other list.
    void OnChange(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CWizSelectionArt : public CPageMajTarifs {
public:
    explicit CWizSelectionArt(CMAJTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    unsigned m_selection;

protected:
    void OnSelection(UINT id);
    DECLARE_MESSAGE_MAP()
};

// A bound page: a lower and an upper code of one table.
class CWizSelectBornes : public CPageDeFeuille<CMAJTarifs, CPageBornes> {
public:
    struct Forme {
        UINT templateId, title, subtitle;
        unsigned de, a, libelleDe, libelleA;
        const tx::windows::CodeLabel* table;
        uint32_t dicoTable; // whose header or description formats the titles; 0 for none
        bool description;   // the titles take the description, else the header
    };
    CWizSelectBornes(CMAJTarifs& sheet, const Forme& forme, GEditCombo& de, GEditCombo& a);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

private:
    void BornesComposes();

    Forme m_forme;
};

class CWizModeCalcul : public CPageMajTarifs {
public:
    explicit CWizModeCalcul(CMAJTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    EEdit m_pourcentage, m_montant, m_valeur;
    CComboBox m_tva;

protected:
    void OnMode(UINT id);
    void OnCalcul(UINT id);
    void OnRecalcul(UINT id);
    void OnTva();
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    void MajSuivant();
    DECLARE_MESSAGE_MAP()
};

class CWizMajTarifsFin : public CPageMajTarifs {
public:
    explicit CWizMajTarifsFin(CMAJTarifs& sheet);
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;
    // The three summary lines as shown.
    std::string Ligne(int n) const;
};

class CMAJTarifs : public CPropertySheet {
    DECLARE_DYNAMIC(CMAJTarifs)
public:
    CMAJTarifs(CMAJTarifsTraitement& traitement, UINT caption, CWnd* parent = nullptr,
               UINT startPage = 0);

    // Copies the pages' choices into the run object.
    void CollecteParametres();

    CMAJTarifsTraitement& Traitement() { return m_traitement; }
    int NbGammes() const { return m_nbGammes; }
    bool IsMaj() const { return m_operation.m_operation == CWizMajTarifs::kMaj; }
    bool IsComposes() const { return m_operation.m_operation == CWizMajTarifs::kComposes; }
    bool IsRecopie() const { return m_operation.m_operation == CWizMajTarifs::kRecopie; }
    // After the bounds (or the choice of all items): the calculation for an update, else the
    // summary.
    UINT ApresSelection() const;
    // The bound page of the chosen selection; 0 for all items.
    UINT PageBornes() const;
    // The page before the calculation or the summary: the page of the chosen selection.
    UINT PageSelection() const;
    // The last range-axis page of the dossier.
    UINT DerniereGamme() const;

    EEditCodeArt m_artDe, m_artA;
    EEditCodeFam m_famDe, m_famA;
    EEditCodeFrn m_frnDe, m_frnA;
    EEditArtMaster m_masterDe, m_masterA;
    EEditGamme1 m_gamme1De, m_gamme1A;
    EEditGamme2 m_gamme2De, m_gamme2A;
    EEditGamme3 m_gamme3De, m_gamme3A;

    CWizMajTarifs m_operation;
    CWizSelectZone m_zone;
    CWizSelectionTarif m_tarif;
    CWizCopieTarifs m_copie;
    CWizSelectionArt m_selection;
    CWizSelectBornes m_articles;
    CWizSelectBornes m_familles;
    CWizSelectBornes m_fournisseurs;
    CWizSelectBornes m_masters;
    CWizSelectBornes m_gamme1;
    CWizSelectBornes m_gamme2;
    CWizSelectBornes m_gamme3;
    CWizModeCalcul m_calcul;
    CWizMajTarifsFin m_fin;

private:
    void AjoutePages();

    CMAJTarifsTraitement& m_traitement;
    int m_nbGammes = 0;
};

// Ids of the radios and boxes that several places read.
enum : unsigned {
    IDC_MAJ_OPERATION_MAJ = 27043,
    IDC_MAJ_OPERATION_COMPOSES = 28138,
    IDC_MAJ_OPERATION_RECOPIE = 27044,
    IDC_MAJ_DATE = 26841,
    IDC_MAJ_ZONE_HT = 27062,
    IDC_MAJ_ZONE_TTC = 27051,
    IDC_MAJ_ZONE_ACHAT = 27053,
    IDC_MAJ_ZONE_COEFF = 27070,
    IDC_MAJ_ZONE_TVA = 27071,
    IDC_MAJ_RECOPIE_FOURN = 25919,
    IDC_MAJ_TARIFS = 27045,
    IDC_MAJ_TVA_FILTRE_LABEL = 27040,
    IDC_MAJ_TVA_FILTRE = 26241,
    IDC_MAJ_SOURCE = 27046,
    IDC_MAJ_CIBLE = 27047,
    IDC_MAJ_SEL_TOUS = 27048,
    IDC_MAJ_SEL_ARTICLES = 25433,
    IDC_MAJ_SEL_FAMILLES = 26114,
    IDC_MAJ_SEL_FOURNISSEURS = 25934,
    IDC_MAJ_SEL_MASTERS = 25935,
    IDC_MAJ_CALC_MAJ = 25986,
    IDC_MAJ_CALC_FIXE = 25987,
    IDC_MAJ_CALC_POURCENTAGE = 27058,
    IDC_MAJ_CALC_MONTANT = 27050,
    IDC_MAJ_POURCENTAGE = 27059,
    IDC_MAJ_MONTANT = 27060,
    IDC_MAJ_VALEUR = 27063,
    IDC_MAJ_POURCENT_LABEL = 26214,
    IDC_MAJ_NOUVELLE_TVA = 26238,
    IDC_MAJ_RECALCUL_HT = 28138,
    IDC_MAJ_RECALCUL_TTC = 26554,
    IDC_MAJ_RECAP_1 = 27074,
    IDC_MAJ_RECAP_2 = 27076,
    IDC_MAJ_RECAP_3 = 27077,
};
