/*
 * Tests a file of fixed-size records, each five 32-bit integers (20 bytes), addressed by record
 * numbers that start at 1. Each test creates or opens a file in a temporary folder through
 * cRecordBase, then writes, clears or reads records. It checks the results against the raw bytes
 * or the file size, read back through the fixture. Together the tests pin the byte layout, growth
 * on write, zero-filled reads past the end, and the errors for record numbers below 1 or for use
 * with no file open. They also cover opening a second file and having two handles on one file.
 */
#include "BankFixtures.h"
#include "bank/BankErrors.h"
#include "bank/cRecordBase.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace BankFixtures;

namespace {

// Builds a record from five values in the order the record stores them, so a test can name a whole
// record in one expression.
cRecordSpec Spec(qint32 a, qint32 b, qint32 c, qint32 d, qint32 e) {
    cRecordSpec r;
    r.nVisualizzate = a;
    r.nTralasciate = b;
    r.nEsatte = c;
    r.nSbagliate = d;
    r.bnUltimoEsito = e;
    return r;
}

// Returns the five fields in storage order, so a record read back compares against a braced list
// in one EXPECT_EQ with a readable failure message.
std::vector<qint32> Fields(const cRecordSpec& r) {
    return {r.nVisualizzate, r.nTralasciate, r.nEsatte, r.nSbagliate, r.bnUltimoEsito};
}

using F = std::vector<qint32>;

} // namespace

TEST(cRecordBase, RecordLayoutIsFiveLittleEndianIntegers) {
    TempFolder dir;
    cRecordBase rb;
    ASSERT_TRUE(rb.CreateNew(dir.Path("s.rec")));
    EXPECT_TRUE(rb.Initialized());
    EXPECT_EQ(rb.FileName(), dir.Path("s.rec"));
    // Record 2 is written before record 1, so the file grows straight to 40 bytes, and the later
    // write of record 1 must leave record 2's bytes where they are.
    rb.WriteRecord(2, Spec(5, 0, 3, 2, 2));
    rb.WriteRecord(1, Spec(-1, 0x01020304, 0, 0, 1));
    const QByteArray bytes = dir.ReadBytes("s.rec");
    // Record n starts at offset (n - 1) * 20, so record 2 occupies bytes 20 to 39.
    ASSERT_EQ(bytes.size(), 40);
    EXPECT_EQ(bytes.mid(20), QByteArray::fromHex("05000000"
                                                 "00000000"
                                                 "03000000"
                                                 "02000000"
                                                 "02000000"));
    // -1 is stored as ffffffff and 0x01020304 as 04 03 02 01, which shows that each field is
    // written low byte first.
    EXPECT_EQ(bytes.left(8), QByteArray::fromHex("ffffffff"
                                                 "04030201"));
    EXPECT_EQ(Fields(*rb.ReadRecord(2)), (F{5, 0, 3, 2, 2}));
    EXPECT_EQ(Fields(*rb.ReadRecord(1)), (F{-1, 0x01020304, 0, 0, 1}));
}

TEST(cRecordBase, GrowingAndReadingPastTheEnd) {
    TempFolder dir;
    cRecordBase rb;
    ASSERT_TRUE(rb.CreateNew(dir.Path("s.rec")));
    // Clearing record 3 in an empty file writes zeros up to its end: 3 * 20 = 60 bytes.
    rb.ClearRecord(3);
    EXPECT_EQ(dir.ReadBytes("s.rec"), QByteArray(60, '\0'));
    rb.WriteRecord(6, Spec(1, 1, 1, 1, 1));
    // Writing record 6 extends the file to 6 * 20 = 120 bytes.
    EXPECT_EQ(QFileInfo(dir.Path("s.rec")).size(), 120);
    // Record 5 lies inside the file but was never written, so it holds the zeros left by growth;
    // record 1000000 lies far past the end and still reads as all zeros.
    EXPECT_EQ(Fields(*rb.ReadRecord(5)), (F{0, 0, 0, 0, 0}));
    EXPECT_EQ(Fields(*rb.ReadRecord(1000000)), (F{0, 0, 0, 0, 0}));
    EXPECT_EQ(QFileInfo(dir.Path("s.rec")).size(), 120); // reading does not grow the file
    // Record numbers start at 1; zero and negative numbers throw instead of addressing a place
    // before the start of the file.
    EXPECT_THROW(rb.ReadRecord(0), BadRecordNumber);
    EXPECT_THROW(rb.WriteRecord(-1, cRecordSpec()), BadRecordNumber);
}

