#include "WizardFixtures.h"
#include "printwizard/FogliatoreCli.h"

#include <QFileInfo>
#include <QProcess>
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
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "LibreOffice or poppler-utils not installed";
        m_folder.WriteLines(QStringLiteral("kap44b.dat"), RigheArchivio(Argomenti(6), Domande(3)));
        m_folder.WriteLines(QStringLiteral("pvprint.tmp"),
                            RighePassaggio(QStringLiteral("kap44b.dat"), {3, 1, 2}));
    }

    QString Converti(const QString& docx) {
        QTemporaryDir profile;
        QProcess soffice;
        soffice.start(
            m_soffice,
            {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
             QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
             QStringLiteral("--outdir"), QFileInfo(docx).path(), docx});
        if (!soffice.waitForFinished(180000) || soffice.exitCode() != 0)
            return QString();
        const QString pdf =
            QFileInfo(docx).path() + QLatin1Char('/') + QFileInfo(docx).completeBaseName() + ".pdf";
        return QFileInfo::exists(pdf) ? pdf : QString();
    }

    static QString Pagina(const QString& pdf, int pagina) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
                        {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                         QString::number(pagina), pdf, QStringLiteral("-")});
        pdftotext.waitForFinished(60000);
        return pdftotext.exitCode() == 0 ? QString::fromUtf8(pdftotext.readAllStandardOutput()) : QString();
    }

    QString Costruisci(const QString& formato) {
        const QString docx = m_folder.Path(formato + QStringLiteral(".docx"));
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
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
        EXPECT_TRUE(Pagina(pdf, 3).isEmpty()) << formato.toStdString() << ": more than two pages";
        const QString primaDomanda =
            formato == QLatin1String("righe") ? QStringLiteral("1. Domanda 3") : QStringLiteral("Domanda 3");
        EXPECT_TRUE(prima.contains(primaDomanda)) << prima.toStdString();
        EXPECT_TRUE(prima.contains(QStringLiteral("Risposta 2.C"))) << prima.toStdString();
        EXPECT_FALSE(prima.contains(QStringLiteral("1 C 2 A"))) << prima.toStdString();
        EXPECT_TRUE(seconda.contains(QStringLiteral("1 C 2 A 3 B"))) << seconda.toStdString();
        if (formato == QLatin1String("colonne")) {
            EXPECT_TRUE(prima.contains(QStringLiteral("N. Domanda A B C"))) << prima.toStdString();
        }
    }
}

} // namespace
