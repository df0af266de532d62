/*
 * Tests the contest importer against files written into a temporary work folder. The fixture
 * points an impConsCal at that folder and collects every notice it raises. Each test writes
 * contests with the ImportFixture helpers, sometimes overwrites one archive or grid, runs Importa,
 * and then checks four things: the catalog crc.con, the bank crcN.txt loaded through cDocumento,
 * the notices, and the error text. The failure cases also check what is left on disk: the failing
 * contest leaves no bank and no catalog line, while a contest imported before it keeps both.
 */
#include "ImportFixture.h"
#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"
#include "bank/cDocumento.h"
#include "trainer/importer/impConsCal.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ImportFixture;

namespace {

class ImportTest : public ::testing::Test {
protected:
    // The notice callback appends to m_avvisi, so tests can count notices without stopping the
    // import.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_importer.SetWorkFolder(m_dir.path());
        m_importer.SetAvviso([this](const QString& avviso) { m_avvisi << avviso; });
    }
    QString Path(const QString& nome) const { return m_dir.filePath(nome); }
    // A contest's file paths are Base(n) plus a kind's suffix, e.g. Base(7) + SuffissoGriglia(0).
    QString Base(int numero) const { return Path(QString::number(numero)); }
    QStringList Catalogo() const {
        QStringList righe;
        // The failure tests expect this list to be empty when no catalog line was written.
        AnsiText::ReadLines(Path(QStringLiteral("crc.con")), righe);
        return righe;
    }
    cDocumento Banca(int numero) const {
        cDocumento documento;
        // NomeFileBanca(7) names "crc7.txt" in the work folder, as the first test's FileBanca
        // check shows.
        documento.LoadFromText(Path(impConsCal::NomeFileBanca(numero)));
        return documento;
    }
    // Replaces one kind's archive of a written contest by the given question lines.
    void SostituisciQuesiti(int numero, const QStringList& righeQuesiti) {
        QStringList righe = RigheArchivio({}, QStringLiteral("Titolo"), QStringLiteral("BANCA-DATI"));
        Scrivi(Base(numero) + SuffissoArchivio(0), righe + righeQuesiti);
    }

    QTemporaryDir m_dir;
    impConsCal m_importer;
    QStringList m_avvisi;
};

// Bank texts are stored as bytes in the data-file encoding; this turns them back into a QString
// for comparison.
QString Testo(const QByteArray& bytes) {
    return AnsiText::FromAnsi(bytes);
}

} // namespace

