// The export framework: factory, options, last error and the output file.
#include "accounting/export/ExportCompta.h"

#include "accounting/export/ExportCEGID.h"
#include "accounting/export/ExportCOALA.h"
#include "accounting/export/ExportLignes.h"
#include "accounting/export/ExportRacines.h"
#include "core/NativePath.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

// Creates the writer of a format number and gives the writers their common base: output file,
// options, line writing and errors. CreateExportCompta clears the last error, checks number and
// file name, builds the writer, whose constructor opens the file, then sets the year and calls
// WriteEntete. SetOption calls WriteEntete again after each option it takes, so an override must
// guard against writing its header twice. Refusals go to this process-wide value and stay until
// another error or the next creation; write failures stay in the writer's m_erreur, which Fermer
// turns into its answer.
int32_t theExportError = kExportSansErreur;

// CreateExportCompta rejects numbers above this one, so a format added after it must move this
// bound.
constexpr int kDernierFormat = kFormatPOMO;

// Whether the file name part of `path` is `mask` whole: '#' stands for one digit, every other
// character for itself (letter case included).
bool NomSelonMasque(const Chaine& path, const char* mask) {
    const Chaine name = path.GetFileNamePart();
    const char* text = name.c_str();
    for (; *mask != 0; ++mask, ++text) {
        if (*text == 0)
            return false;
        if (*mask == '#' ? !std::isdigit(static_cast<unsigned char>(*text)) : *text != *mask)
            return false;
    }
    // The name must end with the mask: "SI00042.TRT" passes, "SI00042.TRT.bak" fails here, and
    // "SI42.TRT" already failed at the third '#'.
    return *text == 0;
}

std::unique_ptr<CExportComptaExpert> CreerRedacteur(int format, const Chaine& path) {
    using namespace tx::accounting;
    switch (format) {
    case kFormatAPI:
        return std::make_unique<CExportAPI>(path);
    case kFormatCCMX:
        return std::make_unique<CExportCCMX>(path);
    case kFormatCEGID:
        return std::make_unique<CExportCEGID>(path, RacinesDuDossier());
    case kFormatCIEL:
        return std::make_unique<CExportCIEL>(path);
    case kFormatCOALA:
        return std::make_unique<CExportCOALA>(path);
    case kFormatCOTEOUEST:
        return std::make_unique<CExportCOTEOUEST>(path);
    case kFormatExpert:
        return std::make_unique<CExportEXPERT>(path);
    case kFormatCoalaExpert:
        return std::make_unique<CExportCoalaExpert>(path);
    case kFormatCEGID_PGI:
        return std::make_unique<CExportCEGID_PGI>(path, RacinesDuDossier());
    case kFormatPOMO:
        return std::make_unique<CExportPOMO>(path);
    // Both text format numbers, 7 and 8, end here; numbers out of range were turned away by the
    // caller.
    default:
        return CreateTextWriter(path);
    }
}

} // namespace

CExportComptaExpert::CExportComptaExpert(const Chaine& path) {
    // Binary mode: the lines carry their own carriage returns on every system.
    m_file = std::fopen(tx::core::NativePath(path).c_str(), "wb");
    // A constructor cannot answer false, so the failure goes through the last export error, which
    // CreateExportCompta tests right after.
    if (m_file == nullptr)
        theExportError = kExportFichierNonCree;
}

// Closes a file that Fermer did not, but a failure here is reported to nobody; call Fermer to
// learn of it.
CExportComptaExpert::~CExportComptaExpert() {
    if (m_file != nullptr)
        std::fclose(m_file);
}

// With a width of 16, a text of 20 characters keeps its first 15. `width` must be at least 1,
// since `width - 1` is unsigned. The whole field is zeroed first, so nothing of an earlier record
// remains behind a shorter text.
void CopierTexteExport(char* target, size_t width, std::string_view text) {
    std::memset(target, 0, width);
    std::memcpy(target, text.data(), std::min(text.size(), width - 1));
}

// The answer of formats without an account section; those that have one override it.
bool CExportComptaExpert::WriteCompte(const sCompteExport&) {
    return Refuser(kExportSansComptes);
}

bool CExportComptaExpert::WriteJournal(const sJournalExport&) {
    return Refuser(kExportSansJournaux);
}

void CExportComptaExpert::WriteLine(const Chaine& line) {
    if (m_file == nullptr)
        return;
    const size_t length = std::strlen(line.c_str());
    // Cleared so that a value left by an earlier call is not taken for the cause of this failure.
    errno = 0;
    if (std::fwrite(line.c_str(), 1, length, m_file) != length ||
        std::fwrite("\r\n", 1, 2, m_file) != 2)
        NoterErreur();
}

void CExportComptaExpert::NoterErreur() {
    // Later failures often follow from the first, so the first is kept. EIO stands in when errno
    // was not set, as 0 would mean success.
    if (m_erreur == 0)
        m_erreur = errno != 0 ? errno : EIO;
}

bool CExportComptaExpert::Fermer() {
    if (m_file == nullptr)
        return false;
    errno = 0;
    // Buffered lines may reach the disk only now, so a full disk can show up here although each
    // WriteLine went well.
    if (std::fclose(m_file) != 0)
        NoterErreur();
    // The stream is gone even when fclose fails; without this the destructor would close it a
    // second time.
    m_file = nullptr;
    return m_erreur == 0;
}

ECurrency CExportComptaExpert::Montant(const sEcritureExport& entry, char& sense) {
    // A credit wins when both amounts are filled. Debit 50 and credit 0 give 50 with 'D'; two
    // zeros give 0 with 'D'.
    const bool credit = entry.Credit != ECurrency();
    sense = credit ? 'C' : 'D';
    return credit ? entry.Credit : entry.Debit;
}

bool CExportComptaExpert::Refuser(ExportErreur error) {
    theExportError = error;
    return false;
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
        // A text without three numbers stores a default EDate in place of the earlier date.
        if (std::sscanf(text.c_str(), "%d/%d/%d", &day, &month, &year) == 3)
            date = EDate(day, month, year);
        (id == 2 ? m_debutExercice : m_finExercice) = date;
        break;
    }
    case 4:
    case 5:
        (id == 4 ? m_longueurCompte : m_decimalesPrix) = int32_t(text.ToInt());
        break;
    case 6:
        std::memset(m_devise, 0, sizeof m_devise);
        // One byte less than the field, so that the zero set above still ends a code of eight
        // characters or more.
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
    // Options may come in any order: each one tries the header again, and the writer waits until
    // it has what it needs.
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
    // The CEGID programs read the dossier number from the file's name.
    if ((format == kFormatCEGID && !NomSelonMasque(path, "SI#####.TRT")) ||
        (format == kFormatCEGID_PGI && !NomSelonMasque(path, "PGI#####.TRA"))) {
        theExportError = kExportNomFichierInvalide;
        return nullptr;
    }
    // The file is created here, after the checks, so a refused format or name leaves no file
    // behind.
    std::unique_ptr<CExportComptaExpert> writer = CreerRedacteur(format, path);
    // The error was cleared on entry, so a value here comes from building the writer, which is
    // destroyed on return.
    if (theExportError != kExportSansErreur)
        return nullptr;
    writer->m_debutExercice = start;
    writer->m_finExercice = end;
    // The year is set first because headers test it. Those that need a dossier name write nothing
    // yet and wait for option 1.
    writer->WriteEntete();
    return writer;
}

bool SetExportOption(CExportComptaExpert* writer, int id, const Chaine& text) {
    return writer != nullptr && writer->SetOption(id, text);
}

int32_t GetExportError() {
    return theExportError;
}
