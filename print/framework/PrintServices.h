// What the prints take from the running program: the open dossier's folder and company name,
// its model library (made when first asked for a dossier, the shipped models copied in), the
// preview documents of the print template, and whether the run is interactive. The
// application installs its answers at start; until then (tests, tools) none is open.
#pragma once

#include "core/Chaine.h"

#include <functional>

class CMenu;
class CWnd;
class DDico;
namespace tx::report {
class ObjLib;
class PreviewTarget;
} // namespace tx::report

namespace tx::print {

struct PrintHost {
    std::function<Chaine()> dossierFolder; // the folder of the open dossier's file; empty: none
    std::function<Chaine()> companyName;
    // A new preview document of the print template titled `title`, or null.
    std::function<tx::report::PreviewTarget*(const Chaine& title)> newPreview;
    std::function<bool()> interactive;
    // Whether the current user may use command `id`.
    std::function<bool(unsigned id)> commandRight;
    // The captions of the dialogs' PDF and export buttons, as the desktop's programs give them.
    std::function<Chaine()> pdfButtonLabel;
    std::function<Chaine()> exportButtonLabel;
    // The temporary PDF file named after a print's title (empty: none).
    std::function<Chaine(const Chaine& title)> tempPdfPath;
    // The file the user chooses for the PDF a print dialog makes ("Générer un PDF"), empty when
    // cancelled; without one, or without a user, that PDF goes to the temporary file.
    std::function<Chaine(const Chaine& title)> choosePdfPath;
    // Shows a drop-down menu through the command bars; the command chosen, 0 for none.
    std::function<int(CMenu* menu, unsigned flags, int x, int y, CWnd* owner)> trackPopupMenu;
    // Takes the dossier for this workstation alone (`on`), or lets it go; false when it cannot
    // be had alone.
    std::function<bool(bool on)> exclusiveDossier;
    // Runs the first loading of a dossier's model library under the program's notice.
    std::function<void(const std::function<void()>& load)> loadingModels;
};

void InstallPrintHost(PrintHost host);
const PrintHost& GetPrintHost();
// Shows the first popup of menu `menuId` at a point of the screen for `owner`, as a right click
// shows a window's context menu.
void ShowContextMenu(unsigned menuId, int x, int y, CWnd& owner);

// The open dossier's dictionary; null without a dossier.
const DDico* Dictionary();
// The folder of the dossier's report models ("Modeles" beside the dossier file).
Chaine ModelsFolder();
// The application's model library over the open dossier's models (GObjLib); null without a
// dossier. Made when first asked for each dossier, with the shipped models copied in.
tx::report::ObjLib* GetObjLib();
// The model file of `model` in `family`; the family's first model when `model` is empty.
Chaine GetModelPath(const Chaine& family, const Chaine& model);

} // namespace tx::print
