// Opening and closing the dossier document.
#include "dossier/DossierTemplate.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

void CTarlenMultiDocTemplate::Refuse(const Chaine& text) {
    if (!text.IsEmpty() && !m_shell.IsQuiet())
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}

void CTarlenMultiDocTemplate::Refuse(uint32_t message, const CFolder& folder) {
    Chaine text;
    Refuse(text.FormatRes(message, folder.GetIniPath().c_str()));
}

CTarlenDoc* CTarlenMultiDocTemplate::OpenDocumentFile(const Chaine& path) {
    if (path.IsEmpty() || path.FindChar('*') >= 0)
        return nullptr;
    CFolder folder;
    if (!folder.OpenAndCheck(path)) {
        Refuse(folder.GetRefusalText(path));
        return nullptr;
    }
    return OpenFolder(folder, folder.GetDernierExercice(), false);
}

CTarlenDoc* CTarlenMultiDocTemplate::OpenFolder(const CFolder& given, int year, bool nouveau) {
    CFolder folder = given;
    Chaine company;
    if (!folder.GetRaisonSociale(company)) {
        Refuse(ids::kDossierNoCompany, folder);
        return nullptr;
    }
    if (folder.GetSoftware().IsEmpty()) {
        Refuse(ids::kDossierNoSoftware, folder);
        return nullptr;
    }
    if (folder.GetQVXKey() == 0) {
        Refuse(ids::kDossierFileNoKey, folder);
        return nullptr;
    }
    if (m_app.IsOpen()) {
        if (m_document != nullptr)
            m_document->m_ouvertureAutreDossier = 1;
        if (!CloseDossier())
            return nullptr;
    }
    auto document = std::make_unique<CTarlenDoc>(m_shell, m_settings);
    if (!document->PreparerDossier(folder, year, nouveau))
        return nullptr;
    const Chaine path = document->m_cheminEquivalentValide != 0 ? document->m_cheminEquivalent
                                                                : folder.GetIniPath();
    document->SetPathName(path, true);
    m_document = std::move(document);
    if (m_app.OpenDossier(path.c_str()) == 0) {
        // Without its dossier the document has nothing to hold.
        m_document.reset();
        return nullptr;
    }
    m_document->RecordOpening();
    m_shell.AddRecentDossier(path);
    return m_document.get();
}

void CTarlenMultiDocTemplate::CloseDocument() {
    if (m_document == nullptr)
        return;
    if (m_document->OnCloseDocument(m_app.IsOpen()))
        m_shell.PostWelcome();
    m_document.reset();
}

bool CTarlenMultiDocTemplate::CloseDossier() {
    if (!m_shell.CloseDossier())
        return false;
    CloseDocument();
    m_app.ReleaseTables();
    return true;
}
