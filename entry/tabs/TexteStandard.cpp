/*
 * Lets the user pick a standard text and puts it in the document's text buffer, leaving that
 * buffer untouched when the choice is cancelled or its record cannot be read.
 */
#include "entry/tabs/TexteStandard.h"

#include "documents/CPieceTxt.h"
#include "lists/lookup/BrowseDlgTarlen.h"
#include "platform/ui/Rtf.h"
#include "tables/reference/CTextes.h"

#include <string>

namespace tx::entry {

namespace {
// The size is passed along, so the bytes are copied whole, and a blob without data gives an empty
// string.
std::string TexteBlob(const EBlobValue& blob) {
    return blob.GetData() != nullptr ? std::string(blob.GetData(), blob.GetSize()) : std::string();
}
} // namespace

bool InsereTexteStandard(CPieceTxt& textes, CWnd* parent) {
    CBrowseDlgTarlen lookup(CTextes::kTable, parent);
    if (lookup.DoModal() != IDOK || lookup.GetPicked() < 0)
        return false;
    CTextes standards;
    if (standards.RePos(lookup.GetPicked()) < 0)
        return false;
    const std::string ajout = TexteBlob(standards.GetBlob(0));
    const std::string actuel = TexteBlob(textes.GetBlob(0));
    // RTF without any words still has bytes, so emptiness is judged on the plain text, trimmed of
    // blanks.
    Chaine lu(actuel.c_str(), int(actuel.size()));
    lu.RtfToText();
    const Chaine blancs(" \t\r\n");
    lu.TrimLeft(blancs).TrimRight(blancs);
    const std::string texte = lu.IsEmpty() ? ajout : tx::ui::JoinRtf(actuel, ajout);
    textes.SetBlob(0, std::string_view(texte));
    return true;
}

} // namespace tx::entry
