// The e-mail of a customer-relations action: written to the action's contact, with the
// action's subject and its text, and sent through the user's mail server.
#pragma once

#include "platform/mail/MailMessage.h"
#include "tables/parties/CHistAction.h"

class CWnd;

// Whether the action names a contact with an e-mail address.
bool ActionAdresseMail(const tx::rec::HistAction& action);

// The action's e-mail (the record and text in `actions`' buffer).
tx::mail::MailMessage MailDeLAction(CHistAction& actions);

// Sends the action's e-mail; a failure is told to the user over `parent` with its reason.
bool EnvoieMailDeLAction(CHistAction& actions, CWnd* parent);
