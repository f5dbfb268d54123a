// The levels of a combinations tree: level k of the tree lists the values of one variant range,
// so that a path from the root to a leaf is one combination. The order of the ranges from the
// top down is kept as text ("2;1;3", range numbers joined by ';') in the records of cards, and
// a mask (bit n for range n) tells which ranges are shown; a masked range keeps its level,
// hidden. Labels of ranges come from the dictionary entries of the range tables.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>
#include <vector>

class GammeLevels {
public:
    using LabelOf = std::function<Chaine(int range)>;
    static constexpr uint32_t kAllShown = 0xFFFFFFFF;

    // `rangeCount` ranges numbered from 1, in ascending order from the top down, all shown.
    explicit GammeLevels(int rangeCount, LabelOf labels = {});

    int GetRangeCount() const { return int(m_order.size()); }
    uint32_t GetGammeMask() const { return m_mask; }
    void SetGammeMask(uint32_t mask) { m_mask = mask; }
    // False for range 0 whatever the mask.
    bool IsGammeShown(int range) const;

    // An empty text gives the ascending order. The listed ranges take the first positions in
    // turn; a number outside the ranges or already placed is passed over, and the positions left
    // take the ranges not listed, in ascending order.
    void SetGammeOrder(const Chaine& text);
    Chaine GetGammeOrder() const;
    // Swaps the range at `position` (0 at the top) with the one above or below it; false at an
    // end.
    bool MoveLevel(int position, bool up);

    // The range shown at each depth, from the top.
    const std::vector<int>& GetGammesInSortOrder() const { return m_order; }
    // Hidden flag of each depth: its range is masked.
    std::vector<bool> GetHideFlags() const;
    // The ranges from `depth` down; those of them that are shown.
    std::vector<int> GetGammesBelow(int depth) const;
    std::vector<int> GetAddableGammes(int depth) const;
    // The labels of the shown ranges from the top down.
    std::vector<Chaine> GetGammeLabels() const;
    // `tableHeader` + ": " + each shown range's label and a blank.
    Chaine GetCombinaisonsTitle(const Chaine& tableHeader) const;
    // "Ajouter " + each range's label below `depth` that is shown, and a blank.
    Chaine GetAddText(int depth) const;

private:
    Chaine Label(int range) const;

    std::vector<int> m_order;
    uint32_t m_mask = kAllShown;
    LabelOf m_labels;
};
