// Kit components.
#include "tables/items/CComposant.h"

#include "platform/engine/RecordViews.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/ArticleSociete.h"

#include <array>
#include <cstring>
#include <string>

using tx::engine::CopyRecord;

// Reads kit components, derives their amounts from the kit's price, and recomputes that price from
// the components. Reading a record runs CalcExtensions, which turns the stored percentages into
// amounts; CalcTarifCompose sums those amounts or the item prices, then turns amounts back into
// percentages. Both use the single m_article buffer, so each lookup replaces the item read before.
// SetKit supplies the kit from memory and spares that buffer during a recalculation.
CComposant::CComposant() : GDataTable(tx::rec::Composant::kTable) {}
CComposant::CComposant(Temporaire)
    : GDataTable(tx::rec::Composant::kTable, nullptr, -1, 0, false) {}

void CComposant::SetRangeArticle(std::string_view kit) {
    SetRangeCode(*this, 0, kit, 17);
}

void CComposant::SetRangeComposant(std::string_view article) {
    SetRangeCode(*this, 1, article, 17);
}

// Pads the code with zero bytes to the 17 byte key, or cuts it there. On success the item stays in
// m_article, where the callers read it.
bool CComposant::LitArticle(std::string_view code) {
    std::string key(code);
    key.resize(17, '\0');
    return m_article.GetEqual(0, key.data(), 17) >= 0;
}

// Derives each amount from the kit's price excluding tax: 30 percent of a kit at 200 gives 60. A
// zero percentage or quantity leaves the amount as it was, and so does a kit that can't be found.
void CComposant::CalcExtensions() {
    GDataTable::CalcExtensions();
    tx::rec::Composant c = Rec();
    const unsigned char* kit = m_kit;
    if (kit == nullptr) {
        if (!LitArticle(c.CodeArticleCompose()))
            return;
        kit = m_article.GetBuffer();
    }
    tx::rec::Article k(const_cast<unsigned char*>(kit));
    for (int n = 0; n < 5; ++n)
        if (c.PctPrix(n) != 0 && c.Quantite() != 0)
            c.SetMontantPrix(n, k.PxVenteHT(n) * c.PctPrix(n) / 100);
}

