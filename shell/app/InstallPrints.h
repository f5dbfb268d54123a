// The program's prints on the application: the preview windows' template, the special
// printers, what the prints take from the open dossier, the print of the document lists'
// selection, and the print of a day's invoices of the "PrintFact" verb. Installed at start-up.
#pragma once

class CTarlenApp;

namespace tx::shell {

void InstallPrints(CTarlenApp& app);

} // namespace tx::shell
