// The payments of the bank remittance.
#include "tables/payments/PaiementRemise.h"

#include "core/BankIdentifiers.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"

#include <cmath>
#include <cstring>
#include <vector>

using tx::montants::Exact;
using tx::rec::Paiement;

namespace {

constexpr int kCleMode = 1, kCleDate = 4;
// Lengths of two runs of adjacent fields copied in one go: the bank account from its BIC onwards,
// and the mandate from its RUM onwards. They are valid only while the payment, customer and
// supplier records lay those fields out alike.
constexpr uint32_t kCompteWidth = 151, kMandatWidth = 41;
// The four-character code a remittance empties (reserved bytes of the record).
constexpr uint32_t kCodeTransfertOffset = 514;

// The key image of (side, not remitted[, method]), followed by `date` unless it is null.
std::string CleSelection(const sRemiseBanque& r, const EDate* date) {
    // The values go through a scratch record so that the record's own setters encode them, then
    // the fields are appended in key order. Without a method, the key is 2 bytes, or 6 with a
    // date. It may contain zero bytes, so callers must pass its size and not treat it as text.
    unsigned char record[Paiement::kBufferLength] = {};
    Paiement p(record);
    p.SetCote(r.cote);
    p.SetRemisEnBanque(0);
    p.SetCodeModeRegl(r.mode);
    std::string cle(reinterpret_cast<const char*>(record + Paiement::kCoteOffset), 1);
    cle.append(reinterpret_cast<const char*>(record + Paiement::kRemisEnBanqueOffset), 1);
    // An empty method is left out altogether; as a blank field it would select only payments
    // without a method.
    if (!r.mode.empty())
        cle.append(reinterpret_cast<const char*>(record + Paiement::kCodeModeReglOffset),
                   Paiement::kCodeModeReglWidth);
    if (date != nullptr) {
        p.SetDatePaiement(*date);
        cle.append(reinterpret_cast<const char*>(record + Paiement::kDatePaiementOffset), 4);
    }
    return cle;
}

// An account counts as missing only when both the IBAN and the bank name are empty, so one entered
// with just a name is not overwritten.
bool SansCompte(const Paiement& p) {
    EIBAN iban;
    std::memcpy(&iban, p.IBAN(), sizeof iban);
    return iban.IsEmpty() && p.BanqueNom().empty();
}

// All three mandate fields must be unset; a single one filled in is enough to keep the payment's
// mandate.
bool SansMandat(const Paiement& p) {
    return p.MandatRUM().empty() && !EDate(p.MandatDateSignature()).IsValid() &&
           p.MandatSequence() == 0;
}

// The third party's first account (and a customer's first mandate) into a listed payment that
// has none.
void CompleteBanque(CPaiement& paiements, CClient& clients, CFourn& fournisseurs) {
    const Paiement p = paiements.Rec();
    // A first test without a lock, so that payments already complete cost no locking. The mandate
    // matters for customers only.
    if (!SansCompte(p) && !(p.Cote() == sRemiseBanque::kCoteClients && SansMandat(p)))
        return;
    const int32_t pos = paiements.GetCurrent();
    // A payment that cannot be locked is simply left as it is; totals do not depend on these
    // details.
    if (!paiements.Lock(pos))
        return;
    // The fill works on the buffer and says whether anything was found to copy. Only then is the
    // record written; otherwise the lock has to be released here.
    if (CompleteBanqueDuTiers(paiements.Rec(), clients, fournisseurs))
        paiements.Update(pos);
    else
        paiements.Unlock();
}

} // namespace

// `p` is a view, so the copies land in the caller's buffer, and writing the record is left to the
// caller. Only what is missing is filled: a customer's payment with an account but no mandate
// receives the mandate alone. False means nothing was copied, either because nothing was missing
// or because the third party was not found.
bool CompleteBanqueDuTiers(Paiement p, CClient& clients, CFourn& fournisseurs) {
    const bool client = p.Cote() == sRemiseBanque::kCoteClients;
    const bool compte = SansCompte(p), mandat = client && SansMandat(p);
    if (!compte && !mandat)
        return false;
    const auto code = tx::parties::CodeKey(p.CodeTiers());
    // Positions the customer or supplier table on the third party; the copies below read from that
    // same table's current record.
    GDataTable& tiers = client ? static_cast<GDataTable&>(clients) : fournisseurs;
    if (tiers.GetEqual(0, code.data(), int(code.size())) < 0)
        return false;
    if (compte)
        std::memcpy(p.BIC(), client ? clients.Rec().BanqueBIC(0) : fournisseurs.Rec().BIC(),
                    kCompteWidth);
    if (mandat)
        std::memcpy(p.Data() + Paiement::kMandatRUMOffset,
                    clients.Rec().Data() + tx::rec::Client::kMandatRUMOffset, kMandatWidth);
    return true;
}

