// The dossier's archiving and legal export (see ArchiveCommands.h).
#include "shell/app/ArchiveCommands.h"

#include "core/ChainePath.h"
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "env/AppIdentity.h"
#include "platform/engine/ESchema.h"
#include "platform/os/SpecialFolders.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "shell/app/OtherStations.h"
#include "shell/app/TarlenApp.h"
#include "windows/frames/ArchiveProgress.h"
#include "windows/frames/ArchiveWizard.h"

#include <filesystem>
#include <string>

namespace tx::shell {

namespace {

// The open dossier as the export routine uses it. The record engine has no exclusive mode of
// its own: the dossier counts as exclusive when no other workstation has it open.
class DossierArchiveHost final : public IArchiveHost {
public:
    // Refused, it says why (the export routine itself says nothing then).
    bool SetDBExclusive(bool on) override {
        if (!on || !OtherStationConnected())
            return true;
        ShowError(tx::res::ids::kCannotArchive);
        return false;
    }
    bool SetExclusive(bool) override { return true; }
    // The export reads through tables of its own; the open windows' tables keep their place.
    void ResetMoveReturn() override {}
    DDicoHandler* GetDicoHandler() override {
        ESchema* schema = ESchema::Current();
        return schema ? schema->GetDicoHandler() : nullptr;
    }
    void AddEventLog(const Chaine& code, const Chaine& text, const Chaine& extra) override {
        ::AddEventLog(code, text, extra, true);
    }
    void ShowError(uint32_t stringId) override {
        if (CTarlenApp* app = TarlenApp())
            app->TaskMessageBox(nullptr, tx::core::ResourceText(stringId), TDCBF_OK_BUTTON, nullptr,
                                TD_ERROR_ICON);
    }
};

} // namespace

ArchiveWizardContext MakeArchiveWizardContext(const Chaine& dossierPath) {
    ArchiveWizardContext context;
    Chaine documents;
    SetDocumentsFolder(documents);
    if (!documents.IsEmpty())
        context.folder = CombinePath(documents, "Archives");
    context.shortName = GetAppShortName();
    context.dossierName = dossierPath.GetFileTitlePart();
    context.today.Today();
    ESchema* schema = ESchema::Current();
    context.dico = schema ? schema->GetDico() : nullptr;
    return context;
}

bool RunDossierArchive(ArchiveMode mode, const Chaine& dossierPath) {
    DossierArchiveHost host;
    ArchiveWizardWindow wizard(MakeArchiveWizardContext(dossierPath));
    ArchiveProgressWindow progress;
    return RunArchiveWizard(mode, host, wizard, progress);
}

} // namespace tx::shell
