// The order import run for a partner: the orders of the request file become documents with no
// window and no question; each message becomes the request's result code, and the counts its
// summary.
#pragma once

#include "exchange/webshop/OxaImportPieces.h"

class COxaImportPiecesISV : public COxaImportPieces {
public:
    COxaImportPiecesISV();

    bool OnProgress(int step, uint32_t done, uint32_t total) override;
    void OnError(uint32_t messageId, const Chaine& message) override;
    // Nobody is there to choose: a new customer.
    int ChooseCustomer(const uint8_t* order, const uint8_t* buyer, char* code) override;
    void OnEnd(const Counts& counts, const Created& created) override;

    Chaine Summary;
    int32_t ErrorCode = 0;
};

// The text the documents' reference carries for the partner named `name`.
Chaine IsvPartnerPrefix(const Chaine& name);
