// The companion export's clone engine: every record of a set of the dossier's tables, read
// through the program's own table classes so that its computed fields are filled as the program
// shows them, written whole (stored and computed parts) into a clone file per table, named after
// the table's data file with the extension ".fatbtr". Observers follow the progress and may
// stop the run.
#pragma once

#include "core/Chaine.h"
#include "core/Unknown.h"
#include "env/Date.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class DDico;
class EDataTable;

class EFatClone {
public:
    enum State : int32_t {
        kNotStarted = 0,
        kRunning = 1,
        kCompleted = 2,
        kCancelled = 3,
        kError = 4
    };

    struct Status {
        int32_t state = kNotStarted;
        uint16_t percent = 0;
        Chaine text;          // the current table's header; empty before the first table
        uint32_t tableId = 0; // the current table's number; 0 before the first table
    };

    // An observer: false from OnStatus stops the run.
    class IStatusClient : public virtual EUnknown {
    public:
        virtual bool OnStatus(const Status& status) = 0;
    };

    // The table object that reads a table (null when there is none).
    using TableFactory = std::function<std::unique_ptr<EDataTable>(uint32_t)>;

    // Option bit: tables without computed fields are not cloned.
    static constexpr uint8_t kSkipWithoutExtensions = 0x01;

    EFatClone(const DDico& dico, const Chaine& folder, TableFactory factory);
    ~EFatClone();
    EFatClone(const EFatClone&) = delete;
    EFatClone& operator=(const EFatClone&) = delete;

    void SetOptions(uint8_t options) { m_options = options; }
    // The engine holds a reference on the observer until it goes.
    void AddClient(IStatusClient* client);
    // The table whose data file has that name (any case); false when no table has it.
    bool AddTable(const Chaine& dataFileName);
    const std::set<uint32_t>& Tables() const { return m_tables; }
    // Clones the chosen tables, every table when none was chosen; the observers' last answer,
    // false after a cancellation or an error. The outcome is the status's state.
    bool Run();
    const Status& GetStatus() const { return m_status; }

private:
    bool Notify();
    bool NotifyProgress(uint32_t table, uint32_t tables, uint32_t record, uint32_t records);
    // Ends the run in `state`: the observers told, false answered.
    bool Stop(int32_t state);
    bool CloneTable(uint32_t number, uint32_t index, uint32_t count);

    bool m_hasStatArt2 = false;
    Status m_status;
    const DDico& m_dico;
    Chaine m_folder;
    TableFactory m_factory;
    std::set<uint32_t> m_tables;
    std::vector<IStatusClient*> m_clients;
    uint8_t m_options = 0;
};

// The progress in percent of record `record` of `records` in table `table` of `tables`.
int ClonePercent(uint32_t table, uint32_t tables, uint32_t record, uint32_t records);

// The verb's parameter text: the table names before the last "/PDF" (any case), split at
// semicolons, commas, slashes and blanks; whether "/PDF" asks for the documents as well. A
// text of more than 12 characters after it gives in its first 10 the date the documents start
// from (kept only when it reads as a date) and from its 11th, blanks before it dropped, the
// folder of their files.
struct ZQExportParameters {
    std::vector<Chaine> tables;
    bool pdf = false;
    sDate pdfFrom;
    Chaine pdfFolder;
};
ZQExportParameters ParseZQExportParameters(const Chaine& text);
