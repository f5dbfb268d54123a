#include "lists/program/ListSeams.h"

#include "lists/grid/EGridSettings.h"
#include "lists/lookup/BrowseDlg.h"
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
        CBrowseDlg dialog(&edit, parent);
        dialog.DoModal();
    });
    static CardPlacementSettings placements;
    tx::windows::SetCardPlacementStore(&placements);
}

} // namespace tx::lists
