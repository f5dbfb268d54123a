// A SEPA file written to a temporary path, read back as bytes and parsed, the file removed.
#pragma once

#include "core/Chaine.h"
#include "platform/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

namespace tx::test {

// `write` writes the file at the path it is given; null (with a failure) when it could not.
inline std::unique_ptr<tx::xml::XmlDocument>
WrittenXml(const char* name, const std::function<bool(const Chaine& path, Chaine& error)>& write,
           std::string& bytes) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              (std::string(name) + std::to_string(::getpid()) + ".xml"))
                                 .string();
    Chaine error;
    if (!write(path.c_str(), error)) {
        ADD_FAILURE() << error.c_str();
        return nullptr;
    }
    std::string parseError;
    auto doc = tx::xml::XmlDocument::ParseFile(path, parseError);
    Chaine read;
    EXPECT_TRUE(read.ReadFromFile(path.c_str()));
    bytes = read.c_str();
    std::remove(path.c_str());
    EXPECT_TRUE(doc) << parseError;
    return doc;
}

// The text of the element reached from `e` by `path`; "<absent>" when one is missing.
inline std::string TextAt(tx::xml::XmlElement e, std::initializer_list<const char*> path) {
    for (const char* name : path)
        e = e.Child(name);
    return e ? e.Text() : "<absent>";
}

} // namespace tx::test
