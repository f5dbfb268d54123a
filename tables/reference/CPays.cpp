// Countries.
#include "tables/reference/CPays.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Banque.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Societe.h"
#include "platform/dictionary/DRubricTable.h"
#include "tables/company/CSociete.h"

#include <cstring>

namespace {
constexpr int kTable = tx::rec::Pays::kTable;
constexpr int kNameWidth = tx::rec::Pays::kNomPaysWidth;
struct Drapeau {
    const char* iso;
    int icon;
};
// "FR" and "FX" share an icon; a code that is not listed, such as "US", gets kDrapeauAutre.
constexpr Drapeau kDrapeaux[] = {{"FR", 4443}, {"FX", 4443}, {"CH", 4444}, {"IT", 4445},
                                 {"SE", 4446}, {"BE", 4447}, {"AT", 4448}, {"DE", 4449},
                                 {"DK", 4450}, {"FI", 4451}, {"IE", 4452}, {"LU", 4453},
                                 {"NO", 4454}, {"NL", 4455}, {"GB", 4456}, {"MC", 4457},
                                 {"RU", 4458}, {"PL", 4459}, {"EE", 4460}, {"ES", 4698}};
constexpr int kDrapeauAutre = 4073;

// The country fields that no link of the dictionary leads here: table, offset.
struct ChampPays {
    uint32_t table, offset;
};
// IsCountryNumber recognises these fields by table and offset. A new country field that has no
// one-segment link to this table must be added here to be recognised.
constexpr ChampPays kChampsPays[] = {
    {tx::rec::Client::kTable, tx::rec::Client::kPaysFactOffset},
    {tx::rec::Client::kTable, tx::rec::Client::kPaysLivOffset},
    {tx::rec::Fourn::kTable, tx::rec::Fourn::kPaysCommandeOffset},
    {tx::rec::Fourn::kTable, tx::rec::Fourn::kPaysEnlevementOffset},
    {tx::rec::Adresses::kTable, tx::rec::Adresses::kPaysOffset},
    {tx::rec::Banque::kTable, tx::rec::Banque::kPaysOffset},
    {tx::rec::Depot::kTable, tx::rec::Depot::kPaysOffset},
    {tx::rec::Representant::kTable, tx::rec::Representant::kPaysOffset},
    {tx::rec::Societe::kTable, tx::rec::Societe::kPaysDefautOffset},
};

int IconePays(const Chaine& iso) {
    for (const Drapeau& d : kDrapeaux)
        if (iso == d.iso)
            return d.icon;
    return kDrapeauAutre;
}

} // namespace

CPays::CPays() : GDataTable(kTable) {}

int32_t CPays::GetOrInsertPays(Chaine& name) {
    // The caller's own string is put in capitals, since names are searched and stored that way.
    name.MakeUpper();
    char key[kNameWidth] = {};
    // A name longer than the field is searched by its first kNameWidth - 1 characters.
    name.CopyPadded(key, kNameWidth - 1, '\0');
    if (GetEqual(1, key, kNameWidth) >= 0)
        return Rec().NumPays();
    InitBuffer();
    Rec().SetNumPays(0);
    Rec().SetCreeParNom(0);
    Rec().SetNomPays(name.c_str());
    // A country that cannot be created is reported, not replaced by another one.
    return Insert() >= 0 ? Rec().NumPays() : -1;
}

void CPays::SelectComboPays(ChoiceList& list, int16_t number) {
    // Number 0 selects the first entry of the list.
    if (number == 0) {
        list.SetCurSel(0);
        return;
    }
    // An unknown number leaves the current selection as it is, and so does a name absent from the
    // list.
    if (GetEqual(0, &number, sizeof number) < 0)
        return;
    if (int index =
            list.FindStringExact(Chaine(Rec().NomPays().data(), int(Rec().NomPays().size())));
        index >= 0)
        list.SetCurSel(index);
}

