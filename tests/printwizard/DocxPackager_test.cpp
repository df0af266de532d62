/*
 * Tests DocxPackager, which gathers the document's XML parts and zips them into a .docx.
 * WizardFixtures::ZipEntries reads the archive back as a map of entry names to bytes and, when
 * asked, also gives the entry order. This lets the tests compare the zip against the parts the
 * packager lists and check the links between parts.
 */
#include "WizardFixtures.h"
#include "printwizard/DocxPackager.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

DocDocument OneParagraph(const QString& text) {
    DocDocument document;
    document.AddParagraph(text);
    return document;
}

TEST(DocxPackager, ZipHoldsEveryPartContentTypesFirst) {
    const DocDocument document = OneParagraph(QStringLiteral("Prova"));
    QStringList order;
    const QMap<QString, QByteArray> entries =
        WizardFixtures::ZipEntries(DocxPackager::Package(document), &order);
    const QStringList expected{
        QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
        QStringLiteral("word/document.xml"),   QStringLiteral("word/_rels/document.xml.rels"),
        QStringLiteral("word/styles.xml"),     QStringLiteral("word/settings.xml"),
        QStringLiteral("docProps/core.xml"),   QStringLiteral("docProps/app.xml")};
    // The content types part comes first in the archive, followed by the package relationships,
    // the main document and the rest, in this fixed order.
    EXPECT_EQ(order, expected);
    // Each entry is exactly what its writer produced.
    for (const DocxPackager::Part& part : DocxPackager::Parts(document))
        EXPECT_EQ(entries.value(part.name), part.data) << part.name.toStdString();
    EXPECT_TRUE(entries.value(QStringLiteral("word/document.xml")).contains("<w:t>Prova</w:t>"));
}

TEST(DocxPackager, RelationshipsPointAtPartsThatExist) {
    const QMap<QString, QByteArray> entries =
        WizardFixtures::ZipEntries(DocxPackager::Package(OneParagraph(QStringLiteral("x"))));
    const QByteArray rels = entries.value(QStringLiteral("_rels/.rels"));
    const QByteArray documentRels = entries.value(QStringLiteral("word/_rels/document.xml.rels"));
    const QByteArray types = entries.value(QStringLiteral("[Content_Types].xml"));
    // The package relationships and the content types must each name these three parts, and the
    // zip must hold them.
    for (const char* target : {"word/document.xml", "docProps/core.xml", "docProps/app.xml"}) {
        EXPECT_TRUE(rels.contains(QByteArray("Target=\"") + target + "\"")) << target;
        EXPECT_TRUE(types.contains(QByteArray("PartName=\"/") + target + "\"")) << target;
        EXPECT_TRUE(entries.contains(QString::fromLatin1(target))) << target;
    }
    // Styles and settings are reached from the document's own relationships. Their targets are
    // therefore relative to word/, while their content-type part names carry the full path.
    for (const char* target : {"styles.xml", "settings.xml"}) {
        EXPECT_TRUE(documentRels.contains(QByteArray("Target=\"") + target + "\"")) << target;
        EXPECT_TRUE(types.contains(QByteArray("PartName=\"/word/") + target + "\"")) << target;
    }
}

TEST(DocxPackager, SaveReplacesAFileWholeAndReportsAFolderItCannotWrite) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quiz.docx"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vecchio contenuto");
    }
    // An existing file with other content is replaced whole by the new package.
    DocxPackager::Save(OneParagraph(QStringLiteral("nuovo")), path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QMap<QString, QByteArray> entries = WizardFixtures::ZipEntries(saved.readAll());
    EXPECT_TRUE(entries.value(QStringLiteral("word/document.xml")).contains("nuovo"));

    // A missing parent folder is not created, and Save throws DocxError instead.
    EXPECT_THROW(DocxPackager::Save(OneParagraph(QStringLiteral("x")),
                                    dir.filePath(QStringLiteral("manca/quiz.docx"))),
                 DocxError);
}

} // namespace
