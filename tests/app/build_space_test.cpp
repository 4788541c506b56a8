#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include <climits>

#include "app_icon.h"
#include "window_fixture.h"

namespace {

TEST_F(WindowTest, HasItsCaptionClientAreaColourAndFont) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zaverecna praca - TERVIKA"));
    EXPECT_EQ(window.size(), QSize(720, 640));
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0x53, 0xBE, 0xFF));
    EXPECT_EQ(window.font().pixelSize(), 15);
    EXPECT_TRUE(window.font().fixedPitch());
    EXPECT_EQ(floorEdit()->font().pixelSize(), 15);
}

// The small sizes come with the window, the large ones after its first paint.
TEST(WindowIcon, CarriesTheHouseInAllSizesOnceShown) {
    TBuildSpace window;
    EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QList<QSize> all{{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.windowIcon().availableSizes() == all; }))
        << "sizes: " << window.windowIcon().availableSizes().size();
    for (const int size : {16, 256}) {
        EXPECT_EQ(window.windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  houseIcon(size))
            << size;
    }
}

struct Placed {
    const char* name;
    QRect geometry;
};

TEST_F(WindowTest, ControlsSitWhereDesigned) {
    const Placed placed[] = {
        {"imgout", QRect(8, 8, 600, 620)},
        {"PoschodiaEdit", QRect(616, 24, 80, 23)},
        {"PoschodiaEditLabel", QRect(616, 6, 80, 15)},
        {"PoschodiaTrckBar", QRect(632, 56, 50, 150)},
        {"OknaTrckBar", QRect(632, 264, 50, 150)},
        {"OknaEdit", QRect(616, 232, 80, 23)},
        {"OknaEditLabel", QRect(616, 214, 80, 15)},
        {"Build", QRect(616, 544, 90, 80)},
    };
    for (const auto& p : placed) {
        EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.geometry) << p.name;
    }
    // Without layouts, resizing the window moves nothing.
    window.resize(300, 200);
    QApplication::processEvents();
    for (const auto& p : placed) EXPECT_EQ(control<QWidget>(p.name)->geometry(), p.geometry) << p.name;
}

TEST_F(WindowTest, EditsStartAtZeroUnderTheirLabelsAndTakeTextOfAnyLength) {
    EXPECT_EQ(control<QLabel>("PoschodiaEditLabel")->text(), QStringLiteral("PoschodiaEdit"));
    EXPECT_EQ(control<QLabel>("OknaEditLabel")->text(), QStringLiteral("Okna"));
    EXPECT_EQ(control<QLabel>("OknaEditLabel")->buddy(), windowEdit());
    for (QLineEdit* edit : {floorEdit(), windowEdit()}) {
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
        EXPECT_EQ(edit->maxLength(), INT_MAX);
    }
    EXPECT_EQ(buildButton()->text(), QStringLiteral("Postav!"));
}

TEST_F(WindowTest, SlidersStandUprightFromZeroWithATickForEveryValue) {
    for (const auto& [slider, maximum] : {std::pair{floorSlider(), 4}, std::pair{windowSlider(), 5}}) {
        EXPECT_EQ(slider->orientation(), Qt::Vertical);
        EXPECT_FALSE(slider->invertedAppearance());  // minimum at the bottom
        EXPECT_EQ(slider->minimum(), 0);
        EXPECT_EQ(slider->maximum(), maximum);
        EXPECT_EQ(slider->value(), 0);
        EXPECT_EQ(slider->singleStep(), 1);
        EXPECT_EQ(slider->pageStep(), 2);
        EXPECT_EQ(slider->tickPosition(), QSlider::TicksRight);
        EXPECT_EQ(slider->tickInterval(), 1);
    }
}

