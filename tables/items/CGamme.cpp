// Variant ranges.
#include "tables/items/CGamme.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CombiGammes.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CImages.h"

#include <cstring>
#include <string>

using tx::rec::Gamme1;
namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// The width counts the closing zero, so a code has at most one character less.
constexpr int kGammeCodeWidth = Gamme1::kCodeWidth;
// Item keys of the three levels.
constexpr int kClesArticle[] = {9, 10, 11};

// Null when no schema is current; the label and accelerator functions then fall back to empty text
// or 0.
DDico* Dictionnaire() {
    ESchema* schema = ESchema::Current();
    return schema != nullptr ? schema->GetDico() : nullptr;
}

DRubricTable* RubriqueGamme(int level) {
    DDico* dico = Dictionnaire();
    if (dico == nullptr)
        return nullptr;
    Chaine name;
    name.Format("Gamme%d", level);
    return dico->FindRubric(name.c_str());
}

// A string_view need not end with a zero, so the text goes through a std::string first.
Chaine Texte(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

} // namespace

int NbNiveauxGammes() {
    const CSociete* societe = AppTables::Get().societe;
    return societe != nullptr ? societe->Rec().NbNiveauxGammes() : 0;
}

// Levels count from 1 here but from 0 in the company record. The length is capped one below the
// field width to leave room for the closing zero, and is 0 without a company or outside levels 1
// to 3.
int LongueurCodeGamme(int level) {
    const CSociete* societe = AppTables::Get().societe;
    if (societe == nullptr || level < 1 || level > 3)
        return 0;
    return std::min<int>(societe->Rec().LongueurGamme(level - 1), kGammeCodeWidth - 1);
}

Chaine GetLibelleGamme(int level) {
    const DRubricTable* rubric = RubriqueGamme(level);
    return rubric != nullptr ? rubric->GetHeader() : Chaine();
}

Chaine GetDescriptionGamme(int level) {
    const DRubricTable* rubric = RubriqueGamme(level);
    return rubric != nullptr ? rubric->GetDescription() : Chaine();
}

uint32_t GetAcceleratorGamme(int level) {
    const DRubricTable* rubric = RubriqueGamme(level);
    return rubric != nullptr ? rubric->GetAccelerator() : 0;
}

uint32_t GetAcceleratorCodeGamme(int level) {
    const DRubricTable* rubric = RubriqueGamme(level);
    const DVariable* code = rubric != nullptr ? rubric->FindVariable("Code") : nullptr;
    return code != nullptr ? code->GetAccelerator() : 0;
}

// The first level's label is listed whatever the company's level count, even 0; the further ones
// follow that count, up to 3.
Chaine GetListeLibellesGammes() {
    Chaine list = GetLibelleGamme(1);
    for (int level = 2; level <= std::min(NbNiveauxGammes(), 3); ++level) {
        list += ", ";
        list += GetLibelleGamme(level);
    }
    return list;
}

// Level n is bit n, so bit 0 is unused: mask 6 (2 + 4) names levels 1 and 2. Levels beyond the
// company's count are left out even when their bit is set. Each label brings its own leading
// space, which also separates the first from the ":" of the combination title.
Chaine GetLibellesGammesMasque(int mask) {
    Chaine labels;
    for (int level = 1; level <= std::min(NbNiveauxGammes(), 3); ++level)
        if (mask & (1 << level)) {
            labels += " ";
            labels += GetLibelleGamme(level);
        }
    return labels;
}

Chaine GetTitreCombiGammes(int mask) {
    DDico* dico = Dictionnaire();
    const DDicoBase* combis =
        dico != nullptr ? dico->GetItem(tx::rec::CombiGammes::kTable) : nullptr;
    Chaine titre = combis != nullptr ? combis->GetHeader() : Chaine();
    titre += ":";
    titre += GetLibellesGammesMasque(mask);
    return titre;
}

CGamme1::CGamme1(int table, int level) : GDataTable(table), m_niveau(level) {}

// The level comes first so that the same code in two levels has two pictures: "M" in level 2 gives
// "2M".
Chaine CGamme1::CleImage(int level, std::string_view code) {
    Chaine key;
    key.Format("%d%s", level, std::string(code).c_str());
    return key;
}

// With a code length of 4, "xl" becomes "XL00". A code already long enough is only put in upper
// case, never cut.
void CGamme1::FormatCode() {
    Chaine code = Texte(Rec().Code());
    code.MakeUpper();
    while (code.GetLength() < LongueurCodeGamme(m_niveau))
        code += '0';
    Rec().SetCode(code.c_str());
}

