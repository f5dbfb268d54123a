/*
 * Edits a caller's PrintPieceOptions in place. The two number edits are bound to its bounds when
 * the page opens, whereas the boxes and the copies reach it only through TakeOptions, so
 * SetOptions must come before the page is created and TakeOptions while its window still exists.
 */
#include "print/options/OptionPrintPiece.h"

#include "windows/InPlaceControl.h"

#include <algorithm>
#include <cstdlib>
#include <string>

IMPLEMENT_DYNAMIC(COptionPrintPiece, CPrintDefaultPage)

BEGIN_MESSAGE_MAP(COptionPrintPiece, CPrintDefaultPage)
ON_BN_CLICKED(IDC_DOCUMENT_COPIES, OnDocumentCopies)
END_MESSAGE_MAP()

namespace {
constexpr int kMaxPrintCopies = 99;
} // namespace

void COptionPrintPiece::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    // Derived pages may use a template without this box; the control then stays unattached, and
    // later uses test IsWindow first.
    if (GetDlgItem(IDC_NOT_PRINTED) != nullptr)
        DDX_Control(pDX, IDC_NOT_PRINTED, m_notPrinted);
    DDX_Control(pDX, IDC_DOCUMENT_COPIES, m_documentCopies);
    DDX_Control(pDX, IDC_COPIES, m_copies);
    DDX_Control(pDX, IDC_COPIES_SPIN, m_spin);
}

BOOL COptionPrintPiece::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_from, *this, IDC_FROM);
    tx::windows::CreateInPlaceOf(m_to, *this, IDC_TO);
    m_spin.SetRange(0, kMaxPrintCopies);
    for (EEditNoPiece* edit : {&m_from, &m_to})
        edit->InitMask();
    if (m_options != nullptr) {
        m_from.SetPieceKey(&m_options->from);
        m_to.SetPieceKey(&m_options->to);
        if (m_notPrinted.IsWindow())
            m_notPrinted.SetCheck(m_options->notPrinted ? 1 : 0);
        m_documentCopies.SetCheck(m_options->documentCopies ? 1 : 0);
        m_copies.SetWindowText(std::to_string(m_options->copies).c_str());
    }
    // Run once by hand so that the copies edit and its spin match the box from the start.
    OnDocumentCopies();
    return TRUE;
}

void COptionPrintPiece::OnDocumentCopies() {
    // Each document's own copies leave nothing to type.
    const bool own = m_documentCopies.GetCheck() != 0;
    m_copies.EnableWindow(!own);
    m_spin.EnableWindow(!own);
}

void COptionPrintPiece::TakeOptions() {
    // A page never created has no controls to read: the options keep their values.
    if (m_options == nullptr || !m_copies.IsWindow())
        return;
    m_options->notPrinted = m_notPrinted.IsWindow() && m_notPrinted.GetCheck() != 0;
    m_options->documentCopies = m_documentCopies.GetCheck() != 0;
    const int typed = std::atoi(m_copies.GetWindowText().c_str());
    // The edit accepts typing beyond the spin's range: 150 becomes 99, -3 becomes 0, and text
    // without a leading number gives 0.
    m_options->copies = uint32_t(std::clamp(typed, 0, kMaxPrintCopies));
}
