/*
 * Turns the count box and the grouping list of a ranking's page into the two values a ranked print
 * needs, a top count and an ordered list of levels. Init fills the controls, OnCommand enables the
 * list when its box is checked and moves its rows, and Count and Levels read the choices back.
 */
#include "print/stats/RankingControls.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Wnd.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

namespace tx::print::stats {

namespace ids = tx::res::ids;

void RankingControls::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_COUNT_SPIN, m_spin);
}

// Sets the range of the spin button, so DoDataExchange must have attached it first.
void RankingControls::Init(CWnd& page, const std::vector<GroupingLevel>& offered) {
    tx::windows::CreateInPlaceOf(m_levels, page, IDC_LEVELS);
    for (const GroupingLevel& level : offered)
        m_levels.AddOption({level.variable, level.table});
    m_levels.EnableWindow(FALSE);
    m_spin.SetRange(0, kMaxCount);
    if (CWnd* count = page.GetDlgItem(IDC_COUNT))
        count->SetWindowText("0");
    for (const auto& [id, tip] :
         {std::pair{IDC_UP, ids::kTipMonter}, {IDC_DOWN, ids::kTipDescendre}})
        if (CWnd* button = page.GetDlgItem(id))
            button->SetWindowText(tx::core::ResourceText(tip).c_str());
}

bool RankingControls::OnCommand(CWnd& page, unsigned id) {
    switch (id) {
    case IDC_GROUPING:
        if (CWnd* check = page.GetDlgItem(IDC_GROUPING))
            m_levels.EnableWindow(check->SendMessage(BM_GETCHECK) != 0);
        return true;
    case IDC_UP:
    case IDC_DOWN:
        m_levels.MoveSelection(id == IDC_UP);
        return true;
    default:
        return false;
    }
}

int32_t RankingControls::Count(const CWnd& page) const {
    return CountOf(page.GetDlgItem(IDC_COUNT), kMaxCount);
}

// An unchecked box gives no levels whatever is ticked in the list, and an empty result makes the
// table and the walk work ungrouped.
std::vector<GroupingLevel> RankingControls::Levels(CWnd& page) const {
    CWnd* check = page.GetDlgItem(IDC_GROUPING);
    if (check == nullptr || check->SendMessage(BM_GETCHECK) == 0)
        return {};
    std::vector<GroupingLevel> levels;
    for (const COptionsCumulListBox::SelectedOption& option : m_levels.GetOptions().options)
        levels.push_back({option.variable, option.table});
    return levels;
}

// The field numbers must be ones GroupingValue knows, since others read as empty. Range 3 does not
// depend on `rangeTwo`; 3 axes with `rangeTwo` and no supplier give 21597, 22427, 22428, 22429.
std::vector<GroupingLevel> OfferedLevels(int rangeAxes, bool rangeTwo, bool supplier) {
    std::vector<GroupingLevel> levels{{21597, tx::rec::ArtMaster::kTable},
                                      {22427, tx::rec::Gamme1::kTable}};
    if (rangeTwo)
        levels.push_back({22428, tx::rec::Gamme2::kTable});
    if (rangeAxes > 2)
        levels.push_back({22429, tx::rec::Gamme3::kTable});
    if (supplier)
        levels.push_back({9126, tx::rec::Fourn::kTable});
    return levels;
}

} // namespace tx::print::stats
