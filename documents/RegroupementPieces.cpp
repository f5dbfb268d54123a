/*
 * Turns a run of source documents into new documents of a later kind, one for each stretch of
 * consecutive sources with the same grouping key. Run and RunSelection both pass through Lance,
 * which holds the company record and checks the stock before Regroupe works inside a single
 * transaction. For each group Commence prepares and numbers m_cible, AjouteSource carries over one
 * source at a time, and Termine sets the header and inserts it. Lines and texts are therefore
 * written under the new document's key before its header exists in the table. Between those steps
 * the group lives in m_cumul, m_sourcesGroupe, m_texte and m_lignesPlacees, which Commence resets.
 */
#include "documents/RegroupementPieces.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CLiensPieces.h"
#include "documents/CPieceTxt.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "documents/PieceTransfertEntete.h"
#include "documents/PieceTransfertLignes.h"
#include "documents/TableauxReglements.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CFraisPort.h"

#include <cmath>
#include <cstring>

namespace tx::documents {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::Ligne;
using tx::rec::Piece;

constexpr int kFormatDateBloc = 45;
constexpr int kFormatDateProgression = 229;
constexpr uint8_t kDevisAccepte = 2;

// Orders are the sources that can stay open after a transfer; AjouteSource treats the other kinds
// as carried over in full.
bool IsCommande(int kind) {
    return kind == kCommandeClient || kind == kCommandeFournisseur;
}

bool Egal(double a, double b) {
    return tx::montants::Arrondi(a - b) == 0;
}

// The shipping-cost mode a document's shipping code gives.
int ModePort(std::string_view code) {
    if (code.empty())
        return 0;
    CFraisPort frais;
    const std::string cle(code);
    // The length counts the terminating null, so a code of 3 characters is searched with 4. An
    // unknown code gives 0, like an empty one, and such sources can share a document.
    if (frais.GetEqualKey(cle.c_str(), 0, int(cle.size()) + 1) < 0)
        return 0;
    // Two different shipping codes with the same tax code give the same mode, so they do not split
    // a group.
    return frais.Rec().SoumisTVA() != 0 ? frais.Rec().CodeTVA() : 0;
}

// The rate shared by the sources while they agree on it, or none (`enMontant`) once one of
// them holds its discount as an amount or differs.
void PartageTaux(double taux, bool sourceEnMontant, bool premier, double& commun, bool& enMontant) {
    // The first source sets the rate and overwrites what the accumulator held. Once `enMontant` is
    // true it stays so for the group: rates of 5, 5 and 3 give 5, 5, then none, and a later source
    // at 0 does not bring a rate back although `commun` is then 0.
    if (premier) {
        commun = taux;
        enMontant = sourceEnMontant;
    } else if (sourceEnMontant || taux != commun) {
        enMontant = true;
    }
    if (enMontant)
        commun = 0;
}

} // namespace

// m_cible is declared before m_cumul, so it is already built when its buffer size is read. m_cumul
// has the size of a document header because Cumule and Termine lay a Piece over it.
RegroupementPieces::RegroupementPieces(const OptionsRegroupement& options, CWnd* parent,
                                       IProgressDlg* progress)
    : m_options(options), m_parent(parent), m_progress(progress),
      m_societe(std::make_unique<CSociete>()), m_cumul(size_t(m_cible.GetSizeBuffer()), 0) {}

// Defined here because the header only forward-declares CSociete, and unique_ptr needs the
// complete type to delete it.
RegroupementPieces::~RegroupementPieces() = default;

// The texts are copied into strings because the key is kept in m_cle while the source table moves
// on to other records. The pricing mode counts only when the discount applies to the tax-inclusive
// price; otherwise 0 stands for it and a difference in mode does not split the group.
RegroupementPieces::CleGroupe RegroupementPieces::Cle(const CPiece& source) {
    const Piece p = source.Rec();
    return {std::string(p.CodeTiers()), std::string(p.CodeDevise()), ModePort(p.CodeFraisPort()),
            p.RemiseSurTTC() != 0 ? p.ModeTTC() : 0};
}