// Contest 7 has 10 questions per kind and contest 12 has 4; the note file is not a contest file
// and is ignored.
TEST_F(ImportTest, SixFilesOfAContestGiveOneBankWithThreeTopicsAndACatalogLine) {
    ScriviConcorso(m_dir.path(), 7, 10);
    ScriviConcorso(m_dir.path(), 12, 4);
    Scrivi(Path(QStringLiteral("note.txt")), {QStringLiteral("not a question file")});

    ASSERT_TRUE(m_importer.Importa()) << m_importer.Errore().toStdString();

    // The expected catalog puts contest 12 before 7, and Concorsi() follows the same order, so
    // index 1 is contest 7.
    EXPECT_EQ(Catalogo(), (QStringList{QStringLiteral("12;Concorso 12 per esami a 100 posti di assistente"),
                                       QStringLiteral("7;Concorso 7 per esami a 100 posti di assistente")}));
    ASSERT_EQ(m_importer.Concorsi().size(), 2u);
    EXPECT_EQ(m_importer.Concorsi()[1].FileBanca, Path(QStringLiteral("crc7.txt")));
    // 10 questions in each of three kinds gives 30.
    EXPECT_EQ(m_importer.Concorsi()[1].TotaleQuesiti(), 30);

    const cDocumento banca = Banca(7);
    EXPECT_EQ(banca.NumRisposte(), 3);
    ASSERT_EQ(banca.Argomenti().Count(), 3);
    EXPECT_EQ(banca.Argomenti().Item(1)->Descrizione, QStringLiteral("Cultura generale"));
    EXPECT_EQ(banca.Argomenti().Item(2)->Descrizione, QStringLiteral("Test attitudinali"));
    EXPECT_EQ(banca.Argomenti().Item(3)->Descrizione, QStringLiteral("Test professionali"));
    ASSERT_EQ(banca.Quesiti()->Count(), 30);
    // Codes run across the topics, official numbers restart with each topic.
    const auto q11 = banca.Quesiti()->Item(11);
    // Item 11 is the first attitudinal question: 10 general-culture questions come before it, so
    // its code is 11 while its official number is 1 and its topic is 2.
    EXPECT_EQ(q11->Codice, 11);
    EXPECT_EQ(q11->IDGazzetta, 1);
    EXPECT_EQ(q11->Argomento()->Codice, 2);
    EXPECT_EQ(Testo(q11->Descrizione()), QStringLiteral("Domanda ATT-1"));
    EXPECT_EQ(Testo(q11->Risposta(3)), QStringLiteral("Risposta C ATT-1"));
    EXPECT_EQ(q11->RispostaCorretta, 2); // 1 % 3 -> 'B'
    EXPECT_EQ(q11->Difficolta, 0);
    const auto q7 = banca.Quesiti()->Item(7); // after a page heading
    EXPECT_EQ(Testo(q7->Descrizione()), QStringLiteral("Domanda CG-7"));
    EXPECT_EQ(Testo(q7->Risposta(1)), QStringLiteral("Risposta A CG-7"));
    EXPECT_EQ(q7->RispostaCorretta, 2);
    // Small grids are not 1000 or 1500 answers: one notice per grid, the import goes on.
    EXPECT_EQ(m_avvisi.size(), 6);
    // Each contest has three grids, and each grid gives one notice: 11 for the contest written
    // with 10 questions, 5 for the one with 4.
    EXPECT_EQ(m_avvisi.count(QStringLiteral("risp.tot.count.error: 11")), 3);
    EXPECT_EQ(m_avvisi.count(QStringLiteral("risp.tot.count.error: 5")), 3);
}

TEST_F(ImportTest, GridReadsFourDigitNumbersInSequenceAndCountsThem) {
    ScriviConcorso(m_dir.path(), 3, 3);
    // Lower-case letter, tabs, an out-of-sequence number and a number without a blank.
    Scrivi(Base(3) + SuffissoGriglia(0),
           {QStringLiteral("0002 A"), QStringLiteral("\t0001 b "), QStringLiteral("00021C"),
            QStringLiteral("0002 c"), QStringLiteral("0004 A"), QString(), QStringLiteral("0003 a")});
    ASSERT_TRUE(m_importer.Importa()) << m_importer.Errore().toStdString();
    const auto quesiti = Banca(3).Quesiti();
    EXPECT_EQ(quesiti->Item(1)->RispostaCorretta, 2);
    EXPECT_EQ(quesiti->Item(2)->RispostaCorretta, 3);
    EXPECT_EQ(quesiti->Item(3)->RispostaCorretta, 1);
    EXPECT_EQ(m_avvisi.first(), QStringLiteral("risp.tot.count.error: 4"));
}

TEST_F(ImportTest, FullGridsOf1000Or1500AnswersGiveNoNotice) {
    // The kind-0 grid keeps 1000 answers, kind 1 gets 1500 and kind 2 gets 999. Only the last grid
    // gives a notice, with count 1000. The bank holds 1000 + 1000 + 999 = 2999 questions, so the
    // extra grid entries of kind 1 add no question.
    ScriviConcorso(m_dir.path(), 5, 1000);
    Scrivi(Base(5) + SuffissoGriglia(1), RigheGriglia(Quesiti(1500, QStringLiteral("X"))));
    const auto quesiti999 = Quesiti(999, QStringLiteral("X"));
    Scrivi(Base(5) + SuffissoGriglia(2), RigheGriglia(quesiti999));
    Scrivi(Base(5) + SuffissoArchivio(2),
           RigheArchivio(quesiti999, QStringLiteral("T"), QStringLiteral("U")));
    ASSERT_TRUE(m_importer.Importa()) << m_importer.Errore().toStdString();
    EXPECT_EQ(m_avvisi, QStringList{QStringLiteral("risp.tot.count.error: 1000")});
    EXPECT_EQ(Banca(5).Quesiti()->Count(), 2999);
}

