// Import of items, ranges: when an imported item names its master item and range elements
// (within their widths), the codes are normalised, a new item takes the variant code, and the
// missing range elements and the master item are created with it.
#include "core/CaseTables.h"
#include "core/ResourceText.h"
#include "dossier/GDataTable.h"
#include "fields/ImportValue.h"
#include "resources/StringIds.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/reference/ImportHelpers.h"

#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"

using tx::fields::ImportedText;
using tx::imports::HasImported;
using tx::imports::SetImported;

namespace {

// The index r is shared by this array, kTablesGammes, valeurs and largeurGamme: r = 0 is range 1
// in each of them, so their order must stay the same.
const char* const kGammes[3] = {"Gamme1", "Gamme2", "Gamme3"};
const uint32_t kTablesGammes[3] = {tx::rec::Gamme1::kTable, tx::rec::Gamme2::kTable,
                                   tx::rec::Gamme3::kTable};

// Upper case, padded on the right with the digit 0 to the width.
std::string Normalise(std::string code, size_t width) {
    for (char& c : code)
        c = ToUpperChar(c);
    // The code is only lengthened, never cut: with width 3, "a" becomes "A00", while "abcd"
    // becomes "ABCD".
    if (code.size() < width)
        code.append(width - code.size(), '0');
    return code;
}

std::string Bytes(const Chaine& text) {
    return std::string(text.c_str(), static_cast<size_t>(text.GetLength()));
}

// The label of a new range element or master item: the column captioned after the table's
// dictionary description when imported with a text, else the code.
std::string Libelle(const ErFieldComposite& record, uint32_t format, uint32_t table,
                    std::string_view code) {
    Chaine texte;
    // An imported but empty caption falls through to the code, so a created record does not get an
    // empty label from the file.
    if (tx::imports::ImportedCaptionOf(record, format, table, texte) && !texte.IsEmpty())
        return Bytes(texte);
    return std::string(code);
}

// The number of ranges in use (at most 3); range 1 always counts.
int RangesInUse() {
    const int n = ArticleSociete::Get().nbGammes;
    // Keeps loops over the three-entry arrays in bounds: a setting of 0 gives 1 and a setting of 5
    // gives 3.
    return n < 1 ? 1 : n > 3 ? 3 : n;
}

} // namespace

// Checks the texts against the column widths and stops at the first one that does not fit, with
// `why` handed to CaptionTextFits for the message. A label column that was not imported is
// skipped.
bool CArticle::LibellesImportesTiennent(const ErFieldComposite& record, Chaine& why) {
    const struct {
        uint32_t format;
        uint32_t table;
        size_t largeur;
    } colonnes[] = {
        {tx::res::ids::kColLibelleTable, kTablesGammes[0], tx::rec::Gamme1::kLibelleWidth},
        {tx::res::ids::kColLibelleTable, kTablesGammes[1], tx::rec::Gamme1::kLibelleWidth},
        {tx::res::ids::kColLibelleTable, kTablesGammes[2], tx::rec::Gamme1::kLibelleWidth},
        {tx::res::ids::kColDesignationTable, tx::rec::ArtMaster::kTable,
         tx::rec::ArtMaster::kLibelleMasterWidth},
    };
    for (const auto& c : colonnes) {
        Chaine caption;
        Chaine texte;
        if (tx::imports::ImportedCaptionOf(record, c.format, c.table, texte, &caption) &&
            !tx::imports::CaptionTextFits(caption, texte, c.largeur, why))
            return false;
    }
    // The supplier reference has a caption of its own, not one built from a table description, so
    // it is looked up directly and checked last.
    const Chaine ref = tx::core::ResourceText(tx::res::ids::kColRefFournisseur);
    return tx::imports::CaptionTextFits(ref, ImportedText(record, ref),
                                        tx::rec::ArtFourn::kRefFournisseurWidth, why);
}

