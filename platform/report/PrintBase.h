// The print request that every report job derives from: which model of which family, where
// the output goes (preview, printer, PDF or export file), how many copies, and the buffers the
// engine reads. The engine owns a job once CreateReport has it and deletes it at the end.
#pragma once

#include "core/Chaine.h"

#include <memory>
#include <string>
#include <vector>

namespace tx::report {

class ReportPages;
class ReportRun;

// Where a previewed report goes: the preview document of the print framework.
class PreviewTarget {
public:
    virtual ~PreviewTarget() = default;
    virtual void SetTitle(const Chaine& title) = 0;
    virtual Chaine GetTitle() const = 0;
    virtual void ShowPages(std::shared_ptr<const ReportPages> pages) = 0;
    // Closes the preview when no pages ever reached it: a report that printed nothing leaves
    // no empty window behind.
    virtual void CloseIfEmpty() = 0;
};

// Told when a job's print is over (the batch printing waits on it).
class PrintEndNotification {
public:
    virtual ~PrintEndNotification() = default;
    virtual void OnPrintEnd(bool printed) = 0;
};

// Output kinds.
enum : int { kOutputDevice = 0, kOutputAdvancedExport = 1, kOutputExport = 7, kOutputPdf = 8 };
// Declared printers.
enum : int {
    kPrinterDefault = 0,
    kPrinterFax = 2,
    kPrinterPdf = 4,
    kPrinterBL = 10,
    kPrinterFacture = 11,
    kPrinterDevis = 12,
    kPrinterCommande = 13,
    kPrinterEtiquettes = 14
};

struct Recipient {
    Chaine address, name, company;
};

class SPrintBase {
public:
    SPrintBase() = default;
    virtual ~SPrintBase();
    // Copies the request (model, output, copies, recipients), not the engine's state.
    SPrintBase(const SPrintBase& other) { *this = other; }
    SPrintBase& operator=(const SPrintBase& other);

    PreviewTarget* Document = nullptr;
    Chaine ReportName; // the model family; also the name of the job's option rubric
    Chaine Model;
    Chaine ModelPath;
    unsigned char* RubricBuffer = nullptr; // the option record bound under ReportName
    int OutputKind = kOutputDevice;
    int PrinterId = kPrinterDefault;
    int16_t Copies = 1;
    int PrintMode = 1;
    uint32_t OptionFlags = 1;
    int32_t ConstructorValue = 1;
    // The format a file output is written in (ReportFormats.h): a PDF unless the job asks
    // another.
    int ConvertProtocol = 1;

    // The file a PDF or export output goes to.
    void SetPrefOutputPathName(const Chaine& path) { m_outputPath = path; }
    const Chaine& GetPrefOutputPathName() const { return m_outputPath; }
    // Lets the user choose the printer; false when cancelled (the framework installs the
    // dialog; without one the choice stands).
    bool SetupPrinter(void* window);
    void AddEmailRecipient(const Chaine& address, const Chaine& name);
    void AddFaxRecipient(const Chaine& number, const Chaine& contact, const Chaine& company);
    const std::vector<Recipient>& GetEmailRecipients() const { return m_email; }
    // The subject, text and attached files of the e-mail the output goes out with.
    void SetEmailSubject(const Chaine& subject) { m_emailSubject = subject; }
    const Chaine& GetEmailSubject() const { return m_emailSubject; }
    void SetEmailText(const Chaine& text) { m_emailText = text; }
    const Chaine& GetEmailText() const { return m_emailText; }
    void AddEmailAttachedFile(const Chaine& path) { m_emailFiles.push_back(path); }
    const std::vector<Chaine>& GetEmailAttachedFiles() const { return m_emailFiles; }
    void SetPrintEndNotification(std::shared_ptr<PrintEndNotification> notification) {
        m_end = std::move(notification);
    }
    const std::shared_ptr<PrintEndNotification>& GetPrintEndNotification() const { return m_end; }
    // The buffer bound under `name` in the running report, or null.
    virtual const unsigned char* FindRubricToReport(const Chaine& name) const;
    // The print base to which a callback binds its buffers.
    SPrintBase* ActivePrint() { return this; }
    // Storage of the option record bound by AddRecordToReport; freed with the job.
    unsigned char* NewRubricStorage(size_t length);

    ReportRun* GetRun() const { return m_run; }
    void SetRun(ReportRun* run) { m_run = run; }

    using PrinterChooser = bool (*)(SPrintBase& job, void* window);
    static void SetPrinterChooser(PrinterChooser chooser);

private:
    Chaine m_outputPath;
    std::vector<Recipient> m_email, m_fax;
    Chaine m_emailSubject, m_emailText;
    std::vector<Chaine> m_emailFiles;
    std::shared_ptr<PrintEndNotification> m_end;
    std::vector<unsigned char> m_rubricStorage;
    ReportRun* m_run = nullptr;
};

} // namespace tx::report
