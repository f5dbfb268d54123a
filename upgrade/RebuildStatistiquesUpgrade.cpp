// The customer, customer-family, dashboard and due-date statistics and the monthly figures of
// the item, item-family and master-item statistics, cleared and computed again from the
// invoices and till receipts. Starting from cleared figures, a second run gives the same
// figures. The monthly figures are summed in memory, line after line, and each statistics record
// is written once at the end, only when its figures changed; a record cleared is written only
// when it held something.
#include "upgrade/UpgradeSteps.h"

#include "core/ResourceText.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatEch.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/TableauBord.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/TiersEnMemoire.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/reference/CTableauBord.h"
#include "tables/stats/CStatCli.h"
#include "upgrade/StepSupport.h"

#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

using tx::documents::IsVenteFacturee;
using tx::documents::kFacture;
using tx::documents::kTicket;

namespace tx::upgrade {

namespace {

constexpr uint8_t kLigneArticle = 1;

// Zeroes `width` bytes at each of `offsets` in every record of table `number` whose first key
// starts with `prefixe` (every record when empty); a record already zero there is left as it is.
bool Efface(int number, std::initializer_list<uint32_t> offsets, uint32_t width,
            std::string_view prefixe = {}) {
    EDataTable table(number);
    if (!prefixe.empty()) {
        table.SetCurKey(0);
        table.SetKeyRange(0, prefixe.data(), int(prefixe.size()), nullptr, 0);
    }
    const std::vector<unsigned char> zeros(width, 0);
    return ForEachRecord(table, [&] {
        bool change = false;
        for (uint32_t offset : offsets)
            if (std::memcmp(table.GetBuffer() + offset, zeros.data(), width) != 0) {
                std::memset(table.GetBuffer() + offset, 0, width);
                change = true;
            }
        return !change || Written(table.EDataTable::Update(-1));
    });
}

bool SupprimeTout(int number) {
    EDataTable table(number);
    return table.DeleteLoop();
}

// The item-side statistics that receive a line's value in the month of its date: summed here
// in the lines' order, each sum starting from a cleared figure, then written once (Ecrit).
class StatsMois {
public:
    StatsMois() { m_articles.bAppliquerNouveauxPrix = false; }

    // Adds `value` to the item's statistics of (warehouse, year) and, when they exist, to its
    // family's and master item's; nothing without the item's own record.
    void Ajoute(std::string_view code, std::string_view depot, const EDate& date, double value) {
        const ArticleLu* a = LitArticle(code);
        if (a == nullptr || !AjouteA(m_stats, a->code, 17, depot, date, value))
            return;
        AjouteA(m_familles, a->famille, 9, depot, date, value);
        AjouteA(m_masters, a->master, 8, depot, date, value);
    }

    // Every record of the three tables given the monthly figures summed for it (zero for one
    // that received nothing), written only when they differ from those it holds.
    bool Ecrit() {
        for (Table* table : {&m_stats, &m_familles, &m_masters}) {
            EDataTable& t = table->table;
            const uint32_t offset = MoisOffset(t);
            WalkWholeTable(t, 0);
            const bool ok = ForEachRecord(t, [&] {
                Mois mois{};
                const auto found = table->sommes.find(t.GetCurrent());
                if (found != table->sommes.end())
                    mois = found->second;
                unsigned char* stored = t.GetBuffer() + offset;
                if (std::memcmp(stored, mois.data(), sizeof mois) == 0)
                    return true;
                std::memcpy(stored, mois.data(), sizeof mois);
                return Written(t.EDataTable::Update(-1));
            });
            if (!ok)
                return false;
        }
        return true;
    }

private:
    using Mois = std::array<double, 12>;
    struct ArticleLu {
        std::string code, famille, master;
    };
    // A statistics table: the figures summed by record position, and the position of the record
    // of a key (code, warehouse, year), -1 for none, as looked up once.
    struct Table {
        explicit Table(int number) : table(number) {}
        EDataTable table;
        std::unordered_map<int32_t, Mois> sommes;
        std::unordered_map<std::string, int32_t> positions;
    };

