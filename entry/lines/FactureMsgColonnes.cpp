// The lines grid's handler for single cells: which cell of the focused line may be edited,
// what a typed value does to the line (prices and amounts from the line calculator), the item
// applied to a line, the focus and the context menu of the lines.
#include "entry/lines/FactureMsg.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "entry/FactureDoc.h"
#include "entry/lines/FactureView.h"
#include "entry/selection/ItemListPick.h"
#include "platform/ui/WaitCursor.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/items/PromosRemises.h"
#include "windows/controls/EGrid.h"
#include "windows/controls/MaskEdits.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

using tx::rec::Ligne;
using tx::rec::Piece;

namespace {
// Columns no line may edit: values the line calculator or the document derives.
constexpr uint32_t kJamaisEditables[] = {
    18670, 18672, 18680, 18681, 18682, 18683, 18684, 18685, 18686, 18688, 18692, 18704, 18708,
    18709, 18710, 18946, 18947, 18950, 18951, 18958, 18959, 18960, 19755, 22660, 22898, 22990,
    23020, 23197, 23200, 24303, 24307, 27959, 27962, 27965, 27968, 27971, 27974, 27977};
bool Contient(std::initializer_list<uint32_t> columns, uint32_t column) {
    return std::find(columns.begin(), columns.end(), column) != columns.end();
}
// A whole number, blanks around it; an empty text is 0.
bool LitEntier(std::string_view texte, int& valeur) {
    while (!texte.empty() && texte.front() == ' ')
        texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ')
        texte.remove_suffix(1);
    valeur = 0;
    const char* fin = texte.data() + texte.size();
    return texte.empty() || std::from_chars(texte.data(), fin, valeur).ptr == fin;
}
// The duration typed in its cell: hours and minutes ("2h30", "2:30") or whole hours ("2").
bool LitDuree(const Chaine& texte, int& heures, int& minutes) {
    const std::string_view duree(texte.c_str());
    const size_t separateur = duree.find_first_of("hH:");
    minutes = 0;
    return LitEntier(duree.substr(0, separateur), heures) &&
           (separateur == std::string_view::npos ||
            LitEntier(duree.substr(separateur + 1), minutes)) &&
           minutes >= 0 && minutes < 100;
}
} // namespace

bool CFactureMsg::IsEditCol(uint32_t column) {
    const Ligne line = Lignes().Rec();
    const int kind = line.TypeLigne();
    if (kind == CLigne::kTexte || kind == CLigne::kSousTotal)
        return column == kColDesignation || column == kColTexte2;
    if (std::find(std::begin(kJamaisEditables), std::end(kJamaisEditables), column) !=
        std::end(kJamaisEditables))
        return false;
    const bool article = kind == CLigne::kArticle;
    const bool ttc = m_doc->Copie().Rec().ModeTTC() != 0;
    const int pieceKind = int8_t(m_doc->Copie().Rec().TypePiece());
    if (column == kColDesignation)
        return line.CodeArticle().empty() || m_view == nullptr || m_view->MayModifyDescriptions();
    if (column == kColTexte2 ||
        Contient({kColRepresentant, kColUnite, kColFormuleA, kColFormuleB, kColFormuleC}, column))
        return true;
    // Under reverse charge the line's VAT is in its own column.
    if (column == kColCodeTVA)
        return m_doc->Copie().Rec().TVAAlternative() == 0;
    if (column == kColCodeTPF)
        return pieceKind >= tx::documents::kFactureAcompte;
    if (column == kColPrixRevient)
        return article && IsVente() && LitArticle() && m_articles->IsNonStocke(false);
    if (column == kColPromotion)
        return IsVente();
    // The landed cost of a purchase is typed, as is its purchase price.
    if (column == kColFraisApproche)
        return article && !IsVente();
    // A duration is typed for an item billed by the hour.
    if (column == kColDuree)
        return article && LitArticle() && m_articles->Rec().Option4() != 0;
    if (Contient({kColPrixHT, kColPrixNetHT, 18952}, column))
        return article && !ttc;
    if (Contient({kColPrixTTC, kColPrixNetTTC, 18955}, column))
        return article && ttc;
    if (column == kColFormule) {
        const std::string formule(line.FormuleQuantite());
        return formule.find_first_of("abcABC") == std::string::npos;
    }
    if (column == kColArticleMaster) {
        CSociete societe;
        return societe.ReadSociete() >= 0 && societe.Rec().NbNiveauxGammes() > 0;
    }
    if (column == kColGamme1 || column == kColGamme2 || column == kColGamme3)
        return IsGammeEditable(column == kColGamme1 ? 1 : column == kColGamme2 ? 2 : 3);
    if (column == kColEcoMobilier)
        return m_view != nullptr && !m_view->AComposants() &&
               CLigne::PrendEcoMobilier(m_doc->Copie().GetBuffer());
    return article;
}

void CFactureMsg::RecalculeLigne(bool resoudPrix) {
    CLigne& lignes = Lignes();
    lignes.SetHeader(m_doc->Copie().GetBuffer());
    lignes.CalcLigne(false);
    if (resoudPrix && LitArticle()) {
        lignes.CalcPrixRemise(*m_articles);
        lignes.CalcLigne(false);
    }
}

