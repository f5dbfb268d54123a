/*
 * Installs the list layer's implementations of what the windows layer asks for through setters: a
 * lookup opener, three settings stores and a tree picker. The stores hold no data of their own;
 * they open the settings under the key they are given and read or write there. InstallListSeams
 * must run before a control needs one of these services.
 */
#include "lists/program/ListSeams.h"

#include "dictionary/rec/ArbreRepartition.h"
#include "lists/browse/ListCombos.h"
#include "lists/grid/EGridLayout.h"
#include "lists/grid/EGridPropSheet.h"
#include "lists/grid/EGridSettings.h"
#include "lists/lookup/BrowseDlgAdresses.h"
#include "lists/lookup/ListeComptesDlg.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/controls/GridLayoutStore.h"
#include "windows/controls/LookupDialog.h"
#include "windows/controls/OwnTableEdits.h"
#include "windows/frames/CardPlacement.h"

#include <algorithm>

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

// A simple grid's widths as a list's columns: "#Columns", then "Column<n>" with no variable.
class GridLayoutSettings final : public IGridLayoutStore {
public:
    std::vector<int> ReadColumnWidths(const Chaine& key) override {
        EGridSettings settings(key.c_str());
        std::vector<int> widths;
        // Columns count from 1. One unreadable column discards the widths read so far, so the
        // caller gets the whole layout or an empty list.
        for (int n = 1; n <= settings.GetColumnCount(); ++n) {
            EGridSettings::Column column;
            if (!settings.ReadColumn(unsigned(n), column, false))
                return {};
            widths.push_back(int(column.width));
        }
        return widths;
    }
    void SaveColumnWidths(const Chaine& key, const std::vector<int>& widths) override {
        EGridSettings settings(key.c_str());
        // Old columns go first: shrinking from five columns to three would otherwise leave entries
        // 4 and 5 behind.
        settings.ClearColumns();
        // Widths below 1 are stored as 1; the clamp comes before the unsigned cast, which would
        // turn -1 into 4294967295.
        for (size_t c = 0; c < widths.size(); ++c)
            settings.SaveColumn(unsigned(c + 1), 0, uint32_t(std::max(widths[c], 1)), 0, nullptr);
        settings.SetColumnCount(int32_t(widths.size()));
    }
};

// An editable grid's columns under the program's layout version, as the entry windows keep theirs.
class EditGridLayouts final : public IEditGridLayouts {
public:
    bool Load(EGrid& grid, const Chaine& name) override { return EGridLayout().Load(grid, name); }
    void Save(const EGrid& grid, const Chaine& name) override {
        // A grid without data is not saved, so its stored layout stays as it was.
        if (grid.GetData() != nullptr)
            Settings(name).SaveColumns(grid);
    }
    void ShowProperties(EGrid& grid, const Chaine& name, CWnd* parent,
                        const std::vector<uint32_t>& hiddenTables) override {
        if (grid.GetData() == nullptr)
            return;
        // SaveCurrent and SaveColumns run before the sheet is built, so it works on settings that
        // match the grid's present columns.
        grid.SaveCurrent();
        EGridSettings settings = Settings(name);
        settings.SaveColumns(grid);
        EGridPropSheet sheet(settings, grid, parent);
        sheet.SetTableList(hiddenTables);
        sheet.DoModal();
    }

private:
    // The layout version is part of the key, so layouts saved under another version prefix are
    // neither read nor overwritten.
    static EGridSettings Settings(const Chaine& name) {
        return EGridSettings((EGridLayout::GetLayoutVersionPrefix() + name).c_str());
    }
};

// The lookup of distribution trees the combinations tree imports from.
bool PickDistributionTree(int32_t& position) {
    CBrowseDlg dialog(tx::rec::ArbreRepartition::kTable, nullptr);
    if (dialog.DoModal() != IDOK)
        return false;
    // Written on OK only; after a cancel the caller's position is untouched.
    position = dialog.GetPicked();
    return true;
}

} // namespace

namespace tx::lists {

void InstallListSeams() {
    // The edit's dynamic type picks the dialog; the two special kinds return early and the rest
    // reach the general lookup.
    tx::windows::SetLookupDialogOpener([](GEditCombo& edit, CWnd* parent) {
        // An account field has the accounts lookup, with its tabs by account category.
        if (auto* account = dynamic_cast<EEditNoCompta*>(&edit)) {
            CListeComptesDlg dialog(account, parent);
            dialog.DoModal();
            return;
        }
        // An address field has the addresses of its party.
        if (dynamic_cast<EEditComboAdresse*>(&edit) != nullptr) {
            CBrowseDlgAdresses dialog(&edit, parent);
            dialog.DoModal();
            return;
        }
        CBrowseDlgTarlen dialog(&edit, parent);
        dialog.SetShowTabs(FieldTakesTabs(&edit));
        dialog.DoModal();
    });
    // Static because the setters are handed addresses that must outlive this call; calling the
    // function again hands over the same objects.
    static CardPlacementSettings placements;
    tx::windows::SetCardPlacementStore(&placements);
    static GridLayoutSettings gridLayouts;
    tx::windows::SetGridLayoutStore(&gridLayouts);
    static EditGridLayouts editGridLayouts;
    tx::windows::SetEditGridLayouts(&editGridLayouts);
    GGammeDataTreeCtrl::SetTreePicker(PickDistributionTree);
}

} // namespace tx::lists
