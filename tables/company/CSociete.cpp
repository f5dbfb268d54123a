// The company record: defaults, reading at opening, lists and checks.
#include "tables/company/CSociete.h"

#include "core/AppServices.h"
#include "core/Loc.h"
#include "core/NumberText.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/DossierTables.h"
#include "tables/company/SocieteEcriture.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CTextes.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

using tx::core::ResourceText;
namespace ids = tx::res::ids;
using tx::rec::Societe;

namespace {

constexpr uint32_t kTableSociete = tx::rec::Societe::kTable;
constexpr int16_t kCleSociete = 1;
// The VAT and parafiscal-tax entries are blocks of 73 bytes: rate, flag, two accounts.
constexpr uint32_t kBloc = 73;
// Entry 0 is the exempt one in the choice lists; entries 1 to 9 are offered only when their rate
// is not zero.
constexpr int kNbTaux = 10;
constexpr int kNbTarifs = 5;
constexpr int kNbCivilites = 16;
constexpr uint32_t kTarifWidth = Societe::kNomTarif1Width;
constexpr uint32_t kCiviliteWidth = Societe::kCivilite1Width;

// Copied byte by byte because blocks of 73 bytes put most rates at offsets where a double cannot
// be read directly.
double GetDouble(const unsigned char* buffer, uint32_t offset) {
    double v;
    std::memcpy(&v, buffer + offset, sizeof v);
    return v;
}

void PutDouble(unsigned char* buffer, uint32_t offset, double v) {
    std::memcpy(buffer + offset, &v, sizeof v);
}

Chaine GetText(const unsigned char* buffer, uint32_t offset, uint32_t width) {
    return Chaine(reinterpret_cast<const char*>(buffer + offset),
                  int(strnlen(reinterpret_cast<const char*>(buffer + offset), width)));
}

// The last byte is forced to zero, so a text as long as its field loses its last character.
void PutText(unsigned char* buffer, uint32_t offset, uint32_t width, const Chaine& text) {
    text.CopyPadded(reinterpret_cast<char*>(buffer + offset), width, '\0');
    buffer[offset + width - 1] = 0;
}

// The string with a blank after it, as the record's labels hold them.
Chaine Libelle(uint32_t id) {
    return ResourceText(id) + " ";
}

void Message(CWnd* parent, const Chaine& text, TaskIcon icon) {
    TaskMessageBox(parent, text, kTaskOk, nullptr, icon, 0);
}

} // namespace

CSociete::CSociete() : GDataTable(kTableSociete) {
    // InitBuffer chooses the VAT rates from this date, so a caller that needs another creation
    // date must have it in place before the defaults are laid.
    m_dateCreation.Today();
}

CSociete::~CSociete() = default;

