/*
 * Checks how the frame looks by capturing it as an image. Guarda grabs the frame and, when
 * PROVALTO_GRAB_DIR is set, saves the picture. It then checks the image size against 7980 by 5580
 * twips and samples three colours at points no control covers. The first test walks every page
 * from loading to the end and grabs each one; it catches the processing page from inside the
 * progress signal, because that page moves on by itself. The second test compares control
 * geometries with twip rectangles.
 */
#include "WizardProva.h"

#include "printwizard/ui/ModGlobalFogliatore.h"
#include "printwizard/ui/frmMain.h"
#include "ui/WindowMetrics.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

namespace {

// What the frame looks like on every page: the colours of the band, the frame and the page area
// where nothing covers them, and the places of the controls. With PROVALTO_GRAB_DIR set, each page is
// also saved there as a picture to look at.
class FogliatoreAspetto : public WizardProva {
protected:
    void Guarda(frmMain* frame, const QString& nome) {
        SCOPED_TRACE(nome.toStdString());
        // grab renders the widget off screen, so this works on the headless platform too.
        const QImage immagine = frame->grab().toImage();
        const QString cartella = qEnvironmentVariable("PROVALTO_GRAB_DIR");
        if (!cartella.isEmpty()) {
            QDir().mkpath(cartella);
            immagine.save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
        }
        // The size is compared in device-independent units, so the check holds when the image is
        // larger by its device pixel ratio.
        ASSERT_EQ(immagine.deviceIndependentSize().toSize(), QSize(Twips(7980), Twips(5580)));
        // Colours where nothing covers them: header band, frame, page.
        const qreal scala = immagine.devicePixelRatio();
        // A twip point becomes a logical pixel through Twips and is then multiplied by the image's
        // pixel ratio to address the actual image pixel.
        auto colore = [&](int left, int top) {
            return immagine.pixelColor(QPointF(Twips(left) * scala, Twips(top) * scala).toPoint());
        };
        // The container spans twips 960 to 5020 from the top, so y 4900 falls inside the page
        // area, y 5400 falls in the frame below it, and y 40 near the right edge falls in the
        // header band.
        EXPECT_EQ(colore(7940, 40), QColor(128, 128, 255));
        EXPECT_EQ(colore(60, 5400), QColor(0, 112, 208));
        EXPECT_EQ(colore(7900, 4900), QColor(0, 96, 160));
    }
};

TEST_F(FogliatoreAspetto, EveryPageInItsFrame) {
    frmMain* frame = Avvia(QStringLiteral("*") + Prepara(60, {12, 7, 30, 41, 55}));
    ASSERT_NE(frame, nullptr);
    // The loading page is grabbed straight away, before its timer moves the frame on.
    Guarda(frame, QStringLiteral("1-caricamento"));
    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 2; }));
    Guarda(frame, QStringLiteral("2-introduzione"));
    Clicca(frame, "cmdWalk1");
    Guarda(frame, QStringLiteral("3-formato"));
    // Each layout picture is clicked in turn so both selected states get grabbed.
    QTest::mouseClick(frame->findChild<QWidget*>("picFormat1"), Qt::LeftButton);
    Guarda(frame, QStringLiteral("3-formato-colonne"));
    QTest::mouseClick(frame->findChild<QWidget*>("picFormat0"), Qt::LeftButton);
    Guarda(frame, QStringLiteral("3-formato-righe"));
    Clicca(frame, "cmdWalk1");
    Guarda(frame, QStringLiteral("4-opzioni"));
    Clicca(frame, "cmdWalk1");
    Guarda(frame, QStringLiteral("5-conferma"));

    // The processing page only passes through, so it is grabbed from inside the progress signal,
    // and only at the first n == 3. Using frame as the context object drops the connection when
    // the frame is destroyed.
    bool visto = false;
    QObject::connect(gFogliatore.get(), &CFogliatore::OnSetCurrent, frame, [&](int n) {
        if (n == 3 && !visto) {
            visto = true;
            Guarda(frame, QStringLiteral("6-elaborazione"));
        }
    });
    Clicca(frame, "cmdWalk1");
    ASSERT_TRUE(Attendi([&] { return frame->CurrentStep() == 7; }));
    EXPECT_TRUE(visto);
    Guarda(frame, QStringLiteral("7-fine"));
}

TEST_F(FogliatoreAspetto, ControlsStandWhereTheyWereDrawn) {
    // No asterisk is needed here; only the layout matters.
    frmMain* frame = AvviaFinoAllIntroduzione(Prepara(5, {1}));
    ASSERT_NE(frame, nullptr);
    struct Caso {
        const char* nome;
        QRect posto;
    };
    // TwipsRect takes left, top, width and height. Geometry is relative to each control's parent,
    // so ucStep1 sits at 0,0 inside picContainer. The layout pictures are found even though their
    // page is not showing.
    const Caso casi[] = {
        {"picHeader", TwipsRect(0, 0, 7980, 960)},        {"picContainer", TwipsRect(0, 960, 7980, 4060)},
        {"lbDesc", TwipsRect(4950, 300, 2850, 555)},      {"cmdWalk0", TwipsRect(3780, 5100, 1305, 435)},
        {"cmdWalk1", TwipsRect(5100, 5100, 1305, 435)},   {"cmdEsci", TwipsRect(6630, 5100, 1305, 435)},
        {"ucStep1", TwipsRect(0, 0, 7980, 4060)},         {"picFormat0", TwipsRect(420, 990, 3255, 2655)},
        {"picFormat1", TwipsRect(3840, 990, 3255, 2655)}, {"slider", TwipsRect(780, 1290, 6015, 375)},
    };
    for (const Caso& caso : casi) {
        auto* controllo = frame->findChild<QWidget*>(QString::fromLatin1(caso.nome));
        ASSERT_NE(controllo, nullptr) << caso.nome;
        EXPECT_EQ(controllo->geometry(), caso.posto) << caso.nome;
    }
    // Only lbHeader's position is fixed; its size is left to its text.
    EXPECT_EQ(frame->findChild<QLabel*>("lbHeader")->pos(), TwipsRect(4950, 90, 0, 0).topLeft());
    // Next is drawn bold and Exit is not.
    EXPECT_TRUE(frame->findChild<QWidget*>("cmdWalk1")->font().bold());
    EXPECT_FALSE(frame->findChild<QWidget*>("cmdEsci")->font().bold());
}

} // namespace
