// Items: defaults, computed fields, writes with their side records, the delete check and the
// satellite cascade.
#include "tables/items/CArticle.h"

#include "core/AppServices.h"
#include "core/FormulaParser.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleCounter.h"
#include "tables/items/ArticleLiens.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CComposant.h"
#include "tables/items/CDescArt.h"
#include "tables/items/EcoMobilier.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

using tx::core::ResourceText;
namespace ids = tx::res::ids;

// Computes, writes, checks and deletes items. At the centre is CalcExtensions, which works in the
// record buffer in a fixed order: due future prices, family defaults and prices, formula quantity,
// stock figures, then eco-tax, as later steps read what earlier ones left. Insert and Update copy
// the computed stock to a stored field before writing. Insertion and deletion handle their side
// records in the same transaction. Families and eco-tax scales already read are remembered between
// items, and GetFirst and GetLast forget them. Callers that need stored fields alone set
// bSuspendCalc.
EDate Aujourdhui() {
    EDate today;
    today.Today();
    return today;
}

double ArrondiPrix(double value, int decimals) {
    RoundDecimals(value, decimals);
    return value;
}

} // namespace

CArticle::CArticle()
    : GDataTable(tx::rec::Article::kTable), m_famillesLues(tx::rec::Famille::kTable),
      m_ecoLues(tx::rec::EcoMobilier::kTable) {
    CreeCalculPrix();
}

CArticle::~CArticle() = default;

void CArticle::CreeCalculPrix() {
    if (m_calcul == nullptr)
        m_calcul = std::make_unique<CCalculPrix>();
    // The cost operators are copied when binding: bound again before each use.
    m_calcul->AttacherArticle(GetBuffer());
}

void CArticle::InitBuffer() {
    GDataTable::InitBuffer();
    const ArticleSociete& societe = ArticleSociete::Get();
    tx::rec::Article a = Rec();
    for (int n = 0; n < 5; ++n) {
        // A company rounding of 0 means none was set, and the calculation flag is used in its
        // place.
        a.SetArrondi(n, societe.arrondiDefaut != 0 ? societe.arrondiDefaut
                                                   : societe.calculTTCAchatCoef);
        a.SetCoeff(n, societe.coeff[size_t(n)]);
        a.SetCodeTVA(n, societe.codeTva[size_t(n)]);
    }
    a.SetbCalculTTCAchatCoef(societe.calculTTCAchatCoef);
    // Bought at the rate of its first sale price unless told otherwise.
    a.SetTVAAchat(a.CodeTVA(0));
    a.SetOperande(0, 1.0);
    for (int k = 0; k < 6; ++k)
        a.SetOperateur(k, k % 2 == 0 ? 2 : 0);
    for (int i = 0; i < 3; ++i)
        a.SetOption(i, 1);
    a.SetStatut(1);
    a.SetColisage(1.0f);
    a.SetFormuleQte("1");
    for (int k = 0; k < 10; ++k) {
        a.SetTexteA(k, societe.texteA.c_str());
        a.SetTexteB(k, societe.texteB.c_str());
    }
    for (int i = 0; i < 4; ++i)
        a.SetTexte(i, societe.texte[size_t(i)].c_str());
    a.SetOption5(societe.option5);
}

// Starting a walk from either end drops the families and eco-tax scales remembered so far, so that
// changes made to them since the last walk are seen.
int32_t CArticle::GetFirst() {
    m_famillesLues.Vider();
    m_ecoLues.Vider();
    return GDataTable::GetFirst();
}

int32_t CArticle::GetLast() {
    m_famillesLues.Vider();
    m_ecoLues.Vider();
    return GDataTable::GetLast();
}

// An empty code is refused without reading. A code longer than the field is cut so that the key
// keeps its final null.
int32_t CArticle::GetEqualCode(std::string_view code) {
    if (code.empty())
        return -1;
    char key[tx::rec::Article::kCodeWidth] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    return GetEqual(0, key, sizeof key);
}

