// The definition of custom fields.
#include "maintenance/ChampsPersoDlg.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

#include <cstdlib>

// Lets the user edit a copy of the custom-fields plan, one table at a time; the caller collects
// the result through GetPlan. The table combo keeps each table number as item data, and
// CurrentTable reads it back to choose which part of the plan is listed, extended or reduced. A
// new field passes through ReadNewField, which checks the controls, and then through the plan's
// own Add, which can still refuse it. Every accepted change refills the list from the plan, so the
// two stay in step.
IMPLEMENT_DYNAMIC(CChampsPersoDlg, GDialog)

BEGIN_MESSAGE_MAP(CChampsPersoDlg, GDialog)
ON_CBN_SELCHANGE(CChampsPersoDlg::kTable, OnTableChange)
ON_BN_CLICKED(CChampsPersoDlg::kAdd, OnAdd)
ON_BN_CLICKED(CChampsPersoDlg::kRemove, OnRemove)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::dico::CustomFieldDef;

struct ChampsPersoType {
    int16_t code;
    uint32_t text;
};
constexpr ChampsPersoType kChampsPersoTypes[] = {
    {tx::dico::kCustomText, ids::kVarPersoTypeTexte},
    {tx::dico::kCustomInteger, ids::kVarPersoTypeEntier},
    {tx::dico::kCustomNumber, ids::kVarPersoTypeNombre},
    {tx::dico::kCustomDate, ids::kVarPersoTypeDate},
    {tx::dico::kCustomTime, ids::kVarPersoTypeHeure},
    {tx::dico::kCustomYesNo, ids::kVarPersoTypeOuiNon},
};

Chaine ChampsPersoTypeText(int16_t code) {
    for (const ChampsPersoType& type : kChampsPersoTypes)
        if (type.code == code)
            return tx::core::ResourceText(type.text);
    // A code outside the table gives an empty text, so the field is still listed, as "Label ()".
    return Chaine();
}

// A bound typed by the user: empty (none) or a number.
bool IsChampsPersoBound(const Chaine& text, double& value) {
    // An empty bound is valid and leaves `value` as the caller set it, so callers must initialise
    // it and test for emptiness before comparing.
    if (text.IsEmpty())
        return true;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // Something must have been read and nothing may follow it: "12" passes, "12kg" and "abc" are
    // refused.
    return end != text.c_str() && *end == 0;
}

void SayChampsPerso(uint32_t text) {
    AfxMessageBox(tx::core::ResourceText(text).c_str(), MB_ICONERROR);
}

} // namespace

CChampsPersoDlg::CChampsPersoDlg(const tx::dossier::CustomFieldsPlan& plan, uint32_t table,
                                 CWnd* parent)
    : GDialog(IDD, parent), m_plan(plan), m_startTable(table) {}

void CChampsPersoDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kTable, m_table);
    DDX_Control(pDX, kFields, m_fields);
    DDX_Control(pDX, kType, m_type);
}

BOOL CChampsPersoDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    // Without an open schema the tables are still listed and selectable through their item data,
    // only with blank names.
    const DDico* dico = ESchema::Current() ? ESchema::Current()->GetDico() : nullptr;
    for (const uint32_t table : tx::dossier::kCustomFieldTables) {
        const DRubricTable* rubric = dico ? dico->GetTable(table) : nullptr;
        const int line = m_table.AddString(rubric ? rubric->GetHeader().c_str() : "");
        m_table.SetItemData(line, DWORD_PTR(table));
        if (table == m_startTable)
            m_table.SetCurSel(line);
    }
    // A start table of 0, or one not in the list, has selected nothing so far; FillFields needs a
    // selection to find its table.
    if (m_table.GetCurSel() < 0)
        m_table.SetCurSel(0);
    // The code goes through uint16_t into the item data and back through int16_t in ReadNewField,
    // so its sign survives the wider type.
    for (const ChampsPersoType& type : kChampsPersoTypes)
        m_type.SetItemData(m_type.AddString(tx::core::ResourceText(type.text).c_str()),
                           DWORD_PTR(uint16_t(type.code)));
    m_type.SetCurSel(0);
    FillFields();
    return TRUE;
}

uint32_t CChampsPersoDlg::CurrentTable() const {
    const int line = m_table.GetCurSel();
    return line >= 0 ? uint32_t(m_table.GetItemData(line)) : 0;
}

void CChampsPersoDlg::FillFields() {
    m_fields.ResetContent();
    // Lines follow the plan's order because OnRemove passes the selected line's index to the plan
    // as the field's position.
    for (const CustomFieldDef& field : m_plan.tables[CurrentTable()]) {
        Chaine line = field.label;
        line += " (";
        line += ChampsPersoTypeText(field.typeCode);
        line += ")";
        m_fields.AddString(line.c_str());
    }
}

void CChampsPersoDlg::OnTableChange() {
    FillFields();
}

bool CChampsPersoDlg::ReadNewField(CustomFieldDef& field) {
    field.label = Chaine(GetDlgItemText(int(kLabel)).c_str());
    field.label.TrimLeft(Chaine(" \t")).TrimRight(Chaine(" \t"));
    if (field.label.IsEmpty()) {
        SayChampsPerso(ids::kVarPersoNomObligatoire);
        return false;
    }
    const int type = m_type.GetCurSel();
    field.typeCode = type >= 0 ? int16_t(uint16_t(m_type.GetItemData(type))) : 0;
    if (field.typeCode == tx::dico::kCustomText) {
        // Empty or non-numeric text converts to 0 and is therefore refused by the lower limit of
        // 1.
        const long length = std::atol(GetDlgItemText(int(kLength)).c_str());
        if (length < 1 || length > long(tx::dico::kCustomTextMax)) {
            SayChampsPerso(ids::kVarPersoLongueur);
            return false;
        }
        field.length = uint32_t(length);
    }
    if (field.typeCode == tx::dico::kCustomInteger || field.typeCode == tx::dico::kCustomNumber) {
        field.minimum = Chaine(GetDlgItemText(int(kMinimum)).c_str());
        field.maximum = Chaine(GetDlgItemText(int(kMaximum)).c_str());
        double low = 0, high = 0;
        // The order of the bounds is checked only when both are given. With a minimum of 5 and no
        // maximum, `high` is still 0 and a plain comparison would refuse the field. Equal bounds
        // are accepted.
        if (!IsChampsPersoBound(field.minimum, low) || !IsChampsPersoBound(field.maximum, high) ||
            (!field.minimum.IsEmpty() && !field.maximum.IsEmpty() && low > high)) {
            SayChampsPerso(ids::kVarPersoBornes);
            return false;
        }
    }
    return true;
}

void CChampsPersoDlg::OnAdd() {
    CustomFieldDef field;
    if (!ReadNewField(field))
        return;
    if (!m_plan.Add(CurrentTable(), field)) {
        SayChampsPerso(ids::kVarPersoNomExistant);
        return;
    }
    // Only the label is cleared; type, length and bounds stay for entering a similar field next.
    SetDlgItemText(int(kLabel), "");
    FillFields();
}

void CChampsPersoDlg::OnRemove() {
    const int line = m_fields.GetCurSel();
    if (line < 0)
        return;
    m_plan.Remove(CurrentTable(), size_t(line));
    FillFields();
}
