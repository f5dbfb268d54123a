// Deleting a document: the checks before, then the document with everything hanging on it in
// one transaction, and the documents it came from given back their quantities and relinked.
#include "documents/CLiensPieces.h"
#include "documents/CPiece.h"
#include "documents/CPieceID.h"
#include "documents/CPieceTxt.h"
#include "documents/DependancesDepots.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "documents/PieceLivraison.h"
#include "documents/PieceSuppressionSuites.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/LiensPieces.h"
#include "platform/engine/RecordViews.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleSatellites.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

using namespace tx::documents;
using tx::core::ResourceText;
using tx::engine::View;
using tx::rec::Piece;
namespace ids = tx::res::ids;

namespace {

// The window that follows a deletion with side effects, its bar hidden; null without one.
std::unique_ptr<IProgressDlg> OuvreProgression(bool sideEffects) {
    const auto open = DocumentContext::Get().ouvreProgression;
    if (!sideEffects || open == nullptr)
        return nullptr;
    std::unique_ptr<IProgressDlg> progress = open(ResourceText(ids::kSuppressionEnCours).c_str());
    if (progress != nullptr)
        progress->ShowProgressBar(false, 100);
    return progress;
}

void Refuse(CWnd* parent, const Chaine& content) {
    if (parent != nullptr)
        TaskMessageBox(parent, ResourceText(ids::kSuppressionImpossibleExclamation), kTaskOk,
                       &content, TaskIcon::Error, 0);
}

std::string Prefixe(const Piece& rec) {
    return std::string(rec.Prefixe());
}

void AddOnce(std::vector<int32_t>& positions, int32_t pos) {
    if (std::find(positions.begin(), positions.end(), pos) == positions.end())
        positions.push_back(pos);
}

// The header an earlier document posts its lines under once a deletion has opened it again:
// its transfer state goes (a carried-over document posts nothing, and took its lines back when
// it was carried over).
std::vector<unsigned char> EnteteRouverte(const GDataTable& documents) {
    std::vector<unsigned char> header(documents.GetBuffer(),
                                      documents.GetBuffer() + documents.GetSizeBuffer());
    Piece(header.data()).SetEtatTransfert(0);
    return header;
}

// A delivery note or goods reception passed its lines whole to the document made from it: they
// post their stock again, as the document had them.
bool RetablitLigne(CLigne& lines, const GDataTable& documents) {
    const int32_t pos = lines.GetCurrent();
    const std::vector<unsigned char> header = EnteteRouverte(documents);
    return lines.RePos(pos, true) == pos &&
           DocumentEffects::Get().PosteLigne(lines.GetBuffer(), header.data(), true) &&
           lines.GDataTable::Update(pos) >= 0;
}

// Gives the origin line of a deleted line back the quantity it had passed on (an order) or
// its stock (a delivery note or goods reception, carried over whole); the origin's document
// joins `origins` and the line `restored`.
bool DelieLigneOrigine(const tx::rec::Ligne& deleted, std::vector<int32_t>& origins,
                       std::vector<int32_t>& restored) {
    const int type = deleted.TypeLigne();
    const int32_t origin = deleted.IdLigneOrigine();
    if ((type != CLigne::kArticle && type != CLigne::kAbonnement) || origin == 0)
        return true;
    CLigne lines;
    if (lines.GetEqual(13, &origin, sizeof origin) < 0)
        return true;
    GDataTable documents(Piece::kTable);
    if (documents.GetEqual(0, lines.GetBuffer(), sizeof(sPieceKey)) < 0)
        return true;
    // A document made from a later stage (an order from a delivery note) took nothing from it:
    // that one kept its stock and what it had delivered.
    if (View<Piece>(documents).TypePiece() >= deleted.TypePiece())
        return true;
    AddOnce(origins, documents.GetCurrent());
    if (type != CLigne::kArticle)
        return true;
    AddOnce(restored, lines.GetCurrent());
    const int kind = View<Piece>(documents).TypePiece();
    if (kind == kBonLivraison || kind == kReception)
        return RetablitLigne(lines, documents);
    if (kind == kDevis)
        return true;
    DocumentEffects& effects = DocumentEffects::Get();
    const std::vector<unsigned char> header = EnteteRouverte(documents);
    const int32_t pos = lines.GetCurrent();
    CLigneComp components;
    if (lines.RePos(pos, true) != pos || !components.RecaleLivraison(lines.GetBuffer(), false) ||
        !effects.PosteLigne(lines.GetBuffer(), header.data(), false))
        return false;
    tx::rec::Ligne line = lines.Rec();
    line.SetQuantiteLivree(std::max(0.0, line.QuantiteLivree() - deleted.Quantite()));
    line.SetQuantiteALivrer(0);
    return components.RecaleLivraison(lines.GetBuffer(), true) &&
           effects.PosteLigne(lines.GetBuffer(), header.data(), true) &&
           lines.GDataTable::Update(pos) >= 0;
}

// The lines of the delivery notes and goods receptions the deleted document came from that no
// deleted line named (taken out of it before): they post their stock again too.
bool RetablitLignesRestantes(const std::vector<int32_t>& origins,
                             const std::vector<int32_t>& restored) {
    GDataTable documents(Piece::kTable);
    for (const int32_t origin : origins) {
        if (documents.RePos(origin, true) < 0)
            continue;
        const int kind = View<Piece>(documents).TypePiece();
        if (kind != kBonLivraison && kind != kReception)
            continue;
        CLigne lines;
        lines.SetKeyRange(0, documents.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
        for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
            if (lines.Rec().TypeLigne() != CLigne::kArticle ||
                std::find(restored.begin(), restored.end(), pos) != restored.end())
                continue;
            if (!RetablitLigne(lines, documents))
                return false;
        }
    }
    return true;
}

} // namespace

