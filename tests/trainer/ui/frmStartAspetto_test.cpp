// How the set-up window draws its coloured buttons and its graphical time-limit box, and how its
// start-number field shows a stored number longer than typing allows.
#include "FinestreProva.h"

#include "trainer/ui/frmStart.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class frmStartAspetto : public FinestreProva {
protected:
    template <typename T> T* C(const char* nome) { return Controllo<T>(m_finestra, nome); }

    frmStart* m_finestra = nullptr;
};

// The pixels of a row inside the button's 2-pixel bevel that differ from `colore`.
int PixelDiversi(const QImage& immagine, int y, const QColor& colore) {
    int diversi = 0;
    for (int x = 2; x < immagine.width() - 2; ++x)
        diversi += immagine.pixelColor(x, y).rgb() != colore.rgb();
    return diversi;
}

} // namespace

TEST_F(frmStartAspetto, ButtonsShowTheirColoursFlat) {
    m_finestra = ApriStart();
    const struct {
        const char* nome;
        QColor colore;
    } pulsanti[] = {{"cmdInizia", QColor(255, 224, 192)},
                    {"cmdStampa", QColor(255, 224, 192)},
                    {"cmdCarica", QColor(255, 192, 128)},
                    {"cmdStatistiche", QColor(255, 192, 128)},
                    {"cmdEsci", QColor(255, 192, 192)}};
    for (const auto& p : pulsanti) {
        auto* pulsante = C<QPushButton>(p.nome);
        ASSERT_TRUE(pulsante->isVisible()) << p.nome;
        const QImage immagine = pulsante->grab().toImage();
        // The rows just inside the bevel, top and bottom, above and below the caption.
        EXPECT_EQ(PixelDiversi(immagine, 2, p.colore), 0)
            << p.nome << " top " << immagine.pixelColor(immagine.width() / 2, 2).name().toStdString();
        EXPECT_EQ(PixelDiversi(immagine, immagine.height() - 3, p.colore), 0) << p.nome << " bottom";
    }
}

TEST_F(frmStartAspetto, TimeLimitBoxIsAButtonPressedInWhileChecked) {
    m_finestra = ApriStart();
    auto* casella = C<QCheckBox>("ckAbilitaTempo");
    auto* pannello = C<QWidget>("picBack");
    const QRgb chiaro = casella->palette().color(QPalette::Light).rgb();
    const QRgb scuro = casella->palette().color(QPalette::Shadow).rgb();

    QImage immagine = casella->grab().toImage();
    EXPECT_EQ(immagine.pixel(0, 0), chiaro);
    EXPECT_EQ(immagine.pixel(immagine.width() - 1, immagine.height() - 1), scuro);
    const QRgb faccia = immagine.pixel(immagine.width() / 2, immagine.height() / 2);
    EXPECT_EQ(immagine.pixel(immagine.width() / 2 + 1, immagine.height() / 2), faccia); // plain face

    // Anywhere on the face, not only on a small indicator, takes the click.
    QTest::mouseClick(casella, Qt::LeftButton, Qt::NoModifier,
                      QPoint(casella->width() - 4, casella->height() - 4));
    ASSERT_TRUE(casella->isChecked());
    EXPECT_TRUE(pannello->isVisible());
    immagine = casella->grab().toImage();
    EXPECT_NE(immagine.pixel(0, 0), chiaro); // pressed in: the light edge is at the bottom right
    EXPECT_EQ(immagine.pixel(immagine.width() - 1, immagine.height() - 1), chiaro);
    const int x = immagine.width() / 2, y = immagine.height() / 2;
    EXPECT_NE(immagine.pixel(x, y), immagine.pixel(x + 1, y)); // halftone face

    QTest::mouseClick(casella, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_FALSE(casella->isChecked());
    EXPECT_FALSE(pannello->isVisible());
}

TEST_F(frmStartAspetto, LongStoredStartNumberIsShownAndSavedWhole) {
    ScriviImpostazione("IDIniziale", QStringLiteral("12345678"));
    ScriviImpostazione("Ordine", QStringLiteral("3"));
    m_finestra = ApriStart();
    auto* campo = C<QLineEdit>("txtNumeroIniziale");
    EXPECT_EQ(campo->text(), QStringLiteral("12345678"));

    // Typing never makes it longer; shortened, it takes typing up to five characters again.
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_End);
    QTest::keyClicks(campo, QStringLiteral("9"));
    EXPECT_EQ(campo->text(), QStringLiteral("12345678"));
    m_finestra->close();
    EXPECT_EQ(Impostazione("IDIniziale"), QStringLiteral("12345678"));

    m_finestra = ApriStart();
    campo = C<QLineEdit>("txtNumeroIniziale");
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_End);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, QStringLiteral("456789"));
    EXPECT_EQ(campo->text(), QStringLiteral("12345"));
}
