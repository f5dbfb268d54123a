// The declaration of the furniture eco-participation ("Déclaration de l'éco-participation sur
// mobilier"): for each eco-participation code within the bounds chosen, the weight (in tonnes)
// and the quantity invoiced under it in a period, the kits' components counted with their own
// codes; the lines of items whose eco-participation applies to purchases are left out, and a
// code with nothing invoiced is not printed.
#pragma once

namespace tx::print {

// Runs the print dialog and the report; false when the user cancelled.
bool PrintDeclarationEcoMobilier();

} // namespace tx::print
