// Pricing a 1,000-line invoice from scratch: each line's discount is resolved (price grids,
// discount codes with breaks, 200 promotions) and its amounts computed. The engine run reads the
// dossier's tables through the record engine and reports its reads per line; the baseline
// prices the same lines from the same records held in memory, measured in the same run.
#include "dictionary/rec/GTArtFam.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PromItem.h"
#include "dictionary/rec/Promo.h"
#include "dictionary/rec/Remise.h"
#include "documents/CCalculLigne.h"
#include "documents/DocumentContext.h"
#include "documents/PricingReader.h"
#include "tests/support/BenchDossier.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <stdlib.h>
#include <string>
#include <vector>

using tx::rec::Ligne;

namespace {

constexpr int kLines = 1000, kItems = 500, kFamilies = 50, kCodes = 20, kPromotions = 200;

std::string Name(const char* stem, int i) {
    return stem + std::to_string(i);
}

struct Dossier : tx::bench::Dossier {
    // The base class is constructed before Fill runs, so the dossier is already set up when the
    // tables are opened.
    Dossier() { Fill(); }
    // The view writes straight into the table's own buffer, so View must be the record type of
    // that table, and Insert stores whatever fill left there. InitBuffer comes first so that no
    // field of the previous record carries over.
    template <class View, class Fill> static void Add(GDataTable& table, const Fill& fill) {
        table.InitBuffer();
        View view(table.GetBuffer());
        fill(view);
        table.Insert();
    }
    static void Fill() {
        GDataTable codes(tx::rec::Remise::kTable), grids(tx::rec::GTArtFam::kTable),
            promos(tx::rec::Promo::kTable), items(tx::rec::PromItem::kTable);
        for (int c = 0; c < kCodes; ++c)
            Add<tx::rec::Remise>(codes, [&](tx::rec::Remise& r) {
                r.SetCodeRemise(Name("R", c));
                r.SetBaseVente(uint8_t(c % 2));
                r.SetModeVente(1);
                for (int b = 0; b < 5; ++b) {
                    // Even codes get breaks at 5, 10, 15, 20 and 25, odd ones at 100 to 500. The
                    // rate rises by one at each break: code R3 has 300 as its third threshold,
                    // with a rate of 3.
                    r.SetSeuilVente(b, (b + 1) * (c % 2 ? 100.0 : 5.0));
                    r.SetTauxVente(b, b + 1.0);
                }
            });
        for (int f = 0; f < kFamilies; ++f)
            Add<tx::rec::GTArtFam>(grids, [&](tx::rec::GTArtFam& g) {
                g.SetCodeGrille("GR");
                g.SetTypeLigne(1);
                // One grid line for each family, so a line that carries grid GR has an entry
                // whatever its family.
                g.SetCode(Name("F", f));
                g.SetSeuil(3);
                g.SetValeurRemise(4.0f);
                g.SetModeRemise(1);
            });
        for (int p = 0; p < kPromotions; ++p) {
            Add<tx::rec::Promo>(promos, [&](tx::rec::Promo& r) {
                r.SetCodePromo(Name("P", p));
                r.SetTypePromo(uint8_t(p % 2));
                r.SetValeur(p % 2 ? 1.5 : 7.0);
            });
            Add<tx::rec::PromItem>(items, [&](tx::rec::PromItem& r) {
                r.SetCodePromo(Name("P", p));
                r.SetTypeCible(0);
                // With fewer promotions than items the modulo changes nothing: promotion P7
                // targets item I7, and items from I200 up are targeted by none.
                r.SetCodeCible(Name("I", p % kItems));
                r.SetValeur(12);
            });
        }
    }
};

// The same records, read once from the dossier and answered from memory.
class CachedReader : public PricingReader {
public:
    // Keeps a reference, so the source reader must outlive this one.
    explicit CachedReader(PricingReader& source) : m_source(source) {}
    const unsigned char* GridLine(std::string_view g, int t, std::string_view c) override {
        return Cached(
            std::string(g) + '\1' + char('0' + t) + std::string(c),
            [&] { return m_source.GridLine(g, t, c); }, tx::rec::GTArtFam::kBufferLength);
    }
    const unsigned char* DiscountCode(std::string_view c) override {
        return Cached(
            "R" + std::string(c), [&] { return m_source.DiscountCode(c); },
            tx::rec::Remise::kBufferLength);
    }
    const unsigned char* DiscountByGrid(std::string_view c, std::string_view g) override {
        return Cached(
            "B" + std::string(c) + '\1' + std::string(g),
            [&] { return m_source.DiscountByGrid(c, g); }, 64);
    }
    const unsigned char* Promotion(std::string_view c) override {
        return Cached(
            "P" + std::string(c), [&] { return m_source.Promotion(c); },
            tx::rec::Promo::kBufferLength);
    }
    const unsigned char* PromotionItem(std::string_view p, int t, std::string_view c) override {
        return Cached(
            "I" + std::string(p) + '\1' + char('0' + t) + std::string(c),
            [&] { return m_source.PromotionItem(p, t, c); }, tx::rec::PromItem::kBufferLength);
    }

private:
    template <class Read>
    const unsigned char* Cached(const std::string& key, const Read& read, size_t length) {
        // The source is read only on the first request for a key. An absent record is kept as an
        // empty vector, so later requests also return null without another read. Map nodes do not
        // move, so pointers already returned stay valid as records are added.
        auto it = m_records.find(key);
        if (it == m_records.end()) {
            const unsigned char* record = read();
            it = m_records
                     .emplace(key, record ? std::vector<unsigned char>(record, record + length)
                                          : std::vector<unsigned char>())
                     .first;
        }
        return it->second.empty() ? nullptr : it->second.data();
    }
    PricingReader& m_source;
    std::map<std::string, std::vector<unsigned char>> m_records;
};

// The header and codes are set once; Enter must run before Price, which indexes lines up to
// kLines.
struct Invoice {
    std::vector<unsigned char> header = std::vector<unsigned char>(tx::rec::Piece::kBufferLength);
    std::vector<std::vector<unsigned char>> lines;
    std::vector<std::string> itemCodes, families, codes;
    // Enter gives the lines VAT codes 1 and 2, the positions that hold 20 and 5.5 here.
    double tva[10] = {0, 20, 5.5}, tpf[10] = {};

