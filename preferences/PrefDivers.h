// The miscellaneous page: the texts that introduce a transferred or copied document's number and
// date, the label of documents and payments posted to accounting (the payments' for customers
// or suppliers, or their comment instead), and four options of the user's search grids and print
// dialogs, kept in the user's settings by the sheet's OK; and whether the dashboards show the
// turnover including tax.
#pragma once

#include "preferences/PrefPage.h"

class CNewPrefDivers : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefDivers)
public:
    enum : UINT {
        IDD = 4370,
        kTexteNumero = 25689,
        kInclureNumero = 25773,
        kTexteDate = 25697,
        kInclureDate = 25792,
        kLibellePieces = 25692,
        kLibellePiecesNumero = 25299,
        kLibellePiecesNom = 25727,
        kClients = 25933,
        kFournisseurs = 25934,
        kCommentaireLibelle = 25906,
        kLibelleReglements = 25695,
        kLibelleReglementsNumero = 25301,
        kLibelleReglementsNom = 25729,
        kTriRecherche = 27578,
        kSansRechercheAuto = 27579,
        kViderRecherche = 28145,
        kParametresImpressions = 28149,
        kTableauBordTTC = 28285
    };

    explicit CNewPrefDivers(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    void OnClients();
    void OnFournisseurs();
    // The four search and print options into the user's settings (the sheet's OK).
    void SaveUserOptions();
    bool IsModified() const { return m_modified; }

protected:
    void OnCompanyFieldChanged(CWnd& control) override;
    void OnUserOption();
    DECLARE_MESSAGE_MAP()

private:
    // The payment controls of the side shown, enabled when the comment is not the label.
    void BindPaymentSide(bool suppliers);

    EButton* m_commentaire = nullptr;
    EEdit* m_libelle = nullptr;
    EButton* m_numero = nullptr;
    EButton* m_nom = nullptr;
    bool m_modified = false;
};