bool CComposant::CalcTarifCompose(unsigned char* kitBuffer, bool parAchat, bool parHT, bool parTTC,
                                  int liste, uint8_t* edite, unsigned char* composantEdite) {
    tx::rec::Article kit(kitBuffer);
    std::string code(kit.Code());
    // Must come before the first read: CalcExtensions then takes the price from the caller's
    // buffer, which may hold unsaved changes, and doesn't overwrite m_article with the kit.
    SetKit(kitBuffer);
    SetRangeArticle(code);

    // 1. Do the components share one VAT code and one parafiscal code?
    bool uniforme = true, premier = true;
    uint8_t tva = 0, tpf = 0;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        if (!LitArticle(Rec().CodeArticle()))
            continue;
        tx::rec::Article a = m_article.Rec();
        if (premier) {
            tva = a.CodeTVA(0), tpf = a.CodeTPF(), premier = false;
        } else if (a.CodeTVA(0) != tva || a.CodeTPF() != tpf) {
            uniforme = false;
        }
    }

    // 2. Totals per list.
    std::array<double, 5> total{};
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        tx::rec::Composant c = Rec();
        if (!LitArticle(c.CodeArticle()))
            continue;
        bool montants = false;
        for (int n = 0; n < 5; ++n)
            montants = montants || c.MontantPrix(n) != 0;
        // One non-zero amount is enough for the component to count by its amounts in all five
        // lists, zeros included. By purchase price the amounts are ignored and quantity times
        // price is used.
        if (!parAchat && montants) {
            for (int n = 0; n < 5; ++n)
                total[size_t(n)] += c.MontantPrix(n);
            continue;
        }
        tx::rec::Article a = m_article.Rec();
        for (int n = 0; n < 5; ++n) {
            // Refreshes the price including tax inside m_article's buffer. `a` is a view of that
            // buffer, so it sees the new value.
            m_article.CalcPrixTTC(n, false);
            double prix = parAchat ? a.PxAchat() : parHT ? a.PxVenteHT(n) : a.PxVenteTTC(n);
            total[size_t(n)] += c.Quantite() * prix;
        }
    }

    // 3. Spread the kit's price excluding tax over its components.
    if (parHT) {
        tx::rec::Composant edit(composantEdite);
        bool estEdite = edite != nullptr && *edite != 0;
        const bool ventile = ArticleSociete::Get().ventilationComposes || kit.TypeArticle() == 2 ||
                             kit.TypeArticle() == 3;
        // `edit` may wrap a null pointer, so the null test has to come before any access through
        // it.
        auto estLeComposantEdite = [&](const tx::rec::Composant& c) {
            return composantEdite != nullptr && c.CodeArticle() == edit.CodeArticle();
        };
        for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
            tx::rec::Composant c = Rec();
            bool ceComposant = estLeComposantEdite(c);
            for (int n = 0; n < 5; ++n) {
                // A reference, so the correction made below for the edited component also reaches
                // the comparison with the kit price and the final price.
                double& t = total[size_t(n)];
                if (t == 0)
                    continue;
                bool refaire = c.MontantPrix(n) == 0 || t != kit.PxVenteHT(n) || estEdite;
                if (refaire && LitArticle(c.CodeArticle())) {
                    // An edited component that has no amount yet starts from its item's selling
                    // price times its quantity.
                    if (c.MontantPrix(n) == 0 && estEdite && ceComposant) {
                        c.SetMontantPrix(n, m_article.Rec().PxVenteHT(n) * c.Quantite());
                    } else if (c.MontantPrix(n) != 0 && composantEdite != nullptr &&
                               edit.Quantite() != 0 && estEdite && ceComposant) {
                        // Rescales the amount from the quantity in `composantEdite` to the one in
                        // the record, and swaps it in the total. With 60 for 2 units and now 3,
                        // the amount becomes 90 and a total of 200 becomes 230. The old amount
                        // must be taken out before it is overwritten.
                        t -= c.MontantPrix(n);
                        c.SetMontantPrix(n, c.MontantPrix(n) / edit.Quantite() * c.Quantite());
                        t += c.MontantPrix(n);
                    }
                }
                // The zero total was skipped above, so the division is defined: 60 out of 200
                // gives 30 percent.
                c.SetPctPrix(n, c.MontantPrix(n) / t * 100);
            }
            if (ventile && estEdite && ceComposant)
                Update(-1);
        }
        // A kit price that no longer is its components' total: the other components' shares
        // are taken again from their amounts over the new total, so that they still add up.
        bool ecart = false;
        for (int n = 0; n < 5; ++n)
            ecart = ecart || kit.PxVenteHT(n) != total[size_t(n)];
        if (ecart) {
            for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
                tx::rec::Composant c = Rec();
                if (!LitArticle(c.CodeArticle()))
                    continue;
                // Continuing with a total of 230, another component at 140 goes from 70 to 60.87
                // percent, beside 39.13 for the edited one at 90.
                for (int n = 0; n < 5; ++n)
                    if (total[size_t(n)] != 0)
                        c.SetPctPrix(n, c.MontantPrix(n) / total[size_t(n)] * 100);
                // The edited component was already written in the loop above, so only the others
                // are written here.
                if (ventile && estEdite && !estLeComposantEdite(c))
                    Update(-1);
            }
        }
        // Ends the edit: a later call with the same flag and buffer won't rescale the amount a
        // second time.
        if (edite != nullptr)
            *edite = 0;
        if (composantEdite != nullptr)
            std::memset(composantEdite, 0, tx::rec::Composant::kBufferLength);
    }
    // The buffer belongs to the caller, so the pointer must not outlive this call; later reads
    // look the kit up again.
    SetKit(nullptr);

    // 4. The kit's new price.
    int premiere = -1;
    for (int n = 0; n < 5 && premiere < 0; ++n)
        if (total[size_t(n)] != 0)
            premiere = n;
    if (premiere < 0)
        return false;
    // When the components' codes differ, the kit keeps its own tax codes.
    if (uniforme && !premier) {
        kit.SetCodeTVA(premiere, tva);
        kit.SetCodeTPF(tpf);
    }
    // The kit takes the item's place in m_article so that the item price methods can work on it.
    // `a` views that copy, and the caller's buffer gets the result only at the final copy.
    CopyRecord<tx::rec::Article>(m_article, kitBuffer);
    tx::rec::Article a = m_article.Rec();
    int premiereListe = liste == 0 ? 0 : liste - 1;
    // List 0 covers indexes 0 to 4 and list 3 only index 2. The cap at 4 makes the loop empty for
    // a number above 5.
    int derniereListe = liste == 0 ? 4 : std::min(liste - 1, 4);
    if (parAchat) {
        // By purchase price all five totals hold the same sum, so the first one serves. The cost
        // is then recomputed for both the current and the pending prices.
        a.SetPxAchat(total[0]);
        m_article.CalcPrixRevientArticle(false);
        m_article.CalcPrixRevientArticle(true);
    } else {
        for (int n = premiereListe; n <= derniereListe; ++n) {
            if (parHT) {
                a.SetPxVenteHT(n, total[size_t(n)]);
                m_article.CalcPrixVente(n, true, false, a.bCalculTTCAchatCoef() != 0 ? 2 : 0);
                m_article.CalculPrix()->ArrondirPrix(n, false);
            } else if (parTTC) {
                a.SetPxVenteTTC(n, total[size_t(n)]);
                if (liste == 0) {
                    m_article.CalcPrixHT(n, true, false);
                    m_article.CalcPrixVente(n, true, false, 0);
                    m_article.CalculPrix()->ArrondirPrix(n, false);
                } else {
                    m_article.CalcPrixVente(n, true, false, 0);
                }
            }
        }
    }
    CopyRecord<tx::rec::Article>(kitBuffer, m_article);
    return true;
}