// A wrong letter would become a wrong "correct answer", a missing one answer 0: both stop the
// import with file and line, and the contest leaves neither bank nor catalog line.
TEST_F(ImportTest, GridLettersOutsideTheAnswersAndQuestionsWithoutAGridEntryStopTheImport) {
    struct Caso {
        QString griglia; // the grid of kind 0, after its heading
        int quesiti;     // questions of the archive of kind 0
        QString file;    // suffix of the file named
        QString messaggio;
    };
    const QString suffissoGriglia = SuffissoGriglia(0);
    const std::vector<Caso> casi = {
        {QStringLiteral("0001 A\n0002 X\n"), 2, suffissoGriglia,
         QStringLiteral("\", riga 5: la risposta del quesito 2 è \"X\", non una lettera da A a C")},
        {QStringLiteral("0001 A\n0002 b\n0003 1\n"), 3, suffissoGriglia,
         QStringLiteral("\", riga 6: la risposta del quesito 3 è \"1\", non una lettera da A a C")},
        {QStringLiteral("0001 d\n"), 1, suffissoGriglia,
         QStringLiteral("\", riga 4: la risposta del quesito 1 è \"d\", non una lettera da A a C")},
        {QStringLiteral("0001 A\n0002 B\n"), 3, SuffissoArchivio(0),
         QStringLiteral("\", riga %1: il quesito 3 non ha una risposta nella griglia \"%2\"")
             .arg(10 + 8 + 1)
             .arg(Base(4) + suffissoGriglia)},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.griglia.toStdString());
        // Rebuilding the folder each time keeps files of the previous case from affecting this
        // one.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        ScriviConcorso(m_dir.path(), 3, 2);
        ScriviConcorso(m_dir.path(), 4, 2);
        ScriviBytes(Base(4) + suffissoGriglia, "GRIGLIA\n\nN. RISPOSTA\n" + caso.griglia.toUtf8());
        QStringList righe;
        // Each question takes four lines: a four-digit number with a dot, then answers A) to C).
        for (int i = 1; i <= caso.quesiti; ++i) {
            righe << QStringLiteral("%1. Domanda").arg(i, 4, 10, QLatin1Char('0')) << QStringLiteral("A) a")
                  << QStringLiteral("B) b") << QStringLiteral("C) c");
        }
        SostituisciQuesiti(4, righe);

        EXPECT_FALSE(m_importer.Importa());
        EXPECT_TRUE(m_importer.Errore().startsWith(QStringLiteral("Importazione interrotta: file \"") +
                                                   Base(4) + caso.file + caso.messaggio))
            << m_importer.Errore().toStdString();
        EXPECT_TRUE(QFile::exists(Path(QStringLiteral("crc3.txt"))));
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("crc4.txt"))));
        // Contest 3 is intact, so it keeps its bank and its catalog line.
        EXPECT_EQ(Catalogo().size(), 1);
        EXPECT_TRUE(Catalogo().value(0).startsWith(QStringLiteral("3;")));
    }
}

// Files as a folder scan finds them: zero-padded contest numbers and upper-case extensions.
TEST_F(ImportTest, ConvertedFilesAreFoundWhateverTheirCaseAndPadding) {
    QTemporaryDir scritti;
    ScriviConcorso(scritti.path(), 7, 2);
    for (const QString& nome : QDir(scritti.path()).entryList(QDir::Files)) {
        // Drops the ".pdf.txt" ending (8 characters), then adds "00" in front and ".PDF.TXT" at
        // the end.
        const QString nuovo = QStringLiteral("00") + nome.left(nome.size() - 8) + QStringLiteral(".PDF.TXT");
        ASSERT_TRUE(QFile::copy(scritti.filePath(nome), Path(nuovo)));
    }
    ASSERT_TRUE(m_importer.Importa()) << m_importer.Errore().toStdString();
    // 2 questions in each of three kinds gives 6.
    EXPECT_EQ(Banca(7).Quesiti()->Count(), 6);
    EXPECT_EQ(Catalogo().size(), 1);
}

