/*
 * Sorts the cursor's variants into the cells of a grid and passes reads and edits through to the
 * cursor. Construit must run first: it keeps the variants matching the node and stores their
 * indexes by row and column, along with the titles and the variable of each column. No value is
 * held here, so a cell's text is worked out from the cursor at each call, for the warehouse given
 * to Construit. The indexes are positions in the cursor's variant list and hold only as long as
 * that list is unchanged. The read-only set is kept from one Construit to the next.
 */
#include "entry/selection/GrilleVariantes.h"

#include "core/Loc.h"
#include "windows/controls/GammeCombinations.h"

#include <algorithm>
#include <map>

namespace {
using Variable = EDataTreeCursorLigne;

// A value of range `range` as a title: its label when asked and known, else its code.
Chaine TitreValeur(int range, const std::string& code, bool libelles) {
    const Chaine valeur(code.c_str());
    if (!libelles)
        return valeur;
    const Chaine label = GammeValueLabel(range, valeur);
    return label.IsEmpty() ? valeur : label;
}

// A variant's row titled by its value of `range`: nothing when it has none or when the node
// names that range's value.
Chaine TitreGamme(int range, const std::string& code, int rangeNoeud, bool libelles) {
    return code.empty() || range == rangeNoeud ? Chaine() : TitreValeur(range, code, libelles);
}
} // namespace

Chaine GrilleVariantes::Texte(uint32_t variable, double value) {
    if (variable == Variable::kCodeTVA)
        return Chaine().Format("%d", int(value));
    return ELoc::Instance().FormatNumber(value, EDataTreeCursorLigne::GetVariableDecimals(variable),
                                         false);
}

// Ranges are numbered from 1, hence the minus one on each access to gammes, and `codes` must have
// an entry for each entry of `rangesFixes`.
void GrilleVariantes::Construit(const std::vector<int>& rangesFixes,
                                const std::vector<Chaine>& codes, const std::vector<int>& ordre,
                                bool modeLignes, const std::vector<uint32_t>& colonnes,
                                uint32_t variable, size_t depot, bool libelles) {
    m_modeLignes = modeLignes;
    m_depot = depot;
    m_variable = variable;
    m_lignes.clear();
    m_titresLignes.clear();
    m_titresColonnes.clear();
    m_colonnes.clear();
    const auto& variantes = m_curseur.Variantes();
    std::vector<size_t> sous;
    for (size_t v = 0; v < variantes.size(); ++v) {
        bool dedans = true;
        // A variant must match every fixed code; with no fixed range all variants are kept.
        for (size_t i = 0; i < rangesFixes.size() && dedans; ++i)
            dedans = variantes[v].gammes.at(size_t(rangesFixes[i] - 1)) == codes[i].c_str();
        if (dedans)
            sous.push_back(v);
    }
    std::vector<int> ouverts;
    for (int range : ordre)
        if (std::find(rangesFixes.begin(), rangesFixes.end(), range) == rangesFixes.end())
            ouverts.push_back(range);

    if (modeLignes) {
        m_colonnes = colonnes;
        for (uint32_t column : m_colonnes)
            m_titresColonnes.push_back(EDataTreeCursorLigne::GetVariableHeader(column));
        // A row is titled by its last range the node does not name, else as the node.
        const int rangeNoeud = rangesFixes.empty() ? 0 : rangesFixes.back();
        const Chaine noeud = rangesFixes.empty()
                                 ? Chaine()
                                 : TitreValeur(rangeNoeud, codes.back().c_str(), libelles);
        // Ranges are tried from 3 down to 1 and the first title found wins: under a node fixing
        // range 1, a variant with values A, M and none is titled M. Without a node title, the
        // variant's own code is the last resort.
        for (size_t v : sous) {
            Chaine titre;
            for (int range = 3; range >= 1 && titre.IsEmpty(); --range)
                titre = TitreGamme(range, variantes[v].gammes.at(size_t(range - 1)), rangeNoeud,
                                   libelles);
            if (titre.IsEmpty())
                titre = noeud.IsEmpty() ? Chaine(variantes[v].code.c_str()) : noeud;
            m_titresLignes.push_back(titre);
            m_lignes.emplace_back(m_colonnes.size(), std::vector<size_t>{v});
        }
        return;
    }

    // The cross table: the first open range down, the second across (one column without it).
    const int rangeLignes = ouverts.empty() ? 0 : ouverts[0];
    const int rangeColonnes = ouverts.size() < 2 ? 0 : ouverts[1];
    auto valeur = [&](size_t v, int range) {
        return range == 0 ? std::string() : variantes[v].gammes.at(size_t(range - 1));
    };
    // The maps first gather the distinct values, then number them in key order. That order
    // compares text, so code 10 comes before code 9.
    std::map<std::string, size_t> lignes, cols;
    for (size_t v : sous) {
        lignes.emplace(valeur(v, rangeLignes), 0);
        cols.emplace(valeur(v, rangeColonnes), 0);
    }
    for (auto& [code, index] : lignes) {
        index = m_titresLignes.size();
        m_titresLignes.push_back(TitreValeur(rangeLignes, code, libelles));
    }
    for (auto& [code, index] : cols) {
        index = m_titresColonnes.size();
        m_titresColonnes.push_back(rangeColonnes == 0
                                       ? EDataTreeCursorLigne::GetVariableHeader(variable)
                                       : TitreValeur(rangeColonnes, code, libelles));
        m_colonnes.push_back(variable);
    }
    // Pairs that no variant has keep an empty list, which is what IsCellEmpty tests. When a third
    // range is open, variants differing only by it share a cell.
    m_lignes.assign(lignes.size(), std::vector<std::vector<size_t>>(cols.size()));
    for (size_t v : sous)
        m_lignes[lignes[valeur(v, rangeLignes)]][cols[valeur(v, rangeColonnes)]].push_back(v);
}

