// Random documents edited line by line (lines added, removed, replaced, replaced by
// themselves, totals recomputed in between) hold exactly what the same document holds when
// its lines are added up again from scratch in another order: every accumulator bit for bit,
// and every byte of the record once the totals are computed.
#include "tests/documents/TotalsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

using namespace tx::test;
using tx::rec::Piece;

namespace {

constexpr int kDocuments = 400, kOperations = 40;

// Draws every random choice of the test from one seeded generator, so a failing document number
// can be reproduced with the same standard library. Adding, removing or reordering a draw changes
// all the documents that follow.
class RandomDocuments {
public:
    explicit RandomDocuments(uint32_t seed) : m_gen(seed) {}

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_gen); }
    bool OneIn(int n) { return Int(1, n) == 1; }
    // A value with two decimals in [low, high].
    double Money(double low, double high) { return Int(int(low * 100), int(high * 100)) / 100.0; }

    Doc NewDoc() {
        static const int kinds[] = {23, 22, 24, 12, 20};
        static const uint32_t versions[] = {5000, 5677, 5948, 5969, 6186, 6500};
        // Both lists have ten entries, matching the codes 0 to 9 that NewLine draws; the bounds
        // there must follow if a list changes length. Rates 0 and 20 each stand under two codes in
        // the first list.
        Doc d(kinds[Int(0, 4)], versions[Int(0, 5)], {0, 20, 5.5, 10, 2.1, 20, 0, 8.5, 19.6, 7},
              {0, 1.5, 0.37, 2, 0, 4.25, 1, 0, 3, 0.5});
        Piece h = d.H();
        h.SetModeTTC(OneIn(3) ? 1 : 0);
        h.SetRemiseSurTTC(OneIn(4) ? 1 : 0);
        h.SetRemise1(OneIn(2) ? Money(0, 15) : 0);
        h.SetRemise2(OneIn(3) ? Money(0, 10) : 0);
        h.SetEscompte(OneIn(3) ? Money(0, 5) : 0);
        h.SetTicketAvecTVA(OneIn(2) ? 1 : 0);
        h.SetDEEEParCodeTVA(Int(0, 1));
        h.SetEcoMobilierParCodeTVA(Int(0, 1));
        return d;
    }

    LineSpec NewLine() {
        // Kind 1 fills four of the eight entries, so about half the lines have it.
        static const int kinds[] = {1, 1, 1, 1, 4, 5, 2, 3};
        LineSpec s;
        s.kind = kinds[Int(0, 7)];
        s.quantite = OneIn(8) ? -Money(0, 5) : Money(0, 20);
        s.prixHT = Money(0, 500);
        s.prixTTC = Money(0, 600);
        s.remise = OneIn(3) ? Money(0, 30) : 0;
        s.tva = Int(0, 9);
        s.tpf = Int(0, 9);
        s.modeTPF = OneIn(2) ? Int(0, 4) : 0;
        s.poidsUnitaire = Money(0, 30);
        s.horsRemise = OneIn(4);
        s.horsEscompte = OneIn(4);
        s.horsPort = OneIn(4);
        if (OneIn(4)) {
            s.deeeTTC = Money(0, 3);
            s.deeeTVA = Money(0, 0.5);
        }
        return s;
    }

    std::mt19937& Gen() { return m_gen; }

private:
    std::mt19937 m_gen;
};

// A line currently in the edited document. The buffer is what gets handed back as the old line
// when it is replaced or removed; the spec allows an identical line to be built afresh for the
// second document.
struct Live {
    LineSpec spec;
    Buffer line;
};

TEST(TotalsPropertyTest, EditedLineByLineEqualsAddedUpFromScratch) {
    RandomDocuments random(20261214);
    for (int n = 0; n < kDocuments; ++n) {
        Doc edited = random.NewDoc();
        // Taken before any total is touched, so the second document can start from the same header
        // bytes.
        const Buffer initial = edited.header;
        const bool ttc = edited.H().ModeTTC() != 0;
        edited.totaux.ResetTotaux();
        std::vector<Live> live;
        for (int op = 0; op < kOperations; ++op) {
            // An empty document can only gain a line. Otherwise 0 and 1 add, 2 removes, 3 replaces
            // and 4 replaces a line by itself: two additions for one removal in five draws, so
            // forty operations leave roughly eight lines.
            const int what = live.empty() ? 0 : random.Int(0, 4);
            if (what <= 1) {
                const LineSpec spec = random.NewLine();
                live.push_back({spec, MakeLine(spec, ttc)});
                edited.totaux.MajLigne(live.back().line.data(), nullptr);
            } else {
                const size_t i = size_t(random.Int(0, int(live.size()) - 1));
                if (what == 2) {
                    // Must come before the erase, which destroys the buffer being read here.
                    edited.totaux.RetireLigne(live[i].line.data());
                    live.erase(live.begin() + long(i));
                } else if (what == 3) {
                    const LineSpec spec = random.NewLine();
                    Buffer line = MakeLine(spec, ttc);
                    // The old line is still needed as the second argument, so the entry is
                    // overwritten only after this call.
                    edited.totaux.MajLigne(line.data(), live[i].line.data());
                    live[i] = {spec, line};
                } else {
                    // A separate copy gives the new and the old line equal contents without
                    // sharing a buffer; their effects must cancel out exactly.
                    Buffer same = live[i].line;
                    edited.totaux.MajLigne(same.data(), live[i].line.data());
                    live[i].line = same;
                }
            }
            // Computing totals midway, about eight times per document, must leave the accumulators
            // fit for further edits.
            if (random.OneIn(5)) {
                edited.totaux.CalcTaxes();
                edited.totaux.CalcNetAPayer();
            }
        }

        Doc fresh = random.NewDoc();
        fresh.header = initial;
        // Built again on the copied header, since the one made by NewDoc started from another
        // random header.
        fresh.totaux = TotauxPiece(fresh.header.data());
        fresh.totaux.ResetTotaux();
        // A different order makes the comparison strict: with plain doubles, (0.1 + 0.2) + 0.3 and
        // 0.1 + (0.2 + 0.3) differ in the last bit.
        std::shuffle(live.begin(), live.end(), random.Gen());
        for (const Live& l : live) {
            Buffer line = MakeLine(l.spec, ttc);
            fresh.totaux.MajLigne(line.data(), nullptr);
        }
        ASSERT_TRUE(edited.totaux.GetCumuls() == fresh.totaux.GetCumuls()) << "document " << n;
        // As the full recalculation ends: totals, gross TTC, totals again.
        for (Doc* d : {&edited, &fresh}) {
            // Also run on the edited document, whose header may still hold totals computed before
            // its latest edits.
            d->totaux.CalcTaxes();
            d->totaux.CalcNetAPayer();
            d->totaux.CalcTotalTTC();
            d->totaux.CalcTaxes();
            d->totaux.CalcNetAPayer();
        }
        // Comparing bytes is stricter than comparing values: 0.0 and -0.0 are equal as doubles but
        // would fail here.
        for (size_t b = 0; b < Piece::kBufferLength; ++b)
            ASSERT_EQ(edited.header[b], fresh.header[b]) << "document " << n << " byte " << b;
    }
}

} // namespace
