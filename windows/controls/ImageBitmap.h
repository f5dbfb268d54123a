// The stored pictures of the images table as the windows draw them: decoded by the tables'
// image readers (every format the table accepts), and where a picture stands on a background
// or becomes an icon, the colour of its top-left pixel made transparent.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

class CGamme1;
class CImages;

// The picture of the record in `images`' buffer; null when it has none or it does not decode.
QPixmap CreateBitmap(const CImages& images);
// The picture with the colour depth its file gives, where the toolkit's readers know the format;
// else as decoded (32-bit). Null when the record has no picture.
QImage StoredPictureImage(const CImages& images);
// The same with every pixel of the top-left pixel's colour transparent.
QPixmap CreateBitmapTransparent(const CImages& images);
// The picture of the current value of `values` (kept under its picture owner code) laid over
// `background`; null when the value has no picture.
QPixmap GetBitmapValeur(const CGamme1& values, const QColor& background);
