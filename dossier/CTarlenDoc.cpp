// Preparing a dossier for the opening sequence.
#include "dossier/CTarlenDoc.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "env/AppIdentity.h"
#include "platform/dictionary/DDico.h"
#include "platform/os/CryptPassword.h"
#include "resources/StringIds.h"

#include <filesystem>
#include <system_error>

namespace ids = tx::res::ids;
using namespace tx::dossier;

namespace {

void Refuse(uint32_t message, TaskIcon icon) {
    TaskMessageBox(nullptr, tx::core::ResourceText(message), kTaskOk, nullptr, icon, 0);
}

void RefuseWithError(uint32_t message, int error) {
    Chaine text;
    text.FormatRes(message, error);
    TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}

bool SameMaker(const Chaine& software, uint32_t id) {
    const Chaine maker = tx::core::ResourceText(id);
    return !maker.IsEmpty() && software.EqualsNoCase(maker.c_str());
}

// Copies every financial year's data of `source` over the new dossier's, and its company name
// and password; the source is only read.
bool CopyDossier(const CFolder& source, CFolder& destination) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int year = 0; year <= source.GetLastExercice(); ++year) {
        const fs::path from = tx::core::NativePath(source.GetDataPath(year));
        if (!fs::is_directory(from, error))
            continue;
        const fs::path to = tx::core::NativePath(destination.GetDataPath(year));
        fs::remove_all(to, error);
        fs::copy(from, to, fs::copy_options::recursive, error);
        if (error)
            return false;
    }
    CFolder reader = source;
    Chaine name;
    Chaine password;
    return reader.GetRaisonSociale(name) && reader.GetPassword(password) &&
           destination.SetRaisonSociale(name) && destination.SetPasswordHash(password);
}

} // namespace

int CTarlenDoc::Convertir(const CFolder& folder, CFolder& working, bool pointOfSale) {
    Chaine path = folder.GetAssociateIniPath(CFolder::kProductCode, kExtension, true);
    if (path.IsEmpty()) {
        Chaine name = GetAppName();
        if (const int cut = name.ReverseFind(" ("); cut >= 0)
            name = name.Left(cut);
        Chaine content;
        content.FormatRes(pointOfSale ? ids::kConvertPointOfSale : ids::kConvertStandard,
                          name.c_str());
        if (TaskMessageBox(nullptr, tx::core::ResourceText(ids::kNewDossierTitle),
                           kTaskYes | kTaskNo, &content, TaskIcon::Information, 0) != kResultYes)
            return 0;
        // A dossier made for a newer program is not converted; a dictionary that cannot be
        // read does not stop the conversion.
        if (auto dico = DDicoHandler::Load(folder.GetDataPath(0) + "/tarlen.dic", 1);
            dico != nullptr && dico->GetVersion() > tx::dico::CompiledDictionary().version) {
            Refuse(ids::kDossierTooNew, TaskIcon::Information);
            return 0;
        }
        path = folder.GetAssociateIniPath(CFolder::kProductCode, kExtension, false);
        if (path.IsEmpty() ||
            !working.CreerDossier(folder.GetDirectory(), kExtension, 1, 0, Chaine())) {
            Refuse(ids::kCreateDossierFailed, TaskIcon::Error);
            return 0;
        }
        // A copy is no new dossier: a protected dossier keeps asking its password.
        working.Nouveau = folder.Nouveau;
        if (!CopyDossier(folder, working)) {
            working.SupprimerDossier();
            return 0;
        }
        path = working.GetIniPath();
    }
    if (path.FileExists() && !working.OpenAndCheck(path)) {
        Refuse(ids::kNotCompatible, TaskIcon::Error);
        return 0;
    }
    m_cheminEquivalentValide = 1;
    m_cheminEquivalent = path;
    return 1;
}

bool CTarlenDoc::AskPassword(const CFolder& working) {
    CFolder reader = working;
    Chaine stored;
    reader.GetPassword(stored);
    const CCryptPassword password(stored);
    if (working.Nouveau != 0 || !password.Exists())
        return true;
    const int mode = m_shell.GetRunMode();
    if (mode == 8 || mode == 9 || m_shell.IsHosted()) {
        // Nobody is there to type it: only a workstation that allows it opens without.
        if (m_settings.ReadBool(SettingsRoot::Machine, "Settings", kBatchWithoutPassword, false))
            return true;
        Refuse(ids::kPasswordNeededInBatch, TaskIcon::Error);
        return false;
    }
    return m_shell.AskPassword(
        tx::core::ResourceText(ids::kPasswordPrompt),
        [&password](const Chaine& typed) { return password.Matches(typed); });
}

int CTarlenDoc::PreparerDossier(const CFolder& folder, int year, bool nouveau) {
    m_cheminEquivalentValide = 0;
    const Chaine software = folder.GetSoftware();
    if (software.IsEmpty()) {
        Refuse(ids::kNotCompatible, TaskIcon::Error);
        return 0;
    }
    const bool standard = SameMaker(software, ids::kStandardEditionMaker);
    const bool pointOfSale = SameMaker(software, ids::kPointOfSaleMaker);
    CFolder working = folder;
    if ((standard || pointOfSale) && !Convertir(folder, working, pointOfSale))
        return 0;

    if (nouveau) {
        Chaine data;
        if (!working.GetDataDirectory(data, year) && !data.IsEmpty()) {
            std::error_code error;
            std::filesystem::create_directories(tx::core::NativePath(data), error);
        }
    }

    Chaine company;
    Chaine stored;
    if (!working.GetRaisonSociale(company) || !working.GetPassword(stored)) {
        RefuseWithError(ids::kCommonInfoUnreadable, working.GetLastError());
        if (nouveau)
            working.SupprimerExercice(year);
        return 0;
    }
    if (!AskPassword(working)) {
        if (nouveau)
            working.SupprimerExercice(year);
        m_shell.PostWelcome();
        return 0;
    }
    m_dossier = working;
    m_sauvegardeNecessaire = -1;
    m_shell.CloseWelcomeScreen();
    return 1;
}

bool CTarlenDoc::RecordOpening() {
    // Read again: the opening sequence has written its own parameters since.
    if (!m_dossier.Open(Chaine(m_dossier.GetIniPath())))
        return false;
    m_dossier.OpenFolderParams(false);
    m_dossier.AddInclude(0, "Devises.btr");
    m_dossier.AddInclude(0, "HistDev.btr");
    m_dossier.AddInclude(2, "Mails\\*.*");
    m_dossier.AddInclude(2, "Lettres\\*.*");
    m_dossier.AddInclude(1, "*.theme");
    m_dossier.AddInclude(1, "*.bmp");
    return m_dossier.CloseFolderParams() && m_dossier.SetLastOpenDate();
}

void CTarlenDoc::SetPathName(const Chaine& path, bool addToRecent) {
    m_pathName = path;
    if (addToRecent)
        m_shell.AddRecentDossier(path);
}

bool CTarlenDoc::OnCloseDocument(bool dossierWasOpen) {
    m_dossier.SetLastCloseDate();
    return dossierWasOpen && m_ouvertureAutreDossier == 0 && m_shell.GetRunMode() != 8;
}
