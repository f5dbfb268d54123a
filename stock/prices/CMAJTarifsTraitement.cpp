// The price update run: the selections, the computation of each item's new prices and the
// proposal lines, written in batches of transactions.
#include "stock/prices/CMAJTarifsTraitement.h"

#include "core/AppServices.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/base/Transaction.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// How often the run asks the progress window whether the user stopped it.
constexpr int32_t kQuestionArret = 32;

// A bound padded with zeros to the key's width; null for an empty bound.
struct Borne {
    Borne(const std::string& code, size_t largeur) : octets(largeur, 0) {
        // At most largeur - 1 characters are copied, so the last byte stays zero. With a width of
        // 17, a 20-character code keeps its first 16 and a code of 3 is followed by 14 zeros.
        std::memcpy(octets.data(), code.data(), std::min(code.size(), largeur - 1));
        vide = code.empty();
    }
    // The pointer is into this object's own buffer, so a Borne must outlive the use made of its
    // bound.
    const char* Get() const { return vide ? nullptr : octets.data(); }
    std::vector<char> octets;
    bool vide;
};

} // namespace

CMAJTarifsTraitement::CMAJTarifsTraitement(uint8_t mode) : m_mode(mode) {
    m_filtre.Statut = -1;
    m_dateApplication.Today();
}

CMAJTarifsTraitement::~CMAJTarifsTraitement() = default;

// Clears the old proposal, walks the selected items and closes the last batch. The selection flags
// are tested in order, so the first one set wins; if none is set, the run ends normally without a
// line.
CMAJTarifsTraitement::Fin CMAJTarifsTraitement::LanceTraitement(IProgressDlg* progression) {
    // A new batch writer for each run, so a second run does not inherit the count or state of the
    // first.
    m_lots.emplace(m_resultat, kLignesParLot);
    m_nbVus = 0;
    m_fin = Fin::Terminee;
    // The old lines go in a transaction of their own, before any item is read; if that fails,
    // nothing is computed.
    if (!EnUneTransaction(m_resultat, [this] { return m_resultat.DeleteLoop(); }))
        return Fin::Echouee;
    Suite suite = Suite::Continue;
    if (m_bTousArticles) {
        m_articles.SetRangeBornes(0, nullptr, nullptr);
        suite = ParcourtArticles(progression);
    } else if (m_bSelArticles || m_bSelFamilles || m_bSelArtMaster) {
        // Key and width go together: the width is that of the key's code plus its final zero, so
        // 16 characters for items, 8 for families and 7 for master items. Change one only with the
        // other.
        const int key = m_bSelArticles ? 0 : m_bSelFamilles ? 2 : 8;
        const size_t largeur = m_bSelArticles ? 17 : m_bSelFamilles ? 9 : 8;
        const Borne de(m_borneDe, largeur), a(m_borneA, largeur);
        m_articles.SetRangeBornes(key, de.Get(), a.Get());
        // The master-item selection also applies the range-axis bounds of the filter.
        m_articles.sFiltre = m_bSelArtMaster ? &m_filtre : nullptr;
        m_articles.bMasterObligatoire = false;
        suite = ParcourtArticles(progression);
    } else if (m_bSelFournisseurs) {
        suite = TraiteSelFournisseurs(progression);
    }
    // Only a walk that reached its end closes the batch here. After a stop, Arrete has already
    // closed it or TraiteArticle has met the failure, and m_fin already tells which.
    if (suite == Suite::Continue && !m_lots->Clot())
        m_fin = Fin::Echouee;
    return m_fin;
}

// The kit filter is added to the range set by the caller and must be in place before the first
// read. The supplier walk has no such filter, in line with the wizard, which offers no suppliers
// for kits.
CMAJTarifsTraitement::Suite CMAJTarifsTraitement::ParcourtArticles(IProgressDlg* progression) {
    if (m_bMajComposes)
        m_articles.SetFilter(nullptr, kFiltreComposes);
    for (int32_t pos = m_articles.GetFirst(); pos >= 0; pos = m_articles.GetNext())
        if (TraiteArticle(progression) == Suite::Arret)
            return Suite::Arret;
    return Suite::Continue;
}

CMAJTarifsTraitement::Suite CMAJTarifsTraitement::TraiteSelFournisseurs(IProgressDlg* progression) {
    const Borne de(m_borneDe, 11), a(m_borneA, 11);
    m_artFourn.InitSegment(1, 0, de.Get(), a.Get());
    m_artFourn.ApplySegments();
    for (int32_t pos = m_artFourn.GetFirst(); pos >= 0; pos = m_artFourn.GetNext()) {
        // Loads the item named by the supplier record, since TraiteArticle works on the current
        // record of m_articles. A code with no matching item is passed over and the walk goes on.
        if (m_articles.GetEqualCode(m_artFourn.Rec().CodeArticle()) < 0)
            continue;
        if (TraiteArticle(progression) == Suite::Arret)
            return Suite::Arret;
    }
    return Suite::Continue;
}

