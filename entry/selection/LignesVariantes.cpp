/*
 * Builds raw line records for the variants of a master item, lets single values in them be read
 * and changed by byte offset, and gathers the finished lines. Charge comes first: it gives each
 * admitted variant one record per entry of m_depots, and the two indexes used afterwards point
 * into that table. An edit is SetValeur or SetTexte followed by RecalcLigne, which reworks a copy
 * of the stored record and writes it back. Resultat leaves the stored records unchanged. The
 * document copy in m_piece decides the kind, and with it the filter, starting values and
 * calculations.
 */
#include "entry/selection/LignesVariantes.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/company/PieceKey.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"

#include <algorithm>
#include <charconv>
#include <cstring>

using tx::rec::Ligne;
using tx::rec::Piece;
namespace doc = tx::documents;

namespace {
constexpr int kNonFacturable = 0, kActif = 1, kEnSommeil = 2;
constexpr int kArticleForfait = 2;
// GetFieldName writes this between name and index, and FindVariable and GetDepotIndex cut at it,
// so the three must share the same text.
constexpr std::string_view kSeparateur = "###";

// Where each edited value lies in a line record.
struct PlaceVariable {
    uint32_t variable;
    uint32_t offset;
    uint32_t width; // texts only
};
constexpr PlaceVariable kPlaces[] = {
    {EDataTreeCursorLigne::kQuantite, Ligne::kQuantiteOffset, 0},
    {EDataTreeCursorLigne::kPrixHT, Ligne::kPrixUnitaireHTOffset, 0},
    {EDataTreeCursorLigne::kPrixTTC, Ligne::kPrixUnitaireTTCOffset, 0},
    {EDataTreeCursorLigne::kTauxRemise, Ligne::kTauxRemiseOffset, 0},
    {EDataTreeCursorLigne::kPrixNetHT, Ligne::kPrixNetHTOffset, 0},
    {EDataTreeCursorLigne::kPrixNetTTC, Ligne::kPrixNetTTCOffset, 0},
    {EDataTreeCursorLigne::kCodeTVA, Ligne::kCodeTVAOffset, 0},
    {EDataTreeCursorLigne::kPrixRevient, Ligne::kPrixRevientOffset, 0},
    {EDataTreeCursorLigne::kTexte, Ligne::kLibelleMouvementOffset, Ligne::kLibelleMouvementWidth},
    {EDataTreeCursorLigne::kStockTheorique, Ligne::kStockTheoriqueOffset, 0},
    {EDataTreeCursorLigne::kEcartInventaire, Ligne::kEcartInventaireOffset, 0},
    {EDataTreeCursorLigne::kFraisApproche, Ligne::kFraisApprocheOffset, 0},
    {EDataTreeCursorLigne::kPrixAchat, Ligne::kPrixAchatOffset, 0},
    // Forty-one bytes that follow the supplier reference.
    {EDataTreeCursorLigne::kTexteCourt,
     Ligne::kReferenceFournisseurOffset + Ligne::kReferenceFournisseurWidth, 41},
};

// An identifier missing from the table gets the first row, the quantity, so the returned reference
// is valid for any input.
const PlaceVariable& Place(uint32_t variable) {
    for (const PlaceVariable& place : kPlaces)
        if (place.variable == variable)
            return place;
    return kPlaces[0];
}

// The line table's field stored where `variable` lies; null when the dictionary has none there.
const DVariable* ChampLigne(uint32_t variable) {
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    const auto* table = dico != nullptr ? dico->GetTable(Ligne::kTable) : nullptr;
    if (table == nullptr)
        return nullptr;
    const uint32_t offset = Place(variable).offset;
    for (const auto& field : table->GetVariables())
        if (field->GetOffset() == offset)
            return field.get();
    return nullptr;
}

bool IsComptage(int kind) {
    return kind == doc::kInventaire;
}
bool IsPieceStockVariantes(int kind) {
    return kind == doc::kInventaire || kind == doc::kEntreeStock || kind == doc::kSortieStock;
}
} // namespace

