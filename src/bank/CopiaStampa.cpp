/*
 * Builds and parses the names, title line and answer-order line of a kept print copy, and maps a
 * name to its file in the user folder. NomeLibero probes Percorso for a name not yet taken.
 * NomeDaTitolo accepts only names of the shapes NomeDa and NomeLibero produce, so a title read
 * from a file cannot steer the path.
 */
#include "CopiaStampa.h"

#include "AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace CopiaStampa {

QString NomeDa(const QDateTime& momento) {
    return momento.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
}

QString Titolo(const QString& nome) {
    return PrefissoTitolo + nome;
}

QString NomeDaTitolo(const QString& riga) {
    // Only names this system makes: the name becomes part of a path.
    static const QRegularExpression nome(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d( \\(\\d{1,4}\\))?$"));
    if (!riga.startsWith(PrefissoTitolo))
        return QString();
    // Spaces around the name are dropped before it is matched.
    const QString candidato = riga.mid(PrefissoTitolo.size()).trimmed();
    return nome.match(candidato).hasMatch() ? candidato : QString();
}

QString NomeLibero(const QDateTime& momento) {
    const QString base = NomeDa(momento);
    QString candidato = base;
    // Tries the bare name, then suffixes from 2 upward while a file of that name exists. It stops
    // before 10000, so the suffix keeps the at most four digits that NomeDaTitolo accepts.
    for (int n = 2; QFileInfo::exists(Percorso(candidato)) && n < 10000; ++n)
        candidato = base + QStringLiteral(" (%1)").arg(n);
    return candidato;
}

QString Percorso(const QString& nome) {
    const QString cartella = AppPaths::WritableFile(Cartella);
    // Creates the folder on every call, including the existence checks made by NomeLibero.
    QDir().mkpath(cartella);
    return QDir(cartella).filePath(nome + QStringLiteral(".test"));
}

QString RigaOrdine(const Ordine& ordine) {
    QString riga = PrefissoOrdine;
    // Each group is written as its digits in printed order followed by ';': {{2,1,3},{1,3,2}}
    // gives "ORD:213;132;".
    for (const std::vector<int>& gruppo : ordine) {
        for (int numero : gruppo)
            riga += QString::number(numero);
        riga += QLatin1Char(';');
    }
    return riga;
}

std::optional<Ordine> LeggiOrdine(const QString& riga) {
    if (!riga.startsWith(PrefissoOrdine))
        return std::nullopt;
    QStringList gruppi = riga.mid(PrefissoOrdine.size()).split(QLatin1Char(';'));
    // Every group ends with ';', so the split must leave an empty last piece; "ORD:" alone yields
    // an empty order.
    if (gruppi.isEmpty() || !gruppi.last().isEmpty())
        return std::nullopt;
    gruppi.removeLast();
    Ordine ordine;
    for (const QString& gruppo : gruppi) {
        std::vector<int> numeri;
        for (QChar c : gruppo) {
            if (c < QLatin1Char('1') || c > QLatin1Char('9'))
                return std::nullopt;
            numeri.push_back(c.unicode() - u'0');
        }
        std::vector<int> ordinati = numeri;
        std::sort(ordinati.begin(), ordinati.end());
        if (numeri.empty() || std::adjacent_find(ordinati.begin(), ordinati.end()) != ordinati.end())
            return std::nullopt; // no answer, or one answer printed twice
        ordine.push_back(std::move(numeri));
    }
    return ordine;
}

bool OrdineValido(const Ordine& ordine, int quesiti, int risposte) {
    // For an order read by LeggiOrdine, whose groups hold distinct numbers from 1 upward, the
    // right size with no number above risposte means each group is a permutation of 1 to risposte.
    if (static_cast<int>(ordine.size()) != quesiti)
        return false;
    for (const auto& gruppo : ordine) {
        if (static_cast<int>(gruppo.size()) != risposte)
            return false;
        for (int numero : gruppo)
            if (numero > risposte)
                return false;
    }
    return true;
}

} // namespace CopiaStampa