// Brings future prices into force from their date on, in the buffer. The pending date is moved to
// the applied one, so that a second pass does nothing. A new purchase or sale price of 0 means no
// change: with new sale prices of 12 and 0, the first is replaced along with its coefficient and
// the second keeps both. The cost price and VAT codes are taken over as they are.
void CArticle::AppliqueNouveauxPrix() {
    tx::rec::Article a = Rec();
    EDate date = a.DateNouveauxPrix(), today = Aujourdhui();
    if (!bAppliquerNouveauxPrix || !date.IsValid() || date > today)
        return;
    a.SetDateNouveauxPrixAppliques(date);
    a.SetDateNouveauxPrix(EDate());
    a.SetDateApplicationPrix(today);
    if (a.NouveauPrixAchat() != 0)
        a.SetPxAchat(a.NouveauPrixAchat());
    a.SetPxRevient(a.NouveauPrixRevient());
    for (int n = 0; n < 5; ++n) {
        if (a.NouveauPxVenteHT(n) != 0) {
            a.SetPxVenteHT(n, a.NouveauPxVenteHT(n));
            a.SetCoeff(n, a.NouveauCoeff(n));
        }
        a.SetCodeTVA(n, a.NouveauCodeTVA(n));
    }
}

// Replaces the company rounding set by CalcExtensions with the family's, where a rounding of 0
// falls back on the item's flag. It also leaves m_famille on this item's family, which
// CoutDernierAchat consults later; that method compares the codes because this one does not run
// when prices are not computed.
bool CArticle::ChargeDefautsFamille() {
    tx::rec::Article a = Rec();
    if (a.CodeFam().empty())
        return false;
    std::string key = KeyText(a.CodeFam(), 9);
    if (!m_famillesLues.Lire(m_famille, key.data(), 9))
        return false;
    tx::rec::Famille f = m_famille.Rec();
    a.SetCalculTPF(f.CalculTPF());
    for (int n = 0; n < 5; ++n)
        a.SetArrondi(n, f.Arrondi(n) != 0 ? f.Arrondi(n) : a.bCalculTTCAchatCoef());
    return true;
}

void CArticle::CalcEtapesPrix() {
    tx::rec::Article a = Rec();
    const ArticleSociete& societe = ArticleSociete::Get();
    // The family comes first because it sets the rounding of the prices, and the calculator is
    // bound again before it is used on this buffer.
    ChargeDefautsFamille();
    CreeCalculPrix();
    for (bool nouveau : {false, true}) {
        m_calcul->CalcPrixRevient(nouveau);
        m_calcul->CalcPrixAchatTTC(nouveau);
    }
    for (int n = 0; n < 5; ++n) {
        m_calcul->CalcPrixVente(n, false, false, 0);
        m_calcul->CalcPrixVente(n, false, true, 0);
    }
    // The charges are what the cost adds to the purchase price: a cost of 11.50 for a price of 10
    // gives 1.50. A cost of 0 leaves the field as it was.
    if (a.PxRevient() != 0)
        a.SetFraisApproche(a.PxRevient() - a.PxAchat());
    static const uint32_t kUnites[] = {ids::kGramme, ids::kKilogramme, ids::kTonne,
                                       ids::kMilligramme};
    // A unit beyond the four known ones is shown as grams instead of reading past the table.
    a.SetLibUnitePoids(
        ResourceText(a.UnitePoids() <= 3 ? kUnites[a.UnitePoids()] : ids::kGramme).c_str());
    for (int n = 0; n < 5; ++n) {
        // The codes index the company's rates. One above 9 is not looked up, and the rate already
        // in the buffer stays.
        if (a.CodeTVA(n) <= 9)
            a.SetTauxTVA(n, societe.tauxTva[a.CodeTVA(n)]);
        if (a.NouveauCodeTVA(n) <= 9)
            a.SetTauxNouveauCodeTVA(n, societe.tauxTva[a.NouveauCodeTVA(n)]);
    }
    if (a.CodeTPF() <= 9)
        a.SetTauxTPF(societe.tauxTpf[a.CodeTPF()]);
    // An item with no purchase price recorded yet takes its cost price. This must precede
    // CalcPUMP, which uses the field for families costed at the last purchase.
    if (a.DernierPxAchat() == 0)
        a.SetDernierPxAchat(a.PxRevient());
}

