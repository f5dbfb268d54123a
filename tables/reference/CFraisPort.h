// Shipping costs: how a document's shipping amount is computed (mode, brackets, VAT) and the
// accounts it is posted to. A new record takes the company's default accounts.
#pragma once

#include "dictionary/rec/FraisPort.h"
#include "dossier/GDataTable.h"
#include "tables/company/PiecesUtilisatrices.h"

class CFraisPort : public GDataTable {
public:
    CFraisPort();

    tx::rec::FraisPort Rec() const { return tx::rec::FraisPort(GetBuffer()); }

    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    void InitBuffer() override;
    // The mode's label and the VAT rate of the record's VAT code.
    void CalcExtensions() override;
    // True when no sales or purchase document uses the shipping-cost code.
    bool IsSupprimable(CWnd* parent, bool showMessage, IPiecesUtilisatrices& pieces);
    // Asks the dossier's documents.
    bool CanDeleteRecord(CWnd* parent, Chaine* reason) override;

    static constexpr int kTable = tx::rec::FraisPort::kTable;
};
