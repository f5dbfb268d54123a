// The export to the cartography program (command 20301): a wizard asks for a complete or a
// partial export and its folder, and for a partial one the customers, representatives, period,
// filters and action types; on finish the six export files are written there, the result told,
// the folder handed to the cartography program (for the firm, in its profile 2; the desktop
// shows the folder while that program is not installed) and kept for the dossier's next export.
#pragma once

#include "crm/cartography/CartoExport.h"
#include "crm/cartography/wizard/WizCartablePages.h"
#include "platform/ui/PropertySheet.h"

class CWizCartable : public CPropertySheet {
public:
    CWizCartable(const Chaine& dossierFolder, CWnd* parent);

    // The choices made, once the wizard finished.
    const Chaine& Folder() const { return m_type.Folder(); }
    tx::carto::CartoExportOptions Options();

private:
    CWizCartableType m_type;
    CWizCartableClient m_client;
    CWizCartableRepresentant m_representant;
    CWizCartablePeriode m_periode;
};

namespace tx::carto {

enum : unsigned { kExportCartographie = 20301 };

// Runs command 20301 over `parent` for the dossier whose files are in `dossierFolder`, of the
// firm `firmName`.
void RunCartographyExport(CWnd* parent, const Chaine& dossierFolder, const Chaine& firmName);

} // namespace tx::carto
