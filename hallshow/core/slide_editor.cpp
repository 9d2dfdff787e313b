/*
 * Fixed parts of the slide editor page. It maps a chooser slide number to its right-hand page and
 * gives each page's status-bar tip. It also holds the pixel boxes of the chooser thumbnails and
 * their frames, and the GBK captions and scrolling texts of the title and list thumbnails.
 */
#include "hallshow/core/slide_editor.h"

#include "shared/gbk.h"

namespace orvane::hallshow {

EditorPage editorPageOfSlide(int slide) {
    switch (slide) {
        case 2:
            return EditorPage::List;
        case 3:
            return EditorPage::Picture1;
        case 4:
            return EditorPage::Picture2;
        default:
            return EditorPage::Title;
    }
}

// Picture2 breaks to the final return, so it and any value outside the enum get the picture-2 tip.
std::string editorTip(EditorPage page) {
    switch (page) {
        case EditorPage::Music:
            return gbk::lit(
                "音乐区 小提示:  幻灯片音乐宜优雅舒缓; 随机选择音乐宜热烈急明快; "
                "(音乐文件在music目录下,可灵活替换)");
        case EditorPage::Title:
            return gbk::lit(
                "标题区 小提示:  单击页面上的文本框,可自定义字体,字号,样式,颜色... "
                "背景图片替换(images\\ppt1.jpg)");
        case EditorPage::List:
            return gbk::lit(
                "名单区 小提示:  可根据会议场地灵活定义列数, 字体,字号,颜色... "
                "背景图片替换(images\\ppt2.jpg)");
        case EditorPage::Picture1:
            return gbk::lit(
                "图片一区 小提示:  可根据需要灵活替换这张图片(images\\ppt3.JPG), "
                "比如自制的考场位置图 ...");
        case EditorPage::Picture2:
            break;
    }
    return gbk::lit(
        "图片二区 小提示:  可根据需要灵活替换这张图片(images\\ppt4.JPG), "
        "比如展示贵校的风采的精美图片 ...");
}

LabelBox chooserThumbnail(int slide) {
    // Numbers outside 1..4 are placed as slide 1. Thumbnails step down by 136: slide 3 has top 26
    // + 2 * 136 = 298.
    const int n = (slide >= 1 && slide <= 4) ? slide : 1;
    return {34, 26 + (n - 1) * 136, 160, 120};
}

LabelBox chooserFrame(int slide) {
    const LabelBox t = chooserThumbnail(slide);
    // The frame is 10 pixels larger each way than the 160 x 120 thumbnail, so it shows a 5-pixel
    // margin on every side. Slide 2 gives {29, 157, 170, 130}.
    return {t.left - 5, t.top - 5, 170, 130};
}

std::string titleThumbnailCaption() {
    return gbk::lit("标 题 页");
}
std::string titleThumbnailMarquee() {
    return gbk::lit("       单击页面中的 名称, 主考 等元素可定制显示样式");
}
std::string listThumbnailCaption() {
    return gbk::lit("监考员名单页");
}
std::string listThumbnailMarquee() {
    return gbk::lit("                               可定制 座位列数, 排布或显示方式等......");
}

}  // namespace orvane::hallshow
