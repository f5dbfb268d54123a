// Writes an XML document over libxml2's text writer into memory: elements opened and closed in
// order, attributes and texts escaped by the writer, indented by two blanks, in UTF-8 with its
// declaration. The caller writes the bytes where it needs them.
#pragma once

#include <string>
#include <string_view>

struct _xmlTextWriter;
struct _xmlBuffer;

namespace tx::xml {

class XmlWriter {
public:
    XmlWriter();
    ~XmlWriter();
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;

    // Names and texts are UTF-8.
    void Start(std::string_view name);
    void Attribute(std::string_view name, std::string_view value);
    void Text(std::string_view text);
    void End();
    // An element holding only `text`.
    void Element(std::string_view name, std::string_view text);

    // Closes every open element and gives the document; empty when libxml2 refused a step.
    std::string Finish();

private:
    void Check(int result);

    _xmlBuffer* m_buffer;
    _xmlTextWriter* m_writer;
    bool m_failed = false;
};

} // namespace tx::xml
