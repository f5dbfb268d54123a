// Item-supplier links.
#include "tables/items/CArtFourn.h"

#include "core/Rounding.h"
#include "dictionary/rec/DEEE.h"
#include "dossier/AppContext.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/EcoMobilier.h"

#include <cstring>
#include <string>

namespace {} // namespace

// Reads, filters and prices the links between an item and a supplier, under a 28-byte key of item
// code then supplier code. After a read, CalcExtensions fills in the labels and brings a due price
// into force in the buffer, so that CalcPrixAchat finds the price of the day there. The range
// methods prepare a walk, and IsInFilter can narrow it by looking up the item. CalcPrixAchat also
// writes the approach charges, and possibly a VAT code, into the buffer of the item it is given.
CArtFourn::CArtFourn() : GDataTable(tx::rec::ArtFourn::kTable) {}

CArtFourn::CArtFourn(Temporaire) : GDataTable(tx::rec::ArtFourn::kTable, nullptr, -1, 0, false) {}

CArtFourn::~CArtFourn() = default;

void CArtFourn::CalcExtensions() {
    tx::rec::ArtFourn r = Rec();
    if (int16_t deee = r.CodeDEEE(); deee != 0) {
        GDataTable taxes(tx::rec::DEEE::kTable);
        if (taxes.GetEqual(0, &deee, 2) >= 0)
            r.SetLibelleDEEE(tx::rec::DEEE(taxes.GetBuffer()).LibelleDEEE());
    }
    if (int16_t eco = r.CodeEcoMobilier(); eco != 0) {
        CEcoMobilier codes;
        if (codes.GetEqual(0, &eco, 2) >= 0)
            r.SetLibelleEcoMobilier(codes.Rec().CodeEco());
    }
    EDate today;
    today.Today();
    EDate date = r.DateNouveauPx();
    // A future price takes effect on its date, that day included. The date is cleared with it:
    // otherwise a second pass over the same buffer would copy the 0 just stored over the purchase
    // price. The change stays in the buffer until the record is written.
    if (date.IsValid() && date <= today) {
        r.SetPxAchatFourn(r.NouveauPxAchatFourn());
        r.SetNouveauPxAchatFourn(0);
        r.SetDateNouveauPx(EDate());
    }
}

bool CArtFourn::IsInFilter() {
    if (sFiltre == nullptr)
        return true;
    const sFiltreArticle& f = *sFiltre;
    std::string_view code = Rec().CodeArticle();
    if ((!Borne(f.CodeDe).empty() && code < Borne(f.CodeDe)) ||
        (!Borne(f.CodeA).empty() && code > Borne(f.CodeA)))
        return false;
    if (!m_articles) {
        m_articles = std::make_unique<CArticle>();
        // The filter compares stored fields, so the item's prices and stock need not be computed
        // for each link.
        m_articles->bSuspendCalc = true;
    }
    std::string key = KeyText(code, 17);
    // A link whose item cannot be read is kept: the family and collection bounds have nothing to
    // be compared with.
    if (m_articles->GetEqual(0, key.data(), 17) < 0)
        return true;
    tx::rec::Article a = m_articles->Rec();
    if ((!Borne(f.FamilleDe).empty() && a.CodeFam() < Borne(f.FamilleDe)) ||
        (!Borne(f.FamilleA).empty() && a.CodeFam() > Borne(f.FamilleA)))
        return false;
    return !((!Borne(f.CollectionDe).empty() &&
              CompareSansCasse(a.CodeCollection(), Borne(f.CollectionDe)) < 0) ||
             (!Borne(f.CollectionA).empty() &&
              CompareSansCasse(a.CodeCollection(), Borne(f.CollectionA)) > 0));
}

void CArtFourn::SetRangeArticle(std::string_view article) {
    SetRangeCode(*this, 0, article, 17);
}

void CArtFourn::SetRangeArticleFourn(std::string_view article, std::string_view fournisseur) {
    std::string low = KeyText(article, 17) + KeyText(fournisseur, 11);
    SetKeyRange(0, low.data(), 28, nullptr, 0);
    SetCurKey(0);
}

void CArtFourn::SetRangeLiens(std::string_view articleDe, std::string_view fournDe,
                              std::string_view articleA, std::string_view fournA) {
    std::string low = KeyText(articleDe, 17) + KeyText(fournDe, 11);
    std::string high = KeyText(articleA, 17) + KeyText(fournA, 11);
    SetKeyRange(0, low.data(), 28, high.data(), 28);
    SetCurKey(0);
}

// Stops at the first link it changes, so a second marked supplier would keep its mark. A failed
// write also gives 0, like finding none. The table is left with the item's range set and its
// current record moved.
int32_t CArtFourn::RetireFournPrincipal(std::string_view article, std::string_view fournisseur) {
    SetRangeArticle(article);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        if (Rec().CodeFournisseur() == fournisseur || Rec().FournPrincipal() == 0)
            continue;
        Rec().SetFournPrincipal(0);
        return Update(pos) >= 0 ? pos : 0;
    }
    return 0;
}

PrixAchatLigne CArtFourn::CalcPrixAchat(CArticle& article, double tauxChange, bool documentTTC,
                                        bool avecCout) {
    tx::rec::Article a = article.Rec();
    CCalculPrix* calcul = article.CalculPrix();
    double prixLien = Rec().PxAchatFourn();
    double p = prixLien != 0 ? prixLien : a.PxAchat();
    double c = 0, frais = 0;
    calcul->CalcRevient(p, c, frais);
    a.SetFraisApproche(frais);
    // The code is an index into the company's VAT rates, so one above 9 is brought back to 0
    // before the lookup.
    if (a.TVAAchat() > 9)
        a.SetTVAAchat(0);
    double r = ArticleSociete::Get().tauxTva[a.TVAAchat()];
    double pt = p, ct = c;
    if (r != 0) {
        pt += pt * r / 100;
        ct += ct * r / 100;
    }
    PrixAchatLigne out;
    out.prix = p;
    out.prixTTC = pt;
    if (avecCout) {
        double cout = 0, fraisLien = 0;
        calcul->CalcRevient(prixLien, cout, fraisLien);
        out.prix = cout;
        out.fraisApproche = a.FraisApproche();
    }
    // Converted after VAT was added, each amount being rounded on its own to the price decimals.
    // The unit and line prices are filled in below, from values already converted.
    if (tauxChange != 0) {
        int d = AppContext::Get().precisions.prix;
        for (double* v : {&out.prix, &out.prixTTC, &out.fraisApproche, &p, &pt, &c, &ct})
            MultiplyRound(*v, *v, tauxChange, d);
    }
    out.prixUnitaire = p;
    out.prixLigne = avecCout ? (documentTTC ? ct : c) : (documentTTC ? pt : p);
    return out;
}
