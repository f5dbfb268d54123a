/*
 * Runs a report from its job to its output. CreateReport loads the model, attaches a ReportRun to
 * the job for the length of the callback, then writes the rows, hands the pages to a composite, or
 * passes them to Deliver. TReport and AddRubricToReport reach that run through the job, so they
 * have an effect only inside the callback. The callback must start the run before it plays
 * sections and must end it, or nothing goes out. Composites gather pages from several such calls
 * and deliver them once, on Close.
 */
#include "platform/report/TReport.h"

#include "core/AppServices.h"
#include "core/ChainePath.h"
#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "platform/report/ModelReader.h"
#include "platform/report/Printers.h"
#include "platform/report/ReportFormats.h"
#include "platform/report/ReportRun.h"
#include "platform/report/ReportTextCodes.h"
#include "resources/StringIds.h"

#include <filesystem>
#include <fstream>

namespace tx::report {

namespace ids = tx::res::ids;

namespace {

// Shared by the whole process and empty until SetPdfOpener fills it, so Deliver tests it before
// the call.
std::function<void(const std::string&)> thePdfOpener;

void Tell(const Chaine& text) {
    TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}

Chaine Formatted(uint32_t id, const Chaine& a, const Chaine& b = Chaine()) {
    Chaine text;
    text.FormatRes(id, a.c_str(), b.c_str());
    return text;
}

void NotifyEnd(const SPrintBase& job, bool printed) {
    if (const auto& end = job.GetPrintEndNotification())
        end->OnPrintEnd(printed);
}

// Loads the job's model, telling the user why when it cannot.
std::unique_ptr<ReportModel> LoadModel(const SPrintBase& job) {
    if (job.ModelPath.IsEmpty()) {
        Tell(Formatted(ids::kModeleIntrouvable, job.ReportName, job.Model));
        return nullptr;
    }
    ModelError error;
    std::unique_ptr<ReportModel> model = ReadModelFile(Utf8(job.ModelPath), error);
    switch (error.kind) {
    case ModelError::None:
        break;
    case ModelError::Missing:
        Tell(Formatted(ids::kModeleAbsent, job.ModelPath));
        break;
    case ModelError::Unreadable:
        Tell(Formatted(ids::kModeleIllisible, job.ModelPath));
        break;
    case ModelError::Malformed:
        Tell(Formatted(ids::kModeleInvalide, job.ModelPath, Cp1252(error.detail)));
        break;
    }
    return model;
}

// A path named by the job wins over a temporary one, and its own extension is kept: `extension`
// serves only the temporary name.
std::string OutputPath(const SPrintBase& job, const Chaine& title, const char* extension) {
    // The job names its file in the program's form; it goes through the one path converter.
    const Chaine& path = job.GetPrefOutputPathName();
    return path.IsEmpty() ? TemporaryOutputPath(title, extension) : tx::core::NativePath(path);
}

// Writes rows as semicolon-separated Windows-1252 text. The file is built beside its final path
// and renamed at the end, so a failed write leaves whatever stood at `path` as it was.
bool WriteExport(const std::vector<std::vector<std::string>>& rows, const std::string& path,
                 std::string& error) {
    namespace fs = std::filesystem;
    const fs::path temporary = fs::path(path + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary);
        for (const auto& row : rows) {
            for (size_t i = 0; i < row.size(); ++i) {
                std::string cell = row[i];
                // A cell holding a separator, a quote or a line break is quoted and its quotes
                // doubled: a;"b" becomes "a;""b""". The test can run on UTF-8 because these ASCII
                // characters never occur inside a multibyte sequence.
                if (cell.find_first_of(";\"\r\n") != std::string::npos) {
                    std::string quoted = "\"";
                    for (char c : cell)
                        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
                    cell = quoted + "\"";
                }
                out << (i > 0 ? ";" : "") << tx::core::Utf8ToCp1252Lossy(cell);
            }
            out << "\r\n";
        }
        if (!out) {
            error = path;
            return false;
        }
    }
    // The block above has closed the stream by now; an open file cannot be renamed on Windows.
    std::error_code ec;
    fs::rename(temporary, fs::path(path), ec);
    if (ec)
        error = path + " : " + ec.message();
    return !ec;
}

// Either sign is enough: the output kind of the job, or the PDF entry chosen as its printer.
bool IsFileOutput(const SPrintBase& job) {
    return job.OutputKind == kOutputPdf || job.PrinterId == kPrinterPdf;
}

// Sends finished pages to the preview, a file in the job's format or a printer.
bool Deliver(std::shared_ptr<ReportPages> pages, const SPrintBase& job, const Chaine& title,
             bool direct, PreviewTarget* preview) {
    // A preview counts as delivered even when there is no target to show it.
    if (!direct) {
        if (preview != nullptr)
            preview->ShowPages(std::move(pages));
        return true;
    }
    std::string error;
    if (IsFileOutput(job)) {
        const int format = job.ConvertProtocol;
        const std::string path = OutputPath(job, title, DefaultExtension(format));
        if (!WriteConverted(*pages, format, path, QString::fromStdString(Utf8(title)), error)) {
            Tell(Formatted(format == kConvertPdf ? ids::kPdfNonEcrit : ids::kDocumentNonEcrit,
                           Cp1252(error)));
            return false;
        }
        // The opener gets only PDFs written to a temporary path; when the job named the file, it
        // is left where it was asked for.
        if (thePdfOpener && format == kConvertPdf && job.GetPrefOutputPathName().IsEmpty())
            thePdfOpener(path);
        return true;
    }
    if (!PrintPages(*pages, job.PrinterId, job.Copies, QString::fromStdString(Utf8(title)),
                    error)) {
        Tell(Formatted(ids::kImpressionEchouee, Cp1252(error)));
        return false;
    }
    return true;
}

} // namespace

