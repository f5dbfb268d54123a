/*
 * Turns a declaration header and its lines into fixed-width text and writes them to disk.
 * EcrireFichierIntracom first fills a ContexteIntracom from the company and identity records, then
 * passes it to EnteteIntracom once and to LigneIntracom for each line, looking up the source
 * document line for the period. The small helpers give each value its column width, and the
 * records are built purely by appending, so the order of the appends is the file layout.
 */
#include "accounting/declaration/FichierIntracom.h"

#include "accounting/declaration/DefautsDEB.h"
#include "accounting/declaration/LigneSourceDEB.h"
#include "core/Rounding.h"
#include "documents/CLDEB.h"
#include "documents/CLigne.h"
#include "platform/engine/RecordViews.h"
#include "tables/company/CSociete.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

using tx::engine::View;

namespace tx::accounting {

namespace {

using tx::rec::EDEB;
using tx::rec::LDEB;

// The text cut to `width` and padded with blanks on the left (`aDroite`) or on the right.
std::string CadreIntracom(std::string_view text, size_t width, bool aDroite) {
    // The cut text is at most `width` long, so the subtraction below cannot wrap. The end is what
    // gets dropped in both alignments: ABCDE in 4 columns gives ABCD even when aligned right.
    std::string cut(text.substr(0, width));
    const std::string blancs(width - cut.size(), ' ');
    return aDroite ? blancs + cut : cut + blancs;
}

std::string BlancsIntracom(size_t n) {
    return std::string(n, ' ');
}

// A whole number right-aligned in `width` zero-padded ('0') or blank-padded (' '), its sign
// inside the width; a wider number widens the field.
std::string NombreIntracom(long long value, int width, char remplissage) {
    // With '0', -1234 in 11 columns gives -0000001234. The buffer holds any long long and the
    // widths used here.
    char text[32];
    if (remplissage == '0')
        std::snprintf(text, sizeof text, "%0*lld", width, value);
    else
        std::snprintf(text, sizeof text, "%*lld", width, value);
    return text;
}

// A whole number left-aligned in at least `width` characters.
std::string AGaucheIntracom(int value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%-*d", width, value);
    return text;
}

// Decimals are rounded away before formatting: 1234.4 in 11 columns gives 00000001234.
std::string MontantIntracom(double value, int width) {
    RoundDecimals(value, 0);
    return NombreIntracom(std::llround(value), width, '0');
}

std::string DeuxChiffresIntracom(int value) {
    return NombreIntracom(value, 2, '0');
}

bool EstExpeditionIntracom(const EDEB& entete) {
    return entete.Flux() == kExpedition;
}

} // namespace

std::string GarderAlphaNum(std::string_view text) {
    std::string kept;
    for (const char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            kept += c;
    return kept;
}

// The size test keeps the subtraction from wrapping on a short text. With FR12345678901, thirteen
// characters long, the result starts at index 4: 345678901.
std::string SirenDeclarant(const std::string& tvaReduite) {
    return tvaReduite.size() >= 13 ? tvaReduite.substr(tvaReduite.size() - 9) : std::string();
}

// The widths below add up to 136, so a field can only grow at the expense of another, such as a
// run of blanks.
std::string EnteteIntracom(const EDEB& entete, const ContexteIntracom& c) {
    std::string r = "INTRACOM";
    r += CadreIntracom(c.emetteur, 4, true);
    r += DeuxChiffresIntracom(entete.DateDebut().month);
    r += EstExpeditionIntracom(entete) ? "2" : "1";
    r += NombreIntracom(entete.NiveauObligation(), 1, ' ');
    r += BlancsIntracom(7);
    r += DeuxChiffresIntracom(entete.DateDeclaration().month);
    r += DeuxChiffresIntracom(entete.DateDeclaration().day);
    r += CadreIntracom(c.identite.siret, 14, true);
    r += CadreIntracom(c.identite.texte236, 20, true);
    r += CadreIntracom(c.identite.texte216, 20, true);
    r += CadreIntracom(entete.NomDeclarant(), 20, true);
    r += BlancsIntracom(35);
    return r;
}

std::string LigneIntracom(const EDEB& entete, const LDEB& l, const ContexteIntracom& c,
                          const EDate& periode) {
    const bool expedition = EstExpeditionIntracom(entete);
    // The threshold flag counts only for an expedition; an introduction is detailed whatever it
    // holds. A small expedition still gives its value, regime, VAT number and period.
    const bool petite = expedition && entete.bSeuilExpedition() == 0;
    // The fields of a detailed declaration, left blank for a small expedition.
    const bool detail = !petite;
    std::string r = BlancsIntracom(4);
    r += expedition ? "2" : "1";
    r += BlancsIntracom(1);
    r += NombreIntracom(c.compteur, 6, '0');
    r += NombreIntracom(l.NumLigne(), 6, '0');
    r += BlancsIntracom(6);
    r += CadreIntracom(c.siren, 9, false);
    r += BlancsIntracom(5);
    // From here on, an absent value is replaced by exactly as many blanks as its field has
    // columns, since a shorter field would shift all that follows.
    r += detail && !l.Departement().empty() ? CadreIntracom(l.Departement(), 2, false)
                                            : BlancsIntracom(2);
    r += detail && l.ModeTransport() != 0 ? NombreIntracom(l.ModeTransport(), 1, ' ')
                                          : BlancsIntracom(1);
    r += detail && !l.Pays().empty() ? CadreIntracom(l.Pays(), 2, false) + " " : BlancsIntracom(3);
    r += detail && l.NatureTransaction() != 0 ? AGaucheIntracom(l.NatureTransaction(), 2)
                                              : BlancsIntracom(2);
    r += MontantIntracom(l.Valeur(), 11);
    // The number decides for the whole field: when it is zero, the CondLivraison text is left out
    // too.
    r += detail && l.NumCondLivraison() != 0 ? CadreIntracom(l.CondLivraison(), 3, false) +
                                                   NombreIntracom(l.NumCondLivraison(), 1, ' ')
                                             : BlancsIntracom(4);
    r += NombreIntracom(l.Regime(), 2, ' ');
    r += petite ? "4" : "1";
    r += detail ? CadreIntracom(l.CodeNC8(), 8, false) : BlancsIntracom(8);
    r += BlancsIntracom(1);
    r += detail ? MontantIntracom(l.MasseNette(), 10) : BlancsIntracom(10);
    r += detail ? MontantIntracom(l.ValeurStatistique(), 11) : BlancsIntracom(11);
    r += detail ? MontantIntracom(l.UnitesSupplementaires(), 10) : BlancsIntracom(10);
    // An expedition repeats here the country already written above; an introduction gives the
    // country of origin.
    r += petite ? BlancsIntracom(2)
                : CadreIntracom(expedition ? l.Pays() : l.PaysOrigine(), 2, false);
    r += BlancsIntracom(1);
    r += CadreIntracom(GarderAlphaNum(l.NumTVA()), 14, false);
    r += BlancsIntracom(2);
    r += DeuxChiffresIntracom(periode.month) + NombreIntracom(periode.year, 4, '0');
    r += BlancsIntracom(7);
    return r;
}

bool EcrireFichierIntracom(const std::string& chemin, const unsigned char* tete, CLDEB& lignes) {
    const EDEB entete(const_cast<unsigned char*>(tete));
    ContexteIntracom c;
    CSociete societe;
    // Without a company record the sender code prints as four blanks and the counter as 000000.
    // The counter is only read here: EnregistrerDeclaration moves it on, so a file written again
    // before that save carries the same number.
    if (societe.ReadSociete() >= 0) {
        c.emetteur = std::string(societe.Rec().CodeEmetteurDEB());
        c.compteur = societe.Rec().CompteurIntracom();
    }
    c.identite = LireIdentiteDEB();
    // With no VAT number the SIREN stays empty and fills its nine columns with blanks. The record
    // is written back only when the reduction changed something.
    if (!c.identite.tvaIntra.empty()) {
        const std::string reduite = GarderAlphaNum(c.identite.tvaIntra);
        if (reduite != c.identite.tvaIntra)
            EcrireTvaIntraDEB(reduite);
        c.siren = SirenDeclarant(reduite);
    }
    // Written aside and renamed, so that a failed write leaves no half file.
    const std::string provisoire = chemin + ".tmp";
    {
        // Binary mode keeps the explicit CR LF as it is; text mode on Windows would add a second
        // CR. The enclosing block closes the stream before the rename, which Windows may refuse on
        // an open file.
        std::ofstream out(provisoire, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out << EnteteIntracom(entete, c) << "\r\n";
        CLigne sources;
        for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
            const auto l = View<LDEB>(lignes);
            // The condition is evaluated before either branch, so `sources` is already on the
            // found line when its date is read.
            out << LigneIntracom(entete, l, c,
                                 TrouverLigneSource(sources, l) >= 0
                                     ? EDate(sources.Rec().DateLigne())
                                     : entete.DateDeclaration())
                << "\r\n";
        }
        // Flushing brings out errors on data still buffered, which the test below would otherwise
        // miss and the destructor would swallow.
        out.flush();
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(provisoire, ignored);
            return false;
        }
    }
    std::error_code error;
    // A file already at `chemin` is replaced only at this point, so every earlier failure leaves
    // it untouched.
    std::filesystem::rename(provisoire, chemin, error);
    if (!error)
        return true;
    std::filesystem::remove(provisoire, error);
    return false;
}

} // namespace tx::accounting
