// The display-property sheet "Propriétés" of a grid kept by view settings (EGridSettings):
// its columns (page "Champs", only for a grid over a table), its line styles ("Styles") and
// its background ("Motifs"). What the user accepts is written to the settings and put on the
// grid at once. The styles and the background are written when any page changed; the columns
// are rebuilt on every OK. An editable grid (EGrid) draws its lines with the program's own
// style and shows only its table's own fields: its sheet has the page "Champs" alone.
#pragma once

#include "lists/grid/EPropColorsFonts.h"
#include "lists/grid/EPropEGridMotif.h"
#include "lists/grid/GridPropData.h"

#include <memory>
#include <vector>

class EGrid;
class EGridSettings;

// Page "Champs" over view settings: it first stores the grid's present columns, and rebuilds
// them on every OK.
class EPropFields : public CGridPropData {
public:
    static constexpr UINT kTemplate = 4163;
    EPropFields(CGridCtrl& ctrl, EGridSettings& settings, std::function<void()> applying);
    EPropFields(EGrid& grid, EGridSettings& settings, std::function<void()> applying);
    BOOL OnInitDialog() override;

protected:
    bool ShouldRebuild(bool) override;
    void ShowColumns(const std::vector<IGridColumnStore::StoredColumn>& columns) override;

private:
    // One of the two grids.
    CGridCtrl* m_listGrid = nullptr;
    EGrid* m_editGrid = nullptr;
    EGridSettings& m_settings;
    std::function<void()> m_applying;
};

class EGridPropSheet : public CPropertySheet {
public:
    EGridPropSheet(EGridSettings& settings, CGridCtrl& grid, CWnd* parent = nullptr);
    EGridPropSheet(EGridSettings& settings, EGrid& grid, CWnd* parent = nullptr);
    ~EGridPropSheet() override;

    // Dictionary variables never offered as columns.
    void SetVariableList(const std::vector<uint32_t>& variables);
    // Tables never offered through links.
    void SetTableList(const std::vector<uint32_t>& tables);

    EPropFields* GetFieldsPage() const { return m_fields.get(); }
    EPropColorsFonts* GetStylesPage() const { return m_styles.get(); }
    EPropEGridMotif* GetMotifPage() const { return m_motif.get(); }

private:
    // Whether a page was changed since the sheet opened (kept once seen, since a page forgets
    // its change when it writes).
    bool AnyPageChanged();

    bool m_changed = false;
    std::unique_ptr<EPropFields> m_fields;
    std::unique_ptr<EPropColorsFonts> m_styles;
    std::unique_ptr<EPropEGridMotif> m_motif;
};
