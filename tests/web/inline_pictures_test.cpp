// A document of the core made whole for the page: the pictures of its folder put into it as data URLs.

#include "web/inline_pictures.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace balka {

namespace {

TEST(InlinePictures, Base64OfEveryLengthOfTail) {
    EXPECT_EQ(Base64(""), "");
    EXPECT_EQ(Base64("M"), "TQ==");
    EXPECT_EQ(Base64("Ma"), "TWE=");
    EXPECT_EQ(Base64("Man"), "TWFu");
    EXPECT_EQ(Base64(std::string("\xFF\x00\xFE", 3)), "/wD+");
}

TEST(InlinePictures, PutsInThePicturesOfTheFolderOnly) {
    const TempFolder folder;
    WriteBytes(folder.Path() / "f1.bmp", "BM");
    WriteBytes(folder.Path() / "scheme.jpg", "JPG");
    const InlinedDocument document = InlinePictures(
        "<p><img src=\"f1.bmp\"> <img src=\"scheme.jpg\" alt=\"x\"> <img src=\"f2.bmp\"> <a href=\"f1.bmp\">"
        "<img src=\"../f1.bmp\"> <img src=\"f1.bmp\"></p>",
        folder.Path());
    EXPECT_EQ(
        document.Html,
        "<p><img src=\"data:image/bmp;base64,Qk0=\"> <img src=\"data:image/jpeg;base64,SlBH\" alt=\"x\"> "
        "<img src=\"f2.bmp\"> <a href=\"f1.bmp\"><img src=\"../f1.bmp\"> "
        "<img src=\"data:image/bmp;base64,Qk0=\"></p>");
    EXPECT_EQ(document.Pictures, 3);
}

}  // namespace

}  // namespace balka
