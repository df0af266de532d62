// Resuming a session file: the current layout and the older one.
#include "ModAssemblaggio.h"
#include "ModGlobal.h"
#include "ModSessione.h"
#include "StatisticheNonAccessibili.h"
#include "bank/AnsiText.h"
#include "bank/BankErrors.h"
#include "bank/Edizione.h"

#include <QFileInfo>
#include <cstring>
#include <limits>

namespace {

class FineFileInattesa : public BankError {
public:
    FineFileInattesa() : BankError(QStringLiteral("Input oltre la fine del file")) {}
};

// Hands out the lines of a session file one by one; a missing line is a read failure.
class LettoreRighe {
public:
    explicit LettoreRighe(const QString& percorso) {
        if (!QFileInfo::exists(percorso))
            throw BadFile(QStringLiteral("Impossibile trovare il file"));
        if (!AnsiText::ReadLines(percorso, m_righe))
            throw BadFile(QStringLiteral("Impossibile aprire il file"));
    }
    QString Prossima() {
        if (m_prossima >= m_righe.size())
            throw FineFileInattesa();
        return m_righe.at(m_prossima++);
    }

private:
    QStringList m_righe;
    qsizetype m_prossima = 0;
};

qint32 Numero(const QString& testo) {
    bool ok = false;
    const qint32 valore = testo.trimmed().toInt(&ok);
    if (!ok)
        throw ConversionError();
    return valore;
}

// "True"/"False" in any case, or a whole number (0 = false).
bool Flag(const QString& testo) {
    const QString t = testo.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    return Numero(t) != 0;
}

QString Campo(const QStringList& campi, qsizetype indice) {
    if (indice >= campi.size())
        throw SubscriptOutOfRange();
    return campi.at(indice);
}

bool BancaAccettata(const QString& nomeFile) {
    if (nomeFile == gFileDati)
        return true;
    return std::strlen(Edizione::FileDatiSecondaLingua) == 0 && nomeFile == gFileDatiBase;
}

void Mostra(EsitoRipresa& esito, const QString& testo, const QString& titolo, Avviso::Icona icona) {
    esito.azione = EsitoRipresa::Azione::MostraAvviso;
    esito.avviso = Avviso{testo, titolo, icona};
}

void AltraLingua(EsitoRipresa& esito) {
    Mostra(esito, QStringLiteral("Il file selezionato non è relativo alla lingua straniera selezionata."),
           TitoloAttenzione, Avviso::Icona::Avviso);
}

// The saved position counts from 1, the runner's from 0; the lowest 32-bit value has no predecessor
// and stays as it is (the runner keeps any position within the test).
qint32 PosizioneIniziale(qint32 salvata) {
    return salvata == std::numeric_limits<qint32>::min() ? salvata : salvata - 1;
}

void ImpostaArgomento(qint32 indice, const QStringList& righeArgomenti) {
    gIndiceArgomento = indice;
    gNomeArgomento = indice >= 0 && indice < righeArgomenti.size() ? righeArgomenti.at(indice) : QString();
}

// The reassembly of the saved settings, without the log line.
void Riassembla(EsitoRipresa& esito) {
    QString messaggio;
    PreparaTest(&messaggio);
    if (!messaggio.isEmpty())
        esito.avvisoEstrazione = AvvisoEstrazione(messaggio);
    if (gIndiceArgomento < 0 || gIndiceArgomento > gDocumento->Argomenti().Count())
        throw MissingItem();
}

// Saved codes are looked up in the whole bank, so that a test whose reassembly draws other
// questions (wrong answers only, exam simulation) still comes back whole.
QuesitoPtr QuesitoDellaBanca(qint32 codice) {
    return gDocumento->Quesiti()->ItemByCodice(codice);
}

// The first `quanti` entries of a codes line, read lazily: a huge line costs no more than they do.
std::vector<QStringView> Voci(const QString& rigaCodici, qint64 quanti) {
    std::vector<QStringView> voci;
    if (quanti <= 0)
        return voci;
    for (QStringView voce : QStringView(rigaCodici).tokenize(u';')) {
        voci.push_back(voce);
        if (static_cast<qint64>(voci.size()) >= quanti)
            break;
    }
    return voci;
}

// Current layout: missing, empty, non-numeric, unknown or repeated entries are skipped.
QuesitiPtr QuesitiSalvati(const QString& rigaCodici, qint32 limite) {
    auto quesiti = std::make_shared<cQuesiti>();
    for (QStringView voce : Voci(rigaCodici, limite)) {
        bool ok = false;
        const qint32 codice = voce.trimmed().toInt(&ok);
        const QuesitoPtr quesito = ok ? QuesitoDellaBanca(codice) : nullptr;
        if (quesito && !quesiti->ItemByCodice(codice))
            quesiti->AddObject(quesito);
    }
    return quesiti;
}

// Older layout: every one of the first `quanti` entries must name a question of the bank.
QuesitiPtr QuesitiSalvatiVecchi(const QString& rigaCodici, qint32 quanti) {
    const std::vector<QStringView> voci = Voci(rigaCodici, quanti);
    if (static_cast<qint64>(voci.size()) < quanti)
        throw SubscriptOutOfRange();
    auto quesiti = std::make_shared<cQuesiti>();
    for (QStringView voce : voci) {
        const QuesitoPtr quesito = QuesitoDellaBanca(Numero(voce.toString()));
        if (!quesito)
            throw MissingItem();
        quesiti->AddObject(quesito);
    }
    return quesiti;
}

void RipristinaRisposte(EsitoRipresa& esito, const QuesitiPtr& quesiti, LettoreRighe& lettore) {
    quesiti->SetRisposteDate(lettore.Prossima());
    quesiti->SetRisposteCorretteFix(lettore.Prossima());
    gEsatteIniziali = quesiti->NumRisposteEsatte();
    gQuesiti = quesiti;
    esito.azione = EsitoRipresa::Azione::ApriTest;
}

void RiprendiCorrente(LettoreRighe& lettore, const QStringList& righeArgomenti, EsitoRipresa& esito) {
    const QStringList campi = lettore.Prossima().split(QLatin1Char('|'));
    if (!BancaAccettata(Campo(campi, 2)))
        return AltraLingua(esito);

    ImpostaArgomento(Numero(Campo(campi, 1)), righeArgomenti);
    gQuesitoIniziale = PosizioneIniziale(Numero(lettore.Prossima()));
    gEsatteIniziali = 0;
    gOrdine = Numero(Campo(campi, 3));
    gNumeroQuesiti = 0;
    gNonMescolare = Flag(Campo(campi, 5));
    gRegistraErrate = Flag(Campo(campi, 6));
    gOreLimite = 0;
    gMinutiLimite = 0;

    Riassembla(esito);
    const QString rigaCodici = lettore.Prossima();
    qint32 limite = Numero(Campo(campi, 4));
    if (limite == 0)
        limite = gQuesiti->Count();
    RipristinaRisposte(esito, QuesitiSalvati(rigaCodici, limite), lettore);
}

void RiprendiVecchia(LettoreRighe& lettore, const QStringList& righeArgomenti, EsitoRipresa& esito) {
    if (!BancaAccettata(lettore.Prossima()))
        return AltraLingua(esito);

    ImpostaArgomento(Numero(lettore.Prossima()), righeArgomenti);
    gQuesitoIniziale = PosizioneIniziale(Numero(lettore.Prossima()));
    gEsatteIniziali = 0;
    gOrdine = 0;
    gNumeroQuesiti = 0;
    gNonMescolare = false;
    gRegistraErrate = true;
    gOreLimite = 0;
    gMinutiLimite = 0;

    Riassembla(esito);
    RipristinaRisposte(esito, QuesitiSalvatiVecchi(lettore.Prossima(), gQuesiti->Count()), lettore);
}

} // namespace

EsitoRipresa RiprendiSessione(const QString& percorso, const QStringList& righeArgomenti) {
    EsitoRipresa esito;
    try {
        LettoreRighe lettore(percorso);
        const QString intestazione = lettore.Prossima();
        if (intestazione == IntestazioneSessioneVecchia)
            RiprendiVecchia(lettore, righeArgomenti, esito);
        else if (intestazione == IntestazioneSessione)
            RiprendiCorrente(lettore, righeArgomenti, esito);
        else
            Mostra(esito,
                   QStringLiteral("Il file selezionato non è una sessione creata con questo programma!"),
                   TitoloAttenzione, Avviso::Icona::Errore);
    } catch (const StatisticheNonAccessibili& e) {
        esito.azione = EsitoRipresa::Azione::MostraAvviso;
        esito.avviso = StatisticheNonAccessibili::AvvisoPer(e.Percorso());
    } catch (const std::exception& e) {
        Mostra(esito,
               QStringLiteral("Errore inaspettato nel caricamento della sessione: ") +
                   QString::fromUtf8(e.what()) + QLatin1Char('.'),
               TitoloProgramma, Avviso::Icona::Errore);
    }
    return esito;
}
