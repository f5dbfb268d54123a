// Import of items: the imported codes checked, VAT and parafiscal rates turned into their
// codes, the family and the eco-participation code resolved, then for a new item its code, its
// main supplier and link, its approach costs and default family; then the prices and texts.
#include "core/ResourceText.h"
#include "fields/ImportValue.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CDescArt.h"
#include "tables/items/EcoMobilier.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/ImportHelpers.h"
#include "tables/reference/ImportOptions.h"

#include <array>
#include <vector>

using tx::fields::ImportedByte;
using tx::fields::ImportedNumber;
using tx::fields::ImportedText;
using tx::imports::HasImported;
using tx::imports::SetImported;

namespace {

// Entry n belongs to the item's VAT code n, so both lists must keep the same order.
const char* const kCodesTva[5] = {"CodeTVA0", "CodeTVA1", "CodeTVA2", "CodeTVA3", "CodeTVA4"};
const char* const kTauxTva[5] = {"TauxTVA0", "TauxTVA1", "TauxTVA2", "TauxTVA3", "TauxTVA4"};

Chaine Res(uint32_t id) {
    return tx::core::ResourceText(id);
}

std::string Text(const Chaine& text) {
    return std::string(text.c_str(), static_cast<size_t>(text.GetLength()));
}

// The VAT codes (0 to 9) and the parafiscal code imported within their range.
bool CodesInRange(const ErFieldComposite& record) {
    // Only columns present in the import are tested. A code is an index into the company's ten
    // rates, hence the limit.
    for (const char* name : kCodesTva)
        if (HasImported(record, name) && ImportedByte(record, name) >= 10)
            return false;
    return !HasImported(record, "CodeTPF") || ImportedByte(record, "CodeTPF") < 10;
}

// The first of the company's rates equal to the value, -1 when none is.
int RateIndex(const std::array<double, 10>& rates, double value) {
    for (int i = 0; i < 10; ++i)
        if (rates[static_cast<size_t>(i)] == value)
            return i;
    return -1;
}

// One entry for each group AppliqueFamille tests. If the size grows without a new value, the added
// group is false and silently left out.
const bool kTousLesGroupes[27] = {true, true, true, true, true, true, true, true, true,
                                  true, true, true, true, true, true, true, true, true,
                                  true, true, true, true, true, true, true, true, true};

} // namespace

bool CArticle::InitImporte(ErFieldComposite&, EAuxImport&) {
    return true;
}

// An empty code is the only refusal here; an automatic code has to be in the buffer by then.
bool CArticle::OnVerifyImporte() {
    return !Rec().Code().empty();
}

// Replaces the imported text with the number of the record found, so it has to run before the base
// import reads the column. With no organisation chosen (-1), the column is left as it came.
bool CArticle::ImporteEco(ErFieldComposite& record, const EArticleAuxImport& options) {
    if (options.OrganismeEco == -1 || !HasImported(record, "CodeEcoMobilier"))
        return true;
    // One byte for the organisation, then at most 11 characters in a 12-byte field, 13 bytes in
    // all.
    std::string key(1, static_cast<char>(options.OrganismeEco & 0xFF));
    key += KeyText(Text(ImportedText(record, "CodeEcoMobilier")).substr(0, 11), 12);
    CEcoMobilier eco;
    if (eco.GetEqual(1, key.data(), 13) < 0)
        return false;
    Chaine number;
    number.Format("%d", eco.Rec().CodeEcoMobilier());
    SetImported(record, "CodeEcoMobilier", number);
    return true;
}

void CArticle::ImporteFamille(ErFieldComposite& record) {
    // An empty column leaves the item's family alone, whereas an unknown code is blanked in the
    // import record.
    const Chaine imported = ImportedText(record, "CodeFam");
    if (imported.IsEmpty())
        return;
    const std::string stored = tx::imports::StoredCode(tx::rec::Famille::kTable, Text(imported), 9);
    if (stored.empty()) {
        SetImported(record, "CodeFam", Chaine());
        return;
    }
    SetImported(record, "CodeFam", Chaine(stored.c_str()));
    // Defaults are applied only on a change of family, so importing the same family again keeps
    // the item's own settings.
    if (stored != Rec().CodeFam())
        ChangeFamille(stored);
}

void CArticle::ChangeFamille(const std::string& code) {
    // Set first, because AppliqueFamille looks up the family by the code in the buffer. The null
    // tables mean that no supplier link is made on this path.
    Rec().SetCodeFam(code);
    if (ChargeDefautsFamille())
        AppliqueFamille(m_famille.GetBuffer(), nullptr, nullptr, kTousLesGroupes);
}

