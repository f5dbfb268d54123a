/*
 * Walks the prepared entries once and plays the transfer journal, inserting headings and totals
 * whenever the journal or the currency differs from the entry before. Headings and totals are
 * played through the same buffer as the entries, so each entry is copied aside first and put back
 * before its own line is played. The analytic sub-totals and the grid shares then follow the
 * entry, and both read that restored buffer. Any play that returns 0 stops the run.
 * PrintTransfertCompta starts it without a dialog of its own, from the end code it is given.
 */
#include "print/payments/PrintTransfert.h"

#include "core/ResourceText.h"
#include "dictionary/rec/LigGrilles.h"
#include "dictionary/rec/TransAna.h"
#include "dictionary/rec/Transfert.h"
#include "dossier/AppContext.h"
#include "dossier/GDataTable.h"
#include "print/framework/PrintServices.h"
#include "print/payments/PaymentPrintRecords.h"
#include "resources/StringIds.h"
#include "tables/accounting/CCompte.h"
#include "tables/items/GrillesTarifs.h"
#include "tables/reference/CDevises.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::TransAna;
using tx::rec::Transfert;

// The sections of the transfer journal.
enum : int {
    kTransfertEcriture = 0,
    kTransfertTotalJournal = 1,
    kTransfertTotalDevise = 2,
    kTransfertJournal = 3,
    kAnalytiqueDebut = 4,
    kAnalytiqueCompte = 5,
    kAnalytiqueFin = 6,
    kGrilleDebut = 7,
    kGrilleAxe1 = 8, // 9 and 10 for axes 2 and 3
    kGrilleFin = 11,
};
// The axis index is added to kGrilleAxe1, so axes 0 to 2 play sections 8 to 10. A fourth axis
// would land on 11, which is kGrilleFin.
constexpr int kAxes = 3;
// What an analytic account's sub-total keeps of its first line: the line without its amounts.
constexpr size_t kLigneAnalytiqueGardee = 128;

struct Totaux {
    double debit = 0, credit = 0;
    // Tests the sums, not whether entries were added: debits of 100 and -100 with no credit also
    // count as empty, and the total is then not played.
    bool Vides() const { return debit == 0 && credit == 0; }
};

class TransfertPlay {
public:
    TransfertPlay(tx::report::SReport* context, SPrintTransfert& job)
        : m_job(job), m_report(context), m_ecritures(job.Ecritures),
          m_analytiques(job.Analytiques) {
        // The two optional tables exist only for a linked dossier; the rest of the class tests
        // their presence instead of the flag.
        if (job.Lie) {
            m_grilles.emplace();
            m_journaux.emplace();
        }
    }

    // True when the run stopped.
    bool Run() {
        AddRecordToReport(&m_job, nullptr);
        BindTableToReport(m_ecritures, &m_job);
        BindTableToReport(m_analytiques, &m_job);
        if (m_grilles)
            BindTableToReport(*m_grilles, &m_job);
        BindTableToReport(m_devises, &m_job);
        // A change is noticed only against the preceding entry, so the order of this key decides
        // the groups: a journal that came back after another one would get a second heading and a
        // second total.
        m_ecritures.SetCurKey(1);
        bool premiere = true;
        for (int32_t pos = m_ecritures.GetFirst(); pos >= 0; pos = m_ecritures.GetNext()) {
            if (m_report.IsCanceled())
                return true;
            // The entry is copied because Rupture clears the table's buffer to play headings and
            // totals. `rec` reads the copy, so its amounts stay right for the sums below whatever
            // is written to the buffer meanwhile.
            std::vector<unsigned char> ecriture(Buffer(), Buffer() + m_ecritures.GetSizeBuffer());
            const Transfert rec(ecriture.data());
            const Chaine journal = PaymentFieldText(rec.Journal());
            const Chaine devise = PaymentFieldText(rec.Devise());
            // Taking the first entry's currency as the current one keeps Rupture from seeing a
            // currency change where nothing has been printed yet. The current journal stays empty,
            // so a first entry with a journal code still gets its heading.
            if (premiere) {
                m_devise = devise;
                ReadPaymentCurrency(m_devises, devise);
                premiere = false;
            }
            if ((journal != m_journal || devise != m_devise) && !Rupture(journal, devise))
                return true;
            // Puts the entry back after a possible Rupture. The line played next, the analytic key
            // range and the grid distribution all read this buffer.
            std::copy(ecriture.begin(), ecriture.end(), Buffer());
            if (m_report.PlayRecord(kTransfertEcriture) == 0 || !Analytique() || !Repartition())
                return true;
            // The sums grow after the entry is played, and Rupture runs before: the totals it
            // plays therefore never include the entry that opens the new group.
            for (Totaux* totaux : {&m_totalJournal, &m_totalDevise}) {
                totaux->debit += rec.Debit();
                totaux->credit += rec.Credit();
            }
        }
        if (premiere)
            return false;
        // No entry follows the last group to trigger Rupture, so its totals are played here, the
        // journal's before the currency's.
        if (!m_totalJournal.Vides() && !JoueTotal(kTransfertTotalJournal, m_totalJournal))
            return true;
        if (m_totalDevise.Vides())
            return false;
        if (!JoueTotal(kTransfertTotalDevise, m_totalDevise))
            return true;
        m_report.End();
        return false;
    }

private:
    unsigned char* Buffer() { return m_ecritures.GetBuffer(); }

