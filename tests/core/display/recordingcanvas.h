#pragma once

#include "core/display/canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// One canvas call with the state it ran in.
struct CanvasCall {
    std::string op;        // "textOut", "rectangle", "drawImage", ...
    std::vector<int> args; // the call's numbers in order
    std::string text;      // textOut only
    HiddenImage image = HiddenImage::Image1; // drawImage only
    Colour border = Colour::clBlack;         // floodFillBorder only
    CanvasFont font;
    Colour fontColour = Colour::clBlack;
    Colour pen = Colour::clBlack;
    PenStyle penStyle = PenStyle::Solid;
    Colour brush = Colour::clBtnFace;
};

// A canvas with fixed metrics that records every drawing call: every
// character is 7 pixels wide; a row of text is the pixel size + 2 high
// (15 for the 13-pixel object font), or the point size + 11 (41 for 30
// points, 25 for 14 points). State changes are recorded too.
class RecordingCanvas final : public Canvas {
public:
    static constexpr int CharWidth = 7;
    static int lineHeight(const CanvasFont& font) { return font.sizeInPoints ? font.size + 11 : font.size + 2; }

    std::vector<CanvasCall> calls;

    // The calls of one kind, in order.
    std::vector<CanvasCall> callsOf(std::string_view op) const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : calls)
            if (call.op == op)
                found.push_back(call);
        return found;
    }
    // The drawing calls only, without the state changes.
    std::vector<CanvasCall> drawings() const
    {
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : calls)
            if (call.op.rfind("set", 0) != 0)
                found.push_back(call);
        return found;
    }

    void setFont(const CanvasFont& font) override
    {
        mState.font = font;
        record("setFont", {});
    }
    void setFontColour(Colour colour) override
    {
        mState.fontColour = colour;
        record("setFontColour", {});
    }
    void setPen(Colour colour, PenStyle style) override
    {
        mState.pen = colour;
        mState.penStyle = style;
        record("setPen", {});
    }
    void setBrushColour(Colour colour) override
    {
        mState.brush = colour;
        record("setBrushColour", {});
    }
    void setClip(int width, int height) override { record("setClip", {width, height}); }

    void textOut(int x, int y, std::string_view text) override
    {
        record("textOut", {x, y});
        calls.back().text = std::string(text);
    }
    int textWidth(std::string_view text) override { return CharWidth * static_cast<int>(text.size()); }
    int textHeight(std::string_view) override { return lineHeight(mState.font); }

    void rectangle(int x1, int y1, int x2, int y2) override { record("rectangle", {x1, y1, x2, y2}); }
    void roundRect(int x1, int y1, int x2, int y2, int rx, int ry) override
    {
        record("roundRect", {x1, y1, x2, y2, rx, ry});
    }
    void ellipse(int x1, int y1, int x2, int y2) override { record("ellipse", {x1, y1, x2, y2}); }
    void frameRect(int x1, int y1, int x2, int y2) override { record("frameRect", {x1, y1, x2, y2}); }
    void fillRect(int x1, int y1, int x2, int y2) override { record("fillRect", {x1, y1, x2, y2}); }
    void moveTo(int x, int y) override { record("moveTo", {x, y}); }
    void lineTo(int x, int y) override { record("lineTo", {x, y}); }
    void floodFillBorder(int x, int y, Colour border) override
    {
        record("floodFillBorder", {x, y});
        calls.back().border = border;
    }
    void drawImage(int x, int y, HiddenImage image) override
    {
        record("drawImage", {x, y});
        calls.back().image = image;
    }

private:
    void record(std::string op, std::vector<int> args)
    {
        CanvasCall call = mState;
        call.op = std::move(op);
        call.args = std::move(args);
        calls.push_back(std::move(call));
    }

    CanvasCall mState;
};

} // namespace webloom
