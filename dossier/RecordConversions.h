// The conversions a record of an older dossier goes through when the upgrade rewrites it in the
// program's layout: each applies below (or at most at) the dossier version it was made for, in
// the order of the versions, so that a dossier several versions behind passes through every one
// it is below and the conversions chain up. Offsets are those of the record as stored.
#pragma once

#include "core/Chaine.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

class EDataTable;
class EFieldSet;
class ESchema;

namespace tx::dossier {

class RecordConversions {
public:
    // `version` is the one the dossier had before the upgrade; side tables are read through
    // `schema` in the program's layout (the upgrade rewrites them first).
    RecordConversions(uint32_t version, ESchema& schema);
    ~RecordConversions();

    // Converts `record` of table `table`, just cast from the old record whose fields `old`
    // reads by name.
    void Convert(uint32_t table, unsigned char* record, const EFieldSet& old);

private:
    bool Below(uint32_t threshold) const { return m_version < threshold; }
    bool AtMost(uint32_t value) const { return m_version <= value; }
    // The document kinds of the first versions in the numbers of today.
    void RenumberFirstKinds(unsigned char* record) const;
    void ConvertDocument(uint32_t table, unsigned char* record, const EFieldSet& old);
    void ConvertLine(uint32_t table, unsigned char* record, const EFieldSet& old);
    // Texts moved from one place of the old record (second) to another of the new (first).
    using MovedTexts = std::array<std::pair<uint32_t, uint32_t>, 4>;
    // The ten pairs of 16-byte texts from `first`, 32 bytes apart, all take the old record's
    // single pair at `first`; then four more texts are moved.
    void SpreadOldTextPair(unsigned char* record, const EFieldSet& old, uint32_t first,
                           const MovedTexts& moved);
    // Whether the old item or family could be invoiced (1) or not (0).
    int16_t Invoiceable(const EFieldSet& old) const;
    void ConvertItem(unsigned char* record, const EFieldSet& old);
    void ConvertFamily(unsigned char* record, const EFieldSet& old);
    void ConvertCustomer(unsigned char* record, const EFieldSet& old);
    void ConvertSupplier(unsigned char* record, const EFieldSet& old);
    void ConvertCompany(unsigned char* record, const EFieldSet& old);
    void ConvertDueDate(unsigned char* record);
    void ConvertPayment(unsigned char* record, const EFieldSet& old);
    void ConvertOther(uint32_t table, unsigned char* record, const EFieldSet& old);
    // Kit components numbered within their kit, in the order they are handed over.
    void NumberComponent(unsigned char* record, const EFieldSet& old);
    // The side table `table` in the program's layout, opened on first need; nullptr when it
    // cannot be opened.
    EDataTable* Side(uint32_t table);
    // The contacts table, emptied the first time it is asked for, so that only the contacts
    // rebuilt from their owners remain; nullptr when it cannot be opened.
    EDataTable* EmptiedContacts();
    // The contacts a customer (kind 0) or supplier (kind 2) record of the old layout carried.
    void InsertContacts(uint8_t kind, const EFieldSet& old);
    // The billing and delivery addresses a customer or supplier record carried, linked to its
    // principal contact.
    void InsertAddresses(uint8_t kind, const unsigned char* record);
    // The note an old document carried, as the document's text (RTF) of its own.
    void InsertDocumentNote(const unsigned char* record, const EFieldSet& old);
    // The item's web description, as an item description of its own.
    void InsertWebDescription(const unsigned char* record, const EFieldSet& old);
    // The periodic-invoicing settings an old customer (kind 0) or customer family (kind 1)
    // record carried, as settings of their own, when it was invoiced periodically.
    void InsertPeriodicSettings(uint8_t kind, const EFieldSet& old);
    // A periodic invoice filled from its old fields and its customer's settings.
    void ConvertPeriodicInvoice(unsigned char* record, const EFieldSet& old);
    // The main warehouse, made when missing, with the last inventory of the documents.
    void EnsureMainWarehouse();
    // The item a loyalty scheme offered, as an offered item of its own.
    void InsertOfferedItem(const unsigned char* record, const EFieldSet& old);

    uint32_t m_version;
    ESchema& m_schema;
    std::map<std::string, int32_t> m_componentCounts;
    std::map<uint32_t, std::unique_ptr<EDataTable>> m_sides;
    bool m_contactsReady = false;
    bool m_addressesEmptied = false;
};

} // namespace tx::dossier