// Lays the defaults of a new company record in the buffer without writing it. The base version
// runs first, so that what it puts there cannot overwrite them.
void CSociete::InitBuffer() {
    GDataTable::InitBuffer();
    unsigned char* b = GetBuffer();
    Societe r = Rec();
    r.SetCleSociete(kCleSociete);

    // A dossier created before 2014 also gets the former French rates, 19.6 and 7.0, in entries 4
    // and 5. For a later one these stay at zero, which keeps them out of the choice lists.
    const bool avant2014 = m_dateCreation < EDate(1, 1, 2014);
    const double tva[] = {0.0, 20.0, 10.0, 5.5, avant2014 ? 19.6 : 0.0, avant2014 ? 7.0 : 0.0};
    // All ten entries receive their accounts, but only the first six a rate. Entry 3, for example,
    // starts 3 x 73 = 219 bytes after entry 0.
    for (int k = 0; k < kNbTaux; ++k) {
        const uint32_t tvaBloc = kBloc * uint32_t(k);
        if (k < int(std::size(tva)))
            PutDouble(b, Societe::kTauxTva0Offset + tvaBloc, tva[k]);
        PutText(b, Societe::kCompteTva0AOffset + tvaBloc, Societe::kCompteTva0AWidth, "4456");
        PutText(b, Societe::kCompteTva0BOffset + tvaBloc, Societe::kCompteTva0BWidth, "4457");
        PutText(b, Societe::kCompteTpf0AOffset + tvaBloc, Societe::kCompteTpf0AWidth, "44568");
        PutText(b, Societe::kCompteTpf0BOffset + tvaBloc, Societe::kCompteTpf0BWidth, "44578");
    }
    r.SetOption3576(avant2014 ? 1 : 0);
    // A new item is sold at the standard rate, entry 1, until the preferences say otherwise.
    for (int i = 0; i < kNbTarifs; ++i)
        r.SetCodeTvaDefaut(i, 1);

    // The order of this list matters: each account goes into the next of ten fields of equal width
    // that follow one another in the record.
    const char* comptes[] = {"765", "665", "609", "709", "658", "758", "40", "41", "51", "511"};
    for (uint32_t i = 0; i < std::size(comptes); ++i)
        PutText(b, Societe::kCompteDefaut1Offset + i * Societe::kCompteDefaut1Width,
                Societe::kCompteDefaut1Width, comptes[i]);
    // Names are numbered from 1 while indexes start at 0: the entry at index 0 gets the label
    // followed by 1.
    for (int i = 0; i < kNbTarifs; ++i) {
        Chaine nom = ResourceText(ids::kTarif);
        nom += " ";
        nom += Chaine(std::to_string(i + 1).c_str());
        PutText(b, Societe::kNomTarif1Offset + uint32_t(i) * kTarifWidth, kTarifWidth, nom);
    }
    r.SetCompteAchatVente1("60");
    r.SetCompteAchatVente2("70");
    r.SetCompteAchatVente3("60");
    r.SetCompteAchatVente4("70");
    r.SetCompteAchatVente5("60");
    r.SetCompteAchatVente6("70");
    r.SetPaysDefaut(23);

    struct Prefixe {
        int kind;
        const char* text;
    };
    for (const Prefixe& p : {Prefixe{20, "DV"},
                             {22, "BL"},
                             {23, "FC"},
                             {12, "AC"},
                             {21, "CC"},
                             {10, "CF"},
                             {13, "BE"},
                             {25, "BS"},
                             {11, "BR"},
                             {26, "OF"},
                             {27, "BT"},
                             {0, "RE"},
                             {9, "INV"},
                             {19, "FA"}}) {
        // A new key for each kind, so that nothing set for the previous one carries over.
        sPieceKey key;
        key.type = int8_t(p.kind);
        key.SetPrefixe(p.text);
        SetCompteur(key, false);
    }

    const uint32_t civilites[] = {ids::kCiviliteSA,           ids::kCiviliteSARL,
                                  ids::kCiviliteEURL,         ids::kCiviliteAssociation,
                                  ids::kCiviliteMonsieur,     ids::kCiviliteMadame,
                                  ids::kCiviliteMademoiselle, ids::kCiviliteEIRL};
    // Eight of the sixteen titles are filled in; FillComboCivilites passes over those that are
    // empty.
    for (uint32_t i = 0; i < std::size(civilites); ++i)
        PutText(b, Societe::kCivilite1Offset + i * kCiviliteWidth, kCiviliteWidth,
                ResourceText(civilites[i]));

    r.SetSaisieCompteClient(1);
    r.SetSaisieCompteFourn(1);
    for (int j = 0; j < 5; ++j)
        r.SetCoefficient(j, 1.0);
    r.SetOption2401(6);
    r.SetOption2402(6);
    r.SetOption2403(8);
    r.SetCompteDivers1("6085");
    r.SetCompteDivers2("7085");
    r.SetCompteDivers3("609");
    r.SetCompteDivers4("709");
    r.SetLibelleFacture(Libelle(ids::kLibelleFacture).c_str());
    r.SetOption2502(1);
    r.SetLibellePieceNom(1);
    r.SetLibellePieceOrigine(Libelle(ids::kLibellePieceOrigine).c_str());
    r.SetLibelleDu(Libelle(ids::kLibelleDu).c_str());
    r.SetOption2546(1);
    r.SetOption2547(1);
    r.SetLibelleReglement(Libelle(ids::kLibelleReglement).c_str());
    r.SetOption2579(1);
    r.SetLibelleReglClientNom(1);
    r.SetLibelleReglementFourn(Libelle(ids::kLibelleReglement).c_str());
    r.SetLibelleReglFournNumero(1);
    r.SetLibelleReglFournNom(1);
    // A first choice only: ReadSociete replaces it when a currency was given for the new dossier.
    r.SetCodeDevise(GetDeviseDossierDefaut().c_str());
    r.SetOption2651(1);
    r.SetOption2662(1);
    r.SetOption2663(1);
    r.SetCompteBanque("511");
    // The end is included: each byte from the first option's offset to the last one's is set to 1.
    for (uint32_t o = Societe::kOption2732Offset; o <= Societe::kOption2737Offset; ++o)
        b[o] = 1;
    r.SetOption2841(2);
    r.SetOption2842(2);
    r.SetCompteAttente(ResourceText(ids::kCompteAttenteDefaut).c_str());
    r.SetCompteCaisse1("530");
    r.SetCompteCaisse2("709");
    r.SetCompteCaisse3("580");
    r.SetCompteCaisse4("771");
    r.SetCompteCaisse5("671");
    // Two levels of 5 and 4 make the total of 9 that CheckGammes asks for. The third length is not
    // counted until a third level is in use.
    r.SetNbNiveauxGammes(2);
    r.SetLongueurGamme(0, 5);
    r.SetLongueurGamme(1, 4);
    r.SetLongueurGamme(2, 3);
    // Purchase and sales accounts per VAT rate: pairs of 16-byte texts, 32 bytes apart.
    constexpr uint32_t kPaire = Societe::kCompteAchatTva1Offset - Societe::kCompteAchatTva0Offset;
    for (uint32_t k = 0; k < kNbTaux; ++k) {
        PutText(b, Societe::kCompteAchatTva0Offset + kPaire * k, 16, "60701");
        PutText(b, Societe::kCompteVenteTva0Offset + kPaire * k, 16, "70701");
        PutText(b, Societe::kCompteAchatTva0BisOffset + kPaire * k, 16, "60702");
        PutText(b, Societe::kCompteVenteTva0BisOffset + kPaire * k, 16, "70702");
    }
}

