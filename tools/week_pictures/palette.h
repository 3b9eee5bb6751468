// Colours and the text styles of the cards. Every text is drawn in one of the styles below, so
// its size and its contrast against the ground it sits on can be checked in one place.

#pragma once

#include <QColor>
#include <QFont>

#include <vector>

namespace weekpictures {

namespace colour {
inline const QColor kWindow(0xd4, 0xd0, 0xc8);
inline const QColor kCard(0xfb, 0xf8, 0xf3);
inline const QColor kCardEdge(0xa9, 0xa3, 0x98);
inline const QColor kRule(0xe6, 0xdf, 0xd4);
inline const QColor kInk(0x2e, 0x44, 0x52);
inline const QColor kTeal(0x4a, 0x86, 0x88);
inline const QColor kTealDark(0x2f, 0x66, 0x68);
inline const QColor kTealLight(0xdc, 0xeb, 0xe9);
inline const QColor kTealInk(0x1d, 0x48, 0x4a);  // teal text on the light teal pill
inline const QColor kRose(0xd4, 0x72, 0x84);
inline const QColor kRoseDark(0xa8, 0x3f, 0x55);
inline const QColor kRoseLight(0xf8, 0xe1, 0xe4);
inline const QColor kRoseInk(0x6e, 0x1c, 0x30);  // rose text, dark enough for thin strokes
inline const QColor kSkinLight(0xfc, 0xe3, 0xd3);
inline const QColor kSkin(0xf2, 0xb8, 0xa6);
inline const QColor kSkinShade(0xe3, 0x9c, 0x8a);
inline const QColor kSkinEdge(0xb9, 0x74, 0x66);
inline const QColor kFluid(0xe4, 0xf0, 0xf1);
inline const QColor kFluidEdge(0xa9, 0xc8, 0xc7);
inline const QColor kWomb(0xf0, 0xc4, 0xbf);
inline const QColor kWombEdge(0xc9, 0x8a, 0x86);
inline const QColor kPlacenta(0xc8, 0x6a, 0x70);
inline const QColor kCord(0xf4, 0xf6, 0xf8);
inline const QColor kCordEdge(0x5f, 0x78, 0x8c);
inline const QColor kYolk(0xf8, 0xec, 0xc4);
inline const QColor kYolkEdge(0xd3, 0xbd, 0x84);
inline const QColor kWeekBand(0xf2, 0xe2, 0xbc);
inline const QColor kStretched(0xf6, 0xe6, 0xdf);
inline const QColor kStretchedEdge(0xb9, 0x74, 0x66);
inline const QColor kSilhouette(0xb7, 0xc6, 0xcb);
inline const QColor kSilhouetteBelly(0x8f, 0xb4, 0xb5);
}  // namespace colour

// Figures and titles are bold; every other word is regular.
enum class TextRole {
    Title,        // "Неделя 29"
    Trimester,    // in its pill
    Caption,      // small words on the card: labels, legends, the object's name
    Value,        // length and weight
    ZoomMark,     // "2:1", "1:4"
    ZoomChange,   // "новый масштаб", on its own pill
    Body,         // a plain sentence on the card
    Emphasis,     // the cycle's day count
    CycleDayOne,  // "день 1"
};

struct TextStyle {
    int pixelSize = 0;
    bool bold = false;
    QColor ink;
    QColor ground;  // what the text sits on
};

TextStyle TextStyleFor(TextRole role);
std::vector<TextRole> AllTextRoles();
QFont FontFor(TextRole role);
QFont FontFor(const TextStyle& style);

// WCAG 2 contrast ratio, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

}  // namespace weekpictures
