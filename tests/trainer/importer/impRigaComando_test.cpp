#include "ImportFixture.h"
#include "trainer/importer/impRigaComando.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Esito {
    int stato;
    QString out;
    QString err;
};

Esito Esegui(const QStringList& argomenti, const QString& convertitore = QString()) {
    Esito esito{0, {}, {}};
    QTextStream out(&esito.out);
    QTextStream err(&esito.err);
    impRigaComando comando;
    if (!convertitore.isEmpty()) {
        comando.SetConvertitore(convertitore);
    }
    esito.stato = comando.Run(argomenti, out, err);
    return esito;
}

} // namespace

TEST(impRigaComando, ImportsAFolderAndListsEachBankWithItsCounts) {
    QTemporaryDir dir;
    ImportFixture::ScriviConcorso(dir.path(), 3, 2);
    const Esito esito = Esegui({dir.path()});
    EXPECT_EQ(esito.stato, 0) << esito.err.toStdString();
    EXPECT_EQ(esito.out,
              dir.filePath(QStringLiteral("crc3.txt")) +
                  QStringLiteral(": 6 questions (Cultura generale 2, Test attitudinali 2, Test "
                                 "professionali 2) - Concorso 3 per esami a 100 posti di assistente\n"));
    EXPECT_EQ(esito.err.count(QStringLiteral("provalto-import: risp.tot.count.error: 3\n")), 3);
}

TEST(impRigaComando, BadInputEndsWithStatusOneAndAMessage) {
    QTemporaryDir dir;
    ImportFixture::ScriviConcorso(dir.path(), 4, 2);
    QFile::remove(dir.filePath(QStringLiteral("4-Griglia_Attitudinali.pdf.txt")));
    const QString vuota = dir.filePath(QStringLiteral("vuota"));
    QDir().mkpath(vuota);
    struct Caso {
        QStringList argomenti;
        QString messaggio;
    };
    const std::vector<Caso> casi = {
        {{}, QStringLiteral("no folder given")},
        {{QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("unexpected arguments")},
        {{QStringLiteral("--da-pdf")}, QStringLiteral("--da-pdf needs a folder")},
        {{dir.path()}, QStringLiteral("4-Griglia_Attitudinali.pdf.txt\": file non trovato.")},
        {{QStringLiteral("--da-pdf"), vuota, dir.path()}, QStringLiteral("no PDF files in ")},
        {{QStringLiteral("--da-pdf"), dir.filePath(QStringLiteral("assente"))},
         QStringLiteral("no such folder")},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.argomenti.join(QLatin1Char(' ')).toStdString());
        const Esito esito = Esegui(caso.argomenti);
        EXPECT_EQ(esito.stato, 1);
        EXPECT_TRUE(esito.err.startsWith(QStringLiteral("provalto-import: ")));
        EXPECT_TRUE(esito.err.contains(caso.messaggio)) << esito.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("crc4.txt"))));

    ImportFixture::ScriviBytes(vuota + QStringLiteral("/1-Archivio_Attitudinali.pdf"), "%PDF-1.4");
    const Esito senzaConvertitore = Esegui({QStringLiteral("--da-pdf"), vuota, dir.path()},
                                           dir.filePath(QStringLiteral("converter.bin")));
    EXPECT_EQ(senzaConvertitore.stato, 1);
    EXPECT_TRUE(senzaConvertitore.err.contains(QStringLiteral("converter not found")));
}

TEST(impRigaComando, HelpDescribesBothForms) {
    const Esito esito = Esegui({QStringLiteral("--help")});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_TRUE(esito.out.contains(QStringLiteral("provalto-import FOLDER")));
    EXPECT_TRUE(esito.out.contains(QStringLiteral("provalto-import --da-pdf PDF_FOLDER [WORK_FOLDER]")));
}
