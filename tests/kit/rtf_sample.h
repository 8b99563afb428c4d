// RTF documents shaped like the program's report and viewer copy, for the
// rich-text tests, the load benchmark and the fuzz corpus: a document head
// with font and colour tables, page header and footer, chapters with hidden
// heading anchors "[HEADnnn]", fixed-column lines in a fixed-pitch font with
// umlauts, a highlighted line, and metafile pictures as the report embeds them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "kit/base/cp1252.h"
#include "kit/graphics/wmf_writer.h"

namespace rtfsample {

// A small drawing (a wall on a footing, a ground line, a label) as a
// metafile with placeable header; `variant` shifts it so that pictures differ.
// `curvePoints` adds a slip-circle-like curve of that many points (report
// pictures of the slope check are that large).
inline std::string wallPicture(int variant, int curvePoints = 0) {
  gfx::WmfWriter w;
  w.setMapMode(gfx::wmfrec::kMapAnisotropic);
  w.setWindowOrg(0, 0);
  w.setWindowExt(2000, 1000);
  const int pen = w.createPen(gfx::wmfrec::kPenSolid, 8, {0, 0, 0});
  const int brush = w.createBrush(gfx::wmfrec::kBrushSolid, {200, 170, 120});
  w.selectObject(pen);
  w.selectObject(brush);
  const int16_t dx = static_cast<int16_t>(40 * (variant % 5));
  w.polygon({static_cast<int16_t>(700 + dx), 150, static_cast<int16_t>(1000 + dx), 150,
             static_cast<int16_t>(1100 + dx), 800, static_cast<int16_t>(600 + dx), 800});
  w.polyline({0, 300, static_cast<int16_t>(700 + dx), 300, static_cast<int16_t>(1100 + dx), 150, 2000, 150});
  const int blue = w.createPen(gfx::wmfrec::kPenSolid, 6, {0, 0, 200});
  w.selectObject(blue);
  w.moveTo(0, 900);
  w.lineTo(2000, 900);
  if (curvePoints > 1) {
    std::vector<int16_t> curve;
    for (int i = 0; i < curvePoints; ++i) {
      const int x = 2000 * i / (curvePoints - 1);
      const int y = 300 + (x - 1000) * (x - 1000) / 2000 + (i * 37 + variant) % 11;
      curve.push_back(static_cast<int16_t>(x));
      curve.push_back(static_cast<int16_t>(y));
    }
    w.polyline(curve);
  }
  const int font = w.createFont(-80, 0, 400, 0, "Arial");
  w.selectObject(font);
  w.setBkMode(gfx::wmfrec::kTransparent);
  w.setTextColor({0, 0, 0});
  w.extTextOut(120, 200, cp1252::fromUtf8("Stützwand " + std::to_string(variant)));
  return w.finish(2000, 1000, 1000);
}

inline std::string hexLines(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2 + bytes.size() / 32 * 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
    if (i % 64 == 63 || i + 1 == bytes.size()) out += "\r\n";
  }
  return out;
}

// The picture group as the report writes it: 12 cm x 6 cm.
inline std::string pictureGroup(const std::string& wmf) {
  std::string r = "{{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}}\r\n";
  r += "\\picscalex100\\picscaley100\\picw12000\\pich6000\\picwgoal6803\\pichgoal3401\\wmetafile8\r\n";
  r += hexLines(wmf);
  r += "}}\\par\r\n";
  return r;
}

inline std::string head() {
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
         "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}"
         "{\\f2\\fmodern\\fprq1\\fcharset0 Courier New;}}\r\n"
         "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue160;\\red0\\green128\\blue0;"
         "\\red128\\green128\\blue128;\\red255\\green255\\blue255;\\red200\\green0\\blue0;"
         "\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;\\red0\\green0\\blue0;"
         "\\red255\\green255\\blue254;}\r\n"
         "{\\stylesheet{\\s15 Standard;}}{\\info{\\title Bericht}{\\author Lomavera}}\r\n"
         "{\\header \\pard\\plain\\f0\\fs16 Kopfzeile Projekt Hafenmauer\\par}\r\n"
         "{\\footer \\pard\\plain\\f0\\fs16 Fu\\'dfzeile Seite {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\r\n"
         "\\viewkind4\\uc1\\pard\\plain\\f2\\fs20\r\n";
}

inline std::string anchor(int number) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "{\\b0\\v\\f2\\fs26\\cf11 [HEAD%03d]}\r\n", number);
  return buf;
}

inline std::string chapter(int number, const std::string& title) {
  return "\\pard\\plain\\par\r\n" + anchor(number) + "{\\b\\f1\\fs28\\cf2 " + std::to_string(number) + " " + title +
         "}\\par\r\n";
}

inline std::string bodyLine(const std::string& cp1252Text) {
  std::string r = "\\pard\\plain\\f2\\fs20 ";
  for (unsigned char c : cp1252Text) {
    if (c >= 0x80) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\'%02x", c);
      r += buf;
    } else if (c == '\\' || c == '{' || c == '}') {
      r += '\\';
      r += static_cast<char>(c);
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\\par\r\n";
}

// A report of `chapters` chapters, each with a table of `rows` fixed-column
// lines; pictures are spread over the chapters, `pictures` in all.
inline std::string report(int chapters, int rows, int pictures, int curvePoints = 0) {
  std::string r = head();
  int shown = 0;
  for (int c = 1; c <= chapters; ++c) {
    r += chapter(c, c == 1 ? "Eingabedaten" : "Nachweise Bemessungssituation " + std::to_string(c - 1));
    r += bodyLine(cp1252::fromUtf8("Schicht  Wichte   Reibung  Kohäsion  Bezeichnung"));
    r += bodyLine("          kN/m3   Grad     kN/m2");
    r += bodyLine("-------------------------------------------------");
    for (int i = 1; i <= rows; ++i) {
      char line[120];
      std::snprintf(line, sizeof line, "%5d   %7.2f  %7.2f  %7.2f   ", i, 17.0 + i % 5, 27.5 + i % 7, 2.0 * (i % 3));
      r += bodyLine(line + cp1252::fromUtf8(i % 2 ? "Geschiebemergel, Übergang" : "Sand, mitteldicht (Kies)"));
    }
    r += "\\pard\\plain\\f2\\fs20{\\cf6 " + cp1252::fromUtf8("Grundbruchsicherheit nicht ausreichend: vorh. eta = 0,93 < 1,00") +
         "}\\par\r\n";
    const int due = pictures * c / chapters;
    while (shown < due) r += pictureGroup(wallPicture(++shown, curvePoints));
  }
  return r + "}\r\n";
}

}  // namespace rtfsample
