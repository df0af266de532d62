/*
 * Reads a desktop program's command line against its table of long options and writes the matching
 * help and version texts. Analizza looks first for a table option, then for --help or -h, then for
 * --version. Otherwise it collects file names until an unknown long option stops it. Aiuto lays
 * out every table option plus the two built-in ones in aligned columns through RigheOpzione, and
 * Versione joins the program name with the shared version string.
 */
#include "OpzioniAvvio.h"

#include <algorithm>

#ifndef PROVALTO_VERSIONE
// When the build defines no version, VersioneProvalto and every --version text report "0".
#define PROVALTO_VERSIONE "0"
#endif

namespace {

const QString Aiuto1 = QStringLiteral("--help");
const QString Aiuto2 = QStringLiteral("-h");
const QString Versione1 = QStringLiteral("--version");

// Column where descriptions start; a head of 28 characters or more, with its two-space indent,
// pushes the description onto the next line, indented to this column.
constexpr qsizetype LarghezzaColonna = 30;

// "  --nome PARAMETRI     descrizione", continuation lines under the description.
QString RigheOpzione(const QString& testa, const QString& descrizione) {
    QString righe = QStringLiteral("  ") + testa;
    const QStringList parti = descrizione.split(QLatin1Char('\n'));
    const QString rientro(LarghezzaColonna, QLatin1Char(' '));
    if (righe.size() + 1 > LarghezzaColonna)
        righe += QLatin1Char('\n') + rientro;
    else
        righe = righe.leftJustified(LarghezzaColonna);
    righe += parti.join(QLatin1Char('\n') + rientro) + QLatin1Char('\n');
    return righe;
}

} // namespace

QString VersioneProvalto() {
    return QStringLiteral(PROVALTO_VERSIONE);
}

OpzioniAvvio::OpzioniAvvio(QString programma, QString uso, QString descrizione,
                           std::vector<OpzioneAvvio> opzioni)
    : m_programma(std::move(programma)), m_uso(std::move(uso)), m_descrizione(std::move(descrizione)),
      m_opzioni(std::move(opzioni)) {}

OpzioniAvvio::Richiesta OpzioniAvvio::Analizza(const QStringList& args) const {
    Richiesta r;
    for (const OpzioneAvvio& opzione : m_opzioni)
        if (args.contains(opzione.nome)) {
            r.tipo = Tipo::Opzione;
            // The pointer refers into m_opzioni, so the Richiesta must not outlive this object.
            r.opzione = &opzione;
            return r;
        }
    if (args.contains(Aiuto1) || args.contains(Aiuto2)) {
        r.tipo = Tipo::Aiuto;
        return r;
    }
    if (args.contains(Versione1)) {
        r.tipo = Tipo::Versione;
        return r;
    }
    for (const QString& a : args) {
        if (a.startsWith(QLatin1String("--"))) {
            r.tipo = Tipo::Sconosciuta;
            r.errore = QStringLiteral("Opzione sconosciuta: \"%1\".").arg(a);
            r.file.clear();
            return r;
        }
        // A lone "-" counts as a file; other single-dash words such as -platform are skipped, but
        // the word after them is still taken as a file.
        if (!a.startsWith(QLatin1Char('-')) || a.size() == 1)
            r.file << a;
    }
    return r;
}

QString OpzioniAvvio::Aiuto() const {
    QString testo = QStringLiteral("Uso: ") + m_programma + QLatin1Char(' ') + m_uso + QLatin1Char('\n') +
                    m_descrizione + QStringLiteral("\n\nOpzioni:\n");
    for (const OpzioneAvvio& opzione : m_opzioni) {
        const QString testa =
            opzione.parametri.isEmpty() ? opzione.nome : opzione.nome + QLatin1Char(' ') + opzione.parametri;
        testo += RigheOpzione(testa, opzione.descrizione);
    }
    testo += RigheOpzione(QStringLiteral("-h, --help"), QStringLiteral("mostra questo aiuto ed esce"));
    testo += RigheOpzione(Versione1, QStringLiteral("mostra la versione ed esce"));
    return testo;
}

QString OpzioniAvvio::Versione() const {
    return m_programma + QStringLiteral(" (Provalto) ") + VersioneProvalto() + QLatin1Char('\n');
}