TReport::TReport(SReport* context) : m_context(context) {}

// Null without a context or a job, and also outside the callback, since CreateReport detaches the
// run afterwards. The methods below therefore each test it and fall back to 0, false, an empty
// list or no action.
ReportRun* TReport::Run() const {
    return Job() != nullptr ? Job()->GetRun() : nullptr;
}

int TReport::Start() {
    ReportRun* run = Run();
    if (run == nullptr)
        return 0;
    run->Start();
    return 1;
}

// Refused with 0 before Start, as End is.
int TReport::Play(int number) {
    ReportRun* run = Run();
    return run != nullptr && run->Started() && run->Play(number) ? 1 : 0;
}

void TReport::StartPage() {
    if (ReportRun* run = Run())
        run->StartPage();
}

void TReport::EndPage() {
    if (ReportRun* run = Run())
        run->EndPage();
}

int TReport::End() {
    ReportRun* run = Run();
    if (run == nullptr || !run->Started())
        return 0;
    run->End();
    return 1;
}

void TReport::ReplaceSection(int which, int number) {
    if (ReportRun* run = Run())
        run->ReplaceSection(which, number);
}

// With no run a section counts as empty, so a caller that skips empty sections plays nothing.
bool TReport::IsSectionEmpty(int number) const {
    const ReportRun* run = Run();
    return run == nullptr || run->IsSectionEmpty(number);
}

bool TReport::IsUsingField(const char* rubric, const char* field) const {
    const ReportRun* run = Run();
    return run != nullptr &&
           run->IsUsingField(tx::core::Cp1252ToUtf8(rubric), tx::core::Cp1252ToUtf8(field));
}

bool TReport::HasCharts() const {
    const ReportRun* run = Run();
    return run != nullptr && run->HasCharts();
}

CChartList TReport::Charts(const char* name) const {
    const ReportRun* run = Run();
    return run != nullptr ? run->Charts(tx::core::Cp1252ToUtf8(name)) : CChartList();
}

bool TReport::IsCanceled() const {
    const ReportRun* run = Run();
    return run != nullptr && run->IsCanceled();
}

void TReport::SetProgressText(const Chaine& text) {
    if (ReportRun* run = Run())
        run->SetProgressText(Utf8(text));
}

int AddRubricToReport(const Chaine& name, const void* buffer, SPrintBase* printBase) {
    if (printBase == nullptr || printBase->GetRun() == nullptr)
        return 0;
    printBase->GetRun()->GetRubrics().Bind(name.c_str(), static_cast<const unsigned char*>(buffer));
    return 1;
}

