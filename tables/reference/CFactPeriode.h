// Periodic invoicing: a model document invoiced again for a customer (or held as a template by
// a customer family) at a frequency between two dates. The table computes the next invoicing
// date, the date from which an alert is due and a readable description of the frequency; it
// removes the periodic invoices of a model document that is deleted. The pending alerts shown
// to the user are a table of their own.
#pragma once

#include "dictionary/rec/FAlerte.h"
#include "dictionary/rec/FPeriode.h"
#include "dictionary/rec/FactPeriode.h"
#include "dossier/GDataTable.h"

#include <string>
#include <string_view>

class CFAlerte;

class CFactPeriode : public GDataTable {
public:
    // Whose periodic invoice a record is.
    static constexpr uint8_t kTiersClient = 0, kTiersFamille = 1;

    CFactPeriode();
    CFactPeriode(int table, const char* fileName, int placement, int openMode, bool flag);

    tx::rec::FactPeriode Rec() const { return tx::rec::FactPeriode(GetBuffer()); }

    int32_t Insert() override;
    void InitBuffer() override;
    void CalcExtensions() override;

    int32_t GetEqualKey(const void* key, int keyNumber, int length) {
        return GetEqual(keyNumber, key, length);
    }
    // The periodic invoices of a customer (kind 0) or of a customer family (kind 1).
    void SetRangeTiers(uint8_t kind, std::string_view code);
    // Inserts into this table a copy of each periodic invoice of the customer family `family`,
    // made the customer `customer`'s (one the customer already has is refused by its key).
    void CopieDeFamille(std::string_view family, std::string_view customer);
    // Reads the record whose key 0 (party, frequency, model document) equals that of `record`.
    int32_t GetEqualFactPeriode(const unsigned char* record);

    // Next invoicing date from the frequency; false, with no next date, when it falls outside
    // the period of validity (or no weekday is chosen). `first` records the computed date as
    // the last invoice's when there is none yet.
    bool CalcDateSuivante(bool first);
    // The same for a quarterly frequency, from `from` (no date: from the last invoice).
    bool CalcDateSuivanteTrim(bool first, EDate from);
    // The date from which the alert is due; false when it did not change.
    bool CalcDateAlerte();
    // Whether the alert of the periodic invoice is raised and still pending in `alertes`.
    bool GetAlerteEnCours(CFAlerte& alertes);
    // The periodic invoices whose alert is on and not yet raised.
    void SetRangeAlertesAVerifier();

    // Removes the periodic invoices whose model is the document being deleted, and clears the
    // periodic-invoicing flag of the customers left without any; false when one write failed.
    bool SupprimePiece(uint8_t kind, std::string_view prefix, int32_t number);
    // True when the document is the model of a customer family's periodic invoice.
    static bool IsModeleFamille(uint8_t kind, std::string_view prefix, int32_t number);
    // The code of the first customer (`partyKind` kTiersClient) or customer family
    // (kTiersFamille) whose periodic invoice takes the document as its model; empty when none.
    static std::string TiersDuModele(uint8_t partyKind, uint8_t kind, std::string_view prefix,
                                     int32_t number);

private:
    struct Regle;
    EDate JourDuMois(EDate month, bool trim);
    bool Termine(bool first, EDate date);
    bool ProchainJourHebdo(EDate& date) const;
};

// The same table as a temporary copy (the customer card edits it).
class CFactPeriodeTemp : public CFactPeriode {
public:
    CFactPeriodeTemp();
};

// The invoicing periods of the customers (key 0 leads with the customer code), and its temporary
// copy.
class CFPeriode : public GDataTable {
public:
    CFPeriode();
    CFPeriode(int table, const char* fileName, int placement, int openMode, bool flag);
    tx::rec::FPeriode Rec() const { return tx::rec::FPeriode(GetBuffer()); }
};

class CFPeriodeTemp : public CFPeriode {
public:
    CFPeriodeTemp();
};

// The work table of the periodic invoices' payment generation.
class CGenererPaie : public GDataTable {
public:
    CGenererPaie();
    static constexpr int kTable = 23213;
};

// Computes the alert date of a periodic invoicing record (its stored bytes) in place.
bool CalcDateAlerteFactPeriode(unsigned char* record);

// Pending periodic-invoicing alerts. Filter kind 1 keeps the alerts of existing customers whose
// account is not blocked and deletes the others as it meets them.
class CFAlerte : public GDataTable {
public:
    CFAlerte();
    tx::rec::FAlerte Rec() const { return tx::rec::FAlerte(GetBuffer()); }
    bool IsInFilter() override;
    int32_t GetEqualKey(const void* key, int keyNumber, int length) {
        return GetEqual(keyNumber, key, length);
    }
    // Reads the pending alert of a customer's periodic invoice of a model document.
    int32_t FindAlerte(std::string_view client, std::string_view prefix, int32_t number);
    // The pending alerts (not done), by alert date.
    void SetRangeEnCours();
};