void CArticle::ImporteFournisseur(const ErFieldComposite& record) {
    tx::rec::Article a = Rec();
    const std::string fournisseur(a.CodeFourn());
    if (!HasImported(record, "CodeFourn") || fournisseur.empty())
        return;
    const Chaine colonneRef = Res(tx::res::ids::kColRefFournisseur);
    const bool avecRef = HasImported(record, colonneRef);
    const std::string ref = Text(ImportedText(record, colonneRef));
    CArtFourn liens;
    // The links are found by item code, so the code must be final before this method is called.
    liens.SetRangeArticle(a.Code());
    bool principal = false;
    int32_t trouve = -1;
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
        if (liens.Rec().CodeFournisseur() == fournisseur) {
            trouve = pos;
            break;
        }
        // Notes whether another supplier is already the main one. The walk can stop at this
        // supplier's own link, since the flag serves only when a link is created.
        principal = principal || liens.Rec().FournPrincipal() != 0;
    }
    if (trouve >= 0) {
        // An existing link is changed only when the reference column was imported, so a missing
        // column cannot blank its reference.
        if (avecRef) {
            liens.Rec().SetRefFournisseur(ref);
            liens.Update(trouve);
        }
        return;
    }
    // The walk may have left another supplier's link in the buffer; it is emptied before the new
    // one is filled in.
    liens.InitBuffer();
    tx::rec::ArtFourn l = liens.Rec();
    l.SetCodeArticle(a.Code());
    l.SetCodeFournisseur(fournisseur);
    // The first link of an item becomes its main one, as does a link added when no other is
    // flagged.
    l.SetFournPrincipal(principal ? 0 : 1);
    l.SetPxAchatFourn(a.PxAchat());
    if (avecRef)
        l.SetRefFournisseur(ref);
    a.SetRefFourn(l.RefFournisseur());
    CFourn fourn;
    const std::string cle = KeyText(fournisseur, 11);
    if (fourn.GetEqual(0, cle.data(), 11) >= 0) {
        l.SetDelaiLivraison(fourn.Rec().DelaiLivraison());
    } else {
        // An unknown supplier is created with its code alone, so the link does not name a missing
        // record.
        fourn.InitBuffer();
        fourn.Rec().SetsFrnCode(fournisseur);
        fourn.Insert();
    }
    liens.Insert();
}

void CArticle::ImporteTextes(const ErFieldComposite& record) {
    const std::string code(Rec().Code());
    tx::imports::ImportMemo(record, Res(tx::res::ids::kColInfos), 4, code);
    const struct {
        uint32_t colonne;
        uint8_t type;
    } descriptions[] = {{tx::res::ids::kColDescCourteWeb, 2}, {tx::res::ids::kColDescLongue, 0}};
    for (const auto& d : descriptions) {
        const std::string rtf = tx::imports::ImportedRtf(record, Res(d.colonne));
        // A missing or empty text leaves the stored description as it is.
        if (rtf.empty())
            continue;
        CDescArt desc;
        desc.InitBuffer();
        desc.SetBlob(0, rtf);
        desc.SaveDesc(d.type, code, false);
    }
}

bool CArticle::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    const EArticleAuxImport& options = ImportOptionsOf<EArticleAuxImport>(aux);
    if (!CodesInRange(record)) {
        aux.m_text = Res(tx::res::ids::kImportCodeHorsBornes);
        return false;
    }
    if (!LibellesImportesTiennent(record, aux.m_text))
        return false;
    if (!ImporteEco(record, options)) {
        aux.m_text = Res(tx::res::ids::kImportEcoInconnu);
        return false;
    }
    tx::rec::Article a = Rec();
    const ArticleSociete& societe = ArticleSociete::Get();
    // An imported rate becomes its index: if 20 is the company's rate 1, the item gets code 1. An
    // unknown rate changes nothing.
    for (int n = 0; n < 5; ++n) {
        const int i = HasImported(record, kTauxTva[n])
                          ? RateIndex(societe.tauxTva, ImportedNumber(record, kTauxTva[n]))
                          : -1;
        if (i >= 0)
            a.SetCodeTVA(n, static_cast<uint8_t>(i));
    }
    if (HasImported(record, "TauxTPF")) {
        const int i = RateIndex(societe.tauxTpf, ImportedNumber(record, "TauxTPF"));
        if (i >= 0)
            a.SetCodeTPF(static_cast<uint8_t>(i));
    }
    // Before the base import, so that imported columns take precedence over the family's defaults.
    ImporteFamille(record);
    // Zeroed before the copy below, so avant holds the zeros too, and before the base import, so
    // an imported coefficient can still be stored.
    if (options.RazCoeff)
        for (int n = 0; n < 5; ++n)
            a.SetCoeff(n, 0);
    // The record before the imported values, from which prices not to be updated come back.
    const std::vector<unsigned char> avant(GetBuffer(), GetBuffer() + GetSizeBuffer());
    bool gammes = false;
    if (!ImporteGammes(record, exists, gammes, aux.m_text))
        return false;
    if (!GDataTable::OnImporteFieldsInBuffer(record, aux, exists))
        return false;
    // The first check covers only imported columns; this one also catches codes that were already
    // in the record or came from a family.
    for (int n = 0; n < 5; ++n)
        if (a.CodeTVA(n) >= 10)
            a.SetCodeTVA(n, 0);
    if (!exists) {
        if (gammes) {
            CreeGammes(record);
        } else {
            a.SetCodeArtMaster("");
            a.SetGamme1("");
            a.SetGamme2("");
            a.SetGamme3("");
        }
        // A variant's code comes from its master and ranges, so the automatic code is for items
        // without them. Passing m_text puts a refusal in the import's message instead of a box.
        if (options.CodeAuto && !gammes && !GenereCodeAuto(&aux.m_text))
            return false;
        // Follows the code generation, because the link is stored under the item's code.
        ImporteFournisseur(record);
        const Chaine colonneFrais = Res(tx::res::ids::kColFraisApproche);
        if (HasImported(record, colonneFrais)) {
            a.SetFraisApproche(ImportedNumber(record, colonneFrais));
            a.SetOperande(3, a.FraisApproche());
        }
        // Serves only an item that still has no family after its own column was read; an unknown
        // default leaves it without one.
        if (!options.CodeFamilleDefaut.empty() && a.CodeFam().empty()) {
            const std::string famille =
                tx::imports::StoredCode(tx::rec::Famille::kTable, options.CodeFamilleDefaut, 9);
            if (!famille.empty())
                ChangeFamille(famille);
        }
    }
    // Prices come after the family, because its defaults bring the coefficients and roundings;
    // avant and exists go along for the prices that must not change.
    ImporteTarifs(record, options, avant, exists);
    ImporteTextes(record);
    return true;
}
