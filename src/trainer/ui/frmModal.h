#pragma once

#include "trainer/IModalProcess.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPushButton;
class cMousePointer;

// The small modal window shown while a long operation runs on the UI thread: caption and one line
// of text from the operation, wait pointer for its whole life (unless it can be cancelled), and
// the operation run exactly once, on the first activation. The window closes when the operation
// returns, also when it fails.
class frmModal : public QDialog {
    Q_OBJECT
public:
    static inline const QString DefaultCaption = QStringLiteral("Attendere prego.");
    static inline const QString DefaultText = QStringLiteral("Elaborazione in corso...");

    explicit frmModal(QWidget* parent = nullptr);
    ~frmModal() override;

    void SetProcess(IModalProcess* process) { m_process = process; }
    IModalProcess* Process() const { return m_process; }

    // After the window closed: whether Execute ended by throwing, and the failure's description.
    bool Failed() const { return m_failed; }
    QString FailureDescription() const { return m_failure; }

public slots:
    void reject() override; // Esc and the close box do nothing while the operation runs

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void RunProcess();
    void Form_Unload();
    void cmdAnnulla_Click();

    QLabel* m_lbText;
    QPushButton* m_cmdAnnulla;
    QPushButton* m_cmdChiudi;
    IModalProcess* m_process = nullptr;
    std::unique_ptr<cMousePointer> m_pointer;
    bool m_loaded = false;
    bool m_running = false;
    bool m_failed = false;
    QString m_failure;
};

// The result of a modal run: whether Execute returned normally, and why not.
struct EsitoProcessoModale {
    bool riuscito = true;
    QString descrizione;
};

// Shows a new frmModal for `process`, returns when the window has closed (after Execute returned
// or failed).
EsitoProcessoModale EseguiProcessoModale(IModalProcess& process, QWidget* parent = nullptr);