bool CPiece::CheckChronologieSuppression(CWnd* parent, bool report) {
    const Piece rec = Rec();
    if (rec.TypePiece() != kFacture && rec.TypePiece() != kFactureAcompte)
        return true;
    CPiece last;
    unsigned char range[5];
    std::memcpy(range, GetBuffer(), sizeof range);
    last.SetKeyRange(0, range, sizeof range, nullptr, 0);
    if (last.GetLast() < 0)
        return true;
    const Piece other = last.Rec();
    if (other.Numero() <= rec.Numero())
        return true;
    if (other.PrefixeSuite() == rec.PrefixeSuite() && other.NumeroSuite() == rec.NumeroSuite() &&
        rec.TypePiece() == kFactureAcompte)
        return true;
    if (report) {
        Chaine content;
        content.FormatRes(ids::kSuppressionDepuisDernier, Prefixe(rec).c_str(),
                          (unsigned long)rec.Numero(), Prefixe(other).c_str(),
                          (unsigned long)other.Numero());
        Refuse(parent, content);
    }
    return false;
}

bool CPiece::CheckSuppression(CWnd* parent) {
    const Piece rec = Rec();
    Chaine content;
    if (rec.Validee() != 0 || rec.EtatTransfert() != 0 || rec.PartiellementLivre() != 0) {
        if (rec.TypePiece() == kFacture) {
            content.FormatRes(rec.EtatTransfert() != 0 ? ids::kPieceComptabilisee
                                                       : ids::kFactureValidee,
                              Prefixe(rec).c_str(), rec.Numero());
            Refuse(parent, content);
            return false;
        }
        if (rec.TypePieceSuite() != 0 && (!rec.PrefixeSuite().empty() || rec.NumeroSuite() != 0)) {
            CPiece linked;
            sPieceKey key;
            key.type = int8_t(rec.TypePieceSuite());
            key.SetPrefixe(rec.PrefixeSuite());
            key.numero = rec.NumeroSuite();
            if (linked.GetEqualPiece(key) >= 0) {
                const uint32_t id = rec.PartiellementLivre() != 0 && rec.EtatTransfert() == 0
                                        ? ids::kPieceLivreePartiellement
                                        : ids::kPieceTransferee;
                const Chaine title = linked.GetTitre(false);
                content.FormatRes(id, Prefixe(rec).c_str(), rec.Numero(), title.c_str());
                Refuse(parent, content);
                return false;
            }
        }
    }
    if (!DocumentEffects::Get().CheckReglementsPointes(*this, true))
        return false;
    return CheckChronologieSuppression(parent, parent != nullptr);
}

void CPiece::MajPieceLiee(CLiensPieces& links, unsigned char* record) const {
    if (!m_sideEffects)
        return;
    Piece rec(record);
    sPieceKey key;
    std::memcpy(&key, record, sizeof key);
    if (links.HasLiens(key)) {
        const auto link = View<tx::rec::LiensPieces>(links);
        rec.SetTypePieceSuite(link.TypePiece2());
        rec.SetPrefixeSuite(link.Prefixe2());
        rec.SetNumeroSuite(link.Numero2());
    } else {
        rec.SetTypePieceSuite(0);
        rec.SetPrefixeSuite("");
        rec.SetNumeroSuite(0);
    }
}

bool CPiece::SupprimeLienPiece(CLiensPieces& links, const sPieceKey* other) {
    return !m_sideEffects || links.DeleteLiens(GetBuffer(), other);
}

bool CPiece::MajLiensOrigines(CLiensPieces& links, const std::vector<int32_t>& positions) {
    DocumentEffects& effects = DocumentEffects::Get();
    CPiece document;
    for (const int32_t pos : positions) {
        if (document.RePos(pos, true) < 0)
            continue;
        // Open again: a document that its transfers took out of its party's figures (or that
        // stood there partly delivered) goes back in as rewritten.
        const bool tiers = QuitteTiersTransferee(document.Rec().TypePiece());
        if (tiers && document.Rec().EtatTransfert() == 0 &&
            !effects.RetireTiers(document.GetBuffer(), true))
            return false;
        EffaceEtatTransfert(document);
        MajPieceLiee(links, document.GetBuffer());
        if (document.Update(pos) < 0 || (tiers && !effects.ApresEcriture(document, true)))
            return false;
    }
    return true;
}