const std::array<uint32_t, 14>& EDataTreeCursorLigne::Variables() {
    // Built once, on the first call. The loop copies the first fourteen rows of kPlaces, so that
    // table must keep at least that many, and its row order is the order callers see.
    static const std::array<uint32_t, 14> variables = [] {
        std::array<uint32_t, 14> list{};
        for (size_t i = 0; i < list.size(); ++i)
            list[i] = kPlaces[i].variable;
        return list;
    }();
    return variables;
}

EDataTreeCursorLigne::EDataTreeCursorLigne(const unsigned char* document,
                                           std::vector<std::string> depots)
    : m_depots(std::move(depots)) {
    // Sized from CPiece and zeroed, so a null document leaves a blank record that can still be
    // read; a given one must hold at least that many bytes.
    m_piece.assign(size_t(CPiece().GetSizeBuffer()), 0);
    if (document != nullptr)
        std::memcpy(m_piece.data(), document, m_piece.size());
    CSociete societe;
    // When the company record cannot be read both options stay false, and stock documents admit
    // neither dormant nor non-billable items.
    if (societe.ReadSociete() >= 0) {
        m_stockAvecSommeil = societe.Rec().StockAvecSommeil() != 0;
        m_stockAvecNonFacturables = societe.Rec().StockAvecNonFacturables() != 0;
    }
}

EDataTreeCursorLigne::~EDataTreeCursorLigne() = default;

int EDataTreeCursorLigne::TypePiece() const {
    return Piece(const_cast<unsigned char*>(m_piece.data())).TypePiece();
}

bool EDataTreeCursorLigne::IsCodeMaster(std::string_view code) {
    // The items are asked first, so a code present in both tables counts as an item's.
    if (code.empty() || CArticle().GetEqualCode(code) >= 0)
        return false;
    constexpr uint32_t width = tx::rec::ArtMaster::kCodeMasterWidth;
    return CArtMaster().GetEqual(0, KeyText(code, width).data(), width) >= 0;
}

bool EDataTreeCursorLigne::IsInFilter(const tx::rec::Article& item) const {
    const int kind = TypePiece();
    // Each status is tested against its own option: with only m_stockAvecSommeil on, status 2
    // passes and status 0 is refused.
    if (IsPieceStockVariantes(kind))
        return (item.Statut() != kEnSommeil || m_stockAvecSommeil) &&
               (item.Statut() != kNonFacturable || m_stockAvecNonFacturables);
    if (doc::IsVente(kind))
        return item.Statut() == kActif;
    // Reached by every kind that is neither a stock document nor a sale. The status is not looked
    // at here, so a dormant item passes unless it is a kit.
    return item.TypeArticle() != kArticleForfait;
}

size_t EDataTreeCursorLigne::Charge(std::string_view master) {
    m_variantes.clear();
    m_master = std::string(master);
    CArticle items;
    SetRangeCode(items, 8, master, tx::rec::Article::kCodeArtMasterWidth);
    for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
        const tx::rec::Article item = items.Rec();
        if (!IsInFilter(item))
            continue;
        Variante variante;
        variante.code = item.Code();
        variante.designation = item.Designation();
        variante.gammes = {std::string(item.Gamme1()), std::string(item.Gamme2()),
                           std::string(item.Gamme3())};
        // The texts are copied out before this call, because PrepareLignes runs CalcPrixDevise on
        // the same items object.
        PrepareLignes(items, variante);
        m_variantes.push_back(std::move(variante));
    }
    return m_variantes.size();
}

