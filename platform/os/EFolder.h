// A dossier folder as its dossier file describes it. The dossier file (".tdf") is INI form: the
// section "KRWZ.0" names the program that made the dossier, its 64-bit key, its major version,
// the current and last financial year, the company name, the password hash and the last opening
// and closing; the other sections are the dossier's parameters (OpenFolderParams). The data of
// financial year n lies in the subfolder "<data prefix>.<n>" beside the dossier file, never
// elsewhere.
//
// The file is framed: its first line says so and its last line marks its end, so that a file cut
// short (a copy broken off, a full disk on another machine) is refused before anything of it is
// believed or written back. A file written before the frame, which has neither line, is taken
// as whole only when its last line is complete and its section still holds the password
// ("MotDePasse", empty for none), which every such file has: a cut that loses the password is
// always caught.
#pragma once

#include "core/Chaine.h"
#include "platform/os/IniDocument.h"

#include <cstdint>
#include <vector>

class EFolder {
public:
    static constexpr const char* kSection = "KRWZ.0";
    // Errors of GetLastError: the file is missing or cannot be read, or a value is missing.
    static constexpr int kErrFileNotFound = 12;
    static constexpr int kErrNoValue = 4;
    // The lines that frame the file.
    static constexpr const char* kHeadLine = "; Tarlenix dossier file";
    static constexpr const char* kEndLine = "; end of the Tarlenix dossier file";

    // Why the dossier file was refused, by Open or by CFolder::OpenAndCheck.
    enum class Fault {
        None,
        Missing,     // nothing at the path
        Unreadable,  // something there that cannot be read as a file
        Empty,       // nothing but blanks
        Cut,         // the file stops short of its end
        NotDossier,  // no section "KRWZ.0"
        NoKey,       // "Cle" missing or 0
        BadVersion,  // "Version" missing, not a number or beyond what the program opens
        DataOutside, // "Donnees" names no plain folder beside the dossier file
        DataLinked,  // a data folder or one of its databases is a link to elsewhere
        LineTooLong, // a line longer than any value the file holds (GetFaultyLine)
        NulByte,     // a line holding a NUL byte (GetFaultyLine)
    };

    EFolder() { m_file.SetFrame(kHeadLine, kEndLine); }
    virtual ~EFolder() = default;
    EFolder(const EFolder&) = default;
    EFolder& operator=(const EFolder&) = default;

    // Reads the dossier file at `path`; false (with GetFault) when it cannot be read, is empty,
    // was cut or is no dossier file.
    bool Open(const Chaine& path);
    bool IsOpen() const { return m_open; }
    Fault GetFault() const { return m_fault; }
    // The line of a LineTooLong or NulByte fault, from 1.
    size_t GetFaultyLine() const { return m_file.GetFaultyLine(); }
    // A new dossier file at `path`, framed, for its first writing.
    static IniDocument NewFile(const Chaine& path);

    const Chaine& GetIniPath() const { return m_file.GetPath(); }
    // The folder that holds the dossier file.
    Chaine GetDirectory() const;
    Chaine GetSoftware() const;
    uint64_t GetQVXKey() const;
    int GetMajorVersion() const;
    int GetLastError() const { return m_lastError; }

    // The data folder of financial year `year` (-1: the current one); empty when the file's
    // data prefix would lead out of the dossier's folder.
    Chaine GetDataPath(int year = -1) const;
    // The data prefix ("Donnees", "KRWZ" when absent), as the file gives it.
    Chaine GetDataPrefix() const;
    bool HasPlainDataPrefix() const;
    int GetCurrentExercice() const;
    int GetLastExercice() const;
    // The dossier's information file: the dossier's record database in its data folder.
    Chaine GetInfosPath() const;
    // Where the dossier's tables live when a database server holds them: the value of "Serveur"
    // ("pgsql:<service>/<schema>"); empty for the embedded database in the data folder.
    Chaine GetDatabaseServer() const;

    // False (with GetLastError) when the value cannot be read.
    bool GetRaisonSociale(Chaine& name);
    bool GetPassword(Chaine& storedHash);
    // Stores the hash of the dossier's password (empty: no password) and the company name.
    bool SetPasswordHash(const Chaine& storedHash);
    bool SetRaisonSociale(const Chaine& name);

    // A demonstration dossier ("Demo" = 1): no backup is proposed when it closes.
    bool IsDemo() const;
    bool SetDemo(bool demo);

    bool SetLastOpenDate();
    bool SetLastCloseDate();

    // The dossier's parameters; written back by CloseFolderParams (never over a file that was
    // refused).
    IniDocument& OpenFolderParams(bool = false) { return m_file; }
    bool CloseFolderParams() { return m_open && m_file.Save(); }
    // Declares a file or pattern that belongs to the dossier besides its tables: section 0
    // single files of the data folder, 1 patterns of the dossier folder, 2 subfolders.
    void AddInclude(int section, const Chaine& pattern);
    std::vector<Chaine> GetIncludes(int section) const;

    // The dossier file of program `productCode` that goes with this dossier, beside it: when
    // `mustExist`, empty unless such a file exists.
    Chaine GetAssociateIniPath(const Chaine& productCode, const Chaine& extension,
                               bool mustExist) const;

protected:
    IniDocument& File() { return m_file; }
    const IniDocument& File() const { return m_file; }
    void SetLastError(int error) { m_lastError = error; }
    void SetFault(Fault fault) { m_fault = fault; }
    bool Stamp(const char* key);
    bool WriteValue(const char* key, const Chaine& value);

private:
    IniDocument m_file;
    bool m_open = false;
    int m_lastError = 0;
    Fault m_fault = Fault::None;
};
