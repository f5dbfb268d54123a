// The dossier's event log: a table of the dossier ("EventLog" in the dictionary) to which the
// program adds one row per event worth keeping (price updates, accounting transfers, legal
// exports, imports ...): a short kind code, the event's text and an extra text, stamped with
// the local date and time. Rows are only added; the print events window reads them.
#pragma once

#include "core/Chaine.h"
#include "dossier/GDataTable.h"

#include <memory>

class DRubricTable;

class EEventLog {
public:
    // The log on the table the rubric describes, in the current dossier; a null rubric, or a
    // table that cannot be opened, gives a log that writes nothing.
    explicit EEventLog(const DRubricTable* table);
    ~EEventLog();
    EEventLog(const EEventLog&) = delete;
    EEventLog& operator=(const EEventLog&) = delete;

    bool IsOpen() const;
    // The database file that holds the log (empty when not open).
    Chaine BtrPathName() const;

    // Adds one entry; true when it was written. Texts longer than their field are cut.
    bool AddEvent(const Chaine& code, const Chaine& text, const Chaine& extra);
    // The same, then with show the entry's text in the application's message box.
    bool AddEventUI(const Chaine& code, const Chaine& text, bool show, const Chaine& extra);

private:
    std::unique_ptr<GDataTable> m_table;
};

// Writes one entry to the event log of the current dossier (the "EventLog" table of its
// dictionary), shown to the user as well with withUI. False when the dossier has no event log
// or the entry could not be written.
bool AddEventLog(const Chaine& code, const Chaine& text, Chaine extra, bool withUI);