// These values are set at each insertion, whatever the buffer held, so a caller cannot choose them
// beforehand: it takes an Update after the insertion to change them.
int32_t CSociete::Insert() {
    Societe r = Rec();
    r.SetModeStatutsClient(1);
    r.SetStatutsFixesAussi(1);
    r.SetOption3364(1);
    r.SetOption3372(30);
    r.SetOption3552(1);
    r.SetOption3584(1);
    const int32_t pos = GDataTable::Insert();
    // The change is announced only once the record is written, so a refused write is not passed
    // on.
    if (pos >= 0)
        tx::tables::SocieteChangee(*this);
    return pos;
}

int32_t CSociete::Update(int32_t pos) {
    const int32_t written = GDataTable::Update(pos);
    if (written >= 0)
        tx::tables::SocieteChangee(*this);
    return written;
}

int32_t CSociete::GetEqualKey(const void* key, int keyNumber, int keyLength) {
    return GetEqual(keyNumber, key, keyLength);
}

// The table is read with one fixed key, the one InitBuffer puts in the record. The result is
// negative when there is no company record yet.
int32_t CSociete::ReadRecord() {
    return GetEqual(0, &kCleSociete, sizeof kCleSociete);
}

// Fills the fields that are worked out from the application's lists: the currency's label, and the
// main warehouse's code and name.
void CSociete::CalcExtensions() {
    GDataTable::CalcExtensions();
    const AppTables& app = AppTables::Get();
    // The label is set only when the code is found in the list; an unknown code leaves the field
    // as the base version left it.
    if (!Rec().CodeDevise().empty())
        for (const InfoDevise& devise : app.ListeDevises)
            if (devise.code == TexteChamp(Rec().CodeDevise()))
                Rec().SetLibelleDevise(devise.libelle.c_str());
    // Emptied first, so that a list without a main warehouse does not leave an earlier one
    // showing.
    Rec().SetCodeDepotDefaut("");
    Rec().SetNomDepotDefaut("");
    // Entry 0 is passed over, and the first warehouse marked as main wins. With an empty list, or
    // one of a single entry, the loop does not run.
    for (size_t i = 1; i < app.ListeDepots.size(); ++i) {
        if (app.ListeDepots[i].principal) {
            Rec().SetCodeDepotDefaut(app.ListeDepots[i].code.c_str());
            Rec().SetNomDepotDefaut(app.ListeDepots[i].libelle.c_str());
            break;
        }
    }
}

