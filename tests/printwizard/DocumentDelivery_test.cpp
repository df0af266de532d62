/*
 * Tests DocumentDelivery, which saves a document into a folder under a timestamped name, passes
 * the file's URL to an opener callback, and reports the outcome in a DeliveryResult. The callbacks
 * here record or refuse the URL instead of opening anything. The last test drives the same
 * delivery through CFogliatore::Build after loading a session.
 */
#include "WizardFixtures.h"
#include "printwizard/CFogliatore.h"
#include "printwizard/DocumentDelivery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every delivery here uses this same time, so a second save collides with the first name.
const QDateTime kQuando(QDate(2026, 3, 14), QTime(15, 9, 26));

DocDocument Documento() {
    DocDocument document;
    document.AddParagraph(QStringLiteral("Prova"));
    return document;
}

TEST(DocumentDelivery, SavesUnderANewDatedNameAndAsksTheDesktopToOpenIt) {
    QTemporaryDir dir;
    QList<QUrl> aperti;
    const DocumentDelivery delivery(dir.path(), [&](const QUrl& url) {
        aperti << url;
        return true;
    });
    const DeliveryResult primo = delivery.Deliver(Documento(), kQuando);
    // The second delivery at the same time gets a " (2)" suffix instead of overwriting the first
    // file.
    const DeliveryResult secondo = delivery.Deliver(Documento(), kQuando);

    EXPECT_TRUE(primo.written);
    EXPECT_TRUE(primo.opened);
    EXPECT_EQ(primo.path, dir.filePath(QStringLiteral("Quiz 2026-03-14 15.09.26.docx")));
    EXPECT_EQ(secondo.path, dir.filePath(QStringLiteral("Quiz 2026-03-14 15.09.26 (2).docx")));
    EXPECT_EQ(aperti, (QList<QUrl>{QUrl::fromLocalFile(primo.path), QUrl::fromLocalFile(secondo.path)}));
    QFile file(primo.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(WizardFixtures::ZipEntries(file.readAll()).contains(QStringLiteral("word/document.xml")));
}

TEST(DocumentDelivery, WhenNothingOpensItTheResultStillSaysWhereTheFileIs) {
    QTemporaryDir dir;
    const QString cartella = dir.filePath(QStringLiteral("Documenti")); // made when missing
    const DeliveryResult result =
        DocumentDelivery(cartella, [](const QUrl&) { return false; }).Deliver(Documento(), kQuando);
    EXPECT_TRUE(result.written);
    EXPECT_FALSE(result.opened);
    EXPECT_TRUE(QFileInfo::exists(result.path));
    EXPECT_TRUE(result.path.startsWith(cartella));
}

TEST(DocumentDelivery, AFolderThatCannotBeMadeMeansTheDocumentWasNotWritten) {
    QTemporaryDir dir;
    // A plain file where the folder should be makes the folder below it impossible to create.
    QFile blocco(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    bool aperto = false;
    const DeliveryResult result =
        DocumentDelivery(dir.filePath(QStringLiteral("file/sotto")), [&](const QUrl&) {
            aperto = true;
            return true;
        }).Deliver(Documento(), kQuando);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(result.path.isEmpty());
    // Nothing is written, so the opener is never called and the path stays empty.
    EXPECT_FALSE(aperto);
}

TEST(DocumentDelivery, BuildLaysOutSavesAndOpensInOneCall) {
    WizardFixtures::ProgramFolder folder;
    folder.WriteLines(
        QStringLiteral("kap44b.dat"),
        WizardFixtures::RigheArchivio(WizardFixtures::Argomenti(6), WizardFixtures::Domande(3)));
    CFogliatore fogliatore;
    // The session file points at the archive and picks question 2 from it.
    fogliatore.CaricaQuesitiDaSessione(
        folder.WriteLines(QStringLiteral("pvprint.tmp"),
                          WizardFixtures::RighePassaggio(QStringLiteral("kap44b.dat"), {2})),
        false);
    QTemporaryDir documenti;
    fogliatore.SetDelivery(DocumentDelivery(documenti.path(), [](const QUrl&) { return true; }));
    fogliatore.SetFormato(CFogliatore::FormatoRighe);
    const DeliveryResult result = fogliatore.Build();
    ASSERT_TRUE(result.written);
    QFile file(result.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml =
        WizardFixtures::ZipEntries(file.readAll()).value(QStringLiteral("word/document.xml"));
    // Question 2 is the only one chosen, so the row layout numbers it 1.
    EXPECT_TRUE(xml.contains("1. Domanda 2")) << xml.left(400).constData();
}

} // namespace
