// A running sum that adding and then removing the same value always gives back bit for bit, and
// whose value does not depend on the order of the additions: values are held as whole numbers
// of 1e-12, so the document's accumulators come out the same whether its lines were entered,
// changed and removed one by one or added up again from scratch.
#pragma once

#include <cmath>

class ExactSum {
public:
    void Add(double v) { m_units += Units(v); }
    void Sub(double v) { m_units -= Units(v); }
    double Value() const { return double(m_units) / kScale; }
    bool IsZero() const { return m_units == 0; }
    void Clear() { m_units = 0; }
    bool operator==(const ExactSum&) const = default;

private:
    __extension__ typedef __int128 Units_t;
    static constexpr double kScale = 1e12;
    // Non-finite values count as 0, as every division by zero of the calculation does.
    static Units_t Units(double v) {
        const double scaled = std::nearbyint(v * kScale);
        return std::isfinite(scaled) && std::fabs(scaled) < 1e36 ? Units_t(scaled) : 0;
    }

    Units_t m_units = 0;
};
