// The letters on the application: "&Courriers et lettres types" > "&Clients..." and
// "&Fournisseurs..." open the letter print dialog; a document's e-mail asks for its recipient,
// subject and files, and its PDF is mailed once printed. Installed at start-up.
#pragma once

namespace tx::shell {

void InstallLetters();

} // namespace tx::shell
