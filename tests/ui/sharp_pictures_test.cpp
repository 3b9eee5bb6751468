// The week picture and the picture buttons on the screen the run is given: ctest runs this once
// at the ordinary ratio and once with QT_SCALE_FACTOR=2, as on a 192 dpi screen.

#include <QTest>

#include "tests/ui/test_main.h"
#include "tests/ui/ui_harness.h"
#include "ui/bevel_panel.h"
#include "ui/picture_button.h"
#include "ui/picture_view.h"
#include "ui/true_colour_icon.h"

namespace {

// The ratio the run asks for; the first test checks that the screen has it.
qreal AskedRatio() {
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

// How many device pixels of what reached the screen differ from the picture's pixel under them,
// for a picture with `pictureRatio` pixels and a screen with `screenRatio` device pixels to a
// pixel of the window.
int DifferingPixels(const QImage& shown, const QImage& picture, int pictureRatio, int screenRatio) {
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb source =
                picture.pixel(x * pictureRatio / screenRatio, y * pictureRatio / screenRatio);
            differing += (shown.pixel(x, y) & 0xffffff) != (source & 0xffffff);
        }
    }
    return differing;
}

}  // namespace

class SharpPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void theScreenHasTheAskedRatio() {
        UiHarness h;
        const auto mainWindow = h.startMainWindow();
        QCOMPARE(h.find<PictureView>(mainWindow.get(), "pictureView")->devicePixelRatioF(),
                 AskedRatio());
    }

    // Which file the picture area shows: "sharp" (<n>@2x.jpg), "ordinary" (<n>.jpg) or none.
    void theWeekPictureIsChosenForTheScreen_data() {
        QTest::addColumn<QString>("sharpFile");  // fixture written as 9@2x.jpg, or none
        QTest::addColumn<bool>("ordinaryFile");  // 9.jpg written
        QTest::addColumn<QString>("aboveOne");   // shown when the ratio is above 1
        QTest::addColumn<QString>("atOne");      // shown at ratio 1
        const auto row = [](const char* name, const char* sharp, bool ordinary,
                            const char* aboveOne, const char* atOne) {
            QTest::newRow(name) << QString::fromLatin1(sharp) << ordinary
                                << QString::fromLatin1(aboveOne) << QString::fromLatin1(atOne);
        };
        row("both files", "sharp_510x654.jpg", true, "sharp", "ordinary");
        row("no @2x file", "", true, "ordinary", "ordinary");
        row("@2x empty", "empty.jpg", true, "ordinary", "ordinary");
        row("@2x cut before its data", "truncated_header.jpg", true, "ordinary", "ordinary");
        row("@2x a PNG by another name", "png_named.jpg", true, "ordinary", "ordinary");
        row("only the @2x file", "sharp_510x654.jpg", false, "sharp", "");
        row("neither", "", false, "", "");
    }
    void theWeekPictureIsChosenForTheScreen() {
        QFETCH(QString, sharpFile);
        QFETCH(bool, ordinaryFile);
        QFETCH(QString, aboveOne);
        QFETCH(QString, atOne);
        UiHarness h;
        if (!sharpFile.isEmpty()) {
            h.dir.write(Utf8(UiHarness::weekFiles(9).picture2x),
                        UiHarness::fixture(sharpFile.toLatin1().constData()));
        }
        if (ordinaryFile) {
            h.writePicture(9, "ordinary_255x327.jpg");
        }
        const auto mainWindow = h.startMainWindow();
        mainWindow->showWeek(9);
        auto* view = h.find<PictureView>(mainWindow.get(), "pictureView");
        const QString expected = AskedRatio() > 1.0 ? aboveOne : atOne;

        QCOMPARE(h.find<BevelPanel>(mainWindow.get(), "picturePanel")->caption(),
                 expected.isEmpty() ? QStringLiteral("Нет картинки") : QString());
        if (expected.isEmpty()) {
            QVERIFY(view->image().isNull());
            return;
        }
        // Each file names itself in its comment, which is what a screen reader is told.
        QCOMPARE(view->accessibleDescription(), expected + QStringLiteral(" picture"));
        const QImage& picture = view->image();
        const qreal ratio = expected == QLatin1String("sharp") ? 2.0 : 1.0;
        QCOMPARE(picture.size(), QSize(255, 327) * ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        // The same place and size in the window whichever file it is.
        QCOMPARE(view->imageOrigin(), QPoint(0, 0));

        // What reaches the screen, in device pixels: the sharp file pixel for pixel; the
        // ordinary one as before, each of its pixels drawn as a square of device pixels.
        const QImage shown = view->grab().toImage();
        const int screenRatio = qRound(AskedRatio());
        QCOMPARE(shown.size(), QSize(255, 327) * screenRatio);
        QCOMPARE(DifferingPixels(shown, picture, qRound(ratio), screenRatio), 0);
    }

    // Each button holds the icon image with as many pixels as the screen shows of its 32 × 32.
    void theButtonIconsHaveThePixelsOfTheScreen() {
        UiHarness h;
        const auto mainWindow = h.startMainWindow();
        const int pixels = qRound(32 * AskedRatio());
        for (const char* name : {"settingsButton", "helpButton", "quitButton"}) {
            auto* button = h.find<PictureButton>(mainWindow.get(), name);
            QCOMPARE(button->image().size(), QSize(pixels, pixels));
            QCOMPARE(button->image().deviceIndependentSize(), QSizeF(32, 32));
        }
    }

    // 125 % takes the 48-pixel image drawn down, 300 % the largest drawn up.
    void theIconImageIsTheSmallestThatCoversTheScreen_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("pixels");
        QTest::newRow("100 %") << 1.0 << 32;
        QTest::newRow("125 %") << 1.25 << 48;
        QTest::newRow("150 %") << 1.5 << 48;
        QTest::newRow("175 %") << 1.75 << 64;
        QTest::newRow("200 %") << 2.0 << 64;
        QTest::newRow("300 %") << 3.0 << 64;
    }
    void theIconImageIsTheSmallestThatCoversTheScreen() {
        QFETCH(qreal, ratio);
        QFETCH(int, pixels);
        const QImage icon = LoadTrueColourIcon(QStringLiteral(":/icons/help.ico"), 32, ratio);
        QCOMPARE(icon.size(), QSize(pixels, pixels));
        QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
        QVERIFY(icon.format() != QImage::Format_Indexed8);
    }
};

LUMERATA_UI_TEST_MAIN(SharpPicturesTest)
#include "sharp_pictures_test.moc"
