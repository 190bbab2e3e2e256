#pragma once
// A scanned page as a picture, and the picture as the stored JPEG file.
#include <QImage>
#include <string>

#include "SaneDevice.h"

// Colour pages become RGB, grey ones 8-bit grey, line art black on white;
// 16-bit samples keep their high byte.
QImage PageToImage(const SanePage& page);

// Writes the picture as JPEG with the encoder's default quality, replacing a
// file of that name (a program text path). Returns "" or the reason.
std::string WriteJpeg(const QImage& image, const std::string& path);