bool CPaiementRemise::IsInFilter() {
    // With no remittance set, the table behaves as an unfiltered one.
    if (m_remise == nullptr)
        return true;
    const Paiement p = Rec();
    if (p.CodeDeviseRef() != m_remise->devise)
        return false;
    // Both dates are included. The test is needed even though AppliqueSelection can bound the
    // dates, because with a sort key of its own the range stops before them.
    if (EDate(p.DatePaiement()) < m_remise->du || EDate(p.DatePaiement()) > m_remise->au)
        return false;
    // A remittance takes the customers' receipts only; a disbursement any payment but theirs.
    if (m_remise->cote == sRemiseBanque::kCoteClients ? p.Cote() == 2 || p.Cote() == 3
                                                      : p.Cote() == 0)
        return false;
    char cle[Paiement::kCodeModeReglWidth] = {};
    std::memcpy(cle, p.Data() + Paiement::kCodeModeReglOffset, sizeof cle);
    if (m_modes.GetEqual(0, cle, int(sizeof cle)) < 0)
        return true; // a method unknown to the table never hides its payment
    // Write-off payments are left out even when all types are asked for, since they stand for no
    // money to take to the bank.
    const uint8_t type = m_modes.Rec().TypeModeRegl();
    return type != CModeRegl::kEcart &&
           (m_remise->type == sRemiseBanque::kTousTypes || type == m_remise->type);
}

void CPaiementRemise::AppliqueSelection() {
    if (m_remise == nullptr)
        return;
    // A sort key is bounded by the prefix alone, without dates, as other fields may come before
    // the date in it.
    if (m_remise->cleTri >= 0) {
        const std::string prefixe = CleSelection(*m_remise, nullptr);
        SetCurKey(m_remise->cleTri);
        SetKeyRange(m_remise->cleTri, prefixe.data(), int(prefixe.size()), nullptr, 0);
        return;
    }
    // The key has to match what CleSelection builds: the one with the method when a method is
    // chosen, the other when it is not. The two bounds then differ only in their date.
    const int cle = m_remise->mode.empty() ? kCleDate : kCleMode;
    const std::string du = CleSelection(*m_remise, &m_remise->du);
    const std::string au = CleSelection(*m_remise, &m_remise->au);
    SetCurKey(cle);
    SetKeyRange(cle, du.data(), int(du.size()), au.data(), int(au.size()));
}

// Builds the segments of the sort key. The first ones, side, remitted flag and the method if
// chosen, must stay in the order used by CleSelection, or the prefix range set by
// AppliqueSelection would select the wrong records. Sorting by dates needs no extra index, so an
// empty one is returned.
EIxIndex IndexTriRemise(const DRubricTable& table, const sRemiseBanque& remise, TriRemise tri) {
    // The payment's dictionary variables: side, remitted flag, method, document prefix and
    // number, payment date.
    constexpr uint32_t kCote = 50521, kRemis = 50516, kMode = 50503, kPrefixe = 50507,
                       kNumero = 50508, kDate = 50505;
    constexpr uint32_t kLongueurTexte = 40;
    EIxIndex index;
    if (tri == TriRemise::Dates)
        return index;
    std::vector<uint32_t> variables{kCote, kRemis};
    if (!remise.mode.empty())
        variables.push_back(kMode);
    if (tri == TriRemise::Pieces)
        variables.insert(variables.end(), {kPrefixe, kNumero, kDate});
    else
        variables.insert(variables.end(), {kDate, kPrefixe, kNumero});
    for (const uint32_t variable : variables)
        index.Add(EIxSegment::Build(table, variable, 0, kLongueurTexte));
    return index;
}