// The item's three dimensions are variables 1 to 3 of its formula. A result that is infinite or
// not a number, as a division by 0 can give, is stored as 0.
void CArticle::CalcQteFormule() {
    tx::rec::Article a = Rec();
    CFormulaParser parser;
    parser.SetVariable(1, a.Dim1());
    parser.SetVariable(2, a.Dim2());
    parser.SetVariable(3, a.Dim3());
    int errorPos = 0;
    Chaine errorText;
    double value = parser.Calculate(Chaine(std::string(a.FormuleQte()).c_str()), 0, errorPos,
                                    errorText, false);
    a.SetQteFormule(std::isfinite(value) ? ArrondiPrix(value, AppContext::Get().precisions.formules)
                                         : 0);
}

// An amount set on the item wins over the scale, and a code without a scale gives 0. A scale by
// weight is multiplied by the net weight in kilograms: 0.50 with 2500 g gives 1.25. The item is a
// parameter because CalcEcoMobilier also asks for components.
double CArticle::MontantEco(const tx::rec::Article& article) {
    if (article.MontantEcoMobilier() != 0)
        return article.MontantEcoMobilier();
    if (!m_eco)
        m_eco = std::make_unique<CEcoMobilier>();
    int16_t code = article.CodeEcoMobilier();
    if (!m_ecoLues.Lire(*m_eco, &code, 2))
        return 0;
    tx::rec::EcoMobilier bareme = m_eco->Rec();
    double montant = bareme.MontantBareme();
    if (bareme.bBaremeAuPoids() != 0)
        montant = ArrondiPrix(
            montant * CCalculPrix::ConvertirPoidsKg(article.PoidsNet(), article.UnitePoids()),
            AppContext::Get().precisions.poids);
    return montant;
}

void CArticle::CalcEcoMobilier() {
    tx::rec::Article a = Rec();
    const Precisions& decimales = AppContext::Get().precisions;
    double montant = 0;
    if (a.MontantEcoMobilier() != 0) {
        montant = a.MontantEcoMobilier();
    } else {
        montant = MontantEco(a);
        if (a.TypeArticle() != 0) {
            double somme = 0;
            // Plain tables rather than CArticle, so that reading a component does not compute its
            // prices and stock.
            GDataTable composants(tx::rec::Composant::kTable), articles(tx::rec::Article::kTable);
            SetRangeCode(composants, 0, a.Code(), 17);
            for (int32_t pos = composants.GetFirst(); pos >= 0; pos = composants.GetNext()) {
                std::string key =
                    KeyText(tx::rec::Composant(composants.GetBuffer()).CodeArticle(), 17);
                if (articles.GetEqual(0, key.data(), 17) >= 0)
                    somme += MontantEco(tx::rec::Article(articles.GetBuffer()));
            }
            // The components' total replaces the item's own amount; when it is 0 the item's own
            // amount stands.
            if (somme != 0)
                montant = ArrondiPrix(somme, decimales.poids);
        }
    }
    a.SetEcoMobilier(ArrondiPrix(montant, decimales.montant));
    const ArticleSociete& societe = ArticleSociete::Get();
    // VAT is applied to the amount before its last rounding, so that two roundings do not add up.
    // At a rate of 20, an amount of 1.25 gives 1.50.
    for (int n = 0; n < 5; ++n)
        if (a.CodeTVA(n) <= 9)
            a.SetEcoMobilierTTC(n, ArrondiPrix((societe.tauxTva[a.CodeTVA(n)] / 100 + 1) * montant,
                                               decimales.montant));
}

// Converts prices already computed, so it comes after CalcExtensions. A rate of 0 leaves the
// currency fields as they are. Each price is rounded on its own, so converted amounts may not add
// up to the last decimal.
void CArticle::CalcPrixDevise(double taux) {
    if (taux == 0)
        return;
    tx::rec::Article a = Rec();
    int d = AppContext::Get().precisions.prix;
    auto conv = [&](double v) { return ArrondiPrix(v * taux, d); };
    a.SetFraisApprocheDevise(conv(a.FraisApproche()));
    a.SetPxAchatDevise(conv(a.PxAchat()));
    a.SetPxAchatTTCDevise(conv(a.PxAchatTTC()));
    a.SetPxRevientDevise(conv(a.PxRevient()));
    a.SetPxRevientTTCDevise(conv(a.PxRevientTTC()));
    a.SetPUMPDevise(conv(a.PUMP()));
    for (int n = 0; n < 5; ++n) {
        a.SetPxVenteHTDevise(n, conv(a.PxVenteHT(n)));
        a.SetPxVenteTTCDevise(n, conv(a.PxVenteTTC(n)));
    }
    a.SetDernierPxAchatDevise(conv(a.DernierPxAchat()));
}