// Decides whether the range columns of this import line apply, and reports it in `gammes`. Not
// applying is no failure: the answer is then true with `gammes` false. The only false comes from
// GenereCodeVariante, for a new item.
bool CArticle::ImporteGammes(ErFieldComposite& record, bool exists, bool& gammes, Chaine& why) {
    const ArticleSociete& societe = ArticleSociete::Get();
    const int ranges = RangesInUse();
    Chaine valeurs[3];
    bool dansLesLargeurs = true;
    for (int r = 0; r < 3; ++r) {
        valeurs[r] = ImportedText(record, kGammes[r]);
        // Ranges beyond those in use are not measured. One value that is too long switches off the
        // whole range treatment of the line, not just that range.
        if (r < ranges && (r == 0 || HasImported(record, kGammes[r])) &&
            valeurs[r].GetLength() > societe.largeurGamme[static_cast<size_t>(r)])
            dansLesLargeurs = false;
    }
    const Chaine master = ImportedText(record, "CodeArtMaster");
    // Range 3 alone is not enough: range 1 or 2 must be imported, together with a master code that
    // is not empty.
    const bool on = (HasImported(record, kGammes[0]) || HasImported(record, kGammes[1])) &&
                    HasImported(record, "CodeArtMaster") && dansLesLargeurs && !master.IsEmpty();
    // Cleared before the early return, so that the mask of a previous line does not carry over to
    // this one.
    m_masqueGammes = 0;
    gammes = on;
    if (!on) {
        // The four columns are emptied, so later reading of the import record finds no range or
        // master code in them.
        for (const char* name : {"CodeArtMaster", "Gamme1", "Gamme2", "Gamme3"})
            SetImported(record, name, Chaine());
        return true;
    }
    tx::rec::Article a = Rec();
    a.SetCodeArtMaster(Bytes(master));
    for (int r = 0; r < ranges; ++r) {
        if (valeurs[r].IsEmpty())
            continue;
        // Range 1 sets bit value 2, range 2 sets 4 and range 3 sets 8; an item with ranges 1 and 3
        // gets 10. CreeGammes stores this mask in the master item.
        m_masqueGammes |= 2 << r;
        const std::string brut = Bytes(valeurs[r]);
        // The item record takes the text as imported, while the import record below takes the
        // normalised code. Both must be set before GenereCodeVariante runs.
        r == 0 ? a.SetGamme1(brut) : r == 1 ? a.SetGamme2(brut) : a.SetGamme3(brut);
        const std::string code =
            Normalise(brut, static_cast<size_t>(societe.largeurGamme[static_cast<size_t>(r)]));
        SetImported(record, kGammes[r], Chaine(code.c_str()));
    }
    // An existing item keeps its code, because the test on `exists` prevents the call.
    if (!exists && !GenereCodeVariante(&why))
        return false;
    // The master code is cut to 8 characters and filled up to 7: "ab" becomes "AB00000", and a
    // code of 8 characters keeps its length.
    SetImported(record, "CodeArtMaster", Chaine(Normalise(Bytes(master).substr(0, 8), 7).c_str()));
    SetImported(record, "Code", Chaine(std::string(a.Code()).c_str()));
    return true;
}

// Works from the item's record and from m_masqueGammes, so ImporteGammes must have run for the
// same item first.
void CArticle::CreeGammes(const ErFieldComposite& record) {
    tx::rec::Article a = Rec();
    const std::string_view valeurs[3] = {a.Gamme1(), a.Gamme2(), a.Gamme3()};
    for (int r = 0; r < RangesInUse(); ++r) {
        if (valeurs[r].empty())
            continue;
        GDataTable gamme(static_cast<int>(kTablesGammes[r]));
        const std::string cle = KeyText(valeurs[r], 10);
        // A range element that already exists is left as it is, label included; a table that did
        // not open is passed over.
        if (!gamme.IsOpen() || gamme.GetEqual(0, cle.data(), 10) >= 0)
            continue;
        gamme.InitBuffer();
        tx::rec::Gamme1 g(gamme.GetBuffer()); // the three range tables share their layout
        g.SetCode(valeurs[r]);
        g.SetLibelle(Libelle(record, tx::res::ids::kColLibelleTable, kTablesGammes[r], valeurs[r]));
        gamme.Insert();
    }
    CArtMaster master;
    master.Rec().SetCodeMaster(a.CodeArtMaster());
    master.NormaliseCode();
    // The code is copied out of the buffer because the lookup and InitBuffer below both change
    // what the buffer holds.
    const std::string code(master.Rec().CodeMaster());
    const std::string cle = KeyText(code, 8);
    const int32_t pos = master.GetEqual(0, cle.data(), 8);
    if (pos < 0) {
        master.InitBuffer();
        master.Rec().SetCodeMaster(code);
        master.Rec().SetLibelleMaster(
            Libelle(record, tx::res::ids::kColDesignationTable, tx::rec::ArtMaster::kTable, code));
    }
    // Written for a found master item as well, whose former mask is replaced by that of the item
    // just imported; its label is kept.
    master.Rec().SetNumeroMaster(m_masqueGammes);
    pos < 0 ? master.Insert() : master.Update(pos);
}
