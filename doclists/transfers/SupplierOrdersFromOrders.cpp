/*
 * Turns customer order lines into work records in m_work, then writes that work as one supplier
 * order per supplier. CollectSupplierOrderLines walks the lines, expands each through ItemsOfLine,
 * finds the supplier and merges equal items. WriteSupplierOrders sorts the work, cuts it into runs
 * of one supplier and takes each run through BeginSupplierOrder, AddSupplierOrderLine and
 * EndSupplierOrder, which share m_order and m_linesWritten and must run in that order inside one
 * transaction. With grouping on, the caller has to call WriteSupplierOrders itself after the last
 * customer order.
 */
#include "doclists/transfers/SupplierOrdersFromOrders.h"

#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/parties/PartyKeys.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <tuple>
#include <utility>

using namespace tx::documents;

namespace tx::doclists {

namespace {

// Comments share the work with items, so their records carry this prefix in the code field. An
// item code must not start with it, or AddSupplierOrderLine would write a text line for the item.
constexpr const char* kCommentMarker = "@@Comm##Tarlen@@";
constexpr uint8_t kKit = 2;
// A note shorter than this holds no text of its own, only its frame.
constexpr size_t kEmptyNote = 255;

bool IsComment(const std::string& code) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    return code.rfind(kCommentMarker, 0) == 0;
}

// The item of `code`, when it exists and is marked to be ordered.
bool ReadItemToOrder(CArticle& items, std::string_view code) {
    return items.GetEqualCode(code) >= 0 && items.Rec().Option(0) != 0;
}

// The supplier an item is ordered from: its main supplier, else its first one; empty when it
// has none.
std::string SupplierOfItem(std::string_view item) {
    CArtFourn links;
    links.SetRangeArticle(item);
    std::string first;
    // The main supplier wins wherever it stands: links A, B (main), C give B, and the same links
    // with no main one give A.
    for (int32_t pos = links.GetFirst(); pos >= 0; pos = links.GetNext()) {
        const std::string code(links.Rec().CodeFournisseur());
        if (links.Rec().FournPrincipal() != 0)
            return code;
        if (first.empty())
            first = code;
    }
    return first;
}

std::string NoteIfAny(const std::string& note) {
    // The limit itself still counts as empty: 255 characters give an empty string, 256 are kept
    // whole.
    return note.size() > kEmptyNote ? note : std::string();
}

} // namespace

SupplierOrdersFromOrders::SupplierOrdersFromOrders(const SupplierOrderOptions& options,
                                                   const EDate& date,
                                                   const sNumeroPiece* firstNumber)
    : m_options(options), m_date(date) {
    if (firstNumber != nullptr)
        m_firstNumber = *firstNumber;
}

SupplierOrdersFromOrders::~SupplierOrdersFromOrders() = default;

void SupplierOrdersFromOrders::CollectSupplierOrderLines(CPiece& order) {
    order.SetKeyRangeLignes(false);
    if (m_options.comments)
        CollectComments(order);
    CollectItems(order);
    // Ungrouped, the work is written and emptied here, so the items of two customer orders do not
    // add up.
    if (!m_options.group)
        WriteSupplierOrders();
}

std::vector<SupplierOrdersFromOrders::ItemToOrder>
SupplierOrdersFromOrders::ItemsOfLine(CPiece& order) {
    const tx::rec::Ligne line = order.Lignes()->Rec();
    if (line.TypeLigne() != CLigne::kArticle || line.Quantite() == 0)
        return {};
    CArticle items;
    // The test applies to a kit as well: a kit that is not marked to be ordered yields nothing,
    // even when its components are marked.
    if (!ReadItemToOrder(items, line.CodeArticle()))
        return {};
    ItemToOrder item;
    item.unitFactor = double(line.Conditionnement());
    if (items.Rec().TypeArticle() != kKit) {
        item.code = std::string(line.CodeArticle());
        item.quantity = line.Quantite();
        item.remaining = line.QuantiteRestante();
        item.secondary = line.QuantiteBase();
        item.variant = std::string(line.FormuleQuantite());
        item.designation = std::string(line.Designation());
        item.note = order.Lignes()->Description();
        return {item};
    }
    // A kit is ordered as its components, under the kit line's unit factor.
    std::vector<ItemToOrder> components;
    CLigneComp& parts = *order.LignesComp();
    parts.SetKeyRange(0, line.Data(), 13, nullptr, 0);
    for (int32_t pos = parts.GetFirst(); pos >= 0; pos = parts.GetNext()) {
        const tx::rec::LigneComp part = parts.Rec();
        if (part.Quantite() == 0 || !ReadItemToOrder(items, part.CodeArticle()))
            continue;
        // One ItemToOrder is reused for all the components, so whatever varies must be set on each
        // pass. The secondary quantity, variant and note stay at their defaults, as the kit branch
        // does not fill them.
        item.code = std::string(part.CodeArticle());
        item.quantity = part.Quantite();
        item.remaining = part.QuantiteRestante();
        item.designation = std::string(part.Designation());
        components.push_back(item);
    }
    return components;
}

