// The download of the orders placed on the web shop: each order read through the platform's
// library becomes a sales document of the dossier, its customer matched or created (the user
// may be asked which customer it is), the items, shipping-cost records and payment methods it
// names created when the dossier lacks them, then a summary. An order downloaded before is
// skipped; every other refusal ends the run, leaving the documents already saved in place.
// For a partner the orders come from the partner's file and a duplicate is refused too.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>
#include <vector>

class COxaImportPieces {
public:
    // What a run created.
    struct Counts {
        int items = 0, customers = 0, paymentMethods = 0, shippingCosts = 0;
        int quotes = 0, orders = 0, invoices = 0;
        bool Any() const {
            return items || customers || paymentMethods || shippingCosts || quotes || orders ||
                   invoices;
        }
    };
    // The positions of the documents created: quotes, orders, invoices.
    struct Created {
        std::vector<int32_t> quotes, orders, invoices;
    };

    // The shop's address, the company's default warehouse, today as the period, mode 0.
    COxaImportPieces();
    virtual ~COxaImportPieces();

    virtual bool OnProgress(int step, uint32_t done, uint32_t total);
    // A refusal or a failure, `message` its whole text (message `messageId` filled once).
    virtual void OnError(uint32_t messageId, const Chaine& message);
    // Which customer the order belongs to: IDOK with `code` (12 bytes) holding it, else
    // IDCANCEL for a new customer.
    virtual int ChooseCustomer(const uint8_t* order, const uint8_t* buyer, char* code);
    virtual void OnEnd(const Counts& counts, const Created& created);
    // Whether the order's addresses that a customer lacks are added to it (`question` says
    // so); no by default, with nobody to ask.
    virtual bool ConfirmNewAddresses(const Chaine& question);

    // The download from the shop (no source) or from a file of orders; false after a refusal.
    bool Import(const char* source = nullptr);

    uint8_t LinesFromItems = 0;
    // Partner mode: a document's empty address blocks keep those of its customer (else they
    // stay as empty as the order's).
    uint8_t CompleteAddresses = 0;
    sDate PeriodFrom, PeriodTo;
    uint32_t LockId = 0;
    int32_t DateFilter = 0;
    Chaine ShopAddress;
    Chaine Warehouse;
    uint16_t Mode = 0;
    Chaine LastMessage;
    bool ShowSummary = true; // false when the command line runs the download
    // The orders come from a partner's file (with Mode kServerMode).
    bool Partner = false;
    // Partner mode: put into the documents' reference texts after the kind's wording (" (name)"),
    // or, beginning with "##", the text that replaces that wording.
    Chaine PartnerPrefix;

    static constexpr uint32_t kOrderImportLock = 4168;
    static constexpr uint16_t kDeviceModeMobile = 512, kDeviceModeCradle = 1024,
                              kServerMode = 0xFFFF;

    bool IsDeviceMode() const { return Mode == kDeviceModeMobile || Mode == kDeviceModeCradle; }

protected:
    // Message `messageId`, whose one %s is `detail`, told through OnError.
    void Tell(uint32_t messageId, const Chaine& detail = Chaine());

private:
    class Run;
    friend class Run;
};
