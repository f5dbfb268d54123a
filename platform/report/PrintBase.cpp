/*
 * Copies print requests, gathers their recipients, and links a job to the printer dialog and to
 * the buffers of the running report. The dialog is one function pointer shared by the whole
 * process, while recipients, option storage and the run pointer belong to each job.
 */
#include "platform/report/PrintBase.h"

#include "platform/report/ReportRun.h"

namespace tx::report {

namespace {
SPrintBase::PrinterChooser thePrinterChooser = nullptr;
}

SPrintBase::~SPrintBase() = default;

// RubricBuffer, its storage and the run are left alone: a copied RubricBuffer could point into the
// other job's storage and dangle once that job is deleted. The preview target and the end
// notification are shared with the source.
SPrintBase& SPrintBase::operator=(const SPrintBase& other) {
    if (this == &other)
        return *this;
    Document = other.Document;
    ReportName = other.ReportName;
    Model = other.Model;
    ModelPath = other.ModelPath;
    OutputKind = other.OutputKind;
    PrinterId = other.PrinterId;
    Copies = other.Copies;
    PrintMode = other.PrintMode;
    OptionFlags = other.OptionFlags;
    ConstructorValue = other.ConstructorValue;
    ConvertProtocol = other.ConvertProtocol;
    m_outputPath = other.m_outputPath;
    m_email = other.m_email;
    m_fax = other.m_fax;
    m_emailSubject = other.m_emailSubject;
    m_emailText = other.m_emailText;
    m_emailFiles = other.m_emailFiles;
    m_end = other.m_end;
    return *this;
}

bool SPrintBase::SetupPrinter(void* window) {
    return thePrinterChooser == nullptr || thePrinterChooser(*this, window);
}

void SPrintBase::SetPrinterChooser(PrinterChooser chooser) {
    thePrinterChooser = chooser;
}

void SPrintBase::AddEmailRecipient(const Chaine& address, const Chaine& name) {
    m_email.push_back({address, name, Chaine()});
}

void SPrintBase::AddFaxRecipient(const Chaine& number, const Chaine& contact,
                                 const Chaine& company) {
    m_fax.push_back({number, contact, company});
}

const unsigned char* SPrintBase::FindRubricToReport(const Chaine& name) const {
    return m_run != nullptr ? m_run->GetRubrics().Find(name.c_str()) : nullptr;
}

// Zeroes the record and replaces the previous one, so pointers from an earlier call must no longer
// be used.
unsigned char* SPrintBase::NewRubricStorage(size_t length) {
    m_rubricStorage.assign(length, 0);
    RubricBuffer = m_rubricStorage.data();
    return RubricBuffer;
}

} // namespace tx::report