TEST_F(ImportTest, CharactersWindows1252LacksAreCountedWithTheFirstPlace) {
    ScriviConcorso(m_dir.path(), 2, 2);
    SostituisciQuesiti(2,
                       {QStringLiteral("0001. Se α ≤ β"), QStringLiteral("A) → sì"), QStringLiteral("B) no?"),
                        QStringLiteral("C) forse"), QStringLiteral("0002. Seconda"), QStringLiteral("A) x"),
                        QStringLiteral("B) y"), QStringLiteral("C) 😀")});
    ASSERT_TRUE(m_importer.Importa()) << m_importer.Errore().toStdString();
    EXPECT_EQ(Testo(Banca(2).Quesiti()->Item(1)->Descrizione()), QStringLiteral("Se ? ? ?"));
    EXPECT_EQ(m_importer.Sostituiti(), 5);
    EXPECT_EQ(m_importer.AvvisoSostituzioni(),
              QStringLiteral("5 caratteri dei quesiti non esistono nella codifica dei file di dati e sono "
                             "stati sostituiti da \"?\"; il primo si trova nel file \"%1\", riga 11.")
                  .arg(Base(2) + SuffissoArchivio(0)));

    // Rewriting the contest and importing again shows that the count and the notice are reset by
    // each Importa.
    ScriviConcorso(m_dir.path(), 2, 2);
    ASSERT_TRUE(m_importer.Importa());
    EXPECT_EQ(m_importer.Sostituiti(), 0);
    EXPECT_TRUE(m_importer.AvvisoSostituzioni().isEmpty());
}

TEST_F(ImportTest, QuestionAndAnswerTextsRunOverSeveralLines) {
    ScriviConcorso(m_dir.path(), 4, 2);
    // Continuation lines are joined with one blank and trimmed. A number out of order ("0003.")
    // inside an answer does not open a question. "D)" is beyond the three answers, so it stays in
    // the text of C.
    SostituisciQuesiti(4, {QStringLiteral("0001. Quale articolo della"), QStringLiteral("\tCostituzione  "),
                           QStringLiteral("A) Il primo"), QStringLiteral("B) Il"), QStringLiteral("secondo"),
                           QStringLiteral("0003. non apre un quesito"), QStringLiteral("C) Il terzo"),
                           QStringLiteral("D) non e' una risposta"), QStringLiteral("0002.   Seconda"),
                           QStringLiteral("A) x"), QStringLiteral("B) y"), QStringLiteral("C) z")});
    ASSERT_TRUE(m_importer.Importa()) << m_importer.Errore().toStdString();
    const auto q1 = Banca(4).Quesiti()->Item(1);
    EXPECT_EQ(Testo(q1->Descrizione()), QStringLiteral("Quale articolo della Costituzione"));
    EXPECT_EQ(Testo(q1->Risposta(1)), QStringLiteral("Il primo"));
    EXPECT_EQ(Testo(q1->Risposta(2)), QStringLiteral("Il secondo 0003. non apre un quesito"));
    EXPECT_EQ(Testo(q1->Risposta(3)), QStringLiteral("Il terzo D) non e' una risposta"));
    EXPECT_EQ(Testo(Banca(4).Quesiti()->Item(2)->Descrizione()), QStringLiteral("Seconda"));
}

