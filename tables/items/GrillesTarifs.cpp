// Price grids, their lines, the accounting dossier's grids and the discount thresholds.
#include "tables/items/GrillesTarifs.h"

#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/company/SocieteOuverte.h"
#include "tables/parties/PartyKeys.h"

#include <cstring>
#include <string>

using tx::engine::CopyRecord;
using tx::rec::GTArtFam;

namespace {

// These values are stored in the lines' key right after the grid code, so item lines sort before
// family lines within a grid.
constexpr uint8_t kLigneArticle = 0, kLigneFamille = 1;
constexpr int kLargeurGrille = GTArtFam::kCodeGrilleWidth;

// Rates lie 73 bytes apart in the company record: code 2 is read 146 bytes after the first. They
// are copied out because such offsets are not aligned for a double. Callers bring the code within
// 0 to 9 first; the result stays 0 when no company supplies a rate.
double TauxTVA(int code) {
    double taux = 0;
    AvecSociete([&](const tx::rec::Societe& s) {
        std::memcpy(&taux, s.Data() + tx::rec::Societe::kTauxTva0Offset + 73 * code, sizeof taux);
    });
    return taux;
}

// Grid code and line kind: the first 8 bytes of the lines' key 0.
std::string CleType(std::string_view grid, uint8_t type) {
    std::string key = KeyText(grid, kLargeurGrille);
    key += char(type);
    return key;
}

} // namespace

// A new grid takes its price mode, with or without tax, from the company's setting.
void CGrilleTarifs::InitBuffer() {
    GDataTable::InitBuffer();
    bool ttc = false;
    AvecSociete([&](const tx::rec::Societe& s) { ttc = s.GrillesPrixTTC() != 0; });
    Rec().SetPrixTTC(ttc ? 1 : 0);
    Rec().SetNouvelle(1);
}

bool CGrilleTarifs::DeleteOne(int32_t pos) {
    return tx::parties::DeleteWithDependants(*this, pos, [&] {
        CGTArtFam lignes;
        // The grid code alone, without the line kind, makes the range cover both item and family
        // lines.
        const std::string code = KeyText(Rec().CodeGrille(), kLargeurGrille);
        lignes.SetKeyRange(0, code.data(), int(code.size()), nullptr, 0);
        EDeleteGuard guard(&lignes);
        // A grid without lines counts as success, so it can still be deleted.
        return lignes.GetFirst() < 0 || lignes.DeleteLoop();
    });
}

// The grid is read first because its price mode decides which price is rounded. A temporary table
// skips that read and relies on the grid given through SetGrille.
void CGTArtFam::CalcExtensions() {
    if (!m_temporaire) {
        const std::string code = KeyText(Rec().CodeGrille(), kLargeurGrille);
        m_grille.GetEqual(0, code.data(), int(code.size()));
    }
    GDataTable::CalcExtensions();
    CalcTTC();
    Arrondir(m_grille.Rec().PrixTTC() != 0);
    GTArtFam r = Rec();
    const int base = r.Base();
    r.SetLibelleBase(base == 0 ? tx::core::ResourceText(tx::res::ids::kBaseQuantite).c_str()
                     : base == 1
                         ? tx::core::ResourceText(tx::res::ids::kBaseChiffreAffaires).c_str()
                         : "");
}

// 100 before tax at 20 % gives 120. A VAT code above 9 is replaced by 0 in the record itself,
// which keeps the rate lookup within its ten entries.
void CGTArtFam::CalcTTC() {
    GTArtFam r = Rec();
    if (r.CodeTVA() > 9)
        r.SetCodeTVA(0);
    r.SetPrixTTC(r.PrixHT() + r.PrixHT() * TauxTVA(r.CodeTVA()) / 100);
}

// The reverse of CalcTTC: 120 with tax at 20 % is divided by 1.2 and gives 100.
void CGTArtFam::CalcHT() {
    GTArtFam r = Rec();
    if (r.CodeTVA() > 9)
        r.SetCodeTVA(0);
    r.SetPrixHT(r.PrixTTC() / (TauxTVA(r.CodeTVA()) / 100 + 1));
}

// Rounds one price only, the one the grid is expressed in; the other keeps its decimals.
void CGTArtFam::Arrondir(bool prixTTC) {
    GTArtFam r = Rec();
    double v = prixTTC ? r.PrixTTC() : r.PrixHT();
    RoundDecimals(v, AppContext::Get().precisions.prix);
    prixTTC ? r.SetPrixTTC(v) : r.SetPrixHT(v);
}

