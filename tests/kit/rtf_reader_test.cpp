// The RTF reader of the rich-text entries: text and its formats, the font
// and colour tables, Windows-1252 and Unicode characters, hidden text with
// its positions, skipped destinations, pictures, and damaged or hostile input.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <chrono>

#include "kit/base/cp1252.h"
#include "kit/rtf/rtf_reader.h"
#include "kit/rtf_sample.h"

namespace {

// Pairs a document with its read result so that each test starts from an empty one of each; text()
// gives the document as plain text, with paragraph ends as newlines.
struct Read {
  rtf::Document doc;
  rtf::Result result;
  QString text() const { return doc.toPlainText(); }
};

// Every test uses the default limits except LongDocumentsAreCutAtTheLimit, which lowers maxChars.
void read(Read& r, const std::string& rtf, rtf::Limits limits = {}) { rtf::read(rtf, r.doc, r.result, limits); }

// The character format at document position `pos` (the character after it).
QTextCharFormat formatAt(const QTextDocument& doc, int pos) {
  // QTextCursor takes a non-const document; the cursor is only moved and asked for a format here.
  QTextCursor c(const_cast<QTextDocument*>(&doc));
  // A Qt cursor reports the format of the character before its position, so pos + 1 yields the
  // format of the character at index pos.
  c.setPosition(pos + 1);
  return c.charFormat();
}

TEST(RtfReader, ParagraphsLinesTabsAndCharacters) {
  Read r;
  read(r, "{\\rtf1\\ansi\\deff0 Erste\\par Zwei\\line te\\tab X\\par Gr\\'f6\\'dfe \\u8364?\\u-3998 ? und \\{\\}\\\\}");
  EXPECT_EQ(r.text(), QString::fromUtf8("Erste\nZwei\nte\tX\nGröße €\uF062 und {}\\"));
  EXPECT_TRUE(r.result.isRtf);
}

TEST(RtfReader, UnicodeSkipCountFollowsUc) {
  Read r;
  read(r, "{\\rtf1 {\\uc2 a\\u252\\'fc\\'fcb}c\\u228 xd}");  // \uc2: two stand-ins; outside: one
  EXPECT_EQ(r.text(), QString::fromUtf8("aübcäd"));
}

TEST(RtfReader, FontsColoursAndCharacterFormats) {
  Read r;
  read(r,
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f2\\fmodern\\fprq1 Courier New;}}"
       "{\\colortbl ;\\red0\\green0\\blue160;\\red200\\green0\\blue0;}"
       "\\pard\\plain\\f0\\fs24 A{\\b B}{\\i C}{\\ul D}{\\uldb E}{\\f2\\fs20 F}{\\cf2 G}{\\highlight1 H}\\b I\\plain J\\par}");
  ASSERT_EQ(r.text(), "ABCDEFGHIJ");
  // \fs counts half points, so \fs24 is 12 pt and \fs20 is 10 pt.
  EXPECT_DOUBLE_EQ(formatAt(r.doc, 0).fontPointSize(), 12.0);
  EXPECT_EQ(formatAt(r.doc, 0).fontWeight(), QFont::Normal);
  EXPECT_EQ(formatAt(r.doc, 1).fontWeight(), QFont::Bold);
  EXPECT_TRUE(formatAt(r.doc, 2).fontItalic());
  EXPECT_TRUE(formatAt(r.doc, 3).fontUnderline());
  EXPECT_TRUE(formatAt(r.doc, 4).fontUnderline());
  const QTextCharFormat f = formatAt(r.doc, 5);
  EXPECT_TRUE(f.fontFixedPitch());
  EXPECT_EQ(f.fontFamilies().toStringList().value(0), "Courier New");
  EXPECT_DOUBLE_EQ(f.fontPointSize(), 10.0);
  // \cf2 and \highlight1 index the colour table, whose entry 0 is the empty one before the first
  // semicolon: 1 is (0,0,160) and 2 is (200,0,0).
  EXPECT_EQ(formatAt(r.doc, 6).foreground().color(), QColor(200, 0, 0));
  EXPECT_EQ(formatAt(r.doc, 7).background().color(), QColor(0, 0, 160));
  EXPECT_EQ(formatAt(r.doc, 8).fontWeight(), QFont::Bold);  // \b without a group lasts
  EXPECT_EQ(formatAt(r.doc, 9).fontWeight(), QFont::Normal);  // until \plain
  EXPECT_FALSE(formatAt(r.doc, 0).fontFixedPitch());
}

TEST(RtfReader, LongFontNamesAreCut) {
  Read r;
  // A 5000-character font name must come out as its first 64 characters.
  read(r, "{\\rtf1{\\fonttbl{\\f0 " + std::string(5000, 'X') + ";}}\\f0 a}");
  EXPECT_EQ(formatAt(r.doc, 0).fontFamilies().toStringList().value(0), QString(64, 'X'));
}

