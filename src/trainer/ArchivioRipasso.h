#pragma once

#include "PianoRipasso.h"

#include <QString>
#include <memory>

// The spaced review's file beside the statistics file and its settings: what the assembly needs to
// open the schedule, apart from the review sessions themselves (ModRipasso.h).

using PianoRipassoPtr = std::shared_ptr<PianoRipasso>;

// gFileDati + ".rip", in the user folder beside the statistics file.
QString NomeFileRipasso();

// Settings of the review in the settings store (section "KAP44"): the target retention in percent
// (70 to 97, default 90) and the new questions a day (0 to 9999, default 20).
inline constexpr int RitenzionePredefinita = 90;
inline constexpr int RitenzioneMinima = 70;
inline constexpr int RitenzioneMassima = 97;
inline constexpr int NuovePredefinite = 20;
inline constexpr int NuoveMassime = 9999;
int RitenzioneImpostata();
void SalvaRitenzione(int percento);
int NuoveAlGiornoImpostate();
void SalvaNuoveAlGiorno(int numero);

// The schedule of gFileDati for a bank of `numeroQuesiti` questions; nullptr (and *errore) when its
// file can be neither read nor written.
PianoRipassoPtr ApriPianoRipasso(int numeroQuesiti, QString* errore = nullptr);
// Opens the schedule of the bank in gDocumento into gRipasso (nullptr when it cannot be opened: the
// test runs without it). The assembly calls it beside the statistics file.
void ApriRipasso();
