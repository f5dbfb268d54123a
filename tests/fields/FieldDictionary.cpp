// The field tests' dictionary (see FieldDictionary.h).
#include "FieldDictionary.h"

namespace fieldtest {

using namespace tx::dico;

namespace {

// Describes three small tables to the field code as constant arrays and builds one dictionary over
// them. The arrays refer to each other by position: segments name fields by index, and keys and
// links name a run of segments, so reordering fields or segments changes what the keys cover.
// Dictionary() hands out the raw description and Dico() the object built from it on first use.
constexpr FieldDesc kClientFields[] = {
    {kCodeId, "Code", 0, 10, FieldType::Text, 1, 0, nullptr, "Code client", nullptr},
    {kNumId, "Num", 10, 4, FieldType::Long, 1, 0, nullptr, "Numero", nullptr},
    {kQteId, "Qte", 14, 24, FieldType::Double, 3, 0, "Quantité", "Quantite", nullptr},
    {104, "Montant", 38, 8, FieldType::Double, 1, 0, "Montant", "Montant", nullptr},
    {105, "Calc", 46, 4, FieldType::Long, 1, kFieldComputed, nullptr, "Calcul", nullptr},
};
constexpr SegmentDesc kClientSegments[] = {
    {1, 4, 0}, {0, 10, 0}, {1, 4, 0}, {0, 10, 0}, {1, 4, 0},
};
// The fourth and fifth numbers of a row are the run of kClientSegments it uses, the sixth here its
// length. "NumCode" starts at segment 2 and takes 2, so Num (4 bytes) then Code (10) give 14.
// Segment 4 belongs to the link.
constexpr KeyDesc kClientKeys[] = {
    {0, 110, "Num", 0, 0, 1, 4, "Par numero"},
    {1, 111, "Code", kKeyUnique, 1, 1, 10, "Par code"},
    {2, 112, "NumCode", 0, 2, 2, 14, "Par numero et code"},
};
constexpr LinkDesc kClientLinks[] = {
    {120, "Pays", kPays, 0, 4, 1},
};
constexpr FieldDesc kPaysFields[] = {
    {201, "Id", 0, 4, FieldType::Long, 1, 0, nullptr, "Identifiant", nullptr},
    {202, "Nom", 4, 20, FieldType::Text, 1, 0, nullptr, "Nom du pays", nullptr},
};
constexpr SegmentDesc kPaysSegments[] = {{0, 4, 0}};
constexpr KeyDesc kPaysKeys[] = {{0, 210, "Id", kKeyUnique, 0, 1, 4, "Par identifiant"}};

constexpr FieldDesc kInfosFields[] = {
    {301, "Texte", 0, 30, FieldType::Text, 1, 0, nullptr, "Texte", nullptr},
};

// Each array is followed by its length, which must be changed together with the array.
constexpr TableDesc kFieldTables[] = {
    {kClient, "Client", "CClient", "Client.dat", 46, kClientBuffer, 0, "Clients", nullptr,
     kClientFields, 5, kClientSegments, 5, kClientKeys, 3, kClientLinks, 1},
    {kPays, "Pays", "CPays", "Pays.dat", 24, 24, 0, "Pays", nullptr, kPaysFields, 2, kPaysSegments,
     1, kPaysKeys, 1, nullptr, 0},
    {kInfos, "Infos", "CInfos", "Infos.dat", 30, 30, 0, "Infos", nullptr, kInfosFields, 1, nullptr,
     0, nullptr, 0, nullptr, 0},
};
constexpr PrecisionDesc kPrecisions[] = {{"Quantité", 3}, {"Montant", 2}};
constexpr DictionaryDesc kFieldDictionary = {1, kFieldTables, 3, kPrecisions, 2};

} // namespace

const DictionaryDesc& Dictionary() {
    return kFieldDictionary;
}

const DDico& Dico() {
    static const DDico dico(kFieldDictionary);
    return dico;
}

} // namespace fieldtest
