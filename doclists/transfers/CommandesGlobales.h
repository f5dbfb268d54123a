// The open orders of a period that the global delivery (customer orders) and reception
// (supplier orders) windows list, with the work flags those windows keep on them while open:
// checked (the whole order is to go), partial (quantities set on some of its lines) and, for
// customer orders, whether the stock covers the order (evaluated once per window, earlier orders
// first). An order is selected when it is checked or partial; a selected order stays locked by
// this station.
#pragma once

#include "documents/CPiece.h"
#include "platform/engine/EDate.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class CWnd;

namespace tx::doclists {
inline bool IsChecked(const tx::rec::Piece& order) {
    return order.EtatTransfertSuite() != 0;
}
inline bool IsPartial(const tx::rec::Piece& order) {
    return order.EtatTransfertSuite2() != 0;
}
inline bool IsSelected(const tx::rec::Piece& order) {
    return IsChecked(order) || IsPartial(order);
}
// Whether one of the order's item lines has a quantity to deliver (or receive).
bool HasQuantitesALivrer(const CPiece& order);
// The order's lines and their components lose their quantities to deliver; false when a line
// could not be rewritten.
bool EffaceQuantitesALivrer(const CPiece& order);
} // namespace tx::doclists

class CPieceCommandesGlobales : public CPiece {
public:
    uint8_t Kind() const { return m_kind; }
    // Orders not transferred, of the kind, dated from `start` to `end`, by date, through the
    // filter below.
    void Liste(const EDate& start, const EDate& end);
    // Only these orders (their numbers compared), when the list is not empty.
    void SetCommandes(const std::vector<sPieceKey>& keys) { m_keys = keys; }
    bool IsInFilter() override;

    // The current order (a record of the list) toggled between checked and not, or, when it
    // goes unchecked with quantities on its lines, partial; false when it is held elsewhere,
    // transferred or gone, or could not be written.
    bool Bascule(CWnd* parent, int32_t pos);
    // Every listed order checked (or unchecked); false when a write failed (the loop stops).
    bool PointeTout(CWnd* parent, bool check);
    // After the partial dialog: the order becomes partial when `total` is not zero, and stops
    // being partial when it is; false when it had to be written and could not be.
    bool FinPartielle(int32_t pos, double total);
    // Whether the current order may become (or stay) selected: not transferred, and already
    // held by this window or free (it is then locked; the lock's messages shown).
    bool Selectionnable(CWnd* parent, int32_t pos);
    // The order at `pos` let go by this window.
    void Libere(int32_t pos);
    // Every listed order loses its work flags, a partial order its quantities to deliver; locks
    // are released.
    void Termine();

protected:
    explicit CPieceCommandesGlobales(uint8_t kind) : m_kind(kind) {}

private:
    // The current order's checked flag flipped and written.
    bool Inverse(int32_t pos);
    // Writes the current order; one left out of the selection is unlocked.
    bool Ecrit(int32_t pos);

    uint8_t m_kind;
    std::vector<sPieceKey> m_keys;
    // The orders this window locked (a lock row does not say whose it is).
    std::set<int32_t> m_held;
};

// The customer orders of the global delivery: filtered on the customer's code or name, each
// shown with whether the stock covers it.
class CPieceLivraisonGlobale : public CPieceCommandesGlobales {
public:
    CPieceLivraisonGlobale();
    // The customer filter: the code or the name must begin with `prefix`, case ignored. False
    // when the filter was already that one.
    bool SetFiltreTiers(bool byName, const std::string& prefix);
    bool IsInFilter() override;

private:
    // Whether the stock covers the order in the buffer, each item's stock taken once per
    // window by the orders before it.
    bool EvalueStock();
    // The order read by key (step of the listing): its stock flags stored.
    void StockeEvaluation();

    bool m_byName = false;
    std::string m_prefix;
    std::map<std::string, double> m_stock;
};

// The supplier orders of the global reception: no stock is evaluated.
class CPieceReceptionGlobale : public CPieceCommandesGlobales {
public:
    CPieceReceptionGlobale();
};