bool RegroupementPieces::Lance(const std::function<bool()>& verifie,
                               const std::function<bool()>& regroupe) {
    // Other stations are kept out of the run by the company record's lock.
    const int32_t posSociete = m_societe->ReadSociete(m_parent);
    if (posSociete >= 0 && m_societe->MultipleLockKeepBuffer(posSociete, false) < 0) {
        TaskMessageBox(m_parent, ResourceText(ids::kOptionBloqueeAutrePoste), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return false;
    }
    // Declared after the return for a refused lock, so it releases only past that point, and does
    // so on each later way out, including a stock check that stops the run.
    struct Liberation {
        CSociete& societe;
        ~Liberation() { societe.UnlockMultiple(-1); }
    } liberation{*m_societe};
    const int kind = m_options.source;
    // The check comes before `regroupe`, so a refusal ends the run with no source locked by
    // Verrouille and no transaction opened.
    if (!m_options.stockVerifie && kind != kBonLivraison && kind != kTicket && !verifie())
        return false;
    const bool ok = regroupe();
    // Groups finished before the failure had already added their positions, but their documents
    // were undone with the transaction.
    if (!ok)
        m_generees.clear();
    return ok;
}

bool RegroupementPieces::Run(CPiece& sources) {
    sources.SetCurKey(2);
    return Lance([&] { return sources.CheckRuptureStock(false, false, m_progress); },
                 [&] {
                     std::vector<int32_t> positions;
                     if (!Verrouille(sources, positions))
                         return false;
                     // The sources are unlocked only after Regroupe has ended its transaction,
                     // whether it succeeded or not.
                     const bool ok = Regroupe(sources, positions);
                     Deverrouille(sources, positions);
                     return ok;
                 });
}

bool RegroupementPieces::RunSelection(CPiece& documents, const std::vector<int32_t>& positions) {
    return Lance([&] { return documents.CheckRuptureStock(positions, m_progress); },
                 [&] { return Regroupe(documents, positions); });
}

bool RegroupementPieces::Verrouille(CPiece& sources, std::vector<int32_t>& positions) {
    if (m_progress != nullptr) {
        m_progress->SetCaption(ResourceText(ids::kVerrouillagePieces).c_str());
        m_progress->ShowProgressBar(true, 100);
    }
    // The positions are listed before the first lock, so the walk does not depend on where the
    // lock test leaves the table. An empty range succeeds, and the run then generates nothing.
    std::vector<int32_t> trouvees;
    for (int32_t pos = sources.GetFirst(); pos >= 0; pos = sources.GetNext())
        trouvees.push_back(pos);
    for (const int32_t pos : trouvees) {
        // One refusal gives up the whole run: the locks already taken are released and the list is
        // emptied. The refused document was never added to `positions`, so it is not unlocked
        // here.
        if (sources.IsPieceLocked(m_parent, pos, true, true)) {
            Deverrouille(sources, positions);
            positions.clear();
            return false;
        }
        positions.push_back(pos);
        if (m_progress != nullptr)
            m_progress->SetTexts(
                sources.GetTitre(false).c_str(),
                sources.Rec().DatePiece().DateToString(kFormatDateProgression).c_str());
    }
    return true;
}

void RegroupementPieces::Deverrouille(CPiece& sources, const std::vector<int32_t>& positions) {
    // Unlock acts on the current record, so each document is made current first; one that can no
    // longer be read is skipped.
    for (const int32_t pos : positions)
        if (sources.RePos(pos) >= 0)
            sources.Unlock();
}

bool RegroupementPieces::Regroupe(CPiece& sources, const std::vector<int32_t>& positions) {
    if (m_progress != nullptr)
        m_progress->SetCaption(ResourceText(ids::kRegroupementProgression).c_str());
    TableTransaction transaction(sources);
    if (!transaction.Started())
        return false;
    bool ok = true;
    bool enCours = false;
    for (size_t i = 0; ok && i < positions.size(); ++i) {
        const int32_t pos = positions[i];
        ok = sources.RePos(pos) >= 0;
        if (!ok)
            break;
        if (m_progress != nullptr)
            m_progress->SetTexts(
                sources.GetTitre(false).c_str(),
                sources.Rec().DatePiece().DateToString(kFormatDateProgression).c_str());
        const CleGroupe cle = Cle(sources);
        // Only the group in progress is compared, so equal keys must be adjacent: keys A, A, B
        // give two documents, while A, B, A would give three.
        if (enCours && !(cle == m_cle)) {
            // The source is read again after Termine, so that Commence and AjouteSource start from
            // its stored record whatever closing the previous document did.
            ok = Termine() && sources.RePos(pos) >= 0;
            enCours = false;
        }
        if (ok && !enCours) {
            m_cle = cle;
            ok = Commence(sources);
            enCours = ok;
        }
        ok = ok && AjouteSource(sources, pos);
    }
    // A group is closed by the arrival of a different key, so the last one has to be closed after
    // the loop.
    if (ok && enCours)
        ok = Termine();
    // Finish comes first in the expression so that it also runs when `ok` is false; the other
    // order would skip it on failure. A run counts as successful only if Finish succeeds too.
    return transaction.Finish(ok) && ok;
}

bool RegroupementPieces::Commence(CPiece& source) {
    source.PrepareTransfert(m_cible, m_options.cible);
    // Piece is a view over the table's buffer: the setters change m_cible directly and nothing has
    // to be copied back.
    Piece cible = m_cible.Rec();
    ResetEtatTransfert(cible);
    cible.SetDatePiece(m_options.date);
    if (m_options.nouvelleLivraison)
        cible.SetDateSeconde(m_options.date);
    // The header was prepared from the first source. Its paid total starts again from zero because
    // AjouteSource moves the payments over source by source, the first one included.
    cible.SetTotalPaiements(0);
    cible.SetTotalMarge(0);
    cible.SetEtatDevis(0);
    cible.SetCommentaireEtatDevis("");
    // State of the previous group is cleared here. A leftover m_tauxSeuls would make Termine skip
    // its discount test, and a leftover m_sourcesGroupe would hide which source is the first.
    // m_numeros is left alone, as line numbers run on through the whole run.
    std::fill(m_cumul.begin(), m_cumul.end(), 0);
    m_tauxSeuls = false;
    m_lignesPlacees = 0;
    m_pointage = 11;
    m_sourcesGroupe.clear();
    m_texte = ResourceText(ids::kRaccourciRegroupement);
    m_bloc = Chaine();
    // The number is taken inside the run's transaction: a failed run gives it back.
    return m_societe->NumeroterPiece(m_parent, m_cible, Chaine(m_options.operation), true);
}

bool RegroupementPieces::AjouteSource(CPiece& source, int32_t pos) {
    DocumentEffects& effects = DocumentEffects::Get();
    const int from = source.Rec().TypePiece();
    // A source that stands in its party's figures leaves them as it is carried over (an order
    // left open goes back in as rewritten).
    const bool retiree = source.Rec().EtatTransfert() == 0 && CPiece::QuitteTiersTransferee(from);
    // Done before the source's header is touched, so that what is withdrawn matches what the
    // document had put into the figures.
    if (retiree && !effects.RetireTiers(source.GetBuffer(), true))
        return false;
    // Names this source for the rest of the step: AjouteSousTotal puts it in the subtotal's
    // wording and FermeBloc adds it to the text.
    m_bloc.FormatRes(ids::kRegroupementBloc, source.GetTitre(false).c_str(),
                     source.Rec().DatePiece().DateToString(kFormatDateBloc).c_str());
    sTransfert how;
    how.kind = m_options.cible;
    how.copierTextes = m_options.textes;
    how.datesCible = m_options.nouvelleLivraison;
    how.zerosLivres = m_options.zerosLivres;
    how.zerosNonLivres = m_options.zerosNonLivres;
    // Only orders listed by position have line quantities; for the others the map stays empty,
    // which Cumule is told through `partielle`.
    if (const auto partielle = m_options.quantites.find(pos);
        partielle != m_options.quantites.end())
        how.quantites = partielle->second;
    how.progress = nullptr;
    TransfertLignes lignes(source, m_cible, how);
    // The counter is passed by address, so the lines of successive sources and the subtotal lines
    // between them draw from one sequence.
    lignes.Regroupement(&m_numeros, m_options.sousTotaux, m_options.origine);
    if (!lignes.Run() || !ConvertitLignesDevise(source, m_cible))
        return false;
    m_lignesPlacees += lignes.LignesEcrites();
    const bool livree = !IsCommande(from) || lignes.AllDelivered();
    // Has to run before this source joins m_sourcesGroupe and before its header is rewritten:
    // Cumule recognises the first source by the empty list, as the text copy below does, and reads
    // the partly-delivered flag as it was before this transfer.
    Cumule(source, !how.quantites.empty(), livree);
    if (m_options.texteSource && m_sourcesGroupe.empty() &&
        !CPieceTxt().CopieSiPresent(source.Key(), m_cible.Key()))
        return false;
    bool ok = true;
    // Read before the payments leave, because the record shows a lower total afterwards. With 200
    // here, 0 left and 50 of deposits already counted, the new deposit figure is 50 + 200 - 0 =
    // 250, the same deduction as before.
    const double payes = source.Rec().TotalPaiements();
    TransferePaiements(source, m_cible, false, &m_pointage, &ok);
    if (!ok || !source.CalcReglements(nullptr, false))
        return false;
    Piece p = source.Rec();
    // The payments gone with the new document count as carried over: what the source leaves
    // to pay stays as it was.
    p.SetAcomptesFactures(tx::montants::Arrondi(p.AcomptesFactures() + payes - p.TotalPaiements()));
    const Piece cible = m_cible.Rec();
    // An order left open keeps 0 here, so a later run can withdraw it from the party's figures
    // again, yet it names the new document as its successor just like a completed one.
    p.SetEtatTransfert(livree ? m_options.cible : 0);
    p.SetTypePieceSuite(m_options.cible);
    p.SetPrefixeSuite(cible.Prefixe());
    p.SetNumeroSuite(cible.Numero());
    if (IsCommande(from)) {
        p.SetPartiellementLivre(livree ? 0 : 1);
        p.SetEtatCopie1(0);
        p.SetEtatTransfertSuite(0);
        p.SetStockEvalue(0);
        p.SetEtatTransfertSuite2(0);
    }
    source.SetEtatDevis(kDevisAccepte);
    m_sourcesGroupe.push_back(pos);
    // The record is written first, so that an open order goes back into the figures with its new
    // content. A source carried over in full stays out of them, and one that was not withdrawn is
    // not added a second time.
    return source.Update(pos) >= 0 && (livree || !retiree || effects.ApresEcriture(source, true)) &&
           FermeBloc();
}

void RegroupementPieces::Cumule(const CPiece& source, bool partielle, bool soldee) {
    // Works on a copy of the header because RemisesEnTaux changes it, and AjouteSource still has
    // to update the source with its own discounts.
    std::vector<unsigned char> copie(source.GetBuffer(), source.GetBuffer() + m_cumul.size());
    Piece s(copie.data());
    // The header amounts belong to the whole order and would be too large for a partial delivery,
    // so only the rates are passed on. One such source is enough to set m_tauxSeuls for the group.
    if (partielle) {
        RemisesEnTaux(s);
        m_tauxSeuls = true;
    }
    Piece c(m_cumul.data());
    // An order delivered in part before carried its down payments with its first delivery,
    // and its shipping costs too when the company says so; its additional costs go with the
    // delivery that completes it.
    if (s.PartiellementLivre() == 0)
        c.SetAcomptesFactures(c.AcomptesFactures() + s.AcomptesFactures());
    if (!FraisPortDejaRepris(source, *m_societe))
        c.SetMontantPortHT(c.MontantPortHT() + s.MontantPortHT());
    if (soldee)
        c.SetMontantDiversTTC(c.MontantDiversTTC() + s.MontantDiversTTC());
    c.SetMontantRemise1(c.MontantRemise1() + s.MontantRemise1());
    c.SetMontantRemise2(c.MontantRemise2() + s.MontantRemise2());
    c.SetMontantRemiseTTC(c.MontantRemiseTTC() + s.MontantRemiseTTC());
    c.SetMontantEscompte(c.MontantEscompte() + s.MontantEscompte());
    // True until AjouteSource records the first source, so this test relies on the position being
    // added after Cumule.
    const bool premier = m_sourcesGroupe.empty();
    double taux1 = c.Remise1(), taux2 = c.Remise2();
    bool montant1 = c.Remise1EnMontant() != 0, montant2 = c.Remise2EnMontant() != 0;
    PartageTaux(s.Remise1(), s.Remise1EnMontant() != 0, premier, taux1, montant1);
    PartageTaux(s.Remise2(), s.Remise2EnMontant() != 0, premier, taux2, montant2);
    c.SetRemise1(taux1);
    c.SetRemise2(taux2);
    c.SetRemise1EnMontant(montant1 ? 1 : 0);
    c.SetRemise2EnMontant(montant2 ? 1 : 0);
}

// The source's block ends: its subtotal line with the option, its paragraph in the text
// (unless the text is the first source's).
bool RegroupementPieces::FermeBloc() {
    // The subtotal is written while m_bloc still names this source and after its lines, so its
    // number follows theirs.
    if (m_options.sousTotaux && !AjouteSousTotal())
        return false;
    if (m_options.texteSource)
        return true;
    m_texte += "\n";
    m_texte += m_bloc;
    // The whole text so far is stored again after each source; the last write holds every
    // paragraph.
    return EcritTexte();
}

bool RegroupementPieces::AjouteSousTotal() {
    CLigne& lignes = *m_cible.Lignes();
    lignes.InitBuffer();
    // Only the key at the head of the document's buffer is copied, which attaches the line to the
    // new document; the rest keeps what InitBuffer set.
    std::memcpy(lignes.GetBuffer(), m_cible.GetBuffer(), sizeof(sPieceKey));
    Ligne ligne = lignes.Rec();
    ligne.SetNumLigne(m_numeros++);
    ligne.SetOrdre(CLigne::kOrdreMax);
    ligne.SetDateLigne(m_options.date);
    ligne.SetTypeLigne(CLigne::kSousTotal);
    Chaine designation;
    designation.FormatRes(ids::kRegroupementSousTotal, m_bloc.c_str());
    // The wording is cut to its first 80 characters, so a long document title loses its end rather
    // than overrunning that length.
    ligne.SetDesignation(std::string_view(designation.c_str()).substr(0, 80));
    ligne.SetCodeDevise(m_cible.Rec().CodeDevise());
    lignes.SetDescription("");
    return lignes.Insert() >= 0;
}

bool RegroupementPieces::EcritTexte() {
    // The conversion to RTF is made on a copy: m_texte has to stay plain text, since the next
    // source's paragraph is appended to it.
    Chaine rtf = m_texte;
    rtf.SetRtfFromText(Chaine());
    CPieceTxt textes;
    textes.InitBuffer();
    return textes.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength()))) &&
           textes.UpdateOrInsertPiece(m_cible.Key()) >= 0;
}