TEST(RtfReader, ParagraphAlignmentAndIndents) {
  Read r;
  // \li and \fi are in twips, and the reader divides them by 15: 720 gives a left margin of 48
  // pixels and -360 a first-line indent of -24.
  read(r, "{\\rtf1 \\qc Mitte\\par\\pard\\li720\\fi-360 Einzug\\par\\pard\\qr Rechts}");
  ASSERT_EQ(r.doc.blockCount(), 3);
  // The mask compares only the horizontal part of the alignment flags.
  EXPECT_EQ(r.doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(r.doc.findBlockByNumber(1).blockFormat().leftMargin(), 48.0);
  EXPECT_DOUBLE_EQ(r.doc.findBlockByNumber(1).blockFormat().textIndent(), -24.0);
  EXPECT_EQ(r.doc.findBlockByNumber(2).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(RtfReader, HiddenTextIsKeptAsideWithItsPosition) {
  Read r;
  // Each chapter writes an empty paragraph and then its anchor inside a \v group before the
  // heading, so the anchor's position must point past that empty line to the heading text.
  read(r, rtfsample::head() + rtfsample::chapter(1, "Eingaben") + rtfsample::bodyLine("Zeile") +
              rtfsample::chapter(2, "Nachweise") + "}");
  const QString shown = r.text();
  EXPECT_FALSE(shown.contains("HEAD"));
  ASSERT_EQ(r.result.hidden.size(), 2u);
  EXPECT_EQ(r.result.hidden[0].text, "[HEAD001]");
  EXPECT_EQ(r.result.hidden[1].text, "[HEAD002]");
  // Each anchor stands where its heading starts.
  EXPECT_EQ(shown.mid(r.result.hidden[0].position, 11), "1 Eingaben\n");
  EXPECT_EQ(shown.mid(r.result.hidden[1].position, 11), "2 Nachweise");
}

TEST(RtfReader, SkippedDestinationsShowNothing) {
  Read r;
  read(r,
       "{\\rtf1{\\*\\generator Riched20;}{\\stylesheet{\\s1 Heading;}}{\\info{\\author X}}"
       "{\\header Kopf}{\\footer Fuss}{\\*\\unknowndest geheim {\\b tief}}\\unknownword7 A"
       "{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt B}}{\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict x}}"
       "{\\*\\bkmkstart m}C\\bin3 xyzD}");
  // Only A, the field result B, C and D remain: \bin3 takes the three raw bytes "xyz" as data, so
  // D follows them directly.
  EXPECT_EQ(r.text(), "ABCD");
}

TEST(RtfReader, MetafilesAndPngPicturesBecomeImages) {
  Read r;
  read(r, rtfsample::head() + "Bild:\\par " + rtfsample::pictureGroup(rtfsample::wallPicture(1)) + "}");
  EXPECT_EQ(r.result.pictures, 1);
  // The picture is one object character with its goal size in pixels (twips / 15).
  QTextCursor c(&r.doc);
  c.setPosition(r.text().indexOf(QChar::ObjectReplacementCharacter) + 1);
  const QTextImageFormat f = c.charFormat().toImageFormat();
  ASSERT_TRUE(f.isValid());
  // The goal size is 6803 x 3401 twips; divided by 15 this is about 453.5 x 226.7 pixels, hence a
  // tolerance of one pixel.
  EXPECT_NEAR(f.width(), 6803 / 15.0, 1.0);
  EXPECT_NEAR(f.height(), 3401 / 15.0, 1.0);
  const QImage image = r.doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
  ASSERT_FALSE(image.isNull());
  // The wall's fill colour is drawn.
  bool fill = false;
  // Every second pixel in each direction is sampled for the wall's brush colour (200,170,120).
  for (int y = 0; y < image.height() && !fill; y += 2)
    for (int x = 0; x < image.width() && !fill; x += 2) fill = QColor(image.pixel(x, y)) == QColor(200, 170, 120);
  EXPECT_TRUE(fill);

  // A PNG picture through Qt's reader, sized by its goals.
  QImage red(4, 2, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buf(&png);
  buf.open(QIODevice::WriteOnly);
  red.save(&buf, "PNG");
  Read p;
  // \picwgoal600 divided by 15 gives the expected width of 40 pixels, not the 4 pixels of the PNG
  // itself.
  read(p, "{\\rtf1 {\\pict\\pngblip\\picw4\\pich2\\picwgoal600\\pichgoal300 " +
              rtfsample::hexLines(png.toStdString()) + "}}");
  EXPECT_EQ(p.result.pictures, 1);
  ASSERT_EQ(p.doc.pictures().size(), 1u);
  EXPECT_EQ(p.doc.pictures()[0].width, 40);
  const QImage shown = p.doc.resource(QTextDocument::ImageResource, QUrl("lmvpict:1")).value<QImage>();
  EXPECT_EQ(QColor(shown.pixel(1, 1)), QColor(Qt::red));

  // Word's pair: the picture proper behind "\\*\\shppict", a stand-in in
  // "\\nonshppict"; a JPEG without goals takes its own size.
  QByteArray jpeg;
  QBuffer jbuf(&jpeg);
  jbuf.open(QIODevice::WriteOnly);
  QImage(30, 20, QImage::Format_RGB32).save(&jbuf, "JPEG");
  Read w;
  read(w, "{\\rtf1 {\\*\\shppict{\\pict\\jpegblip " + rtfsample::hexLines(jpeg.toStdString()) +
              "}}{\\nonshppict{\\pict\\wmetafile8 " + rtfsample::hexLines(rtfsample::wallPicture(2)) + "}}}");
  // Only the \*\shppict JPEG counts; the metafile in \nonshppict is skipped.
  ASSERT_EQ(w.result.pictures, 1);
  EXPECT_EQ(w.doc.pictures()[0].kind, rtf::Document::PictureKind::Jpeg);
  EXPECT_EQ(w.doc.pictures()[0].width, 30);
  EXPECT_EQ(w.doc.pictures()[0].height, 20);
}

TEST(RtfReader, PlainTextIsShownAsItIs) {
  Read r;
  // The input lacks the {\rtf prefix, so its Windows-1252 bytes are shown literally, braces and
  // leading blanks included.
  read(r, cp1252::fromUtf8("  zwei Blanks, Größe {\\b nicht fett}"));
  EXPECT_FALSE(r.result.isRtf);
  EXPECT_EQ(r.text(), QString::fromUtf8("  zwei Blanks, Größe {\\b nicht fett}"));
}

TEST(RtfReader, LongDocumentsAreCutAtTheLimit) {
  Read r;
  rtf::Limits limits;
  limits.maxChars = 10;
  // With maxChars 10 the reader keeps "abcdefgh", the newline and "i" (ten characters) and then
  // marks the result as cut.
  read(r, "{\\rtf1 abcdefgh\\par ijklmnop}", limits);
  EXPECT_TRUE(r.result.cut);
  EXPECT_EQ(r.text(), "abcdefgh\ni");
}

// Damaged and hostile input: every case ends quickly in a document.
TEST(RtfReader, DamagedInputEndsInADocument) {
  // 200000 unclosed groups test nesting depth, not only length.
  const std::string deep(200000, '{');
  const std::string cases[] = {
      "{\\rtf1",
      "{\\rtf1 abc",
      "{\\rtf1 }}}}} nach dem Ende",
      "{\\rtf1 \\",
      "{\\rtf1 \\'",
      "{\\rtf1 \\'4",
      "{\\rtf1 \\'zz text}",
      "{\\rtf1 \\u",
      "{\\rtf1 \\u99999999999999999999 x}",
      "{\\rtf1 \\bin999999999 abc}",
      "{\\rtf1 \\fs-5 a\\fs999999999 b}",
      "{\\rtf1 {\\pict\\wmetafile8 0102030405}}",
      "{\\rtf1 {\\pict\\wmetafile8\\picwgoal2000000000\\pichgoal1\\picscalex2000000000 0100090000}}",
      "{\\rtf1 {\\pict\\pngblip 89504e470d0a1a0a}}",
      "{\\rtf1 {\\pict\\jpegblip ffd8ffe0}}",
      "{\\rtf1 {\\fonttbl{\\f0 A;}{\\f0 B;}{\\f1",
      "{\\rtf1 {\\colortbl;\\red999\\green-1;;;;}\\cf99999 x}",
      "{\\rtf1 \\" + std::string(100000, 'a') + " x}",
      "{\\rtf1 " + deep + "text",
      "{\\rtf1 {\\v " + std::string(100000, 'h') + "} sichtbar}",
  };
  for (const std::string& c : cases) {
    const auto start = std::chrono::steady_clock::now();
    Read r;
    read(r, c);
    // The first 40 characters of the input identify a slow case in the failure message.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << c.substr(0, 40);
    // Every case starts with {\rtf1, so each one counts as RTF however it ends.
    EXPECT_TRUE(r.result.isRtf);
  }
  Read after;
  // Text after the outermost group closes is ignored, so " B" never appears.
  read(after, "{\\rtf1 A}} B");
  EXPECT_EQ(after.text(), "A");
}

}  // namespace