// Counts the calls to CalcExtensions, including those that bSuspendCalc cuts short. The reference
// lets a caller set the count as well as read it.
long& ArticleCalcExtCount() {
    static long count = 0;
    return count;
}

void CArticle::CalcExtensions() {
    ++ArticleCalcExtCount();
    if (bSuspendCalc)
        return;
    CreeCalculPrix();
    tx::rec::Article a = Rec();
    a.SetValeurFixe1(4);
    a.SetValeurFixe2(4);
    a.SetValeurFixe3(5);
    a.SetValeurFixe4(10);
    a.SetValeurFixe5(0);
    a.SetValeurFixe6(2);
    const ArticleSociete& societe = ArticleSociete::Get();
    // A first value for the rounding, which the family may replace in CalcEtapesPrix; it stands
    // when prices are not computed.
    for (int n = 0; n < 5; ++n)
        a.SetArrondi(n,
                     societe.arrondiDefaut != 0 ? societe.arrondiDefaut : a.bCalculTTCAchatCoef());
    // Due prices are applied before the price steps, so that costs, sale prices and prices
    // including VAT follow from the new ones on the same read.
    AppliqueNouveauxPrix();
    a.SetbActif(Actif(a.Statut()));
    a.SetbStatut2(a.Statut() == 2);
    a.SetLibTypeArticle(ResourceText(a.TypeArticle() == 1   ? ids::kTypeCompose
                                     : a.TypeArticle() == 2 ? ids::kTypeForfait
                                                            : ids::kTypeSimple)
                            .c_str());
    if (a.bNonStocke() == 0)
        a.SetOption4(0);
    if (!bSansCalculPrix)
        CalcEtapesPrix();
    CalcQteFormule();
    // Must follow the prices: the average cost can fall back on the cost price or the last
    // purchase price.
    CalcFiguresStock();
    // These two types hold no stock. The fields are cleared after CalcFiguresStock, which would
    // fill them again from the counters; the average cost it computed is kept.
    if (a.TypeArticle() == 2 || a.TypeArticle() == 3) {
        a.SetStockReel(0);
        a.SetValStockReel(0);
        a.SetStockVirtuel(0);
        a.SetValStockVirtuel(0);
        if (societe.MultiDepot()) {
            for (int k = 0; k < 5; ++k) {
                a.SetStockReelDepot(k, 0);
                a.SetValStockDepot(k, 0);
                a.SetStockVirtuelDepot(k, 0);
                a.SetValStockVirtuelDepot(k, 0);
            }
        }
    }
    if (bCalcEco)
        CalcEcoMobilier();
}

// Copies the item's minimum, maximum and multiple to the replenishment record of the default
// warehouse.
bool CArticle::EcritReappro() {
    tx::rec::Article a = Rec();
    CArtReappro reappro;
    return reappro.SetReappro(a.Code(), ArticleSociete::Get().depotDefaut.c_str(), a.StockMaxi(),
                              a.StockMini(), a.MultipleReappro(), false);
}

int32_t CArticle::Insert() {
    tx::rec::Article a = Rec();
    a.SetDateCreation(Aujourdhui());
    a.SetQteStock(a.StockReel());
    TableTransaction transaction(*this);
    int32_t pos = transaction.Started() ? GDataTable::Insert() : -1;
    bool ok = pos >= 0;
    // The opening stock is posted after the item exists, and within its transaction: if the entry
    // fails, the item is not kept either. Without a registered ArticleLiens no entry is made and
    // the insertion goes on.
    if (ok && bSansCalculPrix && a.QteStockInitial() > 0) {
        if (ArticleLiens* liens = ArticleLiens::Get())
            ok = liens->EntreeStock(a.Code(), a.QteStockInitial(), Aujourdhui());
    }
    ok = ok && EcritReappro();
    return transaction.Finish(ok) ? pos : -1;
}

// Stores the stock just computed. CalcReapproDefaut reads this stored copy in multi-warehouse
// mode.
int32_t CArticle::Update(int32_t pos) {
    Rec().SetQteStock(Rec().StockReel());
    return GDataTable::Update(pos);
}

