// The report engine's interface as the prints call it. A launcher hands a job and its report
// callback to CreateReport; the engine loads the job's model, calls the callback, which binds
// record buffers under rubric names (AddRubricToReport) and plays numbered sections through a
// TReport, and then sends the pages where the job says: the preview document, a printer, a
// PDF or export file, or the composite document that gathers several reports into one output.
#pragma once

#include "core/Chaine.h"
#include "platform/report/Charts.h"
#include "platform/report/PrintBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class DDico;

namespace tx::report {

class CompositeDoc;
class ReportRun;

// The engine's report context: its first member is the job.
struct SReport {
    SPrintBase* job = nullptr;
};

using ReportCallback = uint32_t (*)(SReport* context);

class TReport {
public:
    explicit TReport(SReport* context);
    virtual ~TReport() = default;
    TReport(const TReport&) = delete;
    TReport& operator=(const TReport&) = delete;

    // Nonzero when the report could start (its model is loaded).
    int Start();
    // Plays section `number` of the model with the bound buffers as they are now; 0 when the
    // user cancelled or the play failed (the report must then stop, not end).
    int Play(int number);
    void StartPage();
    void EndPage();
    int End();
    // Section 5 (page footer) or 6 (report footer) is drawn by section `number`, or by the
    // model's own when `number` is `which`.
    void ReplaceSection(int which, int number);
    bool IsSectionEmpty(int number) const;
    // Whether the model shows the field "rubric.field".
    bool IsUsingField(const char* rubric, const char* field) const;
    // Conditions of the sections: kept, without effect on what the models shipped show.
    void AddCondition(int, int, int, int) {}
    void SetCondition(int, int) {}
    void DelCondition(int) {}
    bool IsCanceled() const;
    void SetProgressText(const Chaine& text);
    // Whether the model draws charts; its chart list named `name` (Windows-1252), whose graphs
    // a callback fills before the play of the section that draws them.
    bool HasCharts() const;
    CChartList Charts(const char* name) const;

    SPrintBase* Job() const { return m_context != nullptr ? m_context->job : nullptr; }

protected:
    ReportRun* Run() const;

private:
    SReport* m_context;
};

// Binds `buffer` under `name` (Windows-1252, the dictionary's name of a table or structure)
// in the report that `printBase` runs; the buffer is read at every played section. 1 when
// bound, 0 when no report runs.
int AddRubricToReport(const Chaine& name, const void* buffer, SPrintBase* printBase);

// Runs one report: `outputFlag` 1 sends it to the job's device (printer, PDF converter, fax),
// 0 to its preview document; a report joined to `composite` goes there instead. The engine
// owns `job` from the call on and deletes it. Nonzero when the report went out.
int CreateReport(const DDico* dico, const Chaine& title, ReportCallback callback, SPrintBase* job,
                 CompositeDoc* composite, int outputFlag);

// What the engine does with a PDF it wrote for a direct output (the framework opens it with
// the desktop's viewer in interactive use); nothing until one is installed.
void SetPdfOpener(std::function<void(const std::string& path)> opener);

// A temporary file for `title` with `extension` (".pdf"): a valid file name in the system's
// temporary folder (UTF-8).
std::string TemporaryOutputPath(const Chaine& title, const char* extension);

class CompositeDoc {
public:
    // Bracket the creation of a composite and the start of its run.
    static void LockAll() {}
    static void UnlockAll() {}
    // A new composite titled `name`: previewed in `preview`, or sent to the device of its first
    // report when `direct`. Never null here; the callers keep their test for it.
    static CompositeDoc* StartNew(const Chaine& name, PreviewTarget* preview, bool direct);
    // Sends what was gathered and deletes the composite.
    static void Close(CompositeDoc* doc);

    const Chaine& GetName() const { return m_name; }
    int ReportCount() const { return m_reports; }
    // Gathers the pages of one report; the first report's job decides the device.
    void Add(std::shared_ptr<ReportPages> pages, const SPrintBase& job);

private:
    CompositeDoc(const Chaine& name, PreviewTarget* preview, bool direct);

    Chaine m_name;
    PreviewTarget* m_preview;
    bool m_direct;
    std::shared_ptr<ReportPages> m_pages;
    SPrintBase m_output;
    int m_reports = 0;
};

} // namespace tx::report
