// Fuzz input of the formula evaluator: any bytes as a formula, evaluated with and without
// simplification. Besides crashes and sanitizer reports, it stops on a broken promise of the
// evaluator: a result that is not a finite number, or an error position outside the formula.
#include "core/FormulaParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tx::fuzz::formula {

int TestOneInput(const uint8_t* data, size_t size) {
    const Chaine formula(reinterpret_cast<const char*>(data), static_cast<int>(size), true);
    const int length = static_cast<int>(std::strlen(formula.c_str()));
    CFormulaParser parser;
    parser.SetVariable(1, 12.5);
    parser.SetVariable(2, -3.0);
    parser.SetVariable(3, 0.0);
    for (const bool simplify : {false, true}) {
        int pos = 0;
        Chaine error;
        const double value = parser.Calculate(formula, 2.0, pos, error, simplify);
        if (!std::isfinite(value) || pos < 0 || pos > length + 1)
            std::abort();
    }
    return 0;
}

} // namespace tx::fuzz::formula