// An index outside the grid throws, as it does in VariableColonne.
const std::vector<size_t>& GrilleVariantes::Variantes(int row, int column) const {
    return m_lignes.at(size_t(row)).at(size_t(column));
}

uint32_t GrilleVariantes::VariableColonne(int column) const {
    return m_colonnes.at(size_t(column));
}

bool GrilleVariantes::IsEditCell(int row, int column) const {
    return !IsCellEmpty(row, column) && !IsReadOnly(VariableColonne(column));
}

Chaine GrilleVariantes::GetCellText(int row, int column) const {
    const std::vector<size_t>& variantes = Variantes(row, column);
    if (variantes.empty())
        return Chaine();
    const uint32_t variable = VariableColonne(column);
    if (EDataTreeCursorLigne::IsTexte(variable)) {
        const std::string first = m_curseur.GetTexte(variantes[0], m_depot, variable);
        for (size_t v : variantes)
            if (m_curseur.GetTexte(v, m_depot, variable) != first)
                return Chaine();
        return Chaine(first.c_str());
    }
    // With values 4 and 6 behind a cell, a read-only variable shows 10 and an editable one shows
    // nothing; with 4 and 4 they show 8 and 4. The comparison is exact, without tolerance.
    const double first = m_curseur.GetValeur(variantes[0], m_depot, variable);
    double somme = 0;
    bool commune = true;
    for (size_t v : variantes) {
        const double value = m_curseur.GetValeur(v, m_depot, variable);
        somme += value;
        commune = commune && value == first;
    }
    if (IsReadOnly(variable))
        return Texte(variable, somme);
    return commune ? Texte(variable, first) : Chaine();
}

bool GrilleVariantes::SetCellText(int row, int column, const Chaine& text) {
    if (!IsEditCell(row, column))
        return false;
    const uint32_t variable = VariableColonne(column);
    if (EDataTreeCursorLigne::IsTexte(variable)) {
        for (size_t v : Variantes(row, column))
            m_curseur.SetTexte(v, m_depot, variable, text.c_str());
        return true;
    }
    double value = 0;
    // Empty text counts as zero, and text that cannot be parsed is refused before any variant is
    // written.
    if (!text.IsEmpty() && !ELoc::Instance().ParseDouble(text, value))
        return false;
    for (size_t v : Variantes(row, column)) {
        m_curseur.SetValeur(v, m_depot, variable, value);
        // The recalculation comes after the new value is stored and is told which variable
        // changed; text variables return earlier without one.
        m_curseur.RecalcLigne(v, m_depot, variable);
    }
    return true;
}