void CFactureMsg::ComposePrixAchat() {
    CLigne& lignes = Lignes();
    const Piece piece = m_doc->Copie().Rec();
    const Ligne line = lignes.Rec();
    lignes.ResetCalcul();
    lignes.Calcul().CalcPrixHTAchat();
    // A document entered including tax keeps its price including tax the one typed from.
    if (piece.ModeTTC() != 0) {
        const auto taux = [](uint8_t code, auto rate) {
            return code > 0 && code < 10 ? rate(code) : 0.0;
        };
        lignes.Calcul().CalcPrixTTC(taux(line.CodeTVA(), [&](int i) { return piece.TauxTVA(i); }),
                                    taux(line.CodeTPF(), [&](int i) { return piece.TauxTPF(i); }));
    }
    RecalculeLigne(false);
}

void CFactureMsg::InitLigneArticle(CLigne& lignes, CArticle& article) {
    lignes.SaisitArticle(article, m_doc->Copie().GetBuffer());
}

bool CFactureMsg::SetArticleLigne() {
    if (!LitArticle())
        return false;
    CLigne& lignes = Lignes();
    // The item brings its own description in place of the one the line had or was given.
    m_descriptionSaisie.reset();
    InitLigneArticle(lignes, *m_articles);
    m_lignePricee = true;
    if (GetGrid() != nullptr) {
        GetGrid()->SetModifyLine(true);
        GetGrid()->RedrawLine();
    }
    MontreStock();
    return true;
}

std::vector<std::vector<unsigned char>>
CFactureMsg::LignesArticles(const std::vector<int32_t>& positions) {
    const Piece piece = m_doc->Copie().Rec();
    std::vector<std::vector<unsigned char>> lignes;
    CArticle articles;
    CLigne ligne;
    for (int32_t position : positions) {
        if (articles.RePos(position) < 0)
            continue;
        ligne.InitBuffer();
        Ligne line = ligne.Rec();
        line.SetTypeLigne(CLigne::kArticle);
        line.SetCodeArticle(articles.Rec().Code());
        line.SetCodeTiers(piece.CodeTiers());
        line.SetCodeDepot(piece.CodeDepot());
        InitLigneArticle(ligne, articles);
        lignes.emplace_back(ligne.GetBuffer(), ligne.GetBuffer() + ligne.GetSizeBuffer());
    }
    return lignes;
}

void CFactureMsg::OuvreListeArticles(const Chaine& text) {
    tx::entry::ItemsPicked picked;
    // In a dossier of ranges the master items have their tab.
    if (!tx::entry::PickItemsInList(m_view, text, {.masterTab = true}, picked))
        return;
    if (picked.table == tx::rec::ArtMaster::kTable) {
        // A master item picked on its tab: where the document takes a master's variants by
        // quantity its code, as if typed, opens them; elsewhere the values of its ranges are
        // asked, giving the variant of the line.
        const Chaine master = picked.SingleCode();
        if (master.IsEmpty())
            return;
        if (!IsVente() || m_view->IsModeGrossiste())
            GetGrid()->SetCellText(kColArticle, master);
        else
            ChoisitGammesMaster(std::string(master.c_str()));
        return;
    }
    if (picked.positions.size() == 1) {
        // One item: as if its code were typed.
        if (const Chaine code = picked.SingleCode(); !code.IsEmpty())
            GetGrid()->SetCellText(kColArticle, code);
        return;
    }
    CWaitCursor attente;
    m_view->InsereLignes(LignesArticles(picked.positions), true);
}