// Makes the same stock copy as Update before comparing, so that the bytes compared are those a
// write would store. The buffer is therefore changed by the question. A saved image of another
// size counts as a change.
bool CArticle::ChangeDepuis(const std::vector<unsigned char>& lu) {
    Rec().SetQteStock(Rec().StockReel());
    return lu.size() != size_t(GetSizeBuffer()) ||
           std::memcmp(GetBuffer(), lu.data(), lu.size()) != 0;
}

// Stops at the first failure and undoes nothing itself: DeleteOne calls it inside a transaction
// and cancels the whole on false.
bool CArticle::SupprimeSatellites(const std::string& code) {
    const ArticleSociete& societe = ArticleSociete::Get();
    bool ok = true;
    // Inventory records are ranged by warehouse before item, so each warehouse is searched in
    // turn; the entry at index 0 is left out.
    for (size_t i = 1; ok && i < societe.depots.size(); ++i) {
        CArtInventaire inventaires;
        inventaires.SetRangeDepotArticle(societe.depots[i].c_str(), code);
        ok = inventaires.DeleteLoop();
    }
    CComposant composants;
    composants.SetRangeArticle(code);
    CArtLie lies;
    lies.SetRangeArticle(code);
    CArtFourn fournisseurs;
    fournisseurs.SetRangeArticle(code);
    ok = ok && composants.DeleteLoop() && lies.DeleteLoop() && fournisseurs.DeleteLoop();
    if (ok) {
        if (ArticleLiens* liens = ArticleLiens::Get())
            ok = liens->SupprimeSatellites(code);
    }
    CDescArt descriptions;
    ok = ok && descriptions.Supprime(0, code) && descriptions.Supprime(2, code);
    CArtReappro reappro;
    reappro.SetRangeArticle(code);
    return ok && reappro.DeleteLoop();
}

// The side records go first and the item last, under a code copied beforehand. A position that
// cannot be read is left to the base class, without touching side records.
bool CArticle::DeleteOne(int32_t pos) {
    if (pos < 0)
        pos = GetCurrent();
    if (pos < 0 || RePos(pos) < 0)
        return GDataTable::DeleteOne(pos);
    int32_t current = GetCurrent();
    std::string code(Rec().Code());
    TableTransaction transaction(*this);
    bool ok = transaction.Started() && SupprimeSatellites(code) && GDataTable::DeleteOne(current);
    return transaction.Finish(ok);
}

// Looks first for a kit that uses the item, then for movements, and gives the first reason found.
// With `signaler` and a parent window, the reason is shown in a box or, when `boite` is false,
// added to m_messages for CanDeleteRecord.
bool CArticle::IsSupprimable(CWnd* parent, bool signaler, bool boite) {
    std::string code(Rec().Code());
    Chaine message;
    bool refuse = false;
    CComposant kits;
    kits.SetRangeComposant(code);
    if (kits.GetFirst() >= 0) {
        refuse = true;
        message.FormatRes(ids::kArticleComposant, code.c_str(),
                          std::string(kits.Rec().CodeArticleCompose()).c_str());
    } else if (ArticleLiens* liens = ArticleLiens::Get(); liens && liens->IsMouvemente(code)) {
        refuse = true;
        message.FormatRes(ids::kArticleMouvemente, code.c_str());
    }
    if (!refuse)
        return true;
    if (signaler && parent != nullptr) {
        if (boite)
            TaskMessageBox(parent, ResourceText(ids::kSuppressionImpossible), kTaskOk, &message,
                           TaskIcon::Error, 0);
        else
            m_messages += message + "\n";
    }
    return false;
}

bool CArticle::CanDeleteRecord(CWnd* parent, Chaine* reason) {
    if (reason == nullptr)
        return IsSupprimable(parent, true, true);
    m_messages.Empty();
    if (IsSupprimable(parent, true, false))
        return true;
    *reason = m_messages;
    // One refusal a line, without the last line's end.
    if (reason->GetLength() > 0 && (*reason)[reason->GetLength() - 1] == '\n')
        *reason = Chaine(reason->c_str(), reason->GetLength() - 1);
    m_messages.Empty();
    return false;
}

