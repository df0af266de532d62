#include "printwizard/ui/ProgressSlider.h"
#include "ui/WindowMetrics.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgressSlider, InnerWidthArithmetic) {
    struct Caso {
        qint32 piena, massimo, valore;
        std::optional<double> larghezza;
    };
    const Caso casi[] = {
        {5925, 100, 50, 2970.0},    // half of a design-size bar
        {5925, 100, 0, 15.0},       // never narrower than the minimum
        {5925, 100, 100, 5925.0},   // full
        {5925, 3, 1, 1985.0},       // floating point, not integer division
        {5925, 100, 150, 8880.0},   // past the bound: wider than the bar, no error
        {5925, 0, 0, std::nullopt}, // no bound: nothing to compute
        {5925, 0, 7, std::nullopt},
        {5925, 100, -1, std::nullopt}, // a negative width
        {5925, 1, 2'000'000'000, std::nullopt},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(testing::Message() << caso.massimo << " " << caso.valore);
        const std::optional<double> larghezza =
            ProgressSlider::InnerWidth(caso.piena, caso.massimo, caso.valore);
        ASSERT_EQ(larghezza.has_value(), caso.larghezza.has_value());
        if (larghezza) {
            EXPECT_DOUBLE_EQ(*larghezza, *caso.larghezza);
        }
    }
}

TEST(ProgressSlider, KeepsItsSizeAndIgnoresValuesItCannotDraw) {
    ProgressSlider slider;
    const QSize design = slider.size();
    EXPECT_DOUBLE_EQ(slider.InnerWidthTwips(), 15);
    slider.resize(10, 10);
    EXPECT_EQ(slider.size(), design);

    slider.SetBarUpper(100);
    slider.SetBarValue(50);
    EXPECT_DOUBLE_EQ(slider.InnerWidthTwips(), 2970);
    EXPECT_EQ(slider.InnerBar()->width(), Twips(2970));
    slider.SetBarUpper(0);
    slider.SetBarValue(80);
    EXPECT_DOUBLE_EQ(slider.InnerWidthTwips(), 2970);
    EXPECT_EQ(slider.InnerBar()->width(), Twips(2970));
}

} // namespace
