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
    // Labels are fixed-width fields: what follows their end is not theirs.
    label = label.substr(0, strnlen(label.data(), label.size()));
    m_window.SetDetailText((std::string(code) + " - " + std::string(label)).c_str());
    return !m_window.IsCancelled();
}

} // namespace tx::print::stats
