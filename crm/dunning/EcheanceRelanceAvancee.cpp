/*
 * Tests and adjusts the due date record under the cursor: the filter checks the currency range
 * first, then, once a customer is set, drops level 0, while the extension step swaps in converted
 * amounts for that customer.
 */
#include "crm/dunning/EcheanceRelanceAvancee.h"

#include <algorithm>
#include <cstring>

namespace tx::crm {

int CEcheanceRelanceAvancee::GetNiveauRelance(const tx::rec::Client& client) const {
    if (m_criteres == nullptr)
        return 0;
    const tx::rec::GEcheance r = Rec();
    return NiveauRelanceAvancee(*m_criteres, client.Encours(), client.NiveauRelance(), r.Reste(),
                                r.DateEcheance(), r.NiveauRelance());
}

bool CEcheanceRelanceAvancee::IsInFilter() {
    if (m_criteres == nullptr)
        return true;
    // A currency that is not found does not exclude its due date.
    char code[9] = {};
    const std::string_view devise = Rec().CodeDevise();
    // At most 8 characters are copied, so the zeroed ninth byte still ends the key.
    std::memcpy(code, devise.data(), std::min(devise.size(), sizeof code - 1));
    if (m_devises.GetEqual(0, code, sizeof code) >= 0) {
        const std::string libelle(m_devises.Rec().Libelle());
        // The range is tested on the label, not on the code, in byte order and with both bounds
        // included.
        if (libelle < std::string(m_criteres->deviseDe) ||
            libelle > std::string(m_criteres->deviseA))
            return false;
    }
    return m_client == nullptr ||
           GetNiveauRelance(tx::rec::Client(const_cast<unsigned char*>(m_client))) != 0;
}

void CEcheanceRelanceAvancee::CalcExtensions() {
    CGEcheance::CalcExtensions();
    if (m_client == nullptr || m_criteres == nullptr || !m_criteres->deviseLocale)
        return;
    auto r = Rec();
    r.SetReste(r.ResteConverti());
    r.SetMontant(r.MontantConverti());
}

} // namespace tx::crm