int32_t CPays::Insert() {
    const int32_t pos = GDataTable::Insert();
    if (pos >= 0) {
        // Reloading the shared list walks this very table and overwrites its buffer. RePos brings
        // the inserted record back; without it GetOrInsertPays would return the number of some
        // other country.
        LoadListePays();
        RePos(pos);
    }
    return pos;
}

int32_t CPays::Update(int32_t pos) {
    const int32_t result = GDataTable::Update(pos);
    if (result >= 0) {
        // Same order as in Insert: reload the list, then return to the record just written.
        LoadListePays();
        RePos(result);
    }
    return result;
}

bool CPays::DeleteOne(int32_t pos) {
    const bool ok = GDataTable::DeleteOne(pos);
    if (ok)
        LoadListePays();
    return ok;
}

// Without a list of its own to fill, the call rebuilds the shared one in AppTables. Clearing it
// invalidates the pointers FindInfoPays has handed out.
int32_t CPays::LoadListePays(std::vector<InfoPays>* liste) {
    std::vector<InfoPays>& target = liste ? *liste : AppTables::Get().ListePays;
    target.clear();
    // Walks key 1, the name key GetOrInsertPays searches by, so the list comes out in that key's
    // order. The table keeps this range afterwards.
    RangeWholeKey(*this, 1);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        target.push_back({Rec().NumPays(), TexteChamp(Rec().NomPays()), Rec().Drapeau(),
                          TexteChamp(Rec().CodeIso())});
    return -1;
}

void CPays::FillListePays(ChoiceList& list, int16_t selected) {
    // The shared list is used as it stands: unlike FindInfoPays and NomPays, this does not load it
    // when empty.
    for (const InfoPays& pays : AppTables::Get().ListePays) {
        if (pays.nom.IsEmpty())
            continue;
        const int index = list.AddItem(pays.nom, pays.numero, IconePays(pays.codeIso));
        if (pays.numero == selected)
            list.SetCurSel(index);
    }
}

// The pointer leads into the shared list and holds only until that list is next reloaded. It can
// be null, when neither the number nor the company's default country is in the list.
const InfoPays* CPays::FindInfoPays(int16_t number) {
    std::vector<InfoPays>& countries = AppTables::Get().ListePays;
    if (countries.empty())
        CPays().LoadListePays();
    const auto find = [&countries](int16_t wanted) -> const InfoPays* {
        for (const InfoPays& country : countries)
            if (country.numero == wanted)
                return &country;
        return nullptr;
    };
    if (const InfoPays* found = find(number))
        return found;
    CSociete company;
    company.ReadSociete();
    // An unknown number, 0 for instance, is answered with the company's default country, so the
    // entry returned may carry a different number from the one asked for.
    return find(company.Rec().PaysDefaut());
}

bool CPays::IsCountryNumber(const DVariable& variable) {
    // Country numbers are 16-bit, which rules out other field types before the tables are
    // searched.
    if (variable.GetType() != tx::dico::FieldType::Short)
        return false;
    const DRubricTable& table = variable.GetTable();
    for (const ChampPays& field : kChampsPays)
        if (table.GetAccelerator() == field.table && variable.GetOffset() == field.offset)
            return true;
    // A link counts only if the country number is its sole segment. The segment is compared by
    // address, so the variable must be the dictionary's own object, not a copy.
    for (const auto& link : table.GetLinks())
        if (link->GetTargetTable() == uint32_t(kTable) && link->GetSegments().size() == 1 &&
            link->GetSegments().front().variable == &variable)
            return true;
    return false;
}

// Unlike FindInfoPays, there is no fallback to the default country: an unknown number gives an
// empty name.
Chaine CPays::NomPays(int16_t number) {
    std::vector<InfoPays>& countries = AppTables::Get().ListePays;
    if (countries.empty())
        CPays().LoadListePays();
    for (const InfoPays& country : countries)
        if (country.numero == number)
            return country.nom;
    return Chaine();
}