// Handles the current item: stop request, computation, display, then the line. The new prices
// exist only in the record buffer until EcritLigneResultat copies them to the proposal, so the
// order matters.
CMAJTarifsTraitement::Suite CMAJTarifsTraitement::TraiteArticle(IProgressDlg* progression) {
    if (Arrete(progression))
        return Suite::Arret;
    if (m_bMaj) {
        // False means that no list of the item was concerned. Leaving here, before a batch is
        // opened, gives the item no line.
        if (!MajPrixArticle())
            return Suite::Continue;
    } else if (m_bMajComposes) {
        MajPrixCompose();
    } else {
        RecopieTarif();
    }
    AfficheProgression(progression);
    if (!EcritLigneResultat()) {
        // The batch goes back whole: no line of it stays.
        m_lots->Abandonne();
        m_fin = Fin::Echouee;
        return Suite::Arret;
    }
    if (!m_lots->Compte()) {
        m_fin = Fin::Echouee;
        return Suite::Arret;
    }
    return Suite::Continue;
}

bool CMAJTarifsTraitement::Arrete(IProgressDlg* progression) {
    // The count goes up for each item seen, even one that ends without a line, and the window is
    // asked at 32, 64 and so on. The question comes before the computation, so a stop at the 32nd
    // item leaves that item out.
    if (progression == nullptr || ++m_nbVus % kQuestionArret != 0 || !progression->IsCancelled())
        return false;
    // What is computed so far is kept: the lines of the batch in progress are each whole.
    m_fin = m_lots->Clot() ? Fin::Interrompue : Fin::Echouee;
    return true;
}

// The fixed value wins over the amount, and the percentage is what remains, so older choices in
// the other fields do no harm. With 80 as the old value, 5 percent gives 84 and an amount of 5
// gives 85.
double CMAJTarifsTraitement::Calcule(double valeur) const {
    if (m_bValeurFixe)
        return m_dNouvelleValeur;
    if (m_bMontant)
        return valeur + m_dMontant;
    return valeur + m_dPourcentage * valeur / 100;
}

bool CMAJTarifsTraitement::MajPrixArticle() {
    m_articles.ChargeDefautsFamille();
    // The purchase price is common to all the lists, so it is handled once, outside the loop.
    if (m_bPrixAchat) {
        MajPrixAchat();
        return true;
    }
    bool change = false;
    // m_nTarif counts from 1 and the record from 0, with 0 for all five lists: 3 treats index 2
    // only, 0 treats 0 to 4.
    const int premier = m_nTarif == 0 ? 0 : m_nTarif - 1;
    const int dernier = m_nTarif == 0 ? 4 : m_nTarif - 1;
    for (int n = premier; n <= dernier; ++n) {
        if (m_bPrixHT) {
            MajPrixHT(n);
        } else if (m_bPrixTTC) {
            MajPrixTTC(n);
        } else if (m_bCoefficient) {
            MajCoefficient(n);
        } else if (m_bTVA) {
            // Only the VAT change can pass over a list. One list that matches the filter is enough
            // for the item to get its line.
            if (!MajCodeTVA(n))
                continue;
        }
        change = true;
    }
    return change;
}

void CMAJTarifsTraitement::MajPrixAchat() {
    tx::rec::Article a = m_articles.Rec();
    double prix = Calcule(a.PxAchat());
    // Rounded to the company's price decimals before it is stored, so that the cost and the
    // selling prices are worked out from the rounded figure.
    RoundDecimals(prix, AppContext::Get().precisions.prix);
    a.SetPxAchat(prix);
    m_articles.CalcPrixRevientArticle(false);
    m_articles.ChargeDefautsFamille();
    // All five lists are rounded, whatever list was selected, because the purchase price is behind
    // each of them.
    for (int n = 0; n < 5; ++n)
        m_articles.CalculPrix()->ArrondirPrix(n, false);
}

void CMAJTarifsTraitement::MajPrixHT(int n) {
    tx::rec::Article a = m_articles.Rec();
    a.SetPxVenteHT(n, Calcule(a.PxVenteHT(n)));
    m_articles.CalcPrixVente(n, true, false, 2);
    m_articles.CalculPrix()->ArrondirPrix(n, false);
}

void CMAJTarifsTraitement::MajPrixTTC(int n) {
    tx::rec::Article a = m_articles.Rec();
    // The price including tax is worked out first, so that the change applies to a current figure.
    // The price before tax then has to be derived from the new one before the rounding and the
    // final computation.
    m_articles.CalcPrixTTC(n, false);
    a.SetPxVenteTTC(n, Calcule(a.PxVenteTTC(n)));
    m_articles.CalcPrixHT(n, true, false);
    m_articles.CalculPrix()->ArrondirPrix(n, false);
    m_articles.CalcPrixVente(n, true, false, 1);
}

