#pragma once

#include "bank/cDocumento.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

class impFileTesto;

// What the import wrote for one contest.
struct impConcorsoImportato {
    qint32 Numero = 0;
    QString Titolo;
    QString FileBanca;
    std::vector<std::pair<QString, int>> Argomenti; // topic name, questions read
    int TotaleQuesiti() const;
};

// Turns the converted question files of the work folder ("7-Archivio_CulturaGenerale.pdf.txt",
// "7-Griglia_CulturaGenerale.pdf.txt", ... for each kind) into one bank text file per contest,
// "crc7.txt", and lists the contests in the catalog "crc.con" ("7;title" lines).
// A contest is written only when all its files were read without a fault; a fault ends the import.
class impConsCal {
public:
    impConsCal(); // work folder: "conscal" in the user data folder

    QString WorkFolder() const { return m_workFolder; }
    void SetWorkFolder(const QString& folder) { m_workFolder = folder; }
    // Receives the notices that do not stop the import (a grid that is not 1000 or 1500 answers).
    void SetAvviso(std::function<void(const QString&)> avviso) { m_avviso = std::move(avviso); }

    // Processes the whole work folder; false after a fault, with the message in Errore().
    bool Importa();
    QString Errore() const { return m_errore; }
    // How many characters of the question texts Windows-1252 could not hold ("?" in the banks) and
    // an Italian sentence saying so with the file and line of the first; empty when none.
    int Sostituiti() const { return m_sostituiti; }
    QString AvvisoSostituzioni() const;
    // The contests written by the last Importa, in order.
    const std::vector<impConcorsoImportato>& Concorsi() const { return m_concorsi; }

    // Registers the contests of the last Importa with the trainer (RegistroConcorsi), so that the
    // candidate can pick and drill them; false at the first failure, with the message in *errore.
    bool RegistraConcorsi(QString* errore) const;

    static constexpr const char* NomeCatalogo = "crc.con";
    static QString NomeFileBanca(qint32 numero); // "crc" + n + ".txt"

private:
    QStringList FileDaImportare() const;
    QString FileDelConcorso(const QString& folder, qint32 numero, const QString& suffisso) const;
    DocumentoPtr ImportaNumero(const QString& folder, qint32 numero, QStringList& catalogo,
                               impConcorsoImportato& esito);
    void ImportaArgomento(cDocumento& documento, const QString& archivio, const QString& griglia,
                          const QString& nomeArgomento, qint32 numero, QStringList* catalogo,
                          impConcorsoImportato& esito);
    QString LeggiTitolo(impFileTesto& file) const;
    void SalvaConcorso(const cDocumento& documento, impConcorsoImportato& esito);
    void SalvaCatalogo(const QStringList& catalogo);

    QString m_workFolder;
    QStringList m_nomi; // the converted files of the work folder, as listed
    std::function<void(const QString&)> m_avviso;
    QString m_errore;
    std::vector<impConcorsoImportato> m_concorsi;
    int m_sostituiti = 0;
    QString m_filePrimoSostituito;
    int m_rigaPrimoSostituito = 0;
};
