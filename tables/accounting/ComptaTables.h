// The tables that an accounting transfer fills for the accounting program to take over
// (entries, their due dates, payments, analytic lines, third-party addresses), their temporary
// twins that a transfer preview writes and discards, and the settlements a transfer wrote, kept
// under the transfer's identifier so that the transfer can be undone.
#pragma once

#include "dictionary/rec/Postes.h"
#include "dictionary/rec/ReglementsCompta.h"
#include "dictionary/rec/TransAdr.h"
#include "dictionary/rec/TransAna.h"
#include "dictionary/rec/TransEch.h"
#include "dictionary/rec/TransReg.h"
#include "dictionary/rec/Transfert.h"
#include "dossier/GDataTable.h"

class CHistoTransfertsCompta;

// One transfer table of the dossier (placement 1), or any placement given explicitly.
template <int Number> class CTableTransfertCompta : public GDataTable {
public:
    static constexpr int kTable = Number;
    CTableTransfertCompta() : GDataTable(Number, nullptr, 1, 0, false) {}
    CTableTransfertCompta(int table, const char* name, int placement, int openMode, bool flag)
        : GDataTable(table, name, placement, openMode, flag) {}
};

// The temporary twin of a transfer table that a preview writes and discards.
template <class Table> class CTableCreateTemp : public Table {
public:
    CTableCreateTemp() : Table(Table::kTable, nullptr, -2, 0, true) {}
};

using CTransfert = CTableTransfertCompta<tx::rec::Transfert::kTable>;
using CTransEch = CTableTransfertCompta<tx::rec::TransEch::kTable>;
using CTransReg = CTableTransfertCompta<tx::rec::TransReg::kTable>;
using CTransAna = CTableTransfertCompta<tx::rec::TransAna::kTable>;
// Third-party addresses of the transferred entries; no preview twin.
using CTransAdr = CTableTransfertCompta<tx::rec::TransAdr::kTable>;
using CTransfertCreateTemp = CTableCreateTemp<CTransfert>;
using CTransEchCreateTemp = CTableCreateTemp<CTransEch>;
using CTransRegCreateTemp = CTableCreateTemp<CTransReg>;
using CTransAnaCreateTemp = CTableCreateTemp<CTransAna>;

// One settlement entry of a transfer: the settled due date's value, the payment's identifier
// and the amount of their link, in the layout the record keeps them.
#pragma pack(push, 1)
struct sReglementCompta {
    int32_t echeance = 0;
    int32_t paiement = 0;
    double montant = 0;
};
#pragma pack(pop)
static_assert(sizeof(sReglementCompta) == 16, "a settlement entry is a fixed layout");

// The analytic posts of the linked accounting dossier, read by the post lookup edit; opened
// as the accounting side's tables are.
class CPostes : public GDataTable {
public:
    static constexpr int kTable = tx::rec::Postes::kTable;
    CPostes() : GDataTable(kTable, nullptr, 1, 254, false) {}
};

class CReglementsCompta : public GDataTable {
public:
    static constexpr int kTable = tx::rec::ReglementsCompta::kTable;
    CReglementsCompta() : GDataTable(kTable) {}
    // Records the entry under the transfer that `history` stands on; -1 (nothing written)
    // when the history was opened without its cascade.
    int32_t AddReglement(const sReglementCompta& entry, const CHistoTransfertsCompta& history);
};