void CMAJTarifsTraitement::MajCoefficient(int n) {
    tx::rec::Article a = m_articles.Rec();
    // The coefficient is what changes here, and the selling price is computed from it afterwards;
    // rounding comes last, once that price exists.
    a.SetCoeff(n, Calcule(a.Coeff(n)));
    m_articles.CalcPrixVente(n, false, false, 0);
    m_articles.CalculPrix()->ArrondirPrix(n, false);
}

bool CMAJTarifsTraitement::MajCodeTVA(int n) {
    tx::rec::Article a = m_articles.Rec();
    // The filter compares the code the list has now, so it must be tested before the new code is
    // written.
    if (!m_bTousCodesTVA && a.CodeTVA(n) != m_nFiltreCodeTVA)
        return false;
    a.SetCodeTVA(n, m_nNouveauCodeTVA);
    return true;
}

void CMAJTarifsTraitement::MajPrixCompose() {
    m_articles.ChargeDefautsFamille();
    unsigned char* kit = m_articles.GetBuffer();
    if (m_bPrixAchat) {
        m_composants.CalcTarifCompose(kit, true, false, false, 0, nullptr, nullptr);
        return;
    }
    if (!m_bPrixHT && !m_bPrixTTC)
        return;
    m_composants.CalcTarifCompose(kit, false, m_bPrixHT, m_bPrixTTC, m_nTarif, nullptr, nullptr);
}

void CMAJTarifsTraitement::RecopieTarif() {
    tx::rec::Article a = m_articles.Rec();
    m_articles.ChargeDefautsFamille();
    const int s = m_nTarifSource, t = m_nTarifCible;
    // A list entered tax included takes the price including tax; a family whose purchase price
    // drives the selling prices takes the coefficient too.
    if (a.Arrondi(t) != 0)
        a.SetPxVenteTTC(t, a.PxVenteTTC(s));
    else if (m_articles.Famille().Rec().ReglageFamInit() == 0)
        a.SetCoeff(t, a.Coeff(s));
    a.SetPxVenteHT(t, a.PxVenteHT(s));
    // The defaults are loaded a second time, now that the target has its new values, and only the
    // target list is rounded.
    m_articles.ChargeDefautsFamille();
    m_articles.CalculPrix()->ArrondirPrix(t, false);
}

void CMAJTarifsTraitement::AfficheProgression(IProgressDlg* progression) {
    if (progression == nullptr)
        return;
    tx::rec::Article a = m_articles.Rec();
    // The two named strings keep the texts alive until SetTexts returns.
    const std::string code(a.Code()), designation(a.Designation());
    progression->SetTexts(code.c_str(), designation.c_str());
}

// Opens the batch if it can, then copies the item's computed values to a fresh line. The caller
// abandons the batch on false, whether the opening or the insertion failed.
bool CMAJTarifsTraitement::EcritLigneResultat() {
    if (!m_lots->Ouvre())
        return false;
    tx::rec::Article a = m_articles.Rec();
    m_resultat.InitBuffer();
    tx::rec::MAJArt r = m_resultat.Rec();
    r.SetCodeArticle(a.Code());
    r.SetDesignation(a.Designation());
    r.SetPrixAchat(a.PxAchat());
    r.SetCodeFamille(a.CodeFam());
    r.SetCodeFournisseur(a.CodeFourn());
    r.SetDateApplication(m_dateApplication);
    r.SetMajFournisseur(m_bRecopieFournPrincipal);
    r.SetMajPrixAchat(m_bPrixAchat);
    for (int n = 0; n < 5; ++n) {
        r.SetPrixVenteHT(n, a.PxVenteHT(n));
        r.SetPrixVenteTTC(n, a.PxVenteTTC(n));
        r.SetCoefficient(n, a.Coeff(n));
        r.SetCodeTVA(n, a.CodeTVA(n));
        r.SetMarge(n, a.Marge(n));
        r.SetTauxMarque(n, a.PourcMarge(n));
        // The values of all five lists are written, but only the selected ones are flagged as
        // changed: with m_nTarif at 2, index 1 alone gets its flags.
        if (m_nTarif == 0 || m_nTarif == n + 1) {
            r.SetMajPrixHT(n, m_bPrixHT);
            r.SetMajPrixTTC(n, m_bPrixTTC);
            r.SetMajCoefficient(n, m_bCoefficient);
            // The VAT flag has three values: 0 for no change, 1 to recalculate the price including
            // tax, 2 to recalculate the price before tax.
            r.SetMajTVA(n, m_bTVA ? (m_bRecalculHT ? 2 : 1) : 0);
        }
    }
    r.SetMarqueArticle(m_reserve);
    return m_resultat.Insert() >= 0;
}