// With `avecForfaits`, types 2 and 3 count as well, the same ones whose stock CalcExtensions sets
// to 0.
bool CArticle::IsNonStocke(const tx::rec::Article& a, bool avecForfaits) {
    return a.bNonStocke() != 0 || (avecForfaits && (a.TypeArticle() == 2 || a.TypeArticle() == 3));
}

bool CArticle::IsArticleGamme() const {
    tx::rec::Article a = Rec();
    return !a.Gamme1().empty() || !a.Gamme2().empty() || !a.Gamme3().empty() ||
           !a.CodeArtMaster().empty();
}

// Moves this object to the item asked for, so a record being edited in its buffer would be lost.
bool CArticle::HasComposants(std::string_view code) {
    std::string key = KeyText(code, 17);
    if (GetEqual(0, key.data(), 17) < 0)
        return false;
    CComposant composants;
    composants.SetRangeArticle(code);
    return composants.GetFirst() >= 0;
}

// Clears the counters and the traces of the last documents in the buffer alone; derived stock
// figures remain until CalcExtensions runs again.
void CArticle::RazStocks() {
    tx::rec::Article a = Rec();
    a.SetQteEntrees(0);
    a.SetValEntrees(0);
    a.SetQteSorties(0);
    a.SetValSorties(0);
    a.SetQteCdeClient(0);
    a.SetValCdeClient(0);
    a.SetQteCdeFourn(0);
    a.SetValCdeFourn(0);
    a.SetQteVentesTickets(0);
    a.SetValVentesTickets(0);
    a.SetQteInventaire(0);
    a.SetValInventaire(0);
    a.SetDateInventaire(EDate());
    a.SetPrefixeInventaire("");
    a.SetNumeroInventaire(0);
    a.SetDateDerniereFacture(EDate());
    a.SetPrefixeDerniereFacture("");
    a.SetNumeroDerniereFacture(0);
    a.SetDateDernierTicket(EDate());
    a.SetPrefixeDernierTicket("");
    a.SetNumeroDernierTicket(0);
    a.SetDateDernierAchat(EDate());
    a.SetPrefixeDernierAchat("");
    a.SetNumeroDernierAchat(0);
    a.SetDernierPxAchat(0);
    a.SetQteDernierAchat(0);
    for (int k = 0; k < 5; ++k) {
        unsigned char* block = GetBuffer() + tx::rec::Article::kStockDepotCodeOffset +
                               tx::rec::Article::kStockDepotCodeStride * unsigned(k);
        // The whole block goes, warehouse code included. CalcStocks stops at the first empty code,
        // so it then finds no warehouse to compute.
        std::memset(block, 0, tx::rec::Article::kStockDepotCodeStride);
    }
}

void CArticle::SetRangeBornes(int key, const char* low, const char* high) {
    if (low == nullptr && high == nullptr) {
        SetKeyRange(key, nullptr, 0, nullptr, 0);
        return;
    }
    InitSegment(key, 0, low, high);
    ApplySegments();
}

// Reads the first and last records of a key and copies the key's field from each. `field` can be
// set once because both reads fill the same buffer. `key` must be 0, 1 or 2, the entries of the
// offset table, and `width` the size of both arrays. An empty table gives two empty texts. The
// current key and record are changed.
void CArticle::Bornes(int key, int width, char* first, char* last) {
    SetCurKey(key);
    static const uint32_t kOffsets[] = {tx::rec::Article::kCodeOffset,
                                        tx::rec::Article::kDesignationOffset,
                                        tx::rec::Article::kCodeFamOffset};
    const char* field = reinterpret_cast<const char*>(GetBuffer()) + kOffsets[key];
    std::memset(first, 0, size_t(width));
    std::memset(last, 0, size_t(width));
    if (GetFirst() >= 0)
        std::memcpy(first, field, size_t(width));
    if (GetLast() >= 0)
        std::memcpy(last, field, size_t(width));
}

void CArticle::GetBornesCode(char first[17], char last[17]) {
    Bornes(0, 17, first, last);
}

void CArticle::GetBornesDesignation(char first[81], char last[81]) {
    Bornes(1, 81, first, last);
}

void CArticle::GetBornesFamille(char first[9], char last[9]) {
    Bornes(2, 9, first, last);
}