// Each malformed archive ends the import with a message naming the file and line, and the contest
// leaves no bank file; the contest imported before it stays, and so does its catalog line.
TEST_F(ImportTest, MalformedArchivesEndTheImportWithoutABankFile) {
    struct Caso {
        const char* nome;
        QStringList righe;
        int riga; // line of the fault within the written archive
        const char* motivo;
    };
    const int inizio = 10; // question lines start after the 10 heading lines
    const std::vector<Caso> casi = {
        {"answer B before A", {"0001. Domanda", "B) uno"}, inizio + 2, "risposta \"B)\" fuori sequenza"},
        {"answer A twice",
         {"0001. Domanda", "A) uno", "A) due"},
         inizio + 3,
         "risposta \"A)\" fuori sequenza"},
        {"new question before all answers",
         {"0001. Domanda", "A) uno", "B) due", "0002. Altra"},
         inizio + 4,
         "il quesito 2 inizia prima di tutte le risposte del precedente"},
        {"text before the first question",
         {"Testo libero", "0001. Domanda"},
         inizio + 1,
         "testo prima del primo quesito"},
        {"last question without all answers",
         {"0001. Domanda", "A) uno", "B) due"},
         inizio + 3,
         "l'ultimo quesito non ha tutte le risposte"},
        {"no question at all", {}, inizio, "nessun quesito trovato dopo la riga \"competente.\""},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        ScriviConcorso(m_dir.path(), 1, 2);
        ScriviConcorso(m_dir.path(), 2, 2);
        SostituisciQuesiti(2, caso.righe);

        EXPECT_FALSE(m_importer.Importa());
        // The message has two lines joined by CRLF: the file, the line and the reason, then the
        // contest that was not saved.
        const QString atteso = QStringLiteral("Importazione interrotta: file \"%1\", riga %2: %3.\r\n"
                                              "Il concorso 2 non è stato salvato.")
                                   .arg(Base(2) + SuffissoArchivio(0))
                                   .arg(caso.riga)
                                   .arg(QString::fromUtf8(caso.motivo));
        EXPECT_EQ(m_importer.Errore(), atteso);
        EXPECT_TRUE(QFile::exists(Path(QStringLiteral("crc1.txt"))));
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("crc2.txt"))));
        EXPECT_EQ(Catalogo().size(), 1);
        EXPECT_TRUE(Catalogo().value(0).startsWith(QStringLiteral("1;")));
    }
}

TEST_F(ImportTest, MissingEmptyAndOverlongFilesAreReportedByName) {
    struct Caso {
        const char* nome;
        QString file; // replaced (or removed when `contenuto` is null)
        QByteArray contenuto;
        QString messaggio; // expected fault after the file's path
    };
    QByteArray griglia5001;
    for (int i = 1; i <= 5001; ++i) {
        griglia5001 += QStringLiteral("%1 A\n").arg(i, 4, 10, QLatin1Char('0')).toLatin1();
    }
    const std::vector<Caso> casi = {
        {"missing grid", SuffissoGriglia(1), QByteArray(), QStringLiteral("\": file non trovato")},
        {"missing archive", SuffissoArchivio(2), QByteArray(), QStringLiteral("\": file non trovato")},
        {"empty archive", SuffissoArchivio(0), QByteArray(""),
         QStringLiteral("\", riga 1: il file finisce prima dell'intestazione")},
        {"archive cut in the title", SuffissoArchivio(0), QByteArray("a\nb\nc\nTitolo\n"),
         QStringLiteral("\", riga 5: il file finisce prima del titolo del concorso")},
        {"grid beyond 5000", SuffissoGriglia(0), griglia5001,
         QStringLiteral("\", riga 5001: la griglia contiene più di 5000 risposte numerate")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        ScriviConcorso(m_dir.path(), 9, 2);
        // A null content means the file is removed; QByteArray("") is empty but not null, so the
        // "empty archive" case writes a zero-length file.
        if (caso.contenuto.isNull()) {
            QFile::remove(Base(9) + caso.file);
        } else {
            ScriviBytes(Base(9) + caso.file, caso.contenuto);
        }
        EXPECT_FALSE(m_importer.Importa());
        EXPECT_TRUE(m_importer.Errore().startsWith(QStringLiteral("Importazione interrotta: file \"") +
                                                   Base(9) + caso.file + caso.messaggio))
            << m_importer.Errore().toStdString();
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("crc9.txt"))));
        // Contest 9 is the only one here, so a fault in it leaves the catalog with no line.
        EXPECT_TRUE(Catalogo().isEmpty());
    }
}

