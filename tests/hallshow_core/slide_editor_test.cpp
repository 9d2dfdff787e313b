/*
 * Checks where the slide chooser draws each slot, which editor page each slot opens, and that the
 * editor tips name the pictures an operator can replace.
 */
#include "hallshow/core/slide_editor.h"

#include <gtest/gtest.h>

#include "shared/gbk.h"

namespace orvane::hallshow {
namespace {

TEST(SlideChooser, ThumbnailsAndFrames) {
    const int tops[] = {26, 162, 298, 434};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(chooserThumbnail(n), (LabelBox{34, tops[n - 1], 160, 120}));
        // Each frame is its thumbnail grown by 5 pixels on every side: slot 2 has thumbnail
        // {34,162,160,120} and frame {29,157,170,130}.
        EXPECT_EQ(chooserFrame(n), (LabelBox{29, tops[n - 1] - 5, 170, 130}));
    }
    EXPECT_EQ(editorPageOfSlide(2), EditorPage::List);
    EXPECT_EQ(editorPageOfSlide(4), EditorPage::Picture2);
    EXPECT_EQ(editorPageOfSlide(0), EditorPage::Title);
}

TEST(SlideChooser, TipsNameTheReplaceablePictures) {
    EXPECT_NE(editorTip(EditorPage::Title).find("images\\ppt1.jpg"), std::string::npos);
    EXPECT_NE(editorTip(EditorPage::Picture2).find("images\\ppt4.JPG"), std::string::npos);
    EXPECT_EQ(editorTip(EditorPage::Music).rfind(gbk::lit("音乐区"), 0), 0u);
}

}  // namespace
}  // namespace orvane::hallshow
