/*
 * Holds steps the print dialogs share, as free functions that keep no state between calls: the
 * choices live in the SPrintOption passed in, in the model combo and in the user's registry
 * settings. FillModels lists a report's models from the library, EditChosenModel reads the choice
 * back from that combo into the job before it opens the designer, and SavedModel and SaveModel
 * carry the last choice from one dialog to the next. GetPrintHost may supply hooks for showing the
 * menu and for the command right; without them the menu shows itself and the command is allowed.
 */
#include "print/framework/PrintDialogCommon.h"

#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "platform/report/Printers.h"
#include "platform/ui/Menu.h"
#include "print/framework/ModelDesigner.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "windows/controls/IconCombo.h"
#include "windows/controls/SplitButton.h"

#include <QGuiApplication>
#include <QMenu>

namespace tx::print {

namespace {
constexpr unsigned kModelSetupCommand = 5629;
}

void ShowPrintMenu(CWnd& dialog, GXTPButton& button, unsigned menuId) {
    CMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return;
    tx::ui::UpdateCommandActions(popup->GetQMenu()->actions(), &dialog);
    const CPoint at = button.MenuPoint();
    const unsigned flags = TPM_RETURNCMD | 0x40;
    const PrintHost& host = GetPrintHost();
    const int chosen = host.trackPopupMenu ? host.trackPopupMenu(popup, flags, at.x, at.y, &dialog)
                                           : popup->TrackPopupMenu(flags, at.x, at.y, &dialog);
    // TPM_RETURNCMD makes the menu return the chosen command instead of sending it, 0 meaning that
    // it was closed without a choice. Posting lets the menu unwind before the command runs, which
    // may close the dialog.
    if (chosen > 0)
        dialog.PostMessage(WM_COMMAND, WPARAM(chosen), 0);
}

bool ConfirmPrinter(SPrintOption& job, CWnd* dialog) {
    const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    // Shift inverts the option: with option 2 set, holding Shift skips the choice; with it clear,
    // holding Shift calls it up.
    if (tx::report::QVXPrn::HasOption(2) == shift)
        return true;
    return job.SetupPrinter(dialog);
}

void OpenModelDesigner(const Chaine& family, const Chaine& model) {
    EWinGen designer("KRWZ");
    if (const DDico* dico = Dictionary())
        designer.SetDico(dico);
    designer.SetFolder(ModelsFolder(), -1);
    if (!family.IsEmpty())
        designer.SetFamille(family);
    if (!model.IsEmpty())
        designer.SetModele(model);
    designer.Run();
}

void EditChosenModel(SPrintOption* job, CIconCombo* combo) {
    const PrintHost& host = GetPrintHost();
    if (host.commandRight && !host.commandRight(kModelSetupCommand))
        return;
    if (combo == nullptr || !combo->IsWindow() || combo->GetCurSel() < 0 || job == nullptr) {
        OpenModelDesigner(Chaine(), Chaine());
        return;
    }
    job->Model = combo->GetLBText(combo->GetCurSel()).c_str();
    OpenModelDesigner(job->ReportName, job->Model);
}

void ConfigurePrinters() {
    tx::report::QVXPrn::SetupPrinters(-1, nullptr);
}

int FillModels(CIconCombo& combo, const Chaine& family, const Chaine& model) {
    combo.ResetContent();
    tx::report::ObjLib* library = GetObjLib();
    const auto names = library != nullptr ? library->GetListeModele(family) : nullptr;
    int chosen = -1;
    if (names)
        for (const Chaine& name : *names) {
            const int index = combo.AddString(name.c_str(), kIconModel);
            if (index < 0)
                continue;
            // Both flags share one value: a label model that is also for preview gets 65536 + 1 =
            // 65537.
            combo.SetItemData(index,
                              DWORD_PTR(65536 * (library->IsForPreview(family, name) ? 1 : 0) +
                                        (library->IsEtiquette(family, name) ? 1 : 0)));
            if (chosen < 0 && name.CompareNoCase(model) == 0)
                chosen = index;
        }
    combo.FitDroppedWidth();
    if (combo.GetCount() > 0)
        combo.SetCurSel(chosen >= 0 ? chosen : 0);
    return combo.GetCount();
}

Chaine SavedModel(const Chaine& family) {
    return ERegValue(ERegKey(kRegAppUser, family), "Modele").Get("");
}

void SaveModel(const Chaine& family, const Chaine& model) {
    if (!family.IsEmpty())
        ERegValue(ERegKey(kRegAppUser, family), "Modele").Set(model);
}

int DecimalPrefix(const std::string& text) {
    int value = 0;
    for (const char c : text) {
        // The limit is tested before the multiplication, so the value stays at or below 10000009
        // and the int cannot overflow: "12 ex" gives 12, and "12345678" stops at 1234567.
        if (c < '0' || c > '9' || value > 1000000)
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace tx::print
