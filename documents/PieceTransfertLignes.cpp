// Lines of a transfer.
#include "documents/PieceTransfertLignes.h"

#include "core/AppServices.h"
#include "documents/DocumentEffects.h"
#include "documents/EffetsDossier.h"

#include "documents/CCalculLignePrivate.h"
#include "documents/DocumentContext.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using tx::rec::Ligne;
using tx::rec::Piece;

namespace tx::documents {

namespace {

constexpr uint32_t kOctetNonUtilise = 425;

// The next free line identifier of the dossier.
int32_t NextIdLigne() {
    CLigne lines;
    lines.SetCurKey(13);
    return lines.GetLast() >= 0 ? lines.Rec().IdLigne() + 1 : 1;
}

// A transfer to a later stage moves the source line's stock over to the target line, but for a
// quote (which posts none) and an invoice of either side (which keeps its own); an order passes on
// what it delivers line by line instead.
bool RepriseStock(int from, int to) {
    return from < to && from != kDevis && from != kFacture && from != kFactureFournisseur &&
           from != kCommandeClient && from != kCommandeFournisseur;
}

bool IsItem(const Ligne& line) {
    return line.TypeLigne() == CLigne::kArticle || line.TypeLigne() == CLigne::kAbonnement;
}

void SetTargetKey(unsigned char* record, const CPiece& target) {
    std::memcpy(record, target.GetBuffer(), sizeof(sPieceKey));
}

} // namespace

TransfertLignes::TransfertLignes(CPiece& source, CPiece& target, const sTransfert& how)
    : m_source(source), m_target(target), m_how(how),
      m_consume(!how.copie && how.kind != kDevis &&
                (source.Rec().TypePiece() == kCommandeClient ||
                 source.Rec().TypePiece() == kCommandeFournisseur)),
      m_repriseStock(!how.copie && RepriseStock(source.Rec().TypePiece(), how.kind)) {}

bool TransfertLignes::Run() {
    const EffetsDossier::PostagesGroupes postages;
    m_nextId = NextIdLigne();
    if (!m_how.copie && (m_numeros == nullptr || m_origine) && !HeaderLine())
        return false;
    CLigne sources;
    sources.SetKeyRange(0, m_source.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    IProgressDlg* progress = m_how.progress;
    if (progress != nullptr) {
        progress->SetPos(0);
        progress->ShowProgressBar(true, int(sources.GetNbDatas(true)));
    }
    for (int32_t pos = sources.GetFirst(); pos >= 0; pos = sources.GetNext()) {
        if (progress != nullptr) {
            const Ligne source = sources.Rec();
            const std::string label(source.Designation().empty() ? source.CodeArticle()
                                                                 : source.Designation());
            progress->SetTexts("", label.c_str());
            progress->StepIt();
        }
        if (!Line(sources, pos))
            return false;
    }
    return true;
}

bool TransfertLignes::HeaderLine() {
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    const tx::rec::Societe company = societe.Rec();
    const Piece source = m_source.Rec();
    std::string label(company.LibellePieceOrigine());
    if (company.Option2546() != 0)
        label += std::string(m_source.GetTitre(false).c_str()) + " ";
    label += std::string(company.LibelleDu());
    if (company.Option2547() != 0)
        label += source.DatePiece().FormatStyle(3).c_str(); // day/month/year
    CLigne* lines = m_target.Lignes();
    lines->InitBuffer();
    SetTargetKey(lines->GetBuffer(), m_target);
    Ligne line = lines->Rec();
    line.SetOrdre(CLigne::kOrdreMax);
    line.SetNumLigne(NumeroSuivant());
    line.SetTypeLigne(CLigne::kTexte);
    line.SetDesignation(label.substr(0, 80));
    line.SetCodeDevise(source.CodeDevise());
    line.SetCodeDepot(source.CodeDepot());
    lines->SetDescription("");
    return lines->InsertLigne(m_nextId++) >= 0;
}

bool TransfertLignes::Line(CLigne& sources, int32_t pos) {
    DocumentEffects& effects = DocumentEffects::Get();
    Ligne source = sources.Rec();
    if (m_sansSousTotaux && source.TypeLigne() == CLigne::kSousTotal)
        return true;
    const Piece cible = m_target.Rec();
    CLigne* lines = m_target.Lignes();
    lines->InitBuffer();
    std::memcpy(lines->GetBuffer(), sources.GetBuffer(), Ligne::kStoredLength);
    Ligne line = lines->Rec();
    line.Data()[kOctetNonUtilise] = 0;
    SetTargetKey(line.Data(), m_target);
    line.SetDateLigne(cible.DatePiece());
    if (m_how.copie || m_how.datesCible || !line.DateLivraison().IsValid())
        line.SetDateLivraison(cible.DateSeconde());
    // A third party read again may bear no VAT.
    if (m_how.rechargerTiers && !TaxesPermises(cible))
        lines->ZeroTaxesEco();
    const bool item = IsItem(source);
    const bool deliveredBefore = source.QuantiteLivree() != 0;
    // What the order line passes on (all that is left of it, or the caller's part of it, which
    // may go beyond what was ordered) and what the target gets of it: nothing left from a line
    // delivered beyond its quantity.
    double passed = 0, carried = 0;
    if (item && m_consume) {
        passed = source.Quantite() - source.QuantiteLivree();
        carried = std::fabs(source.Quantite()) < std::fabs(source.QuantiteLivree()) ? 0 : passed;
        if (const auto given = m_how.quantites.find(source.NumLigne());
            given != m_how.quantites.end())
            passed = carried = given->second;
        line.SetQuantiteCommandee(source.Quantite());
        line.SetQuantiteALivrer(carried);
        line.SetQuantite(carried);
    } else {
        line.SetQuantiteCommandee(0);
        line.SetQuantiteALivrer(0);
    }
    line.SetQuantiteLivree(0);
    line.SetCodeTiers(cible.CodeTiers());
    if (line.CodeRepresentant().empty())
        line.SetCodeRepresentant(cible.CodeRepresentant());
    if (m_how.depotTiers)
        line.SetCodeDepot(cible.CodeDepot());
    if (line.CodeDepot().empty())
        line.SetCodeDepot(DocumentContext::Get().defaultWarehouse.c_str());
    if (line.CodeDevise().empty())
        line.SetCodeDevise(m_source.Rec().CodeDevise());
    line.SetPrixTTC(cible.ModeTTC());
    if (source.TypeLigne() == CLigne::kArticle) {
        Reprise(*lines);
        if (m_how.promotions && !Promotion(*lines))
            return false;
    }
    if (m_how.negatif) {
        line.SetQuantite(-line.Quantite());
        line.SetQuantiteBase(-line.QuantiteBase());
    }
    // A line that does not carry the source's quantity as it stands gets its own amounts.
    if (item && (m_how.negatif || line.Quantite() != source.Quantite()))
        Recalcule(*lines, source);
    line.SetOrdre(CLigne::kOrdreMax);
    line.SetNumLigne(NumeroSuivant());
    // The source line gets its identifier the first time it is carried over, and an order line
    // counts what it passed on whether or not the target keeps the line.
    if (!m_how.copie && source.IdLigne() == 0) {
        source.SetIdLigne(m_nextId++);
        if (sources.GDataTable::Update(pos) < 0)
            return false;
    }
    if (item && m_consume && !PasseLigne(sources, pos, passed))
        return false;
    if (item && m_repriseStock &&
        !effects.PosteLigne(sources.GetBuffer(), m_source.GetBuffer(), false))
        return false;
    const bool write = source.TypeLigne() == CLigne::kTexte
                           ? m_how.copierTextes
                           : !item || m_how.copie || m_how.garderZero || line.Quantite() != 0 ||
                                 (deliveredBefore ? m_how.zerosLivres : m_how.zerosNonLivres);
    if (!write)
        return true;
    ++m_lignesEcrites;
    line.SetIdLigneOrigine(m_how.copie ? 0 : source.IdLigne());
    lines->SetDescription(m_descriptions.GetEqualLigne(source.Data()) >= 0 ? m_descriptions.Text()
                                                                           : std::string());
    // Its components are written first, so that a kit's posting moves them; the line is posted
    // before it is written, so that it is stored with the costs it was posted with.
    return Components(source.Data(), line.Data()) &&
           effects.PosteLigne(line.Data(), m_target.GetBuffer(), true) &&
           lines->InsertLigne(m_nextId++) >= 0;
}

// The line's base quantity follows its quantity (a formula line keeps its coefficient), and its
// amounts follow both.
void TransfertLignes::Recalcule(CLigne& lines, const Ligne& source) {
    Ligne line = lines.Rec();
    const double base = source.Quantite() != 0
                            ? source.QuantiteBase() * line.Quantite() / source.Quantite()
                            : line.Quantite();
    line.SetQuantiteBase(base);
    lines.SetHeader(m_target.GetBuffer());
    lines.CalcLigne(false);
}

// Priced again from the item (with the caller's flag), or filled again from it when the price
// list changed, keeping the quantity, and the line as it was when the item gives no price.
void TransfertLignes::Reprise(CLigne& lines) {
    const bool listeChangee = m_target.Rec().CategoriePrix() != m_source.Rec().CategoriePrix();
    if (!m_how.repriser && !listeChangee)
        return;
    const std::string key = KeyText(lines.Rec().CodeArticle(), 17);
    if (m_articles.GetEqual(0, key.data(), 17) < 0)
        return;
    lines.SetHeader(m_target.GetBuffer());
    Ligne line = lines.Rec();
    if (m_how.repriser) {
        lines.ResetCalcul();
        lines.RepriseArticle(m_articles, true);
    }
    if (!listeChangee)
        return;
    std::vector<unsigned char> avant(lines.GetBuffer(), lines.GetBuffer() + Ligne::kBufferLength);
    const Ligne copie(avant.data());
    lines.InitFromArticle(m_articles, m_target.GetBuffer());
    if (line.PrixUnitaireHT() == 0 && line.PrixUnitaireTTC() == 0)
        std::memcpy(lines.GetBuffer(), avant.data(), avant.size());
    line.SetQuantite(copie.Quantite());
}

// The promotion of an item line whose item exists, at the line's date.
bool TransfertLignes::Promotion(CLigne& lines) {
    const std::string key = KeyText(lines.Rec().CodeArticle(), 17);
    if (m_articles.GetEqual(0, key.data(), 17) < 0)
        return true;
    lines.SetHeader(m_target.GetBuffer());
    return DocumentEffects::Get().AppliquePromotion(lines, m_articles.GetBuffer());
}

bool TransfertLignes::PasseLigne(CLigne& sources, int32_t pos, double passed) {
    // Its posting follows its new figures. It was posted with nothing being passed on: what a
    // delivery window put there is the choice of this transfer, not a posted figure.
    DocumentEffects& effects = DocumentEffects::Get();
    Ligne source = sources.Rec();
    source.SetQuantiteALivrer(0);
    if (!m_components.RecaleLivraison(source.Data(), false) ||
        !effects.PosteLigne(source.Data(), m_source.GetBuffer(), false))
        return false;
    source.SetQuantiteLivree(source.QuantiteLivree() + passed);
    source.SetQuantiteALivrer(0);
    return m_components.RecaleLivraison(source.Data(), true) &&
           effects.PosteLigne(source.Data(), m_source.GetBuffer(), true) &&
           sources.GDataTable::Update(pos) >= 0;
}

bool TransfertLignes::Components(const unsigned char* sourceLine, const unsigned char* targetLine) {
    using tx::rec::LigneComp;
    CLigneComp* targets = m_target.LignesComp();
    const Piece cible = m_target.Rec();
    // The components follow the kit line's quantity: a part of an order carries their part, a
    // credit note their opposite.
    const double source = Ligne(const_cast<unsigned char*>(sourceLine)).Quantite();
    const double target = Ligne(const_cast<unsigned char*>(targetLine)).Quantite();
    const double part = source != 0 ? target / source : m_how.negatif ? -1 : 1;
    for (int32_t pos = m_components.GetFirstForLigne(sourceLine); pos >= 0;
         pos = m_components.GetNext()) {
        targets->InitBuffer();
        std::memcpy(targets->GetBuffer(), m_components.GetBuffer(), LigneComp::kStoredLength);
        LigneComp comp = targets->Rec();
        std::memcpy(comp.Data(), targetLine, CLigne::kKeyLength);
        comp.SetQuantiteCommandee(0);
        comp.SetQuantiteLivree(0);
        comp.SetQuantiteALivrer(0);
        comp.SetDateLigne(cible.DatePiece());
        if (m_how.copie || m_how.datesCible || !comp.DateLivraison().IsValid())
            comp.SetDateLivraison(cible.DateSeconde());
        if (m_how.depotTiers)
            comp.SetCodeDepot(cible.CodeDepot());
        if (comp.CodeDepot().empty())
            comp.SetCodeDepot(DocumentContext::Get().defaultWarehouse.c_str());
        comp.SetQuantite(Rounded(comp.Quantite() * part, Prec().quantite));
        if (targets->Insert() < 0)
            return false;
    }
    return true;
}

bool TransfertLignes::AllDelivered() const {
    CLigne lines;
    lines.SetKeyRange(0, m_source.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        if (IsItem(lines.Rec()) &&
            std::fabs(lines.Rec().QuantiteLivree()) < std::fabs(lines.Rec().Quantite()))
            return false;
    return true;
}

} // namespace tx::documents
