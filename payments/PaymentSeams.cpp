// The lock files of the payments windows, the company's name, the dossier's exclusive use, the
// internal accounting, the user's rights, the remittance windows' and the third parties' prints.
#include "payments/PaymentSeams.h"

namespace tx::payments {

namespace {
// Each hook lives in a function's static, built on first use, so a setter called during another
// file's static initialisation still finds it constructed. The setters replace the hook through
// the reference returned here.
LockOpener& Opener() {
    static LockOpener opener;
    return opener;
}
InternalAccounting& Internal() {
    static InternalAccounting internal;
    return internal;
}
PaymentRightCheck& RightCheck() {
    static PaymentRightCheck check;
    return check;
}
RemittancePrinter& Printer() {
    static RemittancePrinter printer;
    return printer;
}
PartyPrinter& PartyPrints() {
    static PartyPrinter printer;
    return printer;
}
DossierExclusive& Exclusive() {
    static DossierExclusive exclusive;
    return exclusive;
}
CompanyName& Company() {
    static CompanyName name;
    return name;
}
} // namespace

void SetLockOpener(LockOpener opener) {
    Opener() = std::move(opener);
}

std::unique_ptr<MarkerFile> OpenLock(uint32_t stringId) {
    // With no opener set the answer is null, the same as for a lock held elsewhere, so a caller
    // takes it as a refusal.
    return Opener() ? Opener()(stringId) : nullptr;
}

void SetInternalAccounting(InternalAccounting internal) {
    Internal() = std::move(internal);
}

bool IsInternalAccounting() {
    return Internal() && Internal()();
}

void SetPaymentRightCheck(PaymentRightCheck check) {
    RightCheck() = std::move(check);
}

bool HasPaymentRight(int right) {
    // The default is the reverse of IsInternalAccounting's: with no check set, each right is
    // granted.
    return !RightCheck() || RightCheck()(right);
}

void SetRemittancePrinter(RemittancePrinter printer) {
    Printer() = std::move(printer);
}

bool PrintRemittance(RemittancePrint print, const sBordereauRemise& bordereau) {
    // With no printer set this answers false, which callers cannot tell from a cancelled dialog.
    return Printer() && Printer()(print, bordereau);
}

void SetPartyPrinter(PartyPrinter printer) {
    PartyPrints() = std::move(printer);
}

bool PrintForParty(PartyPrint print, uint8_t side, int32_t party) {
    return PartyPrints() && PartyPrints()(print, side, party);
}

void SetDossierExclusiveUse(DossierExclusive exclusive) {
    Exclusive() = std::move(exclusive);
}

bool SetDossierExclusive(bool on) {
    // With no hook set, both taking and giving back succeed.
    return !Exclusive() || Exclusive()(on);
}

void SetCompanyName(CompanyName name) {
    Company() = std::move(name);
}

Chaine GetCompanyName() {
    // An empty text stands for a name not supplied.
    return Company() ? Company()() : Chaine();
}

} // namespace tx::payments
