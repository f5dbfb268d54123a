// The application's payments commands ("&Ecart de règlements..."): the payments windows install
// their implementation at start-up. Until they have, the commands say that they wait for it.
#pragma once

namespace tx::shell {

class PaymentCommands {
public:
    virtual ~PaymentCommands() = default;
    // Runs command `id`; false when the payments do not handle it.
    virtual bool Run(unsigned id) = 0;
};

} // namespace tx::shell
