// The status strategy of the dossier as the documents use it: posting a sales document gives
// its customer the strategy's status (status mode 2), and the batch recalculation gives one
// customer its status from its documents and sales.
#pragma once

#include "dictionary/rec/Client.h"
#include "documents/CumulsTiers.h"
#include "platform/engine/EDate.h"

namespace tx::documents {

class StrategieDossier : public StrategieStatut {
public:
    bool Lit() override;
    void MajStatut(unsigned char* client, const unsigned char* piece) override;
};

// The customer's strategy status recalculated: inactive without a document (quotes included)
// since `inactif`, prospect without one since `prospect`, else from the strategy. The record
// is not written.
void RecalcStatutClient(tx::rec::Client client, const EDate& prospect, const EDate& inactif);

} // namespace tx::documents
