#include "lists/program/ListSeams.h"

#include "lists/grid/EGridSettings.h"
#include "lists/lookup/BrowseDlg.h"
#include "lists/lookup/ListeComptesDlg.h"
#include "windows/controls/OwnTableEdits.h"
#include "windows/controls/LookupDialog.h"
#include "windows/frames/CardPlacement.h"

namespace {

class CardPlacementSettings final : public ICardPlacementStore {
public:
    void RestorePlacement(CWnd& frame, const Chaine& key, const char* valueName) override {
        EGridSettings(key.c_str()).RestoreWindowPlacement(&frame, valueName);
    }
    void SavePlacement(CWnd& frame, const Chaine& key, const char* valueName) override {
        EGridSettings(key.c_str()).SaveWindowPlacement(&frame, valueName);
    }
};

} // namespace

namespace tx::lists {

void InstallListSeams() {
    tx::windows::SetLookupDialogOpener([](GEditCombo& edit, CWnd* parent) {
        // An account field has the accounts lookup, with its tabs by account category.
        if (auto* account = dynamic_cast<EEditNoCompta*>(&edit)) {
            CListeComptesDlg dialog(account, parent);
            dialog.DoModal();
            return;
        }
        CBrowseDlg dialog(&edit, parent);
        dialog.DoModal();
    });
    static CardPlacementSettings placements;
    tx::windows::SetCardPlacementStore(&placements);
}

} // namespace tx::lists
