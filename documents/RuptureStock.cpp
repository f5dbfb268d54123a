// Stock shortage check.
#include "documents/RuptureStock.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/reference/CDepot.h"

#include <algorithm>
#include <set>
#include <strings.h>

namespace tx::documents {

namespace {

// Fixed widths keep the joined key unambiguous: without them item "AB" in "C" and item "A" in "BC"
// would share one entry.
std::string Cle(std::string_view article, std::string_view depot) {
    return KeyText(article, 17) + KeyText(depot, 5);
}

// Cuts a fixed-size field at its first null, or keeps it whole when it has none. The result points
// into the field, so it must not outlive the record buffer behind it.
std::string_view Texte(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

// The name of the dossier's warehouse whose code is `code` whatever its case; empty when none.
std::string NomDepot(const std::string& code) {
    const ArticleSociete& societe = ArticleSociete::Get();
    for (size_t i = 1; i < societe.depots.size(); ++i) {
        if (strcasecmp(societe.depots[i].c_str(), code.c_str()) != 0)
            continue;
        CDepot depots;
        // The key is built from the code as the list spells it, not as the caller typed it,
        // because the comparison above ignores case. If that record is not found, the search goes
        // on.
        const std::string cle = KeyText(societe.depots[i].c_str(), 5);
        if (depots.GetEqual(0, cle.data(), 5) >= 0)
            return std::string(Texte(depots.Rec().Libelle()));
    }
    return {};
}

} // namespace

// Returns a reference to the pointer itself, so that assigning to the result installs the dialogs.
// It starts null, and CPiece::CheckRuptureStock then uses its default ones.
RuptureStockDialogues*& RuptureStockDialogues::Installes() {
    static RuptureStockDialogues* dialogues = nullptr;
    return dialogues;
}

CRuptureStock::CRuptureStock(bool avecCache, IProgressDlg* progress)
    : m_avecCache(avecCache), m_multiDepot(ArticleSociete::Get().MultiDepot()),
      m_progress(progress) {}

double CRuptureStock::Stock(std::string_view article, std::string_view depot) {
    // Without several warehouses the stock is read from the current record of m_articles, so the
    // caller must have just positioned it on this item, as `stocke` does in AjoutePiece.
    if (!m_multiDepot)
        return m_articles.Rec().StockReel();
    const std::string cle = Cle(article, depot);
    // The cache spares a new calculation when several lines ask for the same item and warehouse.
    // Without it the figure is worked out again each time, although it is still stored.
    if (m_avecCache)
        if (auto it = m_stocks.find(cle); it != m_stocks.end())
            return it->second;
    const double stock =
        tx::stats::CalculePeriode(m_stats, article, depot, EDate(), EDate()).stock.qte;
    m_stocks[cle] = stock;
    return stock;
}

double CRuptureStock::Besoin(std::string_view article, std::string_view depot) const {
    auto it = m_besoins.find(Cle(article, depot));
    return it != m_besoins.end() ? it->second : 0;
}

void CRuptureStock::AjouteBesoin(RuptureDocument& document, std::string_view article,
                                 std::string_view depot, double quantite) {
    // Needs add up over all the documents given to this object. With 10 in stock and two documents
    // needing 6 each, the first passes at 6 and the second is reported at 12, so the order of the
    // documents decides which is named.
    const double besoin = Besoin(article, depot) + quantite;
    m_besoins[Cle(article, depot)] = besoin;
    // A total need of zero or less is not a shortage, even when the stock is negative, and the
    // stock is then not looked up.
    if (besoin > 0 && besoin > Stock(article, depot))
        document.articles.emplace_back(article, depot);
}

void CRuptureStock::Avance(std::string_view designation, std::string_view article) {
    if (m_progress == nullptr)
        return;
    const std::string detail(designation.empty() ? article : designation);
    m_progress->SetTexts("", detail.c_str());
    m_progress->StepIt();
}

void CRuptureStock::AjoutePiece(CPiece& pieces, bool negation) {
    const tx::rec::Piece piece = pieces.Rec();
    if (piece.TypePiece() < kFactureAcompte)
        return;
    RuptureDocument document;
    document.titre = pieces.GetTitre(false).c_str();
    document.texte = Texte(piece.NomTiers());
    // For such a customer order only the quantities still to deliver count, on lines and
    // components alike.
    const bool resteALivrer =
        piece.TypePiece() == kCommandeClient && piece.EtatTransfertSuite2() != 0;
    // With `negation` the document's quantities are taken off the needs instead of added.
    const double signe = negation ? -1 : 1;
    pieces.SetKeyRangeLignes(false);
    CLigne& lignes = *pieces.Lignes();
    CLigneComp& comps = *pieces.LignesComp();
    // The link settings belong to the document's own line tables, which the caller goes on using,
    // so they are saved here and put back after both walks.
    const bool readLinks = lignes.MustReadLinks(), readLinksComp = comps.MustReadLinks();
    lignes.SetReadLinks(false);
    comps.SetReadLinks(false);
    if (m_progress != nullptr) {
        m_progress->SetPos(0);
        m_progress->ShowProgressBar(true, int(lignes.GetNbDatas(true) + comps.GetNbDatas(true)));
    }
    // The item of a line is read once for the stock test; unknown and non-stock items need
    // nothing.
    const auto stocke = [&](std::string_view article) {
        const std::string code = KeyText(article, 17);
        return m_articles.GetEqual(0, code.data(), 17) >= 0 && !m_articles.IsNonStocke(true);
    };
    // `stocke` must stay the last test before AjouteBesoin: it leaves m_articles on the line's
    // item, which Stock reads when there is a single warehouse.
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const tx::rec::Ligne l = lignes.Rec();
        const std::string_view article = Texte(l.CodeArticle());
        if (l.TypeLigne() != CLigne::kArticle || !stocke(article))
            continue;
        const double quantite = resteALivrer ? l.QuantiteALivrer() : l.Quantite();
        AjouteBesoin(document, article, Texte(l.CodeDepot()), signe * quantite);
        Avance(Texte(l.Designation()), article);
    }
    // Components go into the same totals as the lines, so an item sold by itself and also used as
    // a component is checked against the stock for the sum of both.
    for (int32_t pos = comps.GetFirst(); pos >= 0; pos = comps.GetNext()) {
        const tx::rec::LigneComp c = comps.Rec();
        const std::string_view article = Texte(c.CodeArticle());
        if (!stocke(article))
            continue;
        const double quantite = resteALivrer ? c.QuantiteALivrer() : c.Quantite();
        AjouteBesoin(document, article, Texte(c.CodeDepot()), signe * quantite);
        Avance(Texte(c.Designation()), article);
    }
    lignes.SetReadLinks(readLinks);
    comps.SetReadLinks(readLinksComp);
    // Only a document that pushed some item past its stock is kept, so an empty m_ruptures means
    // no shortage.
    if (!document.articles.empty())
        m_ruptures.push_back(std::move(document));
}

Chaine CRuptureStock::Details(bool courante, ListesDepots* listes) {
    std::vector<const RuptureDocument*> ordre;
    // Pointers are sorted rather than the documents, which leaves m_ruptures in the order of the
    // check; documents with the same title keep that order among themselves.
    for (const RuptureDocument& d : m_ruptures)
        ordre.push_back(&d);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](auto* a, auto* b) { return a->titre < b->titre; });
    std::string texte;
    for (const RuptureDocument* d : ordre) {
        if (!courante)
            texte += d->titre + " (" + d->texte + ")\n";
        std::set<std::string> vus;
        for (const auto& [article, depot] : d->articles) {
            // AjouteBesoin records an item again for each line that finds it short, so three such
            // lines would otherwise show it three times under one document.
            if (!vus.insert(article).second)
                continue;
            if (!courante)
                texte += "    - ";
            texte += article;
            const std::string code = KeyText(article, 17);
            if (m_articles.GetEqual(0, code.data(), 17) >= 0)
                texte += " " + std::string(Texte(m_articles.Rec().Designation()));
            if (m_multiDepot) {
                texte += " (" + depot + " " + NomDepot(depot) + ")";
                // The lists run in parallel: one index gives the item, its warehouse and its
                // quantity. That quantity is the total need over the documents checked, not the
                // part that is lacking.
                if (listes != nullptr) {
                    listes->articles.push_back(article);
                    listes->depots.push_back(depot);
                    if (auto it = m_besoins.find(Cle(article, depot)); it != m_besoins.end())
                        listes->quantites.push_back(it->second);
                }
            }
            texte += "\n";
        }
    }
    if (!texte.empty())
        texte.pop_back();
    return Chaine(texte.c_str());
}

} // namespace tx::documents

