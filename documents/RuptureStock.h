// The stock shortage check before sales documents are copied, transferred or grouped: the
// quantities that the documents will take out are added up per item and warehouse, in
// document order, and compared with the stock; the items short of stock are listed by
// document. The stock of a pair is computed once per check (in multi-warehouse mode from ten
// years of statistics it is the costly part).
#pragma once

#include "core/Chaine.h"
#include "tables/items/CArticle.h"
#include "tables/stats/CStatArt.h"

#include <map>
#include <string>
#include <vector>

class CPiece;
class IProgressDlg;

namespace tx::documents {

// The items short of stock as the stock-availability-by-warehouse dialog takes them: three
// parallel lists.
struct ListesDepots {
    std::vector<std::string> articles, depots;
    std::vector<double> quantites;

    bool Utilisables() const {
        return !articles.empty() && articles.size() == depots.size() &&
               articles.size() == quantites.size();
    }
};

// What the check asks the user. The window layer installs its dialogs; without them the
// question goes through the application's message box and no warehouse dialog is offered.
class RuptureStockDialogues {
public:
    virtual ~RuptureStockDialogues() = default;
    // The question (Yes / No, No by default) with the shortages as details; with `caseDepots`
    // the check box offering to adjust the quantities to the warehouses' stock, whose state
    // comes back in `caseCochee`. True for Yes.
    virtual bool Question(const Chaine& texte, const Chaine& details, bool caseDepots,
                          bool& caseCochee) = 0;
    // The stock-availability-by-warehouse dialog over those items; true when it ends with OK.
    virtual bool DispoParDepot(const ListesDepots& listes) = 0;

    // The dialogs in force, or null.
    static RuptureStockDialogues*& Installes();
};

struct RuptureDocument {
    std::string titre;
    std::string texte; // the document's text shown after its title
    std::vector<std::pair<std::string, std::string>> articles; // (item, warehouse), in order
};

class CRuptureStock {
public:
    // `avecCache` false recomputes the stock of a pair at each line (measurements only); a
    // progress window, when given, shows the lines as they are checked.
    explicit CRuptureStock(bool avecCache = true, IProgressDlg* progress = nullptr);

    // Adds the item lines, then the component lines, of the current document of `pieces`
    // (sales documents only); quantities are negated with `negation`.
    void AjoutePiece(CPiece& pieces, bool negation);
    const std::vector<RuptureDocument>& Ruptures() const { return m_ruptures; }
    // The details shown with the question: by document (with headers and indents unless
    // `courante`), each item once per document, with its designation and, in multi-warehouse
    // mode, its warehouse and the warehouse's name.
    // With `listes`, in multi-warehouse mode, each item listed also goes into the lists of the
    // warehouse dialog with the quantity needed of it in its warehouse.
    Chaine Details(bool courante, ListesDepots* listes = nullptr);
    double Besoin(std::string_view article, std::string_view depot) const;

private:
    double Stock(std::string_view article, std::string_view depot);
    // One line's need; its item is skipped when unknown or not stock-managed.
    void AjouteBesoin(RuptureDocument& document, std::string_view article, std::string_view depot,
                      double quantite);
    void Avance(std::string_view designation, std::string_view article);

    bool m_avecCache;
    bool m_multiDepot;
    IProgressDlg* m_progress;
    std::map<std::string, double> m_besoins;
    std::map<std::string, double> m_stocks;
    std::vector<RuptureDocument> m_ruptures;
    CArticle m_articles;
    tx::stats::CStatArt m_stats{0, false};
};

} // namespace tx::documents
