// The progress window a ranking shows while it computes the figures of every record it ranks
// (captioned after the print), or a print while it gathers its figures: it names the record in
// hand, and the user may stop the work there (a ranking stopped prints nothing).
#pragma once

#include "core/Chaine.h"
#include "windows/controls/ProgressDialogs.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace tx::print::stats {

class RankingProgress {
public:
    explicit RankingProgress(const Chaine& caption);
    ~RankingProgress();
    RankingProgress(const RankingProgress&) = delete;
    RankingProgress& operator=(const RankingProgress&) = delete;

    // Names the record in hand ("code - label"); false once the user stopped the ranking.
    bool Show(std::string_view code, std::string_view label);

private:
    CProgressPrintDlg m_window{nullptr, TRUE};
    std::optional<std::chrono::steady_clock::time_point> m_shown; // the window's last refresh
};

} // namespace tx::print::stats
