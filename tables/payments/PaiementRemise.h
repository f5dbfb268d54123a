// The payments of a remittance: the customer receipts (or the supplier payments of a
// disbursement) not yet remitted, of one currency and period, of one kind of payment method (or
// all) and optionally one method; their ticking for the remittance with the window's three
// totals; the completion of their bank account (and a customer's mandate) from their third
// party; and, once the remittance is validated, their marks.
#pragma once

#include "core/Currency.h"
#include "platform/engine/EDate.h"
#include "platform/engine/EIxIndex.h"
#include "tables/company/PieceKey.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"

#include <cstdint>
#include <string>

class CClient;
class CFourn;

// What the remittance window lists.
struct sRemiseBanque {
    std::string devise;
    EDate du, au;
    // A kind of payment method, or kTousTypes.
    uint8_t type = 100;
    // One payment method's code; empty for every method.
    std::string mode;
    // The customers' receipts (0) or the suppliers' payments (2).
    uint8_t cote = kCoteClients;
    // The key of an index that sorts the list otherwise (its first segments the side, the
    // remitted flag and, when one is chosen, the method); -1 for the dates.
    int cleTri = -1;
    static constexpr uint8_t kTousTypes = 100;
    static constexpr uint8_t kCoteClients = 0, kCoteFournisseurs = 2;
};

class CPaiementRemise : public CPaiement {
public:
    // The criteria belong to the caller, who keeps them alive while attached; null keeps all.
    void SetRemise(const sRemiseBanque* remise) { m_remise = remise; }
    bool IsInFilter() override;
    // The key range of the listed payments: their side, not remitted, in the period (and of the
    // method when one is chosen); under a sorting index the period is the filter's.
    void AppliqueSelection();

private:
    const sRemiseBanque* m_remise = nullptr;
    CModeRegl m_modes;
};

// The orders a remittance window offers besides the dates: by document number (then date), or
// by date then document number.
enum class TriRemise : uint8_t { Dates, Pieces, DatesPieces };
// The index of `tri` over the payments `remise` lists: the side, the remitted flag and the
// method when one is chosen lead, so that the list's range is their prefix. Empty for the dates.
EIxIndex IndexTriRemise(const DRubricTable& table, const sRemiseBanque& remise, TriRemise tri);

struct sTotauxRemise {
    ECurrency signe;
    ECurrency devise;
    ECurrency absolu;
    void Ajoute(const tx::rec::Paiement& p, int sens);
};

// The totals of the ticked listed payments; a listed payment without account takes its third
// party's first account, a customer's payment without mandate its customer's first mandate.
// The third party's first account (and a customer's first mandate) into the payment in `p`
// when it has none; the payment is not written. True when something was copied.
bool CompleteBanqueDuTiers(tx::rec::Paiement p, CClient& clients, CFourn& fournisseurs);

sTotauxRemise CalcTotauxRemise(const sRemiseBanque& remise);
// Ticks or unticks the payment at `pos` under its lock and adjusts `totaux`; false when the
// payment could not be written.
bool CochePaiement(int32_t pos, bool coche, sTotauxRemise& totaux);
// Every listed payment ticked (or unticked); stops at the first one that cannot be written.
bool CocheTout(const sRemiseBanque& remise, bool coche, sTotauxRemise& totaux);

// The payment's customer read into `clients`; false when it cannot be read.
bool LitClientDuPaiement(const tx::rec::Paiement& p, CClient& clients);

// The file a validation writes: bills of exchange (1) before direct debits (2) before
// transfers (8), from the chosen method's kind and the listed kind; 0 when none.
uint8_t GenreFichierRemise(int typeMode, int typeListe);

// What the slip of a remittance window prints and, with `validation`, records: the payments
// the window lists, the remittance's bank (its code), label and date.
struct sBordereauRemise {
    sRemiseBanque remise;
    std::string banque;
    std::string libelle;
    EDate date;
    bool validation = false;
};

// The remittance's number, date, label and bank into the payment `p`; nothing is written.
void DonneRemise(tx::rec::Paiement p, const sNumeroPiece& numero,
                 const sBordereauRemise& bordereau);
// The payment `p` remitted: its flag set, its transfer code emptied; nothing is written.
void MarqueRemis(tx::rec::Paiement p);
