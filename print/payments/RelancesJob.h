// The job of the dunning letters: the options the user sets (reference date, minimal overdue
// days and outstanding, how a letter's level is decided, whether due dates already dunned at
// that level are dunned again), kept as the record the letter models read ("Lettres de
// Relance") and, but for the date and the ranges, in the user's settings ("RelanceOptions");
// the customers the run walks; and what the run writes back once its letters went out.
#pragma once

#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/LettresRelance.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintJob.h"
#include "print/payments/GEcheanceReleve.h"
#include "tables/parties/CClient.h"
#include "tables/payments/RelanceAvancee.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tx::print {

// What a due date still asks to be paid: its amount less what payments settled on it. A settled
// due date never reaches a letter.
double ResteDu(const tx::rec::GEcheance& echeance);

// How the level of a letter is decided (the options' `Mode`).
enum RelanceMode : int32_t {
    kRelanceIndique = 1,      // the level the user gives
    kRelanceIncrement = 2,    // the due date's level plus one (also mode 0)
    kRelanceFicheClient = 3,  // the customer card's level
    kRelanceJoursDepasse = 4, // by the overdue days, against the three thresholds
};

// What a run writes once a letter went out: the due dates' new levels and the customers'
// dunning date, in one transaction after the print.
struct RelanceEcritures {
    std::vector<std::pair<int32_t, uint8_t>> niveaux; // due-date position, level
    std::vector<int32_t> clients;                     // customer positions
    EDate date;
};

// What the advanced dunning window adds to a run: a telephone list of every customer to call
// in place of the letters, one customer only, and the customers it leaves out (another dunning
// type than the one asked, or dunned fewer days ago than asked).
struct RelanceRunFlags {
    bool telephone = false;
    bool clientUnique = false;
    bool email = false;
    bool masquerRecents = false;
    uint16_t joursDepuis = 0;
    uint8_t typeRelance = kTypeRelanceTous;
};

class CPrintRelances : public SPrintOption {
public:
    static constexpr const char* kFamily = "Lettres de Relance";
    // The telephone list's model family.
    static constexpr const char* kFamilyTelephone = "Lettres de Relance2";
    static constexpr const char* kRegistryKey = "RelanceOptions";

    CPrintRelances();

    tx::rec::LettresRelance Options() { return tx::rec::LettresRelance(m_options.data()); }
    const unsigned char* OptionsRecord() const { return m_options.data(); }
    unsigned char* OptionsRecord() { return m_options.data(); }

    // Copies the whole options record of `source`; without one, the defaults: mode 2, the
    // highest level and the automatic threshold on, level 1, resend on, today as reference.
    void InitOptions(const CPrintRelances* source);
    void LoadOptions();
    void SaveOptions() const;
    // The advanced dunning window's criteria in place of the kept options: the level settings,
    // thresholds, reference date, customer ranges and the run flags.
    void TakeCriteres(const SRelanceAvancee& criteres);
    // The block's customer ranges and classification hold the customer (an empty upper bound
    // has no limit).
    bool DansPlages(const tx::rec::Client& client);
    // The run flags let the customer be examined at all.
    bool Examine(const tx::rec::Client& client);

    // The level (0 to 3) at which due date `echeance` of `client` is dunned; 0: it is not.
    // With `useMax` and the highest-level flag, the customer's highest level when it has one.
    int GetNiveauRelance(const tx::rec::GEcheance& echeance, const tx::rec::Client& client,
                         bool useMax);

    CClient Clients;
    // The currencies of the due dates dunned, by label.
    CurrencyLabels Currencies;
    RelanceRunFlags Flags;
    // The telephone list's customer being played.
    std::string CodeCourant;
    // Where the job's writes are kept: the launcher's for a run, the run's pending ones for a
    // letter (taken only once the letter went out).
    RelanceEcritures* Ecritures = nullptr;

private:
    std::array<unsigned char, tx::rec::LettresRelance::kBufferLength> m_options{};
};

// The run of a print: its letters gather in one composite output, sent when the run ends.
class SPreparePrintRelances : public CPrintRelances {
public:
    SPreparePrintRelances() { EndCode = -1; }
    ~SPreparePrintRelances() override;
};

// The due dates of a dunning run: those whose currency is within the job's labels.
class CEchancePrintRelance : public CGEcheance {
public:
    explicit CEchancePrintRelance(const CPrintRelances& job) : m_job(job) {}
    bool IsInFilter() override { return m_job.Currencies.Holds(Rec().CodeDevise()); }

private:
    const CPrintRelances& m_job;
};

// Writes what the letters that went out decided, in one transaction; false (nothing written)
// when a record cannot be written.
bool EcrireRelances(const RelanceEcritures& ecritures);

} // namespace tx::print
