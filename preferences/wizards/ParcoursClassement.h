// The walk shared by the classification runs: the records of the whole table, or of a range of
// one key, with the progress window naming each record (its bar counts the records of the
// whole table, and is hidden for a range).
#pragma once

#include "preferences/wizards/MajStatutArticles.h"

#include <string_view>

class EDataTable;
class IProgressDlg;

namespace tx::preferences {

struct SelectionClassement {
    // The key the range is on, with the width of its codes; -1: the whole table.
    int cle = -1;
    size_t largeur = 0;
    Plage plage;
};

class ParcoursClassement {
public:
    // Sets the table's range and readies the progress window (null: none).
    ParcoursClassement(EDataTable& table, const SelectionClassement& selection,
                       IProgressDlg* progress);
    // The record just handled, shown.
    void Montre(std::string_view code, std::string_view nom);

private:
    IProgressDlg* m_progress;
    bool m_entiere;
};

} // namespace tx::preferences
