// Import of supplier catalogues: a supplier reference stays unique per item, an item keeps one
// main supplier, and a main link accepted carries its supplier (and, on request, its purchase
// price and the prices that follow from it) into the item. The item is changed only once the
// link is accepted, so a refused link leaves its item as it was.
#include "core/ResourceText.h"
#include "fields/EAuxImport.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/reference/ImportOptions.h"

// Prepares an imported supplier link, decides whether it is accepted, and passes an accepted main
// link on to its item. The field import keeps the import context and whether the record exists,
// and the verification reads both, so it has to run second. The verification looks at other links
// through the same record buffer: it keeps the imported values in locals, saves the buffer and
// restores it before answering. The item it finds stays current in a cached CArticle, which the
// final step updates.
bool CArtFourn::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    m_importAux = &aux;
    m_importExiste = exists;
    return GDataTable::OnImporteFieldsInBuffer(record, aux, exists);
}

CArticle& CArtFourn::ArticleImport() {
    if (!m_articleImport)
        m_articleImport = std::make_unique<CArticle>();
    return *m_articleImport;
}

bool CArtFourn::OnVerifyImporte() {
    const std::string article(Rec().CodeArticle());
    const std::string cleArticle = KeyText(article, 17);
    // The search also makes the item current in ArticleImport(), where ReporteSurArticle reads and
    // updates it.
    if (article.empty() || ArticleImport().GetEqual(0, cleArticle.data(), 17) < 0) {
        if (m_importAux != nullptr)
            m_importAux->m_text = tx::core::ResourceText(tx::res::ids::kImportArticleInconnu);
        return false;
    }
    // A new link has no position to skip in the walk or to return to; -1 equals no position
    // visited.
    const int32_t courant = m_importExiste ? GetCurrent() : -1;
    SaveBuffer();
    // Copies, because the walks below overwrite the buffer that Rec() reads.
    const std::string fournisseur(Rec().CodeFournisseur());
    const bool principal = Rec().FournPrincipal() != 0;
    const double prix = Rec().PxAchatFourn();
    bool refUtilisee = false;
    if (!Rec().RefFournisseur().empty()) {
        // 17 bytes of item code and 17 of reference. The same supplier may meet its own reference
        // again, so importing a link twice is not a conflict.
        const std::string cle = cleArticle + KeyText(Rec().RefFournisseur(), 17);
        SetKeyRange(6, cle.data(), 34, nullptr, 0);
        SetCurKey(6);
        for (int32_t pos = GetFirst(); pos >= 0 && !refUtilisee; pos = GetNext())
            refUtilisee = Rec().CodeFournisseur() != fournisseur;
    }
    if (!refUtilisee && principal) {
        // The byte 1 after the item code limits the walk to links flagged as main.
        const std::string cle = cleArticle + std::string(1, '\x01');
        SetKeyRange(2, cle.data(), 18, nullptr, 0);
        SetCurKey(2);
        for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
            if (pos == courant)
                continue;
            if (Lock(pos)) {
                Rec().SetFournPrincipal(0);
                Update(pos);
                Unlock();
            }
            break;
        }
    }
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    SetCurKey(0);
    if (courant >= 0)
        RePos(courant);
    // Restored after the repositioning, so the buffer ends with the imported values and not those
    // of a visited link.
    RestoreBuffer();
    if (refUtilisee) {
        if (m_importAux != nullptr)
            m_importAux->m_text = tx::core::ResourceText(tx::res::ids::kImportReferenceUtilisee);
        return false;
    }
    if (principal)
        ReporteSurArticle(fournisseur, prix);
    return true;
}

void CArtFourn::ReporteSurArticle(const std::string& fournisseur, double prix) {
    const ECatalogueFournisseurAuxImport& o =
        ImportOptionsOf<ECatalogueFournisseurAuxImport>(*m_importAux);
    CArticle& article = ArticleImport();
    tx::rec::Article a = article.Rec();
    if (o.RecopiePxAchat) {
        a.SetPxAchat(prix);
        // With approach costs of 2 and a purchase price of 10, the cost price is 12.
        a.SetPxRevient(a.FraisApproche() + a.PxAchat());
        for (int n = 0; n < 5; ++n) {
            if (!o.RecalcCoeff && !o.RecalcPxVenteHT)
                continue;
            article.CalcPrixVente(n, o.RecalcCoeff, false, 0);
            article.CalculPrix()->ArrondirPrix(n, false);
        }
    }
    a.SetCodeFourn(fournisseur);
    article.Update(article.GetCurrent());
}