TEST_F(WindowTest, FocusStartsOnTheFloorEditAndTabFollowsTheDesignedOrder) {
    EXPECT_EQ(QApplication::focusWidget(), floorEdit());
    const QWidget* order[] = {floorSlider(), windowSlider(), windowEdit(), buildButton(), floorEdit()};
    for (const QWidget* next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(WindowTest, TimerIsAPreciseThreeHundredMillisecondTimerAndStartsOff) {
    EXPECT_FALSE(buildTimer()->isActive());
    EXPECT_EQ(buildTimer()->interval(), 300);
    EXPECT_EQ(buildTimer()->timerType(), Qt::PreciseTimer);
}

TEST_F(WindowTest, ClickStartsTheTimerAndItsTicksBuildToTheEnd) {
    type(floorEdit(), QStringLiteral("2"));
    type(windowEdit(), QStringLiteral("3"));
    clickBuild();
    EXPECT_TRUE(buildTimer()->isActive());
    ticks(10);
    EXPECT_TRUE(buildTimer()->isActive());
    ticks(1);
    EXPECT_FALSE(buildTimer()->isActive());
    EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(WindowTest, RealTimerBuildsOneFloorWithOneWindowInFiveTicks) {
    type(floorEdit(), QStringLiteral("1"));
    type(windowEdit(), QStringLiteral("1"));
    clickBuild();
    int ticksSeen = 0;
    QObject::connect(buildTimer(), &QTimer::timeout, [&] { ++ticksSeen; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !buildTimer()->isActive(); }, 5000));
    EXPECT_EQ(ticksSeen, 5);
    EXPECT_EQ(picture()->image().pixelColor(60, 60), QColor(Qt::yellow));
}

TEST_F(WindowTest, ClickWithATextThatIsNoIntegerReportsItAndKeepsThePicture) {
    type(floorEdit(), QStringLiteral("1"));
    type(windowEdit(), QStringLiteral("1"));
    clickBuild();
    ticks(3);
    const QImage before = picture()->image().copy();
    reporter.messages.clear();

    windowEdit()->setText(QStringLiteral("1 "));
    floorEdit()->setText(QStringLiteral("<i>y</i>"));
    reporter.messages.clear();
    clickBuild();
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0], "\"1 \" is an invalid integer");
    EXPECT_EQ(picture()->image(), before);
    EXPECT_TRUE(buildTimer()->isActive());
}

TEST_F(WindowTest, ClickWithNothingToBuildClearsAndStopsTheTimer) {
    type(floorEdit(), QStringLiteral("2"));
    type(windowEdit(), QStringLiteral("2"));
    clickBuild();
    ticks(4);
    type(floorEdit(), QStringLiteral("0"));
    clickBuild();
    EXPECT_FALSE(buildTimer()->isActive());
    QImage sky(600, 620, QImage::Format_RGB32);
    sky.fill(QColor(0x53, 0xBE, 0xFF));
    EXPECT_EQ(picture()->image(), sky);
}

TEST_F(WindowTest, ClickClearsTheWholePictureEvenInAShrunkenWindow) {
    type(floorEdit(), QStringLiteral("4"));
    type(windowEdit(), QStringLiteral("5"));
    clickBuild();
    ticks(27);
    window.resize(200, 150);
    clickBuild();
    window.resize(720, 640);
    QImage sky(600, 620, QImage::Format_RGB32);
    sky.fill(QColor(0x53, 0xBE, 0xFF));
    EXPECT_EQ(picture()->image(), sky);
}

// Paint events that reach the picture, with their regions.
class PaintSpy final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

TEST_F(WindowTest, TickRepaintsOnlyWhatItDrew) {
    type(floorEdit(), QStringLiteral("1"));
    type(windowEdit(), QStringLiteral("1"));
    clickBuild();
    ticks(3);  // floors 0 and 1, the roof
    QApplication::processEvents();

    PaintSpy spy;
    picture()->installEventFilter(&spy);
    ticks(1);  // the window (270, 520)-(330, 610), with its 4-pixel frame
    QApplication::processEvents();
    EXPECT_FALSE(spy.region.isEmpty());
    EXPECT_TRUE(QRect(265, 515, 71, 101).contains(spy.region.boundingRect())) << spy.region.boundingRect().x()
                                                                               << "," << spy.region.boundingRect().y();
    picture()->removeEventFilter(&spy);
}

TEST(MainWindow, ClosingItEndsTheEventLoopWithExitCodeZero) {
    TBuildSpace window;
    window.show();
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer stuck;
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
}

TEST(MainWindow, ConstructionGoesOnBehindTheErrorDialog) {
    TBuildSpace window;  // with the real error dialog
    window.show();
    auto* floors = window.findChild<QLineEdit*>(QStringLiteral("PoschodiaEdit"));
    auto* windows = window.findChild<QLineEdit*>(QStringLiteral("OknaEdit"));
    floors->setText(QStringLiteral("1"));
    windows->setText(QStringLiteral("1"));
    window.BuildClick();

    int ticks = 0;
    QObject::connect(window.findChild<QTimer*>(QStringLiteral("BuildTimer")), &QTimer::timeout, [&] { ++ticks; });
    int ticksBehindDialog = 0;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(700, [&] {
            ticksBehindDialog = ticks;
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            box->button(QMessageBox::Ok)->click();
        });
        windows->setText(QStringLiteral("x"));  // the dialog, until OK
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    EXPECT_GE(ticksBehindDialog, 1);
    EXPECT_EQ(windows->text(), QStringLiteral("x"));
}

}  // namespace
