/*
 * Drives three external programs through QProcess so tests can check reports as they would look on
 * paper: soffice turns RTF files into PDFs, pdftoppm renders PDF pages to PNG files, and pdftotext
 * gives each page's text. Every step except the text one goes through the local run helper, which
 * bounds each process by a timeout. A test asks missingTools first, converts, then renders or
 * reads the PDFs that the conversion named.
 */
#include "support/office_render.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

namespace office {
namespace {

// Output and errors share one channel. Start may take up to 10 s, and a timed-out process is
// killed and given 5 s to end. The result is true only for a normal exit; the exit code is not
// looked at.
bool run(const QString& program, const QStringList& args, int timeoutMs, QString* output) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForStarted(10000)) return false;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(5000);
    return false;
  }
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return p.exitStatus() == QProcess::NormalExit;
}

}  // namespace

// An empty string means both tools were found; otherwise the text explains the skip.
std::string missingTools() {
  if (QStandardPaths::findExecutable("soffice").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
    return "LibreOffice (soffice) or pdftoppm is not installed: the RTF-to-PDF check is skipped "
           "(apt-get install libreoffice-writer poppler-utils fonts-liberation2)";
  return {};
}

// With one file no name can clash, so pdfPath is always set to the expected PDF, even when the
// conversion fails.
bool convertRtfToPdf(const std::string& rtfPath, const std::string& outDir, std::string& pdfPath, std::string& log) {
  std::vector<std::string> pdfs;
  const bool converted = convertRtfsToPdf({rtfPath}, outDir, pdfs, log);
  pdfPath = pdfs.empty() ? std::string() : pdfs.front();
  return converted;
}

bool convertRtfsToPdf(const std::vector<std::string>& rtfPaths, const std::string& outDir,
                      std::vector<std::string>& pdfPaths, std::string& log) {
  pdfPaths.clear();
  log.clear();
  const QString dir = QString::fromStdString(outDir);
  QDir().mkpath(dir);
  QStringList names;
  for (const std::string& rtf : rtfPaths) {
    const QString name = QFileInfo(QString::fromStdString(rtf)).completeBaseName();
    // Each PDF is named after its RTF's base name in outDir, so a/r.rtf and b/r.rtf would collide;
    // this is checked before anything runs.
    if (names.contains(name)) {
      log = "two reports named " + name.toStdString() + " would give one PDF";
      return false;
    }
    names << name;
    const QString pdf = QDir(dir).filePath(name + ".pdf");
    // A stale PDF from an earlier run is removed so it cannot pass the existence check below.
    QFile::remove(pdf);
    pdfPaths.push_back(pdf.toStdString());
  }
  // An empty list succeeds without starting soffice.
  if (rtfPaths.empty()) return true;
  // Its own profile, so that a second soffice (another test, a person's
  // session) does not silently swallow the conversion.
  const QString profile = QStringLiteral("-env:UserInstallation=file://") + QDir(dir).absolutePath() + "/lo-profile";
  QStringList args{profile, "--headless", "--norestore", "--convert-to", "pdf", "--outdir", dir};
  for (const std::string& rtf : rtfPaths) args << QString::fromStdString(rtf);
  // The start takes most of the time; a file adds a few seconds (more on a
  // busy machine).
  const int timeoutMs = 150000 + 30000 * static_cast<int>(rtfPaths.size() - 1);
  QString out;
  const bool ran = run(QStandardPaths::findExecutable("soffice"), args, timeoutMs, &out);
  log = out.toStdString();
  // Success needs a normal exit and every expected PDF present and non-empty.
  bool all = ran;
  for (const std::string& pdf : pdfPaths) {
    const QFileInfo info(QString::fromStdString(pdf));
    if (!info.exists() || info.size() == 0) {
      all = false;
      log += "\nno PDF " + pdf;
    }
  }
  return all;
}

std::vector<std::string> renderPdfPages(const std::string& pdfPath, const std::string& prefix, int dpi) {
  QString log;
  const QString pre = QString::fromStdString(prefix);
  // A failed or timed-out pdftoppm gives an empty list.
  if (!run(QStandardPaths::findExecutable("pdftoppm"),
           {"-r", QString::number(dpi), "-png", QString::fromStdString(pdfPath), pre}, 120000, &log))
    return {};
  // pdftoppm numbers the pages with as many digits as the last one needs.
  const QFileInfo info(pre);
  QStringList files = QDir(info.absolutePath()).entryList({info.fileName() + "-*.png"}, QDir::Files);
  std::vector<std::pair<int, std::string>> pages;
  for (const QString& f : files) {
    // For prefix "p", the file "p-07.png" gives "07", which is 7. Names with a non-number there
    // are skipped.
    const QString number = f.mid(info.fileName().size() + 1).chopped(4);
    bool ok = false;
    const int n = number.toInt(&ok);
    if (ok) pages.emplace_back(n, QDir(info.absolutePath()).filePath(f).toStdString());
  }
  // Sorting by the number puts page 10 after page 9 whatever the padding.
  std::sort(pages.begin(), pages.end());
  std::vector<std::string> paths;
  for (auto& p : pages) paths.push_back(p.second);
  return paths;
}

std::vector<std::string> pdfPageTexts(const std::string& pdfPath) {
  const QString program = QStandardPaths::findExecutable("pdftotext");
  if (program.isEmpty()) return {};
  QProcess p;
  p.start(program, {"-layout", QString::fromStdString(pdfPath), "-"});
  // Missing pdftotext, a timeout or a non-zero exit all give an empty list.
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  const std::string text = p.readAllStandardOutput().toStdString();
  // Pages end with a form feed.
  std::vector<std::string> pages;
  size_t from = 0;
  for (size_t at = text.find('\f'); at != std::string::npos; at = text.find('\f', from)) {
    pages.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  // The text after the last form feed is kept only when it holds more than spaces and newlines, so
  // the empty tail after the final page adds no page.
  if (from < text.size() && text.find_first_not_of(" \n", from) != std::string::npos) pages.push_back(text.substr(from));
  return pages;
}

std::string testOutputDir() {
  // The directory lies beside the executable's parent and is created if needed. The path returned
  // ends with a slash.
  const QString dir = QCoreApplication::applicationDirPath() + "/../test-output";
  QDir().mkpath(dir);
  return QDir::cleanPath(dir).toStdString() + "/";
}

}  // namespace office
