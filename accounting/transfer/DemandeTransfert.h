// The transfer the user last previewed from the transfer dialog: its settings wait until the
// preview of its journal runs the transfer ("Transférer en comptabilité") or closes; a new
// preview replaces them.
#pragma once

#include "accounting/transfer/TransfertRun.h"

namespace tx::accounting {

void GarderDemandeTransfert(const ParamTransfert& param);
bool DemandeTransfertEnAttente();
void OublierDemandeTransfert();
// Runs the transfer waiting, as the dialog's OK runs it without showing the dialog, and forgets
// it; nothing when none waits.
void LancerDemandeTransfert();

} // namespace tx::accounting
