// The texts of the causes of unavailability that the cards' web pages show and edit are the
// web-shop settings' ones.
#pragma once

namespace tx::shell {

void InstallWebReasonStore();

} // namespace tx::shell
