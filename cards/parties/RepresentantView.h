// The card of one sales representative: code, name, first name, quality and region above a tree
// of pages (commission formulas, address, state and notes, departments covered, custom fields).
// The commission formulas are edited in a working copy of the card, through the formula wizard,
// the copy of another representative's formulas and deletion, and the departments in another;
// each replaces the representative's stored ones when the card is saved.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "tables/parties/CFormule.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CMemos.h"

#include <memory>
#include <string>
#include <vector>

class EDataListCtrl;
class EPropertySheet;

namespace tx::parties {
class CChampPerso;
class CRepAdresse;
class CRepDepart;
class CRepInfos;
} // namespace tx::parties

class CRepresentantView;

namespace tx::parties {

// The page listing the card's working formulas; a double click modifies the one clicked, a
// right click offers the formula commands.
class CRepFormule : public RecordPage {
public:
    explicit CRepFormule(CRepresentantView& card);
    ~CRepFormule() override;

    BOOL OnInitDialog() override;
    void Reload() override;
    // The list read again, the row of `pos` selected (-1: none).
    void Refresh(int32_t pos);
    // The working position of the first selected row; -1 when none is.
    int32_t Selected() const;
    int RowCount() const;
    EDataListCtrl* List() const { return m_list.get(); }

private:
    void OnContextMenu(const CPoint& point);

    CRepresentantView& m_card;
    std::unique_ptr<EDataListCtrl> m_list;
};

} // namespace tx::parties

class CRepresentantView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CRepresentantView)
public:
    enum Page { kFormulas, kAddress, kInfos, kRegion, kCustomFields };
    enum : UINT {
        kNewFormula = 5779,
        kModifyFormula = 5780,
        kCopyFormulas = 20764,
        kDeleteFormula = 5602,
        kInsertDepartment = 5608,
        kDeleteDepartment = 5607,
        kGridProperties = 5584,
    };

    CRepresentantView();
    ~CRepresentantView() override;

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;

    // The representative's code on the card.
    std::string Code();
    // The formulas as the card edits them: the shown representative's only.
    CFormuleTemp& Formulas() { return m_formulas; }
    bool FormulasChanged() const { return m_formulasChanged; }
    // The departments as the region page edits them: the shown representative's only.
    CDeptComTemp& Departments() { return m_departments; }
    // Reads the stored departments into the working ones when these are empty.
    void LoadDepartments();
    // A department line was written or deleted: the card is modified and will write them.
    void TellDepartmentsChanged();
    tx::parties::CRepFormule& FormulasPage() { return *m_formulaPage; }
    void ShowPage(Page page);
    CPropertyPage* GetPage(Page page) const { return m_pages.empty() ? nullptr : m_pages[page]; }
    bool IsPageShown(Page page) const;

    // The formula commands, as the menu and the list run them.
    void OnNewFormula();
    void OnModifyFormula();
    void OnCopyFormulas();
    void OnDeleteFormula();
    // Whether a command is offered now.
    bool CanAddFormula();
    bool CanChangeFormula();

protected:
    LRESULT OnReprFieldModified(WPARAM wParam, LPARAM lParam);
    void OnUpdateNewFormula(CCmdUI* pCmdUI);
    void OnUpdateChangeFormula(CCmdUI* pCmdUI);
    void OnInsertDepartment();
    void OnDeleteDepartment();
    void OnUpdateDepartmentLine(CCmdUI* pCmdUI);
    // The display properties of the departments grid.
    void OnGridProperties();
    void OnUpdateGridProperties(CCmdUI* pCmdUI);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Empties the working formulas; then, for a stored representative, copies its formulas in.
    void LoadFormulas();
    void ClearFormulas();
    // The wizard over the working formula at `pos` (-1: a new one).
    void RunWizard(int32_t pos);
    // The working formulas changed: the list shows them with `pos` selected, the card is
    // modified and will write them.
    void AfterFormulasChange(int32_t pos);
    // Replaces the stored formulas of `code` with the working ones, all or none.
    bool StoreFormulas(const std::string& code);
    // The working formulas and departments of a new representative move to the code typed.
    void RefileWorkingRows();
    void ClearDepartments();
    // When the working departments are other than the stored ones, offers to apply the change
    // to the customer cards, then stores them.
    void SaveDepartments();
    // Replaces the stored departments of `code` with the working ones, all or none.
    bool StoreDepartments(const std::string& code);

    CFormuleTemp m_formulas;
    bool m_formulasChanged = false;
    // The representative whose formulas the working copy holds.
    std::string m_formulasCode;
    CDeptComTemp m_departments;
    // The representative whose departments the working copy holds.
    std::string m_departmentsCode;
    // The region page has read the departments; they were changed since.
    bool m_departmentsLoaded = false;
    bool m_departmentsChanged = false;
    CMemos m_memo;
    bool m_notesShown = false;
    std::unique_ptr<tx::parties::CRepFormule> m_formulaPage;
    std::unique_ptr<tx::parties::CRepAdresse> m_address;
    std::unique_ptr<tx::parties::CRepInfos> m_infos;
    std::unique_ptr<tx::parties::CRepDepart> m_region;
    std::unique_ptr<tx::parties::CChampPerso> m_customFields;
    std::vector<tx::parties::RecordPage*> m_pages;
    // Last, so that it goes first: the pages outlive their windows.
    std::unique_ptr<EPropertySheet> m_sheet;
};