bool RegroupementPieces::Termine() {
    // Merging comes before the totals, which have to be worked out on the lines that remain.
    if (m_options.fusion && !FusionneArticles())
        return false;
    Piece cible = m_cible.Rec();
    const Piece c(m_cumul.data());
    cible.SetAcomptesFactures(c.AcomptesFactures());
    cible.SetMontantPortHT(c.MontantPortHT());
    cible.SetMontantDiversTTC(c.MontantDiversTTC());
    cible.SetMontantRemiseTTC(c.MontantRemiseTTC());
    cible.SetMontantEscompte(c.MontantEscompte());
    cible.SetMontantRemise1(c.MontantRemise1());
    cible.SetMontantRemise2(c.MontantRemise2());
    cible.SetRemise1(c.Remise1());
    cible.SetRemise2(c.Remise2());
    cible.SetRemise1EnMontant(c.Remise1EnMontant());
    cible.SetRemise2EnMontant(c.Remise2EnMontant());
    // The rate is looked up for the new document's own date, not kept from the first source.
    if (IsDeviseEtrangere(cible.CodeDevise()))
        cible.SetTauxDevise(
            DocumentContext::Get().TauxOuCours(0, cible.CodeDevise(), cible.DatePiece()));
    if (m_societe->Rec().ValidationAutoFactures() != 0)
        cible.SetValidee(m_options.cible == kFacture ? 1 : 0);
    DocumentEffects& effects = DocumentEffects::Get();
    bool ok = effects.RecalculeTotaux(m_cible);
    // Merged lines may have cancelled each other out.
    if (ok && m_lignesPlacees <= 0 && Egal(cible.NetAPayer(), 0))
        return Abandonne();
    // A rate shared by the sources stays a rate only while it gives back the sum of their
    // discounts to the cent; otherwise the document holds that sum as its discount. A source
    // that passed on its rates alone has no amount in that sum: the rate stands.
    const auto garde = [&](double somme, auto montant, auto setEnMontant) {
        // Rounding makes the two differ: three sources with 3% off 10.20 each hold 0.31, together
        // 0.93, while 3% off 30.60 gives 0.92. The document then holds 0.93 as an amount.
        if (!Egal((cible.*montant)(), somme)) {
            (cible.*setEnMontant)(1);
            return true;
        }
        return false;
    };
    // Each discount is looked at, whatever the other gave.
    const bool remise1 = !m_tauxSeuls && garde(c.MontantRemise1(), &Piece::MontantRemise1,
                                               &Piece::SetRemise1EnMontant);
    const bool remise2 = !m_tauxSeuls && garde(c.MontantRemise2(), &Piece::MontantRemise2,
                                               &Piece::SetRemise2EnMontant);
    const bool refait = remise1 || remise2;
    // The first calculation replaced the amounts with those the rates give, so the sums are put
    // back and the totals worked out again with the amounts in force.
    if (refait) {
        cible.SetMontantRemise1(c.MontantRemise1());
        cible.SetMontantRemise2(c.MontantRemise2());
        ok = ok && effects.RecalculeTotaux(m_cible);
    }
    // The header is inserted only now, with its final totals, and is then posted to the figures;
    // due dates are made last, for invoices alone.
    const int32_t pos = ok ? m_cible.Insert() : -1;
    ok = pos >= 0 && effects.ApresEcriture(m_cible, true);
    if (ok && (m_options.cible == kFacture || m_options.cible == kFactureFournisseur))
        ok = effects.GenereEcheances(m_cible);
    if (ok)
        m_generees.push_back(pos);
    return ok;
}

