// One report being played: its model, the buffers bound to it, and the page composer that
// turns each played section into drawing operations. A section that does not fit in what is
// left of the page goes to a new one, after the page footer (which sees the running totals as
// they stood: what the page carries forward) and before the next page header (which sees the
// same totals: what it brings forward).
#pragma once

#include "platform/report/Charts.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportModel.h"
#include "platform/report/ReportPages.h"

#include <functional>
#include <map>
#include <memory>

namespace tx::report {

class ReportRun {
public:
    ReportRun(std::unique_ptr<ReportModel> model, const DDico* dico, const std::string& title);

    const ReportModel& Model() const { return *m_model; }
    Rubrics& GetRubrics() { return m_rubrics; }
    const ReportPages& Pages() const { return m_pages; }
    std::shared_ptr<ReportPages> TakePages();

    bool Started() const { return m_started; }
    bool Ended() const { return m_ended; }
    // Whether a detail section was asked for since the start: a report that played none shows
    // its headings alone.
    bool HasPlayed() const { return m_played; }
    void Start() { m_started = true; }
    // Plays detail section `number` with the buffers as they are now; false when the report
    // was cancelled. A section the model does not describe draws nothing.
    bool Play(int number);
    // Ends the current page; the next section starts a new one.
    void EndPage();
    // Starts a new page now (after ending the current one when it holds anything).
    void StartPage();
    // The report footer and the last page footer.
    void End();
    // `which` 5 (page footer) or 6 (report footer) is drawn by detail section `number`, or by
    // the model's own when `number` is `which`.
    void ReplaceSection(int which, int number);
    bool IsSectionEmpty(int number) const;
    bool IsUsingField(const std::string& rubric, const std::string& field) const;

    void Cancel() { m_canceled = true; }
    bool IsCanceled() const { return m_canceled; }
    // Told the progress text; answers false when the user asks to stop.
    using Progress = std::function<bool(const std::string& text)>;
    static void SetProgress(Progress progress);
    void SetProgressText(const std::string& text);

    // The texts of every played detail section, one row each (the export output).
    const std::vector<std::vector<std::string>>& Rows() const { return m_rows; }
    void KeepRows(bool keep) { m_keepRows = keep; }

    // Whether the model draws any chart; the model's chart list named `name` (UTF-8), empty
    // when it has none of that name.
    bool HasCharts() const { return !m_charts.empty(); }
    CChartList Charts(const std::string& name) const;

private:
    struct Placed {
        std::vector<DrawOp> ops; // y relative to the section's top
        double height = 0;
    };
    Placed Compose(const Section& section, bool lastPage);
    void ComposeItem(const Item& item, int row, double dy, bool lastPage, Placed& out);
    // The items of `stack`, each line that shows nothing taken out and the lines below moved up.
    void ComposeStack(const Section& section, const std::string& stack, bool lastPage, Placed& out);
    // The graph of a chart item as it stands: its title, its bars, the points' values above
    // them and their texts beneath.
    void ComposeChart(const Item& item, const DrawOp& frame, Placed& out) const;
    std::string ItemText(const Item& item, int row);
    bool Shows(PageRule rule, bool lastPage) const;
    void Place(const Placed& placed, double x, double y);
    void OpenPage();
    void ClosePage(bool last);
    double FooterHeight() const;
    double Bottom() const;
    const Section* PageFooter() const;
    const Section* ReportFooter() const;
    void AddTotals(int number);
    void PlaceLabel(const Placed& placed);

    std::unique_ptr<ReportModel> m_model;
    std::map<std::string, CChartList> m_charts;
    std::map<const Item*, std::shared_ptr<ChartGraph>> m_graphOf;
    FieldReader m_reader;
    Rubrics m_rubrics;
    std::shared_ptr<ReportPages> m_pagesHolder;
    ReportPages& m_pages;
    std::string m_title;
    std::map<std::string, double> m_totals;
    std::map<int, int> m_replaced; // 5 or 6 -> detail section
    bool m_started = false, m_ended = false, m_canceled = false, m_played = false;
    bool m_pageOpen = false, m_pageUsed = false;
    double m_y = 0; // next free position on the page, mm from the page's top
    int m_label = 0;
    std::map<std::string, std::shared_ptr<const QImage>> m_pictures;
    bool m_keepRows = false, m_recording = false;
    std::vector<std::vector<std::string>> m_rows;
};

} // namespace tx::report
