/*
 * The export is carried from the wizard to the result message. The sheet owns its pages as members
 * and gathers their answers after DoModal has returned, so the pages must hold their choices in
 * plain members and not in their controls. The files are then written behind a progress window,
 * and the folder is remembered as the very last step.
 */
#include "crm/cartography/wizard/WizCartable.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "crm/cartography/CartableRemote.h"
#include "crm/cartography/CartoSettings.h"
#include "platform/os/ShellOpen.h"
#include "resources/StringIds.h"
#include "windows/controls/ProgressDialogs.h"

namespace {
namespace ids = tx::res::ids;
} // namespace

CWizCartable::CWizCartable(const Chaine& dossierFolder, CWnd* parent)
    : CPropertySheet(ids::kExportCartographie, parent, 0), m_type(dossierFolder) {
    SetWizardMode();
    // The order of these calls is the order of the steps; the type page comes first because it
    // alone can finish without the others.
    AddPage(&m_type);
    AddPage(&m_client);
    AddPage(&m_representant);
    AddPage(&m_periode);
}

tx::carto::CartoExportOptions CWizCartable::Options() {
    tx::carto::CartoExportOptions options;
    options.complete = m_type.IsComplete();
    // A complete export leaves period, selections and filters at their defaults, since the later
    // pages may never have been shown.
    if (options.complete)
        return options;
    options.from = m_periode.From();
    options.to = m_periode.To();
    options.actionTypes = m_periode.CheckedTypes();
    options.customers = m_client.Selection();
    options.representatives = m_representant.Selection();
    options.salesFilter = m_periode.GetCondition();
    options.actionsFilter = m_periode.ActionsFilter();
    return options;
}

namespace tx::carto {

void RunCartographyExport(CWnd* parent, const Chaine& dossierFolder, const Chaine& firmName) {
    CWizCartable wizard(dossierFolder, parent);
    // Any other result, such as a cancel, leaves before anything is written or remembered.
    if (wizard.DoModal() != ID_WIZFINISH)
        return;
    const Chaine folder = wizard.Folder();
    const CartoExportOptions options = wizard.Options();
    CartoExport run(CartoRegisteredVersion());
    bool written = false;
    {
        // The callback holds this window by reference and the window dies with the block, so
        // ExportFiles has to run inside it.
        CProgressClient progress;
        progress.Create(parent);
        progress.SetWindowText(tx::core::ResourceText(ids::kExportCartographie).c_str());
        progress.ShowProgressBar(false, 0);
        run.SetProgress([&progress](const Chaine& title, const Chaine& date) {
            progress.SetTexts(title.c_str(), date.c_str());
        });
        written = run.ExportFiles(folder, options);
    }
    if (!written) {
        // A failed export returns from here, so the folder kept from an earlier export stays as it
        // was.
        Chaine failure;
        failure.FormatRes(ids::kCartoExportImpossible, folder.c_str());
        TaskMessageBox(parent, failure, kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    }
    const CartoExportCounts& counts = run.Counts();
    Chaine result;
    result.FormatRes(ids::kCartoResultat, counts.sales, counts.customers, counts.representatives,
                     counts.actions);
    TaskMessageBox(nullptr, result, kTaskOk, nullptr, TaskIcon::Information, 0);
    // Without the cartography program, the desktop shows the folder of its files.
    if (CCartableRemote::IsInstalled())
        ShowExportInCartography(folder, firmName);
    else
        ShellOpenFile(tx::core::NativePath(folder).c_str(), parent);
    SetLastExportPath(dossierFolder, folder);
}

} // namespace tx::carto
