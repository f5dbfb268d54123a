// What documents and their pricing take from the open dossier and the application, reached
// through one small context so that they stay testable on bare records: the exchange rate of a
// currency at a date, the names of the document kinds, the dossier currency and default
// warehouse from the company record, and the application flags that change how lines are
// written.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class IProgressDlg;

// Rates of the currency table; the dossier installs the one reading its currency records.
class ExchangeRates {
public:
    virtual ~ExchangeRates() = default;
    // Rate of `currency` at `date`, or nothing when the currency is unknown.
    virtual std::optional<double> RateAt(std::string_view currency, EDate date) const = 0;
};

// The action history kept for document lines (written by the history table).
class LineHistory {
public:
    virtual ~LineHistory() = default;
    virtual void MajHistoLigne(const unsigned char* line, const unsigned char* header) = 0;
    virtual void DeleteHistoLigne(const unsigned char* line) = 0;
    // The lines written between Begin and End (one save, nested saves counted) share what
    // the history reads once: its table, the customer's switch, the document's records.
    virtual void Begin() {}
    virtual void End() {}

    // Begin and End of the dossier's history, if it keeps one, around a scope.
    class Scope;
};

// The version of the compiled dictionary.
uint32_t DefaultDictionaryVersion();

// The settings taken from the open dossier; the dossier's opening fills them.
struct DocumentContext {
    Chaine dossierCurrency;                // company record's currency code
    const ExchangeRates* rates = nullptr;  // null: no currency table to read
    std::vector<Chaine> supplierKindNames; // kinds 9 to 18
    std::vector<Chaine> customerKindNames; // kinds 19 and above
    bool remiseClientPrioritaire = false;  // company option: customer discount codes first
    uint32_t dictionaryVersion = DefaultDictionaryVersion(); // of the open dossier
    // The furniture eco-contribution option of a supplier (0 or 1), -1 when unknown.
    int (*supplierEcoMobilier)(std::string_view supplier) = nullptr;
    Chaine dossierFolder; // where the batch operations' marker files lie
    // The name of the user with this code, or empty when the user list does not know it.
    Chaine (*userName)(const Chaine& code) = nullptr;
    Chaine defaultWarehouse;        // company record's default warehouse code
    bool historyOff = false;        // second history flag: no action history
    LineHistory* history = nullptr; // action history of lines; null: none kept
    Chaine currentUser;             // code of the user logged in
    uint8_t weightUnit = 1;         // company record's weight unit of new documents
    bool tpfHorsRegime = false;     // company option: parafiscal tax outside the normal regime
    bool achatsPrixRevient = false; // company option: purchase documents priced at cost
    // The document entry grid shows the supplier-reference column.
    bool colonneRefFournisseur = false;
    // Opens the progress window of a long document operation (deleting a document), titled
    // `caption`; null, or a null answer: the operation runs without one.
    std::unique_ptr<IProgressDlg> (*ouvreProgression)(const char* caption) = nullptr;

    // `taux` when it is not 0, else the rate of `currency` at `date` (0 when unknown).
    double TauxOuCours(double taux, std::string_view currency, EDate date) const;
    // The name of a document kind (kinds 9 to 18 in the first table, 19 on in the second), or
    // null for a kind neither table holds.
    const Chaine* KindName(int kind) const;

    static DocumentContext& Get();
};

class LineHistory::Scope {
public:
    Scope() : m_history(DocumentContext::Get().history) {
        if (m_history != nullptr)
            m_history->Begin();
    }
    ~Scope() {
        if (m_history != nullptr)
            m_history->End();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    LineHistory* m_history;
};

// True when `currency` is not the dossier currency.
bool IsDeviseEtrangere(std::string_view currency);

// Kilograms in `weight` expressed in `unit` (0 gram, 1 kilogram, 2 tonne, 3 milligram); 0 for
// an unknown unit.
double WeightToKg(double weight, int unit);
// What one unit `from` weighs in unit `to`; 0 when either unit is unknown.
double RapportUnitesPoids(int from, int to);
