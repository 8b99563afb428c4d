// RTF reader for the rich-text entries (kit/rtf/rtf_reader.h).
#include "kit/rtf/rtf_reader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/graphics/wmf_player.h"

namespace rtf {
namespace {

// Half-points, as RTF's \fs counts them: 24 is 12 pt, and \fs with no parameter brings the size
// back to it.
constexpr int kDefaultHalfPoints = 24;  // 12 pt, RTF's default size
// A control word with more letters than this is read past and ignored; it still uses up a pending
// \* mark.
constexpr int kMaxWordLength = 32;
// charFormat caches formats per character state, and it clears the whole cache once it holds this
// many.
constexpr int kFormatCacheSize = 256;
constexpr int kMaxColours = 1000;
constexpr int kMaxFonts = 1000;
constexpr int kMaxFontName = 64;
// Hidden text is kept in result_.hidden up to this many characters per document; further hidden
// characters are dropped.
constexpr int kMaxHiddenChars = 1 << 20;
constexpr long long kMaxPicturePixels = 50LL * 1000 * 1000;  // all pictures of a document together
constexpr double kTwipsPerPixel = 15.0;  // 1440 twips per inch, 96 pixels per inch

// Where a group's characters go. Each group inherits its parent's destination, and \fonttbl,
// \colortbl or \pict change it for that group and the groups inside it.
enum class Dest { Text, FontTable, ColourTable, Picture };

// Character formatting carried by a group. The comparison lets text() notice a change of
// formatting and lets charFormat find a cached format.
struct CharState {
  int font = 0;
  int halfPoints = kDefaultHalfPoints;
  int colour = 0;      // index into the colour table; 0 automatic
  int background = 0;  // \highlight or \cb; 0 none
  bool bold = false, italic = false, underline = false, hidden = false;
  bool operator==(const CharState&) const = default;
};

// Paragraph formatting. \pard resets it, and blockFormat turns its twips into pixels.
struct ParaState {
  int align = 0;  // 0 left, 1 centre, 2 right, 3 justified
  int left = 0, right = 0, first = 0, before = 0, after = 0;  // twips
};

struct GroupState {
  CharState ch;
  ParaState para;
  Dest dest = Dest::Text;
  int ucSkip = 1;
};

// One font table entry: its number from \fN and its name as gathered by fontChar.
struct FontEntry {
  int number = 0;
  QString name;
  bool fixedPitch = false;
};

enum class PictKind { None, Wmf, Png, Jpeg };

// The picture being collected. nibble holds a first hex digit that is waiting for its second (-1
// for none). tooLarge is set once the data passes limits_.maxPictureBytes; after that the bytes
// are dropped and the picture is not shown.
struct Picture {
  PictKind kind = PictKind::None;
  int picw = 0, pich = 0, goalw = 0, goalh = 0, scalex = 100, scaley = 100;
  std::string bytes;
  int nibble = -1;
  bool tooLarge = false;
};

// Words that open a group whose content is not shown.
constexpr std::array<const char*, 79> kSkippedDestinations = {
    "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
    "footnote", "fldinst", "nonshppict", "object", "objdata", "pntext", "pntxta", "pntxtb", "listtable",
    "listoverridetable", "revtbl", "rsidtbl", "filetbl", "xmlnstbl", "themedata", "colorschememapping",
    "latentstyles", "datastore", "bkmkstart", "bkmkend", "annotation", "atnid", "atnauthor", "private",
    "mmathPr", "generator", "title", "author", "operator", "creatim", "revtim", "printim", "buptim", "comment",
    "doccomm", "keywords", "subject", "company", "userprops", "listtext", "ftnsep", "ftnsepc", "ftncn", "aftnsep",
    "aftnsepc", "aftncn", "template", "background", "shp", "shpinst", "sp", "sn", "sv", "pgdsctbl", "blipuid",
    "picprop", "wgrffmtfilter", "docvar", "passwordhash", "protusertbl", "tc", "tcn", "xe", "txe", "rxe",
    "pnseclvl", "manager", "category", "hlinkbase"};

// Compared by a linear search. A matching word makes controlWord pass over the rest of its group.
bool isSkippedDestination(std::string_view word) {
  for (const char* d : kSkippedDestinations)
    if (word == d) return true;
  return false;
}

// Matched case-insensitively as part of the name. For example, "Courier New" lowered contains
// "courier", so it is fixed pitch.
bool isFixedPitchName(const QString& name) {
  static const char* const kNames[] = {"courier", "mono", "consolas", "lucida console", "fixedsys", "terminal"};
  const QString lower = name.toLower();
  for (const char* n : kNames)
    if (lower.contains(QLatin1String(n))) return true;
  return false;
}

// -1 for any byte that is not a hex digit. pictureHex uses this to pass over line breaks and
// spaces in picture data.
int hexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// ASCII letters only: a control word is the run of these after a backslash.
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Reads the RTF in one pass, keeping a stack of group states, and writes into the document through
// cursor_. Text is gathered in pending_ and inserted whenever the formatting changes.
class RtfStreamReader {
 public:
  // The stack starts with one root state, for outside every group. The reserve covers the deepest
  // it gets: maxDepth levels plus the root, plus the one state pushed before skipGroup pops it.
  RtfStreamReader(std::string_view in, Document& doc, Result& result, const Limits& limits)
      : in_(in), doc_(doc), result_(result), limits_(limits), cursor_(&doc) {
    stack_.reserve(static_cast<size_t>(std::max(limits_.maxDepth, 1)) + 2);
    stack_.emplace_back();
  }

