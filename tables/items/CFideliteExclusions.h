// What a loyalty programme leaves out of its points (promotions, subscriptions, line discounts,
// gift vouchers): one table each, kept in agreement with the programme's flag for that table.
#pragma once

#include "dossier/GDataTable.h"

#include <cstdint>
#include <string_view>

// A reference excluded: a four-character code (not zero-terminated) and a number.
struct ReferenceExclue {
    char code[4] = {};
    int32_t numero = 0;
    ReferenceExclue(std::string_view c, int32_t n);
};

class CFideliteExclusion : public GDataTable {
public:
    // True when the programme (its record) excludes the reference.
    bool Existe(const unsigned char* programme, const ReferenceExclue& reference);
    // Removes the reference from every programme; false when one stays.
    bool SupprimeReference(const ReferenceExclue& reference);
    // Records or removes the exclusion as the programme's flag for this table says; true when
    // the table changed.
    bool AppliqueExclusion(const unsigned char* programme, const ReferenceExclue& reference);
    int32_t GetEqualKey(const void* key, int keyNumber, int length) {
        return GetEqual(keyNumber, key, length);
    }

protected:
    // `flag`: the programme record's byte that says whether this table applies.
    CFideliteExclusion(int table, uint32_t flag) : GDataTable(table), m_flag(flag) {}

private:
    uint32_t m_flag;
};

class CFideliteExclurePromo : public CFideliteExclusion {
public:
    CFideliteExclurePromo();
};
class CFideliteExclureAbt : public CFideliteExclusion {
public:
    CFideliteExclureAbt();
};
class CFideliteExclureRemiseLigne : public CFideliteExclusion {
public:
    CFideliteExclureRemiseLigne();
};
class CFideliteExclureCqCadeau : public CFideliteExclusion {
public:
    CFideliteExclureCqCadeau();
};
