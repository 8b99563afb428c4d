// One run of the RTF reader of the rich-text entries on arbitrary bytes,
// shared by the fuzz target and the replay test of the committed corpus.
// Whatever the bytes, the reader must end in a document within its limits,
// with the hidden runs in order inside it, its pictures must draw, and the
// document must lay out.
#pragma once

#include <QImage>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "kit/rtf/rtf_reader.h"

namespace rtffuzz {

inline void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "RTF reader invariant broken: %s\n", what);
    std::abort();
  }
}

// The viewer's limit; documents up to this many characters are also laid out.
constexpr int kMaxChars = 500000;
constexpr int kLayoutChars = 20000;
constexpr long long kDrawPixels = 4LL * 1000 * 1000;

inline void runOnce(const uint8_t* data, size_t size) {
  rtf::Document doc;
  rtf::Limits limits;
  limits.maxChars = kMaxChars;
  rtf::Result result;
  rtf::read(std::string_view(reinterpret_cast<const char*>(data), size), doc, result, limits);
  const int chars = doc.characterCount() - 1;
  require(chars >= 0 && chars <= kMaxChars, "shown length within the limit");
  require(result.pictures >= 0 && result.pictures <= limits.maxPictures, "picture count");
  int previous = 0;
  for (const rtf::HiddenRun& run : result.hidden) {
    require(!run.text.isEmpty(), "hidden run with text");
    require(run.position >= previous && run.position <= chars + 1, "hidden runs in order inside the document");
    previous = run.position;
  }
  require(static_cast<int>(doc.pictures().size()) == result.pictures, "pictures kept");
  // Draw the pictures as showing them would, within a budget per input.
  long long pixels = 0;
  for (size_t i = 0; i < doc.pictures().size(); ++i) {
    const rtf::Document::Picture& p = doc.pictures()[i];
    require(p.width >= 1 && p.height >= 1 && p.width <= limits.maxPictureSide && p.height <= limits.maxPictureSide,
            "picture size");
    pixels += static_cast<long long>(p.width) * p.height;
    if (pixels > kDrawPixels) break;
    const QVariant image = doc.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("lmvpict:%1").arg(i + 1)));
    require(image.canConvert<QImage>() && !image.value<QImage>().isNull(), "picture drawn");
  }
  if (chars <= kLayoutChars) {
    doc.setTextWidth(600);
    require(doc.size().height() >= 0, "layout");
  }
}

}  // namespace rtffuzz
