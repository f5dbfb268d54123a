// The item card's page of the multiplying-coefficient formula: the item's formula and its
// width, length and height (the variables A, B and C), with the coefficient they give shown
// as the user types. The page keeps the formula text and the dimensions; the coefficient is
// the item's to compute.
#pragma once

#include "cards/items/FormulaPad.h"
#include "cards/items/ItemPage.h"

namespace tx::cards::items {

class CArtFormuleCalcul : public ItemPage {
public:
    explicit CArtFormuleCalcul(CArticleView& card);

    BOOL OnSetActive() override;
    // Evaluates the record's formula and shows the coefficient or the error.
    void Evaluer();
    // Puts `text` in place of the formula's selection; the card enters edit mode.
    void InsererTexte(std::string_view text);
    FormulaPad& Pad() { return m_pad; }

protected:
    void BindControls() override;
    bool OnFieldChanged(UINT id) override;
    void OnPadKey(UINT id);
    LRESULT OnInsertVariable(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    FormulaPad m_pad;
};

} // namespace tx::cards::items
