/*
 * Builds the welcome page: a title and one body label set up in the constructor, a fixed header
 * string, and a description built around NomeFogliatore.
 */
#include "ucsIntro.h"

#include "ModGlobalFogliatore.h"

ucsIntro::ucsIntro(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTitolo", QStringLiteral("Benvenuto in Fogliatore!"), 780, 630);
    Corpo("lbTesto",
          QStringLiteral("Fogliatore è lo strumento sviluppato da Provalto che ti permette di creare e "
                         "stampare i tuoi quiz in ordine sempre casuale, per esercitarti anche senza PC."),
          780, 1170, 5925, 1155);
}

QString ucsIntro::AHeader() const {
    return QStringLiteral("Introduzione");
}

QString ucsIntro::ADescription() const {
    return QStringLiteral("Benvenuto in ") + NomeFogliatore + QStringLiteral("!");
}
