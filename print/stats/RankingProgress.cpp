#include "print/stats/RankingProgress.h"

#include <cstring>
#include <string>

namespace tx::print::stats {

RankingProgress::RankingProgress(const Chaine& caption) {
    m_window.Create(nullptr);
    m_window.SetCaption(caption.c_str());
}

RankingProgress::~RankingProgress() {
    m_window.DestroyWindow();
}

bool RankingProgress::Show(std::string_view code, std::string_view label) {
    // Refreshing the window and letting it answer costs more than the figures of a record: over
    // many records it follows them every few hundredths of a second.
    constexpr auto kRefresh = std::chrono::milliseconds(40);
    const auto now = std::chrono::steady_clock::now();
    if (m_shown && now - *m_shown < kRefresh)
        return true;
    m_shown = now;
    // Labels are fixed-width fields: what follows their end is not theirs.
    label = label.substr(0, strnlen(label.data(), label.size()));
    m_window.SetDetailText((std::string(code) + " - " + std::string(label)).c_str());
    return !m_window.IsCancelled();
}

} // namespace tx::print::stats
