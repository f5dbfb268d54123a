// The components of a flat-price kit line, edited in the document itself: other items, other
// quantities, other prices, another warehouse. Each component is checked as an entered item
// (purchasable in a purchase document, not a kit itself, stock shortage and alert, sale below
// cost), the stock of the current one is shown, and OK hands back the selling amount and the
// cost of the components, from which the caller prices the kit line. Cancel puts the components
// back as they were at opening.
//
// Without being shown, the dialog also gives those two totals for a kit line just written.
#pragma once

#include "documents/CLigneComp.h"
#include "lists/grid/EGridLayout.h"
#include "tables/items/CArticle.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CComposantsForfaitDlg;
class CFactureDoc;
namespace tx::entry {
struct OptionsStock;
}

// The handler of the components grid.
class CComposantsForfaitMsg : public EGridMsg {
public:
    // The columns it treats by themselves (dictionary variables of the component lines).
    enum Colonne : uint32_t {
        kColArticle = 19246,
        kColDesignation = 19247,
        kColQuantite = 19248,
        kColPrixHT = 19253,
        kColPrixTTC = 19254,
        kColDepot = 19264,
        kColPoids = 28147,
        kColUnitePoids = 28150,
    };

    explicit CComposantsForfaitMsg(CComposantsForfaitDlg& dialog) : m_dialog(dialog) {}

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    // A component written or deleted changes the document, which must then be saved.
    void AfterWriteLine() override;
    void AfterDeleteLine() override;
    void OnSetFocusLine(int row, uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    bool GetDropDownList(uint32_t column, ChoiceList& list) override;
    // The item code is looked up in the items list, where several items may be picked.
    bool HasLookup(uint32_t column) override { return column == kColArticle; }
    void OnOpenList(uint32_t column, const Chaine& text) override;
    void OnMenu(int zone, CPoint point) override;

private:
    CComposantsForfaitDlg& m_dialog;
    // Set when an item was applied to the line being edited: its prices follow the item's.
    bool m_articleChoisi = false;
    // Set while the list is about to open on a typed code that is no item.
    bool m_listeSurCodeInconnu = false;
};

class CComposantsForfaitDlg : public GDialog {
    DECLARE_DYNAMIC(CComposantsForfaitDlg)
public:
    static constexpr UINT kTemplate = 4086;
    enum : UINT { kGrille = 26742, kStock = 25172 };
    enum : UINT { kCmdInserer = 20009, kCmdSupprimer = 5651, kCmdProprietes = 5584 };
    static constexpr UINT kMenuLignes = 4641;

    // The document being entered and its kit line (a line record, copied).
    CComposantsForfaitDlg(CFactureDoc& doc, const unsigned char* ligne, CWnd* parent = nullptr);

    // The selling amount (in the document's price basis) and the cost of the line's
    // components, each rounded to the price decimals.
    void CalculeTotaux();
    double TotalVente() const { return m_totalVente; }
    double TotalCout() const { return m_totalCout; }

    // The checks of the component in `composants`'s buffer as an entered item; false refuses
    // it. A shortage may have it replaced by its item's substitute in the buffer.
    bool CheckComposant(CLigneComp& composants);
    // The items list, searched from `texte`: the items picked there become new components
    // before the focused one. When the list stands in for a typed code that is no item, one
    // item picked takes that code's place on the focused line.
    void ChoisitArticles(const Chaine& texte, bool pourLeCode = false);
    // The items at `positions` (records of the items table) as new components before the
    // focused one, each checked as it is written.
    void AjouteArticles(const std::vector<int32_t>& positions);
    // The stock of the item of the component in `composants`'s buffer, shown.
    void MajStock(const CLigneComp& composants);
    double GetStock() const { return m_stock; }

    CFactureDoc& GetDocument() const { return m_doc; }
    const unsigned char* GetLigne() const { return m_ligne.data(); }
    CLigneComp& GetComposants() { return m_composants; }
    CArticle& GetArticle() { return m_article; }
    EGrid& GetGrille() { return m_grille; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void OnInserer() { m_grille.OnInsert(m_grille.GetFocusRow()); }
    void OnSupprimer() { m_grille.OnDelete(); }
    void OnProprietes() { m_layout.ShowProperties(m_grille, this, {}); }
    // The columns and the place of the window are kept.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The name of the grid's saved layout: the document kind's and the line's price basis.
    Chaine CleDisposition() const;
    // Every component of the line checked as stored; false at the first one refused.
    bool CheckTous();
    // What the stock checks made of a component: refused, accepted for the checks that follow,
    // or kept as entered without them.
    enum class ResultatStock { Refuse, Accepte, Garde };
    ResultatStock CheckStock(CLigneComp& composants, const tx::entry::OptionsStock& options);
    // The substitute of a component short of stock, when it has the stock, offered in its
    // place: none offered, refused (the component stays), or taken in the buffer.
    enum class Substitution { Aucune, Refusee, Acceptee };
    Substitution ProposeSubstitut(CLigneComp& composants);
    // A component priced below its item's cost is confirmed when the company asks for it.
    bool CheckVentePerte(const CLigneComp& composants);

    CFactureDoc& m_doc;
    std::vector<unsigned char> m_ligne;
    // The document's working component lines, restricted to the line's.
    CLigneCompTemp m_composants;
    // The line's components as they were at opening.
    std::vector<std::vector<unsigned char>> m_sauvegarde;
    CArticle m_article;
    double m_stock = 0;
    double m_totalVente = 0, m_totalCout = 0;
    CComposantsForfaitMsg m_msg;
    EGrid m_grille;
    EGridLayout m_layout;
    Chaine m_caption;
};
