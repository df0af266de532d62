/*
 * Builds real documents with FogliatoreCli, converts them to PDF with LibreOffice, and reads each
 * page's text with pdftotext to check the layout as a reader sees it. The fixture writes an
 * archive and a session file into a program folder. Costruisci runs the command line on them,
 * Converti turns the result into a PDF, and Pagina extracts one page. The tests are skipped when
 * either tool is missing.
 */
#include "WizardFixtures.h"
#include "printwizard/FogliatoreCli.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

using namespace WizardFixtures;

namespace {

// LibreOffice is the real reader of the documents: each layout must convert to a PDF with the
// questions on the first page and the answer key alone on the second.
class LibreOfficeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both tools must be on the path. Skipping rather than failing keeps the suite usable on
        // machines without them.
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "LibreOffice or poppler-utils not installed";
        m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), Domande(3)));
        // The session asks for questions 3, 1 and 2 in that order, so the first question laid out
        // is Domanda 3.
        m_folder.WriteLines(QStringLiteral("pvprint.tmp"),
                            RighePassaggio(QStringLiteral("kap44b.dat"), {3, 1, 2}));
    }

    QString Converti(const QString& docx) {
        QTemporaryDir profile;
        QProcess soffice;
        // A fresh profile folder for each run, passed as a file URL, keeps conversions from
        // sharing or locking a user profile.
        soffice.start(
            m_soffice,
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), QFileInfo(docx).path(), docx});
        // Waits up to three minutes. A timeout or a nonzero exit gives an empty string, as does a
        // run that leaves no PDF.
        if (!soffice.waitForFinished(180000) || soffice.exitCode() != 0)
            return QString();
        const QString pdf =
            QFileInfo(docx).path() + QLatin1Char('/') + QFileInfo(docx).completeBaseName() + ".pdf";
        return QFileInfo::exists(pdf) ? pdf : QString();
    }

    static QString Pagina(const QString& pdf, int pagina) {
        QProcess pdftotext;
        // The first and last page are the same, so exactly one page is extracted and written to
        // standard output through "-".
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                         QString::number(pagina), pdf, QStringLiteral("-")});
        pdftotext.waitForFinished(60000);
        // Asking for a page past the end makes pdftotext fail, so an empty result also means the
        // page does not exist.
        return pdftotext.exitCode() == 0 ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
    }

    QString Costruisci(const QString& formato) {
        const QString docx = m_folder.Path(formato + QStringLiteral(".docx"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        // The document path is returned only when the command exits with status 0. Otherwise the
        // empty string makes the caller's assertion fail.
        const int status = FogliatoreCli().Run({QStringLiteral("--docx"), docx, QStringLiteral("--formato"),
                                                formato, QStringLiteral("pvprint.tmp")},
                                               outStream, errStream);
        return status == 0 ? docx : QString();
    }

    ProgramFolder m_folder;
    QString m_soffice;
};

TEST_F(LibreOfficeTest, BothLayoutsConvertToTwoPagesWithTheKeyOnTheSecond) {
    for (const QString& formato : {QStringLiteral("righe"), QStringLiteral("colonne")}) {
        const QString docx = Costruisci(formato);
        ASSERT_FALSE(docx.isEmpty()) << formato.toStdString();
        const QString pdf = Converti(docx);
        ASSERT_FALSE(pdf.isEmpty()) << formato.toStdString() << ": LibreOffice did not convert it";
        const QString prima = Pagina(pdf, 1).simplified();
        const QString seconda = Pagina(pdf, 2).simplified();
        // An empty third page confirms the document is exactly two pages long.
        EXPECT_TRUE(Pagina(pdf, 3).isEmpty()) << formato.toStdString() << ": more than two pages";
        const QString primaDomanda =
            formato == QLatin1String("righe") ? QStringLiteral("1. Domanda 3") : QStringLiteral("Domanda 3");
        EXPECT_TRUE(prima.contains(primaDomanda)) << prima.toStdString();
        EXPECT_TRUE(prima.contains(QStringLiteral("Risposta 2.C"))) << prima.toStdString();
        // The key sequence must be absent from the first page and present on the second.
        EXPECT_FALSE(prima.contains(QStringLiteral("1 C 2 A"))) << prima.toStdString();
        EXPECT_TRUE(seconda.contains(QStringLiteral("1 C 2 A 3 B"))) << seconda.toStdString();
        if (formato == QLatin1String("colonne")) {
            EXPECT_TRUE(prima.contains(QStringLiteral("N. Domanda A B C"))) << prima.toStdString();
        }
    }
}

// Several pages in each layout: LibreOffice keeps every question with its answers, repeats the
// table's header on every page, and keeps "N." on one line beside a long unbroken address.
TEST_F(LibreOfficeTest, PagesKeepQuestionsWholeAndRepeatTheHeader) {
    std::vector<Domanda> domande = Domande(120);
    // Question 10 gets a long address with no blanks, the case that must not push "N." onto two
    // lines.
    domande[9].testo =
        QStringLiteral("Domanda 10 https://www.concorsi.example/") + QString(160, QLatin1Char('x'));
    m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), domande));
    QList<int> codici;
    for (int i = 1; i <= 120; ++i)
        codici << i;
    m_folder.WriteLines(QStringLiteral("pvprint.tmp"), RighePassaggio(QStringLiteral("kap44b.dat"), codici));
    static const QRegularExpression domanda(QStringLiteral("Domanda (\\d+)"));

    const QString righe = Converti(Costruisci(QStringLiteral("righe")));
    ASSERT_FALSE(righe.isEmpty());
    const int pagineRighe = WizardFixtures::PdfPages(righe);
    ASSERT_GE(pagineRighe, 4);
    // The last page is skipped because it holds the key. Every "Domanda N" on any other page must
    // have its "Risposta N.C" on the same page.
    for (int p = 1; p < pagineRighe; ++p) {
        const QString testo = Pagina(righe, p);
        for (auto match = domanda.globalMatch(testo); match.hasNext();) {
            const QString numero = match.next().captured(1);
            EXPECT_TRUE(testo.contains(QStringLiteral("Risposta %1.C").arg(numero)))
                << "page " << p << ": question " << numero.toStdString() << " cut from its answers";
        }
    }

    const QString colonne = Converti(Costruisci(QStringLiteral("colonne")));
    ASSERT_FALSE(colonne.isEmpty());
    const int pagineColonne = WizardFixtures::PdfPages(colonne);
    ASSERT_GE(pagineColonne, 3);
    // The first text line of each page except the last must be the repeated table header.
    for (int p = 1; p < pagineColonne; ++p) {
        const QString testo = WizardFixtures::PdfText(colonne, p, p, true);
        EXPECT_EQ(testo.trimmed().section(QLatin1Char('\n'), 0, 0).simplified(),
                  QStringLiteral("N. Domanda A B C"))
            << "page " << p;
    }
}

} // namespace