    // The item of `code` (nullptr when there is none), read once.
    const ArticleLu* LitArticle(std::string_view code) {
        const std::string cle(code);
        auto found = m_lus.find(cle);
        if (found == m_lus.end()) {
            unsigned char key[17] = {};
            std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
            std::optional<ArticleLu> lu;
            if (m_articles.GetEqual(0, key, sizeof key) >= 0) {
                const tx::rec::Article a = m_articles.Rec();
                lu = ArticleLu{std::string(a.Code()), std::string(a.CodeFam()),
                               std::string(a.CodeArtMaster())};
            }
            found = m_lus.emplace(cle, std::move(lu)).first;
        }
        return found->second ? &*found->second : nullptr;
    }

    // Adds `value` to the month of `date` in the sums of the record (code, warehouse, year);
    // false when the table has no such record.
    static bool AjouteA(Table& table, std::string_view code, size_t width, std::string_view depot,
                        const EDate& date, double value) {
        unsigned char key[24] = {};
        std::memcpy(key, code.data(), std::min(code.size(), width - 1));
        std::memcpy(key + width, depot.data(), std::min<size_t>(depot.size(), 4));
        const int16_t year = int16_t(date.year);
        std::memcpy(key + width + 5, &year, sizeof year);
        const std::string cle(reinterpret_cast<const char*>(key), width + 7);
        auto found = table.positions.find(cle);
        if (found == table.positions.end())
            found = table.positions
                        .emplace(cle, table.table.GetEqual(0, key, int(width + 7)) >= 0
                                          ? table.table.GetCurrent()
                                          : -1)
                        .first;
        if (found->second < 0)
            return false;
        // A date without a month has no figure to receive the value.
        if (date.month >= 1 && date.month <= 12)
            table.sommes[found->second][size_t(date.month - 1)] += value;
        return true;
    }
    static uint32_t MoisOffset(const EDataTable& table) {
        switch (table.GetTableNumber()) {
        case tx::rec::StatArt::kTable:
            return tx::rec::StatArt::kVentesNetTTCOffset;
        case tx::rec::StatFamArt::kTable:
            return tx::rec::StatFamArt::kVentesNetTTCOffset;
        default:
            return tx::rec::StatArtMaster::kVentesNetTTCOffset;
        }
    }

