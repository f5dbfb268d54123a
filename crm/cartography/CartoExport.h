// The export of the dossier to the cartography program: six files in one folder ("clients.ech",
// "commer.ech", "ventes.ech", "actions.ech", "codeact.ech", "classif.ech") with the
// classifications, the action types, the invoices and the customer-relations actions, and the
// customers and representatives these name, each written once.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CCondition;

namespace tx::carto {

// An inclusive range of stored texts, compared byte for byte; an empty bound does not bound.
struct CartoRange {
    std::string from, to;
    bool Holds(std::string_view value) const;
};

// The customers a partial export may write.
struct CartoCustomerSelection {
    CartoRange codes, names, families, postalCodes;
    int classification = 0; // 0: every classification
    std::shared_ptr<const CCondition> filter;
};

// The representatives a partial export may write.
struct CartoRepresentativeSelection {
    CartoRange codes, names;
    std::optional<int> state; // none: every state
    std::shared_ptr<const CCondition> filter;
};

struct CartoExportOptions {
    // A complete export takes every invoice and action and the seven action types; a partial
    // one the invoices and actions of the period and the action types checked, of the customers
    // and representatives selected, through the saved filters chosen.
    bool complete = true;
    sDate from;
    sDate to;
    std::vector<int> actionTypes;
    CartoCustomerSelection customers;
    CartoRepresentativeSelection representatives;
    std::shared_ptr<const CCondition> salesFilter, actionsFilter;
};

struct CartoExportCounts {
    int sales = 0;
    int customers = 0;
    int representatives = 0;
    int actions = 0;
};

class CartoExport {
public:
    // `registeredVersion` is the cartography program's registered version (1 without one).
    explicit CartoExport(int registeredVersion);
    ~CartoExport();
    CartoExport(const CartoExport&) = delete;
    CartoExport& operator=(const CartoExport&) = delete;

    // Told each invoice written (its title and date), for a progress window.
    void SetProgress(std::function<void(const Chaine& title, const Chaine& date)> progress);

    // Writes the six files into `folder` (made when missing, one level); false, with nothing
    // counted and the files already there left as they were, when the folder or a file cannot
    // be made or written.
    bool ExportFiles(const Chaine& folder, const CartoExportOptions& options);
    const CartoExportCounts& Counts() const { return m_counts; }

private:
    struct Files;
    void SelectRecords(const CartoExportOptions& options);
    bool ExportClient(const std::string& code, const std::string& representative);
    bool ExportCommercial(const std::string& code);
    void ExportClassifications();
    void ExportTypesActions(const CartoExportOptions& options);
    void ExportVentes(const CartoExportOptions& options);
    void ExportActions(const CartoExportOptions& options);
    std::string CountryName(int number);

    int m_version;
    CartoExportCounts m_counts;
    std::vector<std::string> m_customers;
    std::vector<std::string> m_representatives;
    std::unique_ptr<Files> m_files;
    const CartoExportOptions* m_options = nullptr;
    std::function<void(const Chaine&, const Chaine&)> m_progress;
};

} // namespace tx::carto
