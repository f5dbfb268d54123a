/*
 * Edits a representative's departments in a grid whose current line lives in the buffer of the
 * card's working table. The grid's handler fills that buffer when a line is inserted, checks it
 * before the line is written, and tells the card after each write or deletion. A pick in the
 * lookup list comes back to the page, which puts the country in the buffer and the code in the
 * cell, so the same check covers typed and picked departments. The page must create the grid
 * before the lookup, which is made inside it, and loads the lines last.
 */
#include "cards/parties/RepresentativeRegion.h"

#include "cards/parties/GridLineMenu.h"
#include "cards/parties/ReferenceCard.h"
#include "cards/parties/RepresentantView.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/DeptCom.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/reference/CCondLiv.h"
#include "windows/CardView.h"
#include "windows/controls/GridLayoutStore.h"

#include <cstring>

namespace tx::parties {

namespace {

using tx::rec::DeptCom;

enum : UINT { kRegionGridPlace = 26056 };
constexpr const char* kRegionLayout = "Grilles/DepartCommercial";

// Looked up in the current dictionary at each call; 0 when the schema, its dictionary or the field
// is missing.
uint32_t DepartmentColumn() {
    const ESchema* schema = ESchema::Current();
    const DVariable* field = schema && schema->GetDico()
                                 ? schema->GetDico()->FindVariable("DeptCom.CodeDepart")
                                 : nullptr;
    return field ? field->GetAccelerator() : 0;
}

} // namespace

void DeptComGridMsg::BeforeInsertLine(const unsigned char*, const unsigned char*) {
    DeptCom line(m_card.Departments().GetBuffer());
    line.SetCodeRepresentant(m_card.Code());
    line.SetCodePays(CompanyCountry());
}

bool DeptComGridMsg::BeforeWriteLine() {
    DeptCom line(m_card.Departments().GetBuffer());
    // A line without a country takes the company's here, before the checks, so the duplicate
    // search below sees the completed record.
    if (line.CodePays() == 0)
        line.SetCodePays(CompanyCountry());
    CDepart departments;
    departments.InitBuffer();
    tx::rec::Depart(departments.GetBuffer()).SetCodePays(line.CodePays());
    const std::string code = KeyText(line.CodeDepart(), DeptCom::kCodeDepartWidth);
    // An empty code is refused without a search; otherwise a negative position means that no such
    // department was found.
    if (line.CodeDepart().empty() ||
        departments.GetEqual(0, code.data(), int(DeptCom::kCodeDepartWidth)) < 0) {
        TaskMessageBox(&m_card, tx::core::ResourceText(tx::res::ids::kCodeDepartementIncorrect),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    // The stored departments decide: a line deleted since the last save is still there.
    CDeptCom stored;
    // The search key is the start of the line's own buffer, kStoredLength bytes long, so the
    // representative, country and code must already be in place.
    if (stored.GetEqual(0, m_card.Departments().GetBuffer(), int(DeptCom::kStoredLength)) >= 0) {
        Chaine text;
        text.FormatRes(tx::res::ids::kDepartementExisteDeja, std::string(line.CodeDepart()).c_str(),
                       std::string(departments.Rec().LibelleDepart()).c_str());
        TaskMessageBox(&m_card, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        // Puts the user back on the department cell, the one to correct.
        if (GetGrid())
            GetGrid()->SetActiveCol(DepartmentColumn());
        return false;
    }
    return true;
}

void DeptComGridMsg::AfterWriteLine() {
    m_card.TellDepartmentsChanged();
}

void DeptComGridMsg::AfterDeleteLine() {
    m_card.TellDepartmentsChanged();
}

bool DeptComGridMsg::OnModifyControl(uint32_t, const Chaine&) {
    return m_card.CanModify() != FALSE;
}

bool DeptComGridMsg::HasLookup(uint32_t column) {
    return column == DepartmentColumn();
}

void DeptComGridMsg::OnOpenList(uint32_t, const Chaine& text) {
    m_lookup.Open(m_card, text);
}

// The handler holds the card, not the page, so it asks the card for its region page; without one
// the click does nothing.
void DeptComGridMsg::OnMenu(int, CPoint point) {
    if (auto* page = dynamic_cast<CRepDepart*>(m_card.GetPage(CRepresentantView::kRegion)))
        page->ShowMenu(point);
}

// m_msg keeps a reference to m_lookup, which is declared before it and so is built first.
CRepDepart::CRepDepart(CRepresentantView& card)
    : RecordPage(card, 4451), m_card(card), m_msg(card, m_lookup) {}

CRepDepart::~CRepDepart() {
    // The lookup lives in the grid's window.
    if (m_lookup.IsWindow())
        m_lookup.DestroyWindow();
    // Destroyed here, while m_msg, the handler attached to it, still exists.
    if (m_grid.IsWindow())
        m_grid.DestroyWindow();
}

BOOL CRepDepart::OnInitDialog() {
    RecordPage::OnInitDialog();
    if (m_grid.CreateInPlace(this, kRegionGridPlace)) {
        m_grid.AttachMsg(&m_msg);
        m_grid.AttachData(&m_card.Departments());
        IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
        // Without a layout service or a saved layout, the grid starts with the department column
        // alone.
        if (layouts == nullptr || !layouts->Load(m_grid, kRegionLayout))
            m_grid.AddCol(DepartmentColumn());
        m_lookup.CreateIn(m_grid, tx::rec::Depart::kTable,
                          [this](const Chaine&) { TakeDepartment(); });
    }
    Reload();
    return TRUE;
}

void CRepDepart::TakeDepartment() {
    const EDataTable* departments = m_lookup.GetTable();
    if (departments == nullptr)
        return;
    const tx::rec::Depart chosen(const_cast<unsigned char*>(departments->GetBuffer()));
    // The country goes straight into the line's buffer, with no need of a country column in the
    // grid; the code then goes through the cell, as if typed.
    DeptCom(m_card.Departments().GetBuffer()).SetCodePays(chosen.CodePays());
    m_grid.SetCellText(DepartmentColumn(), std::string(chosen.CodeDepart()).c_str());
}

void CRepDepart::ShowMenu(CPoint point) {
    ShowGridLineMenu(m_grid, point, m_card);
}

bool CRepDepart::OneLineSelected() const {
    return OneGridLineSelected(m_grid);
}

void CRepDepart::InsertLine() {
    const int focus = m_grid.GetFocusRow();
    // Any negative focus row is passed as -1, meaning no focused line.
    m_grid.OnInsert(focus >= 0 ? focus : -1);
}

void CRepDepart::DeleteLine() {
    m_grid.OnDelete();
}

void CRepDepart::ShowProperties() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->ShowProperties(m_grid, kRegionLayout, &m_card, {});
}

void CRepDepart::SaveLayout() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->Save(m_grid, kRegionLayout);
}

// The working lines are loaded even when the grid has no window; the reset comes after, so that
// the grid shows the new lines.
void CRepDepart::Reload() {
    RecordPage::Reload();
    m_card.LoadDepartments();
    if (m_grid.IsWindow())
        m_grid.Reset();
}

} // namespace tx::parties