    // The journal or the currency changes: the totals of what ends, the heading of what
    // starts. False when a play failed.
    bool Rupture(const Chaine& journal, const Chaine& devise) {
        // The totals are played while m_journal and m_devise still name the group that ends, so
        // both change only afterwards. A currency change closes the journal's total too. For
        // example, AC 40 EUR, VE 60 EUR, VE 50 USD gives journal totals of 40 and 60, then a EUR
        // total of 100 and the VE heading again before the 50.
        if (!m_totalJournal.Vides() && !JoueTotal(kTransfertTotalJournal, m_totalJournal))
            return false;
        m_totalJournal = {};
        if (devise != m_devise) {
            if (!m_totalDevise.Vides() && !JoueTotal(kTransfertTotalDevise, m_totalDevise))
                return false;
            // Replaces the currency record bound to the report, which is why the totals in the old
            // currency come before it and the new heading after.
            ReadPaymentCurrency(m_devises, devise);
            // The journal goes on in the new currency: its heading again.
            if (journal == m_journal && !JoueEnTete(journal))
                return false;
            m_totalDevise = {};
            m_devise = devise;
        }
        if (journal != m_journal) {
            if (!JoueEnTete(journal))
                return false;
            m_journal = journal;
        }
        return true;
    }

    // A cleared entry with the journal's code.
    Transfert EcritureVide(const Chaine& journal) {
        // Overwrites the buffer bound to the report, so the caller must have saved the entry. The
        // record returned is a view of that buffer: what is set on it is what the next play shows.
        std::fill(Buffer(), Buffer() + m_ecritures.GetSizeBuffer(), 0);
        Transfert rec(Buffer());
        rec.SetJournal(journal.c_str());
        return rec;
    }

    // The journal's heading; linked, with the label the accounting dossier gives the journal.
    bool JoueEnTete(const Chaine& journal) {
        Transfert rec = EcritureVide(journal);
        if (m_journaux) {
            // The key has a fixed width, filled with zeros; one byte is kept for the terminator,
            // so a longer code is cut. When the journal is not found the heading is still played,
            // without a label.
            char key[tx::rec::Codejal::kCodeJournalWidth] = {};
            std::strncpy(key, journal.c_str(), sizeof key - 1);
            if (m_journaux->GetEqualKey(key, 0, int(sizeof key)) >= 0)
                rec.SetLibelleCompte(m_journaux->Rec().Libelle());
        }
        return m_report.PlayRecord(kTransfertJournal) != 0;
    }

    // A journal's or a currency's totals, on the current journal and currency.
    bool JoueTotal(int section, const Totaux& totaux) {
        Transfert rec = EcritureVide(m_journal);
        rec.SetDevise(m_devise.c_str());
        rec.SetDebit(totaux.debit);
        rec.SetCredit(totaux.credit);
        return m_report.PlayRecord(section) != 0;
    }

    // The entry's analytic lines, with a sub-total per analytic account. False when a play
    // failed.
    bool Analytique() {
        // The first four bytes of the entry select its analytic lines, so the buffer must hold the
        // entry itself here, not a heading or a total.
        m_analytiques.SetKeyRange(0, Buffer(), int(sizeof(int32_t)), nullptr, 0);
        // The sub-total being built; empty means that no analytic line has been met, in which case
        // neither the opening nor the closing section is played.
        std::vector<unsigned char> compte;
        for (int32_t pos = m_analytiques.GetFirst(); pos >= 0; pos = m_analytiques.GetNext()) {
            const TransAna ligne(m_analytiques.GetBuffer());
            if (compte.empty()) {
                if (m_report.PlayRecord(kAnalytiqueDebut) == 0)
                    return false;
                compte = NouveauCompte();
            } else if (ligne.Section() != TransAna(compte.data()).Section()) {
                // The line just read belongs to the next account. NouveauCompte copies it from the
                // table's buffer right after, so that buffer must hold this line again once the
                // sub-total has been played.
                if (!PlayTotalsInPlace(m_report, m_analytiques.GetBuffer(), compte,
                                       kAnalytiqueCompte))
                    return false;
                compte = NouveauCompte();
            }
            TransAna total(compte.data());
            // Lines are not played one by one, only summed. Lines of 60 on axis 1, 40 on axis 2
            // and 10 on axis 1 give 70, 40 and 0; an axis other than 1 or 2 goes to the third sum.
            switch (ligne.Axe()) {
            case 1:
                total.SetTotalAxe1(total.TotalAxe1() + ligne.Montant());
                break;
            case 2:
                total.SetTotalAxe2(total.TotalAxe2() + ligne.Montant());
                break;
            default:
                total.SetTotalAutresAxes(total.TotalAutresAxes() + ligne.Montant());
            }
        }
        if (compte.empty())
            return true;
        const TransAna total(compte.data());
        if ((total.TotalAxe1() != 0 || total.TotalAxe2() != 0 || total.TotalAutresAxes() != 0) &&
            !PlayTotalsInPlace(m_report, m_analytiques.GetBuffer(), compte, kAnalytiqueCompte))
            return false;
        return m_report.PlayRecord(kAnalytiqueFin) != 0;
    }