// Reads the company record when a dossier opens, creating it when missing and bringing an existing
// one up to date when needed. It then picks the default warehouse and checks the range levels. The
// result is the record's position, or -1 when a write or the final check failed.
int32_t CSociete::ReadSociete(CWnd* parent) {
    int32_t pos = ReadRecord();
    CTextes textes;
    // Must come before the record is created, since a new record stores the identifiers of these
    // texts.
    textes.InitTextesDefaut();
    CDepot depots;
    if (pos < 0) {
        InitBuffer();
        AppTables& app = AppTables::Get();
        // The resource identifiers go by twos: level 0 uses the base ones, level 1 those plus 2,
        // level 2 those plus 4. Renumbering the strings would break this.
        for (int level = 0; level < 3; ++level)
            app.SetNomGamme(level, ResourceText(ids::kGamme1 + 2 * uint32_t(level)),
                            ResourceText(ids::kGammes1 + 2 * uint32_t(level)));
        Rec().SetIdTextePied(textes.GetIdTextePied());
        // The footer is switched on only when there is a text to print.
        if (Rec().IdTextePied() != 0)
            Rec().SetTextePiedActif(1);
        Rec().SetIdTexteAutoLiquidation(textes.GetIdTexteAutoLiquidation());
        if (!app.deviseNouveauDossier.IsEmpty())
            Rec().SetCodeDevise(app.deviseNouveauDossier.c_str());
        // The company comes before its main warehouse: when this insertion fails, no warehouse is
        // created.
        pos = Insert();
        if (pos < 0)
            return -1;
        depots.CreateDepotPrincipal();
    } else if (Rec().CompteAttente().empty() || BasculesDues()) {
        // Changes are made on a fresh copy read under the record's lock.
        Ecriture write(*this, true);
        if (!write.Ok())
            return -1;
        // Both conditions are tested again on the fresh copy, because another station may have
        // made the changes since the first read. In that case `changed` stays false and nothing is
        // committed.
        bool changed = AppliqueBascules();
        if (Rec().CompteAttente().empty()) {
            Rec().SetCompteAttente(ResourceText(ids::kCompteAttenteDefaut).c_str());
            changed = true;
        }
        if (changed && !write.Commit())
            return -1;
    }
    // Done for new and existing records alike, and in the buffer only: the record is not written
    // again here.
    CopieDepotDefaut(depots);
    // Range levels that do not add up also give -1, although the record itself was read or
    // created; CheckGammes has then told the user why.
    return CheckGammes(parent) ? pos : -1;
}

// Like the other setters below, changes its field only after Ok: the write starts by reading a
// fresh copy into the buffer, which would wipe out a value set earlier.
bool CSociete::SetIdTextePied(int32_t id) {
    Ecriture write(*this, true);
    if (!write.Ok())
        return false;
    Rec().SetIdTextePied(id);
    return write.Commit();
}

bool CSociete::SetPaysDefautDossier(int16_t pays) {
    Ecriture write(*this, true);
    if (!write.Ok())
        return false;
    Rec().SetPaysDefaut(pays);
    return write.Commit();
}

bool CSociete::SetJourFichiersSepa(int32_t jour) {
    Ecriture write(*this, true);
    if (!write.Ok())
        return false;
    // A new day starts the count again at 1, while the same day keeps it: with day 10 stored and 4
    // files counted, day 10 leaves 4 and day 11 gives 1.
    if (Rec().JourSepa() != jour) {
        Rec().SetJourSepa(jour);
        Rec().SetNbFichiersSepaJour(1);
    }
    return write.Commit();
}

bool CSociete::AjouteFichierSepa() {
    Ecriture write(*this, true);
    if (!write.Ok())
        return false;
    // The count is added to the copy read under the record's lock, so two stations adding a file
    // at the same time move 3 to 4 and then to 5, and neither is lost.
    Rec().SetNbFichiersSepaJour(Rec().NbFichiersSepaJour() + 1);
    return write.Commit();
}