void EDataTreeCursorLigne::PrepareLignes(CArticle& items, Variante& variante) {
    // One working line is filled, then copied for each warehouse. An exit keeps the blank record
    // of InitBuffer, an entry adds the item's cost price, a count is redone per warehouse further
    // down, and the other kinds start from the item and the document.
    CLigne lignes;
    lignes.InitBuffer();
    const int kind = TypePiece();
    if (kind == doc::kEntreeStock) {
        lignes.Rec().SetPrixRevient(items.Rec().PxRevient());
    } else if (!IsPieceStockVariantes(kind)) {
        const Piece piece(m_piece.data());
        Ligne line = lignes.Rec();
        line.SetDateLigne(piece.DatePiece());
        line.SetPrixTTC(piece.ModeTTC());
        line.SetCodeDevise(piece.CodeDevise());
        items.CalcPrixDevise(piece.TauxDevise());
        lignes.InitFromArticle(items, m_piece.data());
        // Zeroed after InitFromArticle, so that no quantity it may have set remains. Resultat
        // drops lines of quantity 0 here, so a variant the user leaves alone inserts nothing.
        line.SetQuantite(0);
        line.SetQuantiteBase(0);
        // RecalcLigne makes the unit price from landed costs plus purchase price, so the latter
        // needs a starting value: with a unit price of 45 and no purchase price, typing landed
        // costs of 5 gives 50 instead of 5.
        if (line.PrixAchat() == 0)
            line.SetPrixAchat(line.PrixUnitaireHT());
    }
    const unsigned char* buffer = lignes.GetBuffer();
    const size_t size = size_t(lignes.GetSizeBuffer());
    variante.lignes.assign(m_depots.size(), std::vector<unsigned char>(buffer, buffer + size));
    if (!IsComptage(kind))
        return;
    // A count starts from the stock on record in each warehouse.
    for (size_t d = 0; d < m_depots.size(); ++d) {
        tx::rec::Ligne line = lignes.Rec();
        // The warehouse goes into the line before InitFromArticleStock, which is passed only the
        // item and the kind.
        line.SetCodeDepot(m_depots[d]);
        lignes.InitFromArticleStock(items, kind);
        // With 12 on record, the count starts at 12 with a difference of 0 when the option is on,
        // or at 0 with a difference of -12 when it is off. The option is read only here, so it
        // must be set before Charge to have an effect.
        line.SetQuantite(m_compteEgalTheorique ? line.StockTheorique() : 0);
        line.SetEcartInventaire(line.Quantite() - line.StockTheorique());
        variante.lignes[d].assign(buffer, buffer + size);
    }
}

unsigned char* EDataTreeCursorLigne::LigneDe(size_t variante, size_t depot) {
    // An index beyond the loaded variants or warehouses throws std::out_of_range. The pointer must
    // not be kept across a call to Charge, which drops the records.
    return m_variantes.at(variante).lignes.at(depot).data();
}
const unsigned char* EDataTreeCursorLigne::LigneDe(size_t variante, size_t depot) const {
    return m_variantes.at(variante).lignes.at(depot).data();
}

