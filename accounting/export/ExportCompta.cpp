// The export framework: factory, options, last error and the output file.
#include "accounting/export/ExportCompta.h"

#include "accounting/export/ExportLignes.h"

#include <cstring>

namespace {

int32_t theExportError = 0;

enum ExportErreur : int32_t {
    kExportSansErreur = 0,
    kExportFormatInconnu = 1,
    kExportFichierNonCree = 3,
    kExportSansComptes = 7,
    kExportSansJournaux = 8,
};

constexpr int kDernierFormat = 11;

} // namespace

CExportComptaExpert::CExportComptaExpert(const Chaine& path) {
    // Binary mode: the lines carry their own carriage returns on every system.
    m_file = std::fopen(path.c_str(), "wb");
    if (m_file == nullptr)
        theExportError = kExportFichierNonCree;
}

CExportComptaExpert::~CExportComptaExpert() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool CExportComptaExpert::WriteCompte(const sCompteExport&) {
    theExportError = kExportSansComptes;
    return false;
}

bool CExportComptaExpert::WriteJournal(const sJournalExport&) {
    theExportError = kExportSansJournaux;
    return false;
}

void CExportComptaExpert::WriteLine(const Chaine& line) {
    if (m_file == nullptr)
        return;
    std::fwrite(line.c_str(), 1, std::strlen(line.c_str()), m_file);
    std::fwrite("\r\n", 1, 2, m_file);
}

double CExportComptaExpert::Montant(const sEcritureExport& entry, char& sense) {
    sense = entry.Credit != 0.0 ? 'C' : 'D';
    return entry.Credit != 0.0 ? entry.Credit : entry.Debit;
}

bool CExportComptaExpert::SetOption(int id, const Chaine& text) {
    switch (id) {
    case 1:
        m_nomDossier = text;
        break;
    case 2:
    case 3: {
        int day = 0, month = 0, year = 0;
        EDate date;
        if (std::sscanf(text.c_str(), "%d/%d/%d", &day, &month, &year) == 3)
            date = EDate(day, month, year);
        (id == 2 ? m_debutExercice : m_finExercice) = date;
        break;
    }
    case 4:
    case 5: {
        Chaine digits = text;
        digits.Remove(' ');
        (id == 4 ? m_longueurCompte : m_decimalesPrix) = int32_t(std::atoi(digits.c_str()));
        break;
    }
    case 6:
        std::memset(m_devise, 0, sizeof m_devise);
        std::strncpy(m_devise, text.c_str(), sizeof m_devise - 1);
        break;
    case 7:
        m_racineClient = text;
        break;
    case 8:
        m_racineFournisseur = text;
        break;
    default:
        return false;
    }
    WriteEntete();
    return true;
}

std::unique_ptr<CExportComptaExpert> CreateExportCompta(int format, const Chaine& path, EDate start,
                                                        EDate end) {
    theExportError = kExportSansErreur;
    if (format < 0 || format > kDernierFormat) {
        theExportError = kExportFormatInconnu;
        return nullptr;
    }
    // Without a financial year, the current calendar year.
    EDate today;
    today.Today();
    if (!start.IsValid())
        start = EDate(1, 1, today.year);
    if (!end.IsValid())
        end = EDate(31, 12, today.year);
    std::unique_ptr<CExportComptaExpert> writer = tx::accounting::CreateLineWriter(format, path);
    if (theExportError != kExportSansErreur || writer == nullptr)
        return nullptr;
    writer->m_debutExercice = start;
    writer->m_finExercice = end;
    writer->WriteEntete();
    return writer;
}

bool SetExportOption(CExportComptaExpert* writer, int id, const Chaine& text) {
    return writer != nullptr && writer->SetOption(id, text);
}

int32_t GetExportError() {
    return theExportError;
}
