#pragma once

#include "bank/DisplayOptions.h" // gMinuscolo
#include "bank/cDocumento.h"
#include "bank/cQuesiti.h"
#include "bank/cRecordBase.h"
#include "bank/cSetEsame.h"

#include <QString>
#include <memory>
#include <vector>

class CVGlobal;
class PianoRipasso;

// The first row of the topic lists: every topic of the bank (gIndiceArgomento 0).
inline const QString TuttiGliArgomenti = QStringLiteral("TUTTI GLI ARGOMENTI");

// The trainer's process-wide test state: the windows, the assembly and the session files pass the
// chosen settings and the objects of the current test through these fields. UI thread only.
inline QString gTitoloConcorso;
inline QString gFileDatiBase;
inline QString gFileDati;
inline qint32 gIndiceArgomento = 0;
inline QString gNomeArgomento;
inline qint32 gOreLimite = 0;
inline qint32 gMinutiLimite = 0;
inline bool gRegistraErrate = false;
inline bool gNonMescolare = false;
inline qint32 gNumeroQuesiti = 0;
inline qint32 gIDIniziale = 0;
inline qint32 gOrdine = 0;
inline std::shared_ptr<CVGlobal> gCVGlobal;
inline qint32 gQuesitoIniziale = 0;
inline qint32 gEsatteIniziali = 0;
inline bool gStampaInSospeso = false;
inline DocumentoPtr gDocumento;
inline QuesitiPtr gQuesiti;
inline RecordBasePtr gRecordBase;
// The spaced-review schedule of the bank in use, opened beside gRecordBase (ModRipasso.h).
inline std::shared_ptr<PianoRipasso> gRipasso;
inline std::vector<SetEsamePtr> gSetsEsame;
inline qint32 gOreEsame = 0;
inline qint32 gMinutiEsame = 0;

// Back to the start-of-process values (tests run several scenarios in one process).
void AzzeraStatoGlobale();

bool EsisteFileDati();         // the program folder holds gFileDatiBase
QString NomeFileStatistiche(); // gFileDati + ".rec"
QString NomeFileLog();         // base name of gFileDati + ".log"

void AzzeraSetEsame();
void ImpostaTempoEsame(qint32 ore, qint32 minuti);
void AggiungiSetEsame(qint32 idArgomento, qint32 difficolta, qint32 numeroDomande);
void ImpostaSimulazioneEsame(); // this edition: 1:00, one set (any topic, any difficulty, 100)
