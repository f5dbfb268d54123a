// The bytes of a written XML file checked against a schema of the tests' data folder
// (tests/data), as `xmllint -schema` checks them: the errors, empty when the file is valid.
#pragma once

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace tx::test {

inline std::string SchemaErrors(const std::string& xml, const char* schemaName) {
    const char* data = std::getenv("TARLENIX_TEST_DATA");
    if (data == nullptr)
        return "TARLENIX_TEST_DATA is not set";
    const std::string schemaPath = std::string(data) + "/" + schemaName;
    std::string errors;
    // Generic: the handler takes a constant error in later versions of the library.
    const xmlStructuredErrorFunc collect = [](void* out, auto* error) {
        if (error != nullptr && error->message != nullptr)
            *static_cast<std::string*>(out) += error->message;
    };
    std::unique_ptr<xmlSchemaParserCtxt, void (*)(xmlSchemaParserCtxtPtr)> parser(
        xmlSchemaNewParserCtxt(schemaPath.c_str()), xmlSchemaFreeParserCtxt);
    if (!parser)
        return "cannot read " + schemaPath;
    xmlSchemaSetParserStructuredErrors(parser.get(), collect, &errors);
    std::unique_ptr<xmlSchema, void (*)(xmlSchemaPtr)> schema(xmlSchemaParse(parser.get()),
                                                              xmlSchemaFree);
    if (!schema)
        return "invalid schema " + schemaPath + ": " + errors;
    std::unique_ptr<xmlSchemaValidCtxt, void (*)(xmlSchemaValidCtxtPtr)> validator(
        xmlSchemaNewValidCtxt(schema.get()), xmlSchemaFreeValidCtxt);
    xmlSchemaSetValidStructuredErrors(validator.get(), collect, &errors);
    std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
        xmlReadMemory(xml.data(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
    if (!doc)
        return "not XML";
    if (xmlSchemaValidateDoc(validator.get(), doc.get()) != 0 && errors.empty())
        errors = "not valid";
    return errors;
}

// A SEPA message (`message`: "pain.008.001.02", "pain.001.001.03") checked against the
// standard's own schema (sepa/iso), which the banks' validators apply, and against the stricter
// one of what the program writes (sepa).
inline std::string SepaSchemaErrors(const std::string& xml, const std::string& message) {
    return SchemaErrors(xml, ("sepa/iso/" + message + ".xsd").c_str()) +
           SchemaErrors(xml, ("sepa/" + message + ".xsd").c_str());
}

} // namespace tx::test
