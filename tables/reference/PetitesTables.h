// Reference tables that only open their file (storage locations also check their use before
// they go): units, storage locations, activity codes, the
// customs nomenclature and the transport modes and transaction natures of the goods declaration,
// the electrical-equipment eco-tax scales (read with their blobs).
// Each is its own class so that the table factory gives every one of them by its number; what
// reads them works on their records directly.
#pragma once

#include "dossier/GDataTable.h"

class CUnite : public GDataTable {
public:
    CUnite();
};

class CLocalisation : public GDataTable {
public:
    CLocalisation();

    // A location that an item carries stays: the user is told the first such item when
    // `parent` is given and `show` set.
    bool IsSupprimable(CWnd* parent, bool show);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }
};

class CNAF : public GDataTable {
public:
    CNAF();
};

class CCNC8 : public GDataTable {
public:
    CCNC8();
};

class CDEEE : public GDataTable {
public:
    // Reads the scale's blobs with every record.
    CDEEE();
};

// The goods declaration's own lists, read with the engine's rules alone.
class CModeTransport : public EDataTable {
public:
    CModeTransport();
};

class CNatTrans : public EDataTable {
public:
    CNatTrans();
};
