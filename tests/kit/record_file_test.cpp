#include "kit/base/record_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

#include "kit/base/cp1252.h"
#include "kit/base/fixed_text.h"
#include "support/test_env.h"

namespace {

using recfile::RecordFile;

std::string le(int32_t v) {
  std::string s(4, '\0');
  const auto u = static_cast<uint32_t>(v);
  for (int k = 0; k < 4; ++k) s[static_cast<size_t>(k)] = static_cast<char>(u >> (8 * k));
  return s;
}

// A framed record with the given data and (optionally different) lengths.
std::string frame(const std::string& data, int32_t lead, int32_t trail) { return le(lead) + data + le(trail); }
std::string frame(const std::string& data) {
  return frame(data, static_cast<int32_t>(data.size()), static_cast<int32_t>(data.size()));
}

TEST(RecordFile, WritesTheFramedLayoutByteForByte) {
  const std::string path = testenv::tempPath("layout.lmv");
  RecordFile f;
  ASSERT_TRUE(f.create(path));
  FixedText<6> name;
  name = "Sand";
  f.beginRecord();
  f.putInt(-2);
  f.putFloat(1.5f);  // 0x3FC00000
  f.putText(name);
  f.putText("Kies", 6);
  EXPECT_TRUE(f.endRecord());
  f.beginRecord();  // an empty record is a record too
  EXPECT_TRUE(f.endRecord());
  ASSERT_TRUE(f.close());

  const std::string expected = frame(std::string("\xFE\xFF\xFF\xFF", 4) + std::string("\x00\x00\xC0\x3F", 4) +
                                     "Sand  " + "Kies  ") +
                               frame("");
  EXPECT_EQ(testenv::readFile(path), expected);
}

TEST(RecordFile, RoundTripThenCleanEndOfFile) {
  const std::string path = testenv::tempPath("roundtrip.lmv");
  RecordFile f;
  ASSERT_TRUE(f.create(path));
  const float xs[3] = {0.25f, -1.0e-30f, 3.4e38f};
  const int32_t ns[2] = {2147483647, -2147483647 - 1};
  FixedText<10> text;
  text = W("Größe");
  f.beginRecord();
  f.putFloats(xs, 3);
  f.putInts(ns, 2);
  f.endRecord();
  f.beginRecord();
  f.putText(text);
  f.putInt(7);
  f.endRecord();
  ASSERT_TRUE(f.close());

  ASSERT_TRUE(f.openRead(path));
  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  EXPECT_EQ(f.recordLength(), 20);
  float ys[3] = {};
  int32_t ms[2] = {};
  EXPECT_TRUE(f.getFloats(ys, 3));
  EXPECT_TRUE(f.getInts(ms, 2));
  for (int k = 0; k < 3; ++k) EXPECT_EQ(ys[k], xs[k]);
  EXPECT_EQ(ms[0], ns[0]);
  EXPECT_EQ(ms[1], ns[1]);
  EXPECT_EQ(f.remaining(), 0);

  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  FixedText<10> back;
  EXPECT_TRUE(f.getText(back));
  EXPECT_EQ(back, text);
  // the 7 is left unread: the next read skips it
  EXPECT_EQ(f.readRecord(), recfile::kEndOfFile);
  EXPECT_EQ(f.readRecord(), recfile::kEndOfFile);
  EXPECT_FALSE(f.overrun());
}

TEST(RecordFile, ScratchFileIsWrittenThenReadBackInOneRun) {
  const std::string path = testenv::tempPath("lmva.tmp");
  RecordFile f;
  ASSERT_TRUE(f.create(path));
  for (int i = 1; i <= 100; ++i) {
    f.beginRecord();
    f.putInt(i);
    f.putFloat(static_cast<float>(i) * 0.5f);
    f.endRecord();
  }
  ASSERT_TRUE(f.rewind());
  int count = 0;
  int32_t n = 0;
  float x = 0;
  while (f.readRecord() == recfile::kRecordRead) {
    ++count;
    ASSERT_TRUE(f.getInt(n));
    ASSERT_TRUE(f.getFloat(x));
    EXPECT_EQ(n, count);
    EXPECT_EQ(x, static_cast<float>(count) * 0.5f);
  }
  EXPECT_EQ(count, 100);
  // a second pass after another rewind, and a new run replaces the file
  ASSERT_TRUE(f.rewind());
  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  ASSERT_TRUE(f.create(path));
  f.beginRecord();
  f.putInt(42);
  f.endRecord();
  ASSERT_TRUE(f.rewind());
  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  EXPECT_TRUE(f.getInt(n));
  EXPECT_EQ(n, 42);
  EXPECT_EQ(f.readRecord(), recfile::kEndOfFile);
}

// A place between two records kept while reading (tell) takes a later read
// back there (seek), after the end of the file was met too; the count of
// changes moves with every record written and every file created, and
// stays while the file is only read.
TEST(RecordFile, APlaceKeptWhileReadingIsFoundAgain) {
  const std::string path = testenv::tempPath("stelle.tmp");
  RecordFile f;
  EXPECT_EQ(f.tell(), -1);
  ASSERT_TRUE(f.create(path));
  for (int i = 1; i <= 50; ++i) {
    f.beginRecord();
    f.putInt(i);
    f.endRecord();
  }
  const unsigned long long written = f.changes();
  EXPECT_EQ(f.tell(), -1);  // not while writing
  ASSERT_TRUE(f.rewind());
  int32_t n = 0;
  for (int i = 1; i <= 30; ++i) ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  const long long at = f.tell();
  EXPECT_EQ(at, 30 * 12);
  while (f.readRecord() == recfile::kRecordRead) {
  }
  EXPECT_EQ(f.changes(), written);
  ASSERT_TRUE(f.seek(at));
  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  ASSERT_TRUE(f.getInt(n));
  EXPECT_EQ(n, 31);
  EXPECT_FALSE(f.seek(-1));
  f.beginRecord();
  EXPECT_GT(f.changes(), written);
  const unsigned long long begun = f.changes();
  ASSERT_TRUE(f.create(path));
  EXPECT_GT(f.changes(), begun);
}

TEST(RecordFile, GettersPastTheRecordEndReportAndReadNothing) {
  const std::string path = testenv::tempPath("short.lmv");
  ASSERT_TRUE(testenv::writeFile(path, frame(le(5) + "ab") + frame(le(6))));
  RecordFile f;
  ASSERT_TRUE(f.openRead(path));
  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  int32_t n = -1;
  float x = -1.0f;
  EXPECT_TRUE(f.getInt(n));
  EXPECT_EQ(n, 5);
  EXPECT_FALSE(f.getFloat(x));  // two bytes left
  EXPECT_EQ(x, -1.0f);
  EXPECT_TRUE(f.overrun());
  char two[2] = {'x', 'x'};
  EXPECT_FALSE(f.getText(two, 2));  // the failed getter ended the record
  float many[1000];
  EXPECT_FALSE(f.getFloats(many, 1000));
  EXPECT_FALSE(f.getFloats(many, -1));
  // the next record is read normally, with a fresh overrun state
  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  EXPECT_FALSE(f.overrun());
  EXPECT_TRUE(f.getInt(n));
  EXPECT_EQ(n, 6);
}

TEST(RecordFile, BrokenFramesAreReadErrors) {
  const std::string good = frame(le(1));
  struct Case {
    const char* what;
    std::string bytes;
    int recordsBeforeError;
  } const cases[] = {
      {"end inside the leading length", good + std::string("\x04\x00", 2), 1},
      {"end inside the data", good + le(8) + le(1), 1},
      {"end inside the trailing length", good + le(4) + le(1) + std::string("\x04\x00", 2), 1},
      {"no trailing length", good + le(4) + le(1), 1},
      {"trailing length differs", frame(le(1), 4, 5) + good, 0},
      {"negative length", frame(le(1), -4, -4), 0},
      {"absurd length", le(0x7FFFFFF0) + le(1), 0},
      {"just above the limit", le(recfile::kMaxRecordLength + 1) + std::string(64, 'x'), 0},
      {"length larger than the file", le(recfile::kMaxRecordLength) + le(1) + le(recfile::kMaxRecordLength), 0},
  };
  for (const auto& c : cases) {
    const std::string path = testenv::tempPath("broken.lmv");
    ASSERT_TRUE(testenv::writeFile(path, c.bytes));
    RecordFile f;
    ASSERT_TRUE(f.openRead(path));
    for (int k = 0; k < c.recordsBeforeError; ++k) EXPECT_EQ(f.readRecord(), recfile::kRecordRead) << c.what;
    EXPECT_EQ(f.readRecord(), recfile::kReadError) << c.what;
    EXPECT_EQ(f.recordLength(), 0) << c.what;
    int32_t n = 0;
    EXPECT_FALSE(f.getInt(n)) << c.what;
    EXPECT_EQ(f.readRecord(), recfile::kReadError) << c.what;  // stays broken
  }
}

TEST(RecordFile, EmptyFileIsAtItsEnd) {
  const std::string path = testenv::tempPath("empty.lmv");
  ASSERT_TRUE(testenv::writeFile(path, ""));
  RecordFile f;
  ASSERT_TRUE(f.openRead(path));
  EXPECT_EQ(f.readRecord(), recfile::kEndOfFile);
}

TEST(RecordFile, MisuseFailsWithoutHarm) {
  RecordFile f;
  EXPECT_FALSE(f.openRead(testenv::tempPath("does-not-exist.lmv")));
  EXPECT_FALSE(f.isOpen());
  EXPECT_EQ(f.readRecord(), recfile::kReadError);
  f.beginRecord();
  f.putInt(1);
  EXPECT_FALSE(f.endRecord());  // not open
  EXPECT_FALSE(f.rewind());
  // a path whose folder is a file cannot be created
  const std::string plain = testenv::tempPath("plain-file");
  ASSERT_TRUE(testenv::writeFile(plain, "x"));
  EXPECT_FALSE(f.create(plain + "/task.lmv"));

  // writing to a file opened for reading, and ending a record never begun
  const std::string path = testenv::tempPath("misuse.lmv");
  ASSERT_TRUE(testenv::writeFile(path, frame(le(3))));
  ASSERT_TRUE(f.openRead(path));
  f.beginRecord();
  f.putInt(9);
  EXPECT_FALSE(f.endRecord());
  EXPECT_TRUE(f.writeFailed());
  EXPECT_EQ(testenv::readFile(path), frame(le(3)));
  ASSERT_TRUE(f.create(path));
  EXPECT_FALSE(f.endRecord());
  EXPECT_FALSE(f.close());  // the failure is reported again at the end
}

// Only a regular file is read: a named pipe would block the reader until
// some program writes into it, a folder or a device is no record file.
TEST(RecordFile, OnlyRegularFilesAreOpenedForReading) {
  const std::string pipe = testenv::tempPath("pipe.lmv");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = testenv::tempPath("folder.lmv");
  ASSERT_TRUE(std::filesystem::create_directory(folder));
  RecordFile f;
  for (const std::string& path : {pipe, folder, std::string("/dev/null")}) {
    EXPECT_FALSE(f.openRead(path)) << path;
    EXPECT_FALSE(f.isOpen()) << path;
  }
  const std::string plain = testenv::tempPath("plain.lmv");
  ASSERT_TRUE(testenv::writeFile(plain, frame(le(7))));
  ASSERT_TRUE(f.openRead(plain));
  ASSERT_EQ(f.readRecord(), recfile::kRecordRead);
  int v = 0;
  EXPECT_TRUE(f.getInt(v));
  EXPECT_EQ(v, 7);
}

// A file system that fills up while a task is saved: a size limit on the
// process (RLIMIT_FSIZE, SIGXFSZ ignored so that the write comes back short)
// stands in for the full disk, on a regular file as create() requires. A
// record longer than the stream's buffer fails at endRecord, one that the
// buffer still held fails when the file is closed; neither passes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &before_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit r {bytes, before_.rlim_max};
    set_ = ::setrlimit(RLIMIT_FSIZE, &r) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, previous_);
  }
  bool set() const { return set_; }

 private:
  struct rlimit before_ {};
  void (*previous_)(int) = SIG_DFL;
  bool set_ = false;
};

