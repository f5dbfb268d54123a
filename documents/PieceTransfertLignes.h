// The lines of a transfer or copy: each source line (and its component lines) written into the
// target with its quantities, dates and codes adjusted, a text line naming the source at the
// head of a transfer, and the order lines told what they delivered.
#pragma once

#include "documents/CPiece.h"
#include "tables/items/CArticle.h"

namespace tx::documents {

class TransfertLignes {
public:
    TransfertLignes(CPiece& source, CPiece& target, const sTransfert& how);
    // False at the first line, component or source line that cannot be written.
    bool Run();
    // Whether the source's item lines counted what they passed on (orders carried over).
    bool Consumed() const { return m_consume; }
    // After Run: whether every item line of a consumed source is now delivered in full.
    bool AllDelivered() const;

private:
    bool HeaderLine();
    bool Line(CLigne& sources, int32_t pos);
    // The order line at `pos` of `sources` has passed on `passed` more.
    void Reprise(CLigne& lines);
    bool Promotion(CLigne& lines);
    bool PasseLigne(CLigne& sources, int32_t pos, double passed);
    bool Components(const unsigned char* sourceLine, const unsigned char* targetLine);

    CPiece& m_source;
    CPiece& m_target;
    const sTransfert& m_how;
    bool m_consume;
    int32_t m_count = 0;
    // The next free line identifier: every line written here takes the next one.
    int32_t m_nextId = 0;
    // Readers of the source lines' descriptions and component lines, opened once.
    CLigDesc m_descriptions;
    CLigneComp m_components;
    CArticle m_articles;
};

} // namespace tx::documents
