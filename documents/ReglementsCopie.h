// The payments and due dates of a document's working copy: temporary tables that only the
// objects owning them can see, so they live beside the working copy for as long as it does and
// are found from it. The schedule, the settlement tables and the write from the working copy
// reach a document's payments and due dates through PaiementsDe and EcheancesDe.
#pragma once

#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include <memory>

class CPiece;

namespace tx::documents {

class ReglementsCopie {
public:
    explicit ReglementsCopie(const CPiece& copie);
    ~ReglementsCopie();
    ReglementsCopie(const ReglementsCopie&) = delete;
    ReglementsCopie& operator=(const ReglementsCopie&) = delete;

    CPaiementTemp& Paiements() { return m_paiements; }
    CGEcheanceTemp& Echeances() { return m_echeances; }

    // The tables registered for that working copy, or null.
    static ReglementsCopie* De(const CPiece& copie);

private:
    const CPiece& m_copie;
    CPaiementTemp m_paiements;
    CGEcheanceTemp m_echeances;
};

// A document's payments or due-date table: a cursor of its own on the dossier's table for a
// stored document, the working copy's table otherwise (an empty one when none is registered).
template <class T> class TableDe {
public:
    explicit TableDe(std::unique_ptr<T> propre)
        : m_propre(std::move(propre)), m_table(m_propre.get()) {}
    explicit TableDe(T& partagee) : m_table(&partagee) {}
    T* operator->() const { return m_table; }
    T& operator*() const { return *m_table; }

private:
    std::unique_ptr<T> m_propre;
    T* m_table;
};

TableDe<CPaiement> PaiementsDe(const CPiece& piece);
TableDe<CGEcheance> EcheancesDe(const CPiece& piece);

} // namespace tx::documents
