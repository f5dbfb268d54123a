// Transfers of many documents committed in batches.
#include "documents/TransfertsParLots.h"

#include "documents/CPiece.h"

namespace tx::documents {

TransfertsParLots::TransfertsParLots(CPiece& pieces, int32_t taille) : m_lots(pieces, taille) {}

TransfertsParLots::~TransfertsParLots() {
    Termine();
}

int32_t TransfertsParLots::Transfere(CPiece& source, CPiece& target, const sTransfert& how) {
    if (!m_lots.Ouvre())
        return -1;
    const int32_t made = source.TransferePiece(target, how);
    if (made < 0 || how.essai)
        return made;
    m_enCours.push_back(made);
    const int32_t avant = m_lots.Valides();
    if (!m_lots.Compte())
        return Retient(false), -1;
    if (m_lots.Valides() != avant)
        Retient(true);
    return made;
}

bool TransfertsParLots::Termine() {
    return Retient(m_lots.Clot());
}

// After a batch ended: its documents are kept when it was committed, forgotten when not.
bool TransfertsParLots::Retient(bool commis) {
    if (commis)
        m_generees.insert(m_generees.end(), m_enCours.begin(), m_enCours.end());
    m_enCours.clear();
    return commis;
}

} // namespace tx::documents
