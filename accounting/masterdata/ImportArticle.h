// The item import: its wizard, whose check weighs the price update against the associations,
// and its two option pages: the default family, the automatic code, the price update and the
// price it brings (first page), the value to recalculate (second page, shown only with the
// price update).
#pragma once

#include "accounting/masterdata/ImportCodeLookup.h"
#include "accounting/masterdata/ImportWizard.h"

class EArticleAuxImport;
class ImportArticle;

enum : UINT { IDD_IMP_ARTICLE = 4259, IDD_IMP_ARTICLE_TARIFS = 4260 };

class PImpArticle : public CPageDeFeuille<ImportArticle> {
public:
    explicit PImpArticle(ImportArticle& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

    tx::accounting::ImportCodeLookup m_famille;
    CComboBox m_tarifs;
    CComboBox m_organismes;

protected:
    void OnMiseAJour();
    void OnChampImporte(UINT id);
    // Enables the price controls after the update and the price chosen.
    void AppliqueEtat();
    DECLARE_MESSAGE_MAP()
};

class PImpArticle1 : public CPageDeFeuille<ImportArticle> {
public:
    explicit PImpArticle1(ImportArticle& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;

protected:
    void OnRecalcul(UINT id);
    DECLARE_MESSAGE_MAP()
};

class ImportArticle : public ImportWizard {
public:
    explicit ImportArticle(CWnd* parent);
    bool CanImport() override;
    EArticleAuxImport& Options() const;

    PImpArticle m_page;
    PImpArticle1 m_pageTarifs;
};

namespace tx::accounting {

// The names of the price fields of list k (1 to 5) in the imported record.
Chaine ChampPxVenteHT(int k);
Chaine ChampPxVenteTTC(int k);
Chaine ChampCoeff(int k);

} // namespace tx::accounting
