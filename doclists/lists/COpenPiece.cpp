#include "doclists/lists/COpenPiece.h"

void COpenPiece::SetCriteria(const tx::doclists::ListCriteria* criteria) {
    m_criteria = criteria != nullptr && criteria->IsActive() ? criteria : nullptr;
    // Without a criterion the walks read no record twice.
    SetFilter(const_cast<tx::doclists::ListCriteria*>(m_criteria), m_criteria ? 1 : 0);
}

bool COpenPiece::IsInFilter() {
    return m_criteria == nullptr || m_criteria->Accepts(GetBuffer());
}