void CSociete::CopieDepotDefaut(CDepot& depots) {
    // The main warehouse, else the first one; a warehouse without a code is replaced by the
    // main warehouse, as is a missing one.
    if (depots.GetDepotPrincipal() < 0) {
        // Opens the range to all warehouses before taking the first, so that no earlier range
        // hides it.
        RangeWholeKey(depots, 0);
        depots.GetFirst();
    }
    // The next test relies on the table having no current row once this one is deleted.
    if (depots.GetCurrent() >= 0 && depots.Rec().Code().empty())
        depots.DeleteOne(depots.GetCurrent());
    // Reached with no warehouse at all or after the deletion above. The new one is read back
    // before its code and name are copied; if that fails, the company's defaults stay as they
    // were.
    if (depots.GetCurrent() < 0) {
        depots.CreateDepotPrincipal();
        if (depots.GetDepotPrincipal() < 0)
            return;
    }
    Rec().SetCodeDepotDefaut(depots.Rec().Code());
    Rec().SetNomDepotDefaut(depots.Rec().Libelle());
}

// Checks that the lengths of the levels in use add up to 9 characters, and tells the user when
// they do not.
bool CSociete::CheckGammes(CWnd* parent) const {
    const int niveaux = Rec().NbNiveauxGammes();
    // Outside 1 to 3 levels there is nothing to add up, and the record passes.
    if (niveaux < 1 || niveaux > 3)
        return true;
    int total = 0;
    bool ok = true;
    for (int i = 0; i < niveaux; ++i) {
        const int longueur = Rec().LongueurGamme(i);
        // The upper limit leaves at least one character to each other level: with three levels a
        // length may reach 7, as in 7 + 1 + 1 = 9. Lengths of 5 and 4 pass, 5 and 3 do not.
        ok = ok && longueur >= 1 && longueur <= 10 - niveaux;
        total += longueur;
    }
    if (ok && total == 9)
        return true;
    Message(parent, ResourceText(ids::kGammesIncoherentes), TaskIcon::Error);
    return false;
}

namespace {

// Rates and amounts are shown as the user writes them: "20,00" in French.
std::string_view DecimalMark() {
    // Falls back to a point when the language gives no separator.
    const Chaine& mark = ELoc::Instance().Language().DecimalSeparator();
    return mark.IsEmpty() ? std::string_view(".") : std::string_view(mark.c_str());
}

Chaine NumberText(double value, int decimals) {
    return FormatNumber(value, decimals, 32, DecimalMark(), false);
}

} // namespace

// Each item carries the number of its entry, not its place in the list. With 20 in entry 1,
// nothing in entry 2 and 5.5 in entry 3, the third line carries 3, so a caller must store the
// item's value and not its rank.
void CSociete::FillComboTVA(ChoiceList& list) {
    list.Clear();
    list.AddItem(ResourceText(ids::kTauxExonere), 0);
    // Entry 0 is shown as exempt, so its rate is forced to zero to match. This changes the buffer,
    // which is why the method is not const, but does not write the record.
    PutDouble(GetBuffer(), Societe::kTauxTva0Offset, 0.0);
    const int decimals = AppContext::Get().precisions.taxes;
    for (int k = 1; k < kNbTaux; ++k)
        if (double taux = GetDouble(GetBuffer(), Societe::kTauxTva0Offset + kBloc * uint32_t(k));
            taux != 0.0)
            list.AddItem(NumberText(taux, decimals), k);
}

// Works like the VAT list, with the entry number as the item's value, but an entry may hold either
// a percentage or an amount of money.
void CSociete::FillComboTPF(ChoiceList& list, const Chaine& currencyUnit) {
    list.Clear();
    list.AddItem(ResourceText(ids::kTauxExonere), 0);
    const Precisions& p = AppContext::Get().precisions;
    for (int k = 1; k < kNbTaux; ++k) {
        const uint32_t bloc = kBloc * uint32_t(k);
        const double taux = GetDouble(GetBuffer(), Societe::kTauxTpf0Offset + bloc);
        if (taux == 0.0)
            continue;
        // A flag other than zero marks an amount, stored a hundred times larger: 250 is shown as
        // 2.5 followed by the currency unit, while without the flag it would be shown as 250 %.
        if (GetBuffer()[Societe::kTpfMontant0Offset + bloc] != 0) {
            double montant = taux / 100.0;
            RoundDecimals(montant, p.poids);
            list.AddItem(NumberText(montant, p.poids) + " " + currencyUnit, k);
        } else
            list.AddItem(NumberText(taux, p.taxes) + " %", k);
    }
}

