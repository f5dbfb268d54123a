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
    // Lines added to a document that groups several sources: numbered from `*numeros` on (a
    // count the whole grouping shares), a line naming the source only with `origine`, and with
    // `sansSousTotaux` the source's subtotal lines left out. Set before Run.
    void Regroupement(int32_t* numeros, bool sansSousTotaux, bool origine = false) {
        m_numeros = numeros;
        m_sansSousTotaux = sansSousTotaux;
        m_origine = origine;
    }
    // Whether the source's item lines counted what they passed on (orders carried over).
    bool Consumed() const { return m_consume; }
    // The lines written into the target.
    int32_t LignesEcrites() const { return m_lignesEcrites; }
    // After Run: whether every item line of a consumed source is now delivered in full.
    bool AllDelivered() const;

private:
    bool HeaderLine();
    bool Line(CLigne& sources, int32_t pos);
    int32_t NumeroSuivant() { return m_numeros != nullptr ? (*m_numeros)++ : ++m_count; }
    void Recalcule(CLigne& lines, const tx::rec::Ligne& source);
    void Reprise(CLigne& lines);
    bool Promotion(CLigne& lines);
    // The order line at `pos` of `sources` has passed on `passed` more.
    bool PasseLigne(CLigne& sources, int32_t pos, double passed);
    bool Components(const unsigned char* sourceLine, const unsigned char* targetLine);

    CPiece& m_source;
    CPiece& m_target;
    const sTransfert& m_how;
    bool m_consume;
    // Whether the source line's stock goes over to the target line (it is taken back here).
    bool m_repriseStock;
    int32_t m_count = 0;
    int32_t* m_numeros = nullptr;
    bool m_sansSousTotaux = false;
    bool m_origine = false;
    int32_t m_lignesEcrites = 0;
    // The next free line identifier: every line written here takes the next one.
    int32_t m_nextId = 0;
    // Readers of the source lines' descriptions and component lines, opened once.
    CLigDesc m_descriptions;
    CLigneComp m_components;
    CArticle m_articles;
};

} // namespace tx::documents
