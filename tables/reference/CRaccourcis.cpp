// Till shortcuts.
#include "tables/reference/CRaccourcis.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

using tx::rec::Raccourcis;
namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// Labels of actions 0 to 32; 27 and 28 have none.
constexpr std::array<uint32_t, CRaccourcis::kDerniereAction + 1> kLibelles = {
    ids::kRaccourciArticle,
    ids::kRaccourciMiseEnAttente,
    ids::kRaccourciRappel,
    ids::kRaccourciSuppressionLigne,
    ids::kRaccourciRetourArticle,
    ids::kRaccourciAvoir,
    ids::kRaccourciVendeur,
    ids::kRaccourciClient,
    ids::kRaccourciRechercheArticle,
    ids::kRaccourciMiseEnCompte,
    ids::kRaccourciAnnulation,
    ids::kRaccourciOffert,
    ids::kRaccourciTiroir,
    ids::kRaccourciSousTotal,
    ids::kRaccourciDesignation,
    ids::kRaccourciImpression,
    ids::kRaccourciCommentaire,
    ids::kRaccourciTarif,
    ids::kRaccourciModeReglement1,
    ids::kRaccourciModeReglement2,
    ids::kRaccourciModeReglement3,
    ids::kRaccourciSaisieReglements,
    ids::kRaccourciFormation,
    ids::kRaccourciQuitter,
    ids::kRaccourciRegroupement,
    ids::kRaccourciChequeCadeau,
    ids::kRaccourciBonAchat,
    0,
    0,
    ids::kRaccourciQuantite,
    ids::kRaccourciPrixUnitaire,
    ids::kRaccourciRemisePourcentage,
    ids::kRaccourciRemiseValeur};

// Names of the keys as a French keyboard layout gives them.
std::string NomTouche(int vk, bool etendue) {
    // Virtual key codes of digits and unaccented letters equal their ASCII characters, so 0x41 is
    // simply "A".
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return std::string(1, char(vk));
    // F1 has code 0x70, and 0x70 - 0x6F = 1; the last one, 0x87, gives "F24".
    if (vk >= 0x70 && vk <= 0x87)
        return "F" + std::to_string(vk - 0x6F);
    // Digits of the numeric pad with Num Lock on: 0x65 gives "5 (PAVE NUM.)".
    if (vk >= 0x60 && vk <= 0x69)
        return std::to_string(vk - 0x60) + " (PAVE NUM.)";
    struct Nom {
        int vk;
        const char* normal;
        const char* etendu;
    };
    // With Num Lock off, the pad sends the same codes as the navigation keys, and only the
    // extended flag tells them apart: 0x24 is "7 (PAVE NUM.)" without it and "ORIGINE" with it.
    // Keys that need no such distinction carry the same text twice.
    static constexpr Nom kNoms[] = {{0x08, "RET.ARR", "RET.ARR"},
                                    {0x09, "TAB", "TAB"},
                                    {0x0D, "ENTREE", "ENTREE"},
                                    {0x1B, "ECHAP", "ECHAP"},
                                    {0x20, "ESPACE", "ESPACE"},
                                    {0x21, "9 (PAVE NUM.)", "PG.PREC"},
                                    {0x22, "3 (PAVE NUM.)", "PG.SUIV"},
                                    {0x23, "1 (PAVE NUM.)", "FIN"},
                                    {0x24, "7 (PAVE NUM.)", "ORIGINE"},
                                    {0x25, "4 (PAVE NUM.)", "GAUCHE"},
                                    {0x26, "8 (PAVE NUM.)", "HAUT"},
                                    {0x27, "6 (PAVE NUM.)", "DROITE"},
                                    {0x28, "2 (PAVE NUM.)", "BAS"},
                                    {0x2D, "0 (PAVE NUM.)", "INSER"},
                                    {0x2E, ". (PAVE NUM.)", "SUPPR"},
                                    {0x6A, "* (PAVE NUM.)", "* (PAVE NUM.)"},
                                    {0x6B, "+ (PAVE NUM.)", "+ (PAVE NUM.)"},
                                    {0x6D, "- (PAVE NUM.)", "- (PAVE NUM.)"},
                                    {0x6F, "/ (PAVE NUM.)", "/ (PAVE NUM.)"}};
    for (const Nom& nom : kNoms)
        if (nom.vk == vk)
            return etendue ? nom.etendu : nom.normal;
    // A code outside the ranges and the table has no name; TexteTouches then shows the modifiers
    // alone, such as "CTRL+".
    return std::string();
}

} // namespace

