// test-timeout: 600
// Plausible walls (tests/support/plausible_walls.h) through "lomavera
// <task>-c": every run either computes (status 0, or 3 with the checks left
// out named, or 4 where a true value is too wide for its field of the
// results line: warning 4641 names the field and the summary holds the
// value) or is refused with a numbered error that names its cause; it
// prints no other asterisks (anywhere in the report) and no stored marker
// (a safety of 99.90 or 100.00 stands for "no value") as a value; a refusal
// with error 1092 ("the ground line does not begin before the base") is
// wrong where the task's line begins before it; the mean settlement is not
// below 0 (a base that presses the ground does not rise); it raises no
// warning 7140 (damaged
// slip-circle scratch file: no one damages it here); the summary and the
// results line agree field by field and with the report's values; a check
// the task selects that is left out says why in the summary ("-") and in
// the report ("nicht berechnet"); a level base that carries a horizontal
// force has a sliding value; and the task file is left as it was.
//
// The seeds are a fixed set chosen from long runs (each shows an outcome
// that once went wrong); LMV_PLAUSIBLE_FIRST and LMV_PLAUSIBLE_COUNT run a
// range instead, and LMV_PLAUSIBLE_VERDICTS names a folder that gets one
// file "<seed>.txt" per seed: "<seed> <status> ok" or "<seed> <status>
// finding <what>" (scripts/plausible-walls-run runs any number so).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/report_text.h"
#include "model/methods/bearing_methods.h"
#include "model/records/program_control.h"
#include "model/records/records.h"
#include "model/taskfile/task_file.h"
#include "support/plausible_walls.h"
#include "support/task_fixture.h"
#include "support/test_env.h"
#include "support/text_pattern.h"

namespace fs = std::filesystem;

