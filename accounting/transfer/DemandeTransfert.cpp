// The previewed transfer waiting to run.
#include "accounting/transfer/DemandeTransfert.h"

#include "accounting/transfer/TransfertComptaDlg.h"

#include <optional>

namespace tx::accounting {

namespace {

// The one request of the process lives in this static, built at first use and shared by the four
// functions below.
std::optional<ParamTransfert>& Demande() {
    static std::optional<ParamTransfert> demande;
    return demande;
}

} // namespace

void GarderDemandeTransfert(const ParamTransfert& param) {
    Demande() = param;
}

bool DemandeTransfertEnAttente() {
    return Demande().has_value();
}

void OublierDemandeTransfert() {
    Demande().reset();
}

void LancerDemandeTransfert() {
    // The request is copied and cleared before the transfer runs, so it cannot be launched twice
    // and a request kept meanwhile is not erased afterwards.
    const std::optional<ParamTransfert> demande = Demande();
    Demande().reset();
    if (!demande)
        return;
    CTransfertComptaDlg dialog(nullptr, false);
    dialog.TransfererDemande(*demande);
}

} // namespace tx::accounting