// The low byte is the virtual key code and the second byte holds the modifier flags; higher bits
// are ignored. For example 0x0241 splits into flags 2 and key 0x41 and reads "CTRL+A", while
// 0x0624 has flags 2 and 4 and reads "CTRL+ALT+7 (PAVE NUM.)".
Chaine TexteTouches(int32_t touches) {
    if (touches == 0)
        return Chaine();
    const int modifiers = (touches >> 8) & 0xFF;
    std::string text;
    if (modifiers & CRaccourcis::kCtrl)
        text += "CTRL+";
    if (modifiers & CRaccourcis::kAlt)
        text += "ALT+";
    if (modifiers & CRaccourcis::kShift)
        text += "MAJ+";
    // The extended flag adds no prefix of its own: it only chooses between the two names of a key.
    text += NomTouche(touches & 0xFF, (modifiers & CRaccourcis::kEtendue) != 0);
    return Chaine(text.c_str());
}

// Fills the two display fields of the current buffer from its stored action, code and keys. They
// are derived values, so a change of action or keys shows in them only after this has run again.
void CRaccourcis::CalcExtensions() {
    GDataTable::CalcExtensions();
    Raccourcis rec = Rec();
    const int action = rec.Action();
    Chaine label;
    // Action 0 marks an item shortcut, whose label is built around its code. The temporary string
    // gives the format a zero-terminated text.
    if (action == 0)
        label.FormatRes(ids::kRaccourciArticle, std::string(rec.CodeArticle()).c_str());
    else if (action <= kDerniereAction && kLibelles[size_t(action)] != 0)
        label = ResourceText(kLibelles[size_t(action)]);
    rec.SetLibelle(label.c_str());
    rec.SetTouchesTexte(TexteTouches(rec.Touches()).c_str());
}

// Starts at 1 because action 0 belongs to the item shortcuts, which are not created in advance.
// Actions 27 and 28 get a record too, although they have no label. Running it again is harmless to
// the user's key choices, since existing records are skipped.
bool CRaccourcis::InitActions() {
    for (int action = 1; action <= kDerniereAction; ++action) {
        const uint8_t key = uint8_t(action);
        // Key 2 is the action alone, held in one byte.
        if (GetEqual(2, &key, 1) >= 0)
            continue;
        InitBuffer();
        Rec().SetAction(key);
        // Records inserted before the failure stay; a later call finds them and goes on with the
        // missing ones.
        if (Insert() < 0)
            return false;
    }
    return true;
}

// Shared by item and action shortcuts: `key`, `value` and `length` say how to find the existing
// record, while `action` and `code` are used only when a new one has to be made. Returns the
// result of the update or of the insert.
int32_t CRaccourcis::WriteShortcut(int key, const void* value, int length, int action,
                                   int32_t touches, std::string_view code) {
    const int32_t pos = GetEqual(key, value, length);
    if (pos >= 0) {
        // The search has loaded the record into the buffer, so only its keys change and the other
        // fields are written back as they were.
        Rec().SetTouches(touches);
        return Update(pos);
    }
    InitBuffer();
    Rec().SetAction(uint8_t(action));
    Rec().SetCodeArticle(code);
    Rec().SetTouches(touches);
    return Insert();
}

// The action is searched as a single byte, so it has to be one of 1 to 32; 0 would designate the
// item shortcuts.
int32_t CRaccourcis::SetAction(int action, int32_t touches) {
    const uint8_t key = uint8_t(action);
    // An empty code, not a null one: a new record's code is copied from it.
    return WriteShortcut(2, &key, 1, action, touches, std::string_view(""));
}

int32_t CRaccourcis::SetArticle(int32_t touches, const unsigned char* article) {
    // The record view takes a writable pointer, hence the cast; only the code is read through it.
    return SetArticleCode(touches, tx::rec::Article(const_cast<unsigned char*>(article)).Code());
}

// Key 1 is the item's code over its full field width. The array starts zeroed and at most width -
// 1 characters are copied, so the unused part is zero and the last byte stays a terminator.
int32_t CRaccourcis::SetArticleCode(int32_t touches, std::string_view code) {
    char key[Raccourcis::kCodeArticleWidth] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    return WriteShortcut(1, key, sizeof key, 0, touches, code);
}

// Builds the key in the same way as SetArticleCode, so it finds what that method wrote. A negative
// result means the item has no shortcut.
int32_t CRaccourcis::GetEqualArticle(std::string_view code) {
    char key[Raccourcis::kCodeArticleWidth] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    return GetEqual(1, key, sizeof key);
}
