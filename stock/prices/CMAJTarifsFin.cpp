// The summary page of the price update wizard: up to three lines telling the operation, the
// field and its calculation, and the items; Finish asks for confirmation, then the sheet
// collects the choices.
#include "stock/prices/CMAJTarifs.h"

#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "stock/prices/TextesDico.h"
#include "tables/items/ArticleSociete.h"

#include <cstdio>

namespace {

namespace ids = tx::res::ids;

// The string is copied out before the temporary ResourceText dies at the end of the statement, so
// callers can join several texts without keeping any pointer.
std::string TexteRessource(uint32_t id) {
    return tx::core::ResourceText(id).c_str();
}

std::string Majuscules(std::string text) {
    Chaine upper(text.c_str());
    upper.MakeUpper();
    return upper.c_str();
}

// Adds the closing quotes only, so an opening quote has to come from the resource texts
// themselves. With bounds A1 and B9 the result is the text of debut, then A1' , the text of
// kRecapEt, and B9'.
std::string Entre(uint32_t debut, const std::string& de, const std::string& a) {
    return TexteRessource(debut) + de + "' " + TexteRessource(ids::kRecapEt) + a + "'";
}

// Same ending as Entre, but the start is a pattern that Formate completes with the dictionary's
// text for the table, so one resource serves the master items and the three ranges.
std::string CodeTableEntre(uint32_t table, const tx::windows::BornesPaire& bornes) {
    return tx::stock::Formate(TexteRessource(ids::kRecapCodeTableEntre),
                              tx::stock::TexteTable(table, true)) +
           bornes.De() + "' " + TexteRessource(ids::kRecapEt) + bornes.A() + "'";
}

} // namespace

CWizMajTarifsFin::CWizMajTarifsFin(CMAJTarifs& sheet)
    : CPageMajTarifs(sheet, IDD_MAJTARIFS_FIN, ids::kMajTarifsFinTitre,
                     ids::kMajTarifsFinSousTitre) {}

