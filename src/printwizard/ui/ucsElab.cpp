/*
 * Runs the document build behind the progress page. Enter disables all three buttons and starts a
 * timer, so the build runs IntervalloAvvio ms later in timStarter_Timer rather than inside Enter.
 * Costruisci wires the global builder's progress signals to the slider through Collega, applies
 * the global layout and display choices, and stores the Build result in gDocumentoCreato. It
 * reports exceptions, or a file that was not written, in a message box. The page then enables only
 * the third button, disconnects the builder with Rilascia and calls GoNext, whether or not the
 * build succeeded.
 */
#include "ucsElab.h"

#include "ModGlobalFogliatore.h"
#include "ProgressSlider.h"
#include "bank/BankErrors.h"
#include "ui/DialogService.h"
#include "ui/WindowMetrics.h"

#include <QTimer>
#include <exception>
#include <new>

namespace {

// The run-time error number the candidate may quote; 0 when the failure has none of its own.
int NumeroErrore(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return 7;
    if (dynamic_cast<const SubscriptOutOfRange*>(&e))
        return 9;
    if (dynamic_cast<const MissingItem*>(&e))
        return 5;
    if (dynamic_cast<const ConversionError*>(&e))
        return 13;
    if (dynamic_cast<const DuplicateKey*>(&e))
        return 457;
    if (dynamic_cast<const BadFile*>(&e))
        return 52;
    // Any other std::exception gets 0, so MessaggioInaspettato shows only its description, with no
    // number prefix.
    return 0;
}

} // namespace

ucsElab::ucsElab(QWidget* parent) : PaginaWizard(parent) {
    Titolo("lbTitolo", QStringLiteral("Creazione del documento in corso..."), 780, 630, RGB(255, 255, 192));
    m_slider = new ProgressSlider(this);
    m_slider->move(Twips(780), Twips(1290));
    m_timStarter = TimerAvvio(IntervalloAvvio);
    connect(m_timStarter, &QTimer::timeout, this, &ucsElab::timStarter_Timer);
}

ucsElab::~ucsElab() {
    Rilascia();
}

QString ucsElab::AHeader() const {
    return QStringLiteral("Attendere!");
}

QString ucsElab::ADescription() const {
    return QStringLiteral("E' in corso l'elaborazione del documento");
}

void ucsElab::Enter() {
    EnableButtons(false, false, false);
    m_timStarter->start();
}

void ucsElab::timStarter_Timer() {
    // Stopping first makes the build run once, even if the timer repeats or a message box inside
    // Costruisci runs the event loop.
    m_timStarter->stop();
    Costruisci();
    EnableButtons(false, false, true);
    // Disconnecting means later progress signals from the global builder no longer reach this
    // page's slider.
    Rilascia();
    // Reached after failures too, since Costruisci reports errors itself and returns normally.
    GoNext();
}

void ucsElab::Costruisci() {
    // Resetting first means a failed build leaves a default-constructed result, not the one from
    // an earlier build.
    gDocumentoCreato = DeliveryResult();
    try {
        // A missing builder goes through the same handler as other failures, where NumeroErrore
        // gives it 5.
        if (!gFogliatore)
            throw MissingItem();
        // Connecting before the setters and Build lets every OnSetMax and OnSetCurrent emitted
        // during the build move the slider.
        Collega(gFogliatore.get());
        m_oPrinter->SetFormato(gFormato);
        m_oPrinter->SetMostraArgomenti(gMostraArgomenti);
        m_oPrinter->SetMostraCodici(gMostraCodici);
        m_oPrinter->SetMostraDifficolta(gMostraDifficolta);
        gDocumentoCreato = m_oPrinter->Build();
    } catch (const std::exception& e) {
        ShowMessage(MessaggioInaspettato(NumeroErrore(e), QString::fromUtf8(e.what())),
                    QStringLiteral("Attenzione!"), MsgIcon::Error);
        return;
    } catch (...) {
        ShowMessage(MessaggioInaspettato(0, QStringLiteral("errore sconosciuto")),
                    QStringLiteral("Attenzione!"), MsgIcon::Error);
        return;
    }
    // Reached only when Build returned normally; the exception paths have already returned.
    if (!gDocumentoCreato.written)
        ShowMessage(MessaggioNonScritto(gDocumentoCreato.error), QStringLiteral("Attenzione!"),
                    MsgIcon::Error);
}

QString ucsElab::MessaggioNonScritto(const QString& motivo) {
    return QStringLiteral("Errore in fase di creazione del documento: non è stato possibile scrivere il "
                          "documento Word.") +
           QStringLiteral("\n\nAccertarsi che la cartella dei documenti sia accessibile e che sul disco ci "
                          "sia spazio sufficiente.") +
           (motivo.isEmpty() ? QString() : QStringLiteral("\n\nDettagli: ") + motivo);
}

QString ucsElab::MessaggioInaspettato(int numero, const QString& descrizione) {
    // For example, (9, "x") gives "...documento: 9 - x", while (0, "x") gives "...documento: x".
    return QStringLiteral("Errore inaspettato in fase di creazione del documento: ") +
           (numero != 0 ? QString::number(numero) + QStringLiteral(" - ") : QString()) + descrizione;
}

void ucsElab::Collega(CFogliatore* printer) {
    // Disconnecting any earlier builder first means only one source drives the slider; as a
    // QPointer, m_oPrinter becomes null if the builder is destroyed.
    Rilascia();
    m_oPrinter = printer;
    connect(printer, &CFogliatore::OnSetMax, this, &ucsElab::m_oPrinter_OnSetMax);
    connect(printer, &CFogliatore::OnSetCurrent, this, &ucsElab::m_oPrinter_OnSetCurrent);
}

void ucsElab::Rilascia() {
    // disconnect(this) removes only the printer's connections to this page, not its other
    // receivers.
    if (m_oPrinter)
        m_oPrinter->disconnect(this);
    m_oPrinter = nullptr;
}

void ucsElab::m_oPrinter_OnSetMax(int nMax) {
    m_slider->SetBarUpper(nMax);
}

void ucsElab::m_oPrinter_OnSetCurrent(int nCurrent) {
    m_slider->SetBarValue(nCurrent);
}
