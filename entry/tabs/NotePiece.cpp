/*
 * Moves a document's free text, as RTF, between the rich edit and blob 0 of its text record, and a
 * typed link into its record.
 */
#include "entry/tabs/NotePiece.h"

#include "documents/CPieceTxt.h"
#include "windows/controls/AutoRichEditCtrl.h"
#include "windows/controls/LienExterne.h"

#include <optional>
#include <string>
#include <string_view>

namespace tx::entry {

void MontreTexte(CAutoRichEditCtrl& edit, CPieceTxt& textes) {
    const EBlobValue& blob = textes.GetBlob(0);
    edit.SetRTF(Chaine(blob.GetData() != nullptr ? blob.GetData() : "", int(blob.GetSize())));
}

void GardeTexte(CAutoRichEditCtrl& edit, CPieceTxt& textes) {
    const Chaine rtf = edit.GetRTF();
    textes.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
}

bool PrendLienTape(tx::windows::LienExterne& lien, tx::rec::Piece piece) {
    const std::optional<std::string> text = lien.Typed();
    if (!text)
        return false;
    // The button follows the typed text even when the record already holds that link, so this
    // comes before the comparison.
    lien.ShowOpenButton(*text);
    if (*text == piece.LienExterne())
        return false;
    piece.SetLienExterne(*text);
    return true;
}

} // namespace tx::entry
