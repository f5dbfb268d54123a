// The inventory wizard: a complete or rotating inventory of one warehouse or all of them;
// which items to count (all, or ranges of item codes, families, suppliers, master items,
// locations and collections), whether the count starts at the current stock; then the date and
// number of the inventory, checked at Finish. The sheet then prepares the document
// (PrepareInventaire).
#pragma once

#include "platform/ui/PropertySheet.h"
#include "stock/inventory/PreparationInventaire.h"
#include "windows/controls/CodeLookupEdits.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/MaskEdits.h"
#include "windows/frames/CPageBornes.h"
#include "windows/frames/CPageDeFeuille.h"

#include <vector>

class CWizInventaire;

namespace tx::stock {
class InventaireHost;
}

enum : UINT {
    IDD_INVENTAIRE_CHOIX = 4338,
    IDD_INVENTAIRE_ARTICLES = 4340,
    IDD_INVENTAIRE_FAMILLES = 4341,
    IDD_INVENTAIRE_FOURNISSEURS = 4342,
    IDD_INVENTAIRE_MASTERS = 4728,
    IDD_INVENTAIRE_LOCALISATIONS = 4811,
    IDD_INVENTAIRE_COLLECTIONS = 4812,
    IDD_INVENTAIRE_DATE = 4344,
};

// What to count, the start of the count and the warehouse.
class CWizInventaire1 : public CPageDeFeuille<CWizInventaire> {
public:
    explicit CWizInventaire1(CWizInventaire& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardNext() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The range pages whose boxes are checked, in page order.
    std::vector<UINT> PagesCochees() const;
    bool TousLesArticles() const { return Coche(kTous); }
    // The page state into the sheet's choice.
    void Recopie(tx::stock::ChoixInventaire& choix) const;

    enum : unsigned { kInventorier = 25827, kTous = 25540, kSelection = 25532, kStockReel = 26513 };

private:
    void EnableSelection(bool on);
    void UpdateNextButton(bool force);

    CComboBox m_depots;
};

// A page of bounds; where Next and Back lead follows the boxes of the first page.
class CWizInventaireBornes : public CPageDeFeuille<CWizInventaire, CPageBornes> {
public:
    CWizInventaireBornes(CWizInventaire& sheet, UINT templateId, UINT title, UINT subtitle,
                         const tx::windows::BornesPaire& bornes);
    BOOL OnInitDialog() override;
    LRESULT OnWizardNext() override;
    LRESULT OnWizardBack() override;
    tx::stock::PlageCodes Plage() const;
};

// The date and number of the inventory.
class CWizInventaire2 : public CPageDeFeuille<CWizInventaire> {
public:
    explicit CWizInventaire2(CWizInventaire& sheet);
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    LRESULT OnWizardBack() override;
    BOOL OnWizardFinish() override;

private:
    // The date is not after the latest inventory it must follow: says so and answers true.
    bool DateTropTot();

    CDateEdit m_dateEdit;
    EEditNoPiece m_numeroEdit;
    sDate m_date{};
    // The number shown while an open inventory is continued.
    sNumeroPiece m_numeroEnCours;
    bool m_nouveauNumero = true;
};

class CWizInventaire : public CPropertySheet {
    DECLARE_DYNAMIC(CWizInventaire)
public:
    explicit CWizInventaire(bool tournant);

    // The run behind Finish: false when nothing is to be opened (failed, undone, or the
    // wizard is to start again, `m_relance`).
    bool PrepareInventaire(bool& nouveau);
    // The document prepared.
    const sPieceKey& Cle() const { return m_cle; }
    // The choice with the bounds of the range pages checked (while the pages are open; Finish
    // keeps it in m_choix).
    tx::stock::ChoixInventaire Choix() const;

    tx::stock::ChoixInventaire m_choix;
    bool m_relance = false;
    // Opens an open inventory the user chooses to go on entering; may be null.
    tx::stock::InventaireHost* m_host = nullptr;
    EEditCodeArt m_articleDe, m_articleA;
    EEditCodeFam m_familleDe, m_familleA;
    EEditCodeFrn m_fournDe, m_fournA;
    EEditArtMaster m_masterDe, m_masterA;
    EEditLocal m_localisationDe, m_localisationA;
    EEditCollection m_collectionDe, m_collectionA;
    CWizInventaire1 m_page1;
    CWizInventaireBornes m_articles, m_familles, m_fournisseurs, m_masters, m_localisations,
        m_collections;
    CWizInventaire2 m_date;

private:
    sPieceKey m_cle{};
};
