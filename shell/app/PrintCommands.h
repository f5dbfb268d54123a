// The commands of the print engine (printer setup, stopping the prints, the model designer,
// the print of documents of the "PrintFact" verb): the prints install their implementation at
// start-up. Until they have, the commands say that they wait for it.
#pragma once

namespace tx::shell {

class PrintCommands {
public:
    virtual ~PrintCommands() = default;
    // Runs command `id`; false when the prints do not handle it.
    virtual bool Run(unsigned id) = 0;
};

} // namespace tx::shell
