/*
 * Prints a 120-question test to PDF and .docx together through FogliatoreCli::Run, then reads the
 * PDF back with the poppler-utils tools, as a reader would. The questions are listed in reverse,
 * codes 120 down to 1, so their printed order, the key and the page breaks can all be checked
 * against m_ordine. Chiave rebuilds the expected key from the fixture's rule for correct answers.
 * A last test runs the shipped bank through both layouts and looks for entities left as text.
 * Every test is skipped when poppler-utils is missing.
 */
#include "WizardFixtures.h"
#include "bank/AnsiText.h"
#include "bank/ModEncoding.h"
#include "printwizard/FogliatoreCli.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace WizardFixtures;

namespace {

// Enough questions for at least three pages in columns and four in rows, as the tests assert.
constexpr int kQuesiti = 120;

// 120 questions printed in reverse order, enough for several pages in either layout; one holds
// entities, one a long address without a blank.
class PdfTest : public ::testing::Test {
protected:
    // domande[6] is question 7 and domande[9] is question 10, since codes start at 1. Question 10
    // gets a 160-character run after the address, leaving no blank at which to break the line.
    void SetUp() override {
        if (!PopplerInstalled())
            GTEST_SKIP() << "poppler-utils not installed";
        std::vector<Domanda> domande = Domande(kQuesiti);
        domande[6].testo = QStringLiteral("Domanda 7: costa 7,50 &euro; e x = &plusmn;7?");
        domande[9].testo =
            QStringLiteral("Domanda 10 https://www.concorsi.example/") + QString(160, QLatin1Char('x'));
        m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), domande));
        // m_ordine is 120, 119, ..., 1; it is both the hand-off's code list and the expected print
        // order.
        for (int i = kQuesiti; i >= 1; --i)
            m_ordine << i;
        m_folder.WriteLines(QStringLiteral("pvprint.tmp"),
                            RighePassaggio(QStringLiteral("kap44b.dat"), m_ordine));
    }

    // Writes the PDF and the .docx of the same test; the PDF's path.
    QString Scrivi(const QString& formato) {
        // One run writes both files, so the PDF and the .docx come from the same load, and m_docx
        // is kept for DocxXml. The bare pvprint.tmp is found in the program folder.
        const QString pdf = m_folder.Path(formato + QStringLiteral(".pdf"));
        m_docx = m_folder.Path(formato + QStringLiteral(".docx"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        const int status =
            FogliatoreCli().Run({QStringLiteral("--pdf"), pdf, QStringLiteral("--docx"), m_docx,
                                 QStringLiteral("--formato"), formato, QStringLiteral("pvprint.tmp")},
                                outStream, errStream);
        EXPECT_EQ(status, 0) << err.toStdString();
        // The summary on standard output must count all 120 questions.
        EXPECT_TRUE(out.contains(QStringLiteral("(120 quesiti)"))) << out.toStdString();
        return pdf;
    }

    // The question numbers in the order the text names them ("Domanda 7" ...).
    static QList<int> Numeri(const QString& text) {
        QList<int> numeri;
        // The \s+ lets a number separated from the word by a line break still count. The pattern
        // is static, so it is compiled only once.
        static const QRegularExpression domanda(QStringLiteral("Domanda\\s+(\\d+)"));
        for (auto match = domanda.globalMatch(text); match.hasNext();)
            numeri << match.next().captured(1).toInt();
        return numeri;
    }

    QString DocxXml() const {
        QFile file(m_docx);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(ZipEntries(file.readAll()).value(QStringLiteral("word/document.xml")))
                   : QString();
    }

    // The key's pairs as one line of text: "1 C 2 B ...".
    QString Chiave() const {
        // No shuffling is asked for, so code c keeps key letter 'A' + (c - 1) % 3 from the
        // fixture. The first printed question is code 120, and 119 % 3 = 2 gives C. The next is
        // code 119, giving B. Together they yield "1 C 2 B ...".
        QStringList coppie;
        for (int k = 1; k <= m_ordine.size(); ++k)
            coppie << QString::number(k) << QString(QChar(u'A' + (m_ordine[k - 1] - 1) % 3));
        return coppie.join(QLatin1Char(' '));
    }

    ProgramFolder m_folder;
    QList<int> m_ordine;
    QString m_docx;
};

// Every page but the last must name exactly the codes of m_ordine, in order, so no question is
// lost, repeated or misplaced. The last page, read with layout, must hold the key and no question.
TEST_F(PdfTest, BothLayoutsHoldTheQuestionsInOrderAndTheKeyAloneOnTheLastPage) {
    for (const QString& formato : {QStringLiteral("righe"), QStringLiteral("colonne")}) {
        SCOPED_TRACE(formato.toStdString());
        const QString pdf = Scrivi(formato);
        const int pagine = PdfPages(pdf);
        ASSERT_GE(pagine, 3);
        EXPECT_TRUE(PdfInfo(pdf).contains(QStringLiteral("(A4)"))) << PdfInfo(pdf).toStdString();

        const QString domande = PdfText(pdf, 1, pagine - 1);
        EXPECT_EQ(Numeri(domande), m_ordine);
        EXPECT_EQ(Numeri(domande).size(), Numeri(DocxXml()).size()); // the same questions as the .docx
        // Question 7's entities must come out as the characters they stand for, not as their
        // source text.
        EXPECT_TRUE(domande.contains(QStringLiteral("costa 7,50 € e x = ±7?")));
        EXPECT_FALSE(domande.contains(QStringLiteral("&euro;")));
        EXPECT_TRUE(domande.contains(QStringLiteral("Risposta 1.C")));

        // Layout mode keeps the key's columns apart, and simplified() collapses the spacing to
        // single blanks for the comparison.
        const QString chiave = PdfText(pdf, pagine, pagine, true).simplified();
        EXPECT_EQ(chiave, Chiave());
        EXPECT_TRUE(Numeri(chiave).isEmpty());
    }
}

// pdffonts prints two header lines and then one line per font. Counting fields from the end avoids
// font names and types that contain blanks. The last five fields are emb, sub, uni and the
// two-part object ID, so size - 5 is the embedded flag.
TEST_F(PdfTest, FontsAreEmbedded) {
    const QString fonts = PdfFonts(Scrivi(QStringLiteral("colonne")));
    const QStringList righe = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(righe.isEmpty()) << fonts.toStdString();
    for (const QString& riga : righe) {
        const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(campi.size(), 5);
        EXPECT_EQ(campi[campi.size() - 5], QStringLiteral("yes")) << riga.toStdString();
    }
}

// Every page before the key must show all three answers of each question it names, which catches a
// question split from its answers across a page break. The total of questions seen must come to
// 120.
TEST_F(PdfTest, RowsLayoutNeverCutsAQuestionFromItsAnswers) {
    const QString pdf = Scrivi(QStringLiteral("righe"));
    const int pagine = PdfPages(pdf);
    ASSERT_GE(pagine, 4);
    int viste = 0;
    for (int p = 1; p < pagine; ++p) {
        const QString testo = PdfText(pdf, p, p);
        for (int numero : Numeri(testo)) {
            ++viste;
            for (const char* lettera : {"A", "B", "C"})
                EXPECT_TRUE(
                    testo.contains(QStringLiteral("Risposta %1.%2").arg(numero).arg(QLatin1String(lettera))))
                    << "page " << p << ": question " << numero << " without answer " << lettera;
        }
    }
    EXPECT_EQ(viste, kQuesiti);
}

// In layout mode, the first text line of every question page must be the table header. Pages 0, 0
// read the whole file, where printed number 100 is code 21, since position k holds code 121 - k.
TEST_F(PdfTest, ColumnsLayoutRepeatsItsHeaderAndKeepsTheNarrowColumnsWhole) {
    const QString pdf = Scrivi(QStringLiteral("colonne"));
    const int pagine = PdfPages(pdf);
    ASSERT_GE(pagine, 3);
    for (int p = 1; p < pagine; ++p) {
        const QString testo = PdfText(pdf, p, p, true);
        const QString prima = testo.trimmed().section(QLatin1Char('\n'), 0, 0).simplified();
        EXPECT_EQ(prima, QStringLiteral("N. Domanda A B C")) << "page " << p;
    }
    // Three-digit numbers stay on one line beside their question.
    EXPECT_TRUE(PdfText(pdf, 0, 0, true).simplified().contains(QStringLiteral("100 Domanda 21 ")));
}

// The shipped bank, every question of it: no entity is printed as text, in the PDF or the .docx.
TEST(PdfShippedBank, NoEntityShowsAsText) {
    // Each QI: line starts a question, so codes 1, 2, ... follow bank order. Every line is passed
    // through ModEncoding::EncodeBankLine before it is written to the data file.
    if (!PopplerInstalled())
        GTEST_SKIP() << "poppler-utils not installed";
    QStringList righe;
    ASSERT_TRUE(AnsiText::ReadLines(QStringLiteral(PROVALTO_SOURCE_DIR "/data/kap44b.txt"), righe));
    QList<int> codici;
    for (QString& riga : righe) {
        if (riga.startsWith(QLatin1String("QI:")))
            codici << codici.size() + 1;
        riga = ModEncoding::EncodeBankLine(riga);
    }
    ProgramFolder folder;
    folder.WriteLines(QStringLiteral("kap44b.dat"), righe);
    folder.WriteLines(QStringLiteral("pvprint.tmp"), RighePassaggio(QStringLiteral("kap44b.dat"), codici));
    // An entity left as text would show in the PDF as &name; and in the document XML as
    // &amp;name;, since XML escapes its ampersand.
    static const QRegularExpression entita(QStringLiteral("&[A-Za-z#0-9]+;"));
    for (const QString& formato : {QStringLiteral("righe"), QStringLiteral("colonne")}) {
        SCOPED_TRACE(formato.toStdString());
        const QString pdf = folder.Path(formato + QStringLiteral(".pdf"));
        const QString docx = folder.Path(formato + QStringLiteral(".docx"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        ASSERT_EQ(FogliatoreCli().Run({QStringLiteral("--pdf"), pdf, QStringLiteral("--docx"), docx,
                                       QStringLiteral("--formato"), formato, QStringLiteral("pvprint.tmp")},
                                      outStream, errStream),
                  0)
            << err.toStdString();
        const QString testo = PdfText(pdf);
        const QRegularExpressionMatch nelPdf = entita.match(testo);
        EXPECT_FALSE(nelPdf.hasMatch()) << nelPdf.captured().toStdString();
        // The shipped bank must yield at least one euro sign, so decoding is seen to take place,
        // not just missing entities.
        EXPECT_TRUE(testo.contains(QStringLiteral("€")));
        QFile file(docx);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString xml =
            QString::fromUtf8(ZipEntries(file.readAll()).value(QStringLiteral("word/document.xml")));
        EXPECT_FALSE(xml.contains(QRegularExpression(QStringLiteral("&amp;[A-Za-z#0-9]+;"))));
    }
}

} // namespace
