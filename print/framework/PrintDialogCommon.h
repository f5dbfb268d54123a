// What the two print dialogs (CPrintDlg and CDlgPrintDefault) do alike: the drop-down menu of
// their preview button, the printer choice before a print, the model designer on the chosen
// model, the printers' set-up, the model list of a report, and the copies typed.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <string>

class CIconCombo;
class CWnd;
class GXTPButton;

namespace tx::print {

class SPrintOption;

// Shows the first drop-down of menu `menuId` at the button (its items' states asked of
// `dialog`) and posts the chosen command to the dialog.
void ShowPrintMenu(CWnd& dialog, GXTPButton& button, unsigned menuId);
// Whether a print may go on: the printer choice is shown when the engine's option 2 is set,
// or when it is not and Shift is held; false when the user cancels it.
bool ConfirmPrinter(SPrintOption& job, CWnd* dialog);
// The model designer on the model chosen in `combo`; with no combo or no model chosen, the
// designer on every model. Nothing without the right of command 5629.
void EditChosenModel(SPrintOption* job, CIconCombo* combo);
// The designer of the dossier's models, opened on `family` and `model` when given.
void OpenModelDesigner(const Chaine& family, const Chaine& model);
// The set-up of every printer of the program.
void ConfigurePrinters();
// Fills `combo` with the models of `family` (item data: 65536 for a preview model, 1 for a
// label model) and selects `model`, else the first; the number of models.
int FillModels(CIconCombo& combo, const Chaine& family, const Chaine& model);
// The last model chosen for a report ("Modele" under its family).
Chaine SavedModel(const Chaine& family);
void SaveModel(const Chaine& family, const Chaine& model);
// A copies edit read as the user left it: a decimal number, 0 when it starts with none.
int DecimalPrefix(const std::string& text);

} // namespace tx::print
