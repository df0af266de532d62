/*
 * Loads a bank document from a text file, saves it back, and prepares a blank record base sized to
 * its questions. A loader object walks the file's lines. Topic lines fill the topic collection, a
 * question line starts a new question, and the text lines that follow are held until the next
 * question line or the end of the file. The document owns a topic collection and a question
 * collection, and Clear replaces both together and resets the answer count to four.
 */
#include "cDocumento.h"

#include "AnsiText.h"
#include "AppPaths.h"
#include "BankErrors.h"
#include "BankNumbers.h"
#include "BankVariant.h"
#include "ProgramFolder.h"
#include "cRecordBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Feeds the lines of a bank file into a document. The texts of the current question are collected
// as views into the file's bytes and stored in one go when the next question starts, so a later
// line with the same tag replaces the earlier one and each question costs one text allocation.
class BankLoader {
public:
    BankLoader(cArgomenti& argomenti, cQuesiti& quesiti, std::function<void(int)> setNumRisposte)
        : m_argomenti(argomenti), m_quesiti(quesiti), m_setNumRisposte(std::move(setNumRisposte)) {}

    // Lines shorter than a tag are skipped; unknown tags, and NO: lines in the print wizard, are
    // ignored.
    void Line(QByteArrayView line) {
        if (line.size() < 3)
            return;
        const QByteArrayView tag = line.first(3);
        const QByteArrayView value = line.sliced(3);
        if (tag == "AM:")
            m_argomenti.Add(AnsiText::FromAnsi(value.data(), value.size()));
        else if (tag == "NR:")
            NumRisposte(value);
        else if (tag == "QI:")
            NuovoQuesito(value);
        else if (tag == "QD:")
            Testo(0, value);
        else if (tag == "NO:" && CurrentBankVariant() == BankVariant::Trainer)
            Testo(1, value);
        else if (tag[0] == 'R' && tag[1] >= '1' && tag[1] <= '5' && tag[2] == ':')
            Testo(2 + tag[1] - '1', value);
    }

    // Stores the collected texts on the current question. It is called by NuovoQuesito before each
    // new question and once at the end of the file.
    void Finish() {
        if (m_current)
            m_current->SetTesti(m_testi);
        m_current.reset();
    }

private:
    void NumRisposte(QByteArrayView value) {
        qint32 n = 0;
        // A count that does not parse leaves the current count unchanged.
        if (BankNumbers::ParseInt32(value, n))
            m_setNumRisposte(n);
    }

    void NuovoQuesito(QByteArrayView value) {
        Finish();
        // Empties the slots so that texts of the previous question do not carry over.
        m_testi = {};
        // Questions are numbered 1, 2, 3 and so on in file order, whatever their official number.
        m_current = m_quesiti.Add(++m_contatore);
        // Official number, topic position, difficulty, correct answer; each piece stands alone.
        qint32 n = 0;
        int index = 0;
        // The test start <= size also reads an empty last piece, and at most four pieces are read.
        // For example, "12,3,,1" sets official number 12, topic 3 and correct answer 1, and leaves
        // the difficulty unchanged.
        for (qsizetype start = 0; start <= value.size() && index < 4; ++index) {
            qsizetype comma = value.indexOf(',', start);
            if (comma < 0)
                comma = value.size();
            if (BankNumbers::ParseInt32(value.sliced(start, comma - start), n))
                Assign(index, n);
            start = comma + 1;
        }
    }

    void Assign(int index, qint32 n) {
        switch (index) {
        case 0:
            m_current->IDGazzetta = n;
            break;
        case 1:
            // A topic number that matches no topic yields nullptr, so the question is left without
            // a topic.
            m_current->SetArgomento(m_argomenti.SafeItem(n));
            break;
        case 2:
            m_current->Difficolta = n;
            break;
        case 3:
            m_current->RispostaCorretta = n;
            break;
        }
    }

    void Testo(int index, QByteArrayView value) {
        // Texts that come before the first question line are dropped.
        if (m_current)
            m_testi[static_cast<size_t>(index)] = value;
    }

    cArgomenti& m_argomenti;
    cQuesiti& m_quesiti;
    std::function<void(int)> m_setNumRisposte;
    QuesitoPtr m_current;
    // Views into the bytes being loaded, so they must not be used once those bytes are gone.
    std::array<QByteArrayView, cQuesito::NumeroTesti> m_testi{};
    qint32 m_contatore = 0;
};