TEST(cRecordBase, APartialLastRecordReadsAsZerosWhereBytesAreMissing) {
    TempFolder dir;
    // 26 bytes: one full zero record, then only the first field and half of the second field of
    // record 2.
    const QString path = dir.WriteBytes("s.rec", QByteArray(20, '\0') + QByteArray::fromHex("07000000"
                                                                                            "0900"));
    cRecordBase rb;
    ASSERT_TRUE(rb.OpenExisting(path));
    // The first field of record 2 is complete (7); the two bytes 09 00 fill the low half of the
    // second field, giving 9, and every missing byte counts as zero.
    EXPECT_EQ(Fields(*rb.ReadRecord(2)), (F{7, 9, 0, 0, 0}));
}

TEST(cRecordBase, OpeningRulesAndClosedState) {
    TempFolder dir;
    const QString existing = dir.WriteBytes("old.rec", "keep");
    cRecordBase rb;
    // CreateNew refuses a path that already exists and leaves its content as it was.
    EXPECT_FALSE(rb.CreateNew(existing));
    EXPECT_EQ(dir.ReadBytes("old.rec"), QByteArray("keep"));
    EXPECT_FALSE(rb.OpenExisting(dir.Path("missing.rec")));
    EXPECT_FALSE(QFileInfo::exists(dir.Path("missing.rec")));
    EXPECT_FALSE(rb.Initialized());
    // With no file open, every record operation throws BadFile rather than returning a zero
    // record.
    EXPECT_THROW(rb.ReadRecord(1), BadFile);
    EXPECT_THROW(rb.WriteRecord(1, cRecordSpec()), BadFile);
    EXPECT_THROW(rb.ClearRecord(1), BadFile);
    ASSERT_TRUE(rb.OpenExisting(existing));
    // A second close is allowed and finds nothing open.
    rb.CloseRecordBase();
    rb.CloseRecordBase();
    EXPECT_FALSE(rb.Initialized());
    EXPECT_TRUE(rb.FileName().isEmpty());
    EXPECT_FALSE(rb.CreateNew(dir.Path("no/such/folder/s.rec")));
    // An empty name gives the temporary folder itself, which exists but is not a file.
    EXPECT_FALSE(rb.OpenExisting(dir.Path(""))); // a folder exists but does not open
    EXPECT_FALSE(rb.Initialized());
}

TEST(cRecordBase, OpeningAnotherFileClosesTheFirst) {
    TempFolder dir;
    cRecordBase rb;
    ASSERT_TRUE(rb.CreateNew(dir.Path("a.rec")));
    // The second CreateNew closes a.rec first, so the write that follows goes only to b.rec and
    // a.rec stays empty.
    ASSERT_TRUE(rb.CreateNew(dir.Path("b.rec")));
    EXPECT_EQ(rb.FileName(), dir.Path("b.rec"));
    rb.WriteRecord(1, Spec(1, 2, 3, 4, 5));
    EXPECT_EQ(QFileInfo(dir.Path("a.rec")).size(), 0);
    EXPECT_EQ(QFileInfo(dir.Path("b.rec")).size(), 20);
}

TEST(cRecordBase, TwoHandlesOnOneFileSeeEachOthersWrites) {
    TempFolder dir;
    cRecordBase test;
    cRecordBase window;
    ASSERT_TRUE(test.CreateNew(dir.Path("s.rec")));
    ASSERT_TRUE(window.OpenExisting(dir.Path("s.rec")));
    // A write through one handle is visible at the next read through the other, with no reopen or
    // flush call between them.
    test.WriteRecord(4, Spec(1, 0, 1, 0, 0));
    EXPECT_EQ(Fields(*window.ReadRecord(4)), (F{1, 0, 1, 0, 0}));
    window.ClearRecord(4);
    EXPECT_EQ(Fields(*test.ReadRecord(4)), (F{0, 0, 0, 0, 0}));
}

TEST(cRecordBase, AReadOnlyFileDoesNotOpen) {
    // The superuser can write a file whatever its permissions, so the open would succeed and the
    // check would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    TempFolder dir;
    const QString path = dir.WriteBytes("ro.rec", QByteArray(20, '\0'));
    // The owner may only read; OpenExisting must refuse a file it cannot write.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    cRecordBase rb;
    EXPECT_FALSE(rb.OpenExisting(path));
    EXPECT_FALSE(rb.Initialized());
}