namespace {

// Without the window layer's dialogs: the application's message box, no warehouse dialog.
class DialoguesParDefaut : public tx::documents::RuptureStockDialogues {
public:
    bool Question(const Chaine& texte, const Chaine& details, bool, bool& caseCochee) override {
        // The box is reported unticked, so CheckRuptureStock never goes on to the warehouse dialog
        // with these defaults, and No is the preselected answer.
        caseCochee = false;
        return TaskMessageBox(nullptr, texte, kTaskYes | kTaskNo, &details, TaskIcon::Warning,
                              kTaskNo) == kResultYes;
    }
    bool DispoParDepot(const tx::documents::ListesDepots&) override { return false; }
};

} // namespace

bool CPiece::CheckRuptureStock(bool courante, bool negation, IProgressDlg* progress) {
    return CheckRuptureStock(courante, progress, [&](tx::documents::CRuptureStock& check) {
        if (courante) {
            check.AjoutePiece(*this, negation);
            return;
        }
        // Walks the table in the range and key the caller has set, and so moves its current
        // record; with `courante` the record stays where it is.
        for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
            check.AjoutePiece(*this, negation);
    });
}

bool CPiece::CheckRuptureStock(const std::vector<int32_t>& positions, IProgressDlg* progress) {
    return CheckRuptureStock(false, progress, [&](tx::documents::CRuptureStock& check) {
        // Follows the caller's order, and a document that can no longer be read is left out of the
        // check.
        for (const int32_t pos : positions)
            if (RePos(pos) >= 0)
                check.AjoutePiece(*this, false);
    });
}

