// The lines tab of a document window, as far as showing and saving a document needs: the
// working copy's lines in a list, an item line added from an item code and a quantity (priced
// from the item and the document, then totalled), and the document's totals.
#pragma once

#include "entry/PieceTabView.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/frames/ERichEditFormView.h"

class CFactureView : public tx::entry::PieceTabView<ERichEditFormView> {
    DECLARE_DYNCREATE(CFactureView)
public:
    enum : UINT {
        kNomTiers = 26311,
        kCodeArticle = 26170,
        kQuantite = 26171,
        kAjouter = 26140,
        kGrille = 26742,
        kTotalHT = 27148,
        kTotalTaxes = 27150,
        kTotalTTC = 27149
    };

    CFactureView();

    void OnInitialUpdate() override;
    // Adds an item line of `quantite` of item `code` at the end of the working copy's lines;
    // false (the user told why) when the document may not change or the item does not exist.
    bool AjouteLigneArticle(const Chaine& code, double quantite);
    EDataListCtrl& GetLignes() { return m_lignes; }

protected:
    void Refresh(LPARAM hint) override;
    void OnAjouter();
    DECLARE_MESSAGE_MAP()

private:
    EDataListCtrl m_lignes;
};
