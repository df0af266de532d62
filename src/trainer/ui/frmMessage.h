#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

// The answer feedback window: a coloured band with the verdict and, after a wrong answer, the
// correct letter. Shown modally by the test window after every answer; only Esc, Enter, "OK" or the
// close box end it. Every other key is swallowed, so that letters typed while it is open never reach
// the test window.
class frmMessage : public QDialog {
    Q_OBJECT
public:
    explicit frmMessage(QWidget* parent = nullptr);

    // Set by the test window before showing it.
    QPointer<QWidget> MainForm; // placement; released when the window closes
    qint32 RispostaCorretta = 0;
    qint32 RispostaData = 0;

    // Places and fills the window (also done when it first shows).
    void Form_Load();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreaControlli();
    void Adatta();

    QWidget* m_picBand = nullptr;
    QLabel* m_lbRiga1 = nullptr;
    QLabel* m_lbRiga2 = nullptr;
    QPushButton* m_cmdOK = nullptr;
    bool m_caricata = false;
};
