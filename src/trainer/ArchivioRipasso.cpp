/*
 * Keeps the review settings in the settings store under one application name and one section,
 * reading each back as a clamped integer. It also opens the review schedule, whose file is named
 * after gFileDati, together with the log file. ApriRipasso fills gRipasso using the question count
 * of gDocumento.
 */
#include "ArchivioRipasso.h"

#include "ModGlobal.h"
#include "bank/AppPaths.h"
#include "util/SettingsStore.h"

#include <algorithm>

namespace {

const QString Applicazione = QStringLiteral("ProvAlto");
const QString Sezione = QStringLiteral("KAP44");
const QString ChiaveRitenzione = QStringLiteral("RipassoRitenzione");
const QString ChiaveNuove = QStringLiteral("RipassoNuoveAlGiorno");

int Impostazione(const QString& chiave, int predefinito, int minimo, int massimo) {
    bool ok = false;
    const int valore = GetSetting(Applicazione, Sezione, chiave).trimmed().toInt(&ok);
    // Out-of-range values are clamped and unreadable ones fall back: a stored " 150 " for
    // retention gives 97, and "abc" gives the default.
    return ok ? std::clamp(valore, minimo, massimo) : predefinito;
}

} // namespace

QString NomeFileRipasso() {
    return gFileDati + QStringLiteral(".rip");
}

int RitenzioneImpostata() {
    return Impostazione(ChiaveRitenzione, RitenzionePredefinita, RitenzioneMinima, RitenzioneMassima);
}

void SalvaRitenzione(int percento) {
    // Saving clamps too, so 50 is stored as 70.
    SaveSetting(Applicazione, Sezione, ChiaveRitenzione,
                QString::number(std::clamp(percento, RitenzioneMinima, RitenzioneMassima)));
}

int NuoveAlGiornoImpostate() {
    return Impostazione(ChiaveNuove, NuovePredefinite, 0, NuoveMassime);
}

void SalvaNuoveAlGiorno(int numero) {
    SaveSetting(Applicazione, Sezione, ChiaveNuove, QString::number(std::clamp(numero, 0, NuoveMassime)));
}

PianoRipassoPtr ApriPianoRipasso(int numeroQuesiti, QString* errore) {
    auto piano = std::make_shared<PianoRipasso>();
    // The retention goes in as a fraction, so the default of 90 becomes 0.9.
    if (!piano->Apri(AppPaths::WritableFile(NomeFileRipasso()), AppPaths::WritableFile(NomeFileLog()),
                     numeroQuesiti, RitenzioneImpostata() / 100.0, errore))
        return nullptr;
    return piano;
}

void ApriRipasso() {
    // Without a document gRipasso is nullptr, as it is when the schedule cannot be opened.
    gRipasso = gDocumento ? ApriPianoRipasso(gDocumento->Quesiti()->Count()) : nullptr;
}
