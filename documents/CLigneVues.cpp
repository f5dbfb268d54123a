/*
 * Narrows a walk of lines by date and pairs each exported line with its document. The date test
 * comes after the base filter. SetKeyRange clears the dates, so SetDates must follow it.
 */
#include "documents/CLigneVues.h"

#include "documents/CPiece.h"

void CLigneFiltreDate::SetDates(int jourDebut, int moisDebut, int anneeDebut, int jourFin,
                                int moisFin, int anneeFin) {
    m_debut = EDate(jourDebut, moisDebut, anneeDebut);
    m_fin = EDate(jourFin, moisFin, anneeFin);
}

bool CLigneFiltreDate::IsInFilter() {
    if (!CLigne::IsInFilter())
        return false;
    if (!m_debut || !m_fin)
        return true;
    // The copy of the date is only filled after the filter; the date itself is the same value.
    const EDate date = Rec().DateLigne();
    return !(*m_fin < *m_debut) && !(date < *m_debut) && !(*m_fin < date);
}

bool CLigneFiltreDate::SetKeyRange(int key, const void* low, int lowLength, const void* high,
                                   int highLength) {
    m_debut.reset();
    m_fin.reset();
    return CLigne::SetKeyRange(key, low, lowLength, high, highLength);
}

CLigneZQexport::CLigneZQexport() : m_piece(std::make_unique<CPiece>()) {
    SetHeader(m_piece->GetBuffer());
}

CLigneZQexport::~CLigneZQexport() = default;

void CLigneZQexport::CalcExtensions() {
    // The document is read first, into the buffer already given as header, so that the base
    // computation finds this line's document there.
    m_piece->ChargePieceDeLigne(GetBuffer());
    CLigne::CalcExtensions();
}
