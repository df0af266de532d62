#pragma once

#include "DocDocument.h"
#include "DocumentDelivery.h"
#include "LoadFailure.h"
#include "bank/cQuesiti.h"

#include <QObject>
#include <QString>

// The print wizard's document builder. Its loading half reads the questions named in a print
// hand-off file from the bank; its building half lays them out in a document model, in one of two
// layouts, followed by an answer key grid on a new page.
class CFogliatore : public QObject {
    Q_OBJECT

public:
    enum { FormatoRighe = 1, FormatoColonne = 2 };

    explicit CFogliatore(QObject* parent = nullptr);

    // The questions to print, in print order, as the last load left them.
    const cQuesiti& Quesiti() const { return m_quesiti; }

    // The hand-off file to read: a name with a path separator as it is, a bare name in the program
    // folder.
    static QString ResolveSessionPath(const QString& fileSessione);
    // Reads the hand-off file and picks its questions from the bank it names (a file of the program
    // folder, which must hold the edition's topics); shuffles the first three answers of every
    // question when bShuffle. A file without the session header, or that lists no question, is not
    // a test to print. Throws LoadFailure; the list is then left empty.
    void CaricaQuesitiDaSessione(const QString& sNomeFile, bool bShuffle);

    // "Test n. <name>" of a test the trainer keeps a copy of (the document's first line); empty for
    // a hand-off file without a name.
    const QString& Titolo() const { return m_titolo; }

    qint32 Formato() const { return m_formato; }
    void SetFormato(qint32 formato) { m_formato = formato; }
    bool MostraArgomenti() const { return m_mostraArgomenti; }
    void SetMostraArgomenti(bool value) { m_mostraArgomenti = value; }
    bool MostraCodici() const { return m_mostraCodici; }
    void SetMostraCodici(bool value) { m_mostraCodici = value; }
    bool MostraDifficolta() const { return m_mostraDifficolta; }
    void SetMostraDifficolta(bool value) { m_mostraDifficolta = value; }

    // Lays out the current questions with the current settings in a new document model, reporting
    // progress through OnSetMax and OnSetCurrent. The model stays available in Documento().
    void BuildDocument();
    const DocDocument& Documento() const { return m_documento; }
    // BuildDocument, then saves the document under a new name in the documents folder and asks the
    // desktop to open it; the result tells where it is, or why it could not be written.
    DeliveryResult Build();
    void SetDelivery(DocumentDelivery delivery) { m_delivery = std::move(delivery); }

    // The text of one question: flattened text, the optional number in front and the optional
    // topic, official number and difficulty after it.
    QString QuestionLine(int n, const cQuesito& quesito, bool numbered) const;
    // Line feeds, carriage returns and tabs become blanks, one for one.
    static QString FlattenText(QString text);

signals:
    void OnSetMax(int nMax);
    void OnSetCurrent(int nCurrent);

private:
    void ScriviRighe();
    void ScriviColonne();
    void ScriviGriglia();
    QString DettagliQuesito(const cQuesito& quesito) const;

    cQuesiti m_quesiti;
    QString m_titolo;
    DocDocument m_documento;
    DocumentDelivery m_delivery;
    qint32 m_formato = 0;
    bool m_mostraArgomenti = true;
    bool m_mostraCodici = true;
    bool m_mostraDifficolta = true;
};
