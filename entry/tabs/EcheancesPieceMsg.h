// The handler of the due-dates tab's grid: a due date inserted takes the document's key, date,
// party and currency, numbered after the line above it or before the line below; a line is
// written only with a known payment method (else "Mode de règlement incorrect...") and an
// amount; each line written or deleted moves the document's due-date total and leaves the due
// dates as typed. A payment method chosen brings its terms, a term typed (days above 365, a day
// of the month above 31 become 1) moves the due date from the document date, and an amount
// typed gives its converted amount (or the other way round) and its share of the total due.
#pragma once

#include "entry/tabs/GrilleTabMsg.h"
#include "tables/reference/CDevises.h"

#include <cstdint>

class CEcheancesTabView;
class CFactureDoc;

class CEcheancesPieceMsg : public GrilleTabMsg<CEcheancesTabView> {
public:
    // The dictionary variables of the due dates' columns.
    enum : uint32_t {
        kColMode = 50609,
        kColDate = 50606,
        kColJours = 50611,
        kColCondition = 50610,
        kColJourDuMois = 50612,
        kColMontant = 50613,
        kColPart = 50631,
        kColMontantConverti = 50614,
    };
    // The context menu of the grid.
    static constexpr UINT kMenu = 4470;

    explicit CEcheancesPieceMsg(CEcheancesTabView& vue) : GrilleTabMsg(vue) {}

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void AfterDeleteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    bool GetDropDownList(uint32_t column, ChoiceList& list) override;

private:
    // The due date in the table's buffer, from the document date by its term.
    void DateDuTerme(CFactureDoc& doc);
    // Units of the dossier's currency for one of the document's.
    double Taux(const CFactureDoc& doc);

    CDevises m_devises;
};
