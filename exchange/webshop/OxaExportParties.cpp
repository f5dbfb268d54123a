// The publication's sales representatives and the customers of the devices and partners.
#include "exchange/webshop/OxaExportConfig.h"

#include "exchange/webshop/OxaExportRun.h"
#include "exchange/webshop/OxaRecords.h"
#include "resources/StringIds.h"

#include <string_view>

namespace {

namespace ids = tx::res::ids;

// A string_view need not end in a zero byte, so the text goes through a std::string before c_str()
// is taken.
Chaine PartyText(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// Whether representative `code` exists and is available on the devices.
bool OnTheDevices(CRepresentant& reps, std::string_view code) {
    // The zeroed buffer holds at most six characters of the code and a final zero; all seven bytes
    // form the key, so "R1" is searched as those two characters and five zeros.
    char key[7] = {};
    code.copy(key, sizeof key - 1);
    // The lookup must succeed before Rec() is read. It also moves the position of `reps`, so a
    // caller must not be walking that same table object.
    return reps.GetEqual(0, key, sizeof key) >= 0 && reps.Rec().DisponiblePDA() != 0;
}

} // namespace

bool COxaExportConfig::SendSalesReps(Run& run) {
    CRepresentant& reps = run.reps;
    // This first GetFirst runs before any range is set: an empty table succeeds without opening a
    // list or touching run.temp.
    if (reps.GetFirst() < 0)
        return true;
    // The kind is emptied first, then filled again one representative at a time as each is
    // accepted, so run.temp describes this run alone.
    if (Incremental())
        run.temp.DeleteKind(CJlEnvoiOxatis::kRepresentant);
    CEOAWSalesReps* list = run.config->BeginSalesReps(0, 0);
    if (list == nullptr) {
        OnError(ids::kOxaErreurAddSalesRep, run.session.GetLastErrorMsg());
        return false;
    }
    // The range has to be in place before the GetFirst of the loop below, which then starts at its
    // first representative.
    if (m_salesRepSelectionKind != 0)
        reps.SetKeyRange(0, m_salesRepSelection.codeFrom, sizeof m_salesRepSelection.codeFrom,
                         m_salesRepSelection.codeTo, sizeof m_salesRepSelection.codeTo);
    int32_t added = 0;
    for (int32_t pos = reps.GetFirst(); pos >= 0; pos = reps.GetNext()) {
        const tx::rec::Representant rec = reps.Rec();
        // A partner takes every representative; the devices only those made available.
        if (!m_partner && (rec.DisponiblePDA() == 0 || rec.HorsFiltre() != 0))
            continue;
        // A false answer from OnRecord stops the publication here, before the record is added or
        // noted as sent.
        if (!OnRecord(kSalesRep, PartyText(rec.CodeRepresentant()), PartyText(rec.Nom()), 0, 0))
            return false;
        std::vector<uint8_t> record = tx::webshop::SalesRepRecord(reps.GetBuffer(), IsDeviceMode());
        if (Failed(run, list->AddSalesRep(record.data()), ids::kOxaErreurAddSalesRep))
            return false;
        // Counted after the add succeeds, so representatives passed over by the filter are in
        // neither m_counts nor the user count given to the configuration.
        ++added;
        if (Incremental())
            run.temp.SetRepresentantSent(reps.GetBuffer());
    }
    m_counts.salesReps = added;
    if (run.config->EndSalesReps(list) != 0) {
        OnError(ids::kOxaErreurAddSalesRep, run.session.GetLastErrorMsg());
        return false;
    }
    run.config->SetUserCount(added);
    return true;
}

bool COxaExportConfig::SendDeviceCustomers(Run& run) {
    if (Incremental())
        run.temp.DeleteKind(CJlEnvoiOxatis::kClient);
    const bool ofOneRep = (m_customerSelectionKind & kCustomersOfSalesRep) != 0;
    CEOAWUsers* list = run.config->BeginUsers(0, 0, ofOneRep ? 0 : 1);
    if (list == nullptr) {
        OnError(ids::kOxaErreurAddUser, run.session.GetLastErrorMsg());
        return false;
    }
    CClient& customers = run.customers;
    // A partner's representative range is a range of the filter; the devices' is their key.
    if ((m_customerSelectionKind & (kCustomerCodes | kCustomerFamilies)) != 0 ||
        (m_partner && m_customerSelectionKind != 0))
        customers.Criteres = &m_customerSelection;
    // The cradle's device holds the customers of its representative; the server's devices
    // those of the representatives of the range, or of every representative on the devices.
    const SalesRepSelection& reps = m_salesRepSelection;
    // True only for the server's devices with a selection. When it is false in that mode, the loop
    // checks each customer's representative instead.
    const bool repRange = m_mode == kDeviceModeMobile && m_salesRepSelectionKind != 0;
    customers.SetCurKey(3);
    // Both bounds are codeFrom, which narrows the walk to a single representative; codeTo plays no
    // part in this case.
    if (ofOneRep && IsDeviceMode() && m_mode == kDeviceModeCradle)
        customers.SetKeyRange(3, reps.codeFrom, sizeof reps.codeFrom, reps.codeFrom,
                              sizeof reps.codeFrom);
    else if (repRange)
        customers.SetKeyRange(3, reps.codeFrom, sizeof reps.codeFrom, reps.codeTo,
                              sizeof reps.codeTo);
    for (int32_t pos = customers.GetFirst(); pos >= 0; pos = customers.GetNext()) {
        const tx::rec::Client rec = customers.Rec();
        // OnTheDevices searches run.reps, a separate table object, so the walk through the
        // customers keeps its place. The test is skipped when a range already chose the
        // representatives.
        if (m_mode == kDeviceModeMobile && !repRange &&
            !OnTheDevices(run.reps, rec.CodeRepresentant()))
            continue;
        if (!OnRecord(kUser, PartyText(rec.sCliCode()), PartyText(rec.sCliRaisonSoc()), 0, 0))
            return false;
        std::vector<uint8_t> record = tx::webshop::DeviceUserRecord(customers.GetBuffer());
        if (Failed(run, list->AddUser(record.data()), ids::kOxaErreurAddUser))
            return false;
        ++m_counts.users;
        if (Incremental())
            run.temp.SetClientSent(customers.GetBuffer());
    }
    // run.customers outlives this method, so the completed walk detaches the filter from it.
    customers.Criteres = nullptr;
    if (run.config->EndUsers(list) != 0) {
        OnError(ids::kOxaErreurAddUser, run.session.GetLastErrorMsg());
        return false;
    }
    return true;
}
