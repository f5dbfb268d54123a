// Item statistics and their side tables.
#include "tables/stats/CStatArt.h"

#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArt2.h"
#include "dossier/PieceKinds.h"
#include "tables/base/TextesCles.h"
#include "tables/stats/Inventaire.h"
#include "tables/stats/LecturePeriode.h"

namespace kinds = tx::documents;

namespace tx::stats {

namespace {

// Posts the movements of document lines and kit components into an item's year record, and repeats
// them in the records of its family, collection and generic item. OpenStat must come first: it
// positions the item's table and the side tables, and the MajStat methods refuse to post without
// an open item record. Mouvement and MouvementComp turn a line into a StatMouvement, settling its
// kind and sign, and PosteAvecCotes applies it to the item and then to each open side. The
// CalcStat methods go the other way and read the figures of a period, for one warehouse or added
// up over several.
constexpr StatRegles kReglesArticle{true, StatRegles::kArticle, false};

} // namespace

CStatArt::CStatArt(int table, bool tablesLiees, int placement)
    : CStatMouvements(table != 0 ? table : int(tx::rec::StatArt::kTable),
                      ItemSideLayout<tx::rec::StatArt>(), kReglesArticle, placement) {
    // The side tables exist only for a linked, non-temporary table other than StatArt2. Elsewhere
    // the three pointers stay null, and Cotes returns an empty list.
    if (table == tx::rec::StatArt2::kTable || !tablesLiees || placement < 0)
        return;
    m_collections = std::make_unique<CStatCollection>();
    m_masters = std::make_unique<CStatArtMaster>();
    m_familles = std::make_unique<CStatFamArt>();
}

CStatArt::~CStatArt() = default;

// The result speaks for the item's own record alone. A side whose record is not found has no
// position, and PosteAvecCotes passes over it.
bool CStatArt::OpenStat(const tx::rec::Article& article, std::string_view depot, int year,
                        bool create) {
    if (!CStatAnnee::OpenStat(TexteChampZ(article.Code()), depot, year, create))
        return false;
    const std::pair<CStatAnnee*, std::string_view> sides[] = {
        {m_familles.get(), TexteChampZ(article.CodeFam())},
        {m_collections.get(), TexteChampZ(article.CodeCollection())},
        // The generic-item code is read at its own width, never into the next field.
        {m_masters.get(), TexteChampZ(article.CodeArtMaster())},
    };
    for (auto [side, code] : sides) {
        if (side == nullptr)
            continue;
        // Closing matters: a side left on the previous item's record would receive this item's
        // figures.
        if (code.empty())
            side->CloseStat();
        else
            side->OpenStat(code, depot, year, create);
    }
    return true;
}

// Lists the side tables that exist, so that the callers need no null tests. The pointers stay
// owned by this object.
std::vector<CStatMouvements*> CStatArt::Cotes() const {
    std::vector<CStatMouvements*> cotes;
    for (CStatMouvements* side : {static_cast<CStatMouvements*>(m_familles.get()),
                                  static_cast<CStatMouvements*>(m_collections.get()),
                                  static_cast<CStatMouvements*>(m_masters.get())})
        if (side != nullptr)
            cotes.push_back(side);
    return cotes;
}

// The sides switch together with the item's table; EcritDifferees must follow, or the records kept
// in memory are not written.
void CStatArt::DiffereEcritures() {
    CStatAnnee::DiffereEcritures();
    for (CStatAnnee* side : Cotes())
        side->DiffereEcritures();
}

void CStatArt::StockSeul() {
    CStatMouvements::StockSeul();
    for (CStatMouvements* side : Cotes())
        side->StockSeul();
}

bool CStatArt::EcritDifferees() {
    bool ok = CStatAnnee::EcritDifferees();
    // The call stands before `&& ok` so that each side writes its records even after an earlier
    // one failed.
    for (CStatAnnee* side : Cotes())
        ok = side->EcritDifferees() && ok;
    return ok;
}

// Only the receiving half of a transfer goes to the destination warehouse; the issuing half and
// the other kinds of document use the line's own.
std::string DepotPoste(const tx::rec::Ligne& ligne, bool reception) {
    return std::string(TexteChampZ(ligne.TypePiece() == kinds::kTransfert && reception
                                       ? ligne.CodeDepotDestination()
                                       : ligne.CodeDepot()));
}

StatMouvement CStatArt::Mouvement(const tx::rec::Ligne& ligne, const tx::rec::Article& article,
                                  const PostageLigne& p, std::string_view depot) {
    StatMouvement m;
    m.kind = ligne.TypePiece();
    m.quantite = p.quantite;
    m.valeur = p.valeur;
    if (m.kind == kinds::kOrdreFabrication) {
        // A plain item consumed by a manufacturing order goes out; a manufactured one comes in.
        if (article.TypeArticle() == 0) {
            // The sign turns with the kind: a consumed quantity of -3 becomes an exit of 3, and
            // its value follows.
            m.kind = kinds::kSortieStock;
            m.quantite = -m.quantite;
            m.valeur = -m.valeur;
        } else {
            m.kind = kinds::kEntreeStock;
        }
    } else if (m.kind == kinds::kTransfert) {
        // A transfer is posted in two calls, told apart by `reception`, and neither changes the
        // sign here.
        m.kind = p.reception ? kinds::kEntreeStock : kinds::kSortieStock;
    }
    m.dateLigne = ligne.DateLigne();
    m.dateMouvement = ligne.DateLivraison();
    m.quantiteBase = ligne.QuantiteBase();
    m.netHT = ligne.NetHTApresRemises();
    m.netTTC = ligne.NetTTCApresRemises();
    m.marge = p.marge;
    m.avecMontants = p.avecMontants;
    m.articleStocke = article.bNonStocke() == 0;
    m.familleStocke = p.familleStocke;
    // Tested for the warehouse being posted, which for the receiving half of a transfer is the
    // destination.
    m.apresInventaire = IsDateApresInventaire(m_inventaires, TexteChampZ(article.Code()), depot,
                                              m.dateLigne, m.dateMouvement);
    return m;
}

bool CStatArt::MajStatLigne(const tx::rec::Ligne& ligne, const tx::rec::Article& article,
                            const PostageLigne& p, bool add) {
    if (Position() < 0)
        return false;
    // The warehouse string is a temporary that lives to the end of this statement, long enough for
    // the view Mouvement takes of it.
    return PosteAvecCotes(Mouvement(ligne, article, p, DepotPoste(ligne, p.reception)), add);
}

bool CStatArt::PosteAvecCotes(const StatMouvement& m, bool add) {
    // The item's record decides: when it refuses the movement, the sides are not touched, so they
    // do not count something the item lacks.
    if (!Poste(m, add))
        return false;
    for (CStatMouvements* side : Cotes())
        if (side->Position() >= 0)
            side->Poste(m, add);
    return true;
}

// A component moves the stock on its own only for stock entries and exits (and manufacturing
// orders, read as exits); orders, deliveries and sales go through it only when its kit is sold
// in its components' place. Entries and exits into the movement date's month test the last
// inventory against the component's line date alone.
std::optional<StatMouvement> CStatArt::MouvementComp(const tx::rec::LigneComp& comp,
                                                     const tx::rec::Article& article,
                                                     double quantite, double valeur, int typeKit) {
    StatMouvement m;
    m.kind = comp.TypePiece();
    m.quantite = quantite;
    m.valeur = valeur;
    m.dateLigne = comp.DateLigne();
    m.dateMouvement = comp.DateLivraison();
    m.netHT = comp.NetHTApresRemises();
    m.netTTC = comp.NetTTCApresRemises();
    m.marge = comp.Marge();
    m.avecMontants = true;
    const std::string_view code = TexteChampZ(article.Code());
    const std::string_view depot = TexteChampZ(comp.CodeDepot());
    auto apres = [&](const EDate& mouvement) {
        return IsDateApresInventaire(m_inventaires, code, depot, m.dateLigne, mouvement);
    };
    // These two kit types let orders, deliveries and sales through below; for other types those
    // cases return no movement.
    const bool kit = typeKit == 2 || typeKit == 3;
    // Rewritten before the switch, so it is handled as a stock exit: a quantity of -4 arrives
    // there as an exit of 4.
    if (m.kind == kinds::kOrdreFabrication) {
        m.kind = kinds::kSortieStock;
        m.quantite = -m.quantite;
        m.valeur = -m.valeur;
    }
    switch (m.kind) {
    case kinds::kEntreeStock:
        // A manufactured kit's components come in; any other kit's go back out, negated (the
        // value with its quantity, so that the exit pair stays one valued movement).
        m.apresInventaire = apres(EDate());
        // An entry of 2 becomes an exit of -2. It returns from this case, so the stocked-item test
        // of the exit case does not apply to it.
        if (typeKit != 1) {
            m.kind = kinds::kSortieStock;
            m.quantite = -m.quantite;
            m.valeur = -m.valeur;
        }
        return m;
    case kinds::kCommandeClient:
        if (!kit)
            return std::nullopt;
        return m;
    case kinds::kBonLivraison:
    case kinds::kFacture:
    case kinds::kTicket:
        if (!kit)
            return std::nullopt;
        // Sales pass their movement date to the inventory test, where entries and exits pass an
        // empty date.
        m.apresInventaire = apres(m.dateMouvement);
        return m;
    case kinds::kSortieStock:
        // An item that is not stocked never counts as after the inventory here.
        m.apresInventaire = apres(EDate()) && article.bNonStocke() == 0;
        return m;
    default:
        return std::nullopt;
    }
}

bool CStatArt::MajStatLigneComp(const tx::rec::LigneComp& comp, const tx::rec::Article& article,
                                double quantite, double valeur, int typeKit, bool add) {
    if (Position() < 0)
        return false;
    const std::optional<StatMouvement> m = MouvementComp(comp, article, quantite, valeur, typeKit);
    // No movement to post is a success, not an error; false comes only from a missing item record
    // or a refused posting.
    return !m || PosteAvecCotes(*m, add);
}

const ZoneCalculee& CStatArt::Zone() {
    static constexpr ZoneCalculee zone = ZoneDe<tx::rec::StatArt>();
    return zone;
}

int CStatArt::CalcStat(const tx::rec::Article& article, std::string_view depot, const EDate& debut,
                       const EDate& fin) {
    return LitPeriode(*this, Zone(), TexteChampZ(article.Code()), depot, debut, fin,
                      {article.PxRevient(), article.PUMP()}, {});
}

int CStatArt::CalcStatCumul(const tx::rec::Article& article, const EDate& debut, const EDate& fin) {
    // Each warehouse is read by CalcStat on the table object handed to the second function, and
    // AddCumuls adds another object's figures into this one.
    return LitPeriodeDepots(
        *this,
        [this]() -> CStatAnnee& {
            // The clone is made at the first need and kept for later calls.
            if (!m_clone)
                m_clone = Clone();
            return *m_clone;
        },
        [&](CStatAnnee& t, std::string_view depot) {
            // The cast holds because the tables supplied here are this object and its clone.
            return static_cast<CStatArt&>(t).CalcStat(article, depot, debut, fin);
        },
        [this](unsigned char* autre) { AddCumuls(autre); });
}

} // namespace tx::stats