  // Bare CR and LF bytes are dropped, because paragraphs come from \par or from a backslash before
  // a line break. The loop stops early when done_ is set: at the document's closing brace, at a
  // stray brace, or at the character limit.
  void run() {
    const size_t n = in_.size();
    while (pos_ < n && !done_) {
      const unsigned char c = static_cast<unsigned char>(in_[pos_]);
      if (c == '{') {
        ++pos_;
        openGroup();
      } else if (c == '}') {
        ++pos_;
        closeGroup();
      } else if (c == '\\') {
        controlWord();
      } else if (c == '\r' || c == '\n') {
        ++pos_;
      } else {
        ++pos_;
        plainByte(c);
      }
    }
    // The last paragraph takes the formatting that was in force at the document's closing brace.
    // Popping that brace leaves only the root's default formatting on the stack.
    flush();
    cursor_.setBlockFormat(blockFormat(done_ ? finalPara_ : state().para));
  }

 private:
  GroupState& state() { return stack_.back(); }

  void openGroup() {
    unicodeSkip_ = 0;
    stack_.push_back(stack_.back());
    if (static_cast<int>(stack_.size()) - 1 > limits_.maxDepth) skipGroup();
  }

  // A size of 1 means no group is open, so reading stops. A size of 2 means this brace closes the
  // outermost group. A picture or font table is finished only when leaving the outermost group of
  // that destination, so groups nested inside \pict do not end it early.
  void closeGroup() {
    unicodeSkip_ = 0;
    if (stack_.size() <= 1) {  // a stray closing brace
      done_ = true;
      return;
    }
    if (stack_.size() == 2) {  // the document's closing brace
      finalPara_ = state().para;
      done_ = true;
    }
    const GroupState closing = stack_.back();
    stack_.pop_back();
    if (closing.dest == Dest::Picture && state().dest != Dest::Picture) finishPicture(closing);
    if (closing.dest == Dest::FontTable && state().dest != Dest::FontTable) commitFont();
  }

  // Passes over the rest of the group just opened, down to its closing brace.
  void skipGroup() {
    const size_t n = in_.size();
    int depth = 1;
    while (pos_ < n) {
      const unsigned char c = static_cast<unsigned char>(in_[pos_]);
      if (c == '\\') {
        ++pos_;
        if (pos_ < n && isLetter(static_cast<unsigned char>(in_[pos_]))) {
          std::string_view word;
          long long param = 0;
          bool hasParam = false;
          readWord(word, param, hasParam);
          if (word == "bin" && hasParam && param > 0) pos_ += std::min<size_t>(static_cast<size_t>(param), n - pos_);
        } else if (pos_ < n) {
          ++pos_;
        }
        continue;
      }
      ++pos_;
      if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        popSkipped();
        return;
      }
    }
    popSkipped();
  }

  void popSkipped() {
    // At the root, where there is no group to leave, reading ends instead.
    if (stack_.size() > 1) stack_.pop_back();
    else done_ = true;
  }