TEST_F(ImportTest, AnEarlierBankOfAFailingContestIsLeftAsItWas) {
    ScriviConcorso(m_dir.path(), 6, 2);
    ASSERT_TRUE(m_importer.Importa());
    QByteArray prima;
    // The first import succeeds and gives the bank that the failing import must leave untouched.
    ASSERT_TRUE(AnsiText::ReadBytes(Path(QStringLiteral("crc6.txt")), prima));
    SostituisciQuesiti(6, {QStringLiteral("0001. Domanda"), QStringLiteral("C) fuori posto")});
    EXPECT_FALSE(m_importer.Importa());
    QByteArray dopo;
    ASSERT_TRUE(AnsiText::ReadBytes(Path(QStringLiteral("crc6.txt")), dopo));
    // The bank is byte-identical and no other file starting with "crc6" is left beside it.
    EXPECT_EQ(prima, dopo);
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("crc6*")}, QDir::Files).size(), 1);
}

TEST_F(ImportTest, QuestionsBeyond5000AreAFault) {
    ScriviConcorso(m_dir.path(), 8, 2);
    // Long question texts make this a 20 MB archive.
    const QString lungo = QString(4200, QLatin1Char('x'));
    QStringList righe;
    for (int i = 1; i <= 5001; ++i) {
        righe << QStringLiteral("%1. %2").arg(i, 4, 10, QLatin1Char('0')).arg(lungo) << QStringLiteral("A) a")
              << QStringLiteral("B) b") << QStringLiteral("C) c");
    }
    SostituisciQuesiti(8, righe);
    Scrivi(Base(8) + SuffissoGriglia(0), RigheGriglia(Quesiti(5000, QStringLiteral("X"))));
    EXPECT_GT(QFile(Base(8) + SuffissoArchivio(0)).size(), 20 * 1000 * 1000);
    EXPECT_FALSE(m_importer.Importa());
    EXPECT_TRUE(m_importer.Errore().contains(
        QStringLiteral("riga %1: l'archivio contiene più di 5000 quesiti").arg(10 + 5000 * 4 + 1)))
        << m_importer.Errore().toStdString();
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("crc8.txt"))));
}

// The converter writes UTF-8; older conversions are Windows-1252; both give the same bank.
TEST_F(ImportTest, ArchivesInUtf8Windows1252AndUtf16GiveTheSameTexts) {
    const QString domanda = QStringLiteral("Perché l’attività è così?");
    const QStringList righe = {QStringLiteral("0001. ") + domanda, QStringLiteral("A) sì"),
                               QStringLiteral("B) no"), QStringLiteral("C) forse")};
    QStringList testa = RigheArchivio({}, QStringLiteral("Titolo"), QStringLiteral("BANCA-DATI"));
    // The archive is written with CRLF line ends in every encoding.
    const QString completo = (testa + righe).join(QStringLiteral("\r\n"));
    // UTF-16 little-endian with a byte-order mark.
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    const std::vector<std::pair<const char*, QByteArray>> codifiche = {
        {"utf-8", completo.toUtf8()},
        {"windows-1252", AnsiText::ToAnsi(completo)},
        {"utf-16 with BOM", QByteArray(utf16(completo))},
    };
    for (const auto& [nome, bytes] : codifiche) {
        SCOPED_TRACE(nome);
        // The contest is written again each time, and only its kind-0 archive gets the bytes in
        // the encoding under test.
        ScriviConcorso(m_dir.path(), 2, 1);
        ScriviBytes(Base(2) + SuffissoArchivio(0), bytes);
        ASSERT_TRUE(m_importer.Importa()) << m_importer.Errore().toStdString();
        const auto q1 = Banca(2).Quesiti()->Item(1);
        EXPECT_EQ(Testo(q1->Descrizione()), domanda);
        EXPECT_EQ(Testo(q1->Risposta(1)), QStringLiteral("sì"));
    }
}

TEST_F(ImportTest, AMissingWorkFolderIsReported) {
    m_importer.SetWorkFolder(Path(QStringLiteral("assente")));
    EXPECT_FALSE(m_importer.Importa());
    // The error names the missing folder as the file and has no line number.
    EXPECT_EQ(m_importer.Errore(),
              QStringLiteral("Importazione interrotta: file \"%1\": la cartella non esiste.")
                  .arg(Path(QStringLiteral("assente"))));
}