int32_t CGamme1::Insert() {
    // The code must have its final form before the write, since the record is stored and indexed
    // under it.
    FormatCode();
    return GDataTable::Insert();
}

// The picture is found through the level and code in the buffer, so the record is loaded and its
// picture removed before the record itself goes. A negative position means the current record.
bool CGamme1::DeleteOne(int32_t pos) {
    if (RePos(pos < 0 ? GetCurrent() : pos) >= 0) {
        CImages images;
        const Chaine key = CleImage(m_niveau, Rec().Code());
        if (const int32_t picture = images.GetEqualImage(CImages::kValeurGamme, key.c_str());
            picture >= 0)
            images.DeleteOne(picture);
    }
    return GDataTable::DeleteOne(pos);
}

void CGamme1::SetCleImage() {
    Rec().SetCodeImage(CleImage(m_niveau, Rec().Code()).c_str());
}

// The type and the code set here together form the owner under which DeleteOne looks for the
// picture.
void CGamme1::CalcExtensions() {
    GDataTable::CalcExtensions();
    Rec().SetTypeImage(CImages::kValeurGamme);
    SetCleImage();
}

bool CGamme1::IsInFilter() {
    const Chaine code = Texte(Rec().Code());
    // The code list takes precedence: when it is in force, the range of SetFiltreCodes is not
    // looked at.
    if (GetFilterKind() == 2 && GetFilterValue() != nullptr) {
        // A list of codes, one after the other, each in the code's width, ended by an empty one.
        for (const char* c = static_cast<const char*>(GetFilterValue()); *c != '\0';
             c += kGammeCodeWidth)
            if (code.CompareNoCase(Chaine(std::string(c, strnlen(c, kGammeCodeWidth)).c_str())) ==
                0)
                return true;
        // An empty list thus accepts no record, unlike a missing range, which accepts them all.
        return false;
    }
    if (m_filtreCodes == nullptr)
        return true;
    // Both bounds are read with a length limit, as a full field may have no closing zero. They are
    // inclusive, ignore case, and an empty one leaves its side open: "B" to "D" accepts "D" but
    // not "DA".
    const Chaine first(std::string(m_filtreCodes, strnlen(m_filtreCodes, kGammeCodeWidth)).c_str());
    const char* lastBytes = m_filtreCodes + kGammeCodeWidth;
    const Chaine last(std::string(lastBytes, strnlen(lastBytes, kGammeCodeWidth)).c_str());
    return (first.IsEmpty() || code.CompareNoCase(first) >= 0) &&
           (last.IsEmpty() || code.CompareNoCase(last) <= 0);
}

// Shorter codes pass, because Insert pads them.
bool CGamme1::OnImporteCode(const Chaine& code) const {
    return code.GetLength() <= LongueurCodeGamme(m_niveau);
}

// Items are searched first, then combinations; the first record found gives the reason shown. For
// combinations the key number is the level itself.
bool CGamme1::IsSupprimable(CWnd* parent, bool messages) {
    const std::string code(Rec().Code());
    Chaine why;
    GDataTable articles(tx::rec::Article::kTable);
    // The key is compared over its full width, zeros included, so that looking for "M" does not
    // find users of "MX".
    char key[kGammeCodeWidth] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    const int articleKey = kClesArticle[m_niveau - 1];
    if (articles.SetKeyRange(articleKey, key, sizeof key, nullptr, 0) && articles.GetFirst() >= 0) {
        why.FormatRes(ids::kGammeRattacheeArticle, GetDescriptionGamme(m_niveau).c_str(),
                      code.c_str(),
                      std::string(tx::rec::Article(articles.GetBuffer()).CodeArtMaster()).c_str());
    } else if (GDataTable combis(tx::rec::CombiGammes::kTable);
               combis.SetKeyRange(m_niveau, key, sizeof key, nullptr, 0) &&
               combis.GetFirst() >= 0) {
        // The combination is named by the code of its tree.
        why.FormatRes(ids::kGammeRattacheeCombinaison, GetDescriptionGamme(m_niveau).c_str(),
                      code.c_str(),
                      std::string(tx::rec::CombiGammes(combis.GetBuffer()).CodeArbre()).c_str());
    }
    if (why.IsEmpty())
        return true;
    // The message is optional, the refusal is not: without a parent the method still returns
    // false.
    if (messages && parent != nullptr)
        TaskMessageBox(parent, ResourceText(ids::kSuppressionImpossible), kTaskOk, &why,
                       TaskIcon::Error, 0);
    return false;
}
