// What the payments windows take from the running program: the lock files of the dossier that
// keep two windows (or a window and a run) off the same payments, and the name of the
// dossier's company, which the bank files carry as the remitting party; the dossier's
// exclusive use; whether the accounting is kept inside the program; the user's rights.
#pragma once

#include "core/Chaine.h"
#include "documents/MarkerFile.h"

#include <cstdint>
#include <functional>
#include <memory>

struct sBordereauRemise;

namespace tx::payments {

// Holds the dossier's lock file named by string `stringId`; null when it is held elsewhere.
using LockOpener = std::function<std::unique_ptr<MarkerFile>(uint32_t stringId)>;
void SetLockOpener(LockOpener opener);
std::unique_ptr<MarkerFile> OpenLock(uint32_t stringId);

// The dossier's accounting is kept inside the program (the "Compta Interne" setting): the
// payments grids then offer to ignore and restore lines.
using InternalAccounting = std::function<bool()>;
void SetInternalAccounting(InternalAccounting internal);
bool IsInternalAccounting();

// Whether the current user holds right `right` (everyone does until the program says).
using PaymentRightCheck = std::function<bool(int right)>;
void SetPaymentRightCheck(PaymentRightCheck check);
bool HasPaymentRight(int right);

// The prints of a remittance window: its slip (the bank slip of the customers' side, the
// disbursement sheet of the suppliers'), which with `validation` records the remittance on the
// payments it prints, and the cheque letters of its payments, which record nothing. False when
// the print's dialog was cancelled (or nothing can print).
enum class RemittancePrint { Slip, ChequeLetters };
using RemittancePrinter =
    std::function<bool(RemittancePrint print, const sBordereauRemise& bordereau)>;
void SetRemittancePrinter(RemittancePrinter printer);
bool PrintRemittance(RemittancePrint print, const sBordereauRemise& bordereau);

// The prints of one third party that its payments window offers: its payments, its due-date
// schedule; `side` 0 customer, 2 supplier, `party` its record position. False when the print's
// dialog was cancelled (or nothing can print).
enum class PartyPrint { Payments, Schedule };
using PartyPrinter = std::function<bool(PartyPrint print, uint8_t side, int32_t party)>;
void SetPartyPrinter(PartyPrinter printer);
bool PrintForParty(PartyPrint print, uint8_t side, int32_t party);

// Takes the dossier for this workstation alone (`on`; false when another one works in it), or
// gives it back. Granted until the program says otherwise.
using DossierExclusive = std::function<bool(bool on)>;
void SetDossierExclusiveUse(DossierExclusive exclusive);
bool SetDossierExclusive(bool on);

using CompanyName = std::function<Chaine()>;
void SetCompanyName(CompanyName name);
Chaine GetCompanyName();

} // namespace tx::payments
