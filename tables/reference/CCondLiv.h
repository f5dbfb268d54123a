// Delivery terms, and the departments of a country with those each representative covers.
#pragma once

#include "dictionary/rec/CondLiv.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/DeptCom.h"
#include "dossier/GDataTable.h"

#include <string>
#include <string_view>

class CCondLiv : public GDataTable {
public:
    CCondLiv();
    tx::rec::CondLiv Rec() const { return tx::rec::CondLiv(GetBuffer()); }
    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
};

class CDepart : public GDataTable {
public:
    CDepart();
    tx::rec::Depart Rec() const { return tx::rec::Depart(GetBuffer()); }

    // A new department is in the dossier's default country.
    void InitBuffer() override;
    // A department code alone (4 bytes or less) is looked up in the buffer's country.
    int32_t GetEqual(int key, const void* value, int length) override;
    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
};

class CDeptCom : public GDataTable {
public:
    CDeptCom();
    CDeptCom(int tableNumber, const char* fileName, int placement, int openMode, bool flag);
    tx::rec::DeptCom Rec() const { return tx::rec::DeptCom(GetBuffer()); }

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    bool SetRangeRepresentant(const Chaine& representant);
    // The representative who covers the department `department` of `country`; empty when
    // nobody does.
    std::string RepresentantOf(int16_t country, std::string_view department);
};

// The work copy edited with a representative's card.
class CDeptComTemp : public CDeptCom {
public:
    CDeptComTemp();
};