void SetPdfOpener(std::function<void(const std::string&)> opener) {
    thePdfOpener = std::move(opener);
}

// Turns a title into a file name: "Stock 01/02." with ".pdf" gives "Stock 01_02.pdf".
std::string TemporaryOutputPath(const Chaine& title, const char* extension) {
    std::string name = Utf8(title);
    // Bytes of UTF-8 sequences are negative where char is signed; the test `c >= 0` keeps them
    // from being taken for control characters.
    for (char& c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' ||
            c == '>' || c == '|' || (c >= 0 && c < ' '))
            c = '_';
    // Trailing spaces and dots go before the extension is added. A title made only of them ends up
    // empty and takes the default name.
    while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
        name.pop_back();
    if (name.empty())
        name = "Impression";
    const std::filesystem::path folder = tx::core::NativePath(GetTempDirectory());
    return (folder / std::filesystem::path(name + extension)).string();
}

int CreateReport(const DDico* dico, const Chaine& title, ReportCallback callback, SPrintBase* job,
                 CompositeDoc* composite, int outputFlag) {
    // Ownership is taken before any check, so the job is deleted on every return, the refusal of a
    // null callback included.
    std::unique_ptr<SPrintBase> owned(job);
    if (job == nullptr || callback == nullptr)
        return 0;
    std::unique_ptr<ReportModel> model = LoadModel(*job);
    if (!model) {
        NotifyEnd(*job, false);
        return 0;
    }
    ReportRun run(std::move(model), dico, Utf8(title));
    // Set before the callback, because the rows are gathered while sections play and only an
    // export reads them.
    run.KeepRows(job->OutputKind == kOutputExport);
    // The run and the context live on this stack frame: the callback must not keep a TReport or
    // the context beyond its return. The job's pointer is cleared right after, before the job can
    // be copied into a composite.
    job->SetRun(&run);
    SReport context{job};
    callback(&context);
    job->SetRun(nullptr);
    // A callback that stops without End, after a cancel or a failed play, leaves the run unended,
    // and its pages are dropped.
    if (!run.Ended()) {
        NotifyEnd(*job, false);
        return 0;
    }
    bool delivered = true;
    // Export is tested first, so an export job writes its own file even when a composite is given.
    if (job->OutputKind == kOutputExport) {
        std::string error;
        delivered = WriteExport(run.Rows(), OutputPath(*job, title, ".csv"), error);
        if (!delivered)
            Tell(Formatted(ids::kExportNonEcrit, Cp1252(error)));
    } else if (composite != nullptr) {
        // The job is notified as printed once its pages are gathered, before the composite itself
        // is delivered.
        composite->Add(run.TakePages(), *job);
    } else {
        delivered = Deliver(run.TakePages(), *job, title, outputFlag != 0, job->Document);
    }
    NotifyEnd(*job, delivered);
    return delivered ? 1 : 0;
}

CompositeDoc::CompositeDoc(const Chaine& name, PreviewTarget* preview, bool direct)
    : m_name(name), m_preview(preview), m_direct(direct), m_pages(std::make_shared<ReportPages>()) {
}

CompositeDoc* CompositeDoc::StartNew(const Chaine& name, PreviewTarget* preview, bool direct) {
    return new CompositeDoc(name, preview, direct);
}

// The first job is copied, not pointed to, because CreateReport deletes it on return. Later jobs
// add pages only; their printer, copies and format are not used.
void CompositeDoc::Add(std::shared_ptr<ReportPages> pages, const SPrintBase& job) {
    if (m_reports++ == 0)
        m_output = job;
    m_pages->Append(*pages);
}

void CompositeDoc::Close(CompositeDoc* doc) {
    if (doc == nullptr)
        return;
    std::unique_ptr<CompositeDoc> owned(doc);
    // A composite that gathered no report delivers nothing. The preview given to StartNew comes
    // before the one of the first job.
    if (doc->m_reports > 0)
        Deliver(doc->m_pages, doc->m_output, doc->m_name, doc->m_direct,
                doc->m_preview != nullptr ? doc->m_preview : doc->m_output.Document);
}

} // namespace tx::report
