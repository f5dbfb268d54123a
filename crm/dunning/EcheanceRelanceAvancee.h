// The due dates of the advanced dunning: the level (0 to 3) at which each open due date of a
// customer stands under the dunning criteria, and a filter that keeps the due dates whose
// currency lies in the criteria's range (and, in the due-date viewer, those to dun).
#pragma once

#include "dictionary/rec/Client.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/RelanceAvancee.h"
#include "tables/reference/CDevises.h"

namespace tx::crm {

class CEcheanceRelanceAvancee : public CGEcheance {
public:
    // The criteria every test reads; null lets every due date pass.
    void SetCriteres(const SRelanceAvancee* criteres) {
        m_criteres = criteres;
        SetFilter(const_cast<SRelanceAvancee*>(criteres), 0);
    }
    // The customer whose due dates the viewer shows: only those to dun pass then, and with the
    // local currency display their amounts are the dossier's.
    void SetClient(const unsigned char* client) { m_client = client; }

    // The level of the current due date for `client`; 0: not to dun.
    int GetNiveauRelance(const tx::rec::Client& client) const;
    bool IsInFilter() override;
    void CalcExtensions() override;

private:
    const SRelanceAvancee* m_criteres = nullptr;
    const unsigned char* m_client = nullptr;
    CDevises m_devises;
};

} // namespace tx::crm
