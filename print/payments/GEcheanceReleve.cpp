#include "print/payments/GEcheanceReleve.h"

#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PrintTraites.h"
#include "tables/company/AppTables.h"

namespace tx::print {

bool CurrencyLabels::Holds(std::string_view code) const {
    if (from.IsEmpty() && to.IsEmpty())
        return true;
    const Chaine wanted = PaymentFieldText(code);
    for (const InfoDevise& info : AppTables::Get().ListeDevises) {
        if (info.code != wanted)
            continue;
        const std::string_view label(info.libelle.c_str());
        return (from.IsEmpty() || label >= std::string_view(from.c_str())) &&
               (to.IsEmpty() || label <= std::string_view(to.c_str()));
    }
    return true;
}

bool CGEcheanceReleve::IsInFilter() {
    const tx::rec::GEcheance echeance = Rec();
    return (m_currencies == nullptr || m_currencies->Holds(echeance.DeviseReglement())) &&
           (m_bounds == nullptr || m_bounds->Holds(echeance));
}

} // namespace tx::print
