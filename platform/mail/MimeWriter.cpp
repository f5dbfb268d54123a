#include "platform/mail/MimeWriter.h"

#include "platform/mail/GMimeSupport.h"

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <string>

namespace tx::mail {

namespace {

// The type of an attached file by its name, from the desktop's shared MIME database (what
// mail readers and file managers go by). A message or multipart type would have to be sent
// unencoded, so such files, like those of no known kind, go as plain bytes.
std::string MimeTypeOfAttachment(const std::string& path) {
    gboolean uncertain = FALSE;
    char* guessed = g_content_type_guess(path.c_str(), nullptr, 0, &uncertain);
    char* type = g_content_type_get_mime_type(guessed);
    std::string result = type != nullptr ? type : "";
    g_free(type);
    g_free(guessed);
    if (result.find('/') == std::string::npos || result.starts_with("message/") ||
        result.starts_with("multipart/"))
        return "application/octet-stream";
    return result;
}

// The character set of an attached text: the program writes its own texts in Windows-1252,
// other programs mostly in UTF-8 (of which plain ASCII is a part).
const char* CharsetOfText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    return g_utf8_validate(bytes.data(), gssize(bytes.size()), nullptr) ? "utf-8" : "windows-1252";
}

std::string FileNameOfAttachment(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

GMimePart* NewAttachmentPart(const std::string& path) {
    GError* failure = nullptr;
    GMimeStream* stream = g_mime_stream_fs_open(path.c_str(), O_RDONLY, 0, &failure);
    if (stream == nullptr) {
        g_clear_error(&failure);
        return nullptr;
    }
    const std::string type = MimeTypeOfAttachment(path);
    const size_t slash = type.find('/');
    GMimePart* part =
        g_mime_part_new_with_type(type.substr(0, slash).c_str(), type.substr(slash + 1).c_str());
    if (type.starts_with("text/"))
        g_mime_object_set_content_type_parameter(GMIME_OBJECT(part), "charset",
                                                 CharsetOfText(path));
    GObjectRef content(g_mime_data_wrapper_new_with_stream(stream, GMIME_CONTENT_ENCODING_DEFAULT));
    g_object_unref(stream);
    g_mime_part_set_content(part, content.object);
    g_mime_part_set_content_encoding(part, GMIME_CONTENT_ENCODING_BASE64);
    g_mime_part_set_filename(part, FileNameOfAttachment(path).c_str());
    g_mime_object_set_disposition(GMIME_OBJECT(part), GMIME_DISPOSITION_ATTACHMENT);
    return part;
}

} // namespace

bool WriteMime(const MailMessage& message, std::string& out, std::string& error) {
    StartGMime();
    GObjectRef mime(g_mime_message_new(TRUE));
    g_mime_message_add_mailbox(mime.object, GMIME_ADDRESS_TYPE_FROM, message.from.name.c_str(),
                               message.from.address.c_str());
    for (const MailAddress& to : message.to)
        g_mime_message_add_mailbox(mime.object, GMIME_ADDRESS_TYPE_TO, to.name.c_str(),
                                   to.address.c_str());
    g_mime_message_set_subject(mime.object, message.subject.c_str(), "utf-8");
    GDateTime* now = g_date_time_new_now_local();
    g_mime_message_set_date(mime.object, now);
    g_date_time_unref(now);
    char* id = g_mime_utils_generate_message_id("tarlenix.localdomain");
    g_mime_message_set_message_id(mime.object, id);
    g_free(id);

    GObjectRef text(g_mime_text_part_new_with_subtype("plain"));
    g_mime_text_part_set_text(text.object, message.body.c_str());
    GObjectRef mixed(g_mime_multipart_new_with_subtype("mixed"));
    g_mime_multipart_add(mixed.object, GMIME_OBJECT(text.object));
    for (const std::string& path : message.attachments) {
        GObjectRef part(NewAttachmentPart(path));
        if (part.object == nullptr) {
            error = path;
            return false;
        }
        g_mime_multipart_add(mixed.object, GMIME_OBJECT(part.object));
    }
    g_mime_message_set_mime_part(mime.object, GMIME_OBJECT(mixed.object));
    // Servers that do not announce 8BITMIME may cut the eighth bit: the accented text goes
    // quoted-printable, so the message is 7-bit whatever the server.
    g_mime_object_encode(GMIME_OBJECT(mime.object), GMIME_ENCODING_CONSTRAINT_7BIT);

    // SMTP reads its lines up to CRLF: a message in bare line feeds would be one long line.
    GMimeFormatOptions* format = g_mime_format_options_new();
    g_mime_format_options_set_newline_format(format, GMIME_NEWLINE_FORMAT_DOS);
    GObjectRef stream(g_mime_stream_mem_new());
    g_mime_object_write_to_stream(GMIME_OBJECT(mime.object), format, stream.object);
    g_mime_format_options_free(format);
    const GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.object));
    out.assign(reinterpret_cast<const char*>(bytes->data), bytes->len);
    return true;
}

} // namespace tx::mail
