/*
 * Tests payment methods against the ranges chosen on the method page. HoldsCode needs only the
 * code, so it can run before any read; label and kind stand in the method's record, which
 * AcceptsMethodOf reads into `modes` and hands to Accepts.
 */
#include "print/payments/PaymentMethodChoice.h"

#include "print/payments/PaymentPrintRecords.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"

namespace tx::print {

namespace {
bool WithinRange(std::string_view value, const Chaine& from, const Chaine& to, bool noCase) {
    return tx::parties::WithinBounds(value, from.c_str(), size_t(from.GetLength()) + 1, to.c_str(),
                                     size_t(to.GetLength()) + 1, noCase);
}
} // namespace

bool PaymentMethodChoice::HoldsCode(std::string_view code) const {
    return !used || WithinRange(code, range.codeFrom, range.codeTo, false);
}

// Does not look at `used`: AcceptsMethodOf tests it before calling.
bool PaymentMethodChoice::Accepts(const tx::rec::ModeRegl& mode) const {
    return WithinRange(mode.Libelle(), range.labelFrom, range.labelTo, true) &&
           (!range.choice || *range.choice == mode.TypeModeRegl());
}

bool PaymentMethodChoice::AcceptsMethodOf(CModeRegl& modes, std::string_view code) const {
    if (!used || code.empty() || code[0] == 0)
        return true;
    // A code that has no record is refused, since its label and kind cannot be tested.
    return ReadPaymentMethod(modes, code) && Accepts(modes.Rec());
}

} // namespace tx::print
