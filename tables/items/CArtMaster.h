// Master items: the generic article of a range, whose variants are items carrying its code. The
// master holds its variants' stock counters together and derives its stock, their values and
// its average cost; deleting, checking, duplicating and coding a master act on its variants.
#pragma once

#include "dictionary/rec/ArtMaster.h"
#include "dossier/GDataTable.h"

#include <string>
#include <string_view>

class CWnd;
class IProgressDlg;

#pragma pack(push, 1)
// What a master-item list hands to the table: inclusive bounds, an empty bound being none.
struct sFiltreMaster {
    char codeDebut[8];
    char codeFin[8];
    char libelleDebut[81];
    char libelleFin[81];
};
#pragma pack(pop)

class CArtMaster : public GDataTable {
public:
    CArtMaster();

    tx::rec::ArtMaster Rec() const { return tx::rec::ArtMaster(GetBuffer()); }

    void InitBuffer() override;
    int32_t Insert() override;
    // Deletes every variant with its satellites, then the master, in one transaction: when one
    // variant cannot be deleted nothing is deleted and the result is false.
    bool DeleteOne(int32_t pos = -1) override;
    void CalcExtensions() override;
    bool IsInFilter() override;

    // The code as a master keeps it: in capitals, padded with '0' to 7 characters.
    static std::string CodeNormalise(std::string_view code);
    void NormaliseCode();
    // Posts one movement of a variant (document kind, quantity, value, added or removed, the
    // variant not in stock, till-receipt amount) and writes the record under its lock.
    bool MajStock(uint8_t kind, double q, double v, bool add, bool nonStocke, double ticket);
    void RazStocks();
    bool IsSupprimable(CWnd* parent, bool signaler);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }
    // Import hook (MastersImport.cpp): the master code must leave room for the range codes.
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;
    // Writes a free code built from the label; false (and the code unchanged) when the counter
    // of that label's prefix is used up.
    bool GenereCode();
    // A new master with copies of the source's variants, in one transaction; -1 on failure.
    // `progress`, when given, names each variant as it is copied.
    int32_t Duplique(std::string_view source, std::string_view code, CWnd* dialog,
                     std::string_view libelle, bool copieLibelle, IProgressDlg* progress = nullptr);

    const sFiltreMaster* Criteres = nullptr;
};
