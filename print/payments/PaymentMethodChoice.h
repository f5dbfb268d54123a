// The payment methods a payment-side print keeps, as the payment-method page chose them (code
// range, label range, one kind or every one), and the part of the print's options record that
// shows them with the period and the currency choice.
#pragma once

#include "dictionary/rec/ModeRegl.h"
#include "env/Date.h"
#include "print/options/RangePages.h"

#include <string_view>

class CModeRegl;

namespace tx::print {

struct PaymentMethodChoice {
    bool used = false;
    RecordRange range;

    // A payment method code within the code range (every code when the page was not used).
    bool HoldsCode(std::string_view code) const;
    // The method's label within the label range and its kind the one chosen.
    bool Accepts(const tx::rec::ModeRegl& mode) const;
    // A record's payment method `code` (none: kept) is found in `modes` and accepted; every
    // one when the page was not used.
    bool AcceptsMethodOf(CModeRegl& modes, std::string_view code) const;

    // The period, the currency choice and the methods into an options record whose fields
    // bear those names.
    template <class Block>
    void Fill(Block block, uint8_t localCurrency, const sDate& start, const sDate& end) const {
        block.SetMonnaieLocale(localCurrency);
        block.SetDateDebut(start);
        block.SetDateFin(end);
        block.SetTypeModeRegl(uint8_t(range.choice.value_or(COptionModeRegl::kAllKinds)));
        if (!used)
            return;
        block.SetModeReglDeb(range.codeFrom.c_str());
        block.SetModeReglFin(range.codeTo.c_str());
        block.SetLibModeReglDeb(range.labelFrom.c_str());
        block.SetLibModeReglFin(range.labelTo.c_str());
    }
};

} // namespace tx::print
