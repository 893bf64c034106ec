/*
 * Checks the pictures built into the program and the saving of a drawing as a JPEG through the Qt
 * picture services. Known names load at fixed sizes, and unknown ones throw an internal error
 * naming them. A saved drawing must match PaintDrawing at the same scale, and a path that cannot
 * be written throws a file error carrying that path.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "output/file_error.h"
#include "output/qt/drawing_painter.h"
#include "output/qt/picture_resources.h"
#include "output/qt/qt_picture_services.h"
#include "tests/output_qt/gui_application.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

// WithGuiApplication comes first among the bases, so the QGuiApplication exists before the members
// are constructed.
class PictureResourcesTest : private WithGuiApplication, public ::testing::Test {
protected:
    QTemporaryDir Folder;
    TTemporaryNames Names;
};

TEST_F(PictureResourcesTest, EveryPictureHasItsSize) {
    // Every picture is 170 by 170 except the two logos.
    for (const char* name : BitmapResourceNames()) {
        const QImage image = LoadBitmapResource(name);
        const std::string n = name;
        QSize expected(170, 170);
        if (n == "LOGO") {
            expected = QSize(160, 160);
        } else if (n == "LOGO_SMALL") {
            expected = QSize(50, 50);
        }
        EXPECT_EQ(image.size(), expected) << name;
    }
    // The count pins the list at four, so adding a picture means updating it and the sizes above.
    EXPECT_EQ(BitmapResourceNames().size(), 4u);
}

// The beam's scheme is drawn from the design: no picture of it is compiled in any more.
TEST_F(PictureResourcesTest, UnknownNameIsAnErrorNamingIt) {
    // A path-like name and a lowercase spelling of an existing picture are refused as well.
    for (const std::string name : {"1P", "3N", "../pictures/LOGO", "logo"}) {
        EXPECT_THROW_MSG(LoadBitmapResource(name), ErrorKind::Internal,
                         "В программе нет рисунка «" + name + "». Переустановите программу.");
    }
    // Besides the message, the error's Field holds the bare name.
    const std::optional<Error> error = ThrownError([] { LoadBitmapResource("1P"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Field(), "1P");
}

// A drawing as a JPEG: enlarged as asked, close to the drawing painted at that size; a file that cannot be
// written is named.
TEST_F(PictureResourcesTest, DrawingAsJpeg) {
    Drawing drawing;
    drawing.Width = 100;
    drawing.Height = 60;
    drawing.Items.emplace_back(DrawnLine{{10, 30}, {90, 30}, 6.0, Rgb{0, 0, 0}});
    drawing.Items.emplace_back(DrawnCircle{{50, 30}, 12.0, Rgb{25, 80, 200}, std::nullopt, 1.0});
    const std::filesystem::path folder = Folder.path().toStdString();
    TQtPictureServices services;
    // The report subfolder does not exist beforehand, so saving has to make it; scale 1.5 turns
    // 100 by 60 into 150 by 90.
    services.SaveDrawingAsJpeg(drawing, 1.5, folder / "report" / "scheme.jpg");
    const QByteArray bytes = QByteArray::fromStdString(ReadBytes(folder / "report" / "scheme.jpg"));
    ASSERT_GT(bytes.size(), 100);
    // A JPEG file begins with the start-of-image marker FF D8.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    const QImage image = QImage::fromData(bytes, "JPG");
    ASSERT_EQ(image.size(), QSize(150, 90));
    const QImage painted = PaintDrawing(drawing, 1.5).convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            difference += std::abs(qGray(image.pixel(x, y)) - qGray(painted.pixel(x, y)));
        }
    }
    // The mean grey difference per pixel must stay under 6 of 255, which leaves room for JPEG's
    // lossy compression.
    EXPECT_LT(difference / (150 * 90), 6);

    // A plain file named blocked stands where a folder is needed, so blocked/scheme.jpg cannot be
    // written.
    QFile blocker(QString::fromStdString((folder / "blocked").string()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW_AT(services.SaveDrawingAsJpeg(drawing, 1.0, folder / "blocked" / "scheme.jpg"),
                    ErrorKind::File, folder / "blocked" / "scheme.jpg",
                    testing::StartsWith("Не удалось записать «"));
}

}  // namespace

}  // namespace balka