bool CPiece::CheckRuptureStock(bool courante, IProgressDlg* progress,
                               const std::function<void(tx::documents::CRuptureStock&)>& ajoute) {
    using namespace tx::documents;
    CSociete societe;
    // With the company's control switched off, or its record unreadable, the operation goes on
    // without a question.
    if (societe.ReadSociete() < 0 || societe.Rec().ControleRuptureStock() == 0)
        return true;
    const bool parDepot = societe.Rec().DispoParDepot() != 0;
    CRuptureStock check(true, progress);
    const bool readLinks = MustReadLinks();
    SetReadLinks(false);
    ajoute(check);
    // Put back before the first return that follows, so the caller gets its table with the setting
    // it had.
    SetReadLinks(readLinks);
    if (check.Ruptures().empty())
        return true;
    ListesDepots listes;
    // The lists are filled only when the company works with availability by warehouse; otherwise
    // they stay empty.
    const Chaine details = check.Details(courante, parDepot ? &listes : nullptr);
    DialoguesParDefaut parDefaut;
    RuptureStockDialogues* dialogues = RuptureStockDialogues::Installes();
    if (dialogues == nullptr)
        dialogues = &parDefaut;
    bool caseCochee = false;
    if (!dialogues->Question(tx::core::ResourceText(tx::res::ids::kRuptureStockContinuer), details,
                             parDepot, caseCochee))
        return false;
    // Asked to adjust the quantities to the warehouses' stock: the operation goes on only
    // when that dialog is confirmed.
    if (caseCochee && listes.Utilisables())
        return dialogues->DispoParDepot(listes);
    return true;
}
