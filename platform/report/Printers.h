// The printers of the program: the special printers it declares at start (the delivery-note,
// invoice, quote, order and label printers, the fax and the PDF converter), each bound to a
// device of the system in the user's settings ("Imprimantes"/<number>), and the sending of a
// report's pages, or of a rich text, to a device through QPrinter (CUPS). A device named by a
// path ending in ".pdf" is a PDF printer target: the pages go to that file as a printer would
// print them.
#pragma once

#include "core/Chaine.h"

#include <QString>

class QTextDocument;

#include <string>
#include <vector>

namespace tx::report {

class ReportPages;

struct EPrinter {
    int id = 0;
    Chaine displayName; // the role's name ("Imprimante Facture")
    Chaine GetDisplayName() const { return displayName; }
    // The system device the role prints to; empty for the system's default printer.
    Chaine GetDeviceName() const;
};

class QVXPrn {
public:
    static void DeclarePrinter(int id, const Chaine& name);
    // The current printer (0) then the declared printers, in the order declared.
    static std::vector<int> GetPrintersID();
    static const EPrinter* GetEPrinter(int id);
    static void SetDevice(int id, const Chaine& device);
    // Option 2: ask for the printer before each print.
    static bool HasOption(int option);
    static void SetOption(int option, bool on);
    // The printers the system offers (UTF-8 names), the default first.
    static std::vector<std::string> SystemPrinters();
    // The user's set-up of the printers (`roles` -1: every one); false when cancelled. The
    // print framework installs the dialog; without one nothing is asked.
    static bool SetupPrinters(int roles, void* window);
    using Setup = bool (*)(int roles, void* window);
    static void SetSetup(Setup setup);
};

// Sends the pages to the device of printer `id`; false with the reason when it could not.
bool PrintPages(const ReportPages& pages, int printerId, int copies, const QString& title,
                std::string& error);

// Prints a rich text on A4 pages, a paragraph that begins a new page on its own page, to the
// device of printer `id`; false with the reason when it could not.
bool PrintTextDocument(const QTextDocument& document, int printerId, const QString& title,
                       std::string& error);

// Whether every print of the process is done (the engine prints synchronously: always, once
// the current call has returned).
class PrnControl {
public:
    static bool CanCloseApp() { return true; }
    static bool CanCloseFolder() { return true; }
    static void CloseApp(int) {}
};

} // namespace tx::report
