/*
 * Builds the confirmation page shown before the build: a title and two body labels placed in twips
 * in the constructor, plus the fixed header and description strings that its two overrides return.
 */
#include "ucsConferma.h"

ucsConferma::ucsConferma(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTitolo", QStringLiteral("Clicca su \"Avanti\" per creare il documento!"), 780, 630);
    Corpo("lbTesto",
          QStringLiteral("Sono state raccolte tutte le informazioni necessarie per generare l'elenco dei "
                         "quesiti."),
          780, 1170, 5925, 645);
    Corpo("lbTesto2",
          QStringLiteral("Verrà creato un documento Word, che potrai stampare, inviare, registrare su "
                         "disco, ecc..."),
          780, 1920, 5925, 645);
}

QString ucsConferma::AHeader() const {
    return QStringLiteral("Clicca su Avanti!");
}

QString ucsConferma::ADescription() const {
    return QStringLiteral("Tutto è pronto per la generazione del documento");
}
