/*
 * Fills a check list with generated documents, keeps two buttons in step with it, and opens or
 * prints the documents checked. Each line carries its document's table position as item data.
 * Opening and printing read the checks afresh from the list, while a running count enables the
 * buttons.
 */
#include "doclists/transfers/ListeGenerees.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "lists/program/ListTables.h"
#include "print/documents/PrintPieces.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <string>

namespace tx::doclists {

namespace ids = tx::res::ids;

ListeGenerees::ListeGenerees(CWnd& dialog, CCheckListBox& list, UINT modifier, UINT imprimer)
    : m_dialog(dialog), m_list(list), m_modifier(modifier), m_imprimer(imprimer) {}

// Lines are added to what the list already holds and the count of checks is left as it is, so this
// expects a fresh list.
void ListeGenerees::Remplit(const std::vector<int32_t>& positions, bool stock) {
    m_list.EnableChecks();
    CPiece piece;
    for (const int32_t pos : positions) {
        // A document gone since is left out.
        if (piece.RePos(pos) < 0)
            continue;
        Chaine text = piece.GetTitre(false);
        if (!stock) {
            const auto rec = piece.Rec();
            text = Chaine().FormatRes(ids::kPiecesGenereesLigne, text.c_str(),
                                      std::string(rec.CodeTiers()).c_str(),
                                      std::string(rec.NomTiers()).c_str());
        }
        const int line = m_list.AddString(text.c_str());
        m_list.SetItemData(line, DWORD_PTR(pos));
    }
    if (m_list.GetCount() > 0)
        m_list.SetCurSel(0);
}

void ListeGenerees::OnCheckChange() {
    const int line = m_list.GetCurSel();
    if (line < 0)
        return;
    // The count moves by one according to the current line, so it relies on one call per change of
    // that line. From 1, unchecking gives 0 and disables both buttons; the floor keeps it from
    // going negative.
    m_cochees = m_list.GetCheck(line) != 0 ? m_cochees + 1 : std::max(0, m_cochees - 1);
    for (const UINT id : {m_modifier, m_imprimer})
        if (CWnd* button = m_dialog.GetDlgItem(int(id)))
            button->EnableWindow(m_cochees > 0 ? TRUE : FALSE);
}

std::vector<int32_t> ListeGenerees::Positions() const {
    std::vector<int32_t> positions;
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (m_list.GetCheck(line) != 0)
            positions.push_back(int32_t(m_list.GetItemData(line)));
    return positions;
}

void ListeGenerees::Ouvre() const {
    const CBrowseView::CardOpener opener = FindListCard(tx::rec::Piece::kTable);
    CPiece piece;
    for (const int32_t pos : Positions())
        if (opener && piece.RePos(pos) >= 0)
            opener(piece, pos);
}

bool ListeGenerees::Imprime() const {
    const std::vector<int32_t> positions = Positions();
    CPiece piece;
    // The last checked document is loaded to supply the buffer passed to the print, along with all
    // the checked positions. Nothing checked, or that document gone, gives false without printing.
    return !positions.empty() && piece.RePos(positions.back()) >= 0 &&
           tx::print::PrintPieces(&m_dialog, piece.GetBuffer(), &positions, nullptr,
                                  tx::print::kModePrint);
}

} // namespace tx::doclists
