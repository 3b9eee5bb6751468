#pragma once

#include <QProxyStyle>

// Qt's "Windows" style with the few details that make it look and feel like the classic
// Windows controls: gaps between progress chunks and the half-second tooltip delay.
class ClassicStyle : public QProxyStyle {
    Q_OBJECT

public:
    ClassicStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QPalette standardPalette() const override;
};

inline constexpr int kToolTipShowMs = 2500;

// The dialogs' frame: of a fixed size, with a caption and a close box only.
inline constexpr Qt::WindowFlags kFixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// The application's style, palette and fonts; called once, before any window exists.
void ApplyClassicLook();

// A font by its Windows name and its character height in pixels.
QFont PixelFont(const QString& family, int pixelHeight, bool bold = false);

// The dialogs' font, "MS Sans Serif", at a character height in pixels; at 11 it is the
// application's font.
QFont DialogFont(int pixelHeight, bool bold = false);
