// Colour filters over the application's palette.
#include "shell/frame/ColorFilters.h"

#include <QApplication>

#include <algorithm>
#include <cmath>

namespace {
int Clamp(int v) {
    return std::clamp(v, 0, 255);
}
// A blend of 0.25 from 100 to 200 gives 125.
int Mix(int from, int to, float blend) {
    return Clamp(int(std::lround(from + (to - from) * blend)));
}
} // namespace

QColor ColorFilter::Apply(const QColor& color) const {
    // Each channel is limited separately: a red of 250 shifted by 20 becomes 255, not 270. Alpha
    // is kept in both kinds of filter.
    if (kind == ShiftRGB)
        return QColor(Clamp(color.red() + a), Clamp(color.green() + b), Clamp(color.blue() + c),
                      color.alpha());
    // Scales a from 0..255 to a hue of 0..359 with integer division, so 128 gives 180. The
    // colour's own lightness is kept, so dark and light shades remain distinct.
    const QColor target = QColor::fromHsl(a * 359 / 255, b, color.lightness(), color.alpha());
    const float t = std::clamp(blend, 0.0f, 1.0f);
    return QColor(Mix(color.red(), target.red(), t), Mix(color.green(), target.green(), t),
                  Mix(color.blue(), target.blue(), t), color.alpha());
}

ESkinColorFilters& ESkinColorFilters::Instance() {
    static ESkinColorFilters filters;
    return filters;
}

QColor ESkinColorFilters::Apply(const QColor& color) const {
    QColor out = color;
    // Filters run in the order they were added; with none, the colour comes back unchanged.
    for (const ColorFilter& f : m_filters)
        out = f.Apply(out);
    return out;
}

QPalette ESkinColorFilters::Apply(const QPalette& palette) const {
    QPalette out = palette;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            out.setColor(group, role, Apply(palette.color(group, role)));
        }
    return out;
}

void ESkinColorFilters::RedrawAllControls() {
    // The palette is captured once, before the first filtering, and later calls start from that
    // copy. A red of 100 shifted by 20 thus stays at 120 on each redraw instead of climbing to
    // 140.
    if (!m_haveBase) {
        m_base = QApplication::palette();
        m_haveBase = true;
    }
    QApplication::setPalette(Apply(m_base));
}
