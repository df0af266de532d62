#pragma once

#include "trainer/importer/cConcorso.h"

#include <QString>
#include <optional>
#include <vector>

// The imported contests the trainer can drill: their banks (encoded, as the trainer reads banks)
// and a catalog of "code;description" lines, in the contest folder of the user's data (beside the
// program in portable mode). The importer registers what it imports here; the contest picker, the
// start of the trainer and the headless print preparation read it.
namespace RegistroConcorsi {

inline constexpr const char* NomeCatalogo = "crc.con";
// The code of the edition's own bank among the contests offered with the imported ones.
inline constexpr const char* CodiceEdizione = "0";

QString Catalogo();
// "crc" + numero + ".dat"
QString NomeBanca(qint32 numero);

// Registers contest `numero`: its bank text file (plain, as the importer writes it) is encoded into
// the contest folder and its catalog line replaces any earlier one. Both files are written beside
// and renamed, so a failure leaves the earlier registration whole. On failure *errore gets an
// Italian sentence naming the file.
bool Registra(qint32 numero, const QString& titolo, const QString& bancaTesto, QString* errore);

// The registered contests whose bank is present, in catalog order.
std::vector<cConcorso> Importati();
// The contests offered to the candidate: none when nothing was imported, otherwise the edition's
// own bank first, then the imported ones.
std::vector<cConcorso> Offerti();
std::optional<cConcorso> Trova(const std::vector<cConcorso>& concorsi, const QString& codice);

// Makes `concorso` the trainer's bank: gFileDatiBase, gFileDati and gTitoloConcorso.
void Imposta(const cConcorso& concorso);

} // namespace RegistroConcorsi