void SupplierOrdersFromOrders::CollectComments(CPiece& order) {
    // The suppliers this order will be sent to: each gets every comment.
    std::set<std::string> suppliers;
    // A full first pass is needed because an item below a comment may still add a supplier.
    // ItemsOfLine reads the current line and moves only the component cursor, so this loop keeps
    // its place.
    CLigne& lines = *order.Lignes();
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        for (const ItemToOrder& item : ItemsOfLine(order))
            if (std::string supplier = SupplierOfItem(item.code); !supplier.empty())
                suppliers.insert(supplier);
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        if (lines.Rec().TypeLigne() != CLigne::kTexte)
            continue;
        WorkRecord comment;
        // The counter runs on from one order to the next, so the comments of a grouped work keep
        // distinct codes. Two comments for three suppliers give six records under two codes.
        comment.code = kCommentMarker + std::to_string(++m_comments);
        comment.designation = std::string(lines.Rec().Designation());
        comment.note = NoteIfAny(lines.Description());
        for (const std::string& supplier : suppliers) {
            comment.supplier = supplier;
            m_work.push_back(comment);
        }
    }
}

void SupplierOrdersFromOrders::CollectItems(CPiece& order) {
    CLigne& lines = *order.Lignes();
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext())
        for (const ItemToOrder& item : ItemsOfLine(order))
            AddItemToOrderWork(item);
}

void SupplierOrdersFromOrders::AddItemToOrderWork(const ItemToOrder& item) {
    const std::string supplier = SupplierOfItem(item.code);
    if (supplier.empty()) {
        // The run goes on without the item. The flag is not cleared afterwards, so it speaks for
        // all the orders this object has collected.
        m_missingSupplier = true;
        return;
    }
    const double quantity = m_options.totalQuantity ? item.quantity : item.remaining;
    // The same item under the same unit factor and variant adds up; any difference makes a
    // line of its own.
    const auto same = std::find_if(m_work.begin(), m_work.end(), [&](const WorkRecord& r) {
        // The supplier needs no test, since it is derived from the code. Exact comparison of the
        // factors works because they are copied from stored lines and not computed.
        return r.code == item.code && r.variant == item.variant && r.unitFactor == item.unitFactor;
    });
    if (same == m_work.end()) {
        // Copying into a WorkRecord drops `remaining`, which is no longer needed once the quantity
        // has been chosen.
        WorkRecord record = item;
        record.supplier = supplier;
        record.quantity = quantity;
        record.note = NoteIfAny(item.note);
        if (quantity != 0)
            m_work.push_back(std::move(record));
        return;
    }
    // Only the figures add up; the designation is the latest one and the note the latest that
    // holds text. Quantities of 10 and 5 make 15, while 6 and -6 make 0 and the record is removed.
    same->secondary += item.secondary;
    same->quantity += quantity;
    same->designation = item.designation;
    if (!NoteIfAny(item.note).empty())
        same->note = item.note;
    if (same->quantity == 0)
        m_work.erase(same);
}

void SupplierOrdersFromOrders::WriteSupplierOrders() {
    // By supplier, then by code; records of one supplier and code keep their order.
    std::stable_sort(m_work.begin(), m_work.end(), [](const WorkRecord& a, const WorkRecord& b) {
        // Comparing the supplier first brings its records together, which the cutting into runs
        // below depends on.
        return std::tie(a.supplier, a.code) < std::tie(b.supplier, b.code);
    });
    for (auto first = m_work.begin(); first != m_work.end();) {
        // For suppliers A, A, B the first run holds two records and the second one. The work must
        // not change inside this loop, as both iterators point into it.
        const auto last = std::find_if(first, m_work.end(), [&](const WorkRecord& r) {
            return r.supplier != first->supplier;
        });
        // Each supplier order whole or not at all; a failure stops the writing, the orders
        // written before it stay.
        TableTransaction transaction(m_order);
        // Once a step fails, `ok` skips the remaining lines and the final computation, and the -1
        // that results is reported to Finish as a failure.
        bool ok = transaction.Started() && BeginSupplierOrder(first->supplier, first->code);
        for (auto record = first; ok && record != last; ++record)
            ok = AddSupplierOrderLine(*record);
        const int32_t written = ok ? EndSupplierOrder() : -1;
        if (!transaction.Finish(written >= 0))
            break;
        m_generated.push_back(written);
        first = last;
    }
    // The work is emptied after a failure too, so a later call does not take up the records left
    // unwritten.
    m_work.clear();
    m_linesWritten = 0;
}

