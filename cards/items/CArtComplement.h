// The complement page of the item card ("Complément"): the item's nature, its billing and
// printing switches, whether it moves stock, its units, location, discount grid, replacement
// item, NC8 code, bar code, packaging, weights and volume, all fields of the card's record.
// "Facturation au temps" is for an item that does not move stock only: clearing "Hors stock"
// clears it, and the card shows the initial quantity of a new item again.
#pragma once

#include "cards/items/ItemPage.h"
#include "platform/ui/Controls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tx::cards::items {

class CArtComplement : public ItemPage {
public:
    enum : UINT { kTemplate = 4133, kNature = 26230, kNotStocked = 27578, kTimeBilling = 25726 };
    enum : UINT { kWeightUnit = 25662, kDiscountLink = 26528 };
    // What "Grille de remise :" opens: the discount codes list on the item's code. The program
    // installs it; without one the link does nothing.
    using DiscountOpener = std::function<void(const std::string& code)>;
    static void SetDiscountOpener(DiscountOpener opener);

    explicit CArtComplement(CArticleView& card);
    ~CArtComplement() override;

    void Reload() override;
    // The bound control of the page's control `id`; null when it has none.
    EControl* Field(UINT id);
    CComboBox& Nature() { return m_nature; }

protected:
    void BindControls() override;
    bool OnFieldChanged(UINT id) override;
    void OnNature();
    void OnWeightUnit();
    void OnDiscountLink();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::pair<UINT, std::unique_ptr<EControl>>> m_fields;
    CComboBox m_nature, m_weightUnit;
};

} // namespace tx::cards::items
