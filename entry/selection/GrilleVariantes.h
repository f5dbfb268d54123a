// What the variant selection grid shows under a node of the range tree, for one warehouse:
// either one row per variant under the node (its columns the edited values), or a cross table
// of the two first ranges the node leaves open, each cell holding the variants of that pair of
// values and showing one value: their sum for a figure that is only read, else the value they
// share (nothing when they differ). A cell without variant is greyed and cannot be edited; a
// value typed into a cell goes to every variant behind it, whose lines are worked again.
#pragma once

#include "core/Chaine.h"
#include "entry/selection/LignesVariantes.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class GrilleVariantes {
public:
    explicit GrilleVariantes(EDataTreeCursorLigne& curseur) : m_curseur(curseur) {}

    // The node: its fixed ranges and their codes; `ordre` the shown ranges in the tree's order.
    // In line mode the columns are `colonnes`; in the cross table they show `variable`, its
    // rows and columns titled with the values' labels when `libelles`, else their codes.
    void Construit(const std::vector<int>& rangesFixes, const std::vector<Chaine>& codes,
                   const std::vector<int>& ordre, bool modeLignes,
                   const std::vector<uint32_t>& colonnes, uint32_t variable, size_t depot,
                   bool libelles);

    bool ModeLignes() const { return m_modeLignes; }
    int RowCount() const { return int(m_lignes.size()); }
    int ColumnCount() const { return int(m_colonnes.size()); }
    const Chaine& TitreLigne(int row) const { return m_titresLignes.at(size_t(row)); }
    const Chaine& TitreColonne(int column) const { return m_titresColonnes.at(size_t(column)); }
    // The variants behind a cell (a row's variant in line mode).
    const std::vector<size_t>& Variantes(int row, int column) const;
    // The variable a column shows.
    uint32_t VariableColonne(int column) const;
    bool IsCellEmpty(int row, int column) const { return Variantes(row, column).empty(); }

    // Figures only read: never edited, summed in the cross table.
    void AddReadOnly(uint32_t variable) { m_lectureSeule.insert(variable); }
    bool IsReadOnly(uint32_t variable) const { return m_lectureSeule.count(variable) != 0; }
    bool IsEditCell(int row, int column) const;

    Chaine GetCellText(int row, int column) const;
    // The text typed into a cell; false (nothing changed) when the cell cannot take it.
    bool SetCellText(int row, int column, const Chaine& text);

    // Formats a value of `variable` as the grid shows it.
    static Chaine Texte(uint32_t variable, double value);

private:
    EDataTreeCursorLigne& m_curseur;
    bool m_modeLignes = true;
    size_t m_depot = 0;
    uint32_t m_variable = 0;
    std::vector<uint32_t> m_colonnes;
    std::vector<Chaine> m_titresLignes, m_titresColonnes;
    // Per row, per column, the variants behind the cell.
    std::vector<std::vector<std::vector<size_t>>> m_lignes;
    std::set<uint32_t> m_lectureSeule;
};
