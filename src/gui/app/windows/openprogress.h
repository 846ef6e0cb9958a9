#pragma once

class QWidget;

namespace webloom {

class PageWindow;

// How long opening a page may take before its progress is shown, in
// milliseconds.
inline constexpr int OpenProgressDelay = 500;

// Measures the page just read into page, which waits to be measured, a few
// objects at a time. Once that takes longer than delay milliseconds a
// progress box over parent shows how far it is and offers Cancel, and
// events run between the slices, so the editor keeps answering. False when
// the user cancelled: the page is then not shown (the caller closes it).
bool measureWithProgress(PageWindow& page, QWidget* parent, int delay);

} // namespace webloom
