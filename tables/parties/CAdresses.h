// Further addresses of customers and suppliers, numbered per party from 1 (one byte: at most
// 255). The default address of each kind mirrors the matching block of the party's record both
// ways; contacts point to addresses by number. CAdressesTemp is the work copy a card edits: it
// stamps nothing and propagates nothing, and consults the work copy of the contacts.
#pragma once

#include "dictionary/rec/Adresses.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CWnd;

class CAdresses : public GDataTable {
public:
    CAdresses();

    tx::rec::Adresses Rec() const { return tx::rec::Adresses(GetBuffer()); }

    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    bool DeleteOne(int32_t pos = -1) override;
    void CalcExtensions() override;

    // Whether writes of a default address reach the party's record.
    void SetPropagation(bool on) { m_propagation = on; }

    bool IsSupprimable(CWnd* parent, bool warnDefault, bool confirm);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override {
        return IsSupprimable(parent, true, false);
    }
    // Gives the record the party's next address number; false when no number is left.
    bool NumeroteAdresse();
    void PropageTiers();

    // A default address made from a party record's billing or delivery block.
    int32_t CreeAdresseDefaut(const unsigned char* party, uint8_t kind, bool billing);
    // The number of the party's default address of that kind, created when missing; 0 when
    // the party's block is empty.
    uint8_t AssureDefaut(const unsigned char* party, uint8_t kind, bool billing);
    uint8_t AssureDefautClient1(const unsigned char* client);
    uint8_t AssureDefautClient0(const unsigned char* client);
    uint8_t AssureDefautFourn1(const unsigned char* fourn);
    uint8_t AssureDefautFourn0(const unsigned char* fourn);

    // Ranges: every address of a party (key 0), those of one kind (key 0).
    void SetRangeTiers(std::string_view code, uint8_t kind);
    void SetRangeClient(std::string_view code);
    void SetRangeFourn(std::string_view code);
    void SetRangeType(std::string_view code, uint8_t kind, uint8_t addressKind);
    // The default address of a kind (key 1): position or -1.
    int32_t GetFirstDefaut(std::string_view code, uint8_t kind, uint8_t addressKind);
    int32_t GetDefautClient1(std::string_view code);
    int32_t GetDefautClient0(std::string_view code);
    int32_t GetDefautFourn1(std::string_view code);
    int32_t GetDefautFourn0(std::string_view code);
    // The address with a number (key 2): position or -1.
    int32_t GetFirstNumero(std::string_view code, uint8_t number, uint8_t kind);
    // A contact's billing or delivery address.
    int32_t GetFirstFromRecord(const unsigned char* contact);
    int32_t GetFirstFromRecordLiv(const unsigned char* contact);
    // The first address of a kind whose whole text equals `text`: position or -1.
    int32_t FindNom(std::string_view code, uint8_t kind, std::string_view text,
                    uint8_t addressKind);

protected:
    CAdresses(const char* fileName, int placement, int openMode, bool flag);

    bool m_temporary = false;

private:
    // Runs `write`, and once more with a new number when the number was taken.
    int32_t WriteNumbered(int32_t (CAdresses::*write)(int32_t), int32_t pos);
    int32_t EngineInsert(int32_t);
    int32_t EngineUpdate(int32_t pos);
    bool IsDefault() const;
    uint32_t PartyBlock() const;
    void ClearContactsNumber(uint8_t kind, std::string_view code, uint8_t number);

    bool m_propagation = true;
};

class CAdressesTemp : public CAdresses {
public:
    CAdressesTemp();
};
