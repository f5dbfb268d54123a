/*
 * Lets the user pick a representative and copies that one's formulas to others. Each change of the
 * source edit goes through OnSourceChanged, which decides whether OK can be pressed; OnOK then
 * reads the source's formulas into memory, and ApplyTo writes them under another code.
 * CopyOntoSelected runs the whole sequence for a list selection, showing the dialog once and
 * applying the same formulas to each target. ApplyTo has nothing to write until OnOK has run.
 */
#include "cards/parties/RecopieFormuleDlg.h"

#include "dictionary/rec/Formule.h"
#include "dictionary/rec/Representant.h"
#include "dossier/DossierApp.h"
#include "tables/base/Transaction.h"
#include "tables/parties/CFormule.h"
#include "tables/parties/CRepresentant.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/LookupDialog.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CRecopieFormuleDlg, GDialog)

BEGIN_MESSAGE_MAP(CRecopieFormuleDlg, GDialog)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnFieldModified)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOpenList)
ON_BN_CLICKED(CRecopieFormuleDlg::kOverwriteId, OnOverwrite)
END_MESSAGE_MAP()

CRecopieFormuleDlg::CRecopieFormuleDlg(std::string code, CWnd* parent)
    : GDialog(IDD, parent), m_code(std::move(code)) {}

CRecopieFormuleDlg::~CRecopieFormuleDlg() = default;

BOOL CRecopieFormuleDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_sourceEdit, *this, kSourceId);
    if (m_sourceEdit.IsWindow() &&
        m_sourceEdit.Bind(kTypeZString, m_source, int(sizeof m_source) - 2)) {
        m_sourceEdit.AdoptTable(DossierApp::AllocTable(tx::rec::Representant::kTable), 0, -1);
        m_sourceEdit.InitControl();
        m_sourceEdit.SetFlag(EControl::kImmediateUpdate, true);
    }
    // The edit may start empty, so OK gets its first state here and not at the first change.
    OnSourceChanged();
    return TRUE;
}

std::string CRecopieFormuleDlg::Source() const {
    // What the edit shows: a code typed counts before the edit is left.
    std::string code = m_sourceEdit.IsWindow() ? m_sourceEdit.GetWindowText() : std::string();
    // For a text that is empty or all blanks, find_last_not_of gives npos; npos + 1 wraps to 0 and
    // the whole text is erased.
    code.erase(code.find_last_not_of(' ') + 1);
    // At most seven characters are kept, the size of m_source less its terminating zero.
    return code.substr(0, sizeof m_source - 1);
}

LRESULT CRecopieFormuleDlg::OnFieldModified(WPARAM, LPARAM) {
    OnSourceChanged();
    return 0;
}

LRESULT CRecopieFormuleDlg::OnOpenList(WPARAM, LPARAM) {
    tx::windows::OpenLookupDialog(m_sourceEdit, this);
    OnSourceChanged();
    return -1;
}

void CRecopieFormuleDlg::OnSourceChanged() {
    const std::string source = Source();
    bool usable = !source.empty() && source != m_code;
    if (usable) {
        CFormule formulas;
        formulas.SetRangeCode(source);
        usable = formulas.GetFirst() >= 0;
    }
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(usable);
}

void CRecopieFormuleDlg::OnOverwrite() {
    // The flag follows the clicks without reading the button, so it matches the screen only if the
    // box starts unchecked.
    m_overwrite = !m_overwrite;
}

void CRecopieFormuleDlg::OnOK() {
    m_takenFrom = Source();
    CFormule formulas;
    formulas.SetRangeCode(m_takenFrom);
    const auto size = size_t(formulas.GetSizeBuffer());
    // The table reuses one buffer for each record, so the bytes are copied out before GetNext
    // replaces them.
    for (int32_t pos = formulas.GetFirst(); pos >= 0; pos = formulas.GetNext())
        m_copied.emplace_back(formulas.GetBuffer(), formulas.GetBuffer() + size);
    GDialog::OnOK();
}

// The caller must have set the range of working to code beforehand: overwriting deletes whatever
// that range holds.
bool CRecopieFormuleDlg::ApplyTo(const std::string& code, CFormule& working) const {
    if (m_overwrite)
        for (int32_t pos = working.GetFirst(); pos >= 0; pos = working.GetFirst())
            if (!working.DeleteOne(pos))
                return false;
    for (const std::vector<unsigned char>& formula : m_copied) {
        working.InitBuffer();
        std::memcpy(working.GetBuffer(), formula.data(),
                    std::min(formula.size(), size_t(working.GetSizeBuffer())));
        // The copied bytes still carry the source's code, so the new code has to be set after the
        // copy and before the insertion.
        tx::rec::Formule(working.GetBuffer()).SetCodeRepresentant(code);
        if (working.Insert() < 0)
            return false;
    }
    return true;
}

void CRecopieFormuleDlg::CopyOntoSelected(CWnd* parent, const std::vector<int32_t>& positions) {
    CRepresentant representatives;
    auto codeAt = [&](int32_t pos) {
        return representatives.RePos(pos) >= 0
                   ? std::string(representatives.Rec().CodeRepresentant())
                   : std::string();
    };
    // With several positions the code is empty, so OnSourceChanged accepts as source even a
    // representative who is among those selected.
    CRecopieFormuleDlg dialog(positions.size() == 1 ? codeAt(positions.front()) : std::string(),
                              parent);
    if (dialog.DoModal() != IDOK)
        return;
    for (const int32_t pos : positions) {
        // The source selected with the others keeps its formulas as they are.
        const std::string code = codeAt(pos);
        // An empty code means that the position could not be read again.
        if (code.empty() || code == dialog.TakenFrom())
            continue;
        CFormule formulas;
        formulas.SetRangeCode(code);
        EnUneTransaction(formulas, [&] { return dialog.ApplyTo(code, formulas); });
    }
}
