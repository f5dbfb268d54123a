// Pointing and unpointing all the payments of a payments window.
#include "tables/payments/PointageGlobal.h"

#include "dossier/PieceKinds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/LignesReglements.h"
#include "tables/payments/ReglementsTotaux.h"

#include <cstring>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;

using tx::documents::NommePiece;

using tx::montants::Exact;
using tx::rec::GEcheance;
using tx::rec::Paiement;

namespace {

// Points and unpoints the payments and due dates of one third party, which are tied by a shared
// number (NumLettrage) and, for individual matches, by link records. Each public operation runs
// its steps inside EnUneTransaction, and a step returns false when a write fails. Positions are
// gathered before anything is written, then each record is read again with RePos, because the
// helpers act on the table's current record. Unpointing goes in a fixed order: payments with their
// links, then the remaining due dates, and last the new matching by document.
constexpr int kCleEcheancesDePiece = 0, kCleEcheancesDuTiers = 1, kCleEcheancesPointees = 3,
              kCleEcheancesMontant = 4;
constexpr int kClePaiementsParDate = 8;

// Changes only the record in the buffer; the caller must follow with an Update.
void Depointe(GEcheance e) {
    e.SetRegle(0);
    e.SetRegleDevise(0);
    e.SetNumLettrage(0);
}

} // namespace

std::vector<int32_t> PointageGlobal::Echeances(int cle, const unsigned char* prefixe,
                                               int longueur) {
    // Positions first: writing a due date may move it within the key walked.
    std::vector<int32_t> positions;
    // The key and range set here stay on the shared table after the walk, so callers go back to
    // each record by position.
    m_echeances.SetCurKey(cle);
    m_echeances.SetKeyRange(cle, prefixe, longueur, nullptr, 0);
    for (int32_t pos = m_echeances.GetFirst(); pos >= 0; pos = m_echeances.GetNext())
        positions.push_back(pos);
    return positions;
}

std::vector<int32_t> PointageGlobal::Paiements() {
    // A separate filtered table does the walk, leaving the current record of m_paiements alone.
    // Its filter keeps the window's currency and, for customers, the period, whereas Echeances
    // applies no window filter.
    CPaiementRegl paiements;
    paiements.SetFenetre(&m_fenetre, kOngletTous);
    AppliqueOnglet(paiements, m_fenetre, kOngletTous, false);
    std::vector<int32_t> positions;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
        positions.push_back(pos);
    return positions;
}

bool PointageGlobal::EstLibre() {
    // Judges the record currently in m_paiements, so the caller must have positioned it.
    const Paiement p = m_paiements.Rec();
    // Past the remittance test, deletion is refused for a line entered on an existing document.
    return !TransfereeCompta(p) && p.RemisEnBanque() == 0 &&
           VerifieSuppression(m_paiements) != RefusSuppression::LieePiece;
}

bool PointageGlobal::ToutPointer() {
    const tx::parties::PartyPrefix tiers(m_fenetre.cote, m_fenetre.code);
    return EnUneTransaction(m_paiements, [&] {
        // Links go first because this pointing is held together by the number alone:
        // DepointerPaiement treats a pointed payment without links as part of a group.
        if (!m_liens.DeleteLiensTiers(m_fenetre.cote, m_fenetre.code))
            return false;
        // Taken once, before the loops, so that all the due dates and payments pointed in this run
        // share it.
        const int32_t n = m_echeances.GetNextPointage(m_fenetre.code.c_str(), m_fenetre.cote);
        for (int32_t pos : Echeances(kCleEcheancesDuTiers, tiers.bytes, tiers.length)) {
            // A due date already pointed keeps its number and its settled amounts.
            if (m_echeances.RePos(pos) < 0 || m_echeances.Rec().NumLettrage() != 0)
                continue;
            GEcheance e = m_echeances.Rec();
            e.SetNumLettrage(n);
            e.SetRegle(e.Montant());
            e.SetRegleDevise(e.MontantDevise());
            if (m_echeances.Update(pos) < 0)
                return false;
        }
        // Under global pointing every payment is pointed, whatever it is attached to.
        for (int32_t pos : Paiements()) {
            if (m_paiements.RePos(pos) < 0 || m_paiements.Rec().NumLettrage() != 0)
                continue;
            Paiement p = m_paiements.Rec();
            p.SetMontantAffecte(p.Montant());
            p.SetMontantAffecteDevise(p.MontantDevise());
            p.SetNumLettrage(n);
            if (m_paiements.Update(pos) < 0)
                return false;
        }
        return true;
    });
}

