// The footer of a deposit invoice, which has no lines: the amount received with its payment
// method, the amount excluding tax and the VAT base the deposit is invoiced with, the document
// date and the customer, and the document's free text (as on the information tab).
#pragma once

#include "entry/tabs/ChampsPiece.h"
#include "entry/tabs/OngletsSimples.h"
#include "platform/ui/Controls.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/AmountControls.h"

class CPiedFactureAcompteView : public CPieceTabInfosView {
    DECLARE_DYNCREATE(CPiedFactureAcompteView)
public:
    enum : UINT {
        kTextes = 25565,
        kModePaiement = 25108,
        kPaiement = 27154,
        kMontantHT = 26407,
        kBaseTVA = 26238,
        // The links to the cards of the customer and of the payment's method.
        kNomTiers = 26311,
        kLienReglement = 26319,
    };
    CPiedFactureAcompteView();
    void OnInitialUpdate() override;

protected:
    void Refresh(LPARAM hint) override;
    std::span<const UINT> Links() const override;
    // A bound control changed (message 2125: wParam its id, lParam the control or 0).
    LRESULT OnChampModifie(WPARAM id, LPARAM control);
    DECLARE_MESSAGE_MAP()

private:
    tx::entry::ChampsPiece m_champs;
    EEdit m_modePaiement;
    ECurrencyEdit m_paiement;
    // The dossier's VAT rates, the deposit's selected.
    CComboBox m_baseTVA;
};
