#include "window_fixture.h"

namespace {

const QColor kSky(0x53, 0xBE, 0xFF);

TEST_F(WindowTest, PictureShowsTheWindowColourBeforeTheFirstClick) {
    EXPECT_TRUE(picture()->image().isNull());
    const QImage shown = window.grab().toImage();
    for (const QPoint p : {QPoint(8, 8), QPoint(300, 300), QPoint(607, 627)}) {
        EXPECT_EQ(shown.pixelColor(p), kSky) << p.x() << "," << p.y();
    }
}

struct Pixel {
    const char* what;
    QPoint at;  // picture coordinates
    QColor colour;
};

TEST_F(WindowTest, FinishedTwoByThreeBuildingHasItsColoursInPlace) {
    type(floorEdit(), QStringLiteral("2"));
    type(windowEdit(), QStringLiteral("3"));
    clickBuild();
    ticks(11);
    ASSERT_FALSE(buildTimer()->isActive());

    const Pixel pixels[] = {
        {"sky", {500, 100}, kSky},
        {"sky beside the house", {100, 500}, kSky},
        {"silver wall", {187, 560}, QColor(0xC0, 0xC0, 0xC0)},
        {"silver wall, upper floor", {187, 460}, QColor(0xC0, 0xC0, 0xC0)},
        {"black left wall", {180, 450}, Qt::black},
        {"black line between the floors", {300, 390}, Qt::black},
        {"red roof", {300, 340}, Qt::red},
        {"black roof edge", {150, 390}, Qt::black},
        {"blue window", {225, 565}, Qt::blue},
        {"blue upper window", {375, 445}, Qt::blue},
        {"olive window frame", {195, 565}, QColor(0x80, 0x80, 0x00)},
        {"yellow sun", {60, 60}, Qt::yellow},
        {"sun without outline", {60, 31}, Qt::yellow},
        {"ray disc east", {135, 60}, Qt::yellow},
        {"ray disc south", {60, 135}, Qt::yellow},
        {"ray disc north-east", {125, 22}, Qt::yellow},
        {"sky between sun and ray", {110, 60}, kSky},
    };
    const QImage& image = picture()->image();
    ASSERT_EQ(image.size(), QSize(600, 620));
    for (const auto& p : pixels) EXPECT_EQ(image.pixelColor(p.at), p.colour) << p.what;

    // And on screen, inside the window at the picture's place.
    QApplication::processEvents();
    const QImage shown = window.grab().toImage();
    EXPECT_EQ(shown.pixelColor(8 + 300, 8 + 340), QColor(Qt::red));
}

}  // namespace