bool PointageGlobal::ToutDepointer(bool pointageGlobal) {
    return EnUneTransaction(m_paiements, [&] {
        // The list is taken before any change and serves both steps. Due dates are reset before
        // the new matching, which would otherwise be wiped out.
        const std::vector<int32_t> paiements = Paiements();
        return Depointer(paiements, pointageGlobal) && RemetEcheances(pointageGlobal) &&
               RepointerParPiece(paiements);
    });
}

bool PointageGlobal::DepointageGlobal() {
    return EnUneTransaction(m_paiements, [&] {
        // With the links already deleted, Depointer releases due dates by number. Renumbering
        // comes before the matching, so new links are built from payments that carry their final
        // number.
        const std::vector<int32_t> paiements = Paiements();
        return m_liens.DeleteLiensTiers(m_fenetre.cote, m_fenetre.code) &&
               Depointer(paiements, true) && RemetEcheances(true) && RenumeroteParDate() &&
               RepointerParPiece(paiements);
    });
}

bool PointageGlobal::DepointerSelection(int32_t pos) {
    // Passing true skips the EstLibre test. A position that cannot be read changes nothing and
    // still counts as success.
    return EnUneTransaction(m_paiements,
                            [&] { return Depointer({pos}, true) && RepointerParPiece(pos); });
}

bool PointageGlobal::Depointer(const std::vector<int32_t>& paiements, bool tous) {
    // RePos must come first, since EstLibre and DepointerPaiement read the record it loads.
    // Unreadable or retained payments are skipped; only a failed write stops the run.
    for (int32_t pos : paiements)
        if (m_paiements.RePos(pos) >= 0 && (tous || EstLibre()) && !DepointerPaiement(pos))
            return false;
    return true;
}

bool PointageGlobal::RemetEcheances(bool toutes) {
    const tx::parties::PartyPrefix tiers(m_fenetre.cote, m_fenetre.code);
    // A negative number marks due dates matched with each other, the only ones reset when `toutes`
    // is false.
    for (int32_t pos : Echeances(kCleEcheancesDuTiers, tiers.bytes, tiers.length))
        if (m_echeances.RePos(pos) >= 0 && (toutes || m_echeances.Rec().NumLettrage() < 0) &&
            !RemetEcheance(pos))
            return false;
    return true;
}

bool PointageGlobal::RenumeroteParDate() {
    const tx::parties::PartyPrefix tiers(m_fenetre.cote, m_fenetre.code);
    // This table has no window filter, so the numbering runs over the third party's payments of
    // every currency and period.
    CPaiement paiements;
    paiements.SetCurKey(kClePaiementsParDate);
    paiements.SetKeyRange(kClePaiementsParDate, tiers.bytes, tiers.length, nullptr, 0);
    std::vector<int32_t> positions;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
        positions.push_back(pos);
    // A number and an order name one payment of the third party: every payment is first moved
    // out of the way, below the numbers in use, so that no new number meets an old one.
    const auto numerote = [&](int32_t signe) {
        // The count restarts on each pass over the same list: three payments become -1, -2, -3,
        // then 1, 2, 3.
        int32_t numero = 0;
        for (int32_t pos : positions) {
            if (paiements.RePos(pos) < 0)
                return false;
            paiements.Rec().SetNumPaiement(signe * ++numero);
            if (paiements.Update(pos) < 0)
                return false;
        }
        return true;
    };
    return numerote(-1) && numerote(1);
}

bool PointageGlobal::RepointerParPiece(const std::vector<int32_t>& paiements) {
    for (int32_t pos : paiements)
        if (!RepointerParPiece(pos))
            return false;
    return true;
}

