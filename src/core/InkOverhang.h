#pragma once
// How far a text's ink reaches past the end of its advance, from the figures a font gives.

namespace qv {

// A font's figures that decide the ink past a text's advance, in pixels.
struct InkFigures {
    int overhang = 0;          // what a synthesized bold or italic adds to every text
    int lastRightBearing = 0;  // the last letter's right bearing: negative where its ink passes its advance
    bool italic = false;
    int ascent = 0;            // the height of the tallest letters above the baseline
    int slopeRise = 0;         // the caret's slope, rise over run; run 0 for an upright font
    int slopeRun = 0;
};

// The largest of: the synthesized overhang, the last letter's ink past its advance, and in
// an italic font with a slanted caret the lean of its tallest letters (their height times
// the slant, rounded up). Font engines that slant an upright face report the upright
// bearings, so the caret's slope alone decides the lean.
int InkOverhang(const InkFigures& font);

}  // namespace qv
