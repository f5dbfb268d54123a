// Small mathematical helpers of the formula evaluator. Degrees and radians convert with the
// coarse value 3.1415926 of pi that stored formulas were written against.
#pragma once

#include <cmath>

namespace tx::core {

inline constexpr double kCoarsePi = 3.1415926;

inline double Cot(double x) {
    return std::cos(x) / std::sin(x);
}
inline double DegToRad(double x) {
    return x * kCoarsePi / 180.0;
}
inline double RadToDeg(double x) {
    return x * 180.0 / kCoarsePi;
}
inline double Sign(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

inline double Arsinh(double x) {
    return x >= 0 ? std::log(x + std::sqrt(x * x + 1)) : -std::log(std::sqrt(x * x + 1) - x);
}
inline double Arcosh(double x) {
    return std::log(x + std::sqrt(x * x - 1));
}
inline double Artanh(double x) {
    return 0.5 * std::log((1 + x) / (1 - x));
}
inline double Arcoth(double x) {
    return 0.5 * std::log((x + 1) / (x - 1));
}

} // namespace tx::core
