// The recipients of calls and text messages, as the shell's phone menu names them.
#pragma once

#include "tables/parties/SmsRecipient.h"

namespace tx::shell {
using tx::parties::ContactBlock;
using tx::parties::ContactDisplayName;
using tx::parties::SmsRecipient;
using tx::parties::ThirdParty;
} // namespace tx::shell
