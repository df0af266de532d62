/*
 * Exercises the per-question review store. PianoRipasso opens a binary file made of a fixed-size
 * header followed by one checksummed record per question code, and each Registra call reaches the
 * disk as it happens. When the file is missing, cut short, unrecognised or holds damaged records,
 * Apri rebuilds the affected cards by replaying the log's answer lines through
 * SchedaRipasso::DopoRisposta, and it leaves intact records untouched. The fixture gives each test
 * a fresh temporary folder with the file and log paths, and helpers to write log lines, compute
 * the expected replay, and read, patch or locate raw records. Other tests cover a change of
 * retention that rewrites every due date, and the per-group counts of due and new questions.
 */
#include "bank/AnsiText.h"
#include "trainer/FileRipasso.h"
#include "trainer/PianoRipasso.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using ModelloFSRS::Voto;

namespace {

// Target retention handed both to Apri and to the replay helper; expected cards match rebuilt ones
// only when both sides use the same value.
constexpr double Novanta = 0.9;
// Seconds in a day, used to space answers and to check due dates in whole days.
constexpr qint64 Giorno = SchedaRipasso::SecondiGiorno;

// Each test gets its own QTemporaryDir, so files from one test never reach another, and they are
// deleted with the fixture.
class PianoRipassoTest : public ::testing::Test {
protected:
    // The review file sits beside the log in that folder; the retention test relies on it being
    // the only file there.
    QString File() const { return m_cartella.filePath(QStringLiteral("kap44b.dat.rip")); }
    QString Log() const { return m_cartella.filePath(QStringLiteral("kap44b.log")); }

