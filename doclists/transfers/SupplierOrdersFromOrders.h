// Supplier orders generated from customer orders: the items to order of each customer order
// (the components of a kit line rather than the kit) are gathered per item and supplier (the
// item's main supplier, else its first one), then one supplier order is written per supplier.
// Grouped, the work spans every selected customer order and is written once at the end.
#pragma once

#include "documents/CPiece.h"
#include "platform/engine/EDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tx::doclists {

struct SupplierOrderOptions {
    bool group = false;        // one work for all the customer orders, written at the end
    bool totalQuantity = true; // the ordered quantity, else the quantity still to deliver
    bool comments = false;     // comment lines repeated in the order of every supplier
    bool lineTexts = false;    // the order line's designation and note, else the item's
};

class SupplierOrdersFromOrders {
public:
    // `date`: the date of the supplier orders written; `firstNumber`, when given, the number
    // the user chose for the first one (the others take their counter's next numbers).
    SupplierOrdersFromOrders(const SupplierOrderOptions& options, const EDate& date,
                             const sNumeroPiece* firstNumber = nullptr);
    ~SupplierOrdersFromOrders();

    // Gathers the items of the customer order in `order`'s buffer; not grouped, writes them.
    void CollectSupplierOrderLines(CPiece& order);
    // One supplier order per supplier of the work, which is then emptied.
    void WriteSupplierOrders();

    // The positions of the supplier orders written.
    const std::vector<int32_t>& Generated() const { return m_generated; }
    // Some item to order had no supplier at all: it was left out.
    bool MissingSupplier() const { return m_missingSupplier; }

private:
    // One record of the work: an item (or a comment) to order from one supplier.
    struct WorkRecord {
        std::string code; // the item code, or the comment marker and its counter
        std::string supplier;
        double unitFactor = 0;
        double secondary = 0;
        double quantity = 0;
        std::string variant;
        std::string designation;
        std::string note;
    };
    // What one order line (or kit component) asks for: its ordered quantity, and what remains
    // to deliver of it.
    struct ItemToOrder : WorkRecord {
        double remaining = 0;
    };

    void CollectComments(CPiece& order);
    void CollectItems(CPiece& order);
    // The items the line stands for: itself, or a kit's components; each to be ordered.
    std::vector<ItemToOrder> ItemsOfLine(CPiece& order);
    void AddItemToOrderWork(const ItemToOrder& item);
    bool BeginSupplierOrder(const std::string& supplier, const std::string& firstItem);
    bool AddSupplierOrderLine(const WorkRecord& record);
    // The order built, with its lines, computed and written: its position, or -1.
    int32_t EndSupplierOrder();

    SupplierOrderOptions m_options;
    EDate m_date;
    std::vector<WorkRecord> m_work;
    int m_comments = 0; // the counter of the comments' keys
    bool m_missingSupplier = false;
    std::vector<int32_t> m_generated;
    CPiece m_order; // the supplier order being built
    int m_linesWritten = 0;
    std::optional<sNumeroPiece> m_firstNumber;
};

} // namespace tx::doclists
