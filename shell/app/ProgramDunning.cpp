/*
 * Registers the template of the dunning window in its own slot of the application.
 */
#include "shell/app/ProgramDunning.h"

#include "crm/dunning/RelanceView.h"
#include "shell/app/DocTemplates.h"
#include "shell/app/TarlenApp.h"

namespace tx::shell {

void InstallProgramDunning(CTarlenApp& app) {
    app.AddDocTemplate(DocTemplateSlot::Dunning, NewRelanceTemplate());
}

} // namespace tx::shell