bool SupplierOrdersFromOrders::BeginSupplierOrder(const std::string& supplier,
                                                  const std::string& firstItem) {
    GDataTable suppliers{int(tx::rec::Fourn::kTable)};
    const auto key = tx::parties::CodeKey(supplier);
    if (suppliers.GetEqual(0, key.data(), tx::parties::kCodeWidth) < 0)
        return false;
    sNumeroPiece number;
    if (m_firstNumber) {
        number = *m_firstNumber;
        // The chosen number serves once: with three suppliers the first order gets it and the
        // other two ask the counter.
        m_firstNumber.reset();
    } else {
        CSociete company;
        if (company.ReadSociete() < 0 ||
            !company.GetNextNumPiece(nullptr, kCommandeFournisseur, &number, true))
            return false;
    }
    m_order.InitBuffer();
    tx::rec::Piece header = m_order.Rec();
    header.SetTypePiece(kCommandeFournisseur);
    // strnlen stops after four characters, so a prefix that fills its field without a terminator
    // does not run into the bytes behind it.
    header.SetPrefixe(std::string(number.prefixe, strnlen(number.prefixe, 4)).c_str());
    header.SetNumero(number.numero);
    header.SetDatePiece(m_date);
    header.SetCodeTiers(supplier);
    m_order.SetFourn(suppliers.GetBuffer());
    m_order.CompleteTauxTVATPF();
    // The delay the supplier gives for its items, else its own.
    CArtFourn links;
    links.SetRangeArticleFourn(firstItem, supplier);
    if (links.GetFirst() >= 0 && links.Rec().DelaiLivraison() != 0) {
        EDate delivery = m_date;
        delivery.Add(links.Rec().DelaiLivraison(), 0, 0);
        header.SetDateSeconde(delivery);
    }
    m_linesWritten = 0;
    // The key, date and supplier must be settled by now, because AddSupplierOrderLine copies them
    // from m_order into each line.
    if (m_order.Insert() < 0)
        return false;
    m_order.SetKeyRangeLignes(false);
    return true;
}

bool SupplierOrdersFromOrders::AddSupplierOrderLine(const WorkRecord& record) {
    CLigne& lines = *m_order.Lignes();
    lines.InitBuffer();
    tx::rec::Ligne line = lines.Rec();
    // Both records begin with the document key, so copying these bytes attaches the line to the
    // order being built.
    std::memcpy(line.Data(), m_order.GetBuffer(), sizeof(sPieceKey));
    line.SetNumLigne(++m_linesWritten);
    line.SetOrdre(CLigne::kOrdreMax);
    line.SetDateLigne(m_order.Rec().DatePiece());
    line.SetCodeTiers(m_order.Rec().CodeTiers());
    if (IsComment(record.code)) {
        line.SetTypeLigne(CLigne::kTexte);
        line.SetDesignation(record.designation.c_str());
        lines.SetDescription(record.note);
        return lines.Insert() >= 0;
    }
    CArticle items;
    if (items.GetEqualCode(record.code) < 0)
        return false;
    line.SetTypeLigne(CLigne::kArticle);
    // Prices, supplier reference, units, VAT and delivery date from the item and its supplier.
    lines.InitFromArticle(items, m_order.GetBuffer());
    // These texts have to come after InitFromArticle, as they replace the item's own. An empty
    // note replaces nothing.
    if (m_options.lineTexts) {
        line.SetDesignation(record.designation.c_str());
        if (!record.note.empty())
            lines.SetDescription(record.note);
    }
    // The quantities and the unit factor must be in the line before the price and line
    // calculations that follow.
    line.SetQuantite(record.quantity);
    line.SetQuantiteBase(record.secondary);
    line.SetConditionnement(float(record.unitFactor));
    line.SetFormuleQuantite(record.variant.c_str());
    lines.CalcPrixRemise(items);
    lines.CalcLigne(false);
    return lines.Insert() >= 0;
}

int32_t SupplierOrdersFromOrders::EndSupplierOrder() {
    // An order without lines gives -1, which makes WriteSupplierOrders abandon it and stop.
    return m_linesWritten > 0 ? m_order.CalcAndWrite(false, true, nullptr, 0) : -1;
}

} // namespace tx::doclists
