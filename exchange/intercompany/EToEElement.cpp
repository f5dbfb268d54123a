// The element objects of the exchanged documents file.
#include "exchange/intercompany/EToEElement.h"

#include "core/Chaine.h"
#include "core/Cp1252.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/LigDesc.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/PieceTxt.h"
#include "dictionary/rec/Promo.h"
#include "exchange/intercompany/EToEFields.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "tables/reference/CPays.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace tx::exchange {

// Keeps a tree of typed objects over the XML nodes of an exchanged document and moves records
// between those nodes and the dictionary's field descriptions. The document object is the
// registry: it knows which element names exist, the group node each sits in, its table and how to
// create its object. AddChild uses it to write new nodes and Load to recognise existing ones, and
// both hand the registry and the field description on to the children. Objects own their child
// objects but only point at XML nodes, so the XML tree must outlive them.
bool NoCaseThenCase::operator()(const std::string& a, const std::string& b) const {
    const int folded = Chaine(a.c_str()).CompareNoCase(Chaine(b.c_str()));
    return folded != 0 ? folded < 0 : a < b;
}

// Null when no schema is current, it has no dictionary or the table is unknown; an element without
// a description then reads and writes nothing.
const DRubricTable* FindRubric(uint32_t number) {
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    return dico != nullptr ? dico->GetTable(number) : nullptr;
}

} // namespace tx::exchange

using namespace tx::exchange;

EToEElement::~EToEElement() = default;

std::vector<std::unique_ptr<EToEElement>>& EToEElement::ChildrenOf(const std::string& name) {
    // Creates an empty list for a name not seen before, so a caller may append at once.
    return m_children[name];
}

// Returns null for an unregistered name or when this object has no XML node yet. The parent owns
// the returned object, which lasts until its children are cleared or removed.
EToEElement* EToEElement::AddChild(const std::string& name) {
    const sNode* kind = m_registry != nullptr ? m_registry->FindNode(name, false) : nullptr;
    if (kind == nullptr || m_element == nullptr)
        return nullptr;
    tx::xml::XmlNode* parent = m_element;
    if (!kind->group.empty()) {
        // Members of a group share one node: the last such group is reused and a new one made only
        // if none exists.
        parent = m_element->FindLastChild(kind->group);
        if (parent == nullptr)
            parent = &m_element->AddChild(kind->group);
    }
    tx::xml::XmlNode& element = parent->AddChild(kind->element);
    auto& children = ChildrenOf(kind->element);
    // Numbered before the object is stored, so the first child of a kind gets n = 0, the second n
    // = 1.
    element.SetAttribute("n", std::to_string(children.size()));
    std::unique_ptr<EToEElement> child = kind->create();
    child->m_element = &element;
    child->m_registry = m_registry;
    child->m_rubric = kind->table != 0 ? FindRubric(kind->table) : nullptr;
    children.push_back(std::move(child));
    return children.back().get();
}

// Builds objects for the registered elements below the node, level by level. It adds to the
// children already held, so Attach clears them first.
int EToEElement::Load(tx::xml::XmlNode& element) {
    m_element = &element;
    auto adopt = [this](const sNode& kind, tx::xml::XmlNode& child) {
        std::unique_ptr<EToEElement> object = kind.create();
        // Must be set before the nested Load, which finds no child kinds without the registry.
        object->m_registry = m_registry;
        object->m_rubric = kind.table != 0 ? FindRubric(kind.table) : nullptr;
        object->Load(child);
        ChildrenOf(kind.element).push_back(std::move(object));
    };
    for (const auto& child : element.Children()) {
        // A group node gets no object of its own; its members become direct children of this one.
        // A kind that belongs to a group is ignored outside it, and unregistered nodes, such as
        // plain fields, are passed over.
        if (m_registry != nullptr && m_registry->IsGroupName(child->Name()) != nullptr) {
            for (const auto& member : child->Children())
                if (const sNode* kind = m_registry->FindNode(member->Name(), false))
                    adopt(*kind, *member);
        } else if (const sNode* kind = m_registry != nullptr
                                           ? m_registry->FindNode(child->Name(), true)
                                           : nullptr) {
            adopt(*kind, *child);
        }
    }
    // Counts the XML nodes directly below, fields and groups included, not the objects created.
    return int(element.Children().size());
}

uint32_t EToEElement::GetChildCount(const std::string& name) const {
    // Uses find, so that asking for a count does not create an empty list.
    const auto it = m_children.find(name);
    return it != m_children.end() ? uint32_t(it->second.size()) : 0;
}

EToEElement* EToEElement::GetChild(const std::string& name, uint32_t index) {
    auto& children = ChildrenOf(name);
    // An index past the end, or a name without children, gives null.
    return index < children.size() ? children[index].get() : nullptr;
}

void EToEElement::ClearChildren() {
    m_children.clear();
}

