#include "doclists/transfers/PiecesGenereesDlg.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "lists/grid/EGridSettings.h"
#include "lists/program/ListTables.h"
#include "platform/ui/DataExchange.h"
#include "print/documents/PrintPieces.h"
#include "resources/StringIds.h"

#include <string>

IMPLEMENT_DYNAMIC(CPiecesGenereesDlg, GDialog)

BEGIN_MESSAGE_MAP(CPiecesGenereesDlg, GDialog)
ON_CONTROL(CCheckListBox::CLBN_CHKCHANGE, CPiecesGenereesDlg::kListe, OnCheckChange)
ON_LBN_DBLCLK(CPiecesGenereesDlg::kListe, OnDoubleClick)
ON_BN_CLICKED(CPiecesGenereesDlg::kModifier, OnModify)
ON_BN_CLICKED(CPiecesGenereesDlg::kImprimer, OnPrint)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace ids = tx::res::ids;

CPiecesGenereesDlg::CPiecesGenereesDlg(CWnd* parent, UINT templateId)
    : GDialog(templateId, parent) {}

void CPiecesGenereesDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kListe, m_list);
}

const char* CPiecesGenereesDlg::PlacementName() const {
    return m_caption.IsEmpty() ? nullptr : m_caption.c_str();
}

BOOL CPiecesGenereesDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_list.EnableChecks();
    if (!m_caption.IsEmpty())
        SetWindowText(m_caption.c_str());
    CPiece piece;
    for (const int32_t pos : m_positions != nullptr ? *m_positions : std::vector<int32_t>{}) {
        // A document gone since is left out.
        if (piece.RePos(pos) < 0)
            continue;
        Chaine text = piece.GetTitre(false);
        if (!m_stock) {
            const auto rec = piece.Rec();
            text = Chaine().Format(tx::core::ResourceText(ids::kPiecesGenereesLigne).c_str(),
                                   text.c_str(), std::string(rec.CodeTiers()).c_str(),
                                   std::string(rec.NomTiers()).c_str());
        }
        const int line = m_list.AddString(text.c_str());
        m_list.SetItemData(line, DWORD_PTR(pos));
    }
    EGridSettings settings(PlacementName());
    settings.RestoreWindowPlacement(this, PlacementName());
    if (m_list.GetCount() > 0)
        m_list.SetCurSel(0);
    return TRUE;
}

void CPiecesGenereesDlg::OnCheckChange() {
    const int line = m_list.GetCurSel();
    if (line < 0)
        return;
    m_checked = m_list.GetCheck(line) != 0 ? m_checked + 1 : std::max(0, m_checked - 1);
    for (const UINT id : {UINT(kModifier), UINT(kImprimer)})
        if (CWnd* button = GetDlgItem(int(id)))
            button->EnableWindow(m_checked > 0 ? TRUE : FALSE);
}

void CPiecesGenereesDlg::OnDoubleClick() {
    if (m_ouvreAuDoubleClic)
        OnModify();
}

std::vector<int32_t> CPiecesGenereesDlg::CheckedPositions() const {
    std::vector<int32_t> positions;
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (m_list.GetCheck(line) != 0)
            positions.push_back(int32_t(m_list.GetItemData(line)));
    return positions;
}

void CPiecesGenereesDlg::OnModify() {
    const CBrowseView::CardOpener opener = FindListCard(tx::rec::Piece::kTable);
    CPiece piece;
    for (const int32_t pos : CheckedPositions())
        if (opener && piece.RePos(pos) >= 0)
            opener(piece, pos);
    EndDialog(IDCANCEL);
}

void CPiecesGenereesDlg::OnPrint() {
    const std::vector<int32_t> positions = CheckedPositions();
    CPiece piece;
    if (!positions.empty() && piece.RePos(positions.back()) >= 0 &&
        tx::print::PrintPieces(this, piece.GetBuffer(), &positions, nullptr, tx::print::kModePrint))
        EndDialog(IDCANCEL);
}

void CPiecesGenereesDlg::OnDestroy() {
    EGridSettings settings(PlacementName());
    settings.SaveWindowPlacement(this, PlacementName());
    GDialog::OnDestroy();
}
