// The HTML dashboard's page: the user's model (an HTML file) with its section blocks expanded
// into rows (rankings of the last twelve months, open customer orders) and its variables (the
// day's date and time, due amounts, turnover of the day, of the last day with sales and of the
// year) merged, written as "TableauDeBord.htm" into the work folder beside the model's
// pictures. The model is never written.
#pragma once

#include "core/Chaine.h"
#include "fields/ErCollecField.h"
#include "platform/engine/EDate.h"

#include <array>
#include <map>
#include <memory>

class CCalendarEvents;
class GDataTable;
class IProgressDlg;

namespace tx::print::dashboards {

// The main field set: amounts due show the dossier's decimals for amounts.
class TBRemplFieldAccess final : public RemplFieldAccess {
public:
    void* Find(const Chaine& name) override;
    void Release(void* handle) override;
    void GetText(Chaine& out, void* handle, void* context, int flags) override;

private:
    std::map<void*, Chaine> m_dueAmounts;
};

// `block` merged over `set` as HTML for the variables "${...}".
Chaine MergeTableauDeBordBlock(const Chaine& block, VFieldAccess& set);

class CTableauDeBordPage {
public:
    CTableauDeBordPage(const Chaine& modelFolder, const Chaine& workFolder);
    ~CTableauDeBordPage();

    // Today unless a test says otherwise; used by the due amounts and the day's turnover.
    void SetReferenceDate(const EDate& date) { m_reference = date; }
    void SetProgress(IProgressDlg* progress) { m_progress = progress; }

    // Reads the model at `path` and writes the page; `path` then names the page. False, with
    // `path` unchanged, when the model cannot be read or the page not written.
    bool BuildPage(Chaine& path);
    // The due amounts of the daily statistics before the reference date and from it on; the
    // statistics are rebuilt first when they are empty.
    void SumDueDates(double& overdue, double& toCome);

    const Chaine& PagePath() const { return m_pagePath; }
    const Chaine& WorkFolder() const { return m_workFolder; }

    // Copies the files of `source` that match `pattern` ("*.ext" or a file name) into `target`.
    static void CopyFiles(const Chaine& source, const Chaine& target, const char* pattern,
                          bool overwrite);

    enum RankingSet { kCustomers, kCustomerFamilies, kItems, kItemFamilies, kItemMasters };

private:
    void Detail(uint32_t text);
    void Step();
    void UpdatePagePath();
    void SetVariables(bool includesTax);
    // The rows of the quotes whose validity date has passed, the earliest first (at most five),
    // each over the documents' current record.
    Chaine FollowUpRows(GDataTable& documents, const Chaine& block);
    // The rows of the next appointments from now on (the user's own when a user is logged in).
    Chaine AppointmentRows(const Chaine& block);

    Chaine m_modelFolder, m_workFolder, m_pagePath;
    EDate m_reference;
    IProgressDlg* m_progress = nullptr;
    TBRemplFieldAccess m_main;
    // Customers, customer families, item families, item masters (the items go in the main set),
    // and the set in which nothing is bound.
    std::array<RemplFieldAccess, 5> m_rankingSets;
    double m_yearTurnover = 0, m_yearToDate = 0;
    // The appointments' record stays bound to the main set as long as the page.
    std::unique_ptr<CCalendarEvents> m_events;
};

} // namespace tx::print::dashboards
