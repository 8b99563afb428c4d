// Kit-internal: reads an RTF document into a QTextDocument for the rich-text
// entries. It takes what this program writes and reads: the report and its
// viewer copy (with the head and foot templates users edit in a word
// processor), the help file, the footer lines and the dialogs' initial texts.
//
// Understood: groups, \par \pard \plain \line \tab \page, \b \i \ul \uldb
// \ulnone \fs \f \cf \highlight \cb with the font and colour tables, \qc \qr
// \qj \ql \li \ri \fi \sb \sa, \'hh (Windows-1252), \uN with \ucN, hidden
// text \v, table cells as tabs and rows as paragraphs, and pictures
// (\pict with \wmetafile through the WMF player, \pngblip and \jpegblip
// through Qt's readers, sized by \picwgoal/\pichgoal and \picscalex/y;
// each is drawn when it is first shown).
// Everything else is passed over: unknown control words, "\*" destinations,
// the style sheet, info, headers and footers, fields' instructions.
//
// The input is outside input: nesting, text length, picture count and sizes
// are bounded, and every byte sequence ends in a document, never a crash or a
// hang. Hidden text is not put into the document; it is returned with the
// position where it stands.
#pragma once

#include <QString>
#include <QTextDocument>
#include <string>
#include <string_view>
#include <vector>

namespace rtf {

// A document that keeps its pictures as read and draws each the first time
// it is shown (or asked for with resource()), so that loading a report with
// many pictures costs no drawing for the pages nobody looks at.
class Document : public QTextDocument {
 public:
  enum class PictureKind { Wmf, Png, Jpeg };
  struct Picture {
    PictureKind kind = PictureKind::Wmf;
    std::string bytes;
    int width = 0, height = 0;  // pixels, as shown
  };

  using QTextDocument::QTextDocument;

  // Keeps a picture; returns the resource name the document shows it by.
  QString addPicture(Picture picture);
  const std::vector<Picture>& pictures() const { return pictures_; }
  void clearPictures() { pictures_.clear(); }

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  std::vector<Picture> pictures_;
};

// Text that is hidden (\v): the document position it stands at and its text.
struct HiddenRun {
  int position = 0;
  QString text;
};

struct Limits {
  int maxChars = 0;            // shown characters; 0: no limit
  int maxDepth = 128;          // groups deeper than this are passed over
  int maxPictures = 1000;      // pictures beyond this are passed over
  int maxPictureBytes = 16 << 20;  // the bytes of one picture
  int maxPictureSide = 2500;   // pixels; a larger picture is scaled down
};

struct Result {
  std::vector<HiddenRun> hidden;
  int pictures = 0;      // pictures put into the document
  bool cut = false;      // the document was longer than maxChars
  bool isRtf = false;    // the text started with "{\rtf"
};

// True when `text` starts (after blanks and line ends) with "{\rtf".
bool looksLikeRtf(std::string_view text);

// Replaces the content of `doc` by the document in `rtf`. Text that does not
// start with "{\rtf" is read as plain Windows-1252 text.
void read(std::string_view rtf, Document& doc, Result& result, const Limits& limits = {});

}  // namespace rtf
