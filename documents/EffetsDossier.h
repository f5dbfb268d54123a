// The effects a document has on the rest of the dossier, over the code that keeps them: its
// due dates and payments (schedule, settlement tables, deletion), the stock and statistics
// posting of its lines, its customer's or supplier's running figures, and its identifier. It is the
// documents library's own implementation of DocumentEffects, in force unless another is installed;
// with it, the tables delete deposit invoices through the documents.
#pragma once

#include "documents/DocumentEffects.h"

#include <memory>

namespace tx::documents {

class EffetsDossier : public DocumentEffects {
public:
    static EffetsDossier& Instance();

    // While one lives, the lines posted one at a time (those of a transfer) share one set of
    // tables rather than each opening its own; an inner one leaves the outer one's in use.
    class PostagesGroupes {
    public:
        PostagesGroupes();
        ~PostagesGroupes();
        PostagesGroupes(const PostagesGroupes&) = delete;
        PostagesGroupes& operator=(const PostagesGroupes&) = delete;

    private:
        struct Tables;
        std::unique_ptr<Tables> m_tables;
        friend class EffetsDossier;
    };

    bool CalcTotalEcheances(CPiece& piece, bool convertir) override;
    bool CopieEcheances(CPiece& piece, CPiece& target) override;
    bool MajStockLignes(CPiece& piece, IProgressDlg* progress, int count) override;
    bool ApresEcriture(CPiece& piece, bool chiffres) override;
    bool RetireTiers(const unsigned char* stored, bool payes) override;
    bool PosteLigne(unsigned char* line, const unsigned char* header, bool apply) override;
    bool RecalculeTotaux(CPiece& piece) override;
    bool GenereEcheances(CPiece& piece) override;
    bool SupprimeEcheancesReglements(CPiece& piece) override;
    bool CheckRuptureStock(CPiece& piece, bool negation) override;
    bool TransferePaiements(CPiece& piece, CPiece& target, bool effaceTexte) override;
    bool CheckReglementsPointes(CPiece& piece, bool suppression) override;
    bool AppliquePromotion(CLigne& lines, const unsigned char* item) override;
};

} // namespace tx::documents