// Builds one line from the state the other pages keep: 1 is the operation with its price list, 2
// the field with its calculation, any other number the items. For a copy only 1 has its own
// wording, and OnSetActive never asks for 2.
std::string CWizMajTarifsFin::Ligne(int n) const {
    const CMAJTarifs& s = m_sheet;
    CMAJTarifsTraitement& t = m_sheet.Traitement();
    const unsigned zone = s.m_zone.m_zone;
    // The flag stays in the run object when the user goes back and picks another operation,
    // because OnOperation changes only its own page. Testing IsMaj as well keeps the fixed value
    // wording out of kit updates.
    const bool fixe = s.IsMaj() && t.m_bValeurFixe;
    // The target's name is also read from the source combo: both are filled from the same list, so
    // an index gives the same name in either. The window test covers a copy page that was never
    // opened, whose combo does not exist yet.
    auto nomTarif = [&](int index) {
        const std::string nom =
            s.m_copie.m_source.IsWindow() ? s.m_copie.m_source.GetLBText(index) : std::string();
        return Majuscules(nom);
    };
    if (s.IsRecopie() && n == 1)
        return TexteRessource(ids::kRecapRecopie) + nomTarif(s.m_copie.m_nSource) + "' " +
               TexteRessource(ids::kRecapVers) + nomTarif(s.m_copie.m_nCible) + "'";
    if (n == 1) {
        std::string ligne = TexteRessource(fixe ? ids::kRecapModification : ids::kRecapOperation);
        // A purchase price belongs to the item and not to a price list, so no list is named. For
        // the other fields entry 0 of the combo is "all lists", and the other entries can be read
        // back by the same index.
        if (zone != IDC_MAJ_ZONE_ACHAT) {
            if (s.m_tarif.m_tarif == 0)
                ligne += TexteRessource(ids::kRecapTousTarifs);
            else
                ligne += TexteRessource(ids::kRecapDuPrixVente) +
                         Majuscules(s.m_tarif.m_tarifs.GetLBText(s.m_tarif.m_tarif)) + "'";
        }
        return ligne;
    }
    if (n == 2) {
        std::string ligne =
            TexteRessource(fixe ? ids::kRecapAttribution : ids::kRecapModificationDu);
        switch (zone) {
        case IDC_MAJ_ZONE_ACHAT:
            ligne += TexteRessource(ids::kRecapPrixAchat);
            break;
        case IDC_MAJ_ZONE_TVA:
            ligne += TexteRessource(ids::kRecapTaux) + " " + TexteRessource(ids::kAccountsVat);
            break;
        case IDC_MAJ_ZONE_COEFF:
            ligne += TexteRessource(ids::kRecapCoefficient);
            break;
        default:
            ligne += TexteRessource(ids::kRecapPrixVente) +
                     TexteRessource(zone == IDC_MAJ_ZONE_HT ? ids::kRecapHT : ids::kRecapTTC);
        }
        // The line of a kit update stops at the field: kits do not pass through the calculation
        // page, so there is no percentage, amount or fixed value to quote.
        if (s.IsComposes())
            return ligne;
        ligne += TexteRessource(fixe ? ids::kRecapDeuxPoints : ids::kRecapDe);
        // VAT is tested before the fixed value and the amount, since those flags can still hold a
        // choice made for another field. The rate comes from the company table by code, the modulo
        // keeping the index within 0 to 9; with 2 decimals a rate of 5.5 reads 5.50.
        if (zone == IDC_MAJ_ZONE_TVA) {
            char taux[32];
            std::snprintf(taux, sizeof taux, "%.*f", int(AppContext::Get().precisions.taux),
                          ArticleSociete::Get().tauxTva[t.m_nNouveauCodeTVA % 10]);
            ligne += std::string(taux) + " % " +
                     TexteRessource(t.m_bRecalculHT ? ids::kRecapModifHT : ids::kRecapModifTTC);
        } else if (fixe) {
            // This and the next two cases quote the text shown on the calculation page, so the
            // summary has the same decimals as the user saw there.
            ligne += s.m_calcul.GetDlgItemText(IDC_MAJ_VALEUR);
        } else if (t.m_bMontant) {
            ligne +=
                s.m_calcul.GetDlgItemText(IDC_MAJ_MONTANT) + TexteRessource(ids::kRecapEnValeur);
        } else {
            ligne += s.m_calcul.GetDlgItemText(IDC_MAJ_POURCENTAGE) + " %";
        }
        return ligne;
    }
    switch (s.m_selection.m_selection) {
    case IDC_MAJ_SEL_ARTICLES:
        return TexteRessource(ids::kRecapArticlesAyant) +
               Entre(ids::kRecapCodeEntre, s.m_articles.Bornes().De(), s.m_articles.Bornes().A());
    case IDC_MAJ_SEL_FAMILLES:
        return TexteRessource(ids::kRecapArticlesAyant) + Entre(ids::kRecapFamilleEntre,
                                                                s.m_familles.Bornes().De(),
                                                                s.m_familles.Bornes().A());
    case IDC_MAJ_SEL_FOURNISSEURS:
        return TexteRessource(ids::kRecapArticlesAyant) + Entre(ids::kRecapFournisseurEntre,
                                                                s.m_fournisseurs.Bornes().De(),
                                                                s.m_fournisseurs.Bornes().A());
    case IDC_MAJ_SEL_MASTERS: {
        std::string ligne = TexteRessource(ids::kRecapArticlesAyant) +
                            CodeTableEntre(tx::rec::ArtMaster::kTable, s.m_masters.Bornes()) +
                            CodeTableEntre(tx::rec::Gamme1::kTable, s.m_gamme1.Bornes());
        // The second and third ranges are named only when they are in use, by the same count that
        // decides which range pages CWizSelectBornes::OnWizardNext opens.
        if (s.NbGammes() > 1)
            ligne += CodeTableEntre(tx::rec::Gamme2::kTable, s.m_gamme2.Bornes());
        if (s.NbGammes() > 2)
            ligne += CodeTableEntre(tx::rec::Gamme3::kTable, s.m_gamme3.Bornes());
        return ligne;
    }
    default:
        return TexteRessource(ids::kRecapTousArticles);
    }
}

// The lines are built again on each activation, since the user may have gone back and changed any
// choice in between.
BOOL CWizMajTarifsFin::OnSetActive() {
    SetDlgItemText(IDC_MAJ_RECAP_1, Ligne(1).c_str());
    // A copy has two lines: the items go on the second.
    const bool recopie = m_sheet.IsRecopie();
    SetDlgItemText(IDC_MAJ_RECAP_2, Ligne(recopie ? 3 : 2).c_str());
    Montre(IDC_MAJ_RECAP_3, !recopie);
    SetDlgItemText(IDC_MAJ_RECAP_3, recopie ? "" : Ligne(3).c_str());
    // Finish takes the place of Next: this is the last page on every path.
    Boutons(PSWIZB_BACK | PSWIZB_FINISH);
    return TRUE;
}

// Only a plain update has the calculation page before this one; a copy or a kit update returns to
// the selection pages.
LRESULT CWizMajTarifsFin::OnWizardBack() {
    return m_sheet.IsMaj() ? IDD_MAJTARIFS_CALCUL : m_sheet.PageSelection();
}

// Returning FALSE keeps the wizard open when the user declines. The choices are collected only
// after the confirmation, so a refusal leaves that step undone.
BOOL CWizMajTarifsFin::OnWizardFinish() {
    if (!Confirme())
        return FALSE;
    m_sheet.CollecteParametres();
    return TRUE;
}
