/*
 * Paints one object on a fresh recording canvas and hands back the calls and the measurements
 * together, so a test can compare what was drawn with what was reported. The window width is fixed
 * and the page folder empty; a test that needs others calls displayObject itself.
 */
#pragma once

#include "core/display/objectdisplay.h"
#include "recordingcanvas.h"

#include <optional>
#include <string>
#include <vector>

namespace webloom {

// One object painted once on a recording canvas.
struct PaintedObject {
    THTMLObject object;
    RecordingCanvas canvas;
    MeasuredSize size;
    std::optional<int> minimumWidth = 0;
    int spaceAbove = 0;
    int spaceBelow = 0;

    std::vector<CanvasCall> texts() const { return canvas.callsOf("textOut"); }
};

inline constexpr std::int16_t TestWindowWidth = 640;

inline PaintedObject paintObject(std::vector<std::string> lines, bool selected = false, bool showNonVisual = true,
                                 PageLook look = PageLook::Legacy)
{
    PaintedObject painted;
    painted.object.Lines = std::move(lines);
    const DisplayedObject displayed =
        displayObject(painted.object, selected ? SelectionMark::On : SelectionMark::Off, painted.canvas,
                      DisplaySettings{showNonVisual, TestWindowWidth, {}, look});
    painted.size = displayed.size;
    painted.minimumWidth = displayed.minimumWidth;
    painted.spaceAbove = displayed.spaceAbove;
    painted.spaceBelow = displayed.spaceBelow;
    return painted;
}

// The parentheses of this call keep the commas of a braced list from splitting a test macro's
// arguments.
inline std::vector<int> args(std::initializer_list<int> values) { return values; }

} // namespace webloom
