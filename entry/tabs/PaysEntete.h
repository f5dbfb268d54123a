// The billing and delivery countries of a document's header: combos of the application's
// countries, each with its flag, showing and setting the country code of its address block.
#pragma once

#include "dictionary/rec/Piece.h"
#include "platform/ui/Controls.h"

class PaysEntete {
public:
    static constexpr UINT kFacturation = 25057;

    // Takes and fills the form's combos (`livraison` the delivery one); false without them.
    bool Lie(CWnd& form, UINT livraison);
    // Each combo shows its address's country.
    void Relit(const tx::rec::Piece& p);
    // The user chose in combo `id`: the country goes into its address block; true when it
    // changed the record.
    bool OnChoix(UINT id, tx::rec::Piece p) const;

private:
    CComboBox m_facturation, m_livraison;
};
