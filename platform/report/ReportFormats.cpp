/*
 * Converts laid-out pages to files and finds or removes those files afterwards. A table ties each
 * protocol to its extension and, for pictures, to Qt's image format; that last field decides
 * between one file per page and a single document. WriteConverted clears the earlier output,
 * passes each file through a temporary, and clears again on failure. Page files are found by
 * counting up from 1, so their numbers must stay without gaps.
 */
#include "platform/report/ReportFormats.h"

#include "platform/report/ReportPages.h"
#include "platform/report/ReportWriters.h"

#include <filesystem>
#include <functional>

namespace tx::report {

namespace {

namespace fs = std::filesystem;

struct OutputFormat {
    int protocol;
    const char* extension;
    const char* imageFormat; // Qt's writer of a page image, or none
};

// HTML has an entry for its extension only; IsWrittenFormat keeps it from being written.
constexpr OutputFormat kFormats[] = {
    {kConvertPdf, ".pdf", nullptr},    {kConvertHtml, ".htm", nullptr},
    {kConvertRtf, ".rtf", nullptr},    {kConvertJpeg, ".jpg", "jpeg"},
    {kConvertExcel, ".xlsx", nullptr}, {kConvertTiff, ".tif", "tiff"},
};

const OutputFormat* FindFormat(int protocol) {
    for (const OutputFormat& format : kFormats)
        if (format.protocol == protocol)
            return &format;
    return nullptr;
}

// The extension must match the table exactly: page files written under ".jpg" are found again,
// those under ".jpeg" or ".JPG" are not.
bool IsPageImagePath(const fs::path& path) {
    for (const OutputFormat& format : kFormats)
        if (format.imageFormat != nullptr && path.extension() == format.extension)
            return true;
    return false;
}

// Page `number` of the output at `path`: "<name>-<number><extension>".
fs::path PageFile(const fs::path& path, int number) {
    // Page 2 of "out/facture.jpg" is "out/facture-2.jpg".
    return path.parent_path() /
           (path.stem().string() + "-" + std::to_string(number) + path.extension().string());
}

using FileWriter = std::function<bool(const std::string& path, std::string& error)>;

// Writes `target` through `write` into a temporary beside it, renamed at the end.
bool WriteThroughTemporary(const fs::path& target, const FileWriter& write, std::string& error) {
    // Lying in the target's own folder, the temporary can be renamed without crossing file
    // systems, and a half-written file never bears the final name.
    const fs::path temporary = fs::path(target.string() + ".tmp");
    std::error_code ec;
    // A failure here is not tested: the write that follows then fails and gives the reason.
    if (!target.parent_path().empty())
        fs::create_directories(target.parent_path(), ec);
    std::string reason;
    bool written = write(temporary.string(), reason);
    if (written) {
        fs::rename(temporary, target, ec);
        written = !ec;
        reason = ec ? ec.message() : reason;
    }
    if (written)
        return true;
    error = "impossible d'écrire " + target.string() + (reason.empty() ? "" : " : " + reason);
    // Reuses ec only to keep remove from throwing; its result does not change the error already
    // set.
    fs::remove(temporary, ec);
    return false;
}

} // namespace

const char* DefaultExtension(int protocol) {
    const OutputFormat* format = FindFormat(protocol);
    return format != nullptr ? format->extension : ".pdf";
}

bool IsWrittenFormat(int protocol) {
    return FindFormat(protocol) != nullptr && protocol != kConvertHtml;
}

bool WriteConverted(const ReportPages& pages, int protocol, const std::string& path,
                    const QString& title, std::string& error) {
    const OutputFormat* format = FindFormat(protocol);
    // Checked before anything is removed, so a refused format leaves the earlier output in place.
    if (format == nullptr || !IsWrittenFormat(protocol)) {
        error =
            "impossible d'écrire " + path + " : format " + std::to_string(protocol) + " inconnu";
        return false;
    }
    const fs::path target(path);
    // Without this, a three-page output after a five-page one would leave pages 4 and 5 behind,
    // and an old file at the bare path would hide the new page files from OutputFiles.
    RemoveOutputFiles(path);
    bool written = true;
    if (format->imageFormat != nullptr) {
        // One page goes to the path itself, without a number. With no pages the loop still runs
        // once, for page index 0, and the picture writer decides the outcome.
        const bool onePage = pages.Count() <= 1;
        for (int i = 0; written && i < std::max(1, pages.Count()); ++i)
            written = WriteThroughTemporary(
                onePage ? target : PageFile(target, i + 1),
                [&](const std::string& file, std::string& reason) {
                    return WritePageImage(pages, i, format->imageFormat, file, reason);
                },
                error);
    } else {
        written = WriteThroughTemporary(
            target,
            [&](const std::string& file, std::string& reason) {
                switch (protocol) {
                case kConvertRtf:
                    return WriteRtf(pages, file, reason);
                case kConvertExcel:
                    return WriteXlsx(pages, file, reason);
                // Only PDF gets here: pictures took the other branch and HTML was refused above.
                default:
                    return WritePdfFile(pages, title, file, reason);
                }
            },
            error);
    }
    // If page 3 fails, pages 1 and 2 are already in place and are removed here.
    if (!written)
        RemoveOutputFiles(path);
    return written;
}

// A file at the bare path wins over numbered ones; otherwise the list stops at the first missing
// number and may be empty.
std::vector<std::string> OutputFiles(const std::string& path) {
    const fs::path target(path);
    std::error_code ec;
    if (fs::exists(target, ec))
        return {path};
    std::vector<std::string> files;
    if (IsPageImagePath(target))
        for (int n = 1; fs::exists(PageFile(target, n), ec); ++n)
            files.push_back(PageFile(target, n).string());
    return files;
}

void RemoveOutputFiles(const std::string& path) {
    const fs::path target(path);
    std::error_code ec;
    fs::remove(target, ec);
    // The number goes up even when a removal fails, so the loop still ends.
    if (IsPageImagePath(target))
        for (int n = 1; fs::exists(PageFile(target, n), ec); ++n)
            fs::remove(PageFile(target, n), ec);
}

} // namespace tx::report
