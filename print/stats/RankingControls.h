// The controls the general pages of the order and stock-rotation rankings share: the number of
// items to print ("Im&primer les :" N, 0 to 1000 with its spin button) and "Regrouper par :"
// with its ordered check list of grouping levels and the buttons that move a level up or down.
#pragma once

#include "platform/ui/SpinButtonCtrl.h"
#include "print/stats/RankingTable.h"
#include "windows/controls/CumulOptionsList.h"

#include <cstdint>
#include <vector>

class CDataExchange;
class CWnd;

namespace tx::print::stats {

class RankingControls {
public:
    enum : unsigned {
        IDC_COUNT = 26125,
        IDC_COUNT_SPIN = 26785,
        IDC_GROUPING = 27578,
        IDC_LEVELS = 27614,
        IDC_UP = 26136,
        IDC_DOWN = 26138
    };
    static constexpr int32_t kMaxCount = 1000;

    void DoDataExchange(CDataExchange* pDX);
    // Creates the check list in place of its template control with the levels offered,
    // unticked, and starts with no count and the list disabled.
    void Init(CWnd& page, const std::vector<GroupingLevel>& offered);
    // The page's commands these controls answer; false for the others.
    bool OnCommand(CWnd& page, unsigned id);

    // N of "Im&primer les :", 0 to 1000; 0 prints every item.
    int32_t Count(const CWnd& page) const;
    // The ticked levels in list order when "Regrouper par :" is checked; none otherwise.
    std::vector<GroupingLevel> Levels(CWnd& page) const;

    COptionsCumulListBox& List() { return m_levels; }

private:
    CSpinButtonCtrl m_spin;
    COptionsCumulListBox m_levels;
};

// The grouping levels a company with `rangeAxes` range axes offers: generic item, range 1,
// range 2 (when `rangeTwo`), range 3 (when it declares more than two), supplier (when
// `supplier`).
std::vector<GroupingLevel> OfferedLevels(int rangeAxes, bool rangeTwo, bool supplier);

} // namespace tx::print::stats
