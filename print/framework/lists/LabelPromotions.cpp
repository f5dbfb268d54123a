// The promotions of the item labels.
#include "print/framework/lists/LabelPromotions.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/base/TextesCles.h"

#include <string>

namespace tx::print {

bool LabelPromotions::ForEach(const std::function<bool()>& play) {
    const auto key = [](const Chaine& code) {
        // Both bounds are built at the code's full key width, so they have the same length
        // whatever was typed.
        return KeyText(std::string_view(code.c_str()), tx::rec::Promo::kCodePromoWidth);
    };
    // By period no range is set: the walk goes through the promotions and Counts does the sorting
    // out. By codes the range does it, and Counts accepts whatever the walk returns.
    if (!m_choices.byPeriod) {
        const std::string from = key(m_choices.firstCode), to = key(m_choices.lastCode);
        m_promotions.SetKeyRange(0, from.data(), int(from.size()),
                                 m_choices.lastCode.IsEmpty() ? nullptr : to.data(),
                                 m_choices.lastCode.IsEmpty() ? 0 : int(to.size()));
    }
    for (int32_t pos = m_promotions.GetFirst(); pos >= 0; pos = m_promotions.GetNext())
        if (Counts() && !play())
            return false;
    return true;
}

bool LabelPromotions::Counts() const {
    if (!m_choices.byPeriod)
        return true;
    const tx::rec::Promo promotion = m_promotions.Rec();
    const auto active = [&](const sDate& day) {
        return day.IsBetween(promotion.DateDebut(), promotion.DateFin());
    };
    // Only the two end days are tested: for a period from the 1st to the 31st, a promotion from
    // the 25th to the 40th day counts, one from the 10th to the 20th does not.
    return active(m_choices.from) || active(m_choices.to);
}

bool LabelPromotions::Prepare(const tx::rec::Article& item) {
    const tx::rec::Promo promotion = m_promotions.Rec();
    const std::string code(TexteChampZ(promotion.CodePromo()));
    bool inside = m_lines.Trouve(code, item.Code(), item.CodeFam(), item.CodeArtMaster());
    if (!inside) {
        // A promotion that lists nothing holds every item, with no value of its own.
        inside = !m_lines.AUnElement(code);
        // The failed search must not leave another line's values in the record that the report
        // reads through Lines().
        m_lines.InitBuffer();
    }
    if (inside ? m_choices.excludeInside : m_choices.excludeOutside)
        return false;
    tx::rec::PromItem line = m_lines.Rec();
    // Zeroed before the early return, so an item outside the promotion carries no price from the
    // one before.
    line.SetPrixPromo(0);
    line.SetRemiseAppliquee(0);
    line.SetTypeRemise(0);
    if (!inside)
        return true;
    const bool amount = promotion.TypePromo() != 0;
    const double price = item.PxVenteHT(0);
    // A line value of 0 means none of its own, and the promotion's applies. With a price of 80 and
    // a value of 15, an amount gives 65 and a percentage 68.
    const double discount = line.Valeur() != 0 ? line.Valeur() : promotion.Valeur();
    double discounted = amount ? price - discount : price * (1 - discount / 100);
    RoundDecimals(discounted, AppContext::Get().precisions.prix);
    line.SetTypeRemise(amount ? 1 : 0);
    line.SetPrixPromo(discounted);
    line.SetRemiseAppliquee(discount);
    return true;
}

} // namespace tx::print
