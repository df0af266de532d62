/*
 * Generates in memory the text that converted contest files contain, namely question archives and
 * grids of correct answers, and writes it to disk. Quesiti makes numbered questions whose correct
 * letter cycles with the number, RigheArchivio and RigheGriglia lay those questions out as lines,
 * and Scrivi or ScriviBytes put the lines on disk. ScriviConcorso ties these together, naming each
 * file from the contest number and the suffix of its kind. The arrays Archivi, Griglie and Tipi
 * run in parallel on the kind index 0 to 2, and that index is never range-checked.
 */
#include "ImportFixture.h"

#include "bank/Edizione.h"

#include <QFile>

namespace ImportFixture {

namespace {
const char* const Archivi[] = {"-Archivio_CulturaGenerale.pdf.txt", "-Archivio_Attitudinali.pdf.txt",
                               "-Archivio_Professionali.pdf.txt"};
const char* const Griglie[] = {"-Griglia_CulturaGenerale.pdf.txt", "-Griglia_Attitudinali.pdf.txt",
                               "-Griglia_Professionali.pdf.txt"};
const char* const Tipi[] = {"CG", "ATT", "PRO"};
} // namespace

QString SuffissoArchivio(int tipo) {
    return QString::fromLatin1(Archivi[tipo]);
}

QString SuffissoGriglia(int tipo) {
    return QString::fromLatin1(Griglie[tipo]);
}

std::vector<Quesito> Quesiti(int quanti, const QString& tipo) {
    std::vector<Quesito> risultato;
    for (int i = 1; i <= quanti; ++i) {
        // For example "CG-5", which goes into the question and into each of its answers.
        const QString id = QStringLiteral("%1-%2").arg(tipo).arg(i);
        Quesito q;
        q.domanda = QStringLiteral("Domanda %1").arg(id);
        for (const char* lettera : {"A", "B", "C"}) {
            q.risposte << QStringLiteral("Risposta %1 %2").arg(QLatin1String(lettera), id);
        }
        // The letter cycles with i: 1 gives B, 2 gives C and 3 gives A, so question 120 gets A.
        q.corretta = QChar(u'A' + (i % 3));
        risultato.push_back(q);
    }
    return risultato;
}

QStringList RigheArchivio(const std::vector<Quesito>& quesiti, const QString& titolo1,
                          const QString& titolo2) {
    // Ten heading lines, including the final empty one; the leading tab and the trailing blanks
    // after "competente." are kept as given.
    QStringList righe{QString::fromUtf8(Edizione::IntestazionePaginaEnte),
                      QStringLiteral("CODICE CONCORSO: 7"),
                      QStringLiteral("Prova preselettiva"),
                      titolo1,
                      titolo2,
                      QStringLiteral("BANCA-DATI DEI QUESITI"),
                      QStringLiteral("\tPer ogni quesito una sola risposta e' esatta, come stabilito"),
                      QStringLiteral("dalla commissione"),
                      QStringLiteral("competente.  "),
                      QString()};
    int numero = 1;
    for (const Quesito& q : quesiti) {
        // Before questions 7, 14 and so on, adds an empty line, the body's heading and a page
        // line; numero / 7 gives page 1 before question 7.
        if (numero % 7 == 0) {
            righe << QString() << QString::fromUtf8(Edizione::IntestazionePaginaEnte)
                  << QStringLiteral("Codice concorso: 7 - pagina %1").arg(numero / 7);
        }
        // The number is padded to four digits: 7 gives "0007. Domanda CG-7".
        righe << QStringLiteral("%1. %2").arg(numero, 4, 10, QLatin1Char('0')).arg(q.domanda);
        const char* lettere[] = {"A) ", "B) ", "C) "};
        // There are only three letter prefixes, so a question must have at most three answers.
        for (int r = 0; r < q.risposte.size(); ++r) {
            righe << QLatin1String(lettere[r]) + q.risposte[r];
        }
        ++numero;
    }
    return righe;
}

QStringList RigheGriglia(const std::vector<Quesito>& quesiti) {
    QStringList righe{QStringLiteral("GRIGLIA DELLE RISPOSTE ESATTE"), QString(),
                      QStringLiteral("N. RISPOSTA")};
    int numero = 1;
    for (const Quesito& q : quesiti) {
        // One line per question, for example "0001 B".
        righe << QStringLiteral("%1 %2").arg(numero++, 4, 10, QLatin1Char('0')).arg(q.corretta);
    }
    return righe;
}

void ScriviBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short or failed write stops the test process through qFatal.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write fixture %s", qPrintable(path));
    }
}

void Scrivi(const QString& path, const QStringList& righe) {
    // Every line ends with LF, including the last one.
    ScriviBytes(path, (righe.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
}

void ScriviConcorso(const QString& cartella, int numero, int perTipo) {
    for (int tipo = 0; tipo < 3; ++tipo) {
        const auto quesiti = Quesiti(perTipo, QLatin1String(Tipi[tipo]));
        const QString base = cartella + QLatin1Char('/') + QString::number(numero);
        Scrivi(base + SuffissoArchivio(tipo),
               RigheArchivio(quesiti, QStringLiteral("Concorso %1 per esami").arg(numero),
                             QStringLiteral("a 100 posti di assistente")));
        Scrivi(base + SuffissoGriglia(tipo), RigheGriglia(quesiti));
    }
}

} // namespace ImportFixture