    Invoice() {
        tx::rec::Piece h(header.data());
        h.SetTypePiece(23);
        h.SetRemise1(2);
        for (int i = 0; i < kLines; ++i) {
            itemCodes.push_back(Name("I", i % kItems));
            families.push_back(Name("F", i % kFamilies));
            codes.push_back(Name("R", i % kCodes));
        }
    }
    // Fresh lines, as entered: quantity, price, codes.
    void Enter() {
        // Replaces every buffer with zeroes, so no discount or amount from an earlier pricing
        // remains.
        lines.assign(kLines, std::vector<unsigned char>(Ligne::kBufferLength));
        for (int i = 0; i < kLines; ++i) {
            Ligne l(lines[size_t(i)].data());
            l.SetTypePiece(23);
            l.SetCodeDevise("EUR");
            l.SetQuantite(1 + i % 37);
            l.SetPrixUnitaireHT(3.5 + i % 91);
            l.SetCodeTVA(uint8_t(1 + i % 2));
            if (i % 5 == 0)
                l.SetCodePromo(Name("P", i % kPromotions));
            else if (i % 3 == 0)
                l.SetCodeGrille("GR");
        }
    }
    void Price(PricingReader& reader) {
        for (int i = 0; i < kLines; ++i) {
            // The calculator works on the line's own buffer, so each step finds what the previous
            // one left: gross amount, then discount, then the final amounts.
            CCalculLigne calc(lines[size_t(i)].data(), header.data());
            const PriceInputs in{itemCodes[size_t(i)], families[size_t(i)], codes[size_t(i)], ""};
            calc.CalcMontantBrutHT();
            // A promotion code excludes the ordinary discount: such a line never goes through
            // CalcRemise.
            if (!Ligne(lines[size_t(i)].data()).CodePromo().empty())
                calc.AppliquerPromotion(reader, in);
            else
                calc.CalcRemise(reader, in);
            calc.Calculer(tva, tpf, 0.0, false);
        }
    }
};

void BM_PriceInvoiceEngine(benchmark::State& state) {
    Dossier dossier;
    DocumentContext::Get().dossierCurrency = "EUR";
    Invoice invoice;
    DossierPricingReader reader;
    for (auto _ : state) {
        state.PauseTiming();
        invoice.Enter();
        state.ResumeTiming();
        invoice.Price(reader);
    }
    // The reader lives across all iterations, so its count is divided by iterations and then by
    // lines: 6,000 reads over 3 iterations would give 2.
    state.counters["reads_per_line"] = double(reader.Reads()) / double(state.iterations()) / kLines;
}
BENCHMARK(BM_PriceInvoiceEngine)->Unit(benchmark::kMillisecond);

void BM_PriceInvoiceMemoryBaseline(benchmark::State& state) {
    Dossier dossier;
    DocumentContext::Get().dossierCurrency = "EUR";
    Invoice invoice;
    DossierPricingReader source;
    CachedReader reader(source);
    invoice.Enter();
    // Enter produces the same codes each time, so this untimed pass loads the records that the
    // timed ones ask for.
    invoice.Price(reader); // fills the cache
    for (auto _ : state) {
        state.PauseTiming();
        invoice.Enter();
        state.ResumeTiming();
        invoice.Price(reader);
    }
}
BENCHMARK(BM_PriceInvoiceMemoryBaseline)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