namespace {

using Lines = std::vector<std::string>;
using reporttext::splitLines;
using reporttext::startsWith;

// Seeds 16 and 17 were refused without a numbered error once (a ground line
// too short in front for the failure body; no body of the method); the
// others cover bearing methods 1, 3, 4 and 6 to 9, slope methods 1 to 4,
// groundwater, both ways of placing the slip-circle centres and the exit
// statuses 0 and 3. Seed 3263 has a bearing utilisation of 10874 (an
// effective width of a few millimetres), which the report once printed as
// asterisks and the line prints so, with warning 4641 (status 4); seed 1411 (status 4) and seed 1339 (status 3, no failure body)
// a mean base pressure too wide for field 1, which the summary once lacked.
// Seed 1688 (bearing method 1) is refused for a ground line too short in
// front, whose x the refusal once named from a body on the truncated line.
// Seed 351 (bearing method 5) finds a failure body only on the true ground,
// and its level base, which carries H 6.05 kN/m, once had no sliding value.
const uint64_t kFixedSeeds[] = {1, 2, 7, 9, 10, 12, 13, 16, 17, 20, 351, 1339, 1411, 1688, 3263};

std::vector<uint64_t> seeds() {
  const char* first = std::getenv("LMV_PLAUSIBLE_FIRST");
  const char* count = std::getenv("LMV_PLAUSIBLE_COUNT");
  if (!first || !*first || !count || !*count) return {std::begin(kFixedSeeds), std::end(kFixedSeeds)};
  std::vector<uint64_t> out;
  const uint64_t f = std::strtoull(first, nullptr, 10);
  for (uint64_t i = 0, n = std::strtoull(count, nullptr, 10); i < n; ++i) out.push_back(f + i);
  return out;
}

struct Outcome {
  int status = -1;
  bool levelBase = false;  // the foundation's base is level (read when the run starts)
  // The task's ground line begins left of the base's left end (read from
  // the task records when the run starts).
  bool groundBeforeBase = false;
  std::string out, err;
  std::string line;  // the results line without its end
  Lines summary;     // standard output
  Lines report;      // the report's text lines
};

// Field f (1..11) of the results line, blanks cut.
std::string field(const Outcome& r, int f) {
  const size_t at = static_cast<size_t>(f - 1) * 10;
  if (r.line.size() < at + 10) return {};
  std::string s = r.line.substr(at, 10);
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

std::string summaryLine(const Outcome& r, const std::string& start) {
  for (const std::string& l : r.summary)
    if (startsWith(l, start)) return l;
  return {};
}

using reporttext::tokens;

using reporttext::number;

// The value after `kind` ("Sicherheit", "Ausnutzung", "Exzentrizität") in
// a summary line after `from`: the printed token, "-" for none, "" when the
// line has no such kind.
std::string summaryValue(const std::string& line, const std::string& kind, size_t from = 0) {
  const size_t k = line.find(kind + " ", from);
  if (k == std::string::npos) return {};
  const Lines t = tokens(line.substr(k + kind.size() + 1));
  if (t.empty()) return {};
  // A slope factor at the cap is a bound ("Sicherheit mindestens 99.999").
  const bool bound = t.size() > 1 && (t.front() == "mindestens" || t.front() == "höchstens");
  std::string v = bound ? t[1] : t.front();
  while (!v.empty() && v.back() == ',') v.pop_back();
  return v;
}

// The value of a check in the summary line that starts with `label`: the
// token after its kind, "-" for a check selected but without value, "" when
// the summary has no line for it (switched off).
std::string checkValue(const Outcome& r, const std::string& label, const std::string& part = "") {
  const std::string l = summaryLine(r, label);
  if (l.empty()) return {};
  const size_t from = part.empty() ? 0 : l.find(part);
  if (from == std::string::npos) return {};  // that part of the check switched off
  // The kind nearest after the part ("Gleiten Ausnutzung 0.367, Kippen
  // Sicherheit 2.36").
  size_t nearest = std::string::npos;
  std::string value;
  for (const char* kind : {"Sicherheit", "Ausnutzung", "Exzentrizität"}) {
    const size_t at = l.find(std::string(kind) + " ", from);
    if (at < nearest) nearest = at, value = summaryValue(l, kind, from);
  }
  if (!value.empty()) return value;
  return l.back() == '-' ? "-" : "?";
}

struct Findings {
  std::vector<std::string> list;
  void add(const std::string& what) { list.push_back(what); }
  std::string joined() const {
    std::string s;
    for (const std::string& f : list) s += (s.empty() ? "" : "; ") + f;
    return s;
  }
};

// A value of the summary (three decimals) against its field (two, or three
// for fields 4, 5 and 9) in the line: equal within the rounding.
void agree(Findings& f, const std::string& what, const std::string& s, const std::string& l) {
  if (s == "" || s == "-") {
    if (!l.empty()) f.add(what + ": field \"" + l + "\" while the summary shows " + (s.empty() ? "no line" : "-"));
    return;
  }
  if (s == "unbegrenzt" || l == "n.konv." || l.find('*') != std::string::npos) return;
  const double sv = number(s), lv = number(l);
  if (std::isnan(sv) || std::isnan(lv) || std::fabs(sv - lv) > 0.0051)
    f.add(what + ": summary " + s + ", line \"" + l + "\"");
}

// Fields 7 and 10 hold a joint's sliding safety itself, as the results
// line's format writes it: 99.90 for a joint without sliding load, whose
// summary line says "Gleiten Sicherheit -". That is the format's value, no
// marker printed for one.
bool jointWithoutSlidingLoad(const Outcome& r, int k) {
  if ((k != 7 && k != 10) || field(r, k) != "99.90") return false;
  const std::string head = k == 7 ? "Fuge Fundament:" : "Fuge Elementreihe 1-2:";
  for (const std::string& l : r.summary)
    if (startsWith(l, head)) return l.find("Gleiten Sicherheit -") != std::string::npos;
  return false;
}

// A joint's value (fields 7, 8, 10, 11): the line writes 0.00 where the
// joint gives no value (the summary's "-"), 99.90 for a sliding safety
// without sliding load (`withoutLoad`), and is blank only where the summary
// has no line for it (the check switched off).
void agreeJoint(Findings& f, const std::string& what, const std::string& s, const std::string& l,
                bool withoutLoad = false) {
  if (s == "-") {
    if (l != "0.00" && !withoutLoad)
      f.add(what + ": field \"" + l + "\" while the summary shows - (0.00 expected)");
    return;
  }
  agree(f, what, s, l);
}

// The results: the report from its first results chapter on.
Lines results(const Outcome& r) {
  for (size_t i = 0; i < r.report.size(); ++i)
    if (r.report[i] == "# Ergebnisse Gesamtmauer") return Lines(r.report.begin() + static_cast<long>(i), r.report.end());
  return {};
}

// A marker of "no value" printed as a value: 99.9 or 100 with two or three
// decimals, also as a bound (">100,00").
bool isMarker(const std::string& token) {
  static const textpattern::Pattern marker(R"(^>?(99[.,]900?|99[.,]9|100[.,]000?)[,;)]?$)");
  return marker.matchesWhole(token);
}

void checkMarkersAndAsterisks(Findings& f, const Outcome& r) {
  // Asterisks in the line are judged by checkTooWide (status 4, or 3).
  if (r.status != 4 && r.status != 3 && r.line.find('*') != std::string::npos)
    f.add("asterisks in the results line");
  // Fields 1, 4 and 6 hold a pressure, an eccentricity and a settlement,
  // which may be 100.00 as any number; the others a safety or utilisation.
  for (int k = 1; k <= 11; ++k)
    if (k != 1 && k != 4 && k != 6 && isMarker(field(r, k)) && !jointWithoutSlidingLoad(r, k))
      f.add("marker " + field(r, k) + " in field " + std::to_string(k));
  for (const std::string& l : r.summary) {
    if (startsWith(l, "Warnung") || startsWith(l, "Fehler")) continue;
    if (l.find("***") != std::string::npos) f.add("asterisks in the summary: " + l);
    // The table of result sets holds forces and positions, which may be
    // 99.90 or 100.00 as any number; the checks print a kind before theirs.
    if (l.find("Sicherheit") == std::string::npos && l.find("Ausnutzung") == std::string::npos) continue;
    for (const std::string& t : tokens(l))
      if (isMarker(t)) f.add("marker in the summary: " + l);
  }
  // In the report a marker is looked for where a check prints its value
  // (a table of slices or strips may hold 100,00 as an ordinary number). A
  // bound ">100,00" is no marker: the report's way to print a computed
  // safety beyond its range (one of the two sliding safeties of a base may
  // be, while the summary names the smaller one); the stored "no sliding
  // load" is printed as words.
  // Asterisks stand nowhere in the report, results or tables before them
  // ("x Stützlinie" of a strip without vertical force once printed them).
  for (const std::string& l : r.report)
    if (l.find("***") != std::string::npos) f.add("asterisks in the report: " + l);
  for (const std::string& l : results(r)) {
    const bool checkValueLine = startsWith(l, "Gleitsicherheit") || startsWith(l, "Kippsicherheit") ||
                                startsWith(l, "Grundbruchsicherheit") || startsWith(l, "Ausnutzung") ||
                                startsWith(l, "Sicherheit");
    if (!checkValueLine) continue;
    for (const std::string& t : tokens(l))
      if (isMarker(t) && t.front() != '>') {
        f.add("marker in the report: " + l);
        break;
      }
  }
}

// The first token after `label` in the summary line that starts with it;
// "" when there is no such line.
std::string summaryValueAfter(const Outcome& r, const std::string& label) {
  const std::string l = summaryLine(r, label);
  if (l.empty()) return {};
  const Lines t = tokens(l.substr(label.size()));
  return t.empty() ? std::string("?") : t.front();
}

// The summary's value of field k of the line ("" when none).
std::string summaryForField(const Outcome& r, int k) {
  switch (k) {
    case 1: return summaryValueAfter(r, "Sohlspannung:");
    case 2: return checkValue(r, "Grundbruch (Verfahren");
    case 3: return checkValue(r, "Gleiten Sohle:");
    case 4: return checkValue(r, "Kippen Sohle:");
    case 5: return checkValue(r, "Böschungsbruch Gesamtmauer:");
    case 6: return {};
    case 7: return checkValue(r, "Fuge Fundament:", "Gleiten");
    case 8: return checkValue(r, "Fuge Fundament:", "Kippen");
    case 9: return checkValue(r, "Böschungsbruch Fuge Fundament:");
    case 10: return checkValue(r, "Fuge Elementreihe 1-2:", "Gleiten");
    default: return checkValue(r, "Fuge Elementreihe 1-2:", "Kippen");
  }
}

// Status 4: a field of the line holds asterisks because its value is too
// wide for seven columns; each such field has its warning 4641, and the
// summary holds the value, which indeed does not fit (two decimals; three
// for fields 4, 5 and 9). A run that also left a check out ends with 3,
// its asterisks judged the same. No other status leaves asterisks.
void checkTooWide(Findings& f, const Outcome& r) {
  int wide = 0;
  for (int k = 1; k <= 11; ++k) {
    if (field(r, k).find('*') == std::string::npos) continue;
    ++wide;
    const textpattern::Pattern warned("(^|\n)Warnung 4641 [^\n]*Feld +" + std::to_string(k) + " ");
    if (!warned.foundIn(r.out)) f.add("asterisks in field " + std::to_string(k) + " without warning 4641");
    const double v = number(summaryForField(r, k));
    const double limit = (k == 4 || k == 5 || k == 9) ? 999.9995 : 9999.995;
    const double low = (k == 4 || k == 5 || k == 9) ? -99.9995 : -999.995;
    if (std::isnan(v)) f.add("asterisks in field " + std::to_string(k) + " without the value in the summary");
    else if (v < limit && v > low) f.add("asterisks in field " + std::to_string(k) + " for " + summaryForField(r, k));
  }
  // A number of the report too wide for its column gives status 4 with
  // warning 4644 (the report's asterisks are a finding of their own).
  if (wide == 0 && r.out.find("Warnung 4644 ") == std::string::npos)
    f.add("status 4 without asterisks in the line or warning 4644");
}

// ---- the case that decides a check ----
//
// The report lists a check with the variable loads and, under the caption
// "Ohne veränderliche Lasten:", without them; a favourable variable load is
// not to be counted on, so the results line holds the least safe of the
// values the report lists (the smaller safety, the larger utilisation; the
// eccentricity of the case that exceeds its kern limit).

constexpr const char* kWithoutCaption = "Ohne veränderliche Lasten:";

// The lines of the n-th section (from 1) of the results whose heading is
// "# <head>", up to the next heading; empty when there is none.
Lines sectionOf(const Lines& res, const std::string& head, int n = 1) {
  for (size_t i = 0; i < res.size(); ++i) {
    if (res[i] != "# " + head || --n > 0) continue;
    Lines out;
    for (size_t k = i + 1; k < res.size() && !startsWith(res[k], "# "); ++k) out.push_back(res[k]);
    return out;
  }
  return {};
}

// The value printed after `label` on line l ("0,14", ">100,00" as 100);
// NaN when there is none. The last token that is a number.
double plausibleValueAfter(const std::string& l, const std::string& label) {
  double v = NAN;
  for (std::string t : tokens(l.substr(label.size()))) {
    if (!t.empty() && t.front() == '>') t.erase(0, 1);
    const double x = number(t);
    if (!std::isnan(x)) v = x;
  }
  return v;
}

struct CaseValues {
  std::vector<double> with, without;
  bool safety = false;  // the values are safeties (else utilisations)
  bool any() const { return !with.empty() || !without.empty(); }
  // The least safe of all the values.
  double leastSafe() const {
    double v = safety ? INFINITY : -INFINITY;
    for (const std::vector<double>* list : {&with, &without})
      for (double x : *list) v = safety ? std::min(v, x) : std::max(v, x);
    return v;
  }
};

// The values of the lines of `sec` that start with one of `labels`, before
// the caption (with the variable loads) and after it (without them).
CaseValues caseValues(const Lines& sec, const std::vector<std::string>& labels) {
  CaseValues c;
  bool without = false;
  for (const std::string& l : sec) {
    if (l == kWithoutCaption) without = true;
    for (const std::string& label : labels) {
      if (!startsWith(l, label)) continue;
      const double v = plausibleValueAfter(l, label);
      if (std::isnan(v)) break;
      (without ? c.without : c.with).push_back(v);
      c.safety = label.find("sicherheit") != std::string::npos;
      break;
    }
  }
  return c;
}

// Field k against the least safe value the report lists; a blank field or
// one with asterisks is judged elsewhere, and so is a field the report gives
// no value for.
void agreeLeastSafe(Findings& f, const Outcome& r, int k, const CaseValues& c, const std::string& what) {
  const std::string l = field(r, k);
  if (l.empty() || l.find('*') != std::string::npos || !c.any()) return;
  const double expected = c.leastSafe();
  if (expected >= 99.9) return;  // beyond the field's range of a result
  if (!(std::fabs(number(l) - expected) <= 0.0101))
    f.add(what + " (field " + std::to_string(k) + "): line " + l + ", least safe in the report " +
          std::to_string(expected));
}

// The bearing check: its value line in the section of the resistance, the
// line of a second failure body (the ground in front at its true height)
// where the report prints one, and the value line under the caption that
// follows them before the next heading.
CaseValues bearingCases(const Lines& res) {
  CaseValues c;
  for (const char* label : {"Grundbruchsicherheit", "Ausnutzungsgrad V / R"}) {
    for (size_t i = 0; i < res.size(); ++i) {
      if (!startsWith(res[i], label)) continue;
      c.safety = std::string(label) == "Grundbruchsicherheit";
      c.with.push_back(plausibleValueAfter(res[i], label));
      const std::string second = c.safety ? "Sicherheit zweiter Bruchkörper" : "Ausnutzung zweiter Bruchkörper";
      bool caption = false;
      for (size_t k = i + 1; k < res.size() && !startsWith(res[k], "# "); ++k) {
        caption = caption || res[k] == kWithoutCaption;
        if (!caption && startsWith(res[k], second)) c.with.push_back(plausibleValueAfter(res[k], second));
        if (caption && startsWith(res[k], label)) {
          c.without.push_back(plausibleValueAfter(res[k], label));
          break;
        }
      }
      return c;
    }
  }
  return c;
}

void checkDecidingCases(Findings& f, const Outcome& r) {
  const Lines res = results(r);
  agreeLeastSafe(f, r, 2, bearingCases(res), "bearing");
  const CaseValues sliding =
      caseValues(sectionOf(res, "Gleiten in der Sohlfuge"), {"Gleitsicherheit", "Ausnutzung Gleiten"});
  agreeLeastSafe(f, r, 3, sliding, "base sliding");
  if (field(r, 3).empty() && sliding.any() && r.status != 3)
    f.add("base sliding (field 3) blank while the report lists a value");
  for (int joint = 1; joint <= 2; ++joint) {
    const Lines sec = sectionOf(res, "Gleiten und Kippen in der Fuge", joint);
    const int k = joint == 1 ? 7 : 10;
    const std::string what = joint == 1 ? "joint on the foundation" : "joint 1-2";
    agreeLeastSafe(f, r, k, caseValues(sec, {"Gleitsicherheit", "Ausnutzung Gleiten"}), what + " sliding");
    agreeLeastSafe(f, r, k + 1, caseValues(sec, {"Kippsicherheit", "Kippen Ausnutzung"}), what + " overturning");
  }
  // The eccentricity: one of those the report lists; where one case
  // exceeds its kern limit and the other does not, that one (with the
  // variable loads the second kern width, without them the first).
  const std::string e = field(r, 4);
  if (e.empty() || e.find('*') != std::string::npos) return;
  const Lines sec = sectionOf(res, "Lage der Resultierenden und Kippen");
  std::vector<double> listed;
  double withE = NAN, withoutE = NAN;
  bool withFails = false, withoutFails = false, without = false;
  for (const std::string& l : sec) {
    if (l == kWithoutCaption) without = true;
    for (const char* label : {"e (m)", "Ausmitte alle Lasten (m)", "Ausmitte ständige Lasten (m)"}) {
      if (!startsWith(l, label)) continue;
      const Lines t = tokens(l.substr(std::string(label).size()));
      if (t.empty()) break;
      listed.push_back(number(t.front()));
      if (std::string(label) == "e (m)") {
        (without ? withoutE : withE) = number(t.front());
        if (without) withoutFails = l.find("innerhalb der ersten") == std::string::npos;
        else withFails = l.find("außerhalb der zweiten") != std::string::npos;
      }
      break;
    }
  }
  if (listed.empty()) return;
  bool found = false;
  for (double x : listed) found = found || std::fabs(x - number(e)) <= 0.0011;
  if (!found) f.add("eccentricity (field 4): line " + e + ", not among the report's values");
  if (!std::isnan(withE) && !std::isnan(withoutE) && withoutFails != withFails) {
    const double deciding = withoutFails ? withoutE : withE;
    if (!(std::fabs(deciding - number(e)) <= 0.0011))
      f.add("eccentricity (field 4): line " + e + ", the case that exceeds its kern limit " + std::to_string(deciding));
  }
}

// The summary against the line, check by check, and the report's values
// of the bearing check, the eccentricity and the slip circles.
void checkAgreement(Findings& f, const Outcome& r) {
  agree(f, "mean base pressure (field 1)", summaryValueAfter(r, "Sohlspannung:"), field(r, 1));
  agree(f, "bearing (field 2)", checkValue(r, "Grundbruch (Verfahren"), field(r, 2));
  agree(f, "base sliding (field 3)", checkValue(r, "Gleiten Sohle:"), field(r, 3));
  agree(f, "eccentricity (field 4)", checkValue(r, "Kippen Sohle:"), field(r, 4));
  agree(f, "slope whole wall (field 5)", checkValue(r, "Böschungsbruch Gesamtmauer:"), field(r, 5));
  agree(f, "slope foundation joint (field 9)", checkValue(r, "Böschungsbruch Fuge Fundament:"), field(r, 9));
  agreeJoint(f, "joint sliding (field 7)", checkValue(r, "Fuge Fundament:", "Gleiten"), field(r, 7),
             jointWithoutSlidingLoad(r, 7));
  agreeJoint(f, "joint overturning (field 8)", checkValue(r, "Fuge Fundament:", "Kippen"), field(r, 8));
  agreeJoint(f, "row joint sliding (field 10)", checkValue(r, "Fuge Elementreihe 1-2:", "Gleiten"), field(r, 10),
             jointWithoutSlidingLoad(r, 10));
  agreeJoint(f, "row joint overturning (field 11)", checkValue(r, "Fuge Elementreihe 1-2:", "Kippen"), field(r, 11));
  const std::string settlement = summaryLine(r, "Setzung:");
  const Lines st = tokens(settlement);
  // A base that presses the ground does not rise on average.
  if (number(field(r, 6)) < 0.0) f.add("negative mean settlement (field 6) \"" + field(r, 6) + "\"");
  if (st.size() == 9) {
    const double mean = (number(st[3]) + number(st[7])) / 2.0 * 100.0;
    if (!(std::fabs(mean - number(field(r, 6))) <= 0.0101))
      f.add("settlement (field 6): summary " + settlement + ", line \"" + field(r, 6) + "\"");
  } else if (!field(r, 6).empty()) {
    f.add("settlement (field 6) \"" + field(r, 6) + "\" without its summary values");
  }
  const Lines res = results(r);
  // The mean base pressure stands in the report's lines of base pressure
  // (with and without the variable loads), also when the line has none.
  const double pressure = number(summaryValueAfter(r, "Sohlspannung:"));
  if (!std::isnan(pressure)) {
    bool inReport = false;
    for (const std::string& l : res)
      if (startsWith(l, "Sohlspannung (kN/m2)"))
        inReport = inReport || std::fabs(number(tokens(l).back()) - pressure) <= 0.0051;
    if (!inReport) f.add("mean base pressure: summary " + summaryValueAfter(r, "Sohlspannung:") + ", not in the report");
  }
  // A field too wide for its value holds asterisks (judged against the
  // summary by checkTooWide); the report's value is compared with the rest.
  // The fields of the checks made without and with the variable loads
  // hold the case that decides them (checkDecidingCases).
  // The governing circles: whole wall first, then the foundation joint;
  // each list's row "ohne vL" (the least circle of the pass without the
  // variable loads) stands before its governing circle. The line holds the
  // least safe of the two, and where the report lists no such row, the
  // governing circle or a less safe value (the pass without the variable
  // loads decides unlisted).
  int p = 0;
  double without = NAN;
  for (const std::string& l : res) {
    if (startsWith(l, "ohne vL")) {
      const Lines t = tokens(l);
      for (const std::string& w : t)
        if (!std::isnan(number(w))) without = number(w);
      continue;
    }
    if (!startsWith(l, "Maßgebender Kreis")) continue;
    const int fieldOf = ++p == 1 ? 5 : 9;
    const double rowWithout = without;
    without = NAN;
    if (p > 2 || field(r, fieldOf).empty() || field(r, fieldOf) == "n.konv.") continue;
    const Lines t = tokens(l);
    if (t.empty()) continue;
    const bool utilisation =
        summaryLine(r, fieldOf == 5 ? "Böschungsbruch Gesamtmauer:" : "Böschungsbruch Fuge Fundament:")
            .find("Ausnutzung") != std::string::npos;
    const double governing = number(t.back()), shown = number(field(r, fieldOf));
    const auto lessSafe = [utilisation](double a, double b) { return utilisation ? a > b : a < b; };
    const bool same = std::fabs(governing - shown) <= 1e-4;
    const bool ok = std::isnan(rowWithout)
                        ? same || lessSafe(shown, governing)
                        : (lessSafe(rowWithout, governing) ? std::fabs(rowWithout - shown) <= 1e-4 : same);
    if (!ok)
      f.add("slip circle: line " + field(r, fieldOf) + ", report \"" + l + "\"" +
            (std::isnan(rowWithout) ? "" : ", its row ohne vL " + std::to_string(rowWithout)));
  }
}

// H (kN/m) of result set `set` (1 or 2, situation 1) in the summary's
// table; NaN when the table lacks it.
double baseSetH(const Outcome& r, int set) {
  for (const std::string& l : r.summary) {
    const Lines t = tokens(l);
    if (t.size() >= 5 && t[0] == std::to_string(set) && t[1] == "1") return number(t[3]);
  }
  return NAN;
}

// A level base whose result sets carry a horizontal force to the air side
// carries a sliding load, whether or not a failure body forms and wherever
// its resultant meets the base line: sliding has a value (a number, not 0)
// unless the bearing check could not put the load on the base at all (its
// resultant with the earth resistance off the base, the front corner above
// the ground). On a level base the force along it is the set's H.
void checkLoadedBaseSlides(Findings& f, const Outcome& r) {
  if (!r.levelBase || summaryLine(r, "Gleiten Sohle:").empty()) return;
  // Under 3522 (a resultant off the base in the wall check) sliding is
  // computed all the same: it needs the base's forces only.
  for (const char* m : {"Warnung 4069 ", "Warnung 4057 ", "Warnung 4058 ", "Warnung 1046 "})
    if (r.out.find(m) != std::string::npos) return;
  const double h1 = baseSetH(r, 1), h2 = baseSetH(r, 2);
  if (!(h1 >= 0.0 && h2 >= 0.0) || std::max(h1, h2) < 0.01) return;
  const std::string v = checkValue(r, "Gleiten Sohle:");
  if (v == "-" || v == "?" || number(v) == 0.0)
    f.add("base sliding \"" + v + "\" on a level base carrying H " + std::to_string(std::max(h1, h2)) + " kN/m");
}

// The earth resistance in front that base sliding counts (the design value
// "Erdwiderstand (kN/m)") is the characteristic one the ground in front
// gives over its partial factor: it stands in the sliding section under its
// own heads, and the counted value is not above the printed characteristic
// value over the printed factor (within the rounding of both). A counted
// resistance without the characteristic one beside it is a finding too:
// a reader cannot follow it.
void checkCountedResistanceInFront(Findings& f, const Outcome& r) {
  const Lines sec = sectionOf(results(r), "Gleiten in der Sohlfuge");
  double characteristic = NAN, factor = NAN;
  for (const std::string& l : sec) {
    if (startsWith(l, "Erdwiderstand Epk (kN/m)")) characteristic = plausibleValueAfter(l, "Erdwiderstand Epk (kN/m)");
    if (startsWith(l, "Teilsicherheitsbeiwert Ep")) factor = plausibleValueAfter(l, "Teilsicherheitsbeiwert Ep");
    if (!startsWith(l, "Erdwiderstand (kN/m)")) continue;
    const double counted = plausibleValueAfter(l, "Erdwiderstand (kN/m)");
    if (std::isnan(counted)) continue;
    if (std::isnan(characteristic) || !(factor >= 1.0)) {
      f.add("base sliding counts a resistance in front of " + std::to_string(counted) +
            " kN/m without its characteristic value and factor");
    } else if (counted > (characteristic + 0.005) / (factor - 0.005) + 0.005) {
      f.add("base sliding counts a resistance in front of " + std::to_string(counted) + " kN/m above " +
            std::to_string(characteristic) + " / " + std::to_string(factor));
    }
    characteristic = factor = NAN;
  }
}

// A base that carries a load has a sliding value that is no 0: a safety of
// 0 (or a utilisation of 0 where a horizontal force pushes it) is no result.
// The force is the result sets' in the summary's table, H or V above 0.01.
void checkNoZeroSliding(Findings& f, const Outcome& r) {
  const std::string v = checkValue(r, "Gleiten Sohle:");
  if (v.empty() || v == "-" || v == "?" || number(v) != 0.0) return;
  double load = 0.0;
  for (const std::string& l : r.summary) {
    const Lines t = tokens(l);
    if (t.size() >= 5 && (t[0] == "1" || t[0] == "2") && t[1] == "1")
      load = std::max({load, std::fabs(number(t[3])), std::fabs(number(t[4]))});
  }
  if (load > 0.01) f.add("base sliding " + v + " on a base carrying " + std::to_string(load) + " kN/m");
}

// Every check the task selects and that has no value says why: "-" in the
// summary, a blank field, "nicht berechnet" in the report, the cause on
// standard error.
void checkOmissions(Findings& f, const Outcome& r) {
  // The circles through the joints left out (warning 4633): "-" and a
  // blank field 9.
  const bool jointCircles = summaryLine(r, "Böschungsbruch Fuge Fundament:") == "Böschungsbruch Fuge Fundament: -";
  if (jointCircles && !field(r, 9).empty()) f.add("joint circles shown as not computed, field 9 \"" + field(r, 9) + "\"");
  // A noise barrier has no circles through its joints (warning 4634): a
  // check its wall type does not have is none left out (status 0).
  bool noJointCirclesOfTheType = false;
  for (const std::string& l : r.summary) noJointCirclesOfTheType = noJointCirclesOfTheType || startsWith(l, "Warnung 4634 ");
  const bool any = checkValue(r, "Grundbruch (Verfahren") == "-" || summaryLine(r, "Kippen Sohle:") == "Kippen Sohle: -" ||
                   summaryLine(r, "Setzung:") == "Setzung: -" || (jointCircles && !noJointCirclesOfTheType);
  // Sliding shows "-" also when the base carries no horizontal force.
  const bool sliding = checkValue(r, "Gleiten Sohle:") == "-";
  if (r.status == 3) {
    if (!any && !sliding) f.add("status 3 without a check of the base shown as not computed");
    // Field 1 is blank when a resultant missed the base (warning 3522); a
    // bearing check left out for want of a failure body keeps it.
    bool missedBase = false;
    for (const std::string& l : r.summary) missedBase = missedBase || startsWith(l, "Warnung 3522 ");
    if (missedBase && !field(r, 1).empty()) f.add("status 3 with field 1 filled: \"" + field(r, 1) + "\"");
    bool reportSays = false;
    for (const std::string& l : results(r)) reportSays = reportSays || l.find("nicht berechnet") != std::string::npos;
    if (!reportSays) f.add("status 3 without \"nicht berechnet\" in the report");
  } else if (any) {
    f.add("a base check shown as not computed with status " + std::to_string(r.status));
  }
}

Outcome calculatePlausibleWalls(const fs::path& folder, const std::string& task) {
  const programrun::ProgramRun p = programrun::calculate(task, folder, {}, 300000);
  Outcome r;
  const int left = WallModel.lastWallPoint;
  r.groundBeforeBase = SoilLayers.groundLinePointCount >= 2 && left >= 1 && left <= kOutlineCapacity &&
                       SoilLayers.groundLineX[1] < GroundPoints.outlineX[left];
  r.levelBase = WallElements.foundationBaseInclination == 0.0f;
  r.status = p.finished ? p.exitCode : -2;
  r.out = p.out;
  r.err = p.err;
  r.summary = splitLines(p.out);
  r.line = testenv::readFile((folder / "lmvaerge.dat").string());
  if (!r.line.empty() && r.line.back() == '\n') r.line.pop_back();
  const fs::path report = fs::path(task).replace_extension(".rtf");
  if (fs::exists(report)) r.report = reporttext::lines(testenv::readFile(report.string()));
  return r;
}

// The verdict on one run.
Findings judge(const Outcome& r) {
  Findings f;
  static const textpattern::Pattern error(R"((^|\n)Fehler [0-9]+ )");
  const bool numberedError = error.foundIn(r.out) || error.foundIn(r.err);
  if (r.status == -2) f.add("no end within the time");
  else if (r.status == -1) f.add("crashed");
  else if (r.status == 1 && !numberedError) f.add("refused without a numbered error");
  // Every status 1 names its cause on standard error (a box's text).
  if (r.status == 1 && r.err.find_first_not_of(" \n") == std::string::npos) f.add("status 1 without a cause on standard error");
  else if (r.status != 0 && r.status != 1 && r.status != 3 && r.status != 4)
    f.add("status " + std::to_string(r.status));
  if (r.out.find("Warnung 7140") != std::string::npos) f.add("warning 7140 without outside damage");
  // Error 1092 says the ground line does not begin before the base.
  if (r.groundBeforeBase && r.out.find("Fehler 1092") != std::string::npos)
    f.add("error 1092 while the ground line begins before the base");
  if (r.err.find("runtime error:") != std::string::npos || r.err.find("ERROR: ") != std::string::npos)
    f.add("sanitizer report");
  if (r.status == 4 || (r.status == 3 && r.line.find('*') != std::string::npos)) checkTooWide(f, r);
  if (r.status == 0 || r.status == 3 || r.status == 4) {
    if (r.line.size() != 110) f.add("results line of " + std::to_string(r.line.size()) + " characters");
    checkMarkersAndAsterisks(f, r);
    checkAgreement(f, r);
    checkDecidingCases(f, r);
    checkOmissions(f, r);
    checkLoadedBaseSlides(f, r);
    checkCountedResistanceInFront(f, r);
    checkNoZeroSliding(f, r);
    // A slip circle of no safety (0.000) or of a utilisation beyond the
    // field is a body that is no failure mechanism.
    for (int k : {5, 9})
      if (field(r, k) == "0.000" || field(r, k).find('*') != std::string::npos)
        f.add("slip circle: field " + std::to_string(k) + " \"" + field(r, k) + "\"");
  } else if (!r.line.empty()) {
    f.add("a results line left by a run with status " + std::to_string(r.status));
  }
  return f;
}

class PlausibleWalls : public ::testing::TestWithParam<uint64_t> {};

TEST_P(PlausibleWalls, ComputesOrSaysWhy) {
  const uint64_t seed = GetParam();
  const fs::path folder = programrun::freshFolder("wand-" + std::to_string(seed));
  fs::create_directories(folder / "daten");
  const std::string description = plausible::makePlausibleWall(seed);
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  ASSERT_FALSE(task.empty()) << description;
  const std::string before = testenv::readFile(task);
  const Outcome r = calculatePlausibleWalls(folder, task);
  Findings f = judge(r);
  if (testenv::readFile(task) != before) f.add("the task file changed");
  if (const char* dir = std::getenv("LMV_PLAUSIBLE_VERDICTS"); dir && *dir) {
    std::ofstream v(fs::path(dir) / (std::to_string(seed) + ".txt"));
    // A refusal names its first error.
    static const textpattern::Pattern firstError(R"((^|\n)(Fehler [0-9]+) )");
    textpattern::Match e;
    const std::string error = r.status == 1 && firstError.foundIn(r.out, e) ? " " + e[2] : "";
    v << seed << ' ' << r.status << (f.list.empty() ? " ok" + error : " finding " + f.joined()) << '\n';
    if (!f.list.empty()) {
      // The task and what the run said stay for a look.
      std::error_code ec;
      fs::copy_file(task, fs::path(dir) / fs::path(task).filename(), fs::copy_options::overwrite_existing, ec);
      std::ofstream(fs::path(dir) / (std::to_string(seed) + ".out")) << description << "\n" << r.out << r.err;
    }
  }
  EXPECT_TRUE(f.list.empty()) << description << "\nstatus " << r.status << ": " << f.joined() << "\n" << r.out << r.err;
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlausibleWalls, ::testing::ValuesIn(seeds()),
                         [](const ::testing::TestParamInfo<uint64_t>& i) { return "seed" + std::to_string(i.param); });

// Generated walls whose case without the variable loads decides a check
// (bearing methods 3 to 9, safeties and utilisations, the base and both
// joints, exit statuses 0 and 3): every field of the results line is the
// least safe of the two cases the report lists (checkDecidingCases, which
// judge applies to every seed), and the summary says "(ohne veränderliche
// Lasten)" at a value that case decides. Before, the line and the summary
// showed the case with the variable loads, and said nothing of the other:
// seed 4 a base sliding safety of 102.83 where it is 83.28 without them,
// seed 24 a bearing safety of 13.12 (12.53 without) and a base sliding
// safety of 274.86 (3.15), seed 185 a bearing utilisation of 8.65 (11.08),
// seed 186 one of 6.23 (7.02).
class DecidingCases : public ::testing::TestWithParam<uint64_t> {};

TEST_P(DecidingCases, TheLineHoldsTheLeastSafeCaseOfTheReport) {
  const uint64_t seed = GetParam();
  const fs::path folder = programrun::freshFolder("entscheidend-" + std::to_string(seed));
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  ASSERT_FALSE(task.empty());
  const Outcome r = calculatePlausibleWalls(folder, task);
  ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
  const Findings f = judge(r);
  EXPECT_TRUE(f.list.empty()) << f.joined() << "\n" << r.out;
  EXPECT_NE(r.out.find(" (ohne veränderliche Lasten)"), std::string::npos) << r.out;
  fs::remove_all(folder);
}

// Seed 155 left this list: its variable loads do not reach the base, both
// cases are the permanent loads (e 0.418 m), and no case decides alone
// (EccentricityLimits.AVariableLoadThatDoesNotReachTheBaseKeepsThePermanentLimit).
// Seed 216 (bearing method 9) left it too: its variable loads do not reach
// the base either (result sets 1 and 2 alike); the case without them
// decided only while its bearing utilisation was taken against the design
// resistance turned to the resultant's inclination (without_variable_case_test.cpp).
// Seed 224 (bearing method 9) left it as well: the overturning of its two
// joints was decided by the case without the variable loads (safeties 0.430
// and 0.329) while its variable line load of 10 kN/m, beyond the reach of
// the soil's own wedges, was taken as none; taken by the trial wedge through
// it, that load makes the case with the variable loads the less safe (0.429
// at the foundation's joint). Seed 126 (bearing method 5), which held the
// same check (the overturning of the foundation's joint decided by the
// case without the variable loads, safety 3.658), left it once the minimum
// earth pressure of its loads was taken at 40 degrees: its bearing body
// then misses the short ground line in front, and the run is refused
// (1088).
// Seeds 130 and 186 left it as well: their variable loads lie beyond the
// reach of the wedges (seed 130 a line load 3 m behind a wall of 1.3 m,
// seed 186 a strip from 3.4 m behind one of 3.0 m) and add nothing; the
// case without them decided only while the points of their ranges parted
// the steps of the soil's own wedges (seed 130 edge pressure 31.54 in both
// cases, the bearing utilisation 0.071 and the base's sliding 0.184 "ohne
// veränderliche Lasten"; seed 186 edge pressure 221.52 without them and
// 221.58 with them, bearing utilisation 6.238). Walked on the steps of the
// task without the loads, both cases are one (31.53; 221.47, 6.237).
INSTANTIATE_TEST_SUITE_P(Seeds, DecidingCases, ::testing::Values(4u, 24u, 174u, 185u),
                         [](const ::testing::TestParamInfo<uint64_t>& i) { return "seed" + std::to_string(i.param); });

// Generated walls whose report prints a second failure body (the ground in
// front of the base at its true height) less safe than the governing one
// (bearing methods 3, 4 and 7; a safety and utilisations): that body is a
// result of the bearing check, printed and marked failed as any other, so
// field 2 and the summary hold the least safe of the bodies and cases the
// report lists (bearingCases, which judge applies to every seed), and the
// summary says "(zweiter Bruchkörper)" at its value. Before, they held the
// governing body alone: seed 58 a utilisation of 0.97 where the second
// body's is 0.99, seed 60 a safety of 38.83 (38.69), seed 76 a utilisation
// of 0.33 (0.35; 0.34 without the variable loads). Seed 76 left the list
// once its rows weighed where the outline draws them (a double row under
// rows inclined on the front face: the rows above it had been weighed one
// element width behind their place): its bearing body then misses the
// short ground line in front, and the run is refused (1088).
class SecondFailureBody : public ::testing::TestWithParam<uint64_t> {};

TEST_P(SecondFailureBody, TheLineHoldsTheLeastSafeBody) {
  const uint64_t seed = GetParam();
  const fs::path folder = programrun::freshFolder("zweiter-bruchkoerper-" + std::to_string(seed));
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  ASSERT_FALSE(task.empty());
  const Outcome r = calculatePlausibleWalls(folder, task);
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const CaseValues bearing = bearingCases(results(r));
  ASSERT_EQ(bearing.with.size(), 2u) << "no second body in the report";
  const Findings f = judge(r);
  EXPECT_TRUE(f.list.empty()) << f.joined() << "\n" << r.out;
  const std::string line = summaryLine(r, "Grundbruch (Verfahren");
  EXPECT_NE(line.find(" (zweiter Bruchkörper)"), std::string::npos) << line;
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SecondFailureBody, ::testing::Values(58u, 60u),
                         [](const ::testing::TestParamInfo<uint64_t>& i) { return "seed" + std::to_string(i.param); });

// The task at `path` with its ground line, every layer boundary and the
// groundwater line beginning at x (their first points moved there, as a
// user extends them; they begin at the same x).
void beginLinesAt(const std::string& path, float x) {
  TaskPaths.taskPath = path.c_str();
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  SoilLayersRecord& s = SoilLayers;
  ASSERT_LT(x, s.groundLineX[1]);
  s.groundLineX[1] = x;
  for (int b = 0; b <= s.layerCount; ++b) s.boundaryX(b, 1) = x;
  if (WaterLines.gwPointCount > 0) WaterLines.gwX[1] = x;
  ASSERT_TRUE(writeTaskFile());
}

// A wall refused because the failure body does not come out within the
// ground line in front: error 1088 names the x the line must reach (the box
// says the data are at fault); the same task with the lines begun there
// computes. Seed 16: 3 rows of 150/50
// on a 220 cm foundation, ground line from x 7.80, bearing method 6.
TEST(PlausibleWallRefusals, GroundLineExtendedToTheNamedXComputes) {
  const uint64_t seed = 16;
  const fs::path folder = programrun::freshFolder("extended");
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  const Outcome before = calculatePlausibleWalls(folder, task);
  ASSERT_EQ(before.status, 1) << before.out;
  static const textpattern::Pattern named(R"(Fehler 1088 Grundbruch: .*nach links bis mindestens x = *(-?[0-9]+\.[0-9]+) +m verlängern)");
  textpattern::Match m;
  ASSERT_TRUE(named.foundIn(before.out, m)) << before.out;
  EXPECT_NE(before.err.find("Fehler in den Daten"), std::string::npos) << before.err;
  const float x = std::stof(m[1]);
  beginLinesAt(task, x);
  const Outcome after = calculatePlausibleWalls(folder, task);
  EXPECT_TRUE(after.status == 0 || after.status == 3) << after.out << after.err;
  EXPECT_EQ(after.out.find("Fehler 1088"), std::string::npos) << after.out;
  EXPECT_TRUE(judge(after).list.empty()) << judge(after).joined();
}

// The task of `seed` with bearing method `method`, written back.
void chooseBearingMethod(const std::string& task, int method) {
  TaskPaths.taskPath = task.c_str();
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  CalcOptions.bearingMethod = method;
  ASSERT_TRUE(writeTaskFile());
}

// A body that finds no exit although the ground line in front is long
// enough (the base corner deep below level ground, the body short, its
// circle about the corner never reaching the ground): no fault of the data,
// so no error 1088; the bearing check is left out (status 3) with the
// warning that said why, and the ground line begun far further left changes
// nothing. Seed 17 under method 1 was refused naming x = 2.70 with its ground
// line beginning at -9.90.
TEST(PlausibleWallRefusals, BodyWithoutExitOnALongGroundLineIsNoDataFault) {
  for (const uint64_t seed : {17u, 899u, 906u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path folder = programrun::freshFolder("no-exit-" + std::to_string(seed));
    fs::create_directories(folder / "daten");
    const std::string task = plausible::writePlausibleTask(seed, folder.string());
    chooseBearingMethod(task, 1);
    for (const bool extended : {false, true}) {
      if (extended) beginLinesAt(task, -50.0f);
      fs::remove(folder / "lmvaerge.dat");
      const Outcome r = calculatePlausibleWalls(folder, task);
      EXPECT_EQ(r.out.find("Fehler 1088"), std::string::npos) << r.out;
      EXPECT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
      EXPECT_TRUE(judge(r).list.empty()) << judge(r).joined();
      if (summaryLine(r, "Grundbruch (Verfahren 1):") == "Grundbruch (Verfahren 1): -") {
        static const textpattern::Pattern why(R"(Grundbruch: .*\(Warnung 10[0-9][0-9]\))");
        EXPECT_TRUE(why.foundIn(r.err)) << r.err;
      }
    }
    fs::remove_all(folder);
  }
}

// A resultant inclined against the failure direction (warning 1035) under
// a method that takes no such load: the method cannot compute the bearing
// check for this task, which is no fault of the data. The check is left out
// (status 3) with the warning that said why; sliding and the eccentricity
// stand, and no message claims a limit the warning before does not name.
// Seed 392 is left out under method 5 (seed 1061 was, under methods 1 and
// 5, until its strips far behind the soil's own wedges, 20.5 to 24.6 m,
// counted in the earth pressure: it computes under both now; seed 1013,
// once refused with error 1094 "Fehler in den Daten", computes under every
// method since the wall check takes the earth resistance against the force
// along the base).
TEST(PlausibleWallRefusals, LoadOutsideTheMethodLeavesTheBearingCheckOut) {
  const uint64_t seed = 392;
  const fs::path folder = programrun::freshFolder("load-outside");
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  for (const int method : {1, 2, 3, 5, 4, 7, 9}) {
    SCOPED_TRACE("method " + std::to_string(method));
    chooseBearingMethod(task, method);
    fs::remove(folder / "lmvaerge.dat");
    const Outcome r = calculatePlausibleWalls(folder, task);
    EXPECT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
    EXPECT_EQ(r.out.find("Fehler "), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("Fehler in den Daten"), std::string::npos) << r.err;
    EXPECT_EQ((r.out + r.err).find("nennt die Grenze"), std::string::npos) << r.out << r.err;
    EXPECT_TRUE(judge(r).list.empty()) << judge(r).joined();
    const std::string head = "Grundbruch (Verfahren " + std::to_string(method) + "):";
    if (method == 5) {
      EXPECT_EQ(summaryLine(r, head), head + " -") << r.out;
    }
    if (summaryLine(r, head) != head + " -") continue;
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(field(r, 2), "");
    EXPECT_NE(r.out.find("Warnung 1035 "), std::string::npos) << r.out;
    EXPECT_FALSE(std::isnan(number(checkValue(r, "Kippen Sohle:")))) << r.out;
    EXPECT_FALSE(field(r, 4).empty());
  }
  fs::remove_all(folder);
}

// A wall for which the chosen method builds no failure body (seed 17 under
// method 6: the wedge steeper than the friction angle in every variant) is
// computed, not refused: the bearing check alone is left out (status 3),
// with the warning that said why in the summary ("-" and the line on
// standard error), a blank field 2 and the report's "Nicht berechnet";
// sliding and the eccentricity, which need no body, stand in all three.
// The same under the other methods with partial factors: none refuses it
// (error 1089 did so under methods 1 to 7, while method 9 left the check
// out). With the bearing check switched off the same wall computes as well.
TEST(PlausibleWallRefusals, NoBodyOfTheMethodLeavesTheBearingCheckOut) {
  const uint64_t seed = 17;
  const fs::path folder = programrun::freshFolder("method-limit");
  fs::create_directories(folder / "daten");
  const std::string task = plausible::writePlausibleTask(seed, folder.string());
  for (const int method : {6, 4, 5, 7, 9}) {
    SCOPED_TRACE("method " + std::to_string(method));
    TaskPaths.taskPath = task.c_str();
    readTaskFile();
    ASSERT_EQ(ProgramControl.programState, kStateOk);
    CalcOptions.bearingMethod = method;
    ASSERT_TRUE(writeTaskFile());
    fs::remove(folder / "lmvaerge.dat");
    const Outcome r = calculatePlausibleWalls(folder, task);
    EXPECT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
    EXPECT_EQ(r.out.find("Fehler "), std::string::npos) << r.out;
    EXPECT_TRUE(judge(r).list.empty()) << judge(r).joined();
    const std::string head = "Grundbruch (Verfahren " + std::to_string(method) + "):";
    const bool leftOut = summaryLine(r, head) == head + " -";
    if (method == 6) {
      EXPECT_TRUE(leftOut) << r.out;
    }
    if (!leftOut) continue;
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(field(r, 2), "");
    static const textpattern::Pattern why(R"(Grundbruch: Es konnte kein Bruchkörper gebildet werden \(Warnung 10[0-9][0-9]\))");
    EXPECT_TRUE(why.foundIn(r.err)) << r.err;
    bool reportSays = false;
    for (const std::string& l : results(r)) reportSays = reportSays || startsWith(l, "Nicht berechnet: kein Bruchk");
    EXPECT_TRUE(reportSays);
    // The base carries a sliding load here: both checks of the base stand.
    EXPECT_FALSE(std::isnan(number(checkValue(r, "Gleiten Sohle:")))) << r.out;
    EXPECT_FALSE(std::isnan(number(checkValue(r, "Kippen Sohle:")))) << r.out;
    EXPECT_FALSE(field(r, 3).empty());
    EXPECT_FALSE(field(r, 4).empty());
  }
  TaskPaths.taskPath = task.c_str();
  readTaskFile();
  CalcOptions.bearingMethod = 6;
  CalcOptions.bearingCheckOn = kNo;
  ASSERT_TRUE(writeTaskFile());
  fs::remove(folder / "lmvaerge.dat");
  const Outcome after = calculatePlausibleWalls(folder, task);
  EXPECT_TRUE(after.status == 0 || after.status == 3) << after.out << after.err;
  EXPECT_TRUE(judge(after).list.empty()) << judge(after).joined();
}

// Bearing method 9 with line loads near the wall: seed 8 with three
// permanent line loads of 40 kN/m 0.3, 0.6 and 0.9 m behind the top of the
// wall (variable loads off) was refused with error 1092 ("the ground line
// does not begin before the base's left end") although its line begins
// metres before the base: a body of the search came out on the base plane,
// right of the base's left end, where no terrain lies in front to average.
// Such a run computes, and the judge finds nothing.
TEST(PlausibleWallRefusals, MethodNineBodyOnTheBasePlaneIsNoGroundLineFault) {
  const uint64_t seed = 8;
  const fs::path folder = programrun::freshFolder("method9-base-plane");
  fs::create_directories(folder / "daten");
  plausible::makePlausibleWall(seed);
  CalcOptions.bearingMethod = 9;
  CalcOptions.bearingCheckOn = kYes;
  CalcOptions.slopeCheckOn = kNo;
  CalcOptions.variableLoadsOn = kNo;
  const float xt = GroundPoints.outlineX[1];
  for (int k = 1; k <= 3; ++k) fixture::setLineLoad(k, xt + 0.3f * static_cast<float>(k), 40.0f, kPermanentLoad);
  LoadTables.lineLoadCount = 3;
  const std::string task = (folder / "wand-8.lmv").string();
  TaskPaths.taskPath = task.c_str();
  ASSERT_TRUE(writeTaskFile());
  const Outcome r = calculatePlausibleWalls(folder, task);
  ASSERT_TRUE(r.groundBeforeBase);
  EXPECT_EQ(r.out.find("Fehler 1092"), std::string::npos) << r.out;
  EXPECT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
  EXPECT_TRUE(judge(r).list.empty()) << judge(r).joined() << "\n" << r.out;
  EXPECT_FALSE(summaryLine(r, "Grundbruch (Verfahren 9):").empty()) << r.out;
  fs::remove_all(folder);
}

// The task at `path` with its ground line, every layer boundary and the
// groundwater line beginning at x (their first points moved there, the rest
// as it was; NaN leaves them) and bearing method `method`.
void startGroundLineAt(const std::string& path, float x, int method) {
  TaskPaths.taskPath = path.c_str();
  readTaskFile();
  ASSERT_EQ(ProgramControl.programState, kStateOk);
  SoilLayersRecord& s = SoilLayers;
  if (!std::isnan(x)) {
    s.groundLineX[1] = x;
    for (int b = 0; b <= s.layerCount; ++b) s.boundaryX(b, 1) = x;
    if (WaterLines.gwPointCount > 0) WaterLines.gwX[1] = x;
  }
  CalcOptions.bearingMethod = method;
  ASSERT_TRUE(writeTaskFile());
}

// A ground line too short in front for the failure body: the x the refusal
// names is far enough, under every method. The user who extends the lines
// to that x gets a run that computes; the refusal names the ground line's
// shortness (error 1088) and nothing that is not so (the line begins well
// before the base's left end). The sample task with its ground line begun
// at 8.5 named x = 6.10 under method 4, and begun there, x = 4.40, though
// only a line from about 4.96 leaves room for the body; seed 1688 named
// 5.30 under method 1, which computes only from about 1.06; the sample task
// begun at 5.0 under method 9 was refused as if its line began right of the
// base.
struct ShortLineCase {
  uint64_t seed;  // 0: the sample task
  float start;    // where its ground line begins (NaN: as generated)
};
void PrintTo(const ShortLineCase& c, std::ostream* os) { *os << "seed " << c.seed << ", start " << c.start; }
class NamedGroundStart : public ::testing::TestWithParam<ShortLineCase> {};

TEST_P(NamedGroundStart, IsFarEnough) {
  const ShortLineCase k = GetParam();
  for (int method = 1; method <= bearingMethodCount(); ++method) {
    SCOPED_TRACE("seed " + std::to_string(k.seed) + " start " + std::to_string(k.start) + " method " +
                 std::to_string(method));
    const fs::path folder = programrun::freshFolder("named-start");
    fs::create_directories(folder / "daten");
    const std::string task =
        k.seed == 0 ? programrun::sampleTaskIn(folder) : plausible::writePlausibleTask(k.seed, folder.string());
    startGroundLineAt(task, k.start, method);
    const Outcome before = calculatePlausibleWalls(folder, task);
    EXPECT_TRUE(judge(before).list.empty()) << judge(before).joined();
    EXPECT_EQ(before.out.find("Fehler 1092"), std::string::npos) << before.out;
    static const textpattern::Pattern named(R"(Fehler 1088 Grundbruch: .*nach links bis mindestens x = *(-?[0-9]+\.[0-9]+) +m verlängern)");
    textpattern::Match m;
    if (before.status != 1 || !named.foundIn(before.out, m)) {
      EXPECT_TRUE(before.status == 0 || before.status == 3) << before.out << before.err;
      continue;
    }
    beginLinesAt(task, std::stof(m[1]));
    fs::remove(folder / "lmvaerge.dat");
    const Outcome after = calculatePlausibleWalls(folder, task);
    EXPECT_TRUE(after.status == 0 || after.status == 3) << m[1] << "\n" << after.out << after.err;
    EXPECT_EQ(after.out.find("Fehler 1088"), std::string::npos) << after.out;
    EXPECT_TRUE(judge(after).list.empty()) << judge(after).joined();
    // There the bearing check computes: the body comes out on the line.
    const std::string head = "Grundbruch (Verfahren " + std::to_string(method) + "):";
    EXPECT_FALSE(summaryLine(after, head).empty()) << after.out;
    EXPECT_NE(summaryLine(after, head), head + " -") << after.out << after.err;
    fs::remove_all(folder);
  }
}

INSTANTIATE_TEST_SUITE_P(ShortLines, NamedGroundStart,
                         ::testing::Values(ShortLineCase{0, 8.5f}, ShortLineCase{0, 6.1f}, ShortLineCase{0, 5.0f},
                                           ShortLineCase{1688, NAN}),
                         [](const ::testing::TestParamInfo<ShortLineCase>& i) {
                           return i.param.seed == 0 ? "beispiel" + std::to_string(static_cast<int>(i.param.start * 10))
                                                    : "seed" + std::to_string(i.param.seed);
                         });

// The judge itself on made-up runs: each kind of finding that once went by
// unflagged is named, and a clean run is not. A results line of eleven
// fields from their values (blank for "").
std::string resultsLine(const std::vector<std::string>& fields) {
  std::string l;
  for (const std::string& f : fields) {
    std::string v = f;
    v.insert(0, v.size() < 7 ? 7 - v.size() : 0, ' ');
    v.resize(10, ' ');
    l += v;
  }
  return l;
}

TEST(PlausibleWallJudge, FlagsWhatOnceWentByUnflagged) {
  const Lines summary = {"Aufgabe: wand.lmv", "Sohlspannung: 95.00", "Gleiten Sohle: Sicherheit 2.500",
                         "Setzung: Rand 1 0.0100 m, Rand 2 0.0200 m"};
  const std::vector<std::string> fields = {"95.00", "", "2.50", "", "", "1.50", "", "", "", "", ""};
  struct Case {
    const char* name;
    std::function<void(Outcome&)> change;
    const char* finding;  // nullptr: none
  };
  const Case cases[] = {
      {"clean", [](Outcome&) {}, nullptr},
      {"1092 with the ground line before the base",
       [](Outcome& r) {
         r.status = 1;
         r.line.clear();
         r.out = "Fehler 1092 Grundbruch: Die Geländelinie beginnt nicht vor dem linken Sohlende\n";
         r.groundBeforeBase = true;
       },
       "error 1092 while the ground line begins before the base"},
      {"1092 with the ground line at the base",
       [](Outcome& r) {
         r.status = 1;
         r.line.clear();
         r.out = "Fehler 1092 Grundbruch: Die Geländelinie beginnt nicht vor dem linken Sohlende\n";
         r.err = "[Fehler] Fehler in den Daten\n";
       },
       nullptr},
      // The switch-10 task once ended so: nothing on standard error.
      {"status 1 without a word on standard error",
       [](Outcome& r) {
         r.status = 1;
         r.line.clear();
         r.out = "Fehler 1092 Grundbruch: Die Geländelinie beginnt nicht vor dem linken Sohlende\n";
         r.err.clear();
       },
       "status 1 without a cause on standard error"},
      {"99.90 in field 3",
       [&](Outcome& r) {
         std::vector<std::string> f = fields;
         f[2] = "99.90";
         r.line = resultsLine(f);
         r.summary[2] = "Gleiten Sohle: Sicherheit 99.900";
       },
       "marker 99.90 in field 3"},
      {"100.00 in field 3",
       [&](Outcome& r) {
         std::vector<std::string> f = fields;
         f[2] = "100.00";
         r.line = resultsLine(f);
         r.summary[2] = "Gleiten Sohle: Sicherheit 100.000";
       },
       "marker 100.00 in field 3"},
      {"asterisks before the results",
       [](Outcome& r) {
         r.report.insert(r.report.begin(), {"Erddruck je Streifen", "  10,66   11,15    0,21  20,00    0,02     0,00 *******"});
       },
       "asterisks in the report"},
      // Base sliding counted a resistance in front of 13.01 kN/m where the
      // report's resultant in front was 5.03, and printed nothing else of it.
      {"a counted resistance in front without its characteristic value",
       [](Outcome& r) { r.report.insert(r.report.end(), {"# Gleiten in der Sohlfuge", "Erdwiderstand (kN/m)   13,01"}); },
       "without its characteristic value and factor"},
      {"a counted resistance in front above the characteristic one over its factor",
       [](Outcome& r) {
         r.report.insert(r.report.end(), {"# Gleiten in der Sohlfuge", "Erdwiderstand Epk (kN/m)   5,03",
                                          "Teilsicherheitsbeiwert Ep   1,40", "Erdwiderstand (kN/m)   13,01"});
       },
       "above 5.03"},
      {"a counted resistance in front as its characteristic one over its factor",
       [](Outcome& r) {
         r.report.insert(r.report.end(), {"# Gleiten in der Sohlfuge", "Erdwiderstand Epk (kN/m)   12,99",
                                          "Teilsicherheitsbeiwert Ep   1,40", "Erdwiderstand (kN/m)   9,28"});
       },
       nullptr},
      // Method 3 printed a sliding safety of 0.000 on a base carrying V 117.
      {"base sliding 0 on a loaded base",
       [&](Outcome& r) {
         std::vector<std::string> f = fields;
         f[2] = "0.00";
         r.line = resultsLine(f);
         r.summary[2] = "Gleiten Sohle: Sicherheit 0.000";
         r.summary.push_back("    1     1    1      20.00     117.00    9.00    9.50    90.00  100.00");
       },
       "base sliding 0.000 on a base carrying 117"},
      {"negative settlement",
       [&](Outcome& r) {
         std::vector<std::string> f = fields;
         f[5] = "-8.49";
         r.line = resultsLine(f);
         r.summary[3] = "Setzung: Rand 1 0.0098 m, Rand 2 -0.1797 m";
       },
       "negative mean settlement (field 6)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Outcome r;
    r.status = 0;
    r.summary = summary;
    r.line = resultsLine(fields);
    r.report = {"# Ergebnisse Gesamtmauer", "Sohlspannung (kN/m2)          95,00"};
    c.change(r);
    const std::string found = judge(r).joined();
    if (c.finding) {
      EXPECT_NE(found.find(c.finding), std::string::npos) << found;
    } else {
      EXPECT_EQ(found, "");
    }
  }
}

TEST(PlausibleWallGenerator, SameSeedSameTaskOtherSeedOtherTask) {
  const fs::path folder = programrun::freshFolder("generator");
  const std::string a = testenv::readFile(plausible::writePlausibleTask(17, folder.string()));
  const std::string da = plausible::describePlausibleWall(17);
  const std::string b = testenv::readFile(plausible::writePlausibleTask(18, folder.string()));
  const std::string again = testenv::readFile(plausible::writePlausibleTask(17, folder.string()));
  EXPECT_FALSE(a.empty());
  EXPECT_EQ(a, again);
  EXPECT_NE(a, b);
  EXPECT_EQ(da, plausible::describePlausibleWall(17));
  EXPECT_NE(da.find("seed 17:"), std::string::npos) << da;
}

// The sequence itself: splitmix64 from state 0 gives the published first
// values (Vigna's reference implementation).
TEST(PlausibleWallGenerator, SplitMixGivesTheReferenceSequence) {
  uint64_t s = 0;
  EXPECT_EQ(plausible::splitmix64(s), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(plausible::splitmix64(s), 0x6E789E6AA1B965F4ull);
}

}  // namespace
