// The dossier's web-shop settings file.
#include "exchange/webshop/OxaParams.h"

#include "core/Loc.h"
#include "core/Tableau.h"
#include "exchange/webshop/OxaPasswordFile.h"
#include "platform/engine/ESchema.h"
#include "platform/os/IniDocument.h"
#include "platform/os/RegKey.h"

namespace {

// Keeps one dossier's web-shop settings in memory and in its ini file. Load and Save both go
// through OpenOxaIni, which tells apart an existing file, a new one and no dossier folder. Load
// reads the old or the current key names according to the file version, and passes an old or new
// file straight on to Save, which writes the current form. The password takes its own route
// through the password functions, under the same dossier folder.
constexpr const char* kOxaSection = "QVXWeb";
constexpr const char* kOxaLabelsSection = "Labels";
constexpr const char* kOxaIniName = "Oxatis.ini";
// Keys of the old format, the password among them in clear.
constexpr const char* kOxaOldUser = "WelqID";
constexpr const char* kOxaOldPassword = "WelqPass";
constexpr const char* kOxaOldURL = "WelqURL";

// Load and Save both walk this table, so a scenario added here is read and written alike. None has
// no key: a label set for it stays in memory and is not saved.
constexpr std::pair<COxaParams::StockScenario, const char*> kOxaLabelKeys[] = {
    {COxaParams::OutOfStock, "OutOfStock"},
    {COxaParams::SupplierAvailable, "SupplierAvailable"},
    {COxaParams::Discontinued, "Discontinued"}};

Chaine OxaDossierFolder() {
    ESchema* schema = ESchema::Current();
    return schema != nullptr ? schema->GetPath(0) : Chaine();
}

// The file as the settings open it: false when it cannot be (no dossier folder, or a file that
// cannot be read); a missing file in an existing folder opens empty.
bool OpenOxaIni(IniDocument& file, bool& existed) {
    const Chaine path = COxaParams::GetIniPath();
    existed = !path.IsEmpty() && path.FileExists();
    // Save also comes through here, so it sets its keys on top of the loaded content instead of
    // starting from an empty document.
    if (existed)
        return file.Load(path);
    if (path.IsEmpty() || !path.GetParentDirectory().DirectoryExists())
        return false;
    file.SetPath(path);
    return true;
}

Chaine OxaIniText(const IniDocument& file, const char* section, const char* key) {
    return file.GetText(section, key);
}

// "800;600": the first and second numbers, a missing one read as 0.
std::pair<int32_t, int32_t> OxaImageSize(const Chaine& text) {
    const PTableau<Chaine> parts = text.Tokenize(";");
    const auto number = [&parts](int index) {
        if (index >= parts.GetSize())
            return 0;
        // With "800; 600" the second part loses its space before conversion; "800" alone has no
        // second part and gives {800, 0}.
        Chaine part = parts[index];
        part.Remove(' ');
        return part.ToInt();
    };
    return {number(0), number(1)};
}

Chaine OxaImageSizeText(std::pair<int32_t, int32_t> size) {
    Chaine text;
    text.Format("%d;%d", size.first, size.second);
    return text;
}

} // namespace

// Building an instance can write to disk: Load calls Save when the file is old or missing.
COxaParams::COxaParams() {
    Load();
}

Chaine COxaParams::GetIniPath() {
    Chaine path = OxaDossierFolder();
    if (!path.IsEmpty())
        path.AppendPath(kOxaIniName);
    return path;
}

Chaine COxaParams::GetLabel(StockScenario scenario) const {
    const auto found = m_labels.find(scenario);
    return found != m_labels.end() ? found->second : Chaine();
}

Chaine COxaParams::GetDestination() const {
    Chaine destination = m_url;
    if (destination.Left(7).CompareNoCase(Chaine("http://")) == 0)
        destination = destination.Mid(7);
    return destination;
}

void COxaParams::Load() {
    IniDocument file;
    bool existed = false;
    // On failure the members keep their present values, which are the defaults when the
    // constructor is calling.
    if (!OpenOxaIni(file, existed))
        return;
    Chaine version = OxaIniText(file, kOxaSection, "FileVersion");
    version.Remove(' ');
    m_fileVersion = version.ToInt();
    if (m_fileVersion == 0) {
        m_user = OxaIniText(file, kOxaSection, kOxaOldUser);
        m_password = OxaIniText(file, kOxaSection, kOxaOldPassword);
        m_url = OxaIniText(file, kOxaSection, kOxaOldURL);
        const ERegKey old(kRegAppUser, Chaine(kOxaSection));
        // The registry serves a folder that had no file; values read from an old file are not
        // replaced by it.
        if (old.Exists() && !existed) {
            m_user = ERegValue(old, kOxaOldUser).Get(Chaine());
            m_password = ERegValue(old, kOxaOldPassword).Get(Chaine());
            m_url = ERegValue(old, kOxaOldURL).Get(Chaine());
        }
    } else {
        m_user = OxaIniText(file, kOxaSection, "User");
        m_url = OxaIniText(file, kOxaSection, "URL");
        Chaine rate = OxaIniText(file, kOxaSection, "CompressRate");
        rate.Remove(' ');
        m_compressRate = uint16_t(rate.ToULong());
        bool noHTML = false;
        m_noHTML =
            ELoc::Instance().ParseBool(OxaIniText(file, kOxaSection, "NoHTML"), noHTML) && noHTML;
        m_bigImageSize = OxaImageSize(OxaIniText(file, kOxaSection, "BigImageSize"));
        m_smallImageSize = OxaImageSize(OxaIniText(file, kOxaSection, "SmallImageSize"));
        m_password = tx::webshop::ReadOxaPassword(OxaDossierFolder());
        for (const auto& [scenario, key] : kOxaLabelKeys)
            m_labels[scenario] = OxaIniText(file, kOxaLabelsSection, key);
    }
    // An old file, or a new dossier's first reading, is rewritten in the current form.
    if (m_fileVersion < 1)
        Save();
}

void COxaParams::Save() {
    IniDocument file;
    bool existed = false;
    if (!OpenOxaIni(file, existed))
        return;
    file.SetInt(kOxaSection, "FileVersion", 1);
    file.SetText(kOxaSection, "User", m_user);
    file.SetText(kOxaSection, "URL", m_url);
    file.SetInt(kOxaSection, "CompressRate", m_compressRate);
    file.SetText(kOxaSection, "NoHTML", ELoc::Instance().YesNoWord(m_noHTML));
    file.SetText(kOxaSection, "BigImageSize", OxaImageSizeText(m_bigImageSize));
    file.SetText(kOxaSection, "SmallImageSize", OxaImageSizeText(m_smallImageSize));
    for (const auto& [scenario, key] : kOxaLabelKeys)
        file.SetText(kOxaLabelsSection, key, m_labels[scenario]);
    // The password lives in the user's private file only; a clear copy of an old file goes.
    file.RemoveKey(kOxaSection, kOxaOldPassword);
    file.RemoveKey(kOxaSection, "Password");
    // The password is stored first, and the ini file is saved only if that succeeds. The key
    // removals above are in memory until then, so after a failure the file on disk still holds an
    // old password and a later Load can move it.
    if (tx::webshop::WriteOxaPassword(OxaDossierFolder(), m_password))
        file.Save();
}