// A positive `sens` adds the payment and any other takes it off, so ticking and unticking cancel
// out. Ticking a payment of -50 moves the signed total by -50 and the absolute one by +50;
// unticking it reverses both.
void sTotauxRemise::Ajoute(const Paiement& p, int sens) {
    const int decimales = tx::montants::Decimales();
    const ECurrency montant = Exact(p.Montant());
    signe += sens > 0 ? montant : -montant;
    devise += sens > 0 ? Exact(p.MontantDevise()) : -Exact(p.MontantDevise());
    absolu += sens > 0 ? Exact(std::fabs(p.Montant())) : -Exact(std::fabs(p.Montant()));
    signe.Round(decimales);
    devise.Round(decimales);
    absolu.Round(decimales);
}

sTotauxRemise CalcTotauxRemise(const sRemiseBanque& remise) {
    sTotauxRemise totaux;
    CPaiementRemise paiements;
    CClient clients;
    CFourn fournisseurs;
    paiements.SetRemise(&remise);
    paiements.AppliqueSelection();
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        if (paiements.Rec().Coche() != 0)
            totaux.Ajoute(paiements.Rec(), 1);
        // Done for each listed payment, ticked or not, and after the totals have read the buffer,
        // so computing the totals also writes missing bank details to the payments.
        CompleteBanque(paiements, clients, fournisseurs);
    }
    return totaux;
}

bool CochePaiement(int32_t pos, bool coche, sTotauxRemise& totaux) {
    CPaiement paiements;
    if (paiements.RePos(pos, true) < 0)
        return false;
    Paiement p = paiements.Rec();
    // A payment already in the wanted state leaves the totals alone, so ticking it twice does not
    // count it twice.
    if ((p.Coche() != 0) == coche) {
        paiements.Unlock();
        return true;
    }
    p.SetCoche(coche ? 1 : 0);
    if (paiements.Update(pos) != pos)
        return false;
    // The totals move only once the record is written, so a failed write leaves them in step with
    // the table.
    totaux.Ajoute(p, coche ? 1 : -1);
    return true;
}

bool CocheTout(const sRemiseBanque& remise, bool coche, sTotauxRemise& totaux) {
    CPaiementRemise paiements;
    paiements.SetRemise(&remise);
    paiements.AppliqueSelection();
    // Only the payments whose tick differs are collected, and the walk ends before the first
    // write. If one write fails the run stops, with the earlier payments changed and already
    // counted in `totaux`.
    std::vector<int32_t> positions;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
        if ((paiements.Rec().Coche() != 0) != coche)
            positions.push_back(pos);
    for (int32_t pos : positions)
        if (!CochePaiement(pos, coche, totaux))
            return false;
    return true;
}

bool LitClientDuPaiement(const Paiement& p, CClient& clients) {
    const auto code = tx::parties::CodeKey(p.CodeTiers());
    return clients.GetEqual(0, code.data(), int(code.size())) >= 0;
}

// The order of the list settles a conflict between the two types: a transfer method in a
// bill-of-exchange list gives the bill of exchange. If neither type is one of the three, the
// result is 0.
uint8_t GenreFichierRemise(int typeMode, int typeListe) {
    for (int genre : {CModeRegl::kLettreDeChange, CModeRegl::kPrelevement, CModeRegl::kVirement})
        if (typeMode == genre || typeListe == genre)
            return uint8_t(genre);
    return 0;
}

void DonneRemise(Paiement p, const sNumeroPiece& numero, const sBordereauRemise& bordereau) {
    // The prefix may fill its four characters with no terminating zero, so its length is capped at
    // 4.
    p.SetPrefixePaiement(std::string_view(numero.prefixe, strnlen(numero.prefixe, 4)));
    p.SetNumeroPaiement(numero.numero);
    p.SetDate2(bordereau.date);
    p.SetLibelle(bordereau.libelle);
    p.SetCodeBanqueRemise(bordereau.banque);
}

// Changes the buffer only; the caller writes it. Once stored, the flag takes the payment out of
// later selections, whose keys ask for flag 0, and makes VerifieSuppression refuse its deletion
// until DebloquerRemise clears it.
void MarqueRemis(Paiement p) {
    p.SetRemisEnBanque(1);
    std::memset(p.Data() + kCodeTransfertOffset, 0, 4);
}
