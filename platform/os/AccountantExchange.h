// The hand-over of an accounting transfer file to the accountant: the exchange is installed on
// a workstation when its machine settings name an exchange folder that exists (key "Corvalis",
// value "DossierEchange"), where the accountant's program collects what it is given. A file
// handed over is copied there under the name of the period it covers, beside a description of
// its contents (company, currency, decimals of the amounts, period) that the accountant's
// program reads to take it.
#pragma once

#include "core/Chaine.h"

namespace tx::os {

// The exchange folder; empty when the exchange is not installed on this workstation.
Chaine AccountantExchangeFolder();

struct AccountantHandOver {
    Chaine societe;
    Chaine devise;
    int decimales = 2;
    // The period, written yyyymmdd.
    Chaine du, au;

    // The name the file takes in the exchange folder, its description's with ".ini".
    Chaine NomRemis() const;
    // Copies `file` into the exchange folder with its description; false when the exchange is
    // not installed or a file could not be written (nothing is left half-written there).
    bool Run(const Chaine& file) const;
};

} // namespace tx::os