TEST(RecordFile, WritingToAFullDeviceIsReported) {
  const std::string big = testenv::tempPath("full-big.lmv");
  const std::string small = testenv::tempPath("full-small.lmv");
  bool bigEnded = true, bigClosed = true, smallEnded = false, smallClosed = true, smallFailed = false;
  {
    const FileSizeLimit limit(1024);
    ASSERT_TRUE(limit.set());
    RecordFile f;
    ASSERT_TRUE(f.create(big));
    f.beginRecord();
    f.putText(std::string(100000, 'x'));  // more than the stream's buffer
    bigEnded = f.endRecord();
    bigClosed = f.close();

    RecordFile g;
    ASSERT_TRUE(g.create(small));
    for (int i = 0; i < 3; ++i) {  // 3 x 408 bytes: past the limit, within the buffer
      g.beginRecord();
      g.putText(std::string(400, 'y'));
      smallEnded = g.endRecord();
    }
    smallFailed = g.writeFailed();
    smallClosed = g.close();
  }
  EXPECT_FALSE(bigEnded);
  EXPECT_FALSE(bigClosed);
  EXPECT_TRUE(smallEnded);  // still in the buffer
  EXPECT_FALSE(smallFailed);
  EXPECT_FALSE(smallClosed) << "a save that did not reach the disk passed";
  EXPECT_LE(std::filesystem::file_size(big), 1024u);
  EXPECT_LE(std::filesystem::file_size(small), 1024u);
}

}  // namespace
