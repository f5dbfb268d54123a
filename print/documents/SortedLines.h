// The lines of a stock document in the order its print asks for: sorted on the item code, the
// designation, the family, the location or the bar code, grouped by warehouse, in a work table
// filled before the document's report runs; then played in that order with a heading per
// warehouse and the family or location sub-totals.
#pragma once

#include <functional>
#include <memory>

class CDepot;
class CPiece;

namespace tx::stats {
class CKRstat;
}

namespace tx::print {

class SPrintPiece;

class SortedLines {
public:
    SortedLines(std::unique_ptr<tx::stats::CKRstat> table, int key);
    ~SortedLines();

    tx::stats::CKRstat& Table() { return *m_table; }
    // The key the lines are walked on.
    int Key() const { return m_key; }

private:
    std::unique_ptr<tx::stats::CKRstat> m_table;
    int m_key;
};

// The sort and sub-total choices of `from` given to `to`.
void CopyLineSort(const SPrintPiece& from, SPrintPiece& to);

// Fills `job.TableTri` with the lines of the document the documents table stands on, grouped
// by warehouse when `byWarehouse` and the job asks for it. When the sort keys cannot be made
// the table is dropped and the lines print in document order. A cancelled sort keeps the lines
// sorted so far.
void BuildTableTri(SPrintPiece& job, CPiece& pieces, bool byWarehouse);

// Plays the document's lines in the order of `job.TableTri`: a warehouse heading (section 18)
// where the warehouse changes when grouping, each line through `playLine` once the line table
// stands on it, and a sub-total (section 4) after each family or location asked for. `play`
// plays a section. The result of the last play (0: the report stopped).
int PlaySortedLines(SPrintPiece& job, CPiece& pieces, CDepot& depots,
                    const std::function<int(int section)>& play,
                    const std::function<int()>& playLine);

} // namespace tx::print
