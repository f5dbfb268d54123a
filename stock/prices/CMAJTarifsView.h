// The price update results window's view: the grid of proposal lines, one column per price
// list concerned (by the marks of the first line), whose edits recompute the dependent values
// of the same list through the item's price calculator; the sort orders of the lines (which
// are also the order they are applied in) and the context menu.
#pragma once

#include "tables/items/CArticle.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/EFormView.h"

#include <array>
#include <string>

class CMAJTarifsDoc;
class CMAJTarifsView;

class EGridMsgMAJTarifs : public EGridMsg {
public:
    void SetView(CMAJTarifsView* view) { m_view = view; }
    bool IsEditCol(uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CMAJTarifsView* m_view = nullptr;
};

class CMAJTarifsView : public EFormView {
    DECLARE_DYNCREATE(CMAJTarifsView)
public:
    // Grid variables: the first of each run of five is list 0's.
    enum : uint32_t {
        kVarCode = 13616,
        kVarPrixAchat = 13617,
        kVarHT = 13620,
        kVarCoeff = 13627,
        kVarTTC = 13634,
        kVarDate = 13655,
        kVarMarge = 13880,
        kVarTauxMarque = 13887,
        kVarCodeTVA = 27582,
    };
    // What a group of marks concerns: no list, one list (0 to 4), several lists.
    static constexpr int kAucunTarif = -1, kPlusieursTarifs = 5;
    enum Groupe { kGroupeHT, kGroupeTTC, kGroupeCoeff, kGroupeTVA, kNbGroupes };

    CMAJTarifsView();

    void OnInitialUpdate() override;

    CMAJTarifsDoc* GetMAJTarifsDoc() const;
    EGrid& GetGrille() { return m_grille; }
    int GetModeIndex(Groupe groupe) const { return m_modes[groupe]; }
    bool IsModePrixAchat() const { return m_modePrixAchat; }
    // Recomputes the focused line after its cell `variable` changed.
    void Recalcule(uint32_t variable);
    void ShowMenu(int zone, CPoint point);

protected:
    void OnTri(UINT id);
    void OnUpdateTri(CCmdUI* ui);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void LitMarques();
    std::string CalculeTitre() const;
    void TitresColonnes();
    void ColonnesParDefaut();
    void Trie(int key);

    EGridMsgMAJTarifs m_msg;
    EGrid m_grille;
    CArticle m_article;
    int m_tri = 0;
    bool m_modePrixAchat = false;
    // Marks of the first line: [group][list].
    std::array<std::array<bool, 5>, kNbGroupes> m_marques{};
    std::array<int, kNbGroupes> m_modes{kAucunTarif, kAucunTarif, kAucunTarif, kAucunTarif};
};