bool PointageGlobal::DepointerPaiement(int32_t pos) {
    // Expects m_paiements to be on `pos` already. The assigned amounts are cleared even when the
    // payment has no pointing number.
    Paiement p = m_paiements.Rec();
    p.SetMontantAffecte(0);
    p.SetMontantAffecteDevise(0);
    const int32_t ancien = p.NumLettrage();
    if (ancien != 0) {
        p.SetNumLettrage(0);
        // Links are listed before the loop that deletes them, so the deletions cannot disturb the
        // walk.
        std::vector<int32_t> liens;
        for (int32_t lien = m_liens.SetRangePaiement(m_paiements.GetBuffer()); lien >= 0;
             lien = m_liens.GetNext())
            liens.push_back(lien);
        if (liens.empty()) {
            // Pointed as a group: every due date of its number goes with it.
            unsigned char cle[16];
            // The key is the third party's prefix followed by the four-byte number. The whole
            // 16-byte buffer is used, so the prefix must be 12 bytes long.
            const tx::parties::PartyPrefix tiers(m_fenetre.cote, m_fenetre.code);
            std::memcpy(cle, tiers.bytes, size_t(tiers.length));
            std::memcpy(cle + tiers.length, &ancien, sizeof ancien);
            for (int32_t e : Echeances(kCleEcheancesPointees, cle, int(sizeof cle))) {
                if (m_echeances.RePos(e) < 0)
                    continue;
                Depointe(m_echeances.Rec());
                if (m_echeances.Update(e) < 0)
                    return false;
            }
        }
        // The due date's key also needs the document kind, which is derived from the window's
        // side.
        const uint8_t type = m_fenetre.cote == 0 ? kFacture : kFactureFournisseur;
        for (int32_t lien : liens) {
            if (m_liens.RePos(lien) < 0)
                continue;
            unsigned char cle[21];
            m_liens.CleEcheance(type, cle);
            // A link naming a due date that is gone is deleted all the same.
            if (m_echeances.GetEqual(kCleEcheancesDePiece, cle, int(sizeof cle)) >= 0) {
                Depointe(m_echeances.Rec());
                if (m_echeances.Update() < 0)
                    return false;
            }
            // The link is read again because DeleteOne without a position acts on the current
            // record.
            if (m_liens.RePos(lien) < 0 || !m_liens.DeleteOne())
                return false;
        }
    }
    // The payment is written last, once its due dates and links have been dealt with.
    return m_paiements.Update(pos) >= 0;
}

bool PointageGlobal::RemetEcheance(int32_t pos) {
    GEcheance e = m_echeances.Rec();
    Depointe(e);
    // Back to the document's currency, which the assignment may have changed.
    e.SetDeviseReglement(e.CodeDevise());
    e.SetMontant(Exact(e.Montant()).ToDouble());
    return m_echeances.Update(pos) >= 0;
}

bool PointageGlobal::RepointerParPiece(int32_t pos) {
    // True also means there was nothing to do: an unreadable payment, one still pointed or one
    // that names no document is no failure.
    if (m_paiements.RePos(pos) < 0)
        return true;
    Paiement p = m_paiements.Rec();
    if (p.NumLettrage() != 0 || !NommePiece(p.TypePiece(), p.Prefixe(), p.Numero()))
        return true;
    // The due dates of its document whose amount is the payment's, exactly.
    unsigned char cle[20];
    // The key is the 12-byte prefix and the eight bytes of the amount. It only narrows the search;
    // the tests in the loop check the document and compare the amounts again.
    const tx::parties::PartyPrefix tiers(m_fenetre.cote, m_fenetre.code);
    const double montant = p.Montant();
    std::memcpy(cle, tiers.bytes, size_t(tiers.length));
    std::memcpy(cle + tiers.length, &montant, sizeof montant);
    for (int32_t e : Echeances(kCleEcheancesMontant, cle, int(sizeof cle))) {
        if (m_echeances.RePos(e) < 0)
            continue;
        GEcheance ech = m_echeances.Rec();
        // Skipping pointed due dates lets two payments of 50 on one document take two different
        // due dates of 50.
        if (ech.NumLettrage() != 0 || ech.TypePiece() != p.TypePiece() ||
            ech.Numero() != p.Numero() || ech.Prefixe() != p.Prefixe() ||
            Exact(ech.Montant()) != Exact(p.Montant()))
            continue;
        // Each matched pair gets a number of its own, unlike the single number of ToutPointer.
        const int32_t m = m_echeances.GetNextPointage(m_fenetre.code.c_str(), m_fenetre.cote);
        ech.SetNumLettrage(m);
        ech.SetRegle(p.Montant());
        ech.SetRegleDevise(p.MontantDevise());
        ech.SetMontantDevise(p.MontantDevise());
        ech.SetDeviseReglement(p.CodeDevise());
        // An existing link is kept, not doubled; only a failed insertion stops here.
        if (!m_liens.GetEqualLien(m_fenetre.cote, m_paiements.GetBuffer(),
                                  m_echeances.GetBuffer()) &&
            m_liens.InsertLien(m_fenetre.cote, m_paiements.GetBuffer(), m_echeances.GetBuffer(),
                               false) < 0)
            return false;
        if (m_echeances.Update(e) < 0)
            return false;
        // The payment is settled in full, as its link says.
        p.SetNumLettrage(m);
        p.SetMontantAffecte(p.Montant());
        p.SetMontantAffecteDevise(p.MontantDevise());
        // The first match ends the search, so a payment is tied to a single due date.
        return m_paiements.Update(pos) >= 0;
    }
    // Without a matching due date the payment simply stays unpointed.
    return true;
}