  // Reads the letters and parameter of a control word at pos_ (past the '\').
  void readWord(std::string_view& word, long long& param, bool& hasParam) {
    // Example: "\fs24 Hi" gives the word "fs" and param 24, leaving pos_ at 'H'. A minus counts
    // only before a digit.
    const size_t n = in_.size();
    const size_t start = pos_;
    while (pos_ < n && isLetter(static_cast<unsigned char>(in_[pos_]))) ++pos_;
    word = in_.substr(start, pos_ - start);
    bool negative = false;
    if (pos_ < n && in_[pos_] == '-' && pos_ + 1 < n && in_[pos_ + 1] >= '0' && in_[pos_ + 1] <= '9') {
      negative = true;
      ++pos_;
    }
    param = 0;
    hasParam = false;
    while (pos_ < n && in_[pos_] >= '0' && in_[pos_] <= '9') {
      hasParam = true;
      // Stops adding digits at 1e11, so a long run of digits cannot overflow. The clamp below then
      // keeps the value within int range and leaves room for sums made from it.
      if (param < 100000000000LL) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    param = std::clamp<long long>(param, INT_MIN / 2, INT_MAX / 2);
    // One space after the word is its delimiter and is consumed.
    if (pos_ < n && in_[pos_] == ' ') ++pos_;
  }

  void controlWord() {
    const size_t n = in_.size();
    ++pos_;  // the backslash
    if (pos_ >= n) return;
    const unsigned char c = static_cast<unsigned char>(in_[pos_]);
    if (!isLetter(c)) {
      ++pos_;
      controlSymbol(c);
      return;
    }
    std::string_view word;
    long long param = 0;
    bool hasParam = false;
    readWord(word, param, hasParam);
    const bool ignorable = ignorableNext_;
    ignorableNext_ = false;
    if (word.size() > kMaxWordLength) return;
    if (unicodeSkip_ > 0 && word != "bin") {  // a word stands in for a character after \u
      --unicodeSkip_;
      return;
    }
    const int p = static_cast<int>(param);
    if (word == "bin") {
      // The byte count is bounded by what is left of the input.
      const size_t count = hasParam && param > 0 ? std::min<size_t>(static_cast<size_t>(param), n - pos_) : 0;
      if (state().dest == Dest::Picture) appendPictureBytes(in_.substr(pos_, count));
      pos_ += count;
      return;
    }
    if (word == "shppict") return;  // holds the picture proper, also behind "\*"
    if (word == "fonttbl") {
      state().dest = Dest::FontTable;
      return;
    }
    if (word == "colortbl") {
      state().dest = Dest::ColourTable;
      colourPending_ = false;
      return;
    }
    if (word == "pict") {
      // A picture inside hidden text or inside another destination is skipped whole, so only one
      // picture is ever being collected.
      if (state().ch.hidden || state().dest != Dest::Text) {
        skipGroup();
        return;
      }
      state().dest = Dest::Picture;
      picture_ = Picture{};
      return;
    }
    // Checked after the destination words above, so "{\*\shppict" is still read and the \pict
    // inside it is found.
    if (ignorable || isSkippedDestination(word)) {
      skipGroup();
      return;
    }
    switch (state().dest) {
      case Dest::FontTable:
        fontTableWord(word, p);
        return;
      case Dest::ColourTable:
        colourTableWord(word, p);
        return;
      case Dest::Picture:
        pictureWord(word, p, hasParam);
        return;
      case Dest::Text:
        textWord(word, p, hasParam);
        return;
    }
  }

  // Handles a backslash followed by a non-letter. \* marks the next word as a group to skip if the
  // word is unknown.
  void controlSymbol(unsigned char c) {
    switch (c) {
      case '*':
        ignorableNext_ = true;
        return;
      case '\'': {
        int value = -1;
        // \' needs two hex digits. Otherwise the symbol is dropped and the bytes after it are read
        // as ordinary input.
        if (pos_ + 1 < in_.size()) {
          const int hi = hexValue(static_cast<unsigned char>(in_[pos_]));
          const int lo = hexValue(static_cast<unsigned char>(in_[pos_ + 1]));
          if (hi >= 0 && lo >= 0) {
            value = hi * 16 + lo;
            pos_ += 2;
          }
        }
        if (value < 0) return;
        if (unicodeSkip_ > 0) {
          --unicodeSkip_;
          return;
        }
        if (state().dest == Dest::Text) text(static_cast<char16_t>(cp1252::toUnicode(static_cast<unsigned char>(value))));
        else if (state().dest == Dest::FontTable) fontChar(static_cast<unsigned char>(value));
        return;
      }
      // A backslash before a line break acts as \par.
      case '\r':
      case '\n':
        if (state().dest == Dest::Text) paragraph();
        return;
      case '~':
        textSymbol(u'\u00A0');
        return;
      case '_':
        textSymbol(u'\u2011');
        return;
      // Optional hyphens and the other symbols listed here are dropped.
      case '-':
      case ':':
      case '|':
        return;
      default:  // \\ \{ \} and anything else stand for themselves
        if (state().dest == Dest::Text) plainByte(c);
        else if (state().dest == Dest::FontTable) fontChar(c);
        return;
    }
  }

  void textSymbol(char16_t ch) {
    if (unicodeSkip_ > 0) {
      --unicodeSkip_;
      return;
    }
    if (state().dest == Dest::Text) text(ch);
  }

  // Bytes below 0x20 other than tab are dropped from text. In the font and colour tables, ';' ends
  // an entry, and picture data is hex digits.
  void plainByte(unsigned char c) {
    switch (state().dest) {
      case Dest::Text:
        if (unicodeSkip_ > 0) {
          --unicodeSkip_;
          return;
        }
        if (c < 0x20 && c != '\t') return;
        text(static_cast<char16_t>(cp1252::toUnicode(c)));
        return;
      case Dest::FontTable:
        if (c == ';') commitFont();
        else fontChar(c);
        return;
      case Dest::ColourTable:
        if (c == ';') commitColour();
        return;
      case Dest::Picture:
        pictureHex(c);
        return;
    }
  }

  // Character, paragraph and document words of the text.
  void textWord(std::string_view w, int p, bool hasParam) {
    CharState& ch = state().ch;
    ParaState& para = state().para;
    const bool on = !hasParam || p != 0;
    if (w == "par") paragraph();
    else if (w == "line") text(u'\u2028');
    else if (w == "tab" || w == "cell") text(u'\t');
    else if (w == "page" || w == "row" || w == "sect") paragraph();
    else if (w == "pard") para = ParaState{};
    else if (w == "plain") ch = CharState{defaultFont_};
    else if (w == "b") ch.bold = on;
    else if (w == "i") ch.italic = on;
    else if (w == "ul" || w == "uldb" || w == "uld" || w == "ulw" || w == "ulth" || w == "uldash") ch.underline = on;
    else if (w == "ulnone") ch.underline = false;
    else if (w == "v") ch.hidden = on;
    else if (w == "fs") ch.halfPoints = hasParam ? std::clamp(p, 2, 1000) : kDefaultHalfPoints;
    else if (w == "f") ch.font = p;
    else if (w == "cf") ch.colour = p;
    else if (w == "highlight" || w == "cb") ch.background = p;
    else if (w == "deff") {
      // Every open group takes the new default font, including groups that were opened before
      // \deff.
      defaultFont_ = p;
      for (auto& g : stack_) g.ch.font = p;
    } else if (w == "uc") state().ucSkip = std::clamp(p, 0, 10);
    else if (w == "u") {
      int code = p;
      if (code < 0) code += 65536;
      if (code >= 0 && code <= 0xFFFF) text(static_cast<char16_t>(code));
      unicodeSkip_ = state().ucSkip;
    } else if (w == "ql") para.align = 0;
    else if (w == "qc") para.align = 1;
    else if (w == "qr") para.align = 2;
    else if (w == "qj") para.align = 3;
    else if (w == "li") para.left = p;
    else if (w == "ri") para.right = p;
    else if (w == "fi") para.first = p;
    else if (w == "sb") para.before = p;
    else if (w == "sa") para.after = p;
    else if (w == "emdash") text(u'\u2014');
    else if (w == "endash") text(u'\u2013');
    else if (w == "bullet") text(u'\u2022');
    else if (w == "lquote") text(u'\u2018');
    else if (w == "rquote") text(u'\u2019');
    else if (w == "ldblquote") text(u'\u201C');
    else if (w == "rdblquote") text(u'\u201D');
  }

  // Each \fN commits the previous entry and starts a new one. \fmodern and \fprq1 mark the new
  // entry as fixed pitch.
  void fontTableWord(std::string_view w, int p) {
    if (w == "f") {
      commitFont();
      font_ = FontEntry{p, QString(), false};
      fontOpen_ = true;
    } else if (w == "fmodern") {
      font_.fixedPitch = true;
    } else if (w == "fprq" && p == 1) {
      font_.fixedPitch = true;
    }
  }

  // A character of a font's name; names are cut at kMaxFontName characters
  // (the font lookup keeps every name it is asked for).
  void fontChar(unsigned char c) {
    if (fontName_.size() < kMaxFontName && c >= 0x20) fontName_ += QChar(static_cast<char16_t>(cp1252::toUnicode(c)));
  }

  // Called at ';', at the next \f, and when leaving the font table group. fontOpen_ makes a second
  // call do nothing. Cached formats are cleared because they depend on the fonts. When two entries
  // share a number, font() finds the first.
  void commitFont() {
    if (!fontOpen_) return;
    fontOpen_ = false;
    font_.name = fontName_.trimmed();
    fontName_.clear();
    if (isFixedPitchName(font_.name)) font_.fixedPitch = true;
    if (fonts_.size() < kMaxFonts) fonts_.push_back(font_);
    formats_.clear();
  }

  // Values are clamped to 0..255. Other words do not mark an entry as given.
  void colourTableWord(std::string_view w, int p) {
    const int v = std::clamp(p, 0, 255);
    if (w == "red") red_ = v;
    else if (w == "green") green_ = v;
    else if (w == "blue") blue_ = v;
    else return;
    colourPending_ = true;
  }

  // Each ';' adds one entry. An entry with no \red, \green or \blue becomes an invalid colour,
  // which charFormat leaves unset (automatic).
  void commitColour() {
    if (colours_.size() < kMaxColours) colours_.push_back(colourPending_ ? QColor(red_, green_, blue_) : QColor());
    red_ = green_ = blue_ = 0;
    colourPending_ = false;
    formats_.clear();
  }

  // Picture kinds that are not shown set None, and finishPicture then drops the picture.
  // \picscalex and \picscaley count only with a parameter.
  void pictureWord(std::string_view w, int p, bool hasParam) {
    if (w == "wmetafile") picture_.kind = PictKind::Wmf;
    else if (w == "pngblip") picture_.kind = PictKind::Png;
    else if (w == "jpegblip") picture_.kind = PictKind::Jpeg;
    else if (w == "emfblip" || w == "macpict" || w == "dibitmap" || w == "wbitmap") picture_.kind = PictKind::None;
    else if (w == "picw") picture_.picw = p;
    else if (w == "pich") picture_.pich = p;
    else if (w == "picwgoal") picture_.goalw = p;
    else if (w == "pichgoal") picture_.goalh = p;
    else if (w == "picscalex" && hasParam) picture_.scalex = p;
    else if (w == "picscaley" && hasParam) picture_.scaley = p;
  }

  // Two hex digits make one byte, and bytes that are not hex digits are ignored. The limit is
  // checked before each byte is added: with maxPictureBytes already held, the next byte marks the
  // picture too large.
  void pictureHex(unsigned char c) {
    const int v = hexValue(c);
    if (v < 0 || picture_.tooLarge) return;
    if (picture_.nibble < 0) {
      picture_.nibble = v;
      return;
    }
    if (static_cast<int>(picture_.bytes.size()) >= limits_.maxPictureBytes) {
      picture_.tooLarge = true;
      picture_.bytes.clear();
      return;
    }
    picture_.bytes.push_back(static_cast<char>(picture_.nibble * 16 + v));
    picture_.nibble = -1;
  }

  void appendPictureBytes(std::string_view bytes) {
    if (picture_.tooLarge) return;
    // Data from \bin counts against the same byte limit as hex data.
    if (picture_.bytes.size() + bytes.size() > static_cast<size_t>(limits_.maxPictureBytes)) {
      picture_.tooLarge = true;
      picture_.bytes.clear();
      return;
    }
    picture_.bytes.append(bytes);
  }

  // The size a picture is shown at, in pixels (0 when it gives none).
  void pictureSize(const Picture& pic, const QSize* bitmap, int& w, int& h) {
    const double sx = (pic.scalex > 0 ? pic.scalex : 100) / 100.0;
    const double sy = (pic.scaley > 0 ? pic.scaley : 100) / 100.0;
    double dw = 0, dh = 0;
    if (pic.goalw > 0 && pic.goalh > 0) {
      dw = pic.goalw / kTwipsPerPixel;
      dh = pic.goalh / kTwipsPerPixel;
    } else if (pic.kind == PictKind::Wmf && pic.picw > 0 && pic.pich > 0) {
      dw = pic.picw * 96.0 / 2540.0;  // hundredths of a millimetre
      dh = pic.pich * 96.0 / 2540.0;
    } else if (bitmap) {
      dw = bitmap->width();
      dh = bitmap->height();
    } else if (pic.kind == PictKind::Wmf) {
      gfx::WmfSummary s;
      gfx::readWmfSummary(pic.bytes, s);
      if (s.placeable && s.unitsPerInch > 0) {
        dw = s.bboxWidth * 96.0 / s.unitsPerInch;
        dh = s.bboxHeight * 96.0 / s.unitsPerInch;
      }
    }
    if (dw <= 0 || dh <= 0) dw = 400, dh = 300;
    dw *= sx;
    dh *= sy;
    // Shrinks to the limit while keeping the aspect ratio. Example: 300 x 200 with a side of 150
    // gives f = 0.5, so 150 x 100.
    const double side = limits_.maxPictureSide;
    if (dw > side || dh > side) {
      const double f = side / std::max(dw, dh);
      dw *= f;
      dh *= f;
    }
    w = std::max(1, static_cast<int>(dw + 0.5));
    h = std::max(1, static_cast<int>(dh + 0.5));
  }

  // Called when the picture's group closes. The picture is dropped if it was too large, empty, of
  // an unsupported kind, over maxPictures, or in hidden text.
  void finishPicture(const GroupState& closing) {
    Picture pic = std::move(picture_);
    picture_ = Picture{};
    if (pic.tooLarge || pic.bytes.empty() || pic.kind == PictKind::None) return;
    if (result_.pictures >= limits_.maxPictures || closing.ch.hidden) return;
    int w = 0, h = 0;
    Document::Picture kept;
    if (pic.kind == PictKind::Wmf) {
      pictureSize(pic, nullptr, w, h);
      kept.kind = Document::PictureKind::Wmf;
    } else {
      // Only the header is read now; the picture itself when it is shown.
      QByteArray data = QByteArray::fromRawData(pic.bytes.data(), static_cast<qsizetype>(pic.bytes.size()));
      QBuffer buffer(&data);
      QImageReader reader(&buffer, pic.kind == PictKind::Png ? "png" : "jpeg");
      const QSize size = reader.size();
      // Pictures whose header claims more than 64 Mi pixels are refused before anything is
      // decoded.
      if (!size.isValid() || size.isEmpty() || static_cast<long long>(size.width()) * size.height() > 64LL * 1024 * 1024)
        return;
      pictureSize(pic, &size, w, h);
      kept.kind = pic.kind == PictKind::Png ? Document::PictureKind::Png : Document::PictureKind::Jpeg;
    }
    const long long pixels = static_cast<long long>(w) * h;
    // The shown size is charged to a pixel budget shared by all pictures of the document. The
    // picture also counts as one character under maxChars.
    if (pixels > pixelsLeft_ || !roomFor(1)) return;
    pixelsLeft_ -= pixels;
    // Pending text goes in first, so the picture follows it, and a pending paragraph break is
    // opened before it.
    flush();
    openParagraph();
    kept.bytes = std::move(pic.bytes);
    kept.width = w;
    kept.height = h;
    QTextImageFormat f;
    // The name returned by addPicture is what loadResource receives when the image is drawn.
    f.setName(doc_.addPicture(std::move(kept)));
    f.setWidth(w);
    f.setHeight(h);
    cursor_.insertImage(f);
    ++shown_;
    ++result_.pictures;
  }

  // True when `count` more characters fit under the limit; otherwise ends
  // the reading and marks the document cut.
  bool roomFor(int count) {
    if (limits_.maxChars <= 0 || shown_ + static_cast<int>(pending_.size()) + count <= limits_.maxChars) return true;
    result_.cut = true;
    done_ = true;
    return false;
  }

  // Hidden text is not inserted. It is recorded at the position it would have had: the cursor,
  // plus the pending characters, plus 1 for a pending paragraph break that will come before it.
  // Since hidden characters do not move that position, a run of them joins one entry.
  void text(char16_t ch) {
    const CharState& s = state().ch;
    if (s.hidden) {
      if (hiddenLeft_ <= 0) return;
      --hiddenLeft_;
      const int at = cursor_.position() + static_cast<int>(pending_.size()) + (paragraphPending_ ? 1 : 0);
      if (result_.hidden.empty() || result_.hidden.back().position != at) result_.hidden.push_back(HiddenRun{at, {}});
      result_.hidden.back().text += QChar(ch);
      return;
    }
    if (!roomFor(1)) return;
    // Visible characters with the same formatting gather in pending_ and are inserted with a
    // single insertText.
    if (!(s == pendingState_) || paragraphPending_) {
      flush();
      openParagraph();
      pendingState_ = s;
    }
    pending_ += QChar(ch);
  }

  // A paragraph mark ends the paragraph; the next one opens when something
  // follows, so that the document's last mark adds no empty line.
  void paragraph() {
    if (!roomFor(1)) return;
    flush();
    openParagraph();
    cursor_.setBlockFormat(blockFormat(state().para));
    paragraphPending_ = true;
    paragraphFormat_ = charFormat(state().ch);
    ++shown_;
  }

  // Inserts the block that paragraph() left pending.
  void openParagraph() {
    if (!paragraphPending_) return;
    paragraphPending_ = false;
    cursor_.insertBlock(QTextBlockFormat(), paragraphFormat_);
  }

  void flush() {
    if (pending_.isEmpty()) return;
    cursor_.insertText(pending_, charFormat(pendingState_));
    shown_ += static_cast<int>(pending_.size());
    pending_.clear();
  }

  const FontEntry* font(int number) const {
    for (const FontEntry& f : fonts_)
      if (f.number == number) return &f;
    return nullptr;
  }

  // Index 0 and indexes outside the table give an invalid colour, which leaves the colour unset.
  QColor colour(int index) const {
    if (index <= 0 || index >= static_cast<int>(colours_.size())) return {};
    return colours_[static_cast<size_t>(index)];
  }

  // Formats are cached by character state and looked up in order. The family list is the font's
  // own name followed by a generic fallback, so a missing font still looks fixed pitch or
  // proportional as declared.
  QTextCharFormat charFormat(const CharState& s) {
    for (const auto& [state, format] : formats_)
      if (state == s) return format;
    QTextCharFormat f;
    if (const FontEntry* fe = font(s.font)) {
      QStringList families;
      if (!fe->name.isEmpty()) families << fe->name;
      families << (fe->fixedPitch ? QStringLiteral("monospace") : QStringLiteral("sans-serif"));
      f.setFontFamilies(families);
      if (fe->fixedPitch) {
        f.setFontFixedPitch(true);
        f.setFontStyleHint(QFont::TypeWriter);
      }
    }
    f.setFontPointSize(s.halfPoints / 2.0);
    f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(s.italic);
    f.setFontUnderline(s.underline);
    const QColor fg = colour(s.colour);
    if (fg.isValid()) f.setForeground(fg);
    const QColor bg = colour(s.background);
    if (bg.isValid()) f.setBackground(bg);
    if (formats_.size() >= kFormatCacheSize) formats_.clear();
    formats_.emplace_back(s, f);
    return f;
  }

  // Twips are clamped to ±20000 and divided by 15, so \li720 is 48 px. Negative margins become 0,
  // but the first-line indent may stay negative for a hanging indent.
  static QTextBlockFormat blockFormat(const ParaState& p) {
    QTextBlockFormat f;
    static const Qt::Alignment kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
    f.setAlignment(kAlign[std::clamp(p.align, 0, 3)]);
    auto px = [](int twips) { return std::clamp(twips, -20000, 20000) / kTwipsPerPixel; };
    f.setLeftMargin(std::max(0.0, px(p.left)));
    f.setRightMargin(std::max(0.0, px(p.right)));
    f.setTextIndent(px(p.first));
    f.setTopMargin(std::max(0.0, px(p.before)));
    f.setBottomMargin(std::max(0.0, px(p.after)));
    return f;
  }

  std::string_view in_;
  Document& doc_;
  Result& result_;
  const Limits& limits_;
  QTextCursor cursor_;
  // Index of the next unread byte of in_.
  size_t pos_ = 0;
  bool done_ = false;
  bool ignorableNext_ = false;
  int unicodeSkip_ = 0;
  int defaultFont_ = 0;
  int shown_ = 0;  // characters put into the document
  int hiddenLeft_ = kMaxHiddenChars;
  // A \par was read, but its new block is not inserted until something follows it.
  bool paragraphPending_ = false;
  QTextCharFormat paragraphFormat_;
  ParaState finalPara_;
  long long pixelsLeft_ = kMaxPicturePixels;
  std::vector<GroupState> stack_;
  QString pending_;
  // The formatting of the characters in pending_.
  CharState pendingState_;
  std::vector<FontEntry> fonts_;
  FontEntry font_;
  QString fontName_;
  bool fontOpen_ = false;
  std::vector<QColor> colours_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colourPending_ = false;
  Picture picture_;
  std::vector<std::pair<CharState, QTextCharFormat>> formats_;
};

}  // namespace

// Leading spaces, tabs and line breaks are allowed before the "{\rtf" mark. Input too short to
// hold the mark gives false.
bool looksLikeRtf(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n' || text[i] == '\t')) ++i;
  return text.substr(i, 5) == "{\\rtf";
}

QString Document::addPicture(Picture picture) {
  pictures_.push_back(std::move(picture));
  // Names are numbered from 1 in the order pictures are added; loadResource subtracts 1 to find
  // the index.
  return QStringLiteral("lmvpict:%1").arg(pictures_.size());
}

// Other resources go to QTextDocument. A malformed or unknown number after the 8 characters of
// "lmvpict:" gives an empty QVariant. A WMF is rendered at its kept size, and a bitmap is decoded
// only at this point.
QVariant Document::loadResource(int type, const QUrl& name) {
  const QString text = name.toString();
  if (type != QTextDocument::ImageResource || !text.startsWith(QLatin1String("lmvpict:")))
    return QTextDocument::loadResource(type, name);
  bool ok = false;
  const qsizetype index = text.mid(8).toLongLong(&ok) - 1;
  if (!ok || index < 0 || index >= static_cast<qsizetype>(pictures_.size())) return {};
  const Picture& p = pictures_[static_cast<size_t>(index)];
  QImage image;
  if (p.kind == PictureKind::Wmf) {
    image = gfx::renderWmf(p.bytes, p.width, p.height);
  } else {
    QByteArray data = QByteArray::fromRawData(p.bytes.data(), static_cast<qsizetype>(p.bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, p.kind == PictureKind::Png ? "png" : "jpeg");
    image = reader.read();
  }
  if (image.isNull()) {  // a damaged picture shows as an empty box
    image = QImage(std::max(1, p.width), std::max(1, p.height), QImage::Format_RGB32);
    image.fill(Qt::white);
  }
  addResource(type, name, image);  // drawn once
  return image;
}

// Clears the document and its pictures, then fills it without recording undo steps; the caller's
// undo setting is restored at the end. Input without the RTF mark is taken as Windows-1252 plain
// text, cut at maxChars and marked as cut.
void read(std::string_view rtf, Document& doc, Result& result, const Limits& limits) {
  result = Result{};
  const bool undo = doc.isUndoRedoEnabled();
  doc.setUndoRedoEnabled(false);
  doc.clear();
  doc.clearPictures();
  result.isRtf = looksLikeRtf(rtf);
  if (!result.isRtf) {
    QString plain = QString::fromStdString(cp1252::toUtf8(rtf));
    if (limits.maxChars > 0 && plain.size() > limits.maxChars) {
      plain.truncate(limits.maxChars);
      result.cut = true;
    }
    doc.setPlainText(plain);
  } else {
    RtfStreamReader reader(rtf, doc, result, limits);
    reader.run();
  }
  doc.setUndoRedoEnabled(undo);
}

}  // namespace rtf