    // The sub-total of the analytic line read: the line without its amounts, sums cleared.
    std::vector<unsigned char> NouveauCompte() {
        std::vector<unsigned char> compte(TransAna::kBufferLength, 0);
        std::copy_n(m_analytiques.GetBuffer(), kLigneAnalytiqueGardee, compte.begin());
        return compte;
    }

    // The entry's amount over the lines of the grids of its axes (linked dossier only). False
    // when a play failed.
    bool Repartition() {
        if (!m_grilles)
            return true;
        Transfert rec(Buffer());
        // The debit is distributed unless it is 0, then the credit: debit 0 and credit 200
        // distribute 200.
        const double montant = rec.Debit() != 0 ? rec.Debit() : rec.Credit();
        const std::string_view grilles[kAxes] = {rec.Section1(), rec.Section2(), rec.Section3()};
        bool joue = false;
        for (int axe = 0; axe < kAxes; ++axe) {
            if (grilles[axe].empty())
                continue;
            const Chaine code = PaymentFieldText(grilles[axe]);
            std::vector<unsigned char> cle(tx::rec::LigGrilles::kBufferLength, 0);
            tx::rec::LigGrilles(cle.data()).SetCodeGrille(code.c_str());
            m_grilles->SetKeyRange(0, cle.data(), 9, nullptr, 0);
            for (int32_t pos = m_grilles->GetFirst(); pos >= 0; pos = m_grilles->GetNext()) {
                // The opening section waits for the first grid line found, so an entry whose grids
                // have no lines prints nothing here. It shows the whole amount in the slot of that
                // axis, which the share then replaces.
                if (!joue) {
                    Slot(rec, axe, montant);
                    if (m_report.PlayRecord(kGrilleDebut) == 0)
                        return false;
                    joue = true;
                }
                const tx::rec::LigGrilles ligne(m_grilles->GetBuffer());
                // An amount of 200 on a line of 25 percent gives 50. The share is not rounded
                // here.
                Slot(rec, axe, montant * ligne.Pourcentage() / 100);
                if (m_report.PlayRecord(kGrilleAxe1 + axe) == 0)
                    return false;
            }
        }
        return !joue || m_report.PlayRecord(kGrilleFin) != 0;
    }

    static void Slot(Transfert& rec, int axe, double montant) {
        if (axe == 0)
            rec.SetRepartitionAxe1(montant);
        else if (axe == 1)
            rec.SetRepartitionAxe2(montant);
        else
            rec.SetRepartitionAxe3(montant);
    }

    SPrintTransfert& m_job;
    TReportTarlen m_report;
    GDataTable& m_ecritures;
    GDataTable& m_analytiques;
    std::optional<CLigGrilles> m_grilles;
    std::optional<CCodejal> m_journaux;
    CDevises m_devises;
    // The journal and currency of the group being printed, which differ from those of the entry
    // read while Rupture is at work.
    Chaine m_journal, m_devise;
    Totaux m_totalJournal, m_totalDevise;
};

} // namespace

SPrintTransfert::SPrintTransfert(GDataTable& ecritures, GDataTable& analytiques)
    : Ecritures(ecritures), Analytiques(analytiques), Lie(AppContext::Get().LienCompta != 0) {
    ReportName = kFamily;
    TableNumber = Transfert::kTable;
}

uint32_t PlayTransfertCompta(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintTransfert*>(context->job);
    return TransfertPlay(context, job).Run() ? 1 : 0;
}

bool PrintTransfertCompta(int endCode, GDataTable& ecritures, GDataTable& analytiques) {
    auto job = std::make_unique<SPrintTransfert>(ecritures, analytiques);
    job->EndCode = endCode;
    job->ModelPath = GetModelPath(job->ReportName, Chaine());
    const Chaine title = tx::core::ResourceText(ids::kApercuTransfertComptable);
    if (!SetOutputForEndCode(*job, title))
        return false;
    job->Title = title;
    job->Callback = &PlayTransfertCompta;
    // The job is given up before the report starts, so this function does not free it even when
    // StartReport returns 0.
    return job.release()->StartReport() != 0;
}

} // namespace tx::print
