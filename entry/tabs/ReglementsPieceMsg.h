// The handler of the payments tab's grid. A payment inserted takes the document's key, party,
// side and currency, today's date, and is numbered after the document's last payment (before a
// line: that line's number, ordered before it). A payment remitted to the bank, transferred to
// the accounting or a deposit already invoiced is neither typed nor deleted. A changed cell
// moves the amounts across the rate (the date or the currency take the day's rate), a direct
// debit brings the customer's mandate, a deposit's VAT code its rate, and a foreign currency on
// a document outside the national VAT regime clears the deposit. A line is written only with a
// known method ("Mode de règlement incorrect..."), an amount, a known currency ("Code devise
// incorrect !") and a rate ("Le cours de la devise %s n'a pas été renseigné..."). Each line
// written or deleted moves the document's payments and deposits, and its due dates are rebuilt
// from the payments and completed for the rest.
#pragma once

#include "entry/tabs/GrilleTabMsg.h"

#include <cstdint>

class CFactureDoc;
class CReglementsTabView;

class CReglementsPieceMsg : public GrilleTabMsg<CReglementsTabView> {
public:
    // The dictionary variables of the payments' columns.
    enum : uint32_t {
        kColMode = 50503,
        kColDate = 50505,
        kColMontant = 50509,
        kColDevise = 50522,
        kColMontantDevise = 50510,
        kColMandatRum = 28718,
        kColMandatDate = 28719,
        kColAcompte = 50525,
        kColCodeTVAAcompte = 50529,
        kColPrefixeAcompte = 50526,
        kColNumeroAcompte = 50527,
    };
    // The context menu of the grid.
    static constexpr UINT kMenu = 4472;

    explicit CReglementsPieceMsg(CReglementsTabView& vue) : GrilleTabMsg(vue) {}

    // Whether the payment in the buffer may still be changed or deleted.
    static bool IsReglementModifiable(const unsigned char* paiement);

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    bool BeforeDeleteLine() override;
    void AfterDeleteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    bool GetDropDownList(uint32_t column, ChoiceList& list) override;

private:
    // Refuses the line with string `message` (its %s the payment's currency).
    bool Refuse(uint32_t message);
};
