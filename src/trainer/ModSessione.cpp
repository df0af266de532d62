// Writing session files and the settings line.
#include "ModSessione.h"

#include "DataOra.h"
#include "ModGlobal.h"
#include "bank/AnsiText.h"

namespace {

QString Flag(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString MessaggioErroreRegistrazione(const QString& descrizione) {
    return QStringLiteral("Errore inaspettato nella registrazione della sessione: ") + descrizione +
           QLatin1Char('.');
}

// Without gQuesiti the code and answer lines are empty, but the file still has its six lines.
QStringList RigheSessione(qint32 posizione) {
    QString codici;
    QString date;
    QString corrette;
    if (gQuesiti) {
        for (const QuesitoPtr& quesito : *gQuesiti)
            codici += QString::number(quesito->Codice) + QLatin1Char(';');
        date = gQuesiti->RisposteDate();
        corrette = gQuesiti->RisposteCorrette();
    }
    return {IntestazioneSessione, RigaImpostazioni(), QString::number(posizione), codici, date, corrette};
}

} // namespace

QString RigaImpostazioni() {
    const QStringList campi{
        DataOraCorrente(),
        QString::number(gIndiceArgomento),
        gFileDati,
        QString::number(gOrdine),
        QString::number(gNumeroQuesiti),
        Flag(gNonMescolare),
        Flag(gRegistraErrate),
        QString::number(gOreLimite),
        QString::number(gMinutiLimite),
        QString::number(gIDIniziale),
    };
    // Ten fields joined by '|' in a fixed order; the first one is the current date and time.
    return campi.join(QLatin1Char('|'));
}

bool SalvaSessione(const QString& percorso, qint32 posizione, QString* errorMessage,
                   const QStringList& righeInPiu) {
    QString descrizione;
    try {
        // A write that returns false fills descrizione itself; when it throws, the exception's
        // text is used instead.
        if (AnsiText::WriteLinesAtomic(percorso, RigheSessione(posizione) + righeInPiu, &descrizione))
            return true;
    } catch (const std::exception& e) {
        descrizione = QString::fromUtf8(e.what());
    }
    // errorMessage is touched only on failure.
    if (errorMessage != nullptr)
        *errorMessage = MessaggioErroreRegistrazione(descrizione);
    return false;
}

Avviso AvvisoErroreSessione(const QString& errorMessage) {
    return Avviso{errorMessage, TitoloProgramma, Avviso::Icona::Errore};
}