void EToEElement::RemoveChildren(const std::string& name) {
    auto& children = ChildrenOf(name);
    // Goes down only through children of the same name before dropping them. The XML nodes stay;
    // pointers to the dropped objects become invalid.
    for (auto& child : children)
        child->RemoveChildren(name);
    children.clear();
}

// The document is its own registry, and its descendants keep this pointer, so none of them may be
// used after it is gone.
EToEDoc::EToEDoc() {
    m_registry = this;
}

// Registering an element name again replaces its entry. The group entry holds the last kind
// registered for it, which is enough because Load only tests whether the group exists.
void EToEDoc::RegisterNode(std::function<std::unique_ptr<EToEElement>()> create,
                           const std::string& element, const std::string& group, uint32_t table) {
    sNode node{std::move(create), element, group, table};
    m_byElement[element] = node;
    if (!group.empty())
        m_byGroup[group] = std::move(node);
}

// With withoutGroup set, a kind that belongs in a group counts as not found; Load uses this for
// nodes outside a group.
const sNode* EToEDoc::FindNode(const std::string& element, bool withoutGroup) const {
    const auto it = m_byElement.find(element);
    if (it == m_byElement.end() || (withoutGroup && !it->second.group.empty()))
        return nullptr;
    return &it->second;
}

const sNode* EToEDoc::IsGroupName(const std::string& name) const {
    const auto it = m_byGroup.find(name);
    return it != m_byGroup.end() ? &it->second : nullptr;
}

// Clears first, since Load appends and a second document would otherwise be mixed with the first.
// The result is true whatever Load counted.
bool EToEDoc::Attach(tx::xml::XmlNode& element) {
    ClearChildren();
    Load(element);
    return true;
}

// The exclusions affect WriteRecord alone; ReadRecord does not consult them.
EToERubricElement::EToERubricElement(std::initializer_list<uint32_t> exclusions) {
    m_exclusions = exclusions;
}

void EToERubricElement::WriteRecord(const unsigned char* record, EDataTable* blobs) {
    if (m_rubric != nullptr && m_element != nullptr)
        WriteFieldsToXml(record, *m_rubric, *m_element, m_exclusions, blobs);
}

void EToERubricElement::ReadRecord(unsigned char* record, EDataTable* blobs) {
    if (m_rubric != nullptr && m_element != nullptr)
        ReadFieldsFromXml(*m_element, record, *m_rubric, blobs);
}