    // Builds a local time on the given day of one fixed month, so tests can compare epoch seconds
    // of whole days and hours.
    static QDateTime Ora(int giorno, int ore, int minuti = 0) {
        return QDateTime(QDate(2026, 3, giorno), QTime(ore, minuti));
    }
    // An answer line as the test window writes it.
    static QString Riga(const QDateTime& quando, int codice, bool esatta) {
        // For example, code 4 answered right gives DOM:, the time with two-digit fields, then
        // |4|1; the rebuild test shows that Apri takes only lines of exactly this shape.
        return QStringLiteral("DOM:%1|%2|%3")
            .arg(quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")))
            .arg(codice)
            .arg(esatta ? 1 : 0);
    }
    // A fatal assertion here returns only from this helper, so a failed write is reported here and
    // the test then goes on to its own checks.
    void ScriviLog(const QStringList& righe) const { ASSERT_TRUE(AnsiText::WriteLinesAtomic(Log(), righe)); }

    // What replaying these answers gives.
    static SchedaRipasso Rigioca(const std::vector<std::pair<QDateTime, bool>>& risposte) {
        // The log keeps only right or wrong, so a replay can only use Bene or Ancora; this is the
        // card a rebuild must produce, folding answers in the order given.
        SchedaRipasso s;
        for (const auto& [quando, esatta] : risposte)
            s = s.DopoRisposta(esatta ? Voto::Bene : Voto::Ancora, quando.toSecsSinceEpoch(), Novanta);
        return s;
    }

    // Whole file as raw bytes, for comparing a rebuilt file with an earlier one and for corrupting
    // it by hand.
    QByteArray Byte() const {
        QByteArray byte;
        AnsiText::ReadBytes(File(), byte);
        return byte;
    }
    // Overwrites the review file with exactly these bytes and truncates anything longer, to stand
    // for damaged or foreign files.
    void ScriviByte(const QByteArray& byte) const {
        QFile file(File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(byte), byte.size());
    }
    // Codes count from 1, so code 1 starts right after the header, and code 4 starts where a file
    // of three records ends; the damage test uses that as the expected file size.
    static qint64 Inizio(int codice) {
        return FileRipasso::LunghezzaIntestazione +
               static_cast<qint64>(codice - 1) * FileRipasso::LunghezzaRecord;
    }

    // Removed together with everything in it when the fixture is destroyed.
    QTemporaryDir m_cartella;
};

// Pins the record format byte for byte, so any change to field order, width or checksum fails here
// instead of making existing files unreadable.
TEST(FileRipasso, RecordLayoutWithItsCrc32) {
    SchedaRipasso s;
    s.primoRipasso = 1000;
    s.ultimoRipasso = 2000;
    s.scadenza = 90400;
    s.stabilita = 1.5;
    s.difficolta = 5.25;
    s.ripetizioni = 2;
    s.errori = 1;
    // Little-endian fields, the record's number (3) and the CRC-32 of the first 52 bytes (as zlib).
    const QByteArray atteso = QByteArray::fromHex("e803000000000000"
                                                  "d007000000000000"
                                                  "2061010000000000"
                                                  "000000000000f83f"
                                                  "0000000000001540"
                                                  "02000000"
                                                  "01000000"
                                                  "03000000"
                                                  "000a2428");
    EXPECT_EQ(FileRipasso::Codifica(3, s), atteso);
    // Decoding at the position it was written for gives back the same card.
    EXPECT_EQ(FileRipasso::Decodifica(3, atteso.constData()), s);
    EXPECT_FALSE(FileRipasso::Decodifica(4, atteso.constData()).has_value()); // another record's place
    // An untouched card is written as zeros throughout, without its number or checksum, even at
    // position 3.
    EXPECT_EQ(FileRipasso::Codifica(3, SchedaRipasso{}), QByteArray(FileRipasso::LunghezzaRecord, '\0'));
}

TEST_F(PianoRipassoTest, MissingFileIsRebuiltFromTheAnswerLinesOfTheLog) {
    // Only lines shaped exactly like Riga's output with a code inside the bank count. The
    // started-test line, the RIS line, the four-field line, the unpadded hour and code 9 are all
    // skipped, which leaves three answers for questions 4 and 2.
    ScriviLog({
        QStringLiteral("DOM:09/03/2026 09:00:00|0|kap44b.dat|0|30|False|True|0|50|1"), // a started test
        Riga(Ora(9, 9, 1), 4, true),
        QStringLiteral("RIS:09/03/2026 09:02:00|4|1"), // a kind of line this trainer does not read
        Riga(Ora(9, 9, 2), 2, false),
        QStringLiteral("DOM:31/02/2026 09:03:00|4|1"),  // no such day
        QStringLiteral("DOM:09/03/2026 09:03:00|x4|1"), // no code
        QStringLiteral("DOM:09/03/2026 09:03:00|4|2"),  // no outcome
        QStringLiteral("DOM:09/03/2026 09:03:00|4|1|0"),
        QStringLiteral("DOM:09/03/2026 9:03:00|4|1"),
        QStringLiteral("DOM:09/03/2026 09:03:00|9|1"), // beyond the bank
        Riga(Ora(12, 18), 4, false),
        QStringLiteral("DOM:garbage"),
    });
    PianoRipasso piano;
    ASSERT_TRUE(piano.Apri(File(), Log(), 8, Novanta));
    // Ricostruiti counts questions rebuilt, not answers: question 4 has two answers but counts
    // once.
    EXPECT_EQ(piano.Ricostruiti(), 2);
    // Answers for one question are replayed in log order: right first, then wrong three days
    // later.
    EXPECT_EQ(piano.Scheda(4), Rigioca({{Ora(9, 9, 1), true}, {Ora(12, 18), false}}));
    EXPECT_EQ(piano.Scheda(2), Rigioca({{Ora(9, 9, 2), false}}));
    EXPECT_TRUE(piano.Scheda(1).Nuova());
    // A code past the bank's size reads as a new card instead of failing.
    EXPECT_TRUE(piano.Scheda(9).Nuova());

    // The rebuilt file is on disk already.
    const auto letto = FileRipasso::Leggi(File());
    ASSERT_TRUE(letto.has_value());
    EXPECT_TRUE(letto->danneggiati.empty());
    EXPECT_EQ(letto->schede, piano.Schede());
    // Without a log the file starts empty.
    QFile::remove(File());
    QFile::remove(Log());
    ASSERT_TRUE(piano.Apri(File(), Log(), 8, Novanta));
    EXPECT_EQ(piano.Ricostruiti(), 0);
    EXPECT_EQ(Byte().size(), FileRipasso::LunghezzaIntestazione);
}

// Question 3's record is damaged after three answers were written. The log also holds a later
// wrong answer for 3 that was never registered in the file, and the rebuild must pick it up.
TEST_F(PianoRipassoTest, DamagedRecordsAreRebuiltFromTheLogAndTheOthersKept) {
    // Three questions answered right; question 2 after a peek at the answer, which the log cannot tell.
    ScriviLog({Riga(Ora(9, 10), 1, true), Riga(Ora(9, 10, 1), 2, true), Riga(Ora(9, 10, 2), 3, true),
               Riga(Ora(10, 10), 3, false)});
    {
        PianoRipasso piano;
        // Opened without a log path, so the file holds only what the three Registra calls write.
        ASSERT_TRUE(piano.Apri(File(), QString(), 3, Novanta));
        piano.Registra(1, Voto::Bene, Ora(9, 10).toSecsSinceEpoch());
        // The log cannot tell Difficile from a right answer, so this card shows whether intact
        // records are kept or replayed.
        piano.Registra(2, Voto::Difficile, Ora(9, 10, 1).toSecsSinceEpoch());
        piano.Registra(3, Voto::Bene, Ora(9, 10, 2).toSecsSinceEpoch());
    }
    QByteArray byte = Byte();
    // The file ends where record 4 would begin, so it holds the header and exactly three records.
    ASSERT_EQ(byte.size(), Inizio(4));
    // Byte 30 of the record lies inside the 52 checksummed bytes, so flipping one bit makes the
    // CRC fail for record 3 only.
    byte[Inizio(3) + 30] = static_cast<char>(byte[Inizio(3) + 30] ^ 0x40); // one bit of record 3
    ScriviByte(byte);

    PianoRipasso piano;
    ASSERT_TRUE(piano.Apri(File(), Log(), 3, Novanta));
    // Only the damaged record is counted as rebuilt.
    EXPECT_EQ(piano.Ricostruiti(), 1);
    EXPECT_EQ(piano.Scheda(3), Rigioca({{Ora(9, 10, 2), true}, {Ora(10, 10), false}}));
    EXPECT_EQ(piano.Scheda(1), Rigioca({{Ora(9, 10), true}}));
    // Kept as it was: a replay of the log would make it a plain right answer.
    EXPECT_EQ(piano.Scheda(2),
              SchedaRipasso{}.DopoRisposta(Voto::Difficile, Ora(9, 10, 1).toSecsSinceEpoch(), Novanta));
    EXPECT_NE(piano.Scheda(2), Rigioca({{Ora(9, 10, 1), true}}));
    // After the rebuild, the file on disk has no damaged records left.
    const auto letto = FileRipasso::Leggi(File());
    ASSERT_TRUE(letto.has_value());
    EXPECT_TRUE(letto->danneggiati.empty());
}

// A file whose last record is cut short, or which is not a review file at all, is rebuilt from the
// log; each time the result is byte for byte the file first written.
TEST_F(PianoRipassoTest, CutShortOrForeignFilesAreRebuilt) {
    ScriviLog({Riga(Ora(9, 10), 1, true), Riga(Ora(9, 11), 2, false)});
    {
        PianoRipasso piano;
        ASSERT_TRUE(piano.Apri(File(), Log(), 2, Novanta));
    }
    // A complete two-record file built from the log, kept as the reference for both rebuilds.
    const QByteArray intero = Byte();
    ScriviByte(intero.left(intero.size() - 10)); // the last record cut short
    PianoRipasso piano;
    ASSERT_TRUE(piano.Apri(File(), Log(), 2, Novanta));
    // Record 1 is whole and kept; only the truncated record 2 is rebuilt.
    EXPECT_EQ(piano.Ricostruiti(), 1);
    EXPECT_EQ(piano.Scheda(2), Rigioca({{Ora(9, 11), false}}));
    EXPECT_EQ(Byte(), intero);

    ScriviByte(QByteArray("not a review file at all"));
    // Apri can be called again on the same object; with an unrecognised file, both questions are
    // rebuilt.
    ASSERT_TRUE(piano.Apri(File(), Log(), 2, Novanta));
    EXPECT_EQ(piano.Ricostruiti(), 2);
    EXPECT_EQ(Byte(), intero);
    // The unrecognised file is kept aside, not lost.
    QFile aParte(File() + QStringLiteral(".bad"));
    ASSERT_TRUE(aParte.open(QIODevice::ReadOnly));
    EXPECT_EQ(aParte.readAll(), QByteArray("not a review file at all"));
}

// The child records answers and then kills itself with SIGKILL, so no destructor or flush runs;
// whatever the parent finds on reopening was written by Registra itself.
TEST_F(PianoRipassoTest, EveryAnswerIsOnDiskWhenTheProcessIsKilled) {
    const qint64 t0 = Ora(9, 10).toSecsSinceEpoch();
    const pid_t figlio = fork();
    ASSERT_NE(figlio, -1);
    // Child process: exit codes 2 and 3 would mean a failed open or a kill that did not happen,
    // and the parent's WIFSIGNALED check catches both.
    if (figlio == 0) {
        PianoRipasso piano;
        if (!piano.Apri(File(), QString(), 100, Novanta))
            _exit(2);
        piano.Registra(7, Voto::Bene, t0);
        piano.Registra(3, Voto::Ancora, t0 + 60);
        // A second answer for 7 two days later, so the reopened card must reflect both updates in
        // order, not just the first write.
        piano.Registra(7, Voto::Difficile, t0 + 2 * Giorno);
        // Code 60 lies far from the others, which checks writes at scattered positions in the
        // file.
        piano.Registra(60, Voto::Bene, t0 + 2 * Giorno);
        kill(getpid(), SIGKILL);
        // _exit rather than exit keeps the forked child from running the test runner's exit
        // handlers.
        _exit(3);
    }
    int stato = 0;
    ASSERT_EQ(waitpid(figlio, &stato, 0), figlio);
    // The child must have died from the signal; a normal exit would mean the open failed or the
    // kill did not happen.
    ASSERT_TRUE(WIFSIGNALED(stato));
    EXPECT_EQ(WTERMSIG(stato), SIGKILL);

    // No log to rebuild from: what is there was written before the kill.
    PianoRipasso piano;
    ASSERT_TRUE(piano.Apri(File(), QString(), 100, Novanta));
    EXPECT_EQ(piano.Ricostruiti(), 0);
    EXPECT_EQ(piano.Scheda(7), SchedaRipasso{}
                                   .DopoRisposta(Voto::Bene, t0, Novanta)
                                   .DopoRisposta(Voto::Difficile, t0 + 2 * Giorno, Novanta));
    EXPECT_EQ(piano.Scheda(3), SchedaRipasso{}.DopoRisposta(Voto::Ancora, t0 + 60, Novanta));
    EXPECT_EQ(piano.Scheda(60).ripetizioni, 1);
    // Codes next to the answered ones stay new, so each write touched only its own record.
    for (int codice : {1, 2, 4, 59, 61})
        EXPECT_TRUE(piano.Scheda(codice).Nuova()) << codice;
}

// Changing retention recomputes the due date of every answered card and rewrites the file as a
// whole, leaving no other file behind.
TEST_F(PianoRipassoTest, AnotherRetentionMovesEveryDueDateAndReplacesTheFileWhole) {
    PianoRipasso piano;
    ASSERT_TRUE(piano.Apri(File(), QString(), 10, Novanta));
    const qint64 t0 = Ora(9, 10).toSecsSinceEpoch();
    piano.Registra(1, Voto::Bene, t0);
    piano.Registra(2, Voto::Ancora, t0);
    // At retention 0.9, a first right answer is due three days later.
    EXPECT_EQ(piano.Scheda(1).scadenza, t0 + 3 * Giorno);

    ASSERT_TRUE(piano.ImpostaRitenzione(0.8));
    EXPECT_EQ(piano.Scheda(1).scadenza, t0 + 8 * Giorno); // 3.173 * 81/19 * (0.8^-2 - 1) = 7.6
    // Under the new retention, the wrong answer's card is due one day after it.
    EXPECT_EQ(piano.Scheda(2).scadenza, t0 + 1 * Giorno);
    // Only the review file remains in the folder: the rewrite leaves no temporary or backup file.
    EXPECT_EQ(QDir(m_cartella.path()).entryList(QDir::Files), QStringList{"kap44b.dat.rip"});
    // Answers after the rewrite still go through to the new file.
    piano.Registra(3, Voto::Bene, t0);
    PianoRipasso riletto;
    // Reopening with the new retention reads back every card, including the one registered after
    // the rewrite.
    ASSERT_TRUE(riletto.Apri(File(), QString(), 10, 0.8));
    EXPECT_EQ(riletto.Schede(), piano.Schede());
}

// MomentiRipasso::Da turns a clock time into the start of today, the next midnight and the
// midnight after that, all in epoch seconds, which Conta uses as bounds.
TEST_F(PianoRipassoTest, CountsPerGroupAgainstTodayTomorrowAndTheWeek) {
    PianoRipasso piano;
    ASSERT_TRUE(piano.Apri(File(), QString(), 10, Novanta));
    const MomentiRipasso momenti = MomentiRipasso::Da(Ora(12, 15));
    EXPECT_EQ(momenti.inizioOggi, Ora(12, 0).toSecsSinceEpoch());
    EXPECT_EQ(momenti.mezzanotte, Ora(13, 0).toSecsSinceEpoch());
    EXPECT_EQ(momenti.dopodomani, Ora(14, 0).toSecsSinceEpoch());
    piano.Registra(1, Voto::Bene, Ora(1, 8).toSecsSinceEpoch());     // due on the 4th: overdue
    piano.Registra(2, Voto::Ancora, Ora(11, 23).toSecsSinceEpoch()); // due 12th 23:00: today
    piano.Registra(3, Voto::Ancora, Ora(12, 9).toSecsSinceEpoch());  // due 13th: tomorrow
    piano.Registra(4, Voto::Bene, Ora(12, 9).toSecsSinceEpoch());    // due 15th: this week
    piano.Registra(5, Voto::Bene, Ora(1, 8).toSecsSinceEpoch());
    piano.Registra(5, Voto::Bene, Ora(4, 8).toSecsSinceEpoch());
    piano.Registra(5, Voto::Bene, Ora(12, 8).toSecsSinceEpoch()); // due in April
    // Groups: 1, 2, 3 in group 0; 4, 5, 6, 7 in group 1; 8 left out.
    const std::vector<int> gruppi{-1, 0, 0, 0, 1, 1, 1, 1, -1};
    const auto conteggi = piano.Conta(gruppi, 2, momenti);
    ASSERT_EQ(conteggi.size(), 2u);
    // Field by field for group 0: 2 due by the end of today (1 overdue, 2 due today), 1 due
    // tomorrow (3), 3 due within the week counting those already listed, and 0 never answered.
    EXPECT_EQ(conteggi[0], (ConteggiRipasso{2, 1, 3, 0}));
    // Group 1: question 4, due in three days, falls within the week; 5 is due too late for any
    // count; 6 and 7 were never answered.
    EXPECT_EQ(conteggi[1], (ConteggiRipasso{0, 0, 1, 2}));
    // NuoveDiOggi counts cards first answered since the start of today; question 2 was first
    // answered the day before.
    EXPECT_EQ(piano.NuoveDiOggi(momenti), 2); // questions 3 and 4
}

} // namespace