bool CFactureMsg::OnModifyControl(uint32_t column, const Chaine& value) {
    if (m_view == nullptr)
        return true;
    const Piece piece = m_doc->Copie().Rec();
    CLigne& lignes = Lignes();
    Ligne line = lignes.Rec();
    line.SetPrixTTC(piece.ModeTTC());
    line.SetCodeDevise(piece.CodeDevise());
    line.SetCodeTiers(piece.CodeTiers());
    switch (column) {
    case kColDesignation:
    case kColTexte2:
        // An item line without item whose text is typed becomes a text line, and so does the
        // next new line until a write or a cancel.
        if (line.TypeLigne() == CLigne::kArticle && line.CodeArticle().empty()) {
            std::vector<unsigned char> garde(lignes.GetBuffer(),
                                             lignes.GetBuffer() + lignes.GetSizeBuffer());
            std::memset(lignes.GetBuffer() + CLigne::kKeyLength, 0,
                        size_t(lignes.GetSizeBuffer()) - CLigne::kKeyLength);
            line.SetDesignation(Ligne(garde.data()).Designation());
            line.SetDateLigne(Ligne(garde.data()).DateLigne());
            line.SetTypeLigne(CLigne::kTexte);
            m_view->TypeNouvelleLigne() = CLigne::kTexte;
            GetGrid()->RedrawLine();
        }
        return true;
    case kColArticle:
        if (ProposeVariantes(std::string(line.CodeArticle())))
            return false;
        // The item-code editor knows only the dossier's items.
        if (!SetArticleLigne()) {
            TaskMessageBox(m_view, tx::core::ResourceText(tx::res::ids::kCodeInconnu), kTaskOk,
                           nullptr, TaskIcon::Error, 0);
            return false;
        }
        break;
    case kColDuree: {
        // The hours and minutes are the line's quantity, a decimal number of hours.
        int heures = 0, minutes = 0;
        if (!LitDuree(value, heures, minutes)) {
            TaskMessageBox(m_view, ELoc::Instance().ValidationMessage(0), kTaskOk, nullptr,
                           TaskIcon::Warning, 0);
            return false;
        }
        line.SetQuantite(EEditHeure::Convertit(heures, minutes, nullptr, 0));
        [[fallthrough]];
    }
    case kColQuantite:
        line.SetQuantiteBase(line.Quantite());
        RecalculeLigne(true);
        break;
    case kColPrixHT:
    case kColPrixTTC:
        RecalculeLigne(true);
        break;
    case kColPrixNetHT:
    case kColPrixNetTTC:
        lignes.ResetCalcul();
        lignes.Calcul().CalcTauxRemise();
        RecalculeLigne(false);
        break;
    case kColPrixRevient:
        lignes.ResetCalcul();
        lignes.Calcul().CalcMarges();
        GetGrid()->RedrawLine();
        return true;
    case kColPromotion:
        // The chosen promotion (none: no discount of its own) prices the line of an item.
        if (!LitArticle())
            return true;
        lignes.AppliquerPromotion(m_doc->Copie().GetBuffer(),
                                  std::string(m_articles->Rec().CodeFam()));
        RecalculeLigne(false);
        break;
    case kColRemise:
    case kColCodeTVA:
    case kColCodeTPF:
    case kColDepot:
        RecalculeLigne(false);
        break;
    case kColRemiseUnitaireHT:
    case kColRemiseUnitaireTTC:
        lignes.ResetCalcul();
        lignes.Calcul().CalcTauxRemiseMontant();
        RecalculeLigne(false);
        break;
    case kColVolumeUnitaire:
    case kColPoidsBrutUnitaire:
    case kColConditionnement:
        // Only the line's measures follow.
        RecalculeLigne(false);
        GetGrid()->RedrawLine();
        return true;
    case kColUnitePoids:
    case kColPoidsNetUnitaire:
        // A furniture contribution by weight follows the weight.
        if (line.CodeEcoMobilier() != 0)
            AppliqueEcoMobilier();
        RecalculeLigne(false);
        GetGrid()->RedrawLine();
        return true;
    case kColFraisApproche:
    case kColPrixAchat:
        ComposePrixAchat();
        GetGrid()->SetModifyLine(true);
        GetGrid()->RedrawLine();
        return true;
    case kColFormule:
    case kColFormuleA:
    case kColFormuleB:
    case kColFormuleC:
        lignes.ResetCalcul();
        lignes.Calcul().EvalFormule();
        [[fallthrough]];
    case kColQuantiteBase:
        lignes.ResetCalcul();
        lignes.Calcul().CalcQuantiteFormule();
        RecalculeLigne(m_lignePricee);
        break;
    case kColGamme1:
    case kColGamme2:
    case kColGamme3:
    case kColArticleMaster:
        OnGammeChange();
        return true;
    case kColDEEE:
        AppliqueDEEE();
        RecalculeLigne(false);
        break;
    case kColEcoMobilier:
        AppliqueEcoMobilier();
        RecalculeLigne(false);
        break;
    default:
        return true;
    }
    GetGrid()->SetModifyLine(true);
    GetGrid()->RedrawLine();
    if (line.TypeLigne() == CLigne::kArticle)
        MontreStock();
    AfficheTotauxEnSaisie();
    return true;
}

void CFactureMsg::OnSetFocusLine(int row, uint32_t) {
    m_descriptionSaisie.reset();
    if (SurLigneArticle(row))
        LitArticle();
    MontreStockLigne(row);
}

// The row after the last line holds no line yet (the buffer still holds the one left).
bool CFactureMsg::SurLigneArticle(int row) {
    return GetGrid()->GetRowPosition(row) >= 0 && Lignes().Rec().TypeLigne() == CLigne::kArticle;
}

void CFactureMsg::MontreStockLigne(int row) {
    if (SurLigneArticle(row))
        MontreStock();
    else if (m_view != nullptr)
        m_view->AfficheStock(false);
}

void CFactureMsg::MontreStock() {
    const Ligne line = Lignes().Rec();
    m_doc->SetStockArticle(Chaine(std::string(line.CodeArticle()).c_str()),
                           Chaine(std::string(line.CodeDepot()).c_str()));
    if (m_view != nullptr)
        m_view->AfficheStock();
}

void CFactureMsg::OnMenu(int zone, CPoint point) {
    if (m_view != nullptr)
        m_view->ShowMenuLignes(zone, point);
}
