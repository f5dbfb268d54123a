// The dossier file and the folders it describes.
#include "platform/os/EFolder.h"

#include <cstdlib>
#include <ctime>
#include <string>

namespace {

EFolder::Fault FaultOf(const IniDocument& file) {
    using Fault = EFolder::Fault;
    // What the file cannot hold is never read, nor written back cut.
    switch (file.GetLineFault()) {
    case IniDocument::LineFault::TooLong:
        return Fault::LineTooLong;
    case IniDocument::LineFault::NulByte:
        return Fault::NulByte;
    case IniDocument::LineFault::None:
        break;
    }
    switch (file.GetFrameFound()) {
    case IniDocument::FrameFound::Whole:
        return Fault::None;
    case IniDocument::FrameFound::Cut:
        return Fault::Cut;
    case IniDocument::FrameFound::None:
        break;
    }
    // Written before the frame: whole as far as its text can tell.
    if (file.IsBlank())
        return Fault::Empty;
    if (!file.HasSection(EFolder::kSection))
        return Fault::NotDossier;
    if (!file.EndsWithLineBreak() || !file.HasKey(EFolder::kSection, "MotDePasse"))
        return Fault::Cut;
    return Fault::None;
}

} // namespace

IniDocument EFolder::NewFile(const Chaine& path) {
    IniDocument file;
    file.SetPath(path);
    file.SetFrame(kHeadLine, kEndLine);
    return file;
}

bool EFolder::Open(const Chaine& path) {
    m_open = false;
    m_lastError = kErrFileNotFound;
    if (path.IsEmpty() || !m_file.Load(path)) {
        m_fault = !path.IsEmpty() && path.PathExists() ? Fault::Unreadable : Fault::Missing;
        return false;
    }
    m_fault = FaultOf(m_file);
    if (m_fault != Fault::None)
        return false;
    m_open = true;
    m_lastError = 0;
    return true;
}

Chaine EFolder::GetDirectory() const {
    Chaine directory = GetIniPath().GetDirectoryPart();
    directory.RemoveTrailingSeparators();
    return directory;
}

Chaine EFolder::GetSoftware() const {
    return m_file.GetText(kSection, "Logiciel");
}

uint64_t EFolder::GetQVXKey() const {
    return std::strtoull(m_file.GetText(kSection, "Cle").c_str(), nullptr, 10);
}

int EFolder::GetMajorVersion() const {
    return int(m_file.GetInt(kSection, "Version", 0));
}

int EFolder::GetCurrentExercice() const {
    return int(m_file.GetInt(kSection, "Exercice", 0));
}

int EFolder::GetLastExercice() const {
    return int(m_file.GetInt(kSection, "DernierExercice", GetCurrentExercice()));
}

Chaine EFolder::GetDataPrefix() const {
    return m_file.GetText(kSection, "Donnees", "KRWZ");
}

bool EFolder::HasPlainDataPrefix() const {
    // One folder name (the year's suffix makes "." and ".." plain names too): no separator of
    // either kind, which would lead elsewhere.
    const Chaine prefix = GetDataPrefix();
    return !prefix.IsEmpty() && prefix.FindChar('/') < 0 && prefix.FindChar('\\') < 0;
}

Chaine EFolder::GetDataPath(int year) const {
    if (!m_open || !HasPlainDataPrefix())
        return Chaine();
    const int y = year < 0 ? GetCurrentExercice() : year;
    Chaine path = GetDirectory();
    path += "/";
    path += GetDataPrefix();
    path += "." + Chaine(std::to_string(y).c_str());
    return path;
}

Chaine EFolder::GetInfosPath() const {
    const Chaine data = GetDataPath();
    return data.IsEmpty() ? data : data + "/tarlen.db";
}

Chaine EFolder::GetDatabaseServer() const {
    return m_open ? m_file.GetText(kSection, "Serveur") : Chaine();
}

bool EFolder::GetRaisonSociale(Chaine& name) {
    if (!m_open || !m_file.HasKey(kSection, "RaisonSociale")) {
        m_lastError = m_open ? kErrNoValue : kErrFileNotFound;
        return false;
    }
    name = m_file.GetText(kSection, "RaisonSociale");
    return true;
}

bool EFolder::GetPassword(Chaine& storedHash) {
    if (!m_open) {
        m_lastError = kErrFileNotFound;
        return false;
    }
    storedHash = m_file.GetText(kSection, "MotDePasse");
    return true;
}

bool EFolder::WriteValue(const char* key, const Chaine& value) {
    // Re-read first: another workstation may have changed the file since it was opened here,
    // and a file found gone or cut since is left as it is.
    if (!m_open || !Open(Chaine(GetIniPath())))
        return false;
    m_file.SetText(kSection, key, value);
    return m_file.Save();
}

bool EFolder::Stamp(const char* key) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return WriteValue(key, Chaine(text));
}

bool EFolder::SetPasswordHash(const Chaine& storedHash) {
    return WriteValue("MotDePasse", storedHash);
}

bool EFolder::SetRaisonSociale(const Chaine& name) {
    return WriteValue("RaisonSociale", name);
}

bool EFolder::IsDemo() const {
    return m_open && m_file.GetInt(kSection, "Demo") != 0;
}

bool EFolder::SetDemo(bool demo) {
    return WriteValue("Demo", Chaine(demo ? "1" : "0"));
}

bool EFolder::SetLastOpenDate() {
    return Stamp("DerniereOuverture");
}

bool EFolder::SetLastCloseDate() {
    return Stamp("DerniereFermeture");
}

void EFolder::AddInclude(int section, const Chaine& pattern) {
    const std::string name = "Inclusions" + std::to_string(section);
    for (const Chaine& known : GetIncludes(section))
        if (known.EqualsNoCase(pattern.c_str()))
            return;
    for (int i = 1;; ++i)
        if (!m_file.HasKey(name.c_str(), std::to_string(i).c_str())) {
            m_file.SetText(name.c_str(), std::to_string(i).c_str(), pattern);
            return;
        }
}

std::vector<Chaine> EFolder::GetIncludes(int section) const {
    const std::string name = "Inclusions" + std::to_string(section);
    std::vector<Chaine> patterns;
    for (int i = 1; m_file.HasKey(name.c_str(), std::to_string(i).c_str()); ++i)
        patterns.push_back(m_file.GetText(name.c_str(), std::to_string(i).c_str()));
    return patterns;
}

Chaine EFolder::GetAssociateIniPath(const Chaine& productCode, const Chaine& extension,
                                    bool mustExist) const {
    if (!m_open || productCode.IsEmpty())
        return Chaine();
    // "<dossier file title>_<product code><extension>" beside the dossier file.
    Chaine path =
        GetDirectory() + "/" + GetIniPath().GetFileTitlePart() + "_" + productCode + extension;
    if (mustExist && !path.FileExists())
        return Chaine();
    return path;
}
