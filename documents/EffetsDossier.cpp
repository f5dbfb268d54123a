// The documents library's own effects of a document on the dossier.
#include "documents/EffetsDossier.h"

#include "documents/CPiece.h"
#include "documents/CPieceID.h"
#include "documents/GenerationEcheances.h"
#include "documents/StrategieDossier.h"
#include "documents/SuppressionReglements.h"
#include "documents/TableauxReglements.h"
#include "tables/payments/CPaiement.h"
#include "tables/stats/SArticleStock.h"

#include <cstring>

namespace tx::documents {

namespace {

// Deposit invoices deleted and recomputed for the payments table, which lives below the
// documents.
class FacturesDesPieces : public FacturesAcompte {
public:
    // A negative GetEqualPiece counts as nothing left to delete and gives true, so false means
    // that a document was read and DeleteOne refused it.
    bool SupprimePiece(const sPieceKey& key) override {
        CPiece pieces;
        return pieces.GetEqualPiece(key) < 0 || pieces.DeleteOne();
    }
    // `record` must hold a whole document record: GetSizeBuffer bytes are read from it, and as
    // many are written back over it.
    void CalcNetAPayer(unsigned char* record) override {
        CPiece piece;
        std::memcpy(piece.GetBuffer(), record, size_t(piece.GetSizeBuffer()));
        piece.Totaux().CalcNetAPayer();
        std::memcpy(record, piece.GetBuffer(), size_t(piece.GetSizeBuffer()));
    }
};

FacturesDesPieces g_factures;

// In force as soon as the documents are part of the program, unless a test put its own.
const bool g_facturesInstallees = [] {
    // Objects of one file are initialised in the order of their definitions, so `g_factures` above
    // is already built when its address is stored here.
    if (FacturesAcompte::Installees() == nullptr)
        FacturesAcompte::Installees() = &g_factures;
    return true;
}();

// The customers' statuses in status mode 2 come from the dossier's strategy.
StrategieDossier g_strategie;
const bool g_strategieInstallee = [] {
    if (StrategieStatut::Get() == nullptr)
        StrategieStatut::Get() = &g_strategie;
    return true;
}();

} // namespace

EffetsDossier& EffetsDossier::Instance() {
    static EffetsDossier effets;
    return effets;
}

bool EffetsDossier::CalcTotalEcheances(CPiece& piece, bool convertir) {
    // The qualified name is needed: inside the class, a bare CalcTotalEcheances would find this
    // method instead of the free function.
    return tx::documents::CalcTotalEcheances(piece, nullptr, convertir, false);
}

bool EffetsDossier::CopieEcheances(CPiece& piece, CPiece& target) {
    return tx::documents::CalcTotalEcheances(piece, &target, false, true);
}

bool EffetsDossier::MajStockLignes(CPiece& piece, IProgressDlg* progress, int count) {
    return piece.MajStockLignes(true, progress, count);
}

bool EffetsDossier::ApresEcriture(CPiece& piece, bool chiffres) {
    if (!piece.HasSideEffects())
        return true;
    // The identifier goes first; when it cannot be added, the && stops there and the party's
    // figures are left alone.
    return piece.Identifiants().AddPiece(piece.Key()) >= 0 &&
           CPiece::MajTiers(piece.GetBuffer(), true, chiffres);
}

bool EffetsDossier::RetireTiers(const unsigned char* stored, bool payes) {
    return CPiece::MajTiers(stored, false, payes);
}

// Defined ahead of the constructor and destructor because the header only declares it, and
// destroying the unique_ptr that holds it needs the complete type.
struct EffetsDossier::PostagesGroupes::Tables {
    CPiece piece;
    tx::stats::SArticleStock stock;
};

namespace {
EffetsDossier::PostagesGroupes* g_postagesGroupes = nullptr;
} // namespace

EffetsDossier::PostagesGroupes::PostagesGroupes() {
    if (g_postagesGroupes == nullptr)
        g_postagesGroupes = this;
}

EffetsDossier::PostagesGroupes::~PostagesGroupes() {
    // Only the group that registered itself withdraws. Without this test, the end of an inner
    // group would unregister the outer one, and the lines that follow would each open their own
    // tables.
    if (g_postagesGroupes == this)
        g_postagesGroupes = nullptr;
}

bool EffetsDossier::PosteLigne(unsigned char* line, const unsigned char* header, bool apply) {
    std::unique_ptr<PostagesGroupes::Tables> propres;
    // Bound to the group's slot while a group is alive, so the tables opened below outlast the
    // call; otherwise bound to the local pointer, which closes them on return.
    std::unique_ptr<PostagesGroupes::Tables>& tenues =
        g_postagesGroupes != nullptr ? g_postagesGroupes->m_tables : propres;
    if (!tenues)
        tenues = std::make_unique<PostagesGroupes::Tables>();
    PostagesGroupes::Tables& tables = *tenues;
    CPiece& piece = tables.piece;
    // Shared tables still hold the line posted before, so both header and line are overwritten at
    // each call before anything reads them.
    std::memcpy(piece.GetBuffer(), header, size_t(piece.GetSizeBuffer()));
    CLigne& lignes = *piece.Lignes();
    const size_t taille = size_t(lignes.GetSizeBuffer());
    std::memcpy(lignes.GetBuffer(), line, taille);
    if (lignes.Rec().TypeLigne() != CLigne::kArticle || !piece.PosteStock())
        return true;
    // A line whose item is gone posts nothing, whichever way.
    if (piece.MajStockLigne(tables.stock, apply, false))
        std::memcpy(line, lignes.GetBuffer(), taille);
    return true;
}

bool EffetsDossier::RecalculeTotaux(CPiece& piece) {
    piece.CalcTotaux(false);
    return true;
}

bool EffetsDossier::GenereEcheances(CPiece& piece) {
    // Without its customer or supplier a document gets no due date; that stops nothing.
    if (!TiersExiste(piece))
        return true;
    EcheancesPiece echeancier;
    // Generation leaves the new totals in the document's buffer; Update then stores them, and is
    // skipped when generation fails.
    return echeancier.GenereEcheances(piece, true) && piece.Update(-1) >= 0;
}

bool EffetsDossier::SupprimeEcheancesReglements(CPiece& piece) {
    return tx::documents::SupprimeEcheancesReglements(piece);
}

bool EffetsDossier::CheckRuptureStock(CPiece& piece, bool negation) {
    return piece.CheckRuptureStock(true, negation);
}

bool EffetsDossier::TransferePaiements(CPiece& piece, CPiece& target, bool effaceTexte) {
    bool ok = true;
    // The outcome is read from `ok`, which starts true and is handed over by address.
    tx::documents::TransferePaiements(piece, target, effaceTexte, nullptr, &ok);
    return ok;
}

bool EffetsDossier::CheckReglementsPointes(CPiece& piece, bool suppression) {
    return piece.CheckReglementsPointes(nullptr, suppression);
}

} // namespace tx::documents
