/*
 * Resets the process-wide test state declared in ModGlobal.h, derives the file names from
 * gFileDati and builds the exam simulation's sets. AzzeraStatoGlobale clears every field,
 * including gMinuscolo from DisplayOptions.h. AzzeraSetEsame, ImpostaTempoEsame and
 * AggiungiSetEsame change only the exam part.
 */
#include "ModGlobal.h"

#include "bank/AppPaths.h"
#include "bank/ProgramFolder.h"

#include <QFileInfo>

void AzzeraStatoGlobale() {
    gTitoloConcorso.clear();
    gFileDatiBase.clear();
    gFileDati.clear();
    gIndiceArgomento = 0;
    gNomeArgomento.clear();
    gOreLimite = 0;
    gMinutiLimite = 0;
    gRegistraErrate = false;
    gNonMescolare = false;
    gMinuscolo = false;
    gNumeroQuesiti = 0;
    gIDIniziale = 0;
    gOrdine = 0;
    gCVGlobal.reset();
    gQuesitoIniziale = 0;
    gEsatteIniziali = 0;
    gStampaInSospeso = false;
    gDocumento.reset();
    gQuesiti.reset();
    gRecordBase.reset();
    gRipasso.reset();
    gSetsEsame.clear();
    gOreEsame = 0;
    gMinutiEsame = 0;
}

bool EsisteFileDati() {
    // Without a base name there is no bank, and the disk is never checked.
    if (gFileDatiBase.isEmpty())
        return false;
    return QFileInfo(AppPaths::BankFile(gFileDatiBase)).isFile();
}

QString NomeFileStatistiche() {
    return gFileDati + QStringLiteral(".rec");
}

QString NomeFileLog() {
    // completeBaseName drops the folder and only the last suffix: "a/b.c.txt" gives "b.c.log".
    return QFileInfo(gFileDati).completeBaseName() + QStringLiteral(".log");
}

void AzzeraSetEsame() {
    gSetsEsame.clear();
    gOreEsame = 0;
    gMinutiEsame = 0;
}

void ImpostaTempoEsame(qint32 ore, qint32 minuti) {
    gOreEsame = ore;
    gMinutiEsame = minuti;
}

void AggiungiSetEsame(qint32 idArgomento, qint32 difficolta, qint32 numeroDomande) {
    auto set = std::make_shared<cSetEsame>();
    set->IDArgomento = idArgomento;
    set->Difficolta = difficolta;
    set->NumeroDomande = numeroDomande;
    gSetsEsame.push_back(set);
}

void ImpostaSimulazioneEsame() {
    // The time is replaced but the set is appended, so a second call without AzzeraSetEsame first
    // adds another 100-question set.
    ImpostaTempoEsame(1, 0);
    AggiungiSetEsame(0, 0, 100);
}
