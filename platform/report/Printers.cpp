/*
 * Maps numbered printer roles to system devices and sends report pages or rich text to them
 * through QPrinter. Role names live in a process-wide list, while their devices and the print
 * options are kept in the user's settings and read afresh at each call. Both print functions first
 * go through BindPrinter, which picks the device or fills in the error, and only then set the
 * paper and draw.
 */
#include "platform/report/Printers.h"

#include "core/Cp1252.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportPages.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <algorithm>
#include <map>
#include <memory>

namespace tx::report {

namespace {

// Built at the first call, so declaring a printer does not depend on the order in which static
// objects are initialised.
std::vector<EPrinter>& Declared() {
    static std::vector<EPrinter> printers;
    return printers;
}

QVXPrn::Setup theSetup = nullptr;

ERegKey DevicesKey() {
    return ERegKey(kRegAppUser, "Imprimantes");
}

// The comparison is case-sensitive and needs a name before the extension: "a.pdf" is a file
// target, ".pdf" and "a.PDF" are taken as printer names.
bool IsPdfTarget(const std::string& device) {
    return device.size() > 4 && device.compare(device.size() - 4, 4, ".pdf") == 0;
}

} // namespace

Chaine EPrinter::GetDeviceName() const {
    return ERegValue(DevicesKey(), Chaine(std::to_string(id).c_str())).Get("");
}

// Declaring an id again only renames it and keeps its place in the list.
void QVXPrn::DeclarePrinter(int id, const Chaine& name) {
    auto& printers = Declared();
    const auto it = std::find_if(printers.begin(), printers.end(),
                                 [id](const EPrinter& p) { return p.id == id; });
    if (it != printers.end())
        it->displayName = name;
    else
        printers.push_back({id, name});
}

// 0 is put in first and skipped in the list, so it appears once even if it was also declared.
std::vector<int> QVXPrn::GetPrintersID() {
    std::vector<int> ids{0};
    for (const EPrinter& p : Declared())
        if (p.id != 0)
            ids.push_back(p.id);
    return ids;
}

// Id 0 is answered from a static object, the others from the declared list, whose pointers hold
// only until another printer is declared. Null means the id was never declared.
const EPrinter* QVXPrn::GetEPrinter(int id) {
    static EPrinter current;
    // The name is split after \xE9 because the "fa" that follows would be read as more hexadecimal
    // digits of the escape.
    if (id == 0) {
        // Windows-1252, as every Chaine.
        current.displayName = "Imprimante par d\xE9"
                              "faut";
        current.id = 0;
        return &current;
    }
    for (const EPrinter& p : Declared())
        if (p.id == id)
            return &p;
    return nullptr;
}

void QVXPrn::SetDevice(int id, const Chaine& device) {
    ERegValue(DevicesKey(), Chaine(std::to_string(id).c_str())).Set(device);
}

bool QVXPrn::HasOption(int option) {
    return ERegValue(ERegKey(kRegAppUser, "Impression"),
                     Chaine(("Option" + std::to_string(option)).c_str()))
        .GetBool(false);
}

void QVXPrn::SetOption(int option, bool on) {
    ERegValue(ERegKey(kRegAppUser, "Impression"),
              Chaine(("Option" + std::to_string(option)).c_str()))
        .SetBool(on);
}

std::vector<std::string> QVXPrn::SystemPrinters() {
    std::vector<std::string> names;
    const QString fallback = QPrinterInfo::defaultPrinterName();
    if (!fallback.isEmpty())
        names.push_back(fallback.toStdString());
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        if (name != fallback)
            names.push_back(name.toStdString());
    return names;
}

bool QVXPrn::SetupPrinters(int roles, void* window) {
    return theSetup != nullptr && theSetup(roles, window);
}

void QVXPrn::SetSetup(Setup setup) {
    theSetup = setup;
}

namespace {

// `printer` bound to the device of printer `id` (the current printer's when the role has none);
// false with the reason when no such device is there.
bool BindPrinter(QPrinter& printer, int printerId, int copies, const QString& title,
                 std::string& error) {
    // The device is sought in three steps: the role's own, then the one set for printer 0, then
    // the system default. Settings hold Windows-1252 text, so names become UTF-8 before Qt sees
    // them.
    const EPrinter* role = QVXPrn::GetEPrinter(printerId);
    std::string device =
        role != nullptr ? tx::core::Cp1252ToUtf8(role->GetDeviceName().c_str()) : std::string();
    if (device.empty() && printerId != 0)
        device = tx::core::Cp1252ToUtf8(QVXPrn::GetEPrinter(0)->GetDeviceName().c_str());
    if (IsPdfTarget(device)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(device));
    } else {
        const QString name =
            device.empty() ? QPrinterInfo::defaultPrinterName() : QString::fromStdString(device);
        // The name is looked up first because setPrinterName reports no failure for a printer it
        // does not know.
        if (name.isEmpty() || QPrinterInfo::printerInfo(name).isNull()) {
            error = name.isEmpty() ? "aucune imprimante" : "imprimante inconnue : " + device;
            return false;
        }
        printer.setPrinterName(name);
    }
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Tarlenix"));
    printer.setCopyCount(std::max(copies, 1));
    return true;
}

} // namespace

// The printer is bound before the page count is looked at, so a missing device fails even for an
// empty report; with a device, no pages counts as success and starts no job.
bool PrintPages(const ReportPages& pages, int printerId, int copies, const QString& title,
                std::string& error) {
    QPrinter printer(QPrinter::HighResolution);
    if (!BindPrinter(printer, printerId, copies, title, error))
        return false;
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (pages.Count() == 0)
        return true;
    // ExactMatch keeps the model's own dimensions instead of snapping them to a nearby standard
    // paper size, which matters for labels.
    const auto size = [](const Page& p) {
        return QPageSize(QSizeF(p.width, p.height), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    };
    // Set before the painter begins, since beginning opens the first page with the size then in
    // force.
    printer.setPageSize(size(pages.Pages().front()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = "l'imprimante refuse le travail";
        return false;
    }
    const double dpi = printer.resolution();
    for (int i = 0; i < pages.Count(); ++i) {
        if (i > 0) {
            // The size must come before newPage, which applies it to the page it opens; pages of
            // one report may differ in size.
            printer.setPageSize(size(pages.Pages()[size_t(i)]));
            printer.newPage();
        }
        pages.Draw(i, painter, dpi);
    }
    painter.end();
    return true;
}

// Always one copy, on A4.
bool PrintTextDocument(const QTextDocument& document, int printerId, const QString& title,
                       std::string& error) {
    QPrinter printer(QPrinter::HighResolution);
    if (!BindPrinter(printer, printerId, 1, title, error))
        return false;
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The document is laid out again for the page: the caller's stays as it is.
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->print(&printer);
    return true;
}

} // namespace tx::report
