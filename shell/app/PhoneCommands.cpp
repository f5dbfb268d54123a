// The phone menu of the program's windows: the recipient made from what the window asked for,
// handed to the telephony service the application was given, else to the program's own.
#include "shell/app/PhoneMenu.h"
#include "shell/app/ProgramPhoneService.h"
#include "shell/app/TarlenApp.h"
#include "windows/PhoneMenuRequest.h"

namespace {
tx::shell::PhoneService* thePhoneService = nullptr;
} // namespace

void CTarlenApp::SetPhoneService(tx::shell::PhoneService* service) {
    thePhoneService = service;
}

tx::shell::PhoneService* CTarlenApp::GetPhoneService() {
    static tx::shell::ProgramPhoneService programService;
    return thePhoneService != nullptr ? thePhoneService : &programService;
}

void CTarlenApp::ShowPhoneMenu(const tx::windows::PhoneMenuRequest& request) {
    using namespace tx::shell;
    const ContactBlock contact =
        request.contactBlock ? ContactBlock::Read(request.contactBlock) : ContactBlock{};
    const InfoPays* country = request.country != 0 ? FindPays(request.country) : nullptr;
    const SmsRecipient recipient = SmsRecipient::FromThirdPartyContact(
        contact, ThirdParty{request.partyName}, country, request.number);
    const PhoneButtonAction action(recipient, GetPhoneService());
    if (request.fromButton && request.window)
        action.ShowForButton(*request.window, request.cursor);
    else
        action.ShowForWindow(request.window, request.cursor);
}
