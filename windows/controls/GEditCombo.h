// GEditCombo: the lookup edit. A code edit with a button, bound to a field of a record buffer
// and to a table searched on a main key and an optional second key. When the focus leaves
// after an edit, the typed text is sought (exactly, then as a prefix); a unique match is taken,
// an unknown or ambiguous text asks the host for the table's list (2128), and an empty text
// clears the field. The bound field receives the main key's value of the chosen record.
#pragma once

#include "windows/bound/EEditBtn.h"
#include "windows/bound/LookupSearch.h"

#include <memory>

class EDataTable;

// A grid that hosts lookup edits as its cell editors: after a lookup list opened from one, the
// cell is shown again with the new value.
class ILookupCellHost {
public:
    virtual ~ILookupCellHost() = default;
    virtual void ResetCellAfterLookup() = 0;
};

class GEditCombo : public EEditBtn {
    DECLARE_DYNAMIC(GEditCombo)
public:
    GEditCombo();
    ~GEditCombo() override;
    // Binds the table searched; second -1 for none. The main key's first field must be the
    // bound field's type.
    void AttachTable(EDataTable* table, int key, int second);
    // The same with a table object the edit owns until it is bound again or destroyed.
    void AdoptTable(std::unique_ptr<EDataTable> table, int key, int second);
    void SetAlternateTable(EDataTable* table, int key, int second);
    // Attaches the alternate table, or back the main one.
    void SwitchTable();
    bool IsOnAlternateTable() const { return m_alternate.table && m_table == m_alternate.table; }
    EDataTable* GetTable() const { return m_table; }
    int GetKey() const { return m_key; }
    int GetSecondKey() const { return m_second; }
    void SetSegment(const LookupSegment& segment) { m_segment = segment; }
    const LookupSegment& GetSegment() const { return m_segment; }
    // The record field a chosen record gives the bound field, instead of its main key's value
    // (a key that begins with something else, such as a country).
    void SetShownField(uint32_t offset, uint32_t width) {
        m_shownOffset = offset;
        m_shownWidth = width;
    }

    // The search of the current text (sets the exact-match flag); -1 nothing, 0 when the
    // lookup check is off.
    virtual int32_t SearchText();
    // Takes the record at pos into the bound field and shows it (-1: no record, field zeroed).
    virtual void SetData(int32_t pos);
    // Asks the host to open the list on pos (2128).
    virtual void OpenListe(int32_t pos);
    // The same; a grid hosting the edit then shows its cell again.
    void OpenListeAndResetGrid(int32_t pos);
    // The rubric the list is first sorted by: 0 (none imposed) when the user keeps the sort of
    // lookup lists ("Sauvegarder le tri dans les grilles de recherche"); else the bound
    // dictionary field when it belongs to the table searched; else the default rubric.
    uint32_t GetSortRubric() const;
    static bool KeepsSortOfLookupLists();
    void OnClicked() override;
    // The focus-loss check.
    virtual void CheckOnLeave(CWnd* newFocus);
    // The rubric the list is sorted by when the bound field gives none.
    void SetDefaultRubric(uint32_t rubric) { m_defaultRubric = rubric; }
    uint32_t GetDefaultRubric() const { return m_defaultRubric; }

    bool m_exactMatch = false;
    bool m_lookupCheck = true;
    bool m_listOffered = false;
    int32_t m_listPosition = -1; // where the last requested list opens
    // The list serving the edit does not take the typed text as its first search text.
    bool m_noInitialSearchText = false;

protected:
    void OnKillFocus(CWnd* pNewWnd);
    // True when the table's current record's main key begins with the typed text.
    virtual bool IsSameValue() const;
    // What a chosen record (the table's current one) gives the bound field: the shown field
    // when one is set, else the main key's value.
    virtual Chaine ChosenValue() const;
    bool HasShownField() const { return m_shownWidth > 0; }
    Chaine ShownFieldValue() const;
    // The value takes `bytes` (cut to its size, the rest zeroed); nothing is stored yet.
    void PutValue(const Chaine& bytes);
    // The focus goes somewhere the check runs for: the edit's own frame, anywhere from an edit
    // of a dialog, or (with `mainFrameToo`) the main frame. Another MDI child or another
    // application is the user's business elsewhere.
    bool LeavesForSameContext(CWnd* newFocus, bool mainFrameToo) const;
    // The text differs from the value last shown: the user edited it.
    bool IsTextEdited() const;
    // The ambiguity test after a prefix match at pos: with no next record the match is taken;
    // a next record that no longer matches leaves it unique, taken when `takeWhenNextDiffers`;
    // a next record that matches too makes the text ambiguous: the table goes back to pos, the
    // bound field keeps its value and the list opens on pos (unless `offeredBlocks` and it was
    // offered already), and the list counts as offered.
    void TakeOrOfferPrefixMatch(int32_t pos, bool takeWhenNextDiffers, bool offeredBlocks);
    DECLARE_MESSAGE_MAP()

private:
    struct Binding {
        EDataTable* table = nullptr;
        int key = 0;
        int second = -1;
    };

    EDataTable* m_table = nullptr;
    int m_key = 0;
    int m_second = -1;
    Binding m_main;
    Binding m_alternate;
    LookupSegment m_segment;
    std::unique_ptr<EDataTable> m_ownedTable;
    uint32_t m_shownOffset = 0;
    uint32_t m_shownWidth = 0; // 0: the main key's value
    uint32_t m_defaultRubric = 0;
};
