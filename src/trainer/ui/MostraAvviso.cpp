/*
 * Translates the trainer's icon enum to the dialog service's MsgIcon and shows the message with
 * it.
 */
#include "MostraAvviso.h"

#include "ui/DialogService.h"

namespace {

MsgIcon Icona(Avviso::Icona icona) {
    switch (icona) {
    case Avviso::Icona::Nessuna:
        return MsgIcon::None;
    case Avviso::Icona::Informazione:
        return MsgIcon::Information;
    case Avviso::Icona::Avviso:
        return MsgIcon::Warning;
    case Avviso::Icona::Errore:
        return MsgIcon::Error;
    case Avviso::Icona::Domanda:
        return MsgIcon::Question;
    }
    // Reached only for a value outside the enumerators, which then shows no icon.
    return MsgIcon::None;
}

} // namespace

void MostraAvviso(const Avviso& avviso) {
    ShowMessage(avviso.testo, avviso.titolo, Icona(avviso.icona));
}