// Print wizard: the bank is found by its file name alone (an imported contest's or the program
// folder's), whatever folder the name carries.
QString BankPath(const QString& NomeFile) {
    if (CurrentBankVariant() == BankVariant::PrintWizard)
        return AppPaths::BankFile(NomeFile);
    return NomeFile;
}

QString Testo(const QByteArray& stored) {
    return AnsiText::FromAnsi(stored);
}

} // namespace

cDocumento::cDocumento() {
    Clear();
}

void cDocumento::SetNumRisposte(int value) {
    m_numRisposte = value;
    m_quesiti->SetRispostePerQuesito(value);
}

void cDocumento::Clear() {
    m_argomenti = std::make_unique<cArgomenti>();
    m_quesiti = std::make_shared<cQuesiti>();
    SetNumRisposte(4);
}

void cDocumento::LoadFromText(const QString& NomeFile) {
    // Cleared first, so a file that cannot be read leaves an empty document with four answers.
    Clear();
    QByteArray bytes;
    if (!AnsiText::ReadBytes(BankPath(NomeFile), bytes))
        return;
    BankLoader loader(*m_argomenti, *m_quesiti, [this](int n) { SetNumRisposte(n); });
    // The bytes stay alive until after Finish, as the loader's views require.
    for (QByteArrayView line : AnsiText::SplitLines(bytes))
        loader.Line(line);
    loader.Finish();
}

void cDocumento::LoadArgomentiFromText(const QString& NomeFile) {
    m_argomenti->Clear();
    // A relative name is looked up where the bank files live, not in the current folder.
    QFile file(QFileInfo(NomeFile).isAbsolute() ? NomeFile : AppPaths::BankFile(NomeFile));
    if (!file.open(QIODevice::ReadOnly))
        return;
    bool inBlock = false;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        // Only the first run of consecutive AM: lines is read, and the first other line after it
        // ends the scan. Questions are left as they are.
        if (line.startsWith("AM:")) {
            inBlock = true;
            m_argomenti->Add(AnsiText::FromAnsi(line.mid(3)));
        } else if (inBlock) {
            break;
        }
    }
}

bool cDocumento::SaveToFile(const QString& NomeFile) const {
    QStringList lines;
    for (const ArgomentoPtr& a : *m_argomenti)
        lines << QStringLiteral("AM:") + a->Descrizione;
    // Four is the default set by Clear, so NR: is written only for other counts.
    if (m_numRisposte != 4)
        lines << QStringLiteral("NR:%1").arg(m_numRisposte);
    // Each question gets five answer lines when more than four answers are set, otherwise four.
    const int answerLines = m_numRisposte > 4 ? 5 : 4;
    for (const QuesitoPtr& q : *m_quesiti) {
        // A question without a topic stops the save before anything is written and makes it return
        // false.
        if (!q->Argomento())
            return false;
        lines << QStringLiteral("QI:%1,%2,%3,%4")
                     .arg(q->IDGazzetta)
                     .arg(q->Argomento()->Codice)
                     .arg(q->Difficolta)
                     .arg(q->RispostaCorretta);
        lines << QStringLiteral("QD:") + Testo(q->Descrizione());
        if (!q->Note().isEmpty())
            lines << QStringLiteral("NO:") + Testo(q->Note());
        for (int r = 1; r <= answerLines; ++r)
            lines << QStringLiteral("R%1:").arg(r) + Testo(q->Risposta(r));
    }
    return AnsiText::WriteLinesAtomic(NomeFile, lines);
}

void cDocumento::GetRangePerArgomento(const ArgomentoPtr& Argomento, qint32& PrimoID,
                                      qint32& UltimoID) const {
    PrimoID = 0;
    UltimoID = 0;
    for (const QuesitoPtr& q : *m_quesiti) {
        // The questions of a topic are taken to be consecutive: the scan stops at the first
        // question of another topic after a match. Both outputs stay 0 when no question matches.
        if (q->Argomento() == Argomento) {
            if (PrimoID == 0)
                PrimoID = q->IDGazzetta;
            UltimoID = q->IDGazzetta;
        } else if (PrimoID > 0) {
            return;
        }
    }
}

void cDocumento::InitializeRecordBase(const QString& NomeFile) const {
    // Any existing file is removed so that CreateNew starts from an empty base.
    if (QFileInfo::exists(NomeFile))
        QFile::remove(NomeFile);
    cRecordBase records;
    if (!records.CreateNew(NomeFile))
        return;
    try {
        // Writing the last record lays down every record before it as zeros too.
        if (m_quesiti->Count() > 0)
            records.WriteRecord(m_quesiti->Count(), cRecordSpec());
    } catch (const BankError&) {
    }
    records.CloseRecordBase();
}
