#pragma once
// Fixed texts and geometry of the slide editor page (GBK texts).

#include <string>

#include "hallshow/core/slide_timing.h"

namespace orvane::hallshow {

// The right-hand pages of the slide editor.
enum class EditorPage { Music, Title, List, Picture1, Picture2 };

// The slide chosen in the chooser (1 title, 2 list, 3 picture 1, 4 picture 2)
// as its editor page; other numbers give the title page.
EditorPage editorPageOfSlide(int slide);

// The first status-bar pane's tip for a right-hand page.
std::string editorTip(EditorPage page);

// Chooser thumbnails (160 x 120 at left 34, tops 26, 162, 298, 434) and the
// hover and selection frames (170 x 130, 5 pixels above and left of them),
// for slide 1..4.
LabelBox chooserThumbnail(int slide);
LabelBox chooserFrame(int slide);

// Captions and scrolling texts of the title and list thumbnails.
std::string titleThumbnailCaption();  // "标 题 页"
std::string titleThumbnailMarquee();  // "       单击页面中的 名称, 主考 等元素可定制显示样式"
std::string listThumbnailCaption();  // "监考员名单页"
std::string listThumbnailMarquee();  // "         ...可定制 座位列数, 排布或显示方式等......"
inline constexpr int kMarqueeStepMs = 30;  // one pixel every 30 ms

}  // namespace orvane::hallshow
