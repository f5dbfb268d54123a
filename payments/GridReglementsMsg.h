// The handlers of the payments windows' grid: which cells of a line may be typed (nothing on a
// remitted line; only the date, the method and, unless pointed, the currency on a pointed or
// transferred one; a customer's mandate only under a direct debit), the identity of a line
// inserted between two others, the amounts and rate that follow a changed cell, the lookups of
// the method and currency cells, the refusal of a line without amount or known method, and,
// once a line is written, the window's totals and the offer to point it at a due date of its
// amount. A double click opens the line's assignment; a right click the window's menu; the
// Delete key deletes a written line as "Supprimer" does and nothing else.
#pragma once

#include "windows/controls/EGridMsg.h"

#include <cstdint>

class CPaiement;
class CReglementsView;

class CGridReglementsMsg : public EGridMsg {
public:
    // The dictionary variables of the payment lines' columns.
    enum : uint32_t {
        kNumero = 50501,
        kMode = 50503,
        kLettrage = 50504,
        kDate = 50505,
        kMontant = 50509,
        kMontantDevise = 50510,
        kNumeroRemise = 50513,
        kPrefixeRemise = 50512,
        kDevise = 50522,
        // The rate: units of the payment currency for one of the documents currency.
        kTaux = 50523,
        kRemisEnBanque = 50516,
        kAcompte = 50525,
        kPrefixeAcompte = 50526,
        kNumeroAcompte = 50527,
        kTexte = 71511,
        kMandatRum = 28718,
        kMandatDate = 28719,
        kMandatSequence = 50532,
    };

    explicit CGridReglementsMsg(CReglementsView& vue) : m_vue(vue) {}

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void WriteLineFailed() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnCancel(int row) override;
    bool GetDropDownList(uint32_t column, ChoiceList& list) override;
    void OnDblClick(int row) override;
    void OnMenu(int zone, CPoint point) override;
    bool OnKeyDown(UINT key) override;

protected:
    CPaiement& Lignes();
    // The line's payment currency was changed: a currency the euro replaced is told.
    void AvertitDeviseRemplacee();

    CReglementsView& m_vue;
};

// The customer's lines carry a direct debit's mandate.
class CGridReglementsClientMsg : public CGridReglementsMsg {
public:
    using CGridReglementsMsg::CGridReglementsMsg;
    bool IsEditCol(uint32_t column) override;
};

using CGridReglementsFournMsg = CGridReglementsMsg;
