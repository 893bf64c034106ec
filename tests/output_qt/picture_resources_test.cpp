#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "output/file_error.h"
#include "output/qt/picture_resources.h"
#include "output/qt/qt_picture_services.h"
#include "tests/output_qt/gui_application.h"
#include "tests/support/expect_error.h"
#include "tests/support/temp_folder.h"

namespace balka {

namespace {

class PictureResourcesTest : private WithGuiApplication, public ::testing::Test {
protected:
    QTemporaryDir Folder;
    TTemporaryNames Names;
};

TEST_F(PictureResourcesTest, EveryPictureHasItsSize) {
    for (const char* name : BitmapResourceNames()) {
        const QImage image = LoadBitmapResource(name);
        const std::string n = name;
        QSize expected(273, 193);
        if (n.ends_with("_SECTION")) {
            expected = QSize(170, 170);
        } else if (n == "LOGO") {
            expected = QSize(160, 160);
        } else if (n == "LOGO_SMALL") {
            expected = QSize(50, 50);
        }
        EXPECT_EQ(image.size(), expected) << name;
    }
    EXPECT_EQ(BitmapResourceNames().size(), 10u);
}

TEST_F(PictureResourcesTest, SchemesCarryBlueAndRedLoads) {
    const QImage scheme = LoadBitmapResource("3N");
    int blue = 0;
    int red = 0;
    for (int y = 0; y < scheme.height(); ++y) {
        for (int x = 0; x < scheme.width(); ++x) {
            const QColor c = scheme.pixelColor(x, y);
            blue += c.blue() > 150 && c.red() < 90;
            red += c.red() > 150 && c.blue() < 90 && c.green() < 90;
        }
    }
    EXPECT_GT(blue, 200);
    EXPECT_GT(red, 200);
}

TEST_F(PictureResourcesTest, UnknownNameIsAnErrorNamingIt) {
    for (const std::string name : {"4P", "../pictures/1P", "1p"}) {
        EXPECT_THROW_MSG(LoadBitmapResource(name), ErrorKind::Internal,
                         "В программе нет рисунка «" + name + "». Переустановите программу.");
    }
    const std::optional<Error> error = ThrownError([] { LoadBitmapResource("4P"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Field(), "4P");
}

TEST_F(PictureResourcesTest, SchemeAsJpeg) {
    const std::filesystem::path path = Folder.filePath(QStringLiteral("report/scheme.jpg")).toStdString();
    SaveResourceAsJpeg("2P", path, Names);
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 1000);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    const QImage image = QImage::fromData(bytes, "JPG");
    ASSERT_EQ(image.size(), QSize(273, 193));
    // a lossy copy of the picture: close to it everywhere
    const QImage original = LoadBitmapResource("2P").convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            difference += std::abs(qGray(image.pixel(x, y)) - qGray(original.pixel(x, y)));
        }
    }
    EXPECT_LT(difference / (273 * 193), 6);
}

// The services keep a scheme's JPEG once made: every later copy, of whichever scheme, is that scheme's.
TEST_F(PictureResourcesTest, TheServicesWriteEachSchemesOwnJpegEveryTime) {
    const std::filesystem::path folder = Folder.path().toStdString();
    TQtPictureServices services;
    for (const char* name : {"1P", "3N", "1P", "3N"}) {
        services.SaveResourceAsJpeg(name, folder / "scheme.jpg");
        EXPECT_EQ(ReadBytes(folder / "scheme.jpg"), EncodeResourceAsJpeg(name, folder / "scheme.jpg"))
            << name;
    }
    EXPECT_NE(EncodeResourceAsJpeg("1P", folder), EncodeResourceAsJpeg("3N", folder));
}

TEST_F(PictureResourcesTest, JpegErrorsNameTheResourceOrThePath) {
    const std::filesystem::path folder = Folder.path().toStdString();
    EXPECT_THROW_MSG(SaveResourceAsJpeg("SCHEME", folder / "scheme.jpg", Names), ErrorKind::Internal,
                     testing::HasSubstr("«SCHEME»"));
    QFile blocker(QString::fromStdString((folder / "report").string()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW_AT(SaveResourceAsJpeg("1P", folder / "report" / "scheme.jpg", Names), ErrorKind::File,
                    folder / "report" / "scheme.jpg", testing::StartsWith("Не удалось записать «"));
}

}  // namespace

}  // namespace balka
