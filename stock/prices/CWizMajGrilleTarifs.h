// The price-grid update wizard: which value to change, which grids, items and families, and the
// calculation or the new VAT code; the pages keep the choices in the sheet's update, which the
// command runs at Finish.
#pragma once

#include "stock/prices/MajGrillesTarifs.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/frames/CPageAssistant.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

class CWizMajGrilleTarifs;

enum : UINT {
    IDD_MAJGRILLES_GENRE = 4537,
    IDD_MAJGRILLES_PORTEE = 4538,
    IDD_MAJGRILLES_GRILLES = 4539,
    IDD_MAJGRILLES_ARTICLES = 4560,
    IDD_MAJGRILLES_FAMILLES = 4561,
    IDD_MAJGRILLES_CALCUL = 4562,
    IDD_MAJGRILLES_TVA = 4816,
};

using CPageMajGrilles = CPageDeFeuille<CWizMajGrilleTarifs>;

class CWizMajGrilleTarifs1 : public CPageMajGrilles {
public:
    explicit CWizMajGrilleTarifs1(CWizMajGrilleTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override { return IDD_MAJGRILLES_PORTEE; }

protected:
    void OnGenre(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CWizMajGrilleTarifs2 : public CPageMajGrilles {
public:
    explicit CWizMajGrilleTarifs2(CWizMajGrilleTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override { return IDD_MAJGRILLES_GENRE; }
    CComboBox m_tva;

protected:
    void OnBoite(UINT id);
    DECLARE_MESSAGE_MAP()
};

// The grid, item and family bounds; only the family bounds are checked.
class CWizMajGrilleBornes : public CPageDeFeuille<CWizMajGrilleTarifs, CPageBornes> {
public:
    CWizMajGrilleBornes(CWizMajGrilleTarifs& sheet, UINT templateId, UINT title, UINT subtitle,
                        const tx::windows::BornesPaire& bornes)
        : CPageDeFeuille(sheet, templateId, title, subtitle, bornes) {}
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
};

class CWizMajGrilleTarifs6 : public CPageMajGrilles {
public:
    explicit CWizMajGrilleTarifs6(CWizMajGrilleTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override { return Confirme(); }
    EEdit m_pourcentage, m_montant, m_valeur;

protected:
    void OnMode(UINT id);
    void OnCalcul(UINT id);
    DECLARE_MESSAGE_MAP()
};

class CWizMajGrilleTarifs7 : public CPageMajGrilles {
public:
    explicit CWizMajGrilleTarifs7(CWizMajGrilleTarifs& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override { return Confirme(); }
    CComboBox m_tva;

protected:
    void OnRecalcul(UINT id);
    void OnTva();
    DECLARE_MESSAGE_MAP()
};

class CWizMajGrilleTarifs : public CPropertySheet {
    DECLARE_DYNAMIC(CWizMajGrilleTarifs)
public:
    // The caption is also the sheet's title.
    CWizMajGrilleTarifs(UINT caption, CWnd* parent = nullptr, UINT startPage = 0);

    // The page after the scope, grids or items: the first range left to give, else the
    // calculation or the new VAT code.
    UINT Suite(UINT depuis) const;
    // The page before the calculation or the new VAT code.
    UINT Precedente(UINT depuis) const;

    MajGrillesTarifs m_maj;
    // Collects the bounds into the update and runs it.
    MajGrillesTarifs::Bilan AppliqueMiseAJour(IProgressDlg* progression);

    EEditCodeGT m_grilleDe, m_grilleA;
    EEditCodeArt m_artDe, m_artA;
    EEditCodeFam m_famDe, m_famA;
    CWizMajGrilleTarifs1 m_genre;
    CWizMajGrilleTarifs2 m_portee;
    CWizMajGrilleBornes m_grilles;
    CWizMajGrilleBornes m_articles;
    CWizMajGrilleBornes m_familles;
    CWizMajGrilleTarifs6 m_calcul;
    CWizMajGrilleTarifs7 m_tva;
};

namespace tx::stock {

// The command "Mise à jour des &Grilles de tarifs...": the wizard, then the update and the
// number of elements written.
void OnMajGrillesTarifs();

} // namespace tx::stock
