#include "platform/mail/MimeWriter.h"

#include "platform/mail/GMimeSupport.h"

#include <fcntl.h>

#include <string_view>

namespace tx::mail {

namespace {

// The type of an attached file by its extension; others go as plain bytes.
std::pair<const char*, const char*> MimeTypeOfAttachment(std::string_view path) {
    const size_t dot = path.find_last_of('.');
    std::string extension;
    if (dot != std::string_view::npos && path.find('/', dot) == std::string_view::npos)
        for (const char c : path.substr(dot + 1))
            extension += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    if (extension == "pdf")
        return {"application", "pdf"};
    if (extension == "rtf")
        return {"application", "rtf"};
    if (extension == "txt")
        return {"text", "plain"};
    if (extension == "htm" || extension == "html")
        return {"text", "html"};
    if (extension == "csv")
        return {"text", "csv"};
    return {"application", "octet-stream"};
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
    const auto [type, subtype] = MimeTypeOfAttachment(path);
    GMimePart* part = g_mime_part_new_with_type(type, subtype);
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
