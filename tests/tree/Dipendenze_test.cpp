// The sources depend on each other one way only: no file, through the files it includes, comes back
// to itself. A header and its .cpp count as one file.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Grafo = QHash<QString, QSet<QString>>;

// Maps a path to its key in the graph: the path relative to the root, with the text after the last
// dot removed. A header and its .cpp therefore share one key, so /src/trainer/ui/frmMain.cpp and
// /src/trainer/ui/frmMain.h both become "trainer/ui/frmMain".
QString Unita(const QDir& radice, const QString& percorso) {
    const QString relativo = radice.relativeFilePath(percorso);
    return relativo.left(relativo.lastIndexOf(QLatin1Char('.')));
}

// Includes in quotes, found beside the file or from the source root.
Grafo LeggiGrafo(const QString& cartella) {
    const QDir radice(cartella);
    // Static, so it is compiled once. MultilineOption lets ^ match at the start of every line.
    // Only quoted includes match; angle-bracket includes are ignored.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    Grafo grafo;
    QDirIterator it(cartella, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString percorso = it.next();
        QFile file(percorso);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString unita = Unita(radice, percorso);
        // Creates the node even when the file includes nothing, so grafo.size() counts every unit
        // and Ciclo visits it.
        grafo[unita];
        auto corrispondenze = include.globalMatch(QString::fromUtf8(file.readAll()));
        while (corrispondenze.hasNext()) {
            const QString nome = corrispondenze.next().captured(1);
            // Looks beside the including file first, then under the root. The first one that
            // exists wins through the break. A name found in neither place, such as a generated
            // header, adds no edge.
            for (const QString& candidato : {QFileInfo(percorso).dir().filePath(nome), radice.filePath(nome)}) {
                if (QFileInfo::exists(candidato)) {
                    const QString altra = Unita(radice, QDir::cleanPath(candidato));
                    // Skips the edge from a .cpp to its own header, which would otherwise be a
                    // cycle of one unit.
                    if (altra != unita)
                        grafo[unita].insert(altra);
                    break;
                }
            }
        }
    }
    return grafo;
}

// A path that comes back to where it started, or empty.
QStringList Ciclo(const Grafo& grafo) {
    // Aperto marks units on the current recursion path, and only an edge into one of those closes
    // a cycle. Chiuso units are already known to lead to no cycle.
    enum Stato { Nuovo, Aperto, Chiuso };
    QHash<QString, Stato> stato;
    QStringList pila;
    QStringList trovato;
    // A std::function is needed because a lambda cannot name itself to recurse.
    std::function<bool(const QString&)> visita = [&](const QString& u) {
        stato[u] = Aperto;
        pila << u;
        // Sorted because QSet order is arbitrary; this keeps the reported cycle stable from run to
        // run.
        QStringList vicini = grafo.value(u).values();
        vicini.sort();
        for (const QString& v : vicini) {
            if (stato.value(v, Nuovo) == Aperto) {
                // With the path a,b,c and the edge c→a, this gives the path from a onward plus a
                // again: [a,b,c,a].
                trovato = pila.mid(pila.indexOf(v)) << v;
                return true;
            }
            if (stato.value(v, Nuovo) == Nuovo && visita(v))
                return true;
        }
        // Reached only when no cycle was found below u. On success the path is left as it is,
        // because trovato already holds the copy.
        pila.removeLast();
        stato[u] = Chiuso;
        return false;
    };
    QStringList unita = grafo.keys();
    unita.sort();
    for (const QString& u : unita)
        if (stato.value(u, Nuovo) == Nuovo && visita(u))
            return trovato;
    return {};
}

} // namespace

TEST(Dipendenze, TheDetectorFindsACycle) {
    Grafo grafo;
    grafo["a"] = {"b"};
    grafo["b"] = {"c"};
    grafo["c"] = {"a"};
    grafo["d"] = {"a"};
    // The keys are sorted, so the search starts at a, not d, and the cycle reads from a.
    EXPECT_EQ(Ciclo(grafo), (QStringList{"a", "b", "c", "a"}));
    grafo["c"].clear();
    EXPECT_TRUE(Ciclo(grafo).isEmpty());
}

TEST(Dipendenze, SourcesIncludeEachOtherOneWayOnly) {
    const Grafo grafo = LeggiGrafo(QStringLiteral(PROVALTO_SOURCE_DIR "/src"));
    // Guards against a wrong source directory, where an empty scan would pass the cycle check
    // vacuously.
    ASSERT_GT(grafo.size(), 100);
    ASSERT_TRUE(grafo.contains("trainer/ui/frmMain"));
    // Checks that include resolution really produces edges.
    EXPECT_TRUE(grafo.value("trainer/ui/frmMain").contains("trainer/TestRunner"));
    const QStringList ciclo = Ciclo(grafo);
    EXPECT_TRUE(ciclo.isEmpty()) << ciclo.join(" -> ").toStdString();
}
