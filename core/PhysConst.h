// Named physical constants that price and quantity formulas may use (for instance "2*_c").
//
// Names are matched ignoring case; the list order matters to the formula parser, which tries
// names as prefixes of the formula in this order, so a longer name precedes any shorter name
// that begins it ("_G_SI" before "_G_S").
#pragma once

#include "core/Chaine.h"

#include <string_view>

class CPhysConst {
public:
    CPhysConst() = default;
    virtual ~CPhysConst() = default;

    // Number of entries of the name list, the empty entry 0 included and the end marker not.
    static int GetCount();

    // The constant name at index (0 is the empty text); an index outside the list throws
    // std::out_of_range.
    static Chaine GetName(int index);
    static std::string_view NameAt(int index);

    // The value of the constant of that name (ignoring case), 0 for an unknown name.
    static double GetValue(std::string_view name);
    static bool IsConstant(std::string_view name);
};