// A document left with no line and nothing to pay is not kept: its number goes back to its
// counter and its sources no longer name it (they stay carried over).
bool RegroupementPieces::Abandonne() {
    const sPieceKey key = m_cible.Key();
    CLigne lignes;
    lignes.SetKeyRange(0, m_cible.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    // Starts again from the first line after each deletion, so it does not rely on a cursor
    // standing on a deleted record; the loop ends when the range is empty.
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetFirst())
        if (!lignes.DeleteOne(pos))
            return false;
    CPieceTxt textes;
    // A document may have no text: not finding one is not a failure, only failing to delete it is.
    const int32_t texte = textes.GetEqualPiece(key);
    if (texte >= 0 && !textes.DeleteOne(texte))
        return false;
    CPiece source;
    CLiensPieces liens;
    // Uses its own table object, so the caller's position in the sources is not moved. Success
    // here makes Termine succeed without adding to m_generees, and the run goes on to the next
    // group.
    for (const int32_t pos : m_sourcesGroupe) {
        if (source.RePos(pos) < 0 || !source.SupprimeLienPiece(liens, &key))
            return false;
        Piece p = source.Rec();
        p.SetTypePieceSuite(0);
        p.SetPrefixeSuite("");
        p.SetNumeroSuite(0);
        if (source.Update(pos) < 0)
            return false;
    }
    char prefixe[4] = {};
    std::memcpy(prefixe, key.prefixe, sizeof prefixe);
    return m_societe->RewindCompteurPiece(key.type, prefixe, key.numero, true);
}

