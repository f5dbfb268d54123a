/*
 * Keeps a due date when both its currency and the bounds accept it; a null pointer sets no limit.
 */
#include "print/payments/GEcheanceReleve.h"

#include "print/payments/PrintTraites.h"

namespace tx::print {

bool CGEcheanceReleve::IsInFilter() {
    const tx::rec::GEcheance echeance = Rec();
    return (m_currencies == nullptr || m_currencies->Holds(echeance.DeviseReglement())) &&
           (m_bounds == nullptr || m_bounds->Holds(echeance));
}

} // namespace tx::print