// A rate of 0 means no conversion: the currency prices keep what they hold. Otherwise both are
// multiplied and rounded to the price precision, so 10 at a rate of 1.5 gives 15.
void CGTArtFam::ConvertirDevise(double taux) {
    if (taux == 0)
        return;
    GTArtFam r = Rec();
    const int prix = AppContext::Get().precisions.prix;
    double ht = 0, ttc = 0;
    MultiplyRound(r.PrixHT(), ht, taux, prix);
    MultiplyRound(r.PrixTTC(), ttc, taux, prix);
    r.SetPrixHTDevise(ht);
    r.SetPrixTTCDevise(ttc);
}

// The item's own line wins over its family's, and the family is tried only when there is no item
// line and the item has a family. On success the line found is in the buffer, with its currency
// prices computed.
bool CGTArtFam::GetEqualArticle(std::string_view grid, const unsigned char* article, double taux) {
    const tx::rec::Article a(const_cast<unsigned char*>(article));
    auto lit = [&](uint8_t type, std::string_view code) {
        const std::string key = CleType(grid, type) + KeyText(code, GTArtFam::kCodeWidth);
        return GetEqual(0, key.data(), int(key.size())) >= 0;
    };
    const std::string_view famille = TexteChampZ(a.CodeFam());
    if (!lit(kLigneArticle, TexteChampZ(a.Code())) &&
        (famille.empty() || !lit(kLigneFamille, famille)))
        return false;
    ConvertirDevise(taux);
    return true;
}

void CGTArtFam::SetKeyRangeType(std::string_view grid, uint8_t type) {
    const std::string key = CleType(grid, type);
    SetCurKey(0);
    SetKeyRange(0, key.data(), int(key.size()), nullptr, 0);
}

void CGTArtFam::SetGrille(const unsigned char* grille) {
    CopyRecord<tx::rec::GrilleTarifs>(m_grille, grille);
}

void CGTArtFam::SetKeyRangeArticles(std::string_view grid) {
    SetKeyRangeType(grid, kLigneArticle);
}

void CGTArtFam::SetKeyRangeFamilles(std::string_view grid) {
    SetKeyRangeType(grid, kLigneFamille);
}

// Since the flag turns off the grid lookup, SetGrille has to be called before lines are computed.
CGTArtFamTemp::CGTArtFamTemp() : CGTArtFam(kTable, nullptr, -1, 0, false) {
    m_temporaire = true;
}

// Criteria bytes 1 to 3 each ask for one option, 0 meaning not asked. One match is enough: with 1,
// 0, 1 a record passes when its first or third option is set. Without criteria, or with all three
// at 0, no record passes.
bool CGrilles::IsInFilter() {
    const auto* criteres = static_cast<const unsigned char*>(GetFilterValue());
    if (criteres == nullptr)
        return false;
    const unsigned char* b = GetBuffer();
    for (int i = 0; i < 3; ++i) {
        if (criteres[1 + i] == 0)
            continue;
        int32_t option;
        std::memcpy(&option, b + 62 + 4 * i, sizeof option);
        if (criteres[1 + i] == (option != 0 ? 1 : 0))
            return true;
    }
    return false;
}

// The value depends on the client's family, the item and the client's turnover of the previous
// year. The search takes the highest threshold not above that turnover: with thresholds 0, 1000
// and 5000, a turnover of 3000 uses the line at 1000.
double CGrilleQVX::GetValeur(std::string_view article, std::string_view client) {
    InitBuffer();
    GDataTable clients(tx::rec::Client::kTable);
    const auto code = tx::parties::CodeKey(client);
    if (clients.GetEqual(0, code.data(), int(code.size())) < 0)
        return 0;
    const tx::rec::Client c(clients.GetBuffer());
    unsigned char key[tx::rec::GrilleQVX::kStoredLength] = {};
    tx::rec::GrilleQVX k(key);
    k.SetCodeListe(c.CodeFamille());
    k.SetCodeArticle(article);
    k.SetSeuil(c.CAAnneePrecedente());
    if (GetLessEqual(0, key, 32) < 0)
        return 0;
    // When the turnover is below the first threshold, the search can land on the line of another
    // item or list, so both are compared before the value is used.
    const tx::rec::GrilleQVX r = Rec();
    return r.CodeArticle() == k.CodeArticle() && r.CodeListe() == k.CodeListe() ? r.Valeur() : 0;
}

// The values must match those CalcExtensions turns into labels. Entries are added to what the list
// already holds.
void FillComboBaseGrille(ChoiceList& list) {
    list.AddItem(tx::core::ResourceText(tx::res::ids::kBaseQuantite), 0);
    list.AddItem(tx::core::ResourceText(tx::res::ids::kBaseChiffreAffaires), 1);
}