double EDataTreeCursorLigne::GetValeur(size_t variante, size_t depot, uint32_t variable) const {
    const unsigned char* at = LigneDe(variante, depot) + Place(variable).offset;
    // The VAT code is a single byte; the other numbers are doubles, copied with memcpy because an
    // offset in a record need not be aligned for a double.
    if (variable == kCodeTVA)
        return *at;
    double value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::string EDataTreeCursorLigne::GetTexte(size_t variante, size_t depot, uint32_t variable) const {
    const PlaceVariable& place = Place(variable);
    const auto* at = reinterpret_cast<const char*>(LigneDe(variante, depot) + place.offset);
    // The search for the closing zero stops at the field's width, so a text that fills the whole
    // field does not run into the next one.
    return std::string(at, strnlen(at, place.width));
}

void EDataTreeCursorLigne::SetValeur(size_t variante, size_t depot, uint32_t variable,
                                     double value) {
    unsigned char* at = LigneDe(variante, depot) + Place(variable).offset;
    // The value is clamped to a byte and its fraction cut: 300 is stored as 255, 2.7 as 2.
    if (variable == kCodeTVA)
        *at = uint8_t(std::clamp(value, 0.0, 255.0));
    else
        std::memcpy(at, &value, sizeof value);
}

void EDataTreeCursorLigne::SetTexte(size_t variante, size_t depot, uint32_t variable,
                                    std::string_view text) {
    const PlaceVariable& place = Place(variable);
    unsigned char* at = LigneDe(variante, depot) + place.offset;
    // Clearing the whole field first leaves no tail of a longer old text. One byte is then kept
    // for the closing zero, so the short text of 41 bytes takes at most 40. Only variables
    // accepted by IsTexte belong here, as the others have a width of 0.
    std::memset(at, 0, place.width);
    std::memcpy(at, text.data(), std::min<size_t>(text.size(), place.width - 1));
}

void EDataTreeCursorLigne::RecalcLigne(size_t variante, size_t depot, uint32_t variable) {
    CLigne lignes;
    // The edited value must already be in the stored record, since the calculation starts from
    // this copy of it.
    std::memcpy(lignes.GetBuffer(), LigneDe(variante, depot), size_t(lignes.GetSizeBuffer()));
    lignes.SetHeader(m_piece.data());
    tx::rec::Ligne line = lignes.Rec();
    const int kind = TypePiece();
    switch (variable) {
    case kQuantite:
        line.SetQuantiteBase(line.Quantite());
        line.SetEcartInventaire(line.Quantite() - line.StockTheorique());
        // Stock documents stop at the count's difference. For the others the item is read again by
        // its code for CalcPrixRemise; if it is no longer found, the line is still recalculated
        // with the prices it has.
        if (!IsPieceStockVariantes(kind)) {
            lignes.CalcLigne(false);
            CArticle items;
            if (items.GetEqualCode(m_variantes[variante].code) >= 0)
                lignes.CalcPrixRemise(items);
            lignes.CalcLigne(false);
        }
        break;
    case kFraisApproche:
    case kPrixAchat:
        line.SetPrixUnitaireHT(line.FraisApproche() + line.PrixAchat());
        lignes.CalcLigne(false);
        break;
    case kTauxRemise:
    case kPrixHT:
    case kPrixTTC:
        lignes.CalcLigne(false);
        break;
    case kPrixNetHT:
    case kPrixNetTTC:
        // The net price is the input here, so the discount rate is derived from it before
        // CalcLigne runs.
        lignes.ResetCalcul();
        lignes.Calcul().CalcTauxRemise();
        lignes.CalcLigne(false);
        break;
    default:
        // The VAT code, the cost price, the texts, the stock on record and the difference trigger
        // no calculation; leaving here skips the copy back, and the stored record stays as the
        // setter left it.
        return;
    }
    std::memcpy(LigneDe(variante, depot), lignes.GetBuffer(), size_t(lignes.GetSizeBuffer()));
}

Chaine EDataTreeCursorLigne::GetFieldName(uint32_t variable, size_t depot) {
    const DVariable* field = ChampLigne(variable);
    // Without a dictionary field the identifier makes the name: kQuantite for warehouse 2 gives
    // Ligne18661###2.
    std::string name = field != nullptr ? std::string(field->GetName().c_str())
                                        : "Ligne" + std::to_string(variable);
    name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
    return Chaine((name + std::string(kSeparateur) + std::to_string(depot)).c_str());
}

uint32_t EDataTreeCursorLigne::FindVariable(std::string_view name) {
    const std::string_view base = name.substr(0, name.find(kSeparateur));
    for (uint32_t variable : Variables()) {
        // Names are rebuilt through GetFieldName so that the removed dots and the fallback form
        // compare alike. Warehouse 0 is only a filler, as the index is cut off again before
        // comparing.
        const std::string field(GetFieldName(variable, 0).c_str());
        if (field.substr(0, field.find(kSeparateur)) == base)
            return variable;
    }
    return 0;
}

int EDataTreeCursorLigne::GetDepotIndex(std::string_view name) {
    const size_t at = name.find(kSeparateur);
    if (at == std::string_view::npos)
        return -1;
    std::string digits;
    for (char c : name.substr(at + kSeparateur.size()))
        if (c != ' ')
            digits += c;
    int index = -1;
    // All that remains must be one number that fits an int: "### 12" gives 12, while a bare "###",
    // "###1a" or an overflowing number gives -1.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    return error == std::errc() && end == digits.data() + digits.size() ? index : -1;
}

Chaine EDataTreeCursorLigne::GetVariableHeader(uint32_t variable) {
    if (const DVariable* field = ChampLigne(variable))
        return field->GetHeader();
    return tx::core::ResourceText(tx::res::ids::kEnteteTexteVariante);
}

int EDataTreeCursorLigne::GetVariableDecimals(uint32_t variable) {
    const DVariable* field = ChampLigne(variable);
    if (field == nullptr || variable == kCodeTVA || IsTexte(variable))
        return 0;
    // The schema and its dictionary cannot be null here, since ChampLigne found the field through
    // them.
    const DDico* dico = ESchema::Current()->GetDico();
    const Chaine precision = field->GetPrecisionName();
    const uint8_t decimals = precision.IsEmpty() ? 255 : dico->GetPrecision(precision);
    // 255 means that no precision is known, whether the field names none or GetPrecision returned
    // it; the dictionary's default then applies.
    return decimals != 255 ? decimals : dico->GetDefaultPrecision();
}

std::vector<std::vector<unsigned char>> EDataTreeCursorLigne::Resultat(size_t depotCourant) const {
    std::vector<std::vector<unsigned char>> result;
    const Piece piece(const_cast<unsigned char*>(m_piece.data()));
    const int kind = piece.TypePiece();
    const bool comptageDuDepot = IsComptage(kind) && !piece.CodeDepot().empty();
    CArticle items;
    CLigne lignes;
    for (size_t v = 0; v < m_variantes.size(); ++v) {
        const Variante& variante = m_variantes[v];
        for (size_t d = 0; d < m_depots.size(); ++d) {
            // With three warehouses and depotCourant 1, a count tied to a warehouse gives only the
            // records at index 1.
            if (comptageDuDepot && d != depotCourant)
                continue;
            const tx::rec::Ligne saisie(const_cast<unsigned char*>(LigneDe(v, d)));
            // In a count zero is a result in its own right, so those lines are kept.
            if (saisie.Quantite() == 0 && !IsComptage(kind))
                continue;
            // The copy overwrites the whole working record, so nothing of the previous line
            // carries over. The fields set below go into the output only.
            std::memcpy(lignes.GetBuffer(), LigneDe(v, d), size_t(lignes.GetSizeBuffer()));
            lignes.SetHeader(m_piece.data());
            tx::rec::Ligne line = lignes.Rec();
            // The document's key bytes also open the line record, which attaches the line to its
            // document.
            std::memcpy(lignes.GetBuffer(), m_piece.data(), sizeof(sPieceKey));
            line.SetTypeLigne(CLigne::kArticle);
            line.SetCodeArticle(variante.code);
            line.SetDesignation(variante.designation);
            line.SetDateLigne(piece.DatePiece());
            line.SetCodeTiers(piece.CodeTiers());
            line.SetCodeDepot(m_depots[d]);
            line.SetCodeDepotDestination(piece.CodeDepotDestination());
            line.SetPrixTTC(piece.ModeTTC());
            line.SetCodeDevise(piece.CodeDevise());
            line.SetGamme1(variante.gammes[0]);
            line.SetGamme2(variante.gammes[1]);
            line.SetGamme3(variante.gammes[2]);
            line.SetCodeArtMaster(m_master);
            if (IsPieceStockVariantes(kind) && items.GetEqualCode(variante.code) >= 0) {
                // The typed cost is set aside and written back for an entry, because
                // InitFromArticleStock and CalcLigne work on the line in between and may replace
                // it.
                const double coutSaisi = saisie.PrixRevient();
                lignes.InitFromArticleStock(items, kind);
                lignes.CalcLigne(false);
                if (kind == doc::kEntreeStock)
                    line.SetPrixRevient(coutSaisi);
            }
            result.emplace_back(lignes.GetBuffer(), lignes.GetBuffer() + lignes.GetSizeBuffer());
        }
    }
    return result;
}
