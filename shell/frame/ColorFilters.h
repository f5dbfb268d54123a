// The colour filters that tint the whole interface: each filter maps a colour to a colour, and
// the application's palette is the saved base palette passed through every filter in order.
// Colorize gives every colour one hue and saturation (each 0-255) while keeping its lightness,
// blended with the original (0.0 keeps it, 1.0 replaces it); ShiftRGB adds a signed shift to
// each channel, kept within 0-255.
#pragma once

#include <QColor>
#include <QPalette>

#include <vector>

struct ColorFilter {
    enum Kind { Colorize, ShiftRGB };
    Kind kind = Colorize;
    int a = 0, b = 0, c = 0; // hue, saturation, unused; or red, green, blue shifts
    float blend = 1.0f;      // Colorize only

    static ColorFilter MakeColorize(int hue, int saturation, float blend) {
        return {Colorize, hue & 0xFF, saturation & 0xFF, 0, blend};
    }
    static ColorFilter MakeShiftRGB(int red, int green, int blue) {
        return {ShiftRGB, red, green, blue, 1.0f};
    }
    QColor Apply(const QColor& color) const;
};

class ESkinColorFilters {
public:
    static ESkinColorFilters& Instance();

    void RemoveColorFilters() { m_filters.clear(); }
    void AddColorFilter(const ColorFilter& filter) { m_filters.push_back(filter); }
    bool IsColorFilterExists() const { return !m_filters.empty(); }
    QColor Apply(const QColor& color) const;
    QPalette Apply(const QPalette& palette) const;
    // Gives the application the base palette (taken on the first call) through the filters.
    void RedrawAllControls();

private:
    std::vector<ColorFilter> m_filters;
    bool m_haveBase = false;
    QPalette m_base;
};