    CArticle m_articles;
    std::unordered_map<std::string, std::optional<ArticleLu>> m_lus;
    Table m_stats{tx::rec::StatArt::kTable}, m_familles{tx::rec::StatFamArt::kTable},
        m_masters{tx::rec::StatArtMaster::kTable};
};

// Every document of `kind` posted into its customer's statistics with the amounts stored in it
// (read as stored, not worked out again).
bool PosteClients(int8_t kind) {
    EDataTable pieces(tx::rec::Piece::kTable);
    // Read for its code and family alone.
    CClient clients;
    tx::documents::PourCumuls(clients);
    // Made once for the pass: each posting opens the records it writes, which are written once
    // each at the end of the pass.
    tx::stats::CStatCli stats;
    stats.DiffereEcritures();
    pieces.SetCurKey(0);
    pieces.SetKeyRange(0, &kind, 1, nullptr, 0);
    const bool postees = ForEachRecord(pieces, [&] {
        const tx::rec::Piece p(pieces.GetBuffer());
        unsigned char key[11] = {};
        const std::string_view code = p.CodeTiers();
        std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
        if (clients.GetEqualKey(key, 0, sizeof key) < 0)
            return true;
        return !stats.OpenStat(clients.Rec(), p.DatePiece(), true) ||
               stats.MajStat(p.DatePiece(), p.NetCommercialHT(), p.NetTTCAvantPort(),
                             p.MargeApresRemises(), true);
    });
    return postees && stats.EcritDifferees();
}

// The document of a line, read into `pieces`; false when it cannot be read.
bool LitPiece(CPiece& pieces, const unsigned char* ligne) {
    return pieces.GetEqualKey(ligne, 0, int(sizeof(sPieceKey))) >= 0;
}

// Item lines and component lines of invoices and till receipts, valued again, into the
// monthly figures, then written. A line whose document is gone adds nothing.
bool PosteLignes(StatsMois& mois, const std::function<bool(bool)>& etape) {
    CPiece pieces;
    CLigne lignes;
    const uint8_t type = kLigneArticle;
    lignes.SetCurKey(9);
    lignes.SetKeyRange(9, &type, 1, nullptr, 0);
    double tva[10], tpf[10];
    const bool ok = ForEachRecord(lignes, [&] {
        if (!IsVenteFacturee(int8_t(lignes.GetBuffer()[0])) ||
            !LitPiece(pieces, lignes.GetBuffer()))
            return true;
        lignes.SetHeader(pieces.GetBuffer());
        lignes.ResetCalcul();
        TauxPiece(pieces, tva, tpf);
        lignes.CalcMontants(tva, tpf, 0, true);
        const tx::rec::Ligne l = lignes.Rec();
        mois.Ajoute(l.CodeArticle(), l.CodeDepot(), l.DateLigne(), l.NetTTCApresRemises());
        return true;
    });
    CLigneComp composants;
    return etape(ok) &&
           etape(ForEachRecord(composants,
                               [&] {
                                   if (!IsVenteFacturee(int8_t(composants.GetBuffer()[0])) ||
                                       !LitPiece(pieces, composants.GetBuffer()))
                                       return true;
                                   composants.SetHeader(pieces.GetBuffer());
                                   TauxPiece(pieces, tva, tpf);
                                   composants.CalcComposant(tva, tpf, 0, true);
                                   const tx::rec::LigneComp c = composants.Rec();
                                   mois.Ajoute(c.CodeArticle(), c.CodeDepot(), c.DateLigne(),
                                               c.NetTTCApresRemises());
                                   return true;
                               }) &&
                 mois.Ecrit());
}

} // namespace

void TauxPiece(const CPiece& pieces, double (&tva)[10], double (&tpf)[10]) {
    const tx::rec::Piece p = pieces.Rec();
    for (int i = 0; i < 10; ++i) {
        tva[i] = p.TauxTVA(i);
        tpf[i] = p.TauxTPF(i);
    }
}

bool RebuildStatistiques(IProgressDlg* dialog) {
    using namespace tx::rec;
    // Eight stages, one step of the bar each (the items' monthly figures are written within
    // the last).
    constexpr int kEtapes = 8;
    if (dialog != nullptr) {
        dialog->ShowProgressBar(true, kEtapes);
        dialog->SetCaption(CaptionTraitement().c_str());
        dialog->SetTexts("", tx::core::ResourceText(tx::res::ids::kMajStatistiquesClients).c_str());
    }
    const auto etape = [dialog](bool ok) {
        if (ok && dialog != nullptr)
            dialog->StepIt();
        return ok;
    };
    // Only the dashboard's customer records are posted again: its supplier records keep their
    // purchases.
    const int16_t clients = CTableauBord::kTypeClients;
    const std::string_view tableauClients(reinterpret_cast<const char*>(&clients), sizeof clients);
    if (!etape(SupprimeTout(StatFamCli::kTable)) ||
        !etape(Efface(TableauBord::kTable,
                      {TableauBord::kMontantTTCOffset, TableauBord::kMontantHTOffset,
                       TableauBord::kMargeOffset},
                      96, tableauClients)) ||
        !etape(SupprimeTout(StatCli::kTable)) ||
        !etape(Efface(StatEch::kTable, {StatEch::kNetTTCOffset, StatEch::kNetHTOffset}, 8)))
        return false;
    if (!etape(PosteClients(kFacture)) || !etape(PosteClients(kTicket)))
        return false;
    StatsMois mois;
    return PosteLignes(mois, etape);
}

} // namespace tx::upgrade
