// Documents e-mailed one by one, each rendered from a model in its own dialog: the rendered
// file goes to the recipient chosen with the subject and message typed. Cancelling one of
// several documents asks whether to stop sending the others.
#pragma once

#include <cstdint>
#include <vector>

class CWnd;

namespace tx::crm {

void SendPiecesByMail(const std::vector<int32_t>& positions, CWnd* parent);

} // namespace tx::crm