// `i` runs from 0 to 4; the offset is computed from it without a check.
Chaine CSociete::NomTarif(int i) const {
    return GetText(GetBuffer(), Societe::kNomTarif1Offset + uint32_t(i) * kTarifWidth, kTarifWidth);
}

void CSociete::FillComboTarifs(ChoiceList& list) const {
    list.Clear();
    for (int i = 0; i < kNbTarifs; ++i) {
        const Chaine nom = NomTarif(i);
        // A price list without a name is still offered, under its number: the one at index 2 is
        // shown as number 3 but carries the value 2.
        list.AddItem(nom.IsEmpty() ? Chaine().FormatRes(ids::kTarifNumero, i + 1) : nom, i);
    }
    list.SetCurSel(0);
}

// The values are not in order of size: the milligram has 3, after the tonne. Comparing two of them
// does not compare the units.
void CSociete::FillComboUnitesPoids(ChoiceList& list) {
    list.Clear();
    list.AddItem(ResourceText(ids::kGramme), 0);
    list.AddItem(ResourceText(ids::kKilogramme), 1);
    list.AddItem(ResourceText(ids::kTonne), 2);
    list.AddItem(ResourceText(ids::kMilligramme), 3);
}

// Every item carries 0, so the choice can only be told from its text. The blank first line,
// selected at the end, stands for no title.
void CSociete::FillComboCivilites(ChoiceList& list) const {
    list.Clear();
    list.AddItem(Chaine(), 0);
    for (int i = 0; i < kNbCivilites; ++i) {
        Chaine civilite = GetText(
            GetBuffer(), Societe::kCivilite1Offset + uint32_t(i) * kCiviliteWidth, kCiviliteWidth);
        if (!civilite.IsEmpty())
            list.AddItem(civilite, 0);
    }
    list.SetCurSel(0);
}

// The text chosen in the company record comes first; when it is missing or empty, the one found
// under the standard name is used instead.
Chaine CSociete::GetMentionAutoLiquidation() const {
    CTextes textes;
    const int32_t id = Rec().IdTexteAutoLiquidation();
    Chaine texte = textes.GetTexte(&id, sizeof id);
    if (texte.IsEmpty())
        texte = textes.GetTexteNom(ids::kTexteAutoLiquidation);
    return CTextes::SurUneLigne(texte);
}

// Code 0 passes in both directions. Otherwise the lists share nothing: 21 is accepted for a
// dispatch and refused for an introduction, which takes only 11 and 19.
bool CSociete::IsRegimeDEBValide(CWnd* parent, bool dispatch, int16_t regime) {
    static constexpr int16_t kExpedition[] = {0, 21, 22, 23, 24, 25, 26, 27, 29, 31, 33, 34};
    static constexpr int16_t kIntroduction[] = {0, 11, 19};
    // Generic because the two arrays differ in length, and so in type.
    auto allowed = [regime](const auto& list) {
        return std::find(std::begin(list), std::end(list), regime) != std::end(list);
    };
    if (dispatch ? allowed(kExpedition) : allowed(kIntroduction))
        return true;
    Message(parent, ResourceText(dispatch ? ids::kRegimesExpedition : ids::kRegimesIntroduction),
            TaskIcon::Information);
    return false;
}

// The condition is unsigned, so this one test leaves just 0, 1 and 2.
bool CSociete::IsCondLivValide(CWnd* parent, uint8_t condition) {
    if (condition <= 2)
        return true;
    Message(parent, ResourceText(ids::kCondLivInvalide), TaskIcon::Information);
    return false;
}

// Zero gets 0, and so does a value that is not a number, since both comparisons are then false.
uint32_t GetCouleurMontant(double amount) {
    if (amount > 0)
        return 0x0000FF;
    return amount < 0 ? 0xFF0000 : 0;
}

// InitBuffer starts each new company record with this currency.
Chaine GetDeviseDossierDefaut() {
    return "EUR";
}
