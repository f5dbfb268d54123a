// The customer, customer-family, dashboard and due-date statistics and the monthly figures of
// the item, item-family and master-item statistics, cleared and computed again from the
// invoices and till receipts. Starting from cleared figures, a second run gives the same
// figures.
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

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string_view>

using tx::documents::IsVenteFacturee;
using tx::documents::kFacture;
using tx::documents::kTicket;

namespace tx::upgrade {

namespace {

constexpr uint8_t kLigneArticle = 1;

// Zeroes `width` bytes at each of `offsets` in every record of table `number` whose first key
// starts with `prefixe` (every record when empty), rewritten.
bool Efface(int number, std::initializer_list<uint32_t> offsets, uint32_t width,
            std::string_view prefixe = {}) {
    EDataTable table(number);
    if (!prefixe.empty()) {
        table.SetCurKey(0);
        table.SetKeyRange(0, prefixe.data(), int(prefixe.size()), nullptr, 0);
    }
    return ForEachRecord(table, [&] {
        for (uint32_t offset : offsets)
            std::memset(table.GetBuffer() + offset, 0, width);
        return Written(table.EDataTable::Update(-1));
    });
}

bool SupprimeTout(int number) {
    EDataTable table(number);
    return table.DeleteLoop();
}

// The item-side statistics that receive a line's value in the month of its date.
class StatsMois {
public:
    StatsMois()
        : m_stats(tx::rec::StatArt::kTable), m_familles(tx::rec::StatFamArt::kTable),
          m_masters(tx::rec::StatArtMaster::kTable) {
        m_articles.bAppliquerNouveauxPrix = false;
    }

    // Adds `value` to the item's statistics of (warehouse, year) and, when they exist, to its
    // family's and master item's; nothing without the item's own record.
    bool Ajoute(std::string_view code, std::string_view depot, const EDate& date, double value) {
        unsigned char key[17] = {};
        std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
        if (m_articles.GetEqual(0, key, sizeof key) < 0)
            return true;
        const tx::rec::Article a = m_articles.Rec();
        const int article = AjouteA(m_stats, a.Code(), 17, depot, date, value);
        if (article <= 0)
            return article == 0;
        return AjouteA(m_familles, a.CodeFam(), 9, depot, date, value) >= 0 &&
               AjouteA(m_masters, a.CodeArtMaster(), 8, depot, date, value) >= 0;
    }

private:
    // 1 when the record of (code, warehouse, year) was found and rewritten, 0 when there is
    // none, -1 when the rewrite failed. The monthly figures lie at the same place in the three
    // layouts: the last field before them, 12 doubles.
    static int AjouteA(EDataTable& table, std::string_view code, size_t width,
                       std::string_view depot, const EDate& date, double value) {
        unsigned char key[24] = {};
        std::memcpy(key, code.data(), std::min(code.size(), width - 1));
        std::memcpy(key + width, depot.data(), std::min<size_t>(depot.size(), 4));
        const int16_t year = int16_t(date.year);
        std::memcpy(key + width + 5, &year, sizeof year);
        if (table.GetEqual(0, key, int(width + 7)) < 0)
            return 0;
        unsigned char* mois = table.GetBuffer() + MoisOffset(table) + 8 * (date.month - 1);
        double figure;
        std::memcpy(&figure, mois, sizeof figure);
        figure += value;
        std::memcpy(mois, &figure, sizeof figure);
        return Written(table.EDataTable::Update(-1)) ? 1 : -1;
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
    EDataTable m_stats, m_familles, m_masters;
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
// monthly figures. A line whose document is gone adds nothing.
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
        return mois.Ajoute(l.CodeArticle(), l.CodeDepot(), l.DateLigne(), l.NetTTCApresRemises());
    });
    CLigneComp composants;
    return etape(ok) && etape(ForEachRecord(composants, [&] {
               if (!IsVenteFacturee(int8_t(composants.GetBuffer()[0])) ||
                   !LitPiece(pieces, composants.GetBuffer()))
                   return true;
               composants.SetHeader(pieces.GetBuffer());
               TauxPiece(pieces, tva, tpf);
               composants.CalcComposant(tva, tpf, 0, true);
               const tx::rec::LigneComp c = composants.Rec();
               return mois.Ajoute(c.CodeArticle(), c.CodeDepot(), c.DateLigne(),
                                  c.NetTTCApresRemises());
           }));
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
    // Eight stages, one step of the bar each (the items' monthly figures are cleared within
    // the fourth).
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
        !etape(Efface(StatEch::kTable, {StatEch::kNetTTCOffset, StatEch::kNetHTOffset}, 8)) ||
        !Efface(StatArt::kTable, {StatArt::kVentesNetTTCOffset}, 96) ||
        !Efface(StatFamArt::kTable, {StatFamArt::kVentesNetTTCOffset}, 96) ||
        !Efface(StatArtMaster::kTable, {StatArtMaster::kVentesNetTTCOffset}, 96))
        return false;
    if (!etape(PosteClients(kFacture)) || !etape(PosteClients(kTicket)))
        return false;
    StatsMois mois;
    return PosteLignes(mois, etape);
}

} // namespace tx::upgrade
