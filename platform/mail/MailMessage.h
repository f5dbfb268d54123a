// One outgoing e-mail: who sends it, to whom, its subject, its plain text and the files it
// carries. Texts are UTF-8 here: the callers convert their Windows-1252 texts at this edge.
#pragma once

#include <string>
#include <vector>

namespace tx::mail {

struct MailAddress {
    std::string address;
    std::string name;
};

struct MailMessage {
    MailAddress from;
    std::vector<MailAddress> to;
    std::string subject;
    std::string body;
    // Full paths of the files attached, in this order.
    std::vector<std::string> attachments;
};

// True for an address a server can take as it stands: one "@" with text on both sides, no
// blank, no control character and none of the characters that end an address in a header or
// an SMTP command.
bool IsValidAddress(const std::string& address);

} // namespace tx::mail
