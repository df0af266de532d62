#include "ApriTestRunner.h"

#include "frmStart.h"
#include "trainer/ModGlobal.h"
#include "ui/WindowMetrics.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Stand-in for the test window until it exists: shows how many questions were assembled, and on
// closing releases the test and goes back to the set-up window, as the test window will.
namespace {

class TestRunnerProvvisorio : public QWidget {
public:
    TestRunnerProvvisorio() {
        setObjectName(QStringLiteral("frmMain"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QStringLiteral("Provalto - ") + gTitoloConcorso);
        auto* layout = new QVBoxLayout(this);
        auto* label =
            new QLabel(QStringLiteral("Quesiti estratti: %1").arg(gQuesiti ? gQuesiti->Count() : 0), this);
        label->setObjectName(QStringLiteral("lbQuesitiEstratti"));
        label->setFont(MakeFont(QStringLiteral("Arial"), 12, true));
        layout->addWidget(label);
        auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
        chiudi->setObjectName(QStringLiteral("cmdChiudi"));
        layout->addWidget(chiudi);
        connect(chiudi, &QPushButton::clicked, this, &QWidget::close);
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        gQuesiti.reset();
        gDocumento.reset();
        gRecordBase.reset();
        (new frmStart)->show();
        QWidget::closeEvent(event);
    }
};

} // namespace

void ApriTestRunner() {
    auto* window = new TestRunnerProvvisorio;
    window->show();
    CentreOnScreen(window);
}
