// The variants of a master item entered in one pass: the tree of the master's range
// combinations on the left; on the right, for the node chosen, a grid of the variants under it
// (one row each) or, while the node leaves two ranges open, a cross table of the value chosen
// above it. One tab per warehouse when the dossier has several. Stock entries, exits and
// counts show the stock figures of the variants under the node. OK gives the lines to insert:
// one per variant and warehouse with a quantity (every one for a count).
#pragma once

#include "core/Chaine.h"
#include "entry/selection/GrilleVariantes.h"
#include "entry/selection/LignesVariantes.h"
#include "entry/stock/ChiffresStock.h"
#include "platform/ui/Controls.h"
#include "windows/controls/GammeTreeCtrl.h"
#include "windows/controls/GenericControls.h"
#include "windows/frames/GDialog.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ChoiceList;
class QTableWidget;

// The grid of the dialog: it shows a GrilleVariantes and hands it what is typed.
class CGrilleVariantesWnd : public CWnd {
public:
    void Attach(GrilleVariantes* grille) { m_grille = grille; }
    // The settings key the column widths are kept under.
    void SetCle(const Chaine& cle) { m_cle = cle; }
    // Shows the grid's rows and columns as they are now, with the widths kept for them (those
    // of the grid shown before are kept first).
    void Reset();
    void SaveColumns() const;
    // What typing `text` into a cell does: the cell takes it or keeps its value.
    bool TypeCell(int row, int column, const Chaine& text);
    Chaine GetDisplayedText(int row, int column) const;
    // The choices a cell is edited with: the dossier's VAT rates for a VAT code (item data the
    // code); false for a cell typed as text.
    bool GetChoixCellule(int row, int column, ChoiceList& choix) const;
    QTableWidget* Table() const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    void ShowCells();

    GrilleVariantes* m_grille = nullptr;
    Chaine m_cle;
};

class CSelectionAchatPieceGeneriqueDlg : public GDialog {
    DECLARE_DYNAMIC(CSelectionAchatPieceGeneriqueDlg)
public:
    static constexpr UINT kTemplate = 4741;
    enum : UINT {
        kArbre = 27574,
        kGroupe = 27571,
        kGrille = 27597,
        kOnglets = 28072,
        kSelection = 26241,
        kLibelleSelection = 27622,
        kMaster = 25262,
        kTitre = 4561,
        kAide = 25628,
    };
    // The seven stock figures and their labels: count, entries, exits, stock, customer orders,
    // supplier orders, virtual stock.
    static constexpr const auto& kChiffres = tx::entry::kStaticsChiffres;
    static constexpr std::array<UINT, 7> kLibellesChiffres = {25184, 25177, 25178, 25179,
                                                              25180, 25181, 25182};
    enum Chiffre { kInventaire, kEntrees, kSorties, kStock, kCdeClient, kCdeFourn, kVirtuel };

    // The master item's code, the document record (kept as a copy), a title (empty: the
    // template's, or the sales one on a sales document).
    CSelectionAchatPieceGeneriqueDlg(const Chaine& master, const unsigned char* document,
                                     const Chaine& titre, CWnd* parent = nullptr);
    ~CSelectionAchatPieceGeneriqueDlg() override;

    // The warehouse shown first: the one of code `code` (the first when none has it).
    void SelectDepot(const Chaine& code);
    // Leaves out the last warehouse of code `code`, when at least two are listed.
    void ExcludeDepot(const Chaine& code);
    const Chaine& GetDepotCode(size_t n) const { return m_depots.at(n).code; }
    size_t GetDepotCount() const { return m_depots.size(); }
    size_t GetCurrentDepot() const { return m_depotCourant; }

    // The lines to insert, after OK.
    const std::vector<std::vector<unsigned char>>& Resultat() const { return m_resultat; }

    GGammeDataTreeCtrl& GetArbre() { return m_arbre; }
    GrilleVariantes& GetGrilleVariantes() { return *m_grilleVariantes; }
    CGrilleVariantesWnd& GetGrille() { return m_grille; }
    double GetChiffre(Chiffre chiffre) const { return m_chiffres[size_t(chiffre)]; }
    // The variable the cross table shows, by its entry in the selection list.
    void ChoisitSelection(int index);
    void ChoisitDepot(size_t index);

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    LRESULT OnSelectionArbre(WPARAM, LPARAM);
    void OnSelectionChange();
    void OnOngletChange(NMHDR*, LRESULT* result);
    void MajTitreNiveaux();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct Depot {
        Chaine code;
        Chaine libelle;
    };
    bool IsPieceStock() const;
    void ConstruitColonnes();
    void RafraichitGrille();
    void CalcStocks();
    void MajTitreSelection();

    Chaine m_master, m_titre, m_entete;
    // Where the window's placement and the grid's widths are kept: "Arbres/" and the title.
    Chaine m_cleSettings;
    std::vector<unsigned char> m_piece;
    std::vector<Depot> m_depots;
    size_t m_depotCourant = 0;
    int m_nbGammes = 0;
    std::unique_ptr<EDataTreeCursorLigne> m_curseur;
    std::unique_ptr<GrilleVariantes> m_grilleVariantes;
    std::unique_ptr<CArticle> m_variantes;
    GGammeDataTreeCtrl m_arbre;
    CGrilleVariantesWnd m_grille;
    CTabCtrl m_onglets;
    CComboBox m_selection;
    GStatic m_staticMaster, m_staticTitre;
    std::vector<uint32_t> m_colonnesLignes;
    std::array<double, 7> m_chiffres{};
    std::vector<std::vector<unsigned char>> m_resultat;
};
