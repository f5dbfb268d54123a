/*
 * Ties each reference table to the card that edits its records: the table number comes from the
 * record type, the card from the MFC runtime class of its view. A list holding only a table number
 * can find the class here and need not include the view's header.
 */
#include "cards/reference/ReferenceTableCards.h"

#include "cards/reference/CContactView.h"
#include "cards/reference/CodeLabelCards.h"
#include "cards/reference/GeoCards.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Unite.h"
#include "dictionary/rec/Villes.h"

namespace tx::reference {

std::span<const TableCard> ReferenceTableCards() {
    // Static because the returned span only points at the array: it must outlive the call. It is
    // filled on the first call, and later calls give the same storage.
    static const TableCard cards[] = {
        {tx::rec::Localisation::kTable, RUNTIME_CLASS(CLocalisationView)},
        {tx::rec::Unite::kTable, RUNTIME_CLASS(CUniteView)},
        {tx::rec::ModeTransport::kTable, RUNTIME_CLASS(CModeTransportView)},
        {tx::rec::NatTrans::kTable, RUNTIME_CLASS(CNatureTransactionView)},
        {tx::rec::NAF::kTable, RUNTIME_CLASS(CNAFView)},
        {tx::rec::CNC8::kTable, RUNTIME_CLASS(CNC8View)},
        {tx::rec::Villes::kTable, RUNTIME_CLASS(CCPView)},
        {tx::rec::Depart::kTable, RUNTIME_CLASS(CDepartView)},
        {tx::rec::Pays::kTable, RUNTIME_CLASS(CPaysView)},
        {tx::rec::Contacts::kTable, RUNTIME_CLASS(CContactView)},
    };
    return cards;
}

} // namespace tx::reference
