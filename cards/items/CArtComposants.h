// The components page of the item card ("Composants"): the kind of a kit ("Composé" or
// "Forfait") and its component lines (component item, quantity, the share of the kit's price
// it stands for), edited in the card's working copy until the item is saved. The kind follows
// the lines: a first line makes a simple item a kit, removing the last makes it simple again.
// The kit's price is recomputed from its components on request ("&Recalcul"), and after each
// line for a "Forfait" or when the dossier keeps kit prices spread over their components.
#pragma once

#include "cards/items/ItemGridPage.h"

#include <memory>

class CComposant;

namespace tx::cards::items {

class CCalculTarifComposeDlg;
class CGridComposantsMsg;

class CArtComposants : public ItemGridPage {
public:
    enum : UINT { kTemplate = 4121, kGrid = 25119, kRecalcul = 25322 };
    enum : UINT { kCompose = 26167, kForfait = 26170 };
    // The grid's columns (dictionary variables of the components).
    enum : uint32_t { kColComponent = 31906, kColQuantity = 31900, kColShare = 31901 };
    enum : uint32_t { kColAmount = 31902 };

    explicit CArtComposants(CArticleView& card);

    BOOL OnSetActive() override;
    void Reload() override;
    // The kind after the lines: a simple item with lines becomes a "Composé", an item without
    // lines a simple one; "&Recalcul" and the radios follow.
    void MajTypeArticle();
    // The kit's price from its components, as `dialog` asks (without one: its sale prices
    // excluding VAT on every level, after asking the user unless `automatic`). True when the
    // components gave a price.
    bool RecalculerTarifCompose(bool automatic, CCalculTarifComposeDlg* dialog);
    // Every line is taken again into the kit's price; unless `automatic` the user chooses how.
    void OnRecalcul(bool automatic);
    bool HasLines();
    // Recomputes after each line: a "Forfait", or a dossier that keeps kit prices spread.
    bool RecomputesOnEachLine();

protected:
    void BindControls() override;
    void OnComposeClicked();
    void OnForfaitClicked();
    void OnRecalculClicked() { OnRecalcul(false); }
    DECLARE_MESSAGE_MAP()

private:
    CComposant& Lines();
    void ShowKind();

    CGridComposantsMsg& m_msg;
};

} // namespace tx::cards::items
