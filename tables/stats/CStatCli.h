// Sales statistics of customers and purchase statistics of suppliers: one year record per
// customer (supplier) with the monthly net amounts, posted with every invoice and till receipt
// (supplier invoice) and fed at the same time into the year record of the dashboard, of the
// party's family and, for customers, into the day record of the due-date statistics.
#pragma once

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/CStatAnnee.h"
#include "tables/stats/PeriodeTiers.h"

namespace tx::stats {

// Where the monthly amounts of a party-side year record lie (kAbsent when not kept).
struct StatMontants {
    int netHT = kAbsent, marge = kAbsent, netTTC = kAbsent;
};

// A year record of monthly amounts: customers, suppliers, their families, the dashboard.
class CStatMontantsAnnee : public CStatAnnee {
public:
    CStatMontantsAnnee(int table, const StatLayout& layout, const StatMontants& montants,
                       const ZoneTiers& zone = {});
    // Adds (takes off) the amounts into month m of the open record and writes it.
    bool Poste(int month, double netHT, double netTTC, double marge, bool add);

    // The code's figures over a period in the buffer's computed area (see PeriodeTiers.h).
    int CalcStat(std::string_view code, const EDate& debut, const EDate& fin) {
        return CalcPeriodeTiers(*this, GetBuffer(), m_zone, code, debut, fin);
    }
    void ResetCumuls() { ResetCumulsTiers(GetBuffer(), m_zone); }
    void AddCumuls(const unsigned char* autre) { AddCumulsTiers(GetBuffer(), autre, m_zone); }
    bool HasStat() const { return HasStatTiers(GetBuffer(), m_zone); }

private:
    StatMontants m_montants;
    ZoneTiers m_zone;
};

// Customer families and supplier families.
class CStatFamCli : public CStatMontantsAnnee {
public:
    CStatFamCli();
};
class CStatFamFrn : public CStatMontantsAnnee {
public:
    CStatFamFrn();
};

// One record per day: the customer amount falling due (kept by the due dates) and the amounts
// invoiced that day. A day whose amounts fall back to zero is removed.
class CStatEch : public GDataTable {
public:
    CStatEch();
    bool OpenStat(const EDate& date, bool create);
    bool Poste(double netHT, double netTTC, bool add);

private:
    int32_t m_pos = -1;
};

class CStatCli : public CStatMontantsAnnee {
public:
    CStatCli();
    ~CStatCli() override;
    // Opens (creating when asked) the customer's record of the date's year and the related
    // records; false when the customer's own record is not open.
    bool OpenStat(const tx::rec::Client& client, const EDate& date, bool create);
    // Posts (takes off) a document's totals in the date's month. The related records follow
    // only when the customer's record was written.
    bool MajStat(const EDate& date, double netHT, double netTTC, double marge, bool add);
    using CStatMontantsAnnee::CalcStat;
    int CalcStat(const tx::rec::Client& client, const EDate& debut, const EDate& fin) {
        return CalcStat(TexteChampZ(client.sCliCode()), debut, fin);
    }
    // The customers', dashboard's and families' year records it posts into kept and written
    // once each (the days' records are written at each posting).
    void DiffereEcritures() override;
    bool EcritDifferees() override;

private:
    CStatMontantsAnnee m_tableauBord;
    CStatFamCli m_familles;
    CStatEch m_echeances;
};

// The customer's sales excluding tax of the calendar year before `today` into its
// previous-year sales (the record is not written); 0 without statistics for that year.
void MajCAAnneePrecedente(tx::rec::Client client, const EDate& today);

class CStatFrn : public CStatMontantsAnnee {
public:
    CStatFrn();
    ~CStatFrn() override;
    bool OpenStat(const tx::rec::Fourn& fournisseur, int year, bool create);
    // A supplier invoice's net amount in month m.
    bool MajAchats(int month, double netHT, bool add);
    using CStatMontantsAnnee::CalcStat;
    int CalcStat(const tx::rec::Fourn& fournisseur, const EDate& debut, const EDate& fin) {
        return CalcStat(TexteChampZ(fournisseur.sFrnCode()), debut, fin);
    }

private:
    CStatMontantsAnnee m_tableauBord;
    CStatFamFrn m_familles;
};

} // namespace tx::stats