namespace {

template <class Kind> std::unique_ptr<EToEElement> MakeEToEKind() {
    return std::make_unique<Kind>();
}

constexpr const char* kTypeElement = "Type";
constexpr const char* kPays1Element = "TiersAdresse1CodePa";
constexpr const char* kPays2Element = "TiersAdresse2CodePa";

// Stops at the first character that is not a digit: 12a gives 12. Empty text, a leading space or
// plus sign, or a number too large for 64 bits gives 0.
int64_t EToEIntegerOf(const std::string& text) {
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

EtoESaisie::EtoESaisie() {
    // AddChild and Load set the description for children only, so the root fetches its own. The
    // schema must therefore be current before this object is created.
    m_rubric = FindRubric(tx::rec::Piece::kTable);
    m_exclusions = {17442, 17443, 17444, 17445, 17447, 17448, 17450, 17451, 17452, 17465,
                    17469, 17470, 17471, 17475, 17476, 17477, 17480, 17482, 17483, 17484,
                    17488, 17489, 17490, 17491, 17502, 17506, 17507, 17783, 17785, 17786,
                    18504, 18544, 22838, 22852, 22866, 22873, 22971, 22974, 27925, 27928};
    // The group names are part of the file format, as AddChild writes them and Load looks for
    // them. The table numbers lead to each child's field description.
    RegisterNode(MakeEToEKind<CEToELine>, kLigne, "Lignes", tx::rec::Ligne::kTable);
    RegisterNode(MakeEToEKind<CEToEPieceTxt>, kPieceTxt, "PieceTxts", tx::rec::PieceTxt::kTable);
    RegisterNode(MakeEToEKind<CEToEFraisPort>, kFraisPort, "FraisPorts",
                 tx::rec::FraisPort::kTable);
    RegisterNode(MakeEToEKind<CEToESubLine>, kSubLine, "SubLines", tx::rec::LigneComp::kTable);
    RegisterNode(MakeEToEKind<CEToEPromo>, kPromo, "Promos", tx::rec::Promo::kTable);
    RegisterNode(MakeEToEKind<CEToELigDesc>, kLigDesc, "LigDescs", tx::rec::LigDesc::kTable);
    RegisterNode(MakeEToEKind<CEToEPaiement>, kPaiement, "Paiements", tx::rec::Paiement::kTable);
}

void EtoESaisie::WriteRecord(const unsigned char* record, EDataTable* blobs) {
    if (m_rubric == nullptr || m_element == nullptr)
        return;
    // The general fields come first; the type and the two countries are then set explicitly,
    // reusing a node if one is already there.
    WriteFieldsToXml(record, *m_rubric, *m_element, m_exclusions, blobs);
    const tx::rec::Piece piece(const_cast<unsigned char*>(record));
    tx::xml::XmlNode* type = m_element->FindChild(kTypeElement);
    if (type == nullptr)
        type = &m_element->AddChild(kTypeElement);
    // Written as a signed number, not as a character: a byte of 255 becomes -1, and ReadRecord
    // narrows it back in the same way.
    type->SetText(std::to_string(int(int8_t(piece.TypePiece()))));
    // The countries travel by name: their numbers are each dossier's own.
    CPays countries;
    for (const auto& [name, code] : {std::pair{kPays1Element, piece.TiersAdresse1CodePa()},
                                     std::pair{kPays2Element, piece.TiersAdresse2CodePa()}}) {
        tx::xml::XmlNode* element = m_element->FindChild(name);
        if (element == nullptr)
            element = &m_element->AddChild(name);
        // The search takes the address of a two-byte key, so the code needs a variable of exactly
        // that size.
        const int16_t number = code;
        std::string country;
        // Code 0 means no country. It and a number missing from the table both leave the text
        // empty, which ReadRecord turns back into 0.
        if (number != 0 && countries.GetEqual(0, &number, 2) >= 0)
            country = tx::core::Cp1252ToUtf8(countries.Rec().NomPays());
        element->SetText(country);
    }
}

void EtoESaisie::ReadRecord(unsigned char* record, EDataTable* blobs) {
    if (m_rubric == nullptr || m_element == nullptr)
        return;
    // Runs before the country lookup, so that the numbers found in the local table are the ones
    // left in the record.
    ReadFieldsFromXml(*m_element, record, *m_rubric, blobs);
    tx::rec::Piece piece(record);
    if (const tx::xml::XmlNode* type = m_element->FindChild(kTypeElement))
        piece.SetTypePiece(int8_t(EToEIntegerOf(type->Text())));
    CPays countries;
    for (int address = 1; address <= 2; ++address) {
        const std::string name = GetCountryCode(address);
        // Tells two cases apart: a named country that the local table lacks becomes -1, while an
        // absent or empty name becomes 0.
        int16_t number = -1;
        if (!name.empty()) {
            char key[61] = {};
            const std::string bytes = tx::core::Utf8ToCp1252Lossy(name);
            // The key is a fixed 61 bytes, filled up with zeros. Longer names are cut at 60 so
            // that the last byte stays zero.
            std::memcpy(key, bytes.data(), std::min<size_t>(bytes.size(), sizeof key - 1));
            if (countries.GetEqual(1, key, sizeof key) >= 0)
                number = countries.Rec().NumPays();
        }
        if (address == 1)
            piece.SetTiersAdresse1CodePa(name.empty() ? 0 : number);
        else
            piece.SetTiersAdresse2CodePa(name.empty() ? 0 : number);
    }
}

// Returns the country's name as it stands in the XML, not a number. Addresses other than 1 and 2,
// or a missing node, give an empty text.
std::string EtoESaisie::GetCountryCode(int address) const {
    if (m_element == nullptr || (address != 1 && address != 2))
        return std::string();
    const tx::xml::XmlNode* element =
        m_element->FindChild(address == 1 ? kPays1Element : kPays2Element);
    return element != nullptr ? element->Text() : std::string();
}

// The line kinds differ only in the fields they withhold when writing; their description comes
// from the table number registered in EtoESaisie.
CEToELine::CEToELine()
    : EToERubricElement({18651, 18653, 18654, 18655, 18656, 18667, 18670, 18671, 18679,
                         18680, 18681, 18682, 18683, 18684, 18685, 18686, 18687, 18689,
                         18691, 18694, 18697, 18698, 18699, 18704, 18705, 18706}) {}
CEToESubLine::CEToESubLine()
    : EToERubricElement({19239, 19241, 19242, 19243, 19244, 19245, 19251, 19252, 19258, 19259,
                         19264, 19265, 19266}) {}
CEToELigDesc::CEToELigDesc() : EToERubricElement({19153, 19155, 19156, 19157, 19158}) {}
CEToEPieceTxt::CEToEPieceTxt() : EToERubricElement({7987, 7989, 7990}) {}
// An empty list: no field is withheld by number.
CEToEPromo::CEToEPromo() : EToERubricElement({}) {}
CEToEFraisPort::CEToEFraisPort() : EToERubricElement({}) {}
CEToEPaiement::CEToEPaiement()
    : EToERubricElement({1945,  1946,  1947,  1951,  1952,  1954,  1958,  1960,  1961,  1962,
                         1970,  1971,  1976,  3888,  4160,  7338,  7363,  8306,  8364,  8365,
                         8916,  10395, 10536, 14025, 15215, 15216, 15480, 15483, 15484, 15511,
                         15512, 23697, 23698, 23701, 23702, 23703, 23704, 29145}) {}
