// The region page of the representative card: the departments the representative covers, in an
// editable grid over the card's working copy. A line names a department of the departments
// table (in the dossier's own country when it names none), once per representative. The grid
// keeps the columns the user chose in its display properties under "Grilles/DepartCommercial".
#pragma once

#include "cards/parties/ClientPage.h"
#include "cards/parties/GridCodeLookup.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/EGridMsg.h"

class CRepresentantView;

namespace tx::parties {

// The handler of the departments grid, whose department column is looked up in the
// departments list through `lookup`.
class DeptComGridMsg : public EGridMsg {
public:
    DeptComGridMsg(CRepresentantView& card, GridCodeLookup& lookup)
        : m_card(card), m_lookup(lookup) {}

    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    // A department that does not exist, or that the representative has already, is refused
    // with its message.
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void AfterDeleteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    bool HasLookup(uint32_t column) override;
    void OnOpenList(uint32_t column, const Chaine& text) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CRepresentantView& m_card;
    GridCodeLookup& m_lookup;
};

class CRepDepart : public RecordPage {
public:
    explicit CRepDepart(CRepresentantView& card);
    ~CRepDepart() override;

    BOOL OnInitDialog() override;
    // The working departments of the representative shown, read from the stored ones when the
    // card has none yet.
    void Reload() override;
    EGrid& Grid() { return m_grid; }

    // The grid's context menu at `point` (grid coordinates), its commands sent to the card:
    // inserting and deleting a line are offered with one line selected.
    void ShowMenu(CPoint point);
    void InsertLine();
    void DeleteLine();
    bool OneLineSelected() const;
    // The display properties of the grid; the columns chosen are kept.
    void ShowProperties();
    // Keeps the grid's columns (once the grid was made).
    void SaveLayout();

private:
    // The department picked in the list goes into the line typed.
    void TakeDepartment();

    CRepresentantView& m_card;
    GridCodeLookup m_lookup;
    DeptComGridMsg m_msg;
    EGrid m_grid;
};

} // namespace tx::parties