bool CPiece::DeleteOne(int32_t pos) {
    if (RePos(pos < 0 ? GetCurrent() : pos) < 0)
        return false;
    const int32_t self = GetCurrent();
    const sPieceKey key = Key();
    TableTransaction transaction(*this);
    if (!transaction.Started())
        return false;
    DocumentEffects& effects = DocumentEffects::Get();
    // Out of its party's figures while its lines, which a foreign-currency document is
    // recomputed from, are still there; a transferred document stays in them.
    bool ok =
        !m_sideEffects || Rec().EtatTransfert() != 0 || effects.RetireTiers(GetBuffer(), true);
    std::vector<int32_t> origins, restored;
    const std::unique_ptr<IProgressDlg> progress = OuvreProgression(m_sideEffects);
    SetKeyRangeLignes(false);
    while (ok && m_lignes->GetFirst() >= 0) {
        if (progress != nullptr) {
            const std::string code(m_lignes->Rec().CodeArticle());
            const std::string label(m_lignes->Rec().Designation());
            progress->SetTexts(code.c_str(), label.c_str());
        }
        if (m_sideEffects) {
            ok = effects.PosteLigne(m_lignes->GetBuffer(), GetBuffer(), false) &&
                 DelieLigneOrigine(m_lignes->Rec(), origins, restored);
        }
        ok = ok && m_lignes->DeleteOne(m_lignes->GetCurrent());
    }
    m_lignes->SetKeyRange(0, nullptr, 0, nullptr, 0);
    if (ok && m_sideEffects && Rec().TypePiece() == kOrdreFabrication)
        RetireComposantsFabrication(*m_lignesComp);
    if (ok) {
        EDeleteGuard bracket(m_lignesComp.get());
        ok = m_lignesComp->GetFirst() < 0 || m_lignesComp->DeleteLoop();
    }
    m_lignesComp->SetKeyRange(0, nullptr, 0, nullptr, 0);
    CLiensPieces links;
    if (ok && m_sideEffects) {
        ok = effects.SupprimeEcheancesReglements(*this);
        // The documents this one came from: their links to it go with it.
        links.SetKeyRange(1, &key, sizeof key, nullptr, 0);
        CPiece source;
        for (int32_t link = links.GetFirst(); ok && link >= 0; link = links.GetNext()) {
            const int32_t found = source.GetEqual(0, links.GetBuffer(), sizeof(sPieceKey));
            if (found >= 0)
                AddOnce(origins, found);
            ok = links.GDataTable::DeleteOne(link);
        }
        links.SetKeyRange(1, nullptr, 0, nullptr, 0);
        ok = ok && RetablitLignesRestantes(origins, restored);
        // And its own links to later documents.
        links.SetKeyRange(0, &key, sizeof key, nullptr, 0);
        ok = ok && (links.GetFirst() < 0 || links.DeleteLoop());
        links.SetKeyRange(0, nullptr, 0, nullptr, 0);
    }
    ok = ok && RePos(self) >= 0;
    std::vector<unsigned char> supprimee(GetBuffer(), GetBuffer() + Piece::kStoredLength);
    ok = ok && GDataTable::DeleteOne(self);
    // The document's identifier and text; what its customer or supplier, or its counted items,
    // kept of it.
    if (ok && m_sideEffects) {
        CPieceID ids;
        CPieceTxt texts;
        ok = ids.DeletePiece(key) != 0 &&
             (texts.GetEqualPiece(key) < 0 || texts.DeleteOne(texts.GetCurrent()));
        const Piece rec(supprimee.data());
        const int kind = rec.TypePiece();
        if (kind == kFacture || kind == kTicket || kind == kFactureFournisseur)
            ok = ok && MajDerniereFactureTiers(rec);
        if (kind == kInventaire) {
            // The warehouses take again the last inventory left to each of them.
            CDepot depots;
            depots.SetDependances(&DependancesDepots::Instance());
            ok = depots.RecalcInventaires(DependancesDepots::Inventaire(supprimee.data()), true);
            CArtInventaire inventaires;
            char prefixe[4];
            std::memcpy(prefixe, supprimee.data() + 1, sizeof prefixe);
            ok = ok && inventaires.DeleteInventaire(prefixe, rec.Numero());
        }
    }
    if (ok && m_sideEffects)
        ok = MajLiensOrigines(links, origins);
    const bool done = transaction.Finish(ok);
    // The warehouses' list in memory follows their records again after a rollback.
    if (!done && Piece(supprimee.data()).TypePiece() == kInventaire)
        CDepot().LoadListeDepots();
    return done;
}

bool CPiece::SupprimeSansEffets(int32_t pos) {
    const bool sideEffects = m_sideEffects;
    m_sideEffects = false;
    const bool ok = DeleteOne(pos);
    m_sideEffects = sideEffects;
    return ok;
}
