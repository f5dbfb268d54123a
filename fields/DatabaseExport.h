// The database export: the dossier's tables (all, or one) written into a zip file, one
// semicolon-separated UTF-8 text file per table whose first line holds the fields' names, and
// a manifest listing the tables. The zip file is written under a temporary name and renamed
// only when complete, so a failed or cancelled export leaves no partial archive behind.
#pragma once

#include "fields/ExportSource.h"

#include <memory>
#include <string>
#include <vector>

class DDicoHandler;
class IProgressDlg;

class ExportDBInteractive {
public:
    // Results of Run besides success.
    enum Error { kNoError = 0, kCancelled = -1, kWriteFailed = -2, kNoSource = -3 };

    virtual ~ExportDBInteractive() = default;

    void SetSource(DDicoHandler* dico, uint32_t tableId, const Chaine& folder);
    void SetDestination(const Chaine& path) { m_destination = path; }
    // True when every table was written and the archive is in place.
    bool Run();
    // kNoError, one of the errors above, or the engine status of a table that failed to open.
    int GetError() const { return m_error; }

    // Progress in percent; false stops the export.
    virtual bool SetPercentage(int) { return true; }

protected:
    // Adds a source per table to export; 0, or the engine status of the table that failed.
    virtual int AddSourceTables(std::vector<std::unique_ptr<ExportSourceTable>>& sources,
                                DDicoHandler* dico, uint32_t tableId, const Chaine& folder) = 0;

private:
    bool WriteArchive(const std::vector<std::unique_ptr<ExportSourceTable>>& sources,
                      const std::string& path);

    DDicoHandler* m_dico = nullptr;
    uint32_t m_tableId = 0;
    Chaine m_folder;
    Chaine m_destination;
    int m_error = kNoError;
};

// Sources over the dossier's tables in the record engine.
class ExportDBInteractiveEData : public ExportDBInteractive {
protected:
    int AddSourceTables(std::vector<std::unique_ptr<ExportSourceTable>>& sources,
                        DDicoHandler* dico, uint32_t tableId, const Chaine& folder) override;
};

// Reports to a progress dialog; Cancel there stops the export.
class CExportDBHandler final : public ExportDBInteractiveEData {
public:
    explicit CExportDBHandler(IProgressDlg* dialog) : m_dialog(dialog) {}
    bool SetPercentage(int percentage) override;

private:
    IProgressDlg* m_dialog;
};

// The text of a field's value in an export file, in the convention of the French ";" files the
// program writes and spreadsheets in French read as numbers and dates: numbers with a decimal
// comma ("4,75", no grouping), dates day/month/year ("30/12/2026"), anything else as stored.
Chaine ExportValue(const ErBuffer& value);

// One row of a table file: the fields' texts, separated by ";", quoted when they hold a
// separator, a quote or a line break (quotes doubled) or begin or end with a blank, converted
// to UTF-8. A text a spreadsheet would run as a formula (see SpreadsheetText.h) is written
// quoted behind an apostrophe, the form spreadsheets show as text.
std::string ExportLine(const PTableau<Chaine>& values);
