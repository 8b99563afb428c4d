// Reports through LibreOffice: an RTF file converted to PDF by soffice
// (headless, with its own profile) and the PDF's pages rendered to PNG by
// pdftoppm, for tests that look at what a reader of the report sees.
// Needs libreoffice-writer and poppler-utils; tests skip when they are missing.
#pragma once

#include <string>
#include <vector>

namespace office {

// Empty when soffice and pdftoppm are installed; otherwise the reason to skip.
std::string missingTools();

// Converts rtfPath into outDir/<name>.pdf. False with soffice's output in log
// when no PDF came out (soffice exits 0 even when it fails).
bool convertRtfToPdf(const std::string& rtfPath, const std::string& outDir, std::string& pdfPath,
                     std::string& log);

// Converts every file of rtfPaths into outDir/<name>.pdf at one start of the
// office, which costs far more than a file it converts: a test with several
// reports converts them together. pdfPaths holds the PDFs in the order of
// rtfPaths. False with soffice's output in log when a PDF did not come out;
// the names must differ (one PDF each).
bool convertRtfsToPdf(const std::vector<std::string>& rtfPaths, const std::string& outDir,
                      std::vector<std::string>& pdfPaths, std::string& log);

// Renders every page of a PDF to PNG files "<prefix>-<n>.png" at dpi; the
// paths in page order (empty when pdftoppm failed).
std::vector<std::string> renderPdfPages(const std::string& pdfPath, const std::string& prefix, int dpi);

// The text of every page of a PDF as pdftotext lays it out (-layout), in page
// order; empty when pdftotext (poppler-utils) failed.
std::vector<std::string> pdfPageTexts(const std::string& pdfPath);

// The folder of the build tree where tests leave pictures for a person to
// look at (<build>/test-output/), created on demand, ending in '/'.
std::string testOutputDir();

}  // namespace office
