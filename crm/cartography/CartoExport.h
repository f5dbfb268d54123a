// The export of the dossier to the cartography program: six files in one folder ("clients.ech",
// "commer.ech", "ventes.ech", "actions.ech", "codeact.ech", "classif.ech") with the
// classifications, the action types, the invoices and the customer-relations actions, and the
// customers and representatives these name, each written once.
#pragma once

#include "core/Chaine.h"
#include "platform/engine/EDate.h"

#include <functional>
#include <memory>
#include <vector>

namespace tx::carto {

struct CartoExportOptions {
    // A complete export takes every invoice and action and the seven action types; a partial
    // one the invoices and actions of the period and the action types checked.
    bool complete = true;
    sDate from;
    sDate to;
    std::vector<int> actionTypes;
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
    // counted, when the folder or a file cannot be made.
    bool ExportFiles(const Chaine& folder, const CartoExportOptions& options);
    const CartoExportCounts& Counts() const { return m_counts; }

private:
    struct Files;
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
    std::function<void(const Chaine&, const Chaine&)> m_progress;
};

} // namespace tx::carto
