#pragma once

#include "bank/cRecordSpec.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// A small bank written as the data file "kap44b.dat" into a temporary program folder, with the global
// test state set as the set-up window leaves it (defaults, this edition's exam simulation) and a
// fixed random seed. Topic t (1 to 6) holds perArgomento[t - 1] questions; question k of topic t has
// the official number t * 100 + k, difficulty (k % 3) + 1, correct answer (k % 4) + 1, and is
// cancelled when k % 5 == 4. Texts: "Domanda <code>", "Risposta <letter> del quesito <code>".
class BancaProva {
public:
    explicit BancaProva(std::vector<int> perArgomento = {12, 60, 10, 10, 10, 318});
    ~BancaProva();
    BancaProva(const BancaProva&) = delete;
    BancaProva& operator=(const BancaProva&) = delete;

    QString Cartella() const { return m_cartella.path(); }
    QString Percorso(const QString& nome) const;
    int Totale() const { return static_cast<int>(m_argomento.size()) - 1; }

    int ArgomentoDi(int codice) const { return m_argomento.at(codice); }
    int IDGazzettaDi(int codice) const { return m_idGazzetta.at(codice); }
    bool Annullato(int codice) const { return m_annullato.at(codice); }
    int CorrettaDi(int codice) const { return m_corretta.at(codice); } // in bank order
    static QString TestoRisposta(int codice, int lettera);

    // Codes of a topic (0 = all) in bank order, cancelled ones left out unless asked for.
    std::vector<int> Codici(int argomento, bool ancheAnnullati = false) const;

    // Writes one record of the statistics file (created when missing).
    void ScriviStatistica(int codice, const cRecordSpec& record) const;
    // Rows of the set-up window's topic list.
    static QStringList RigheArgomenti();
    QStringList Righe(const QString& percorso) const; // lines of a file, CR LF removed

private:
    QTemporaryDir m_cartella;
    std::vector<int> m_argomento{0}; // by code; index 0 unused
    std::vector<int> m_idGazzetta{0};
    std::vector<bool> m_annullato{false};
    std::vector<int> m_corretta{0};
};

// A statistics record with the given counters (times shown, right, wrong) and wrong mark.
inline cRecordSpec RecordStatistica(int vis, int ok, int err, int esito) {
    cRecordSpec r;
    r.nVisualizzate = vis;
    r.nEsatte = ok;
    r.nSbagliate = err;
    r.bnUltimoEsito = esito;
    return r;
}

// Codes of a question collection in order.
class cQuesiti;
std::vector<int> CodiciDi(const cQuesiti& quesiti);