// Lines of one item at one price, with the same taxes, representative, warehouse and (unless
// every line takes the new delivery date) delivery date become one line: the later line's
// quantities and components go into the first, whose stock posting is taken off and made
// again; a line brought to nothing goes with its components.
bool RegroupementPieces::FusionneArticles() {
    DocumentEffects& effects = DocumentEffects::Get();
    unsigned char* entete = m_cible.GetBuffer();
    // Two cursors walk the same lines, so that the inner search and its deletions do not use the
    // outer cursor.
    CLigne gardees, autres;
    CLigneComp composants, composantsAutre;
    gardees.SetKeyRange(0, entete, sizeof(sPieceKey), nullptr, 0);
    // Prices are compared after rounding, but discount rates and the unit eco-tax exactly. Lines
    // without an item code are never merged.
    const auto pareilles = [this](const Ligne& a, const Ligne& b) {
        return a.TypeLigne() == CLigne::kArticle && b.TypeLigne() == CLigne::kArticle &&
               !a.CodeArticle().empty() && a.CodeArticle() == b.CodeArticle() &&
               Egal(a.PrixUnitaireHT(), b.PrixUnitaireHT()) && a.TauxRemise() == b.TauxRemise() &&
               a.DEEEUnitaireTTC() == b.DEEEUnitaireTTC() && a.CodeTVA() == b.CodeTVA() &&
               a.CodeTPF() == b.CodeTPF() && a.HorsStatistiques() == b.HorsStatistiques() &&
               a.CodeRepresentant() == b.CodeRepresentant() && a.CodeDepot() == b.CodeDepot() &&
               (m_options.nouvelleLivraison || a.DateLivraison() == b.DateLivraison());
    };
    const auto supprimeComposants = [](CLigneComp& table, const unsigned char* ligne) {
        for (int32_t pos = table.GetFirstForLigne(ligne); pos >= 0;
             pos = table.GetFirstForLigne(ligne))
            if (!table.DeleteOne(pos))
                return false;
        return true;
    };
    for (int32_t pos = gardees.GetFirst(); pos >= 0; pos = gardees.GetNext()) {
        Ligne garde = gardees.Rec();
        if (garde.TypeLigne() != CLigne::kArticle || garde.CodeArticle().empty())
            continue;
        bool fusionnee = false;
        autres.SetKeyRange(0, entete, sizeof(sPieceKey), nullptr, 0);
        for (int32_t autre = autres.GetFirst(); autre >= 0; autre = autres.GetNext()) {
            Ligne l = autres.Rec();
            // Only later lines are candidates, which keeps a line from merging with itself and
            // makes the lowest number of a set the one that stays.
            if (l.NumLigne() <= garde.NumLigne() || !pareilles(garde, l))
                continue;
            if (!effects.PosteLigne(garde.Data(), entete, false) ||
                !effects.PosteLigne(l.Data(), entete, false))
                return false;
            garde.SetQuantite(garde.Quantite() + l.Quantite());
            garde.SetQuantiteBase(garde.QuantiteBase() + l.QuantiteBase());
            garde.SetCoefficientFormule(1.0);
            for (int32_t c = composants.GetFirstForLigne(garde.Data()); c >= 0;
                 c = composants.GetNext()) {
                auto comp = composants.Rec();
                for (int32_t o = composantsAutre.GetFirstForLigne(l.Data()); o >= 0;
                     o = composantsAutre.GetNext())
                    if (composantsAutre.Rec().CodeArticle() == comp.CodeArticle()) {
                        comp.SetQuantite(comp.Quantite() + composantsAutre.Rec().Quantite());
                        break;
                    }
                // Naming the base class calls its Update directly, so one that CLigneComp defines
                // itself does not run.
                if (composants.GDataTable::Update(c) < 0)
                    return false;
            }
            if (!supprimeComposants(composantsAutre, l.Data()) || !autres.DeleteOne(autre))
                return false;
            // The count follows each deletion, because Termine relies on it to see that no line is
            // left.
            --m_lignesPlacees;
            fusionnee = true;
        }
        // A line that absorbed nothing is left as it is, even at quantity zero, so the zero lines
        // asked for in the options are not removed here.
        if (!fusionnee)
            continue;
        // Quantities of 3 and -3 merge to 0: the later line is already gone, this one follows with
        // its components, and m_lignesPlacees has dropped by 2.
        if (garde.Quantite() == 0) {
            if (!supprimeComposants(composants, garde.Data()) || !gardees.DeleteOne(pos))
                return false;
            --m_lignesPlacees;
            continue;
        }
        if (!effects.PosteLigne(garde.Data(), entete, true) || gardees.GDataTable::Update(pos) < 0)
            return false;
    }
    return true;
}

} // namespace tx::documents
