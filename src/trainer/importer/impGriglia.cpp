/*
 * Fills a table indexed by question number from a grid file. Only a line that starts with the next
 * expected number is accepted, so answers are read strictly in sequence.
 */
#include "impGriglia.h"

#include "impErrore.h"
#include "impFileTesto.h"
#include "util/ModFunzioni.h"

void impGriglia::Leggi(const QString& path, int numRisposte) {
    m_path = path;
    // Cleared on every call, so a second grid keeps nothing of the first.
    m_risposte.fill(0);
    m_prossimo = 1;
    impFileTesto file(path);
    QString riga;
    while (file.LeggiRiga(riga)) {
        riga = NormalizzaSpazi(riga);
        if (riga.isEmpty()) {
            continue;
        }
        // With m_prossimo at 7 the prefix is "0007 "; a line for any other number, whether out of
        // order or repeated, is skipped.
        const QString numero = QStringLiteral("%1 ").arg(m_prossimo, 4, 10, QLatin1Char('0'));
        if (!riga.startsWith(numero, Qt::CaseInsensitive)) {
            continue;
        }
        // This is checked only once a line matches, so question 5000 still fits and the throw
        // comes on a line numbered 5001.
        if (m_prossimo > MaxQuesiti) {
            throw impErrore(
                path, file.NumeroRiga(),
                QStringLiteral("la griglia contiene più di %1 risposte numerate").arg(MaxQuesiti));
        }
        // The line is trimmed and longer than "0001 ", so the sixth character exists.
        const QChar lettera = riga.at(5).toUpper();
        // Letters map from 1: "0007 c" gives 'C', which becomes 3.
        const int risposta = lettera.unicode() - u'A' + 1;
        if (risposta < 1 || risposta > numRisposte) {
            throw impErrore(path, file.NumeroRiga(),
                            QStringLiteral("la risposta del quesito %1 è \"%2\", non una lettera da A a %3")
                                .arg(m_prossimo)
                                .arg(riga.at(5))
                                .arg(QChar(u'A' + numRisposte - 1)));
        }
        m_risposte[m_prossimo] = static_cast<qint16>(risposta);
        ++m_prossimo;
    }
}

qint16 impGriglia::Risposta(int numero) const {
    if (numero < 1 || numero > MaxQuesiti) {
        return 0;
    }
    return m_risposte[numero];
}
