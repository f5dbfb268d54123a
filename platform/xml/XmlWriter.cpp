/*
 * Builds an XML document in a memory buffer through libxml2's text writer. The constructor writes
 * the declaration, the caller then opens, fills and closes elements in document order, and Finish
 * returns the bytes. One failed step sets a flag that turns the later steps into no-ops, so the
 * caller need only look at what Finish returns.
 */
#include "platform/xml/XmlWriter.h"

#include <libxml/xmlwriter.h>

namespace tx::xml {

namespace {
const xmlChar* X(const std::string& text) {
    return reinterpret_cast<const xmlChar*>(text.c_str());
}
} // namespace

XmlWriter::XmlWriter() : m_buffer(xmlBufferCreate()), m_writer(nullptr) {
    if (m_buffer != nullptr)
        m_writer = xmlNewTextWriterMemory(m_buffer, 0);
    m_failed = m_writer == nullptr;
    if (!m_failed) {
        Check(xmlTextWriterSetIndent(m_writer, 1));
        Check(xmlTextWriterSetIndentString(m_writer, reinterpret_cast<const xmlChar*>("  ")));
        Check(xmlTextWriterStartDocument(m_writer, "1.0", "UTF-8", nullptr));
    }
}

// The writer goes first because it still writes into the buffer when freed.
XmlWriter::~XmlWriter() {
    if (m_writer != nullptr)
        xmlFreeTextWriter(m_writer);
    if (m_buffer != nullptr)
        xmlBufferFree(m_buffer);
}

void XmlWriter::Check(int result) {
    if (result < 0)
        m_failed = true;
}

void XmlWriter::Start(std::string_view name) {
    // The temporary string adds the terminating zero that a string_view may lack, and lives until
    // the call returns.
    if (!m_failed)
        Check(xmlTextWriterStartElement(m_writer, X(std::string(name))));
}

void XmlWriter::Attribute(std::string_view name, std::string_view value) {
    if (!m_failed)
        Check(xmlTextWriterWriteAttribute(m_writer, X(std::string(name)), X(std::string(value))));
}

void XmlWriter::Text(std::string_view text) {
    if (!m_failed)
        Check(xmlTextWriterWriteString(m_writer, X(std::string(text))));
}

void XmlWriter::End() {
    if (!m_failed)
        Check(xmlTextWriterEndElement(m_writer));
}

void XmlWriter::Element(std::string_view name, std::string_view text) {
    Start(name);
    Text(text);
    End();
}

std::string XmlWriter::Finish() {
    if (!m_failed)
        Check(xmlTextWriterEndDocument(m_writer));
    // The writer may still hold output of its own, so it is flushed before the buffer is read.
    if (!m_failed)
        Check(xmlTextWriterFlush(m_writer));
    if (m_failed)
        return {};
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(m_buffer)),
                       size_t(xmlBufferLength(m_buffer)));
}

} // namespace tx::xml
