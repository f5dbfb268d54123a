// Plain-text logs of the dossier: Windows-1252 lines ended by CR LF, written through one small
// writer. The payment upgrade writes "Paiements.log" and "Echeances.log" (emptied when opened);
// failed openings of the product-line variant add to "LogOpenErrors.txt".
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdio>

class DossierLogFile {
public:
    DossierLogFile() = default;
    ~DossierLogFile() { Close(); }
    DossierLogFile(const DossierLogFile&) = delete;
    DossierLogFile& operator=(const DossierLogFile&) = delete;

    // Opens "<folder>/<name>", emptied unless `append`; false when it cannot be opened (the log
    // then takes no line).
    bool Open(const Chaine& folder, const char* name, bool append);
    bool IsOpen() const { return m_file != nullptr; }
    void WriteLine(const Chaine& line);
    void Close();

private:
    std::FILE* m_file = nullptr;
};

// "Client <code> Paiement du <date> : <amount> <currency>", the amount with `decimals`
// decimals; the word "Client" stands for suppliers too.
Chaine PaiementLogLine(const Chaine& code, const sDate& date, double amount, int decimals,
                       const Chaine& currency);
// "Client <code> Echéance du <date> : <amount> <currency>".
Chaine EcheanceLogLine(const Chaine& code, const sDate& date, double amount, int decimals,
                       const Chaine& currency);

// Adds a line to "LogOpenErrors.txt" of the data folder.
void AppendOpenError(const Chaine& dataDirectory, const Chaine& text);
