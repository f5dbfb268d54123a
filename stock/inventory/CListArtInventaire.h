// The items the preparation left out because another inventory counts them or fixed their
// stock: one row each (item, inventory, warehouse). With lines written (template 4786), OK
// keeps the inventory and Annuler undoes it; without (28039), the user chooses to start the
// wizard again (the default), keep an empty inventory, or undo.
#pragma once

#include "stock/inventory/PreparationInventaire.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CListArtInventaire : public GDialog {
    DECLARE_DYNAMIC(CListArtInventaire)
public:
    enum : UINT { kListe = 28165, kRelancer = 28138, kVide = 26554, kAnnuler = 26556 };

    CListArtInventaire(UINT templateId, const std::vector<tx::stock::ConflitInventaire>& conflits,
                       CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    bool m_relancer = false, m_vide = false, m_annuler = false;

private:
    void Choisit(unsigned id);

    const std::vector<tx::stock::ConflitInventaire>& m_conflits;
};
