// The documents a run generated, in the check list of a dialog: each line a document's title
// (with its customer or supplier for commercial documents), the buttons that open and print the
// checked documents enabled while at least one line is checked.
#pragma once

#include "platform/ui/Controls.h"

#include <cstdint>
#include <vector>

class CWnd;

namespace tx::doclists {

class ListeGenerees {
public:
    // `list` a check list of `dialog`, whose buttons `modifier` and `imprimer` act on it.
    ListeGenerees(CWnd& dialog, CCheckListBox& list, UINT modifier, UINT imprimer);

    // One line per position of the documents table still holding a document, in order; the
    // first line selected.
    void Remplit(const std::vector<int32_t>& positions, bool stock);
    // The current line was checked or unchecked.
    void OnCheckChange();
    int Cochees() const { return m_cochees; }
    // Opens the checked documents in their windows.
    void Ouvre() const;
    // Prints the checked documents; true when the print ran.
    bool Imprime() const;

private:
    std::vector<int32_t> Positions() const;

    CWnd& m_dialog;
    CCheckListBox& m_list;
    UINT m_modifier, m_imprimer;
    int m_cochees = 0;
};

} // namespace tx::doclists
