/*
 * Keeps the order of the ranges in a tree and the mask that hides some of them, and derives lists
 * and texts from the two. m_order holds each number from 1 to the range count exactly once;
 * SetGammeOrder and MoveLevel preserve this, and the range count is simply its size. Hiding a
 * range changes only the mask, so its place in the order survives.
 */
#include "windows/controls/GammeLevels.h"

#include "core/ResourceText.h"
#include "core/Tableau.h"
#include "resources/StringIds.h"
#include "tables/items/CGamme.h"

#include <algorithm>

GammeLevels::GammeLevels(int rangeCount, LabelOf labels) : m_labels(std::move(labels)) {
    for (int n = 1; n <= rangeCount; ++n)
        m_order.push_back(n);
}

bool GammeLevels::IsGammeShown(int range) const {
    // The bounds are tested before the shift, because shifting a 32-bit mask by 32 or more is
    // undefined.
    return range > 0 && range < 32 && ((m_mask >> range) & 1u) != 0;
}

void GammeLevels::SetGammeOrder(const Chaine& text) {
    const int count = GetRangeCount();
    std::vector<int> order;
    // One extra slot lets range numbers index directly; slot 0 stays unused.
    std::vector<bool> placed(size_t(count) + 1, false);
    if (!text.IsEmpty()) {
        const PTableau<Chaine> pieces = text.Split(';');
        for (int i = 0; i < pieces.GetSize() && int(order.size()) < count; ++i) {
            const int range = pieces[i].ToInt();
            // With three ranges, "3;9;3" places 3, passes over 9 and the second 3, and the loop
            // below adds 1 and 2, giving 3;1;2.
            if (range < 1 || range > count || placed[size_t(range)])
                continue;
            placed[size_t(range)] = true;
            order.push_back(range);
        }
    }
    for (int n = 1; n <= count; ++n)
        if (!placed[size_t(n)])
            order.push_back(n);
    m_order = std::move(order);
}

Chaine GammeLevels::GetGammeOrder() const {
    Chaine text;
    for (int range : m_order) {
        if (!text.IsEmpty())
            text += ";";
        text += std::to_string(range).c_str();
    }
    return text;
}

bool GammeLevels::MoveLevel(int position, bool up) {
    // Position 0 moved up gives -1 and the last position moved down gives the count; both are
    // refused below.
    const int other = position + (up ? -1 : 1);
    if (position < 0 || position >= GetRangeCount() || other < 0 || other >= GetRangeCount())
        return false;
    std::swap(m_order[size_t(position)], m_order[size_t(other)]);
    return true;
}

std::vector<bool> GammeLevels::GetHideFlags() const {
    std::vector<bool> hidden;
    for (int range : m_order)
        hidden.push_back(!IsGammeShown(range));
    return hidden;
}

std::vector<int> GammeLevels::GetGammesBelow(int depth) const {
    if (depth < 0 || depth >= GetRangeCount())
        return {};
    return std::vector<int>(m_order.begin() + depth, m_order.end());
}

std::vector<int> GammeLevels::GetAddableGammes(int depth) const {
    std::vector<int> ranges;
    for (int range : GetGammesBelow(depth))
        if (IsGammeShown(range))
            ranges.push_back(range);
    return ranges;
}

Chaine GammeLevels::Label(int range) const {
    // A label function given to the constructor takes precedence over the dictionary name.
    return m_labels ? m_labels(range) : GetLibelleGamme(range);
}

std::vector<Chaine> GammeLevels::GetGammeLabels() const {
    std::vector<Chaine> labels;
    for (int range : m_order)
        if (IsGammeShown(range))
            labels.push_back(Label(range));
    return labels;
}

Chaine GammeLevels::GetCombinaisonsTitle(const Chaine& tableHeader) const {
    Chaine title = tableHeader + ": ";
    for (const Chaine& label : GetGammeLabels())
        title += label + " ";
    return title;
}

Chaine GammeLevels::GetAddText(int depth) const {
    Chaine text = tx::core::ResourceText(tx::res::ids::kAddRanges) + " ";
    for (int range : GetAddableGammes(depth))
        text += Label(range) + " ";
    return text;
}
