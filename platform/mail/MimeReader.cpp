/*
 * Turns the bytes of a received message into a ReceivedMail with GMime. ReadMime parses them,
 * copies the headers, then has GMime walk the parts, with ReadPart receiving the mail and the
 * folder through a PartsWalk. Texts are copied into strings along the way, because GMime's own
 * belong to objects released when ReadMime returns.
 */
#include "platform/mail/MimeReader.h"

#include "platform/mail/GMimeSupport.h"

#include <filesystem>
#include <fstream>

namespace tx::mail {

namespace {

// GMime gives null for a header or name that is absent, and a std::string must not be built from
// null.
std::string Text(const char* text) {
    return text != nullptr ? text : "";
}

// A null list gives no addresses. Entries that are not single mailboxes, such as named groups, are
// skipped.
std::vector<MailAddress> Mailboxes(InternetAddressList* list) {
    std::vector<MailAddress> addresses;
    const int count = list != nullptr ? internet_address_list_length(list) : 0;
    for (int i = 0; i < count; ++i) {
        InternetAddress* address = internet_address_list_get_address(list, i);
        if (INTERNET_ADDRESS_IS_MAILBOX(address))
            addresses.push_back(
                {Text(internet_address_mailbox_get_addr(INTERNET_ADDRESS_MAILBOX(address))),
                 Text(internet_address_get_name(address))});
    }
    return addresses;
}

// The file name a message gives, reduced to a bare name that cannot leave the folder.
std::string SafeFileName(const char* given, size_t index) {
    // Only the last path component is kept: "../../notes.txt" becomes "notes.txt". A name like
    // "docs/" leaves nothing, and for index 0 is replaced by "piece-jointe-1".
    std::string name = std::filesystem::path(Text(given)).filename().string();
    if (name.empty() || name == "." || name == "..")
        name = "piece-jointe-" + std::to_string(index + 1);
    return name;
}

// Writing the wrapper to a stream undoes the transfer encoding, such as base64. The byte array
// belongs to the stream, so it is copied into the result before the stream is released. The
// content belongs to the part and is not released here.
std::string DecodedContent(GMimePart* part) {
    GMimeDataWrapper* content = g_mime_part_get_content(part);
    if (content == nullptr)
        return {};
    GObjectRef stream(g_mime_stream_mem_new());
    g_mime_data_wrapper_write_to_stream(content, stream.object);
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.object));
    return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

struct PartsWalk {
    ReceivedMail& mail;
    const std::string& folder;
};

// Each leaf part: the first unnamed text is the message's text, a named part an attached file.
void ReadPart(GMimeObject*, GMimeObject* object, gpointer data) {
    // The walk also visits containers such as multiparts, which have no content of their own to
    // keep; their children get calls of their own.
    if (!GMIME_IS_PART(object))
        return;
    auto& walk = *static_cast<PartsWalk*>(data);
    GMimePart* part = GMIME_PART(object);
    const char* fileName = g_mime_part_get_filename(part);
    if (fileName == nullptr) {
        // The test is on the text, not on a flag, so an empty first text part lets the next
        // unnamed one be taken.
        if (walk.mail.body.empty() && GMIME_IS_TEXT_PART(object))
            walk.mail.body = DecodedContent(part);
        return;
    }
    ReceivedFile file;
    // The count of files kept so far serves as the number: two attachments both called "a.txt" are
    // written as "0-a.txt" and "1-a.txt".
    const size_t index = walk.mail.attachments.size();
    file.name = SafeFileName(fileName, index);
    // Numbered so that two files of one name both stay.
    file.path =
        (std::filesystem::path(walk.folder) / (std::to_string(index) + "-" + file.name)).string();
    std::ofstream(file.path, std::ios::binary) << DecodedContent(part);
    walk.mail.attachments.push_back(std::move(file));
}

} // namespace

// `mail` is not cleared here: attachments are appended and the body is set only while empty, so it
// must come in fresh, as ImapMailbox::Read provides it.
bool ReadMime(const std::string& raw, ReceivedMail& mail, const std::string& folder) {
    StartGMime();
    GObjectRef stream(g_mime_stream_mem_new_with_buffer(raw.data(), raw.size()));
    GObjectRef parser(g_mime_parser_new_with_stream(stream.object));
    GObjectRef message(g_mime_parser_construct_message(parser.object, nullptr));
    if (message.object == nullptr)
        return false;
    // When several senders are given only the first is kept; with none, `mail.from` stays as it
    // came in.
    const std::vector<MailAddress> from = Mailboxes(g_mime_message_get_from(message.object));
    if (!from.empty())
        mail.from = from.front();
    mail.to = Mailboxes(g_mime_message_get_to(message.object));
    mail.subject = Text(g_mime_message_get_subject(message.object));
    if (GDateTime* date = g_mime_message_get_date(message.object))
        mail.date = std::time_t(g_date_time_to_unix(date));

    std::error_code error;
    std::filesystem::create_directories(folder, error);
    PartsWalk walk{mail, folder};
    g_mime_message_foreach(message.object, ReadPart, &walk);
    return true;
}

} // namespace tx::mail
