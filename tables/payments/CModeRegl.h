// Payment methods: one record per way of paying the firm uses, each of one of eleven fixed
// kinds, with its payment terms in up to ten instalments. Documents, parties and payments name
// a method by its code.
#pragma once

#include "dictionary/rec/ModeRegl.h"
#include "dossier/GDataTable.h"
#include "tables/base/ChoiceList.h"

class CWnd;

class CModeRegl : public GDataTable {
public:
    // Kinds of payment method; 10 is the write-off of small differences.
    enum : uint8_t {
        kCheque = 0,
        kLettreDeChange = 1,
        kPrelevement = 2,
        kCarteBancaire = 3,
        kEspeces = 4,
        kLettreAuPorteur = 5,
        kLettreDeCredit = 6,
        kContreRemboursement = 7,
        kVirement = 8,
        kBilletAOrdre = 9,
        kEcart = 10
    };

    CModeRegl();

    tx::rec::ModeRegl Rec() const { return tx::rec::ModeRegl(GetBuffer()); }

    // A new method takes the company's default accounts and journals.
    void InitBuffer() override;
    // The labels of the kind and of each instalment's term type.
    void CalcExtensions() override;
    // With the write-off switch on and no filter attached, only write-off methods pass.
    bool IsInFilter() override;
    void SetFiltreEcarts(bool on) { m_ecartsSeuls = on; }

    // The import fills the buffer as every table's does, then the kind mnemonic delivered in
    // the first account field sets the kind, that field is cleared, and the due-date flag
    // follows the first instalment's days; the base's result.
    bool OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) override;

    // The label of a kind; empty above the last kind.
    static Chaine GetLibelleType(int kind);
    // The label of an instalment's term type; any unknown type is "Net".
    static Chaine GetLibelleTerme(int type);
    static int GetFirstType() { return kCheque; }
    static int GetLastType() { return kEcart; }
    static void FillComboModes(ChoiceList& list, bool avecEcart, bool avecBillet, bool,
                               bool avecEspeces);
    static void FillComboTermes(ChoiceList& list);
    // The dossier's methods by their codes, in key order, as a grid's cell offers them.
    static void FillComboCodes(ChoiceList& list);

    // True when no customer or supplier payment uses the current method (till payments do not
    // count); otherwise false, after saying why when `show` is set and a parent is given.
    bool CanDelete(CWnd* parent, bool show);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return CanDelete(parent, true); }

    static constexpr int kTable = tx::rec::ModeRegl::kTable;

private:
    bool m_ecartsSeuls = false;
};
