// Customer, supplier and due-date statistics.
#include "tables/stats/CStatCli.h"

#include "core/Rounding.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/TableauBord.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "tables/reference/CTableauBord.h"

#include <cstring>

using tx::engine::View;

namespace tx::stats {

namespace {

// A party-side key: code then year, no warehouse.
StatLayout CleTiers(uint32_t codeWidth, uint32_t annee, uint32_t stored) {
    StatLayout l;
    l.codeWidth = codeWidth;
    l.annee = annee;
    l.stored = stored;
    return l;
}

// The dashboard's key is its record type (a 16-bit number) then the year.
std::string TypeTableauBord(int16_t type) {
    return std::string(reinterpret_cast<const char*>(&type), 1);
}

StatLayout LayoutTableauBord() {
    return CleTiers(2, tx::rec::TableauBord::kAnneeOffset, tx::rec::TableauBord::kStoredLength);
}

// Shared by CStatCli and MajCAAnneePrecedente, so both find a customer's year record with the same
// key.
StatLayout LayoutStatCli() {
    using R = tx::rec::StatCli;
    return CleTiers(R::kCodeClientWidth, R::kAnneeOffset, R::kStoredLength);
}

// The offsets fill StatMontants by position: net, margin, then amount including tax. They are
// plain ints, so swapped entries would still compile and post into the wrong array.
StatMontants MontantsTableauBord() {
    using R = tx::rec::TableauBord;
    return {R::kMontantHTOffset, R::kMargeOffset, R::kMontantTTCOffset};
}

// Cuts a fixed-width field at its first NUL. A field filled to its full width has none: find then
// returns npos and substr keeps the whole field.
std::string_view Texte(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

} // namespace

CStatMontantsAnnee::CStatMontantsAnnee(int table, const StatLayout& layout,
                                       const StatMontants& montants, const ZoneTiers& zone)
    : CStatAnnee(table, layout), m_montants(montants), m_zone(zone) {}

CStatFamCli::CStatFamCli()
    : CStatMontantsAnnee(tx::rec::StatFamCli::kTable,
                         CleTiers(tx::rec::StatFamCli::kCodeFamilleWidth,
                                  tx::rec::StatFamCli::kAnneeOffset,
                                  tx::rec::StatFamCli::kStoredLength),
                         {tx::rec::StatFamCli::kNetHTOffset, tx::rec::StatFamCli::kMargeOffset,
                          tx::rec::StatFamCli::kNetTTCOffset},
                         ZoneTiersClients<tx::rec::StatFamCli>()) {}

// Only the net amount has an offset here, hence the two kAbsent; CStatFrn::MajAchats passes 0 for
// the amount including tax and the margin.
CStatFamFrn::CStatFamFrn()
    : CStatMontantsAnnee(tx::rec::StatFamFrn::kTable,
                         CleTiers(tx::rec::StatFamFrn::kCodeFamilleWidth,
                                  tx::rec::StatFamFrn::kAnneeOffset,
                                  tx::rec::StatFamFrn::kStoredLength),
                         {tx::rec::StatFamFrn::kNetHTOffset, kAbsent, kAbsent},
                         ZoneTiersFournisseurs<tx::rec::StatFamFrn>()) {}

bool CStatMontantsAnnee::Poste(int month, double netHT, double netTTC, double marge, bool add) {
    // The lock comes before the sums: when it is refused, no month of the buffer has been changed.
    if (!LockStat())
        return false;
    const int d = AppContext::Get().precisions.montant;
    CumuleMois(m_montants.netHT, month, netHT, d, add);
    CumuleMois(m_montants.marge, month, marge, d, add);
    CumuleMois(m_montants.netTTC, month, netTTC, d, add);
    return WriteStat(m_pos) >= 0;
}

CStatEch::CStatEch() : GDataTable(tx::rec::StatEch::kTable) {}

bool CStatEch::OpenStat(const EDate& date, bool create) {
    unsigned char key[4];
    date.ToBytes(key);
    m_pos = GetEqual(0, key, 4);
    // Without `create`, a missing day leaves m_pos negative and Poste then refuses. The buffer is
    // initialised before the date is set, so that a new day does not start from figures left in
    // it.
    if (m_pos < 0 && create) {
        InitBuffer();
        View<tx::rec::StatEch>(*this).SetDateEcheance(date);
        m_pos = Insert();
    }
    return m_pos >= 0;
}

bool CStatEch::Poste(double netHT, double netTTC, bool add) {
    // The amounts are added to what the record holds, so posting goes on only when it is
    // repositioned exactly where OpenStat found it.
    if (m_pos < 0 || RePos(m_pos, true) != m_pos)
        return false;
    auto r = View<tx::rec::StatEch>(*this);
    const int d = AppContext::Get().precisions.montant;
    const AmountOperation op = add ? kAmountAdd : kAmountSubtract;
    double ht = r.NetHT(), ttc = r.NetTTC();
    ApplyAmount(ht, op, netHT, d, true);
    ApplyAmount(ttc, op, netTTC, d, true);
    r.SetNetHT(ht);
    r.SetNetTTC(ttc);
    // The amount still due protects the day. Taking 100 off a net of 100 deletes the record if
    // nothing is due, but with 50 due it stays, with a net of 0.
    if (r.NetHT() == 0 && r.ResteDu() == 0) {
        const bool ok = DeleteOne(m_pos);
        // Cleared even when the deletion fails: another posting needs a new OpenStat.
        m_pos = -1;
        return ok;
    }
    // Update's result becomes the position, so a failed write also closes the day for later
    // postings.
    m_pos = Update(m_pos);
    return m_pos >= 0;
}

CStatCli::CStatCli()
    : CStatMontantsAnnee(tx::rec::StatCli::kTable, LayoutStatCli(),
                         {tx::rec::StatCli::kNetHTOffset, tx::rec::StatCli::kMargeOffset,
                          tx::rec::StatCli::kNetTTCOffset},
                         ZoneTiersClients<tx::rec::StatCli>()),
      m_tableauBord(CTableauBord::kTable, LayoutTableauBord(), MontantsTableauBord()) {}

CStatCli::~CStatCli() = default;

bool CStatCli::OpenStat(const tx::rec::Client& client, const EDate& date, bool create) {
    // The customer's own record decides the result. When it does not open, the dashboard and
    // family records are closed too, so that none stays open from the customer before.
    if (!CStatAnnee::OpenStat(Texte(client.sCliCode()), "", date.year, create)) {
        m_tableauBord.CloseStat();
        m_familles.CloseStat();
        return false;
    }
    m_tableauBord.OpenStat(TypeTableauBord(CTableauBord::kTypeClients), "", date.year, create);
    // A customer without a family must close m_familles, or MajStat would post his sales into the
    // family opened for an earlier customer.
    if (Texte(client.CodeFamille()).empty())
        m_familles.CloseStat();
    else
        m_familles.OpenStat(Texte(client.CodeFamille()), "", date.year, create);
    m_echeances.OpenStat(date, create);
    return true;
}

bool CStatCli::MajStat(const EDate& date, double netHT, double netTTC, double marge, bool add) {
    // The customer's record is posted first; if that fails, the related records are left
    // untouched.
    if (Position() < 0 || !Poste(date.month, netHT, netTTC, marge, add))
        return false;
    bool ok = true;
    // The cast gives both pointers one type, which the braced list needs. Records that are not
    // open are skipped without counting as a failure, and Poste stands before `&& ok` so that one
    // failure does not keep the next table from being posted.
    for (CStatMontantsAnnee* t : {&m_tableauBord, static_cast<CStatMontantsAnnee*>(&m_familles)})
        if (t->Position() >= 0)
            ok = t->Poste(date.month, netHT, netTTC, marge, add) && ok;
    // Unlike the two tables above, a day record that is not open makes the result false, even
    // though the year records have been posted.
    return m_echeances.Poste(netHT, netTTC, add) && ok;
}

void CStatCli::DiffereEcritures() {
    CStatMontantsAnnee::DiffereEcritures();
    m_tableauBord.DiffereEcritures();
    m_familles.DiffereEcritures();
}

bool CStatCli::EcritDifferees() {
    // Each call stands to the left of `&& ok`, so all three tables write their kept records even
    // after one has failed.
    bool ok = CStatMontantsAnnee::EcritDifferees();
    ok = m_tableauBord.EcritDifferees() && ok;
    return m_familles.EcritDifferees() && ok;
}

void MajCAAnneePrecedente(tx::rec::Client client, const EDate& today) {
    using R = tx::rec::StatCli;
    // A plain CStatAnnee is enough to read the months; CStatCli would bring along the dashboard,
    // family and day tables.
    CStatAnnee stats(R::kTable, LayoutStatCli());
    double ventes = 0;
    // With `today` in 2024 this opens the 2023 record. Creation is off, so a missing year adds no
    // record and the total stays 0, which still replaces the customer's former figure.
    if (stats.OpenStat(Texte(client.sCliCode()), "", today.year - 1, false))
        for (int m = 0; m < R::kNetHTCount; ++m)
            ventes += LitDouble(stats.GetBuffer(), int(R::kNetHTOffset + m * R::kNetHTStride));
    RoundDecimals(ventes, AppContext::Get().precisions.montant);
    client.SetCAAnneePrecedente(ventes);
}

CStatFrn::CStatFrn()
    : CStatMontantsAnnee(tx::rec::StatFrn::kTable,
                         CleTiers(tx::rec::StatFrn::kCodeFournisseurWidth,
                                  tx::rec::StatFrn::kAnneeOffset, tx::rec::StatFrn::kStoredLength),
                         {tx::rec::StatFrn::kNetHTOffset, kAbsent, kAbsent},
                         ZoneTiersFournisseurs<tx::rec::StatFrn>()),
      m_tableauBord(CTableauBord::kTable, LayoutTableauBord(), MontantsTableauBord()) {}

CStatFrn::~CStatFrn() = default;

bool CStatFrn::OpenStat(const tx::rec::Fourn& fournisseur, int year, bool create) {
    // Same order as for customers: the supplier's own record first, and the related ones closed
    // when it does not open.
    if (!CStatAnnee::OpenStat(Texte(fournisseur.sFrnCode()), "", year, create)) {
        m_tableauBord.CloseStat();
        m_familles.CloseStat();
        return false;
    }
    m_tableauBord.OpenStat(TypeTableauBord(CTableauBord::kTypeFournisseurs), "", year, create);
    if (Texte(fournisseur.CodeFamille()).empty())
        m_familles.CloseStat();
    else
        m_familles.OpenStat(Texte(fournisseur.CodeFamille()), "", year, create);
    return true;
}

bool CStatFrn::MajAchats(int month, double netHT, bool add) {
    // Zeros leave the margin and the amount including tax unchanged in the dashboard record, which
    // has arrays for them.
    if (Position() < 0 || !Poste(month, netHT, 0, 0, add))
        return false;
    bool ok = true;
    // The supplier's record is already posted here; a failure in one of these two makes the result
    // false but does not undo it.
    for (CStatMontantsAnnee* t : {&m_tableauBord, static_cast<CStatMontantsAnnee*>(&m_familles)})
        if (t->Position() >= 0)
            ok = t->Poste(month, netHT, 0, 0, add) && ok;
    return ok;
}

} // namespace tx::stats
