// Item families.
#include "tables/items/CFamille.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FiltreFamille.h"
#include "resources/StringIds.h"
#include "tables/base/RecordCache.h"
#include "tables/base/Transaction.h"
#include "tables/items/ArticleLiens.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CDescArt.h"

// Gives new item families the company's defaults, completes and filters them on reading, and
// controls their deletion. Defaults and tax rates come from ArticleSociete. Inserting, updating
// and deleting go through overrides that signal the change to RecordCache. IsSupprimable is a
// separate question: DeleteOne does not ask it, so a caller that needs the check makes it first.
CFamille::CFamille() : GDataTable(tx::rec::Famille::kTable) {}

void CFamille::InitBuffer() {
    GDataTable::InitBuffer();
    const ArticleSociete& societe = ArticleSociete::Get();
    tx::rec::Famille f = Rec();
    for (int i = 0; i < 4; ++i)
        f.SetTexte(i, societe.texte[size_t(i)].c_str());
    for (int k = 0; k < 10; ++k) {
        f.SetTexteA(k, societe.texteA.c_str());
        f.SetTexteB(k, societe.texteB.c_str());
    }
    for (int n = 0; n < 5; ++n) {
        f.SetArrondi(n, societe.arrondiDefaut);
        f.SetCoeff(n, societe.coeff[size_t(n)]);
        f.SetCodeTVA(n, societe.codeTva[size_t(n)]);
    }
    // The purchase VAT code copies that of the first price list, so this has to follow the loop
    // that sets it.
    f.SetTVAAchat(f.CodeTVA(0));
    f.SetColisage(1.0f);
    f.SetOperande(0, 1.0);
    f.SetOption1(1);
    f.SetOption2(1);
    f.SetOption3(1);
    f.SetStatut(1);
    // Gives the operators 2, 0, 2, 0, 2, 0.
    for (int k = 0; k < 6; ++k)
        f.SetOperateur(k, k % 2 == 0 ? 2 : 0);
    f.SetReglageFamInit(1);
    f.SetFormuleQte("1");
    f.SetOption5(societe.option5);
}

void CFamille::CalcExtensions() {
    tx::rec::Famille f = Rec();
    const ArticleSociete& societe = ArticleSociete::Get();
    f.SetValeurFixe1(3);
    f.SetValeurFixe2(11);
    f.SetValeurFixe3(4);
    f.SetValeurFixe4(3);
    // The code indexes the company's rate table, so one above 9 is never looked up and leaves the
    // rate field untouched.
    for (int n = 0; n < 5; ++n)
        if (f.CodeTVA(n) <= 9)
            f.SetTauxTVA(n, societe.tauxTva[f.CodeTVA(n)]);
    if (f.CodeTPF() <= 9)
        f.SetTauxTPF(societe.tauxTpf[f.CodeTPF()]);
    // Status 0 and status 2 both count as inactive, and 2 also has its own flag.
    f.SetbActif(f.Statut() != 0 && f.Statut() != 2);
    f.SetbStatut2(f.Statut() == 2);
    if (f.bNonStocke() == 0 && f.Option4() != 0)
        f.SetOption4(0);
}

bool CFamille::IsInFilter() {
    tx::rec::Famille f = Rec();
    // This filter kind wins over the bounds: `Filtre` isn't looked at, and only families with
    // bNonStocke at 0 pass.
    if (GetFilterKind() == 1)
        return f.bNonStocke() == 0;
    if (Filtre == nullptr)
        return true;
    tx::rec::FiltreFamille c(Filtre);
    Chaine code(std::string(f.CodeFam()).c_str()), lib(std::string(f.LibFam()).c_str());
    // Inclusive bounds, an empty one being no limit. Codes are compared with case and labels
    // without.
    auto hors = [](const Chaine& value, std::string_view low, std::string_view high, bool noCase) {
        Chaine lo(std::string(low).c_str()), hi(std::string(high).c_str());
        auto cmp = [&](const Chaine& b) {
            return noCase ? value.CompareNoCase(b) : value.Compare(b);
        };
        return (!low.empty() && cmp(lo) < 0) || (!high.empty() && cmp(hi) > 0);
    };
    return !hors(code, c.CodeDebut(), c.CodeFin(), false) &&
           !hors(lib, c.LibDebut(), c.LibFin(), true);
}

int32_t CFamille::Insert() {
    int32_t pos = GDataTable::Insert();
    // Signalled whatever the result, so a failed insertion costs at most a needless refresh.
    RecordCache::Modifie(tx::rec::Famille::kTable);
    return pos;
}

int32_t CFamille::Update(int32_t pos) {
    int32_t result = GDataTable::Update(pos);
    RecordCache::Modifie(tx::rec::Famille::kTable);
    return result;
}

bool CFamille::DeleteOne(int32_t pos) {
    if (pos < 0)
        pos = GetCurrent();
    // Repositioning loads the family to delete, whose code is needed below. Without a valid record
    // the base method alone gives the result.
    if (pos < 0 || RePos(pos) < 0)
        return GDataTable::DeleteOne(pos);
    // A copy of the code, since the record is gone by the time the deletion ends.
    std::string code(Rec().CodeFam());
    // The descriptions of kinds 4 and 3, the linked records and the family form one transaction.
    // Each step runs only if the previous ones succeeded, the family comes last, and Finish
    // receives the overall outcome.
    TableTransaction transaction(*this);
    bool ok = transaction.Started();
    if (ok) {
        CDescArt descriptions;
        ok = descriptions.Supprime(4, code) && descriptions.Supprime(3, code);
    }
    if (ok) {
        // Without a registered ArticleLiens this step is skipped and doesn't block the deletion.
        if (ArticleLiens* liens = ArticleLiens::Get())
            ok = liens->SupprimeSatellitesFamille(code);
    }
    ok = ok && GDataTable::DeleteOne(pos);
    RecordCache::Modifie(tx::rec::Famille::kTable);
    return transaction.Finish(ok);
}

bool CFamille::IsSupprimable(CWnd* parent, bool signaler) {
    GDataTable articles(tx::rec::Article::kTable);
    std::string code(Rec().CodeFam());
    // The family part of key 2 is 9 bytes wide, so the code is filled with zero bytes to match.
    // One item found in that range is enough to refuse.
    code.resize(9, '\0');
    articles.SetKeyRange(2, code.data(), 9, nullptr, 0);
    articles.SetCurKey(2);
    if (articles.GetFirst() < 0)
        return true;
    if (parent != nullptr && signaler) {
        Chaine message;
        // The message shows the text found at the very start of the item record.
        message.FormatRes(tx::res::ids::kFamilleUtilisee,
                          reinterpret_cast<const char*>(articles.GetBuffer()));
        TaskMessageBox(parent, tx::core::ResourceText(tx::res::ids::kSuppressionImpossible),
                       kTaskOk, &message, TaskIcon::Error, 0);
    }
    return false;
}
