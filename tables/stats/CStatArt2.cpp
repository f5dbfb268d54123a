// The item statistics work table.
#include "tables/stats/CStatArt2.h"

#include "dictionary/rec/StatArt2.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleSociete.h"

#include <cstring>

using tx::engine::View;

namespace tx::stats {

// Stores only keys and computes the figures when a record is read. Remplir writes the item code,
// generic item code and warehouse of each record inside one transaction. CalcExtensions finds the
// item again from that stored key and lets m_stats, a separate reader, do the computation. An
// empty warehouse code marks the all-warehouses record, so both methods must agree on it.
CStatArt2::CStatArt2() : CStatArt(tx::rec::StatArt2::kTable) {}
CStatArt2::~CStatArt2() = default;

bool CStatArt2::Remplir() {
    TableTransaction transaction(*this);
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    bool ok = DeleteLoop();
    const auto& depots = ArticleSociete::Get().depots;
    m_articles.SetCurKey(0);
    for (int32_t pos = m_articles.GetFirst(); ok && pos >= 0; pos = m_articles.GetNext()) {
        const tx::rec::Article a = m_articles.Rec();
        InitBuffer();
        auto r = View<tx::rec::StatArt2>(*this);
        r.SetCodeArticle(TexteChampZ(a.Code()));
        r.SetCodeArtMaster(TexteChampZ(a.CodeArtMaster()));
        // With three entries in depots, entries 1 and 2 each get a record before the empty code;
        // with one entry, only the empty code does.
        if (depots.size() > 1)
            for (size_t i = 1; ok && i < depots.size(); ++i) {
                r.SetCodeDepot(depots[i].c_str());
                ok = Insert() >= 0;
            }
        r.SetCodeDepot("");
        ok = ok && Insert() >= 0;
    }
    return transaction.Finish(ok);
}

void CStatArt2::CalcExtensions() {
    CStatArt::CalcExtensions();
    // Each record shows its own item and warehouse only: the area starts empty.
    unsigned char* b = GetBuffer();
    std::memset(b + tx::rec::StatArt2::kStoredLength, 0,
                tx::rec::StatArt2::kBufferLength - tx::rec::StatArt2::kStoredLength);
    const tx::rec::StatArt2 r(b);
    const std::string key = KeyText(r.CodeArticle(), 17);
    if (m_articles.GetEqual(0, key.data(), 17) < 0)
        return;
    const std::string_view depot = TexteChampZ(r.CodeDepot());
    // CalcStat leaves the computed area untouched when the item has no year records, so without
    // this the previous record's figures would be added below.
    m_stats.InitBuffer();
    if (!depot.empty())
        m_stats.CalcStat(m_articles.Rec(), depot, EDate(), EDate());
    else
        m_stats.CalcStatCumul(m_articles.Rec(), EDate(), EDate());
    AddCumuls(m_stats.GetBuffer());
}

} // namespace tx::stats
