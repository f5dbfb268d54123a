// The dossier's plain-text logs.
#include "dossier/DossierLog.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/Rounding.h"

bool DossierLogFile::Open(const Chaine& folder, const char* name, bool append) {
    Close();
    // The folder is in the program's form (the data directory): opened in the file system's.
    const std::string path = tx::core::NativePath(ConcatPath(folder, name));
    // Binary mode: the line ends are written as they are, CR LF.
    m_file = path.empty() ? nullptr : std::fopen(path.c_str(), append ? "ab" : "wb");
    return m_file != nullptr;
}

void DossierLogFile::WriteLine(const Chaine& line) {
    if (m_file == nullptr)
        return;
    std::fwrite(line.c_str(), 1, size_t(line.GetLength()), m_file);
    std::fwrite("\r\n", 1, 2, m_file);
}

void DossierLogFile::Close() {
    if (m_file != nullptr)
        std::fclose(m_file);
    m_file = nullptr;
}

namespace {

// Day, month and year in the short form (the record dates' format 229).
constexpr int kLogDateStyle = 1;

Chaine LogLine(const char* kind, const Chaine& code, const sDate& date, double amount, int decimals,
               const Chaine& currency) {
    double value = amount;
    Chaine line = "Client ";
    line += code;
    line += " ";
    line += kind;
    line += " du ";
    line += date.DateToString(kLogDateStyle);
    line += " : ";
    line += FormatDecimal(value, decimals, false);
    line += " ";
    line += currency;
    return line;
}

} // namespace

Chaine PaiementLogLine(const Chaine& code, const sDate& date, double amount, int decimals,
                       const Chaine& currency) {
    return LogLine("Paiement", code, date, amount, decimals, currency);
}

Chaine EcheanceLogLine(const Chaine& code, const sDate& date, double amount, int decimals,
                       const Chaine& currency) {
    return LogLine("Ech\xE9"
                   "ance",
                   code, date, amount, decimals, currency);
}

void AppendOpenError(const Chaine& dataDirectory, const Chaine& text) {
    DossierLogFile log;
    if (log.Open(dataDirectory, "LogOpenErrors.txt", true))
        log.WriteLine(text);
}
