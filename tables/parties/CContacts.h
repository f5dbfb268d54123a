// Contact persons of customers and suppliers (and of nobody). Each party has at most one first
// and one second principal contact, whose data block the party's record and documents copy.
// CContactsTemp is the work copy a card edits: it keeps the modification stamp it was given.
#pragma once

#include "dictionary/rec/Contacts.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CContacts : public GDataTable {
public:
    CContacts();

    tx::rec::Contacts Rec() const { return tx::rec::Contacts(GetBuffer()); }

    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength) {
        return GetEqual(keyNumber, key, keyLength);
    }
    // Key 6 ranges: the contacts of a party (kind, code).
    void SetRangeTiers(uint8_t kind, std::string_view code);
    void SetRangeClient(std::string_view code);
    void SetRangeFourn(std::string_view code);
    // The given key limited to customer contacts.
    void SetRangeClients(int key);
    // The first (key 8) or second (key 9) principal contact of a party: position or -1.
    int32_t GetFirstPrincipal(int key, uint8_t kind, std::string_view code);
    int32_t GetFirstClientIndex8(std::string_view code);
    int32_t GetFirstClientIndex9(std::string_view code);
    int32_t GetFirstFournIndex8(std::string_view code);
    int32_t GetFirstFournIndex9(std::string_view code);
    // The party's contact named as in the data block `block` (key 6): position or -1.
    int32_t GetEqualNamed(const unsigned char* block, uint8_t kind, std::string_view code);
    // The party's contact whose whole data block (462 bytes) equals `block`; -1 when none.
    int32_t FindContact(const unsigned char* block, uint8_t kind, std::string_view code);
    // An empty display name becomes the name, a space and the first name.
    void SetInterlocuteur();
    // Whether writes keep a single principal contact per party (set by imports).
    void SetCheckPrincipal(bool on) { m_checkPrincipal = on; }

    // Import hooks (ContactsImport.cpp): the duplicate options choose the stored contact an
    // imported one updates; the owner is checked.
    bool InitImporte(ErFieldComposite& fields, EAuxImport& aux) override;
    int32_t OnImporteSeek(ErFieldComposite& record, EAuxImport& aux) override;
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;
    void EndImporte(EAuxImport&) override { SetCheckPrincipal(false); }

protected:
    CContacts(const char* fileName, int placement, int openMode, bool flag);

    bool m_workCopy = false;

private:
    void UniquePrincipal(int32_t pos);
    // Clears the flag of the first principal (key 8 or 9) other than the record at `pos`.
    bool ClearOtherPrincipal(int key, uint8_t kind, std::string_view code, int32_t pos);

    bool m_checkPrincipal = false;
};

class CContactsTemp : public CContacts {
public:
    CContactsTemp();
};
